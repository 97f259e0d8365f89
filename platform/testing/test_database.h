// Test support for the PAF readers: a host that records what the readers
// show and print, and a database over fake files built by a PafWriter.
#ifndef WIRLO_PLATFORM_TESTING_TEST_DATABASE_H_
#define WIRLO_PLATFORM_TESTING_TEST_DATABASE_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "paf/individual.h"
#include "paf/marriage.h"
#include "paf/name_table.h"
#include "paf/paf_host.h"
#include "paf/writer/paf_writer.h"
#include "platform/testing/fake_platform.h"

namespace wirlo {

class RecordingHost : public PafHost {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> lines;
  std::vector<std::pair<uint32_t, uint32_t>> progress;

  void Show_Error(std::string_view text) override { errors.emplace_back(text); }
  void Print_Line(std::string_view line) override { lines.emplace_back(line); }
  void Show_Progress(uint32_t index, uint32_t last) override { progress.emplace_back(index, last); }
  void Clear() {
    errors.clear();
    lines.clear();
    progress.clear();
  }
};

// The fakes and the database over them. Open() puts the writer's files in
// and takes the counts as start-up does.
struct TestDatabase {
  FakeFileSystem files;
  FakeMemory memory;
  RecordingHost host;
  PafDatabase db{files, memory, host};

  void Open(const PafWriter& writer) {
    writer.Put_Into(files);
    Count();
  }
  void Count() { Take_Record_Counts(db); }
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_TESTING_TEST_DATABASE_H_
