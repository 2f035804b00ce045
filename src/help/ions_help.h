// The F4 special help: the question's two ions, their charges and states.
#pragma once

#include "state/session.h"

namespace iondril {

// F4: the question's two ions with their charges, at the special help's cost.
// When the student asks (`automatic` false) it waits for a key and then
// repairs the practice screen; when the judge opens it after a second wrong
// answer it sits lower, at the left edge, and stays.
void ShowSpecialHelp(Session& s, bool automatic);

}  // namespace iondril
