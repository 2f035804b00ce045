#include "screen/spoken_text.h"

#include <algorithm>
#include <string_view>

#include "screen/cp437.h"
#include "screen/palette.h"

namespace iondril {

namespace {

// Shades, box drawing and blocks: the codes from light shade to upper half block.
constexpr unsigned char kFirstDrawingCode = 176;
constexpr unsigned char kLastDrawingCode = 223;

// The keys as the screen names them (alone or in angle brackets), and their names in words.
struct KeyWord {
  std::string_view drawn;
  std::string_view spoken;
};
constexpr KeyWord kKeyWords[] = {
    {"ENTER", "Enter"},    {"SPACE", "Space"}, {"SHIFT", "Shift"},    {"Esc", "Escape"},
    {"BkSp", "Backspace"}, {"Del", "Delete"},  {"PgDn", "Page Down"}, {"PgUp", "Page Up"},
};

// The arrows, which the legends and footers show for the arrow keys.
struct ArrowWord {
  char arrow;
  std::string_view spoken;
};
constexpr ArrowWord kArrowWords[] = {
    {kArrowUp, "Up"}, {kArrowDown, "Down"}, {kArrowRight, "Right"}, {kArrowLeft, "Left"}};

// What a cell is read as: a character, a word (an arrow) or a blank for what
// is only drawing or a marker.
std::string SpokenCell(const Cell& cell) {
  const unsigned char code = cell.ch;
  if ((cell.fg & 15) == kDarkGrey && cell.bg == kBlack) return " ";  // a shadow
  if (code >= kSubscriptZero && code <= kSubscriptZero + 9)
    return std::string(1, static_cast<char>('0' + (code - kSubscriptZero)));
  if (code >= kSuperscriptZero && code <= kSuperscriptZero + 9)
    return std::string(1, static_cast<char>('0' + (code - kSuperscriptZero)));
  if (code == kSuperscriptPlus) return "+";
  if (code == kSuperscriptMinus) return "-";
  if (code == kSuperscriptComma) return ",";
  if (code >= kFirstDrawingCode && code <= kLastDrawingCode) return " ";
  const char ch = static_cast<char>(code);
  if (ch == kPointerRight || ch == kTriangleUp || ch == kTriangleDown) return " ";
  for (const ArrowWord& arrow : kArrowWords) {
    if (ch == arrow.arrow) return " " + std::string(arrow.spoken) + " ";
  }
  return std::string(1, ch);
}

std::string_view KeyName(std::string_view drawn) {
  for (const KeyWord& key : kKeyWords) {
    if (key.drawn == drawn) return key.spoken;
  }
  return {};
}

// A word of the screen as it is said: a key's name in words (with what
// follows it, such as a comma), nothing for a leader, else the word itself.
std::string SpokenWord(std::string_view word) {
  if (word.find_first_not_of('.') == std::string_view::npos) return "";
  std::string_view name = word;
  std::string_view rest;
  if (word.front() == '<') {
    const size_t close = word.find('>');
    if (close == std::string_view::npos) return std::string(word);
    name = word.substr(1, close - 1);
    rest = word.substr(close + 1);
  } else {
    const size_t end = word.find_last_not_of(".,;:!?)");
    if (end == std::string_view::npos) return std::string(word);
    name = word.substr(0, end + 1);
    rest = word.substr(end + 1);
  }
  const std::string_view spoken = KeyName(name);
  return spoken.empty() ? std::string(word) : std::string(spoken) + std::string(rest);
}

// A row's characters as words, joined by single blanks.
std::string SpokenLine(const std::string& characters) {
  std::string line;
  size_t start = 0;
  while (start < characters.size()) {
    const size_t end = std::min(characters.find(' ', start), characters.size());
    if (end > start) {
      const std::string word = SpokenWord(std::string_view(characters).substr(start, end - start));
      if (!word.empty()) {
        if (!line.empty()) line += ' ';
        line += word;
      }
    }
    start = end + 1;
  }
  return line;
}

}  // namespace

std::string SpokenText(const ScreenBuffer& screen, const ScreenRegion& region) {
  std::string text;
  const int top = std::max(region.top, 1);
  const int bottom = std::min(region.bottom, kScreenRows);
  const int left = std::max(region.left, 1);
  const int right = std::min(region.right, kScreenCols);
  for (int row = top; row <= bottom; ++row) {
    std::string characters;
    for (int col = left; col <= right; ++col) characters += SpokenCell(screen.At(row, col));
    const std::string line = SpokenLine(characters);
    if (line.empty()) continue;
    // A row that goes on with a small letter after a row with no stop of its
    // own is the rest of its sentence.
    const bool goesOn = !text.empty() && text.find_last_of(".!?:") != text.size() - 1 &&
                        line.front() >= 'a' && line.front() <= 'z';
    if (!text.empty()) text += goesOn ? ' ' : '\n';
    text += line;
  }
  return text;
}

}  // namespace iondril
