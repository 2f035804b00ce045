// What a part of the screen says in plain words, for a screen reader: read
// back from the cells the program drew, so that it says exactly what a sighted
// student reads there.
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

// The region's text row by row, one line each (code page 437, joined by '\n'):
// subscript and superscript glyphs become plain digits and signs, box drawing
// and shaded blocks become blanks, and so do cells in a shadow's colours;
// runs of blanks shrink to one and blank rows are left out.
std::string SpokenText(const ScreenBuffer& screen, const ScreenRegion& region);

}  // namespace iondril
