// The RESPONSE window editor: reads one answer, shaping it as it is typed, with
// the help keys F1 to F5 opening their windows on the way.
#pragma once

#include "state/session.h"

namespace iondril {

enum class EditorEnd {
  kNormal,  // the answer is in question.answer; the reference is row Y, column X + 1
  kExit,    // the answer ended in "EXIT": the set is abandoned for the menus
};

// Edits question.answer at the reference position (row Y, column X of the
// current window): the answer line is row Y + 5 from column X + 2, which is
// the shared window position while the editor runs (the help windows put the
// cursor back after the answer from it). Ends with the reference at row Y,
// column X + 1, and editPosition the answer's length.
EditorEnd ResponseEditor(Session& s);

}  // namespace iondril
