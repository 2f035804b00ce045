#include "help/settings_window.h"

#include <string>

#include "judge/marks.h"
#include "screen/cp437.h"
#include "screen/number_text.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

constexpr int kSettingsRow = 20;
constexpr int kSettingsCol = 38;
constexpr int kSettingsHeight = 5;  // rows 20 to 25
constexpr int kSettingsInner = 41;  // the window's width less its two corners

}  // namespace

void ShowSettingsWindow(Session& s) {
  Console& con = s.con;
  const QuestionRecord& q = s.question;
  const SetLedger& ledger = s.ledger;
  const std::string title = " F1 KIND, TYPE, KIND and MIX ";
  const std::string item = " ITEM MARK =" + NumberText(EarnableMark(q.itemMark));
  const std::string total = " TOTAL MARKS =" + NumberText(ledger.totalMarks) + "/" +
                            NumberText(marks::kFullMark * (ledger.asked - 1));

  // The item text leads the bottom line, and the line between it and the
  // total fills the rest.
  const std::string itemAndLine =
      item + HorizontalLine(kSettingsInner - static_cast<int>(item.size() + total.size()));
  const WindowSpec spec{.title = {"", title, ""},
                        .footer = {itemAndLine, total, ""},
                        .row = kSettingsRow,
                        .height = kSettingsHeight,
                        .col = kSettingsCol,
                        .width = kSettingsInner + 2,
                        .bg = kBrown};
  drawWindow(con, spec);
  // The summary lines are framed already: each covers its row of the window.
  for (int i = 0; i < 4; ++i) {
    con.PrintAt(kSettingsRow + 1 + i, kSettingsCol, kBrightWhite, kBrown,
                s.settings.summaryLines[i]);
  }
  con.Announce(WindowRegion(spec));

  con.SetColor(s.window.fg, s.window.bg);
  s.ledger.f1Pinned = true;
  PutCursorAfterAnswer(s);
}

}  // namespace iondril
