// Framed windows with optional drop shadows, and the shared current window
// from which the practice screen's parts place themselves.
#pragma once

#include <array>
#include <string>

#include "screen/console.h"

namespace iondril {

using TextParts = std::array<std::string, 3>;  // the middle part is drawn in yellow

// Callers name only what differs from a plain box, e.g.
//   drawWindow(con, {.shadow = true, .row = 2, .height = 9, .col = 2, .width = 32, .bg = 6});
struct WindowSpec {
  bool shadow = false;
  TextParts title;
  TextParts footer;
  int endFg = 7;
  int endBg = 1;
  int row = 1;
  int height = 1;  // the box covers rows row to row + height
  int col = 1;
  int width = 2;  // the box covers columns col to col + width - 1
  int frameFg = 15;
  int bg = 1;
  int mode = 0;  // 0 whole box; 1 no top line; 2 bottom line only, on `row`
};

// The current window: the reference position and text colours that window
// steps fill before drawing and later steps place themselves by.
struct CurrentWindow {
  int row = 2;
  int col = 10;
  int height = 12;
  int width = 46;
  int fg = 7;
  int bg = 1;
  int mode = 0;
};

// Draws the frame, the interior blanks, the title and footer and the shadow
// (the characters right of and below the box keep their shape in 8 on 0), then
// sets endFg on endBg.
void drawWindow(Console& con, const WindowSpec& spec);

// `count` horizontal line characters (none for a count below 1).
std::string HorizontalLine(int count);

// Rewrites the cell at row, col in 8 on 0, keeping its character.
void darkenCell(Console& con, int row, int col);

}  // namespace iondril
