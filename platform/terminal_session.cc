#include "platform/terminal_session.h"

namespace wirlo {

TerminalStyle Any_Key_Style() {
  TerminalStyle style;
  style.Open_Bytes = style.Close_Bytes = "";
  style.Keyboard_Signals = false;
  style.Leave_Typeahead = true;
  style.Unmapped_Keys = true;
  style.Escape_Timeout_Ms = 30;
  return style;
}

TerminalSession::TerminalSession(TerminalBackend& backend, const TerminalStyle& style,
                                 ColourMode colours, int64_t (*now_ms)())
    : backend_(backend),
      style_(style),
      now_ms_(now_ms),
      decoder_(style.Unmapped_Keys),
      frames_(colours) {}

bool TerminalSession::Start() {
  if (started_) return true;
  if (!backend_.Enter_Terminal(Handover::Run)) return false;
  started_ = active_ = true;
  Read_Size();
  return true;
}

void TerminalSession::Restore() {
  if (!started_ || closed_) return;
  closed_ = true;
  active_ = false;
  backend_.Leave_Terminal(Handover::Run);
}

void TerminalSession::Suspend_For_Child() {
  if (!started_ || closed_) return;
  active_ = false;
  backend_.Leave_Terminal(Handover::Child);
}

void TerminalSession::Resume_After_Child() {
  if (!started_ || closed_) return;
  // After a stop signal the program is about to end, on a terminal that
  // may be going away: it is not taken again.
  if (backend_.Pending_Stop() != 0) return;
  active_ = backend_.Enter_Terminal(Handover::Child);
  Read_Size();
  Repaint();
}

int TerminalSession::Stop_Signal() const { return backend_.Pending_Stop(); }

void TerminalSession::Read_Size() {
  size_ = backend_.Window();
  // Only the output's size matters: frames written to a file always fit.
  frames_.Set_Size(size_.Columns, size_.Rows);
}

void TerminalSession::Repaint() {
  if (frames_.Has_Last()) Show(frames_.Last());
}

bool TerminalSession::Write(const std::string& bytes) {
  if (!active_) return false;
  // After a stop signal what is left to show may wait only a moment; a
  // frame under way when the signal comes is dropped.
  int wait_ms = -1;
  if (backend_.Pending_Stop() != 0) {
    const int64_t now = now_ms_();
    if (stop_deadline_ < 0) stop_deadline_ = now + Stop_Wait_Ms;
    wait_ms = stop_deadline_ > now ? static_cast<int>(stop_deadline_ - now) : 0;
  }
  return backend_.Write_Bytes(bytes, wait_ms);
}

void TerminalSession::Show(const ScreenGrid& grid) {
  if (backend_.Take_Resize()) Read_Size();
  frames_.Show(grid, active_, now_ms_(), [this](const std::string& bytes) { return Write(bytes); });
}

bool TerminalSession::Tick(const ScreenGrid& grid) {
  if (frames_.Frame_Due(now_ms_)) Show(grid);
  return backend_.Pending_Stop() != 0;
}

int TerminalSession::Read_Key() { return Next_Key(false); }

int TerminalSession::Wait_Key() { return Next_Key(true); }

int TerminalSession::Next_Key(bool resize_is_key) {
  if (final_key_ != 0) return final_key_;
  for (;;) {
    if (backend_.Pending_Stop() != 0) return final_key_ = Key_Stop;
    if (backend_.Take_Resize()) {
      Read_Size();
      if (resize_is_key) return Key_Resized;
      Repaint();
    }
    if (!keys_.empty()) {
      int key = keys_.front();
      keys_.pop_front();
      return key;
    }
    int key = decoder_.Next_Key(input_ended_);
    if (key != Key_None) return key;
    if (input_ended_) return final_key_ = Key_End;
    const bool pending = decoder_.Has_Pending();
    std::string bytes;
    InputWait wait = backend_.Wait_Input(pending ? style_.Escape_Timeout_Ms : -1,
                                         style_.Leave_Typeahead, bytes, keys_);
    decoder_.Feed(bytes);
    if (wait == InputWait::Ended) input_ended_ = true;
    // Nothing more came within the escape timeout: what waits is complete.
    if (wait == InputWait::Timed_Out && pending) {
      key = decoder_.Next_Key(true);
      if (key != Key_None) return key;
    }
  }
}

void TerminalSession::Discard_Typeahead() {
  if (!backend_.Drop_Typeahead()) return;
  decoder_.Discard();
  keys_.clear();
}

std::string TerminalSession::Ask(const std::string& query, int timeout_ms,
                                 bool (*is_answer)(const std::string& bytes)) {
  if (!active_ || decoder_.Has_Pending() || !keys_.empty() || !backend_.Answers_Queries())
    return "";
  if (!Write(query)) return "";
  // One byte at a time, so that keys typed after the answer stay for the
  // key wait and the program that comes next.
  const int64_t deadline = now_ms_() + timeout_ms;
  std::string answer;
  while (answer.size() < 64 && backend_.Pending_Stop() == 0) {
    const int64_t left = deadline - now_ms_();
    if (left <= 0) break;
    std::string byte;
    InputWait wait = backend_.Wait_Input(static_cast<int>(left), true, byte, keys_);
    if (wait == InputWait::Ended) input_ended_ = true;
    if (byte.empty()) {
      if (wait == InputWait::Woken) continue;
      break;
    }
    answer += byte;
    const char c = byte[0];
    if (answer.size() == 1 && c != '\x1b') break;          // a key, not an answer
    if (answer.size() > 2 && (c < '0' || c > '?')) break;  // the final byte
  }
  if (is_answer(answer)) return answer;
  decoder_.Feed(answer);
  return "";
}

}  // namespace wirlo
