#include "help/instruction_pager.h"

#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/lock_indicator.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

// Entry `e` of the text; past either end of the store it shows as a blank line.
std::string InstructionEntry(const InstructionLines& text, int e) {
  if (e < 0 || e >= static_cast<int>(text.lines.size())) return std::string(kInstructionWidth, ' ');
  return text.lines[e];
}

bool IsExitKey(const Key& key) {
  return key == kEnterKey || key == kEscapeKey || key == kLeftKey || key == kRightKey ||
         key == kF5Key;
}

}  // namespace

WindowSpec PagerWindow(const Session& s, const PagerPlace& place, int bg) {
  return {.shadow = s.palette.colourDisplay,
          .title = {" INSTRUCTIONS: ", "", ""},
          .footer = {" Press ", PagerKeysLegend(), " to continue "},
          .row = place.row,
          .height = place.page + 2,
          .col = place.col,
          .width = 48,
          .bg = bg};
}

std::string PagerKeysLegend() {
  return Chr(kArrowDown) + " " + Chr(kArrowUp) + " PgDn PgUp End Home " + Chr(kArrowRight);
}

void InstructionPager(Session& s, const PagerPlace& place) {
  Console& con = s.con;
  int& top = s.pagerTop;
  const int page = place.page;
  // The last view ends on the text's last line.
  const int lastTop = s.instructions.instructionCount - page - 1;
  int step = 0;
  int saidTop = -1;  // the view last announced
  while (true) {
    top += step;
    if (top < 0) {
      top = 0;
      beep(con);
    }
    if (top > lastTop) {
      top = lastTop;
      beep(con);
    }
    for (int i = 0; i <= page; ++i) {
      con.Locate(place.row + i + 1, place.col + 2);
      con.Print(InstructionEntry(s.instructions, top + i));
    }
    // A view is said as it comes into sight, not again when a key leaves it.
    if (top != saidTop) {
      con.Announce(
          {place.row + 1, place.col + 2, place.row + page + 1, place.col + 1 + kInstructionWidth});
      saidTop = top;
    }
    LockIndicator(con, s.palette.normalFg, s.palette.normalBg);

    const Key key = con.ReadKey();
    step = 0;
    if (const std::optional<int> digit = key.Digit()) {
      step = *digit * page - top;
    } else if (key == kDownKey) {
      step = 1;
    } else if (key == kUpKey) {
      step = -1;
    } else if (key == kPgDnKey) {
      step = page;
    } else if (key == kPgUpKey) {
      step = -page;
    } else if (key == kHomeKey) {
      if (top == 0) beep(con);
      top = 0;
    } else if (key == kEndKey) {
      if (top == lastTop) beep(con);
      top = lastTop;
    } else if (IsExitKey(key)) {
      // An exit key on the first page only moves the view on to entry `page`;
      // from there on the next exit key leaves.
      if (top >= page) return;
      top = page;
    } else {
      beep(con);
    }
  }
}

void ShowInstructionsScreen(Session& s) {
  DrawScreenBackdrop(s.con, s.palette, BackdropMode::kWhole);
  s.window.fg = kLightGrey;
  s.window.bg = kBlue;
  drawWindow(s.con, PagerWindow(s, kInstructionsScreenPager, kBlue));
  s.con.SetColor(kLightGrey, kBlue);
  InstructionPager(s, kInstructionsScreenPager);
}

}  // namespace iondril
