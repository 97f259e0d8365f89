// The file calls of a workload, recorded once through a wrapper around the
// real file system and then replayed as bare system calls (open, pread,
// close, and the log's bytes written in 64 KB pieces). The replay is the
// floor a workload is measured against: the calls the cost model demands,
// without any of the program's work between them.
#ifndef WIRLO_BENCH_FILE_CALLS_H_
#define WIRLO_BENCH_FILE_CALLS_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace wirlo {

struct FileCall {
  enum Kind : uint8_t { Open, Read, Close, Length };
  Kind What;
  bool Failed;      // an open that found no file
  int32_t File;     // index into FileCalls::Names
  int32_t Handle;   // the handle the real file system gave
  uint32_t Offset;  // Read
  uint32_t Count;   // Read
};

struct FileCalls {
  std::vector<std::string> Names;  // DOS names as the program asked for them
  std::vector<FileCall> Calls;
  uint64_t Log_Bytes = 0;  // line bytes and line feeds written to the log
  uint64_t Log_Flushes = 0;
  // Files the workload opened that the set-up before it had not: the file
  // layer checks each once, with a few stat calls.
  uint64_t First_Opened = 0;

  // Calls of one kind on one file (by DOS name); opens that failed are
  // counted apart.
  uint64_t Count(FileCall::Kind kind, const std::string& name, bool failed = false) const;
  // "INDIV2.DAT open 65535 read 65535 close 65535 length 0; ..." for the
  // files opened often, the rest (photo names) summed.
  std::string Summary() const;
};

// Passes every call on to the real file system and notes it.
class RecordingFileSystem : public ForwardingFileSystem {
 public:
  RecordingFileSystem(FileSystem& inner, FileCalls& calls)
      : ForwardingFileSystem(inner), calls_(calls) {}

  Status Open_Read(const std::string& name, int& handle) override;
  Status File_Length(int handle, int64_t& length) override;
  Status Read_At(int handle, uint32_t offset, void* buffer, size_t count, size_t& got) override;
  void Close(int handle) override;
  bool Exists(const std::string& name) override;
  Status Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) override;

 private:
  int32_t Name_Index(const std::string& name);

  FileCalls& calls_;
  std::map<int, int32_t> open_;  // handle -> name index
  std::unordered_map<std::string, int32_t> index_;
};

// Replays the calls with open(2), pread(2) and close(2) on the files in the
// current directory, and writes Log_Bytes to log_path in 64 KB writes.
// Returns the number of calls that behaved differently from the recording
// (an open that now fails, a short read), 0 when the replay was faithful.
int Replay_File_Calls(const FileCalls& calls, const std::string& log_path);

}  // namespace wirlo

#endif  // WIRLO_BENCH_FILE_CALLS_H_
