// The F1 settings window: the selections and the marks so far.
#pragma once

#include "state/session.h"

namespace iondril {

// Draws the F1 window (rows 20-25, columns 38-80): the chosen selections and
// the marks so far. Sets f1Pinned, and puts the cursor back after the answer.
void ShowSettingsWindow(Session& s);

}  // namespace iondril
