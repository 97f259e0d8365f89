// The file seam: the PAF files, photo files and settings file are opened
// read-only and read at offsets; the log is the one file ever written.
// Every call that can fail says why as a Status.
#ifndef WIRLO_PLATFORM_FILES_H_
#define WIRLO_PLATFORM_FILES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/status.h"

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

  // Opens an existing file for reading only, found by its DOS name (see
  // platform/dos_name.h; a bare name in the current directory). Only a
  // regular file (or a link to one) opens, at once whatever it is. Sets
  // handle (0 or more) when it opens; else Not_Found, Not_Regular (a
  // directory, FIFO or device), Permission or Io.
  virtual Status Open_Read(const std::string& name, int& handle) = 0;
  // The file's length in bytes.
  virtual Status File_Length(int handle, int64_t& length) = 0;
  // Reads up to count bytes at offset into buffer; got is the number read,
  // fewer (down to 0) at the end of the file. A failed read is Io, or
  // Not_Regular when what the name led to has turned out no regular file.
  virtual Status Read_At(int handle, uint32_t offset, void* buffer, size_t count, size_t& got) = 0;
  virtual void Close(int handle) = 0;

  // True when a file of that DOS name can be opened for reading.
  virtual bool Exists(const std::string& name) = 0;
  // True when the two names lead to the same existing file.
  virtual bool Same_File(const std::string& a, const std::string& b) = 0;

  // Creates the file, or empties it when it exists, for writing as text.
  // Fails at once, without waiting for a FIFO nothing reads, and for a
  // name the log must never take (Permission). Names are UTF-8.
  virtual Status Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) = 0;
};

// Passes every call on to another file system, so that a wrapper (a
// recorder, a folder, injected faults) overrides only the calls it changes.
class ForwardingFileSystem : public FileSystem {
 public:
  // target must outlive this.
  explicit ForwardingFileSystem(FileSystem& target) : target_(target) {}

  Status Open_Read(const std::string& name, int& handle) override {
    return target_.Open_Read(name, handle);
  }
  Status File_Length(int handle, int64_t& length) override {
    return target_.File_Length(handle, length);
  }
  Status Read_At(int handle, uint32_t offset, void* buffer, size_t count, size_t& got) override {
    return target_.Read_At(handle, offset, buffer, count, got);
  }
  void Close(int handle) override { target_.Close(handle); }
  bool Exists(const std::string& name) override { return target_.Exists(name); }
  bool Same_File(const std::string& a, const std::string& b) override {
    return target_.Same_File(a, b);
  }
  Status Create_Text(const std::string& name, std::unique_ptr<TextFile>& file) override {
    return target_.Create_Text(name, file);
  }

 protected:
  FileSystem& Target() { return target_; }

 private:
  FileSystem& target_;
};

// Closes a read handle when it goes out of scope.
class ReadHandle {
 public:
  ReadHandle(FileSystem& files, const std::string& name)
      : files_(files), opened_(files.Open_Read(name, handle_)) {}
  ~ReadHandle() {
    if (handle_ >= 0) files_.Close(handle_);
  }
  ReadHandle(const ReadHandle&) = delete;
  ReadHandle& operator=(const ReadHandle&) = delete;

  bool Is_Open() const { return handle_ >= 0; }
  // Why the file did not open; ok when it did.
  const Status& Open_Status() const { return opened_; }
  Status Length(int64_t& length) {
    if (handle_ < 0) return Closed();
    return files_.File_Length(handle_, length);
  }
  Status Read_At(uint32_t offset, void* buffer, size_t count, size_t& got) {
    got = 0;
    if (handle_ < 0) return Closed();
    return files_.Read_At(handle_, offset, buffer, count, got);
  }
  // Closes early; later calls fail.
  void Close() {
    if (handle_ >= 0) files_.Close(handle_);
    handle_ = -1;
  }

 private:
  Status Closed() const { return opened_.Ok() ? Failure(Fault::Io, "file closed") : opened_; }

  FileSystem& files_;
  int handle_ = -1;
  Status opened_;
};

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_FILES_H_
