/*
 * Notes the file calls a program makes, sums them up as text and can repeat them as bare system
 * calls. The recording wrapper turns each file name into an index and keeps a map from open
 * handles to these indexes, so that later reads and closes, which carry just a handle, can be tied
 * to a name. The replay walks the list in recorded order, with its own map from recorded handles
 * to new descriptors, and writes the log bytes in one run at the end.
 */
#include "bench/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace wirlo {

namespace {

constexpr size_t Log_Write_Size = 64 * 1024;

// Counts the bytes the program appends to the log.
class RecordingTextFile : public TextFile {
 public:
  // Takes over the inner file; the calls are held by reference and must outlive this object.
  RecordingTextFile(std::unique_ptr<TextFile> inner, FileCalls& calls)
      : inner_(std::move(inner)), calls_(calls) {}
  bool Append_Line(std::string_view line) override {
    // The extra one is the line feed. Bytes are added before the write, whatever its result.
    calls_.Log_Bytes += line.size() + 1;
    return inner_->Append_Line(line);
  }
  bool Flush() override {
    ++calls_.Log_Flushes;
    return inner_->Flush();
  }

 private:
  std::unique_ptr<TextFile> inner_;
  FileCalls& calls_;
};

}  // namespace

// Walks the whole list on each call. The failed flag must match exactly, so the default counts
// only calls that succeeded.
uint64_t FileCalls::Count(FileCall::Kind kind, const std::string& name, bool failed) const {
  uint64_t n = 0;
  for (const FileCall& call : Calls)
    if (call.What == kind && call.Failed == failed && Names[call.File] == name) ++n;
  return n;
}

std::string FileCalls::Summary() const {
  struct Tally {
    uint64_t opens = 0, failed = 0, reads = 0, closes = 0, lengths = 0;
  };
  std::vector<Tally> tallies(Names.size());
  for (const FileCall& call : Calls) {
    Tally& t = tallies[call.File];
    switch (call.What) {
      case FileCall::Open:
        // The conditional yields the counter itself, so one increment serves both outcomes.
        ++(call.Failed ? t.failed : t.opens);
        break;
      case FileCall::Read:
        ++t.reads;
        break;
      case FileCall::Close:
        ++t.closes;
        break;
      case FileCall::Length:
        ++t.lengths;
        break;
    }
  }
  std::string text;
  Tally rest;
  size_t rest_names = 0;
  auto add = [&text](const std::string& name, const Tally& t) {
    char part[200];
    std::snprintf(
        part, sizeof part, "%s%s open %llu failed %llu read %llu close %llu length %llu",
        text.empty() ? "" : "; ", name.c_str(), static_cast<unsigned long long>(t.opens),
        static_cast<unsigned long long>(t.failed), static_cast<unsigned long long>(t.reads),
        static_cast<unsigned long long>(t.closes), static_cast<unsigned long long>(t.lengths));
    text += part;
  };
  for (size_t i = 0; i < Names.size(); ++i) {
    const Tally& t = tallies[i];
    if (t.opens + t.failed + t.reads == 0) continue;
    // Only the number of opens earns a name its own entry. A file opened 8 times or fewer falls
    // into the summed rest, however often it was read.
    if (t.opens + t.failed > 8) {
      add(Names[i], t);
      continue;
    }
    ++rest_names;
    rest.opens += t.opens;
    rest.failed += t.failed;
    rest.reads += t.reads;
    rest.closes += t.closes;
    rest.lengths += t.lengths;
  }
  if (rest_names) add(std::to_string(rest_names) + " other names", rest);
  return text;
}

// Names are only appended, so an index stays valid for the whole recording, and a name seen again
// gets its first index back.
int32_t RecordingFileSystem::Name_Index(const std::string& name) {
  auto it = index_.find(name);
  if (it != index_.end()) return it->second;
  calls_.Names.push_back(name);
  int32_t index = static_cast<int32_t>(calls_.Names.size() - 1);
  index_[name] = index;
  return index;
}

Status RecordingFileSystem::Open_Read(const std::string& name, int& handle) {
  Status opened = Target().Open_Read(name, handle);
  int32_t file = Name_Index(name);
  calls_.Calls.push_back({FileCall::Open, !opened.Ok(), file, handle, 0, 0});
  // A failed open is recorded but maps no handle. A handle number given out again simply takes the
  // new file's index.
  if (opened.Ok()) open_[handle] = file;
  return opened;
}

Status RecordingFileSystem::File_Length(int handle, int64_t& length) {
  auto it = open_.find(handle);
  if (it != open_.end())
    calls_.Calls.push_back({FileCall::Length, false, it->second, handle, 0, 0});
  return Target().File_Length(handle, length);
}

Status RecordingFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count,
                                    size_t& got) {
  auto it = open_.find(handle);
  // A handle that did not come from Open_Read here has no name, so its call is passed on
  // unrecorded. The count noted is the one asked for, not the one delivered.
  if (it != open_.end())
    calls_.Calls.push_back(
        {FileCall::Read, false, it->second, handle, offset, static_cast<uint32_t>(count)});
  return Target().Read_At(handle, offset, buffer, count, got);
}

void RecordingFileSystem::Close(int handle) {
  auto it = open_.find(handle);
  if (it != open_.end()) {
    calls_.Calls.push_back({FileCall::Close, false, it->second, handle, 0, 0});
    // The mapping ends with the close, since the system may give the same number to another file
    // next.
    open_.erase(it);
  }
  Target().Close(handle);
}

bool RecordingFileSystem::Exists(const std::string& name) {
  // The test for a file is an open and a close: record it as such.
  int handle;
  if (!Open_Read(name, handle).Ok()) return false;
  Close(handle);
  return true;
}

Status RecordingFileSystem::Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) {
  std::unique_ptr<TextFile> inner;
  Status created = Target().Create_Text(name, inner);
  // The caller gets the counting wrapper on success and a null file on failure.
  file.reset(created.Ok() ? new RecordingTextFile(std::move(inner), calls_) : nullptr);
  return created;
}

int Replay_File_Calls(const FileCalls& calls, const std::string& log_path) {
  int differences = 0;
  std::vector<int> fds(4096, -1);  // recorded handle -> replayed descriptor
  static char buffer[64 * 1024];
  for (const FileCall& call : calls.Calls) {
    switch (call.What) {
      case FileCall::Open: {
        int fd = open(calls.Names[call.File].c_str(), O_RDONLY | O_CLOEXEC);
        if ((fd < 0) != call.Failed) ++differences;
        // The descriptor is filed under the recorded handle, because the two numbers may differ:
        // recorded handle 5 may be descriptor 7 now.
        if (call.Handle >= 0 && call.Handle < static_cast<int>(fds.size()))
          fds[call.Handle] = fd;
        else if (fd >= 0)
          close(fd);
        break;
      }
      case FileCall::Read: {
        size_t count = call.Count < sizeof buffer ? call.Count : sizeof buffer;
        if (pread(fds[call.Handle], buffer, count, call.Offset) < 0) ++differences;
        break;
      }
      case FileCall::Close:
        close(fds[call.Handle]);
        fds[call.Handle] = -1;
        break;
      case FileCall::Length:
        break;  // not a call the cost model asks for
    }
  }
  int log = open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log < 0) return differences + 1;
  static char bytes[Log_Write_Size];
  // 150,000 bytes, for example, go out as 65,536, 65,536 and 18,928. The content does not matter,
  // so one static buffer serves each write.
  for (uint64_t left = calls.Log_Bytes; left > 0;) {
    size_t n = left < Log_Write_Size ? static_cast<size_t>(left) : Log_Write_Size;
    if (write(log, bytes, n) != static_cast<ssize_t>(n)) ++differences;
    // Counted down even after a failed write, so the loop ends on a full disk too.
    left -= n;
  }
  close(log);
  return differences;
}

}  // namespace wirlo
