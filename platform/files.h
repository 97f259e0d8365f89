// The file seam: the PAF files, photo files and settings file are opened
// read-only and read at offsets; the log is the one file ever written.
#ifndef WIRLO_PLATFORM_FILES_H_
#define WIRLO_PLATFORM_FILES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace wirlo {

// A text file open for writing: the log. Lines are buffered.
class TextFile {
 public:
  virtual ~TextFile() = default;
  // Appends the bytes and one line feed. Returns false when a write failed;
  // after that every call fails.
  virtual bool Append_Line(std::string_view line) = 0;
  // Writes the buffered lines out. Returns false when a write failed.
  virtual bool Flush() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing file for reading only, found by its DOS name: the exact
  // name first, else the one entry of its directory (the current directory
  // for a bare name) whose name equals it ignoring case. Only a regular file
  // (or a link to one) opens, at once whatever it is: a directory, FIFO or
  // device cannot be opened. Returns a handle of 0 or more, or -1 when it
  // cannot be opened.
  virtual int Open_Read(const std::string& name) = 0;
  // The file's length in bytes, -1 on failure.
  virtual int64_t File_Length(int handle) = 0;
  // Reads up to count bytes at offset into buffer. Returns the number read,
  // fewer (down to 0) at the end of the file, -1 on failure.
  virtual int64_t Read_At(int handle, uint32_t offset, void* buffer, size_t count) = 0;
  virtual void Close(int handle) = 0;

  // True when a file of that DOS name can be opened for reading.
  virtual bool Exists(const std::string& name) = 0;
  // True when the two names lead to the same existing file.
  virtual bool Same_File(const std::string& a, const std::string& b) = 0;

  // Creates the file, or empties it when it exists, for writing as text.
  // Null when that fails, at once: a FIFO nothing reads is not waited for.
  // Names are UTF-8.
  virtual std::unique_ptr<TextFile> Create_Text(const std::string& name) = 0;
};

// Closes a read handle when it goes out of scope.
class ReadHandle {
 public:
  ReadHandle(FileSystem& files, const std::string& name)
      : files_(files), handle_(files.Open_Read(name)) {}
  ~ReadHandle() {
    if (handle_ >= 0) files_.Close(handle_);
  }
  ReadHandle(const ReadHandle&) = delete;
  ReadHandle& operator=(const ReadHandle&) = delete;

  bool Is_Open() const { return handle_ >= 0; }
  int64_t Length() { return files_.File_Length(handle_); }
  int64_t Read_At(uint32_t offset, void* buffer, size_t count) {
    return files_.Read_At(handle_, offset, buffer, count);
  }
  // Closes early; later calls fail.
  void Close() {
    if (handle_ >= 0) files_.Close(handle_);
    handle_ = -1;
  }

 private:
  FileSystem& files_;
  int handle_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_FILES_H_
