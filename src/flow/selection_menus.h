// The chain of selection menus and the HOW MANY count field.
#pragma once

#include <optional>
#include <string>

#include "flow/next.h"
#include "screen/key.h"
#include "state/session.h"

namespace iondril {

// Clears the screen to the backdrop and the legend, then leads through the
// menus, each bar starting on the previous choice. Returns kInstructions (left
// arrow in the first menu), kExitQuestion ("   EXIT PROGRAM", cursor hidden) or
// kSet (count field confirmed, colours 7 on 1).
Next SelectionStart(Session& s);

// The count field's text from column 73: " 5 " for 1 to 9, "10 " for 10.
std::string CountFieldText(int count);

// The count after one key of the count field, wrapped to 1 to `most` (10, or
// fewer where the run leaves a selection fewer questions); nullopt for a key
// the field refuses (Enter, the arrows left and right included: the caller
// handles those first), and for a digit above `most` ("0" is 10).
std::optional<int> NextCount(int count, const Key& key, int most = kMostQuestions);

}  // namespace iondril
