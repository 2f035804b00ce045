// The periodic-table backdrop behind every menu and question, the beep that
// answers every refused key, and the wait for Enter that beeps at the rest.
#pragma once

#include "screen/console.h"
#include "screen/palette.h"

namespace iondril {

// Mode 0 (and any but 1-3) clears the screen and draws the whole picture from
// row + 7; modes 1, 2 and 3 redraw from row + 9, + 12 and + 14 without clearing.
// The title line goes on row 1 in every mode.
void drawBackdrop(Console& con, const ScreenPalette& palette, int row, int col, int fg, int bg,
                  int mode);

// The modes as the screens use them: the whole picture (clearing the screen),
// or the lower part redrawn from screen row 11, 14 or 16.
enum BackdropMode : int {
  kBackdropWhole = 0,
  kBackdropFromRow11 = 1,
  kBackdropFromRow14 = 2,
  kBackdropFromRow16 = 3,
};

// The backdrop as every screen draws it: from row 2, column 1, black on light grey.
void DrawScreenBackdrop(Console& con, const ScreenPalette& palette, int mode);

// The short tone of a refused key.
void beep(Console& con);

// Waits for Enter, character by character; every other character beeps (an
// extended key twice, for its code 0 and its scan code).
void WaitForEnter(Console& con);

}  // namespace iondril
