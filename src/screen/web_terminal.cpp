#include "screen/web_terminal.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "screen/colour_table.h"
#include "screen/cp437.h"
#include "screen/screen_file.h"

// The page's half of the port, in the page's script (Module.page): these calls
// reach it. Rows and columns count from 0 there.
// clang-format off
EM_JS(void, JsSetPalette, (const unsigned char* rgb), {
  Module.page.setPalette(HEAPU8.slice(rgb, rgb + 48));
});
EM_JS(void, JsDrawRow, (int row, const char* text, const unsigned char* attributes), {
  Module.page.drawRow(row, UTF8ToString(text), HEAPU8.subarray(attributes, attributes + 80));
});
EM_JS(void, JsShowCursor, (int visible, int row, int col, int startLine, int stopLine, int colour), {
  Module.page.showCursor(visible != 0, row, col, startLine, stopLine, colour);
});
EM_JS(int, JsTakeKey, (), {
  return Module.page.takeKey();
});
EM_ASYNC_JS(int, JsAwaitKey, (int timeoutMs), {
  return await Module.page.awaitKey(timeoutMs);
});
EM_JS(int, JsLockState, (), {
  return Module.page.lockState();
});
EM_JS(void, JsBell, (), {
  Module.page.bell();
});
EM_JS(void, JsDownload, (const char* name, const char* text), {
  Module.page.download(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, JsAnnounce, (const char* text), {
  Module.page.announce(UTF8ToString(text));
});
EM_JS(void, JsSetAnswerLine, (const char* text), {
  Module.page.setAnswerLine(UTF8ToString(text));
});
EM_JS(void, JsSetRunning, (int running), {
  Module.page.setRunning(running != 0);
});
EM_JS(void, JsReportQuestion, (int number, const char* question, const char* firstAnswer,
                              const char* secondAnswer, int right, const char* expected), {
  Module.page.reportQuestion({number: number, question: UTF8ToString(question),
                              answers: [UTF8ToString(firstAnswer), UTF8ToString(secondAnswer)],
                              right: right != 0, expected: UTF8ToString(expected)});
});
EM_JS(void, JsReportResult, (int quiz, int percentTenths, int passed), {
  Module.page.reportResult(quiz != 0, percentTenths, passed != 0);
});
EM_JS(void, JsShowKeyBar, (), {
  Module.page.showKeyBar();
});
EM_JS(void, JsShowMessage, (const char* text), {
  Module.page.showMessage(UTF8ToString(text));
});
EM_JS(int, JsQueryLength, (), {
  return lengthBytesUTF8(location.search);
});
EM_JS(void, JsQuery, (char* buffer, int size), {
  stringToUTF8(location.search, buffer, size);
});
// clang-format on

namespace iondril {

namespace {

// Lock key bits in JsLockState's answer.
constexpr int kCapsLockBit = 1;
constexpr int kNumLockBit = 2;

// Modifier bits in the page's key events.
constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;
constexpr int kSetRunningBit = 8;  // not a modifier: a set is running

// A cell's colours as the page shows them, one byte: foreground 0-15, 16 for
// blinking, background times 32. A monochrome display shows light backgrounds
// in reverse and bright letters in white, as a monochrome adapter does.
unsigned char ShownAttribute(const Cell& cell, bool monochrome) {
  int fg = cell.fg & 15;
  int bg = cell.bg & 7;
  if (monochrome) {
    if (ShownInReverse(fg, bg)) {
      fg = 0;
      bg = 7;
    } else {
      fg = fg == 0 ? 0 : (fg & 8) ? 15 : 7;
      bg = 0;
    }
  }
  return static_cast<unsigned char>(fg | (cell.fg & 16) | (bg << 5));
}

std::string QueryOfPage() {
  const int size = JsQueryLength() + 1;
  std::string query(static_cast<size_t>(size), '\0');
  JsQuery(query.data(), size);
  query.resize(static_cast<size_t>(size - 1));
  return query;
}

}  // namespace

WebTerminal::WebTerminal() : options_(OptionsFromQuery(QueryOfPage())) {
  std::array<unsigned char, 48> rgb{};
  for (size_t i = 0; i < kPcPalette.size(); ++i) {
    rgb[i * 3] = kPcPalette[i].r;
    rgb[i * 3 + 1] = kPcPalette[i].g;
    rgb[i * 3 + 2] = kPcPalette[i].b;
  }
  JsSetPalette(rgb.data());
  if (options_.keyBar) JsShowKeyBar();
}

void WebTerminal::Present(const ScreenBuffer& screen) {
  std::array<unsigned char, kScreenCols> attributes{};
  for (int r = 1; r <= kScreenRows; ++r) {
    bool same = drawn_;
    for (int c = 1; same && c <= kScreenCols; ++c) same = shown_.At(r, c) == screen.At(r, c);
    if (same) continue;
    for (int c = 1; c <= kScreenCols; ++c) {
      attributes[c - 1] = ShownAttribute(screen.At(r, c), options_.monochrome);
    }
    JsDrawRow(r - 1, Cp437ToUtf8(screen.RowText(r)).c_str(), attributes.data());
  }
  const CursorState& cursor = screen.Cursor();
  if (!drawn_ || !(cursor == shown_.Cursor()) ||
      (cursor.visible && shown_.At(cursor.row, cursor.col) != screen.At(cursor.row, cursor.col))) {
    const int col = std::min(cursor.col, kScreenCols);
    const int colour = ShownAttribute(screen.At(cursor.row, col), options_.monochrome) & 15;
    JsShowCursor(cursor.visible, cursor.row - 1, col - 1, cursor.startLine, cursor.stopLine,
                 colour);
  }
  shown_ = screen;
  drawn_ = true;
}

std::optional<Key> WebTerminal::ReadKey(int timeoutMs) {
  int number = JsTakeKey();
  if (number < 0 && timeoutMs != 0) number = JsAwaitKey(timeoutMs);
  if (number < 0) return std::nullopt;
  return KeyFromWebNumber(number);
}

void WebTerminal::Bell() {
  JsBell();
}

LockKeys WebTerminal::LockState() {
  const int bits = JsLockState();
  return {.capsLock = (bits & kCapsLockBit) != 0, .numLock = (bits & kNumLockBit) != 0};
}

bool WebTerminal::SaveScreen(const ScreenBuffer& screen) {
  const std::string name = ScreenFileName(kScreenFileStem, std::time(nullptr));
  JsDownload(name.c_str(), ScreenAsText(screen).c_str());
  return true;
}

namespace {

// Lines of code page 437 as lines of UTF-8: a line end is not a character of
// the code page here.
std::string Utf8Lines(const std::string& lines) {
  std::string utf8;
  size_t start = 0;
  while (start <= lines.size()) {
    const size_t end = std::min(lines.find('\n', start), lines.size());
    if (!utf8.empty()) utf8 += '\n';
    utf8 += Cp437ToUtf8(lines.substr(start, end - start));
    start = end + 1;
  }
  return utf8;
}

}  // namespace

void WebTerminal::Announce(const std::string& words) {
  JsAnnounce(Utf8Lines(words).c_str());
}

void WebTerminal::SetAnswerLine(const std::string& words) {
  JsSetAnswerLine(Cp437ToUtf8(words).c_str());
}

void WebTerminal::SetRunning(bool running) {
  JsSetRunning(running);
}

void WebTerminal::ReportQuestion(const QuestionResult& result) {
  JsReportQuestion(
      result.number, Cp437ToUtf8(result.question).c_str(), Cp437ToUtf8(result.firstAnswer).c_str(),
      Cp437ToUtf8(result.secondAnswer).c_str(), result.right, Cp437ToUtf8(result.expected).c_str());
}

void WebTerminal::ReportSetResult(const SetResult& result) {
  JsReportResult(result.quiz, result.percentTenths, result.passed);
}

void WebTerminal::ShowMessage(const std::string& text) {
  JsShowMessage(text.c_str());
}

}  // namespace iondril

// The page asks, for each key pressed, what to do with it: the PC key's number
// for its queue, kBrowsersKey or kKeptKey (web_input.h).
extern "C" int iondril_web_key(const char* name, int modifiers);

extern "C" EMSCRIPTEN_KEEPALIVE int iondril_web_key(const char* name, int modifiers) {
  const iondril::KeyModifiers mods{.shift = (modifiers & iondril::kShiftBit) != 0,
                                   .ctrl = (modifiers & iondril::kCtrlBit) != 0,
                                   .alt = (modifiers & iondril::kAltBit) != 0};
  return iondril::PageKeyNumber(name, mods, (modifiers & iondril::kSetRunningBit) != 0);
}
