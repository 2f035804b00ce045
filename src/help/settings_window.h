// The F1 settings window and the F4 special help.
#pragma once

#include "flow/session.h"

namespace iondril {

// Draws the F1 window (rows 20-25, columns 38-80) with the selections and the
// marks, sets f1Pinned and leaves the cursor after the answer.
void ShowSettingsWindow(Session& s);

// The F4 special help on the question's two ions; costs 2 marks. Interactive:
// waits for a key and restores the practice screen. Automatic: drawn lower at
// the left edge and left on the screen.
void ShowSpecialHelp(Session& s, bool automatic);

}  // namespace iondril
