// The analysis window's text: the composed analysis of a wrong first answer,
// written on the screen.
#pragma once

#include "state/session.h"

namespace iondril {

// The analysis window's left column and width: it spans columns 11 to 70, and
// what is written inside it stays within columns 12 to 69.
inline constexpr int kAnalysisWindowCol = 11;
inline constexpr int kAnalysisWindowWidth = 60;

// Writes up to five messages (and, after Ctrl+Enter, the diagnostic table)
// from the cursor's row at column 13 in the current colours, each line ended;
// removes a trailing "*" from the answer. The table's lines, which echo the
// answer, are cut at the window's right frame.
void AnalyseAnswer(Session& s);

}  // namespace iondril
