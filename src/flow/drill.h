// The whole program on a console: start-up, then the chain of screens.
#pragma once

#include "state/session.h"

namespace iondril {

// Runs the program until the student leaves through the exit question.
void RunDrill(Session& s);

}  // namespace iondril
