// Start-up: display, palette, command line, font loader, data, and the title
// window until Enter.
#pragma once

#include "state/session.h"

namespace iondril {

// Runs every start-up step up to and including the Enter wait.
void StartUp(Session& s);

// Reads the adapter letter from the command tail, shows the syntax window when
// no font is named, and runs the font loader for V and E.
void checkCommandLine(Session& s);

// The start-up error trap for a failed file or program operation: subscripts
// go to two-line mode and the note window is shown. The caller goes on.
void ErrorTrap(Session& s);

}  // namespace iondril
