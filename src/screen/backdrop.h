// The periodic-table backdrop behind every menu and question, the beep that
// answers every refused key, and the wait for Enter that beeps at the rest.
#pragma once

#include "screen/console.h"
#include "screen/palette.h"

namespace iondril {

// What drawBackdrop draws: the whole picture on a cleared screen, or its lower
// part again over what is there, from the picture's row 9, 12 or 14 (screen
// row 11, 14 or 16 as the screens place it, from row 2).
enum class BackdropMode {
  kWhole,
  kFromRow11,
  kFromRow14,
  kFromRow16,
};

// The picture with its top at `row`, `col` in fg on bg, as `mode` says; the
// title line goes on row 1 in every mode.
void drawBackdrop(Console& con, const ScreenPalette& palette, int row, int col, int fg, int bg,
                  BackdropMode mode);

// The backdrop as every screen draws it: from row 2, column 1, black on light grey.
void DrawScreenBackdrop(Console& con, const ScreenPalette& palette, BackdropMode mode);

// The short tone of a refused key.
void beep(Console& con);

// Waits for Enter, character by character; every other character beeps (an
// extended key twice, for its code 0 and its scan code).
void WaitForEnter(Console& con);

}  // namespace iondril
