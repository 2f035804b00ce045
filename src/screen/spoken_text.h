// What a part of the screen says in plain words, for a screen reader: read
// back from the cells the program drew, so that it says exactly what a sighted
// student reads there, in words rather than in the screen's signs.
#pragma once

#include <string>

#include "screen/screen_buffer.h"

namespace iondril {

// Rows top to bottom, columns left to right (all counted from 1, both ends included).
struct ScreenRegion {
  int top = 1;
  int left = 1;
  int bottom = kScreenRows;
  int right = kScreenCols;
};

// The cells a text takes when written at row, col.
inline ScreenRegion TextRegion(int row, int col, const std::string& text) {
  return {row, col, row, col + static_cast<int>(text.size()) - 1};
}

// The region's text row by row, one line each (code page 437, joined by '\n';
// a row that goes on with a small letter after one with no stop of its own
// joins it with a blank, as the rest of its sentence):
// subscript and superscript glyphs become plain digits and signs; box drawing,
// shaded blocks, the menu bar's pointer and the analysis's markers become
// blanks, and so do cells in a shadow's colours; the arrows and the key names
// the screen shows ("<ENTER>", "BkSp", "PgDn") become the keys' names in words
// ("Enter", "Backspace", "Page Down"); leaders (words of dots only) are left
// out; runs of blanks shrink to one and blank rows are left out.
std::string SpokenText(const ScreenBuffer& screen, const ScreenRegion& region);

// The words said for what the screen does not show: a key refused with the
// beep, a key that changed nothing, an answer line with nothing on it.
inline constexpr const char* kBeepWord = "Beep";
inline constexpr const char* kNoChangeWords = "No change";
inline constexpr const char* kBlankWord = "Blank";

}  // namespace iondril
