// The menu bar: a pointer and highlighted line over menu lines on every other row.
#pragma once

#include <string>

#include "screen/console.h"

namespace iondril {

struct MenuBar {
  int baseRow = 0;     // menu line k is drawn on row baseRow + 2k
  int pointerCol = 0;  // the pointer's column; the highlight begins at pointerCol + 2
  int normalFg = 7;
  int normalBg = 1;
  int highlightFg = 15;
  int highlightBg = 4;
  int choice = 1;
  int first = 1;
  int last = 1;
  int barWidth = 0;  // the bar covers barWidth + 1 cells
};

// Takes the bar off its line, moves `choice` by `step` (below first it becomes
// last, above last first) and shows it there: the pointer in 14, the cells
// rewritten with the characters the screen shows. Leaves the normal colours set.
void moveMenuBar(Console& con, int step, MenuBar& bar);

// Shows the bar on `choice` and runs it until Enter, the right arrow or "Q"
// (its key text returned) or the left arrow (returns kPreviousScreen). Each
// key is upper-cased first, an extended key's scan code too (Key::Upper), so
// Alt+F1, Alt+F9, Alt+F4 and Alt+F6 act as the up, down, left and right
// arrows. Digits of first to last jump, the up and down arrows wrap around,
// Esc jumps to the last line, other keys beep. The lock indicator is
// refreshed before each wait.
std::string runMenuBar(Console& con, MenuBar& bar);

// The key text of the left arrow in a menu: back to the previous screen.
inline constexpr const char* kPreviousScreen = "pscrn";

}  // namespace iondril
