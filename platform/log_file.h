// The log as a file: lines gathered in a buffer and written out whole, with
// one small system write per backend. Whatever whole lines the buffer holds
// when the program crashes or a fatal signal ends it can still be written
// out, from the signal handler or the crash filter, without allocating.
#ifndef WIRLO_PLATFORM_LOG_FILE_H_
#define WIRLO_PLATFORM_LOG_FILE_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/files.h"

namespace wirlo {

// The system's side of a log: the open file, one write call and a cut.
class LogWriter {
 public:
  virtual ~LogWriter() = default;  // closes the file

  // Writes the bytes with one system write (Windows: one a gigabyte) and
  // returns how many went out: fewer than length (a full disk, a file-size
  // limit) or 0 (an error) ends the log. Also called from the crash
  // write-out: nothing but the system's write, no allocation, no lock.
  virtual size_t Write_Some(const char* bytes, size_t length) = 0;
  // Makes the file length bytes long (shorter). Safe in a signal handler.
  virtual void Cut_To(uint64_t length) = 0;
  // Keep the crash write-out from running while a write and its
  // bookkeeping are under way, so no line is written twice.
  virtual void Hold_Crash_Write_Out() {}
  virtual void Release_Crash_Write_Out() {}
};

// Lines of bytes (code page 437, or UTF-8 as the report channel chose),
// each followed by LF, in a file that starts
// empty. The first write that fails or writes fewer bytes than asked (a
// full disk, a file-size limit, an I/O error) ends the log: the file is cut
// back to the end of its last whole line and every later call fails; there
// is no second try. The destructor flushes and closes. The log made last is
// the one the crash write-out writes.
class LogFile : public TextFile {
 public:
  static constexpr size_t Buffer_Size = 64 * 1024;

  explicit LogFile(std::unique_ptr<LogWriter> writer);
  ~LogFile() override;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool Append_Line(std::string_view line) override;
  bool Flush() override;
  // Writes the whole lines still buffered, each once, with nothing but the
  // writer's write (and its cut, when one fails).
  void Write_Out_After_Crash();

 private:
  // Writes whole lines with one write; after a failed or short one, cuts
  // the file back to its last whole line and fails the log.
  bool Write_Out(const char* bytes, size_t length);

  std::unique_ptr<LogWriter> writer_;
  bool failed_ = false;
  std::unique_ptr<char[]> buffer_;
  // Bytes of whole lines in the buffer, and how many of them are written.
  std::atomic<size_t> filled_{0}, written_{0};
  // Bytes in the file, all of them whole lines.
  uint64_t length_ = 0;
};

// Writes out the buffered lines of the log being written, if any: from a
// fatal signal's handler or the crash filter.
void Write_Out_Log_After_Crash();

}  // namespace wirlo

#endif  // WIRLO_PLATFORM_LOG_FILE_H_
