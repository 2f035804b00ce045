#include "screen/menu_bar.h"

namespace iondril {

void moveMenuBar(Console&, int, MenuBar&) {}
std::string runMenuBar(Console&, MenuBar&) { return ""; }

}  // namespace iondril
