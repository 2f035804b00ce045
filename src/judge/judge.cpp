#include "judge/judge.h"

namespace iondril {

void JudgeNameAnswer(Session&) {}
void JudgeFormulaAnswer(Session&) {}
void ShowRightAnswer(Session&) {}
void HandleWrongAnswer(Session&) {}

}  // namespace iondril
