// The judges of NAME and FORMULA answers, the marks and the second try.
#pragma once

#include "flow/session.h"

namespace iondril {

void JudgeNameAnswer(Session& s);
void JudgeFormulaAnswer(Session& s);
void ShowRightAnswer(Session& s);
void HandleWrongAnswer(Session& s);

}  // namespace iondril
