#include "platform/log_file.h"

#include <cstring>

namespace wirlo {

namespace {

// The log being written, for the crash write-out.
std::atomic<LogFile*> g_open_log{nullptr};

// Holds the crash write-out off for a scope.
class CrashWritesHeld {
 public:
  explicit CrashWritesHeld(LogWriter& writer) : writer_(writer) { writer_.Hold_Crash_Write_Out(); }
  ~CrashWritesHeld() { writer_.Release_Crash_Write_Out(); }
  CrashWritesHeld(const CrashWritesHeld&) = delete;
  CrashWritesHeld& operator=(const CrashWritesHeld&) = delete;

 private:
  LogWriter& writer_;
};

}  // namespace

LogFile::LogFile(std::unique_ptr<LogWriter> writer)
    : writer_(std::move(writer)), buffer_(new char[Buffer_Size]) {
  g_open_log.store(this);
}

LogFile::~LogFile() {
  Flush();
  LogFile* self = this;
  g_open_log.compare_exchange_strong(self, nullptr);
}

bool LogFile::Append_Line(std::string_view line) {
  if (failed_) return false;
  size_t filled = filled_.load();
  if (line.size() + 1 > Buffer_Size - filled) {
    if (!Flush()) return false;
    filled = 0;
  }
  if (line.size() + 1 > Buffer_Size) {
    // Longer than the whole buffer: written straight out.
    CrashWritesHeld held(*writer_);
    return Write_Out(line.data(), line.size()) && Write_Out("\n", 1);
  }
  std::memcpy(buffer_.get() + filled, line.data(), line.size());
  buffer_[filled + line.size()] = '\n';
  // Counted only now, so the crash write-out sees whole lines.
  filled_.store(filled + line.size() + 1);
  if (filled_.load() == Buffer_Size) return Flush();
  return true;
}

bool LogFile::Write_Out(const char* bytes, size_t length) {
  while (length > 0) {
    size_t n = writer_->Write_Some(bytes, length);
    if (n == 0) {
      failed_ = true;
      filled_.store(0);
      written_.store(0);
      return false;
    }
    bytes += n;
    length -= n;
  }
  return true;
}

bool LogFile::Flush() {
  if (failed_) return false;
  CrashWritesHeld held(*writer_);
  size_t from = written_.load(), to = filled_.load();
  if (!Write_Out(buffer_.get() + from, to - from)) return false;
  filled_.store(0);
  written_.store(0);
  return true;
}

void LogFile::Write_Out_After_Crash() {
  size_t from = written_.load(), to = filled_.load();
  while (from < to) {
    size_t n = writer_->Write_Some(buffer_.get() + from, to - from);
    if (n == 0) break;
    from += n;
    written_.store(from);
  }
}

void Write_Out_Log_After_Crash() {
  LogFile* log = g_open_log.load();
  if (log != nullptr) log->Write_Out_After_Crash();
}

}  // namespace wirlo
