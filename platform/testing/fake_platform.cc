/*
 * Keeps files, keys and memory requests inside the test process, so a test can decide what each
 * call gives. An open resolves a DOS name to a stored name and ties a new handle to it; lengths
 * and reads then go through the handle to the bytes stored at that moment. The file system with
 * faults checks its sets and flags first and forwards the rest. Text files write straight into the
 * same map, through a wrapper that charges one shared byte budget.
 */
#include "platform/testing/fake_platform.h"

#include <algorithm>
#include <cstring>

#include "platform/dos_name.h"

namespace wirlo {

std::string MemoryFileSystem::Find(const std::string& name) const {
  DosNameMatch match(name);
  for (const auto& entry : files) match.Offer(entry.first);
  return match.Found();
}

// Takes the name exactly as stored, without the DOS matching that Find does.
std::string MemoryFileSystem::Get(const std::string& name) const {
  auto it = files.find(name);
  return it == files.end() ? "" : it->second;
}

Status MemoryFileSystem::Open_Read(const std::string& name, int& handle) {
  handle = -1;
  std::string stored = Find(name);
  if (stored.empty()) return Failure(Fault::Not_Found, "No such file or directory");
  // Counted under the stored name, so opens by different spellings of one file add up.
  ++open_count[stored];
  // Numbers are not used again, so a closed handle stays bad and cannot reach a file opened later.
  handle = next_handle_++;
  handles_[handle] = stored;
  return Status{};
}

Status MemoryFileSystem::File_Length(int handle, int64_t& length) {
  length = -1;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return Failure(Fault::Io, "Bad file descriptor");
  length = static_cast<int64_t>(files[it->second].size());
  return Status{};
}

Status MemoryFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count,
                                 size_t& got) {
  got = 0;
  auto it = handles_.find(handle);
  if (it == handles_.end()) return Failure(Fault::Io, "Bad file descriptor");
  const std::string& bytes = files[it->second];
  // Reading at or past the end succeeds with got at 0. The check also keeps the subtraction below
  // from wrapping around. Of 10 bytes, a read of 4 at offset 8 gets 2.
  if (offset >= bytes.size()) return Status{};
  got = std::min(count, bytes.size() - offset);
  std::memcpy(buffer, bytes.data() + offset, got);
  return Status{};
}

void MemoryFileSystem::Close(int handle) { handles_.erase(handle); }

bool MemoryFileSystem::Exists(const std::string& name) { return !Find(name).empty(); }

bool MemoryFileSystem::Same_File(const std::string& a, const std::string& b) {
  std::string fa = Find(a), fb = Find(b);
  // Two names that find nothing both give "", so without the first test they would count as the
  // same file.
  return !fa.empty() && fa == fb;
}

namespace {

// A log kept in the stored bytes of its name.
class MemoryTextFile : public TextFile {
 public:
  MemoryTextFile(std::map<std::string, std::string>& files, std::string name)
      : files_(files), name_(std::move(name)) {}
  bool Append_Line(std::string_view line) override {
    // Looked up anew for each line, so a line goes after whatever the name holds by then. The map
    // is held by reference and must outlive this object.
    std::string& bytes = files_[name_];
    bytes.append(line);
    bytes.push_back('\n');
    return true;
  }
  bool Flush() override { return true; }

 private:
  std::map<std::string, std::string>& files_;
  std::string name_;
};

// A log on a disk with budget bytes left: the write that does not fit fails,
// and every one after it.
class BudgetTextFile : public TextFile {
 public:
  BudgetTextFile(std::unique_ptr<TextFile> inner, long& budget)
      : inner_(std::move(inner)), budget_(budget) {}
  bool Append_Line(std::string_view line) override {
    if (failed_) return false;
    // A negative budget means no limit.
    if (budget_ >= 0) {
      // The newline counts as well: with 10 bytes left, "hello" takes 6, and a second one no
      // longer fits in 4. Nothing of it is written, and the budget drops to 0, which also stops
      // other files that share it.
      long size = static_cast<long>(line.size() + 1);
      if (size > budget_) {
        budget_ = 0;
        failed_ = true;
        return false;
      }
      budget_ -= size;
    }
    return inner_->Append_Line(line);
  }
  bool Flush() override { return !failed_ && inner_->Flush(); }

 private:
  std::unique_ptr<TextFile> inner_;
  long& budget_;
  bool failed_ = false;
};

}  // namespace

Status MemoryFileSystem::Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) {
  file.reset();
  if (name.empty()) return Failure(Fault::Not_Found, "No such file or directory");
  std::string stored = Find(name);
  // An existing file is emptied under its stored spelling, so no second entry appears beside it.
  if (stored.empty()) stored = name;
  files[stored] = "";
  file.reset(new MemoryTextFile(files, stored));
  return Status{};
}

Status FakeFileSystem::Open_Read(const std::string& name, int& handle) {
  handle = -1;
  std::string stored = Find(name);
  // Refused before forwarding, so the failed open is not counted and uses no handle.
  if (!stored.empty() && unopenable.count(stored))
    return Failure(Fault::Permission, "Permission denied");
  Status opened = ForwardingFileSystem::Open_Read(name, handle);
  // The mark is set at the open: adding a name to unreadable later does not touch handles already
  // open.
  if (opened.Ok() && unreadable.count(stored)) unreadable_handles_.insert(handle);
  return opened;
}

Status FakeFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count,
                               size_t& got) {
  got = 0;
  if (unreadable_handles_.count(handle)) return Failure(Fault::Io, "Input/output error");
  return ForwardingFileSystem::Read_At(handle, offset, buffer, count, got);
}

void FakeFileSystem::Close(int handle) {
  unreadable_handles_.erase(handle);
  ForwardingFileSystem::Close(handle);
}

// A name that cannot be opened is reported as absent here, although Find still gives it.
bool FakeFileSystem::Exists(const std::string& name) {
  std::string stored = Find(name);
  return !stored.empty() && !unopenable.count(stored);
}

Status FakeFileSystem::Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) {
  file.reset();
  // Comes before forwarding, so a file that already exists keeps its bytes.
  if (fail_create) return Failure(Fault::Io, "No space left on device");
  std::unique_ptr<TextFile> made;
  Status created = ForwardingFileSystem::Create_Text(name, made);
  if (created.Ok()) file.reset(new BudgetTextFile(std::move(made), write_budget));
  return created;
}

void FakeKeys::Type(const std::string& bytes) {
  decoder_.Feed(bytes);
  // The first pass takes the keys that are complete; the second tells the decoder of a pause,
  // which releases a lone ESC.
  for (bool idle : {false, true})
    for (int key; (key = decoder_.Next_Key(idle)) != Key_None;) keys_.push_back(key);
}

int FakeKeys::Read_Key() {
  if (keys_.empty()) return Key_End;
  int k = keys_.front();
  // Called while the key is still queued, so Left() counts it there. Keys typed from inside the
  // call go behind it. Key_End from an empty queue is not announced.
  if (on_key) on_key(k);
  keys_.pop_front();
  return k;
}

std::unique_ptr<uint8_t[]> FakeMemory::Obtain_Buffer(size_t size) {
  if (size >= refuse_from) {
    ++refused;
    return nullptr;
  }
  // The buffer is zeroed, and a request for 0 bytes still gets one.
  return std::unique_ptr<uint8_t[]>(new uint8_t[size == 0 ? 1 : size]());
}

}  // namespace wirlo
