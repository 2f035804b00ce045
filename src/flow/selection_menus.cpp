#include "flow/selection_menus.h"

namespace iondril {

Next SelectionStart(Session&) { return Next::kEnd; }
std::string SummaryLine(const std::string& menuText) { return menuText; }

}  // namespace iondril
