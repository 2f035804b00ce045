// The exit question and the good-bye.
#pragma once

#include <string>

#include "flow/next.h"
#include "state/session.h"

namespace iondril {

// Asks whether to leave, keys typed before the question thrown away. Anything
// but "y"/"Y" returns kMenus (the second character of an extended key stays
// waiting). "Y": the good-bye windows with their pauses, Print Screen allowed,
// the font restorer when FontRestorer names one (ErrorTrap when it cannot be
// run), the screen cleared to 7 on 1 with the cursor hidden; returns kEnd.
Next ExitQuestion(Session& s);

// The good-bye window with " GOOD-BYE " and the farewell window with
// " HAVE A NICE DAY!! ", each leaving 7 on 1 set.
void DrawGoodBye(Session& s);
void DrawFarewell(Session& s);

// The font restorer to run at exit ("" for none): the adapter letter and
// "stdglyf.com" when the letter is not "B" and the program's font is in use
// on a colour display.
std::string FontRestorer(const Session& s);

}  // namespace iondril
