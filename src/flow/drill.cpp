/*
 * Runs start-up once, then loops: the screen that has just ended names the next one, until kEnd
 * stops the loop. Settings and results pass between screens through the shared Session.
 */
#include "flow/drill.h"

#include "flow/exit.h"
#include "flow/practice_loop.h"
#include "flow/selection_menus.h"
#include "flow/startup.h"
#include "help/instruction_pager.h"
#include "state/session.h"

namespace iondril {

void RunDrill(Session& s) {
  StartUp(s);
  Next next = Next::kInstructions;
  while (next != Next::kEnd) {
    switch (next) {
      case Next::kInstructions:
        // Names no successor itself, so the menus follow.
        ShowInstructionsScreen(s);
        next = Next::kMenus;
        break;
      case Next::kMenus:
        next = SelectionStart(s);
        break;
      case Next::kSet:
        next = StartSet(s);
        break;
      case Next::kExitQuestion:
        next = ExitQuestion(s);
        break;
      case Next::kEnd:
        break;
    }
  }
}

}  // namespace iondril
