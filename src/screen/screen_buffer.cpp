/*
 * Keeps a text screen in memory as rows of coloured cells. Locate and SetColor set the cursor and
 * colours that Print then uses, and Print moves the cursor on as it writes. Rows and columns count
 * from 1, the arrays from 0.
 */
#include "screen/screen_buffer.h"

#include <algorithm>

namespace iondril {

ScreenBuffer::ScreenBuffer() {
  ClearScreen();
}

void ScreenBuffer::Locate(int row, int col) {
  // A row or column of 0 or less keeps the current one. The column may stand one past the edge, as
  // it does after a full line.
  if (row > 0) cursor_.row = std::clamp(row, 1, kScreenRows);
  if (col > 0) cursor_.col = std::clamp(col, 1, kScreenCols + 1);
}

void ScreenBuffer::SetCursorShape(bool visible, int startLine, int stopLine) {
  cursor_.visible = visible;
  cursor_.startLine = startLine;
  cursor_.stopLine = stopLine;
}

void ScreenBuffer::SetColor(int fg, int bg) {
  fg_ = std::clamp(fg, 0, 31);
  bg_ = std::clamp(bg, 0, 7);
}

void ScreenBuffer::Print(const std::string& text) {
  auto& row = cells_[cursor_.row - 1];
  for (char c : text) {
    // Text does not wrap: the cursor stays past the edge and each further character is only
    // counted.
    if (cursor_.col > kScreenCols) {
      ++clipped_;
      continue;
    }
    row[cursor_.col - 1] = Cell{static_cast<unsigned char>(c), static_cast<unsigned char>(fg_),
                                static_cast<unsigned char>(bg_)};
    ++cursor_.col;
  }
}

void ScreenBuffer::PrintLine(const std::string& text) {
  Print(text);
  cursor_.col = 1;
  // On the last row the cells do not move up; the scroll is only counted.
  if (cursor_.row < kScreenRows)
    ++cursor_.row;
  else
    ++scrolls_;
}

void ScreenBuffer::PrintTab(int col) {
  // Moves to the right only, and leaves the cells it passes as they are.
  if (col > cursor_.col) cursor_.col = std::min(col, kScreenCols + 1);
}

void ScreenBuffer::ClearScreen() {
  const Cell blank{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
  for (auto& row : cells_) row.fill(blank);
  cursor_.row = 1;
  cursor_.col = 1;
}

Cell ScreenBuffer::At(int row, int col) const {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return Cell{};
  return cells_[row - 1][col - 1];
}

std::string ScreenBuffer::RowText(int row) const {
  std::string text;
  text.reserve(kScreenCols);
  for (int col = 1; col <= kScreenCols; ++col) text += static_cast<char>(At(row, col).ch);
  return text;
}

}  // namespace iondril
