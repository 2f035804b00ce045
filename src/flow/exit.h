// The exit question and the good-bye.
#pragma once

#include "flow/session.h"

namespace iondril {

// Asks whether to leave; kMenus for no, kEnd once the good-bye is done.
Next ExitQuestion(Session& s);

}  // namespace iondril
