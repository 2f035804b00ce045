// The instruction text, page by page: the instructions screen and the pager
// that the F5 window uses too.
#pragma once

#include <string>

#include "state/session.h"

namespace iondril {

// The keys legend of the pager windows' footers.
std::string PagerKeysLegend();

// The pager's window: " INSTRUCTIONS: " with the keys legend in its footer.
WindowSpec PagerWindow(const Session& s, int row, int height, int col, int bg);

// Shows page + 1 lines from entry `top` at rows row+1.. from column col+2 and
// moves through the text until an exit key (Enter, Esc, Left, Right, F5) is
// pressed on a view starting at entry `page` or later; moves past either end
// are cut to it with a beep. `top` keeps the place; `step` is applied first.
void InstructionPager(Session& s, int& top, int count, int& step, int page, int row, int col);

// The instructions screen between the title window and the menus, from pagerTop.
void ShowInstructionsScreen(Session& s);

}  // namespace iondril
