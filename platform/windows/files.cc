#include "platform/windows/files.h"

#include <windows.h>

#include <atomic>

#include "platform/ascii_fold.h"
#include "platform/wide_text.h"

namespace wirlo {

namespace {

// Size of the log's write buffer.
constexpr size_t Log_Buffer_Size = 64 * 1024;

std::wstring Wide(const std::string& name) {
  std::u16string text = Utf8_To_Utf16(name);
  return std::wstring(text.begin(), text.end());
}

// The last part of a path, after either kind of slash or a drive's colon.
std::string Base_Name(const std::string& path) {
  size_t cut = path.find_last_of("/\\:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The path an open file has on its volume, or "" when it cannot be told.
std::string Final_Path(HANDLE handle) {
  wchar_t path[1024];
  DWORD n = GetFinalPathNameByHandleW(handle, path, 1024, FILE_NAME_NORMALIZED);
  if (n == 0 || n >= 1024) return "";
  return Utf16_To_Utf8(std::u16string(path, path + n));
}

class WindowsTextFile;
// The log being written, for a crash: its whole lines still buffered are
// written out before the program ends.
std::atomic<WindowsTextFile*> g_open_text{nullptr};

// A text file written through a buffer: lines of code page 437 bytes, each
// followed by LF, as on Linux. A failed write fails every later call; the
// destructor flushes and closes.
class WindowsTextFile : public TextFile {
 public:
  explicit WindowsTextFile(HANDLE handle) : handle_(handle) {
    buffer_.reserve(Log_Buffer_Size);
    g_open_text = this;
  }
  ~WindowsTextFile() override {
    WindowsTextFile* self = this;
    g_open_text.compare_exchange_strong(self, nullptr);
    Flush();
    CloseHandle(handle_);
  }

  // Writes the buffered whole lines, allocating nothing.
  void Write_For_Crash() {
    if (failed_) return;
    const char* p = buffer_.data();
    size_t length = buffer_.size();
    while (length > 0 && p[length - 1] != '\n') --length;
    DWORD written = 0;
    while (length > 0 && WriteFile(handle_, p, static_cast<DWORD>(length), &written, nullptr) &&
           written > 0) {
      p += written;
      length -= written;
    }
    failed_ = true;  // written once only
  }
  WindowsTextFile(const WindowsTextFile&) = delete;
  WindowsTextFile& operator=(const WindowsTextFile&) = delete;

  bool Append_Line(std::string_view line) override {
    if (failed_) return false;
    buffer_.append(line.data(), line.size());
    buffer_.push_back('\n');
    if (buffer_.size() >= Log_Buffer_Size) return Flush();
    return true;
  }

  bool Flush() override {
    if (failed_) return false;
    const char* p = buffer_.data();
    size_t left = buffer_.size();
    while (left > 0) {
      DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
      DWORD written = 0;
      if (!WriteFile(handle_, p, chunk, &written, nullptr) || written == 0) {
        failed_ = true;
        buffer_.clear();
        return false;
      }
      p += written;
      left -= written;
    }
    buffer_.clear();
    return true;
  }

 private:
  HANDLE handle_;
  bool failed_ = false;
  std::string buffer_;
};

}  // namespace

void Write_Log_After_Crash() {
  if (WindowsTextFile* log = g_open_text.exchange(nullptr)) log->Write_For_Crash();
}

void* Open_Regular_File(const std::string& name) {
  if (name.empty()) return nullptr;
  std::wstring path = Wide(name);
  if (path.empty()) return nullptr;
  // Read-only whatever the name: nothing here can change a database file.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  // A device (CON, NUL, a pipe) is no file; a folder does not open without
  // backup semantics, and is refused here too.
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    CloseHandle(h);
    return nullptr;
  }
  return h;
}

bool Windows_File_Id(void* handle, WindowsFileId& id) {
  BY_HANDLE_FILE_INFORMATION info;
  if (handle == nullptr || !GetFileInformationByHandle(static_cast<HANDLE>(handle), &info))
    return false;
  id.first = info.dwVolumeSerialNumber;
  id.second = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return true;
}

WindowsFileSystem::~WindowsFileSystem() {
  for (void* h : handles_)
    if (h != nullptr) CloseHandle(static_cast<HANDLE>(h));
}

int WindowsFileSystem::Open_Read(const std::string& name) { return Open_Found(name, true); }

int WindowsFileSystem::Open_Found(const std::string& name, bool record) {
  void* h = Open_Regular_File(name);
  if (h == nullptr) return -1;
  WindowsFileId id;
  if (record && Windows_File_Id(h, id)) read_files_.insert(id);
  for (size_t i = 0; i < handles_.size(); ++i) {
    if (handles_[i] == nullptr) {
      handles_[i] = h;
      return static_cast<int>(i);
    }
  }
  handles_.push_back(h);
  return static_cast<int>(handles_.size() - 1);
}

int64_t WindowsFileSystem::File_Length(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= handles_.size() || !handles_[handle]) return -1;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(static_cast<HANDLE>(handles_[handle]), &size)) return -1;
  return size.QuadPart;
}

int64_t WindowsFileSystem::Read_At(int handle, uint32_t offset, void* buffer, size_t count) {
  if (handle < 0 || static_cast<size_t>(handle) >= handles_.size() || !handles_[handle]) return -1;
  char* p = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    uint64_t at = uint64_t{offset} + done;
    OVERLAPPED where = {};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    size_t left = count - done;
    DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD got = 0;
    if (!ReadFile(static_cast<HANDLE>(handles_[handle]), p + done, chunk, &got, &where)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return -1;
    }
    if (got == 0) break;  // end of file
    done += got;
  }
  return static_cast<int64_t>(done);
}

void WindowsFileSystem::Close(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= handles_.size() || !handles_[handle]) return;
  CloseHandle(static_cast<HANDLE>(handles_[handle]));
  handles_[handle] = nullptr;
}

bool WindowsFileSystem::Exists(const std::string& name) {
  // Only a look: the log may still replace a file asked about here.
  void* h = Open_Regular_File(name);
  if (h == nullptr) return false;
  CloseHandle(static_cast<HANDLE>(h));
  return true;
}

bool WindowsFileSystem::Same_File(const std::string& a, const std::string& b) {
  void* ha = Open_Regular_File(a);
  void* hb = Open_Regular_File(b);
  WindowsFileId ia, ib;
  bool same = ha && hb && Windows_File_Id(ha, ia) && Windows_File_Id(hb, ib) && ia == ib;
  if (ha) CloseHandle(static_cast<HANDLE>(ha));
  if (hb) CloseHandle(static_cast<HANDLE>(hb));
  return same;
}

bool WindowsFileSystem::Is_Protected(const std::string& name, void* handle) {
  for (const std::string& paf : Protected_Names)
    if (Equal_Ignoring_Case(Base_Name(name), paf)) return true;
  if (handle == nullptr) return false;
  WindowsFileId id;
  if (Windows_File_Id(handle, id) && read_files_.count(id)) return true;
  // A link may lead to a database file under another name.
  std::string target = Final_Path(static_cast<HANDLE>(handle));
  for (const std::string& paf : Protected_Names)
    if (!target.empty() && Equal_Ignoring_Case(Base_Name(target), paf)) return true;
  return false;
}

std::unique_ptr<TextFile> WindowsFileSystem::Create_Text(const std::string& name) {
  std::wstring path = Wide(name);
  if (path.empty() || Is_Protected(name, nullptr)) return nullptr;
  // Opened without emptying it, so that the file it turns out to be is
  // checked first: only a regular file that is no database file is emptied.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  BY_HANDLE_FILE_INFORMATION info;
  bool regular = GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
                 !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  if (!regular || (existed && Is_Protected(name, h)) || !SetEndOfFile(h)) {
    CloseHandle(h);
    if (!existed && regular) DeleteFileW(path.c_str());
    return nullptr;
  }
  return std::unique_ptr<TextFile>(new WindowsTextFile(h));
}

}  // namespace wirlo
