// The menu bar: a pointer and highlighted line over menu lines on every other row.
#pragma once

#include <string>

#include "screen/console.h"

namespace iondril {

struct MenuBar {
  int baseRow = 0;       // line k stands on row baseRow + 2k
  int pointerCol = 0;    // the highlighted cells start 2 columns to the right
  int normalFg = 7;
  int normalBg = 1;
  int highlightFg = 15;
  int highlightBg = 4;
  int choice = 1;
  int first = 1;
  int last = 1;
  int barWidth = 0;  // the bar covers barWidth + 1 cells
};

// Moves the bar by `step` lines, wrapping around at either end.
void moveMenuBar(Console& con, int step, MenuBar& bar);

// Runs the bar until Enter, the right arrow, "Q" or the left arrow ("pscrn");
// returns the key text, upper-cased.
std::string runMenuBar(Console& con, MenuBar& bar);

inline constexpr const char* kPreviousScreen = "pscrn";

}  // namespace iondril
