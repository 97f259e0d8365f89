#include "platform/testing/fake_platform.h"

#include <algorithm>
#include <cstring>

#include "platform/ascii_fold.h"

namespace wirlo {

std::string FakeFileSystem::Find(const std::string& name) const {
  if (files.count(name)) return name;
  std::string found;
  int matches = 0;
  for (const auto& entry : files) {
    if (Equal_Ignoring_Case(entry.first, name)) {
      found = entry.first;
      ++matches;
    }
  }
  return matches == 1 ? found : "";
}

std::string FakeFileSystem::Get(const std::string& name) const {
  auto it = files.find(name);
  return it == files.end() ? "" : it->second;
}

int FakeFileSystem::Open_Read(const std::string& name) {
  std::string stored = Find(name);
  if (stored.empty() || unopenable.count(stored)) return -1;
  ++open_count[stored];
  int h = next_handle_++;
  handles_[h] = stored;
  return h;
}

int64_t FakeFileSystem::File_Length(int handle) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return -1;
  return static_cast<int64_t>(files[it->second].size());
}

int64_t FakeFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count) {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return -1;
  const std::string& bytes = files[it->second];
  if (offset >= bytes.size()) return 0;
  size_t n = std::min(count, bytes.size() - offset);
  std::memcpy(buffer, bytes.data() + offset, n);
  return static_cast<int64_t>(n);
}

void FakeFileSystem::Close(int handle) { handles_.erase(handle); }

bool FakeFileSystem::Exists(const std::string& name) {
  std::string stored = Find(name);
  return !stored.empty() && !unopenable.count(stored);
}

bool FakeFileSystem::Same_File(const std::string& a, const std::string& b) {
  std::string fa = Find(a), fb = Find(b);
  return !fa.empty() && fa == fb;
}

class FakeTextFile : public TextFile {
 public:
  FakeTextFile(FakeFileSystem& fs, std::string name) : fs_(fs), name_(std::move(name)) {}
  bool Append_Line(std::string_view line) override {
    if (failed_) return false;
    std::string bytes(line);
    bytes.push_back('\n');
    if (fs_.write_budget >= 0) {
      if (static_cast<long>(bytes.size()) > fs_.write_budget) {
        fs_.write_budget = 0;
        failed_ = true;
        return false;
      }
      fs_.write_budget -= static_cast<long>(bytes.size());
    }
    fs_.files[name_] += bytes;
    return true;
  }
  bool Flush() override { return !failed_; }

 private:
  FakeFileSystem& fs_;
  std::string name_;
  bool failed_ = false;
};

std::unique_ptr<TextFile> FakeFileSystem::Create_Text(const std::string& name) {
  if (fail_create || name.empty()) return nullptr;
  std::string stored = Find(name);
  if (stored.empty()) stored = name;
  files[stored] = "";
  return std::make_unique<FakeTextFile>(*this, stored);
}

void FakeKeys::Type(const std::string& bytes) {
  decoder_.Feed(bytes);
  for (bool idle : {false, true})
    for (int key; (key = decoder_.Next_Key(idle)) != Key_None;) keys_.push_back(key);
}

int FakeKeys::Read_Key() {
  if (keys_.empty()) return Key_End;
  int k = keys_.front();
  if (on_key) on_key(k);
  keys_.pop_front();
  return k;
}

std::unique_ptr<uint8_t[]> FakeMemory::Obtain_Buffer(size_t size) {
  if (size >= refuse_from) {
    ++refused;
    return nullptr;
  }
  return std::unique_ptr<uint8_t[]>(new uint8_t[size == 0 ? 1 : size]());
}

}  // namespace wirlo
