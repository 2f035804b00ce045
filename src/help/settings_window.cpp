#include "help/settings_window.h"

#include <string>
#include <vector>

#include "chem/draw_rules.h"

#include "chem/marks.h"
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

// The line added below the selections, a row higher up, when the run asks
// real compounds only.
constexpr const char* kRealCompoundsLine = "REAL COMPOUNDS ONLY";

}  // namespace

std::string SummaryLine(const std::string& menuText) {
  std::string text = menuText;
  text.resize(40, ' ');
  return kBoxVertical + (" " + text) + kBoxVertical;
}

namespace {

// Draws the window; gives its box.
WindowSpec DrawSettingsWindow(Session& s) {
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
  std::vector<std::string> lines(s.settings.summaryLines.begin(), s.settings.summaryLines.end());
  if (s.settings.realCompounds != nullptr) lines.push_back(SummaryLine(kRealCompoundsLine));
  const int extraLines = static_cast<int>(lines.size() - s.settings.summaryLines.size());
  const int top = kSettingsRow - extraLines;
  const WindowSpec box{.title = {"", title, ""},
                       .footer = {itemAndLine, total, ""},
                       .row = top,
                       .height = kSettingsHeight + extraLines,
                       .col = kSettingsCol,
                       .width = kSettingsInner + 2,
                       .bg = kBrown};
  drawWindow(con, box);
  // The summary lines are framed already: each covers its row of the window.
  for (std::size_t i = 0; i < lines.size(); ++i)
    con.PrintAt(top + 1 + static_cast<int>(i), kSettingsCol, kBrightWhite, kBrown, lines[i]);
  con.SetColor(s.window.fg, s.window.bg);
  s.ledger.f1Pinned = true;
  PutCursorAfterAnswer(s);
  return box;
}

}  // namespace

void ShowSettingsWindow(Session& s) {
  DrawSettingsWindow(s);
}

void OpenSettingsWindow(Session& s) {
  s.con.Announce(WindowRegion(DrawSettingsWindow(s)));
}

}  // namespace iondril
