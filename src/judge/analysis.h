// The analysis window's text: the composed analysis of a wrong first answer,
// written on the screen.
#pragma once

#include "state/session.h"

namespace iondril {

// Writes up to five messages (and, after Ctrl+Enter, the diagnostic table)
// from the cursor's row at column 13 in the current colours, each line ended;
// removes a trailing "*" from the answer.
void AnalyseAnswer(Session& s);

}  // namespace iondril
