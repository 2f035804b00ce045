#include "entry/response_editor.h"

namespace iondril {

EditorEnd ResponseEditor(Session&) { return EditorEnd::kNormal; }

}  // namespace iondril
