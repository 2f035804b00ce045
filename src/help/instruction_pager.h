// The instruction text, page by page: the instructions screen and the pager
// that the F5 window uses too.
#pragma once

#include <string>

#include "state/session.h"

namespace iondril {

// The keys legend of the pager windows' footers.
std::string PagerKeysLegend();

// Where a pager stands: the top row and left column of its window, whose
// lines go to rows row + 1 on from column col + 2, and its page, the lines a
// page key moves; a view shows page + 1 lines.
struct PagerPlace {
  int row;
  int col;
  int page;
};

// The pager of the instructions screen (twenty lines) and of the F5 window (nine).
inline constexpr PagerPlace kInstructionsScreenPager{.row = 2, .col = 9, .page = 19};
inline constexpr PagerPlace kF5WindowPager{.row = 14, .col = 6, .page = 8};

// The window of a pager at `place`, in bg: " INSTRUCTIONS: " with the keys
// legend in its footer, one line above and below the view.
WindowSpec PagerWindow(const Session& s, const PagerPlace& place, int bg);

// Shows the instruction text from s.pagerTop and moves through it until an
// exit key (Enter, Esc, Left, Right, F5) is pressed on a view starting at
// entry `page` or later; a view past either end is cut to it with a beep.
// s.pagerTop keeps the place for the next showing.
void InstructionPager(Session& s, const PagerPlace& place);

// The instructions screen between the title window and the menus, from pagerTop.
void ShowInstructionsScreen(Session& s);

}  // namespace iondril
