/*
 * Builds report text, reads menu answers and supplies the run-time clock, the progress display and
 * the lookup of filter words. Format_List does the printf work behind Format_Text and Print_Text,
 * while ReportLine appends pieces without parsing a format. Finished lines go to app.report, and
 * prompts go to app.console.
 */
#include "reports/report_text.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

#include "console/frames.h"
#include "platform/ascii_fold.h"

namespace wirlo {

namespace {

constexpr size_t Answer_Length = 80;

std::string Format_List(const char* format, va_list args) {
  va_list again;
  // The first vsnprintf uses up args, so a second pass needs a copy taken beforehand.
  va_copy(again, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, format, args);
  std::string text;
  // A formatting error gives an empty string.
  if (n < 0) {
    va_end(again);
    return text;
  }
  if (static_cast<size_t>(n) < sizeof small) {
    text.assign(small, n);
  } else {
    // One byte more for the null that vsnprintf writes, cut off again below. A result of 256
    // characters already comes here, since small holds 255 and the null.
    text.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&text[0], text.size(), format, again);
    text.resize(n);
  }
  va_end(again);
  return text;
}

struct FilterWord {
  const char* Answer;
  const char* Kind;
};

const FilterWord Filter_Words[] = {
    {"namef", "Name"},
    {"datef", "Date"},
    {"placef", "Place"},
};

}  // namespace

ReportLine& ReportLine::Number(unsigned n) {
  char digits[16];
  text_.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  return *this;
}

ReportLine& ReportLine::Age(float years) {
  // Room enough for the largest float, which has 39 digits before the point.
  char digits[64];
  auto end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(years),
                           std::chars_format::fixed, 2);
  text_.append(digits, end.ptr);
  return *this;
}

std::string Format_Text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format_List(format, args);
  va_end(args);
  return text;
}

void Print_Text(RunContext& app, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format_List(format, args);
  va_end(args);
  Print_Line(app.report, text);
}

void Print_Underline(RunContext& app, std::string_view text) {
  Build_Underline(app.report, text);
  Print_Line(app.report, app.report.Underline_Text);
}

void Read_Menu_Answer(RunContext& app, std::string_view prompt) {
  Draw_Title_Bar(app.console, Banner_Text);
  Write_At(app.console, 4, 2, prompt);
  app.Command_Text.clear();
  Discard_Input(app.console);
  app.Command_Text = Lower_Case(Read_Line(app.console, Answer_Length));
}

long Elapsed_Seconds(RunContext& app) {
  return static_cast<long>(app.platform.clock.Elapsed_Ms() / 1000);
}

void Show_Record_Progress(RunContext& app, uint32_t n, uint32_t count) {
  // Counted from 0 so that the last record reaches the full mark: record 9 of 9 is shown as 8 of
  // 8.
  Show_Progress(app.console, app.gauge, n - 1, count - 1);
}

const char* Filter_Kind_Of(const std::string& answer) {
  for (const FilterWord& word : Filter_Words)
    if (answer == word.Answer) return word.Kind;
  return nullptr;
}

}  // namespace wirlo
