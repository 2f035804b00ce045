// The RESPONSE ANALYSIS of a wrong first answer.
#pragma once

#include "flow/session.h"

namespace iondril {

// Writes up to five messages (and, after Ctrl+Enter, the diagnostic table)
// from the cursor's row at column 13; removes a trailing "*" from the answer.
void AnalyseAnswer(Session& s);

}  // namespace iondril
