// In-memory twins of the platform services, for tests: named byte buffers
// for files, scripted keys, a settable clock, memory that can be refused and
// recorded process starts. Each can be made to fail one operation.
#ifndef WIRLO_PLATFORM_TESTING_FAKE_PLATFORM_H_
#define WIRLO_PLATFORM_TESTING_FAKE_PLATFORM_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/platform.h"

namespace wirlo {

// Files are byte strings keyed by name. Bare names are found as DOS found
// them (platform/dos_name.h).
class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  // Every successful Open_Read, by stored name.
  std::map<std::string, int> open_count;

  void Put(const std::string& name, std::string bytes) { files[name] = std::move(bytes); }
  // The stored bytes, or "" when the name is unknown.
  std::string Get(const std::string& name) const;
  // Handles still open (a reader that leaks one is a bug).
  int Open_Handles() const { return static_cast<int>(handles_.size()); }
  // The stored name a DOS name finds, or "" when none.
  std::string Find(const std::string& name) const;

  Status Open_Read(const std::string& name, int& handle) override;
  Status File_Length(int handle, int64_t& length) override;
  Status Read_At(int handle, uint32_t offset, void* buffer, size_t count, size_t& got) override;
  void Close(int handle) override;
  bool Exists(const std::string& name) override;
  bool Same_File(const std::string& a, const std::string& b) override;
  Status Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) override;

 private:
  std::map<int, std::string> handles_;  // handle -> stored name
  int next_handle_ = 3;
};

// The in-memory files with faults to inject, each making one kind of call
// fail; every other call goes to the files as it is.
class FakeFileSystem : public ForwardingFileSystem {
 private:
  MemoryFileSystem memory_;

 public:
  FakeFileSystem() : ForwardingFileSystem(memory_) {}

  std::map<std::string, std::string>& files = memory_.files;
  std::map<std::string, int>& open_count = memory_.open_count;
  // Names (as stored) whose opens fail although they exist.
  std::set<std::string> unopenable;
  // Names (as stored) that open but whose reads fail.
  std::set<std::string> unreadable;
  // When set, Create_Text fails for every name.
  bool fail_create = false;
  // When 0 or more: a created text file accepts that many more bytes in all,
  // then its writes fail (a full disk).
  long write_budget = -1;

  void Put(const std::string& name, std::string bytes) { memory_.Put(name, std::move(bytes)); }
  std::string Get(const std::string& name) const { return memory_.Get(name); }
  int Open_Handles() const { return memory_.Open_Handles(); }
  std::string Find(const std::string& name) const { return memory_.Find(name); }

  Status Open_Read(const std::string& name, int& handle) override;
  Status Read_At(int handle, uint32_t offset, void* buffer, size_t count, size_t& got) override;
  void Close(int handle) override;
  bool Exists(const std::string& name) override;
  Status Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) override;

 private:
  std::set<int> unreadable_handles_;
};

// Keys typed in advance, as a terminal sends them: the bytes go through the
// program's key decoder, so "\x1b[A" is the Up key, "\xC3\xBC" (UTF-8 for
// u-umlaut) is the code page 437 byte 0x81 and CR LF is one Enter. When the
// keys run out, Read_Key returns Key_End; keys typed after that are read.
class FakeKeys : public KeySource {
 public:
  // Discard_Typeahead calls; they drop nothing, as on a pipe: the typed
  // keys are a script.
  int discards = 0;
  // Called before each key is handed out (a test can look at the screen).
  std::function<void(int key)> on_key;

  // Decodes the bytes as one burst that a pause follows (a lone ESC at the
  // end is the Esc key) and queues the keys they make.
  void Type(const std::string& bytes);
  // Queues a stop signal (SIGTERM) behind the keys typed so far.
  void Stop() { keys_.push_back(Key_Stop); }
  // Keys queued and not yet read.
  size_t Left() const { return keys_.size(); }

  int Read_Key() override;
  void Discard_Typeahead() override { ++discards; }

 private:
  KeyDecoder decoder_;
  std::deque<int> keys_;
};

class FakeClock : public Clock {
 public:
  uint64_t ms = 0;
  // Added to ms after every reading, so run times can be made to pass.
  uint64_t step_ms = 0;
  LocalTime now;
  uint64_t Elapsed_Ms() override {
    uint64_t t = ms;
    ms += step_ms;
    return t;
  }
  LocalTime Local_Now() override { return now; }
};

class FakeMemory : public Memory {
 public:
  // Requests of this many bytes or more are refused.
  size_t refuse_from = SIZE_MAX;
  int refused = 0;
  std::unique_ptr<uint8_t[]> Obtain_Buffer(size_t size) override;
};

class FakeProcessStarter : public ProcessStarter {
 public:
  struct Call {
    std::string dos_name;  // the installed program's name for those
    std::vector<std::string> argv;
    bool installed;  // Run_Installed_Program
  };
  std::vector<Call> calls;
  // What the program in the current folder and the installed one give.
  ProgramExit result{true, 0};
  ProgramExit installed_result{true, 0};
  std::function<void()> on_run;  // runs "inside" a child that started, e.g. to scribble
  ProgramExit Run_Program(const std::string& dos_name,
                          const std::vector<std::string>& argv) override {
    return Record({dos_name, argv, false}, result);
  }
  ProgramExit Run_Installed_Program(const std::string& name,
                                    const std::vector<std::string>& argv) override {
    return Record({name, argv, true}, installed_result);
  }

 private:
  ProgramExit Record(const Call& call, const ProgramExit& exit) {
    calls.push_back(call);
    if (on_run && exit.Started) on_run();
    return exit;
  }
};

// All fakes together, with a Platform that points to them.
struct FakePlatform {
  FakeFileSystem files;
  FakeMemory memory;
  FakeClock clock;
  FakeKeys keys;
  NullDisplay display;
  FakeProcessStarter processes;
  Platform platform{files, memory, clock, keys, display, processes};
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_TESTING_FAKE_PLATFORM_H_
