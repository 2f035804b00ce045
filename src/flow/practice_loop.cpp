#include "flow/practice_loop.h"

namespace iondril {

Next StartSet(Session&) { return Next::kMenus; }
TextParts QuestionWindowFooter(bool) { return {}; }

}  // namespace iondril
