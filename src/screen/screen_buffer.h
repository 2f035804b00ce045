// The 80x25 text screen as a grid of cells: each a code page 437 character and
// a PC attribute, with the cursor and the current colours. Writes never scroll
// and never reach past column 80.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace iondril {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

struct Cell {
  unsigned char ch = ' ';
  unsigned char fg = 7;  // 0-15, plus 16 for blinking
  unsigned char bg = 0;  // 0-7
  bool operator==(const Cell&) const = default;
};

struct CursorState {
  int row = 1;
  int col = 1;  // may be 81 after a write that reached column 80
  bool visible = false;
  int startLine = 0;
  int stopLine = 15;
  bool operator==(const CursorState&) const = default;
};

class ScreenBuffer {
 public:
  ScreenBuffer();

  // Moves the cursor; a value of 0 leaves that coordinate unchanged.
  void Locate(int row, int col);
  void SetCursorShape(bool visible, int startLine, int stopLine);
  // Foreground 0-31 (16 and up blink), background 0-7.
  void SetColor(int fg, int bg);
  // Writes `text` at the cursor and advances it; nothing past column 80 is written.
  void Print(const std::string& text);
  // Print, then a line feed to column 1 of the row below (on row 25 it stays there).
  void PrintLine(const std::string& text);
  // Moves the cursor right to column `col` of its row (never left).
  void PrintTab(int col);
  // Blanks every cell in the current colours and puts the cursor at row 1, column 1.
  void ClearScreen();

  int CursorRow() const { return cursor_.row; }
  int CursorCol() const { return cursor_.col; }
  const CursorState& Cursor() const { return cursor_; }
  int Fg() const { return fg_; }
  int Bg() const { return bg_; }

  // The cell at row 1-25, column 1-80 (a blank cell outside the screen).
  Cell At(int row, int col) const;
  unsigned char CharAt(int row, int col) const { return At(row, col).ch; }
  // The 80 characters of a row.
  std::string RowText(int row) const;

  // Characters that fell beyond column 80, and line ends asked for on row 25
  // (which would scroll a PC screen): a well-behaved program makes neither.
  long ClippedWrites() const { return clipped_; }
  long ScrollAttempts() const { return scrolls_; }

  bool operator==(const ScreenBuffer& other) const {
    return cells_ == other.cells_ && cursor_ == other.cursor_;
  }

 private:
  std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_;
  CursorState cursor_;
  int fg_ = 7;
  int bg_ = 0;
  long clipped_ = 0;
  long scrolls_ = 0;
};

}  // namespace iondril
