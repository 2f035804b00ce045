// The hand-over between the program's main screens.
#pragma once

namespace iondril {

// Where the program goes next when a screen hands over.
enum class Next {
  kInstructions,  // the instructions screen, then the menus
  kMenus,         // SelectionStart
  kSet,           // StartSet with the chosen settings
  kExitQuestion,  // ExitQuestion
  kEnd,           // the program ends
};

}  // namespace iondril
