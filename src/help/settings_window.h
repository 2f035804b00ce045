// The F1 settings window and the F4 special help.
#pragma once

#include "state/session.h"

namespace iondril {

// Draws the F1 window (rows 20-25, columns 38-80): the chosen selections and
// the marks so far. Sets f1Pinned, and puts the cursor back after the answer.
void ShowSettingsWindow(Session& s);

// F4: what the question's two ions are, for 2 marks. When the student asks
// (`automatic` false) it waits for a key and then repairs the practice screen;
// when the judge opens it after a second wrong answer it sits lower, at the
// left edge, and stays.
void ShowSpecialHelp(Session& s, bool automatic);

}  // namespace iondril
