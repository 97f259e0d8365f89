#include "platform/log_file.h"

#include <cstring>
#include <string>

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
    // Longer than the whole buffer: written straight out, with its line
    // feed in the same write.
    std::string whole(line);
    whole.push_back('\n');
    CrashWritesHeld held(*writer_);
    return Write_Out(whole.data(), whole.size());
  }
  std::memcpy(buffer_.get() + filled, line.data(), line.size());
  buffer_[filled + line.size()] = '\n';
  // Counted only now, so the crash write-out sees whole lines.
  filled_.store(filled + line.size() + 1);
  if (filled_.load() == Buffer_Size) return Flush();
  return true;
}

bool LogFile::Write_Out(const char* bytes, size_t length) {
  if (failed_) return false;
  if (length == 0) return true;
  size_t n = writer_->Write_Some(bytes, length);
  if (n == length) {
    length_ += n;
    return true;
  }
  // Not retried: what went out is kept up to its last line feed.
  failed_ = true;
  size_t whole = n;
  while (whole > 0 && bytes[whole - 1] != '\n') --whole;
  if (whole < n) writer_->Cut_To(length_ + whole);
  length_ += whole;
  filled_.store(0);
  written_.store(0);
  return false;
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
  if (Write_Out(buffer_.get() + from, to - from)) written_.store(to);
}

void Write_Out_Log_After_Crash() {
  LogFile* log = g_open_log.load();
  if (log != nullptr) log->Write_Out_After_Crash();
}

}  // namespace wirlo
