// Framed windows with optional drop shadows.
#pragma once

#include <array>
#include <string>

#include "screen/console.h"

namespace iondril {

using TextParts = std::array<std::string, 3>;  // the middle part is drawn in yellow

// What of the box drawWindow draws.
enum class WindowMode {
  kWholeBox = 0,
  kWithoutTop = 1,      // the sides and the bottom line; the top line on the screen stays
  kBottomLineOnly = 2,  // only the bottom line, drawn on `row`
};

// Callers name only what differs from a plain box, e.g.
//   drawWindow(con, {.shadow = true, .row = 2, .height = 9, .col = 2, .width = 32, .bg = 6});
struct WindowSpec {
  bool shadow = false;
  TextParts title;
  TextParts footer;
  int endFg = 7;
  int endBg = 1;
  int row = 1;
  int height = 1;  // rows row .. row + height (the bottom line is row + height)
  int col = 1;
  int width = 2;  // columns col .. col + width - 1
  int frameFg = 15;
  int bg = 1;
  WindowMode mode = WindowMode::kWholeBox;
};

// Draws the box: frame, blank interior, title, footer, and the shadow, which
// recolours the cells to the right and below to 8 on 0 without changing their
// characters. Leaves endFg on endBg set.
void drawWindow(Console& con, const WindowSpec& box);

// The cells of the box with its frame (a title and footer are words in it).
inline ScreenRegion WindowRegion(const WindowSpec& box) {
  return {box.row, box.col, box.row + box.height, box.col + box.width - 1};
}

// `count` horizontal line characters (none for a count below 1).
std::string HorizontalLine(int count);

// Rewrites the cell at row, col in 8 on 0, keeping its character.
void DarkenCell(Console& con, int row, int col);

}  // namespace iondril
