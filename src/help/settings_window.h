// The F1 settings window: the selections and the marks so far.
#pragma once

#include <string>

#include "state/session.h"

namespace iondril {

// A summary line for the F1 window: kBoxVertical, a blank, the text padded
// (or cut) to 40, kBoxVertical; 43 characters.
std::string SummaryLine(const std::string& menuText);

// Draws the F1 window (rows 20-25, columns 38-80): the chosen selections and
// the marks so far; for real compounds only, a row higher, a line saying so
// below the selections. Sets f1Pinned, and puts the cursor back after the
// answer. A window drawn again over the screen is not announced again.
void ShowSettingsWindow(Session& s);

// F1: shows the window as ShowSettingsWindow does, and announces it.
void OpenSettingsWindow(Session& s);

}  // namespace iondril
