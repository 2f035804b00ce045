#include "help/settings_window.h"

namespace iondril {

void ShowSettingsWindow(Session&) {}
void ShowSpecialHelp(Session&, bool) {}

}  // namespace iondril
