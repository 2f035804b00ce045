#include "screen/menu_bar.h"

#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/lock_indicator.h"
#include "screen/palette.h"

namespace iondril {

namespace {

int BarRow(const MenuBar& bar) {
  return bar.baseRow + 2 * bar.choice;
}

// Rewrites the bar's cells of its current line in fg on bg, keeping their characters.
void RecolourBar(Console& con, const MenuBar& bar, int fg, int bg) {
  const int row = BarRow(bar);
  con.SetColor(fg, bg);
  for (int col = bar.pointerCol + 2; col <= bar.pointerCol + 2 + bar.barWidth; ++col) {
    con.Locate(row, col);
    con.Print(Chr(con.CharAt(row, col)));
  }
}

}  // namespace

void moveMenuBar(Console& con, int step, MenuBar& bar) {
  con.PrintAt(BarRow(bar), bar.pointerCol, bar.normalFg, bar.normalBg, "  ");
  RecolourBar(con, bar, bar.normalFg, bar.normalBg);

  bar.choice += step;
  if (bar.choice < bar.first) bar.choice = bar.last;
  if (bar.choice > bar.last) bar.choice = bar.first;

  con.PrintAt(BarRow(bar), bar.pointerCol, kYellow, bar.normalBg,
              std::string(1, kPointerRight) + " ");
  RecolourBar(con, bar, bar.highlightFg, bar.highlightBg);
  con.SetColor(bar.normalFg, bar.normalBg);
  con.Announce({BarRow(bar), bar.pointerCol + 2, BarRow(bar), bar.pointerCol + 2 + bar.barWidth});
}

std::string runMenuBar(Console& con, MenuBar& bar) {
  moveMenuBar(con, 0, bar);
  while (true) {
    LockIndicator(con, bar.normalFg, bar.normalBg);
    const Key key = con.ReadKey().Upper();
    const std::optional<int> digit = key.Digit();
    if (digit && *digit >= bar.first && *digit <= bar.last) {
      moveMenuBar(con, *digit - bar.choice, bar);
    } else if (key == kDownKey) {
      moveMenuBar(con, 1, bar);
    } else if (key == kUpKey) {
      moveMenuBar(con, -1, bar);
    } else if (key == kLeftKey) {
      return kPreviousScreen;
    } else if (key == kEnterKey || key == kRightKey || key == Key::Character('Q')) {
      return key.Text();
    } else if (key == kEscapeKey) {
      moveMenuBar(con, bar.last - bar.choice, bar);
    } else {
      beep(con);
    }
  }
}

}  // namespace iondril
