// Shows the state of Caps Lock and Num Lock as two letters at the screen's
// lower right, so the student sees why typed letters come out in the wrong case.
#pragma once

#include "screen/console.h"

namespace iondril {

// Writes "C"/"c" and "N"/"n" at row 25, columns 78-79 in 15 on 4, then sets
// fg on bg and puts the cursor back where it was.
void LockIndicator(Console& con, int fg, int bg);

}  // namespace iondril
