#include "screen/spoken_text.h"

#include <algorithm>

#include "screen/cp437.h"
#include "screen/palette.h"

namespace iondril {

namespace {

// Shades, box drawing and blocks: the codes from light shade to upper half block.
constexpr unsigned char kFirstDrawingCode = 176;
constexpr unsigned char kLastDrawingCode = 223;

// The character a cell is read as; a blank for what is only drawing.
char SpokenCharacter(const Cell& cell) {
  const unsigned char code = cell.ch;
  if ((cell.fg & 15) == kDarkGrey && cell.bg == kBlack) return ' ';  // a shadow
  if (code >= kSubscriptZero && code <= kSubscriptZero + 9)
    return static_cast<char>('0' + (code - kSubscriptZero));
  if (code >= kSuperscriptZero && code <= kSuperscriptZero + 9)
    return static_cast<char>('0' + (code - kSuperscriptZero));
  if (code == kSuperscriptPlus) return '+';
  if (code == kSuperscriptMinus) return '-';
  if (code == kSuperscriptComma) return ',';
  if (code >= kFirstDrawingCode && code <= kLastDrawingCode) return ' ';
  if (code == static_cast<unsigned char>(kPointerRight)) return ' ';  // the menu bar's pointer
  return static_cast<char>(code);  // the arrows of a legend are words to a screen reader
}

}  // namespace

std::string SpokenText(const ScreenBuffer& screen, const ScreenRegion& region) {
  std::string text;
  const int top = std::max(region.top, 1);
  const int bottom = std::min(region.bottom, kScreenRows);
  const int left = std::max(region.left, 1);
  const int right = std::min(region.right, kScreenCols);
  for (int row = top; row <= bottom; ++row) {
    std::string line;
    for (int col = left; col <= right; ++col) {
      const char ch = SpokenCharacter(screen.At(row, col));
      if (ch == ' ' && (line.empty() || line.back() == ' ')) continue;
      line += ch;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace iondril
