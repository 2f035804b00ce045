#include "flow/exit.h"

namespace iondril {

Next ExitQuestion(Session&) { return Next::kEnd; }

}  // namespace iondril
