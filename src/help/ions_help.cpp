#include "help/ions_help.h"

#include <string>

#include "chem/help_level.h"
#include "chem/marks.h"
#include "chem/names.h"
#include "entry/formula_display.h"
#include "help/practice_screen.h"
#include "help/settings_window.h"
#include "screen/cp437.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

// What the special help tells about the question's two ions.
struct SpecialHelpLines {
  std::string positive;     // "POSITIVE ION is iron(III), "
  std::string positiveIon;  // "Fe+3", drawn as a formula
  std::string methodName;   // "ferric" for a weak student, else ""
  std::string positiveState;
  std::string negative;     // "COMPOUND ION is sulfate, "
  std::string negativeIon;  // "SO4-2", drawn as a formula
  std::string negativeState;
};

// Builds the special help's texts from the question, the tables and the
// success ratio already worked out.
SpecialHelpLines BuildSpecialHelpLines(const Session& s) {
  const QuestionRecord& q = s.question;
  const PositiveIon& pos = s.ions.positive[q.positiveIndex];
  const NegativeIon& neg = s.ions.negative[q.negativeIndex];
  const StateSelector state = q.stateSelector;
  const bool twoStates = HasTwoStates(q);

  std::string positiveCharge = "+" + pos.charge[state];
  std::string plural = " ";
  if (twoStates) {
    plural = "(S) ";
    positiveCharge += ",+" + pos.charge[OtherState(state)];
  }
  const std::string negativeCharge = "-" + neg.charge;

  std::string roman;
  SpecialHelpLines lines;
  const bool weakStudent =
      s.ledger.successRatio < kHelpHintsBelow && q.direction == Direction::kNameAsked && twoStates;
  if (weakStudent) {
    const QuestionType type = s.settings.questionType;
    if (AcceptsStockName(type)) {
      roman = positiveCharge.substr(1, 1);
      MakeRomanNumeral(roman);
    }
    if (AcceptsOusIcName(type)) lines.methodName = NameInState(pos, state);
  }

  lines.positive = "POSITIVE ION is " + pos.name + roman + ", ";
  lines.positiveIon = pos.symbol + "+" + pos.charge[state];
  lines.positiveState = "OXIDATION STATE" + plural + "(" + positiveCharge + ")";
  lines.negative =
      std::string(q.negativeClass == NegativeClass::kSimple ? "NEGATIVE ION " : "COMPOUND ION ") +
      "is " + neg.name + ", ";
  lines.negativeIon = neg.formula + negativeCharge;
  lines.negativeState = "OXIDATION STATE (" + negativeCharge + ")";
  return lines;
}

// Where the special help stands: its window's top row and left column, and
// the column its texts start at.
struct SpecialHelpPlace {
  int row;
  int col;
  int textCol;
};

// Shown by the judge, the window stands one row lower at the screen's left edge.
constexpr SpecialHelpPlace kAutomaticHelpPlace{15, 1, 3};

// Asked for with F4, the window stands below the answer line.
SpecialHelpPlace AskedHelpPlace(const AnswerLine& line) {
  return {14, line.col + 2, line.col + 4};
}

// The green window of the special help, drawn; its place on the screen.
WindowSpec DrawSpecialHelpWindow(Session& s, const SpecialHelpPlace& place, bool automatic) {
  WindowSpec box{.shadow = s.palette.colourDisplay,
                 .title = {"", " F4 SPECIAL HELP ", ""},
                 .row = place.row,
                 .height = automatic ? 9 : 10,
                 .col = place.col,
                 .width = 53,
                 .bg = kGreen};
  if (!automatic) box.footer = {" Study this, then press ", "<ENTER> ", ""};
  drawWindow(s.con, box);
  return box;
}

void WriteSpecialHelpLines(Session& s, const SpecialHelpLines& lines,
                           const SpecialHelpPlace& place) {
  Console& con = s.con;
  const int base = place.row;
  const int col = place.textCol;
  con.PrintAt(base + 2, col, kBrightWhite, kGreen, lines.positive);
  DrawFormula(con, s.fontSubscripts, lines.positiveIon);
  if (!lines.methodName.empty())
    con.PrintAt(base + 3, col + 17, kBrightWhite, kGreen, lines.methodName);
  con.PrintAt(base + 4, col, kBrightWhite, kGreen, lines.positiveState);
  con.PrintAt(base + 6, col, kBrightWhite, kGreen, lines.negative);
  DrawFormula(con, s.fontSubscripts, lines.negativeIon);
  con.PrintAt(base + 8, col, kBrightWhite, kGreen, lines.negativeState);
}

// Puts back what the interactive special help covered on the practice screen.
void RestoreAfterSpecialHelp(Session& s, const AnswerLine& line) {
  RestorePracticeScreenFromRow14(s, line);
  PutCursorAfterAnswer(s);
}

}  // namespace

void ShowSpecialHelp(Session& s, bool automatic) {
  QuestionRecord& q = s.question;
  SetLedger& ledger = s.ledger;
  s.con.HideCursor();
  q.itemMark -= marks::kSpecialHelpCost;
  ledger.successRatio = RatioWithItemMark(ledger.totalMarks, q.itemMark, ledger.asked);
  if (ledger.f1Pinned) ShowSettingsWindow(s);

  const AnswerLine line = RunningAnswerLine(s);
  const SpecialHelpPlace place = automatic ? kAutomaticHelpPlace : AskedHelpPlace(line);
  s.window.fg = kBrightWhite;
  s.window.bg = kGreen;
  const WindowSpec box = DrawSpecialHelpWindow(s, place, automatic);
  WriteSpecialHelpLines(s, BuildSpecialHelpLines(s), place);
  s.con.Announce(WindowRegion(box));
  if (automatic) return;

  s.con.DrainKeys();
  s.con.ReadKey();
  RestoreAfterSpecialHelp(s, line);
}

}  // namespace iondril
