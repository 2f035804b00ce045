#include "judge/analysis.h"

namespace iondril {

void AnalyseAnswer(Session&) {}

}  // namespace iondril
