#include "flow/set_results.h"

namespace iondril {

bool QuizPause(Session&) { return true; }
Next EndOfSet(Session&) { return Next::kMenus; }
void ShowReviewList(Session&) {}
std::string NumberText(double) { return ""; }

}  // namespace iondril
