#include "entry/response_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "support/key_script.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::Rig;

constexpr Direction kName = Direction::kNameAsked;
constexpr Direction kFormula = Direction::kFormulaAsked;

// A subscript digit of the font set.
std::string Sub(int digit) {
  return Chr(static_cast<unsigned char>(kSubscriptZero + digit));
}

// The editor on the practice screen's first try: answer line row 7 from column 12.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.s.palette = ScreenPalette::For(true);
    rig.s.window.row = 2;
    rig.s.window.col = 10;
    rig.con.SetColor(7, 1);
  }

  // Types the keys and runs the editor, with its reference at row `refRow`,
  // column 10, until it ends or the keys run out.
  bool Edit(Direction direction, bool font, const std::string& script, int refRow = 2) {
    rig.s.window.row = refRow;
    rig.s.window.col = 10;
    rig.s.question.direction = direction;
    rig.s.fontSubscripts = font;
    testing::PressScript(rig.term, script);
    return rig.Run([&] { end = ResponseEditor(rig.s); });
  }

  // `width` cells of a row from column 12, as the screen holds them.
  std::string Cells(int row, int width = 30) const { return rig.RowBytes(row).substr(11, width); }

  static std::string Padded(const std::string& text, int width = 30) {
    return text + std::string(width - text.size(), ' ');
  }

  Rig rig;
  EditorEnd end = EditorEnd::kNormal;
};

struct KeyCase {
  const char* label;
  Direction direction;
  bool font;
  const char* keys;
  std::string answer;
  int cursorCol;
  std::string line;     // row 7 from column 12
  std::string subLine;  // row 8 from column 12
  int beeps;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.label;
}

class EditorKeys : public EditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeys, AnswerCursorLinesAndBeeps) {
  const KeyCase& c = GetParam();
  ASSERT_TRUE(Edit(c.direction, c.font, c.keys)) << "the editor ended early";
  EXPECT_EQ(rig.s.question.answer, c.answer);
  EXPECT_EQ(rig.s.question.editPosition, static_cast<int>(c.answer.size()));
  EXPECT_EQ(rig.con.CursorRow(), 7);
  EXPECT_EQ(rig.con.CursorCol(), c.cursorCol);
  EXPECT_EQ(Cells(7), Padded(c.line)) << rig.Dump();
  EXPECT_EQ(Cells(8), Padded(c.subLine)) << rig.Dump();
  EXPECT_EQ(rig.term.Beeps(), c.beeps);
}

const KeyCase kKeyCases[] = {
    // Shaping while typing.
    {"RomanNumeralInName", kName, false, "iron3", "iron(III)", 21, "iron(III)", "", 0},
    {"NineIsIX", kName, false, "x9", "x(IX)", 17, "x(IX)", "", 0},
    {"SubscriptsOnTheLineBelow", kFormula, false, "Fe2(SO4)3", "Fe2(SO4)3", 21, "Fe (SO ) ",
     "  2   4 3", 0},
    {"SubscriptsInTheFont", kFormula, true, "Fe2(SO4)3", "Fe2(SO4)3", 21,
     "Fe" + Sub(2) + "(SO" + Sub(4) + ")" + Sub(3), "", 0},
    {"EveryBracketIsAParenthesis", kName, false, "a[b{c<d]e}f>", "a(b(c(d)e)f)", 24, "a(b(c(d)e)f)",
     "", 0},
    {"ZeroIsAlwaysRefused", kFormula, false, "Na0", "Na", 14, "Na", "", 1},
    {"CapitalFirstLetterOfAFormula", kFormula, false, "N", "N", 13, "N", "", 0},
    {"EitherCaseOnceTheAnswerHasALetter", kName, false, "cO", "cO", 14, "cO", "", 0},
    // An empty answer refuses these; it takes brackets and Esc.
    {"EmptyAnswerRefusals", kName, false, "<Enter><LF><BkSp><Del><Left><Right> 5", "", 12, "", "",
     8},
    {"OtherKeysRefused", kFormula, false,
     "Na+-,.<Tab><Ins><Home><End><Up><Down><PgUp><PgDn><F10><AltF1>", "Na", 14, "Na", "", 14},
    {"BracketOpensAnEmptyAnswer", kName, false, "(", "(", 13, "(", "", 0},
    {"EscTypesExit", kName, false, "copper<Esc>", "copperEXIT", 22, "copperEXIT", "", 0},
    // The cursor inside the answer: the gap picture.
    {"GapAfterTwoLeftMoves", kFormula, false, "NaCl<Left><Left>", "NaCl", 14, "Na Cl", "", 0},
    {"InsertAtTheGap", kFormula, false, "NaCl<Left><Left>x", "NaxCl", 15, "Nax Cl", "", 0},
    {"BackToTheEndClosesTheGap", kFormula, false, "NaCl<Left><Left><Right><Right>", "NaCl", 16,
     "NaCl", "", 0},
    {"RightAtTheEndRefused", kFormula, false, "NaCl<Right>", "NaCl", 16, "NaCl", "", 1},
    {"LeftAtTheStartRefused", kFormula, false, "Na<Left><Left><Left>", "Na", 12, " Na", "", 1},
    {"SubscriptsFollowTheGap", kFormula, false, "Fe2O3<Left><Left>", "Fe2O3", 15, "Fe  O", "  2  3",
     0},
    {"DigitTypedAtTheGap", kFormula, false, "FeO<Left>2", "Fe2O", 15, "Fe  O", "  2", 0},
    {"RomanNumeralAtTheGap", kName, false,
     "iron sulfate<Left><Left><Left><Left><Left><Left>"
     "<Left><Left>3",
     "iron(III) sulfate", 21, "iron(III)  sulfate", "", 0},
    // Deleting.
    {"BackspaceAtTheEndWipesTheSubscript", kFormula, false, "Fe2<BkSp>", "Fe", 14, "Fe", "", 0},
    {"BackspaceInside", kFormula, false, "Fe2O3<Left><Left><BkSp>", "FeO3", 14, "Fe O ", "    3",
     0},
    {"BackspaceAtTheStartRefused", kFormula, false, "NaCl<Left><Left><Left><Left><BkSp>", "NaCl",
     12, " NaCl", "", 1},
    {"DelInsideMovesTheSubscripts", kFormula, false, "Fe2O3<Left><Left><Left><Del>", "FeO3", 14,
     "Fe O ", "    3", 0},
    {"DelOfTheLastCharacter", kFormula, false, "NaCl<Left><Del>", "NaC", 15, "NaC", "", 0},
    {"DelAtTheEndRefused", kFormula, false, "NaCl<Del>", "NaCl", 16, "NaCl", "", 1},
    {"DeletingLeavesALeadingBlank", kName, false, "a b<Left><Left><Left><Del>", " b", 12, "  b", "",
     0},
    {"DeletingJoinsTwoBlanks", kName, false, "a b c<Left><Left><BkSp>", "a  c", 14, "a   c", "", 0},
    // Blanks.
    {"BlankIntoAnEmptyAnswer", kName, false, " ", "", 12, "", "", 1},
    {"BlankAfterABlank", kName, false, "a  ", "a ", 14, "a", "", 1},
    {"BlankAtTheStart", kName, false, "ab<Left><Left> ", "ab", 12, " ab", "", 1},
    {"BlankBeforeABlank", kName, false, "a b<Left><Left> ", "a b", 13, "a  b", "", 1},
    // Function keys that change nothing on the line.
    {"ShiftF10SwitchesToFontMode", kFormula, false, "Fe2<ShiftF10>O3", "Fe2O3", 17, "Fe O" + Sub(3),
     "  2", 0},
    {"CtrlF10RefusedOnAnAnswer", kFormula, false, "Na<CtrlF10>", "Na", 14, "Na", "", 1},
};

INSTANTIATE_TEST_SUITE_P(Table, EditorKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& tested) { return std::string(tested.param.label); });

struct EndingCase {
  const char* label;
  Direction direction;
  const char* keys;
  std::string answer;
  EditorEnd end;
  std::string line;  // row 7 from column 12 after the end
};

void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << c.label;
}

class EditorEndings : public EditorTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EditorEndings, AnswerHandedOverAndLineClosed) {
  const EndingCase& c = GetParam();
  ASSERT_FALSE(Edit(c.direction, false, c.keys)) << "the editor did not end";
  EXPECT_EQ(end, c.end);
  EXPECT_EQ(rig.s.question.answer, c.answer);
  EXPECT_EQ(rig.s.question.editPosition, static_cast<int>(c.answer.size()));
  EXPECT_EQ(Cells(7), Padded(c.line));
  // The reference goes back to row Y and column X + 1 for the judge.
  EXPECT_EQ(rig.s.window.row, 2);
  EXPECT_EQ(rig.s.window.col, 11);
  EXPECT_TRUE(rig.term.ScriptEmpty());
}

const EndingCase kEndingCases[] = {
    {"Enter", kName, "iron3 oxide\r", "iron(III) oxide", EditorEnd::kNormal, "iron(III) oxide"},
    {"EnterInsideClosesTheGap", kFormula, "NaCl<Left><Left>\r", "NaCl", EditorEnd::kNormal, "NaCl"},
    {"OneTrailingBlankRemoved", kName, "ab \r", "ab", EditorEnd::kNormal, "ab"},
    {"OnlyOneTrailingBlankRemoved", kName, "a b <Left><Left><Del>\r", "a ", EditorEnd::kNormal,
     "a"},
    {"SingleBlankReturnsEmpty", kName, "a b<Left><Left><Left><Del><Right><Del>\r", "",
     EditorEnd::kNormal, ""},
    {"CtrlEnterMarksTheAnswer", kFormula, "NaCl<LF>", "NaCl*", EditorEnd::kNormal, "NaCl"},
    {"EscThenEnterLeaves", kName, "copper<Esc>\r", "copperEXIT", EditorEnd::kExit, "copperEXIT"},
    {"SmallExitInANameLeaves", kName, "exit\r", "exit", EditorEnd::kExit, "exit"},
    {"CapitalExitInAFormulaLeaves", kFormula, "EXIT\r", "EXIT", EditorEnd::kExit, "EXIT"},
    {"ExitInTheMiddleStays", kName, "a<Esc>b\r", "aEXITb", EditorEnd::kNormal, "aEXITb"},
    {"CtrlEnterAfterExitStays", kName, "<Esc><LF>", "EXIT*", EditorEnd::kNormal, "EXIT"},
};

INSTANTIATE_TEST_SUITE_P(Table, EditorEndings, ::testing::ValuesIn(kEndingCases),
                         [](const auto& tested) { return std::string(tested.param.label); });

TEST_F(EditorTest, FortyCharactersAndNoMore) {
  const std::string typed(39, 'a');
  ASSERT_TRUE(Edit(kName, false, typed + "b"));
  EXPECT_EQ(rig.s.question.answer.size(), 40u);
  // The c ends the entry as Enter would; the d is left over.
  ASSERT_FALSE(Edit(kName, false, "cd"));
  EXPECT_EQ(end, EditorEnd::kNormal);
  EXPECT_EQ(rig.s.question.answer, typed + "b");
  EXPECT_EQ(rig.term.KeysLeft(), 1u);
}

TEST_F(EditorTest, RomanNumeralThatWouldNotFitEndsTheEntry) {
  const std::string typed(37, 'a');
  ASSERT_FALSE(Edit(kName, false, typed + "3"));  // "(III)" would make 42
  EXPECT_EQ(rig.s.question.answer, typed);
  EXPECT_EQ(rig.term.Beeps(), 0);
}

TEST_F(EditorTest, EscThatWouldNotFitEndsTheEntryWithoutLeaving) {
  ASSERT_FALSE(Edit(kName, false, std::string(38, 'a') + "<Esc>"));
  EXPECT_EQ(end, EditorEnd::kNormal);
  EXPECT_EQ(rig.s.question.answer, std::string(38, 'a'));
}

TEST_F(EditorTest, SecondTryStartsAfterTheFirstAnswer) {
  rig.s.question.answer = "Fe2O3";
  rig.s.question.editPosition = 5;
  // The judge's reference for a second try: the answer line is row 11.
  ASSERT_TRUE(Edit(kFormula, false, "<BkSp>", 6));
  EXPECT_EQ(rig.s.question.answer, "Fe2O");
  EXPECT_EQ(rig.con.CursorRow(), 11);
  EXPECT_EQ(rig.con.CursorCol(), 16);
  EXPECT_EQ(Cells(11), Padded("Fe O"));
  EXPECT_EQ(Cells(12), Padded("  2"));
}

TEST_F(EditorTest, CtrlF10FillsTheExpectedAnswer) {
  rig.s.question.accepted[0] = "iron(III) sulfate";
  rig.s.question.formula = "Fe2(SO4)3";
  ASSERT_TRUE(Edit(kName, false, "<CtrlF10>"));
  EXPECT_EQ(rig.s.question.answer, "iron(III) sulfate");
  EXPECT_EQ(rig.s.question.editPosition, 17);
  EXPECT_EQ(Cells(7), Padded("iron(III) sulfate"));

  rig.con.PrintAt(7, 12, 7, 1, std::string(30, ' '));
  rig.s.question.answer.clear();
  rig.s.question.editPosition = 0;
  ASSERT_TRUE(Edit(kFormula, false, "<CtrlF10>"));
  EXPECT_EQ(rig.s.question.answer, "Fe2(SO4)3");
  EXPECT_EQ(Cells(8), Padded("  2   4 3"));
}

// Real compounds only may withhold the Stock name (hydrogen phosphate for
// H3PO4): the review's first answer is the expected one then.
TEST_F(EditorTest, CtrlF10UnderRealFillsARightName) {
  rig.s.question.accepted[0] = "";
  rig.s.question.real.on = true;
  rig.s.ledger.asked = 1;
  rig.s.ledger.firstAnswer[1] = "phosphoric acid";
  ASSERT_TRUE(Edit(kName, false, "<CtrlF10>"));
  EXPECT_EQ(rig.s.question.answer, "phosphoric acid");
}

TEST_F(EditorTest, CtrlF10WithAnAnswerTooLongEndsAtOnce) {
  rig.s.question.accepted[0] = std::string(41, 'n');
  ASSERT_FALSE(Edit(kName, false, "<CtrlF10>"));
  EXPECT_EQ(rig.s.question.answer, std::string(41, 'n'));  // not cut
  EXPECT_EQ(end, EditorEnd::kNormal);
}

// Keeps every screen shown to the student, as at the start of each pause.
class RecordingTerminal : public ScriptedTerminal {
 public:
  void Present(const ScreenBuffer& screen) override {
    ScriptedTerminal::Present(screen);
    shown.push_back(screen);
  }
  std::vector<ScreenBuffer> shown;
};

struct MessageRig {
  MessageRig() {
    s.palette = ScreenPalette::For(true);
    con.SetColor(7, 1);
  }
  bool Edit(Direction direction, const std::string& keys) {
    s.question.direction = direction;
    term.Type(keys);
    try {
      ResponseEditor(s);
      return false;
    } catch (const ScriptExhausted&) {
      return true;
    }
  }
  // The screen shown during the first pause (the one that advanced the clock).
  const ScreenBuffer* PauseScreen() const {
    for (const ScreenBuffer& screen : term.shown) {
      if (screen.RowText(7).find("CAPITALIZE") != std::string::npos) return &screen;
    }
    return nullptr;
  }
  RecordingTerminal term;
  RandomSource random{1};
  Console con{term, random};
  Session s{con};
};

TEST(EditorMessages, CapitalFirstLetterOfANameIsStoppedForOneSecond) {
  MessageRig r;
  ASSERT_TRUE(r.Edit(kName, "I"));
  const ScreenBuffer* pause = r.PauseScreen();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->RowText(7).substr(12, 34), "Don't CAPITALIZE positive ion name");
  EXPECT_EQ(r.term.Clock(), 1.0);
  EXPECT_EQ(r.term.Beeps(), 1);
  EXPECT_EQ(r.s.question.answer, "");
  EXPECT_EQ(r.con.Screen().RowText(7).substr(11, 36), std::string(36, ' '));
  EXPECT_EQ(r.con.CursorCol(), 12);
}

TEST(EditorMessages, SmallFirstLetterOfAFormulaShowsTheShiftMessage) {
  MessageRig r;
  ASSERT_TRUE(r.Edit(kFormula, "n"));
  const ScreenBuffer* pause = r.PauseScreen();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->RowText(7).substr(12, 33), "Use <SHIFT> to CAPITALIZE symbols");
  EXPECT_EQ(pause->At(7, 13).fg, 7);
  EXPECT_EQ(pause->At(7, 17), (Cell{'<', 15, 1}));
  EXPECT_EQ(pause->At(7, 24), (Cell{' ', 7, 1}));
  EXPECT_EQ(r.s.question.answer, "");
  EXPECT_EQ(r.con.Screen().RowText(7).substr(11, 36), std::string(36, ' '));
}

TEST(EditorMessages, KeyPressedDuringThePauseIsReadNext) {
  MessageRig r;
  ASSERT_TRUE(r.Edit(kName, "Iron"));
  EXPECT_EQ(r.term.Clock(), 0.0);  // the r ended the pause
  EXPECT_EQ(r.s.question.answer, "ron");
}

TEST_F(EditorTest, LockLettersBeforeEveryWait) {
  rig.term.SetLockState({true, false});
  ASSERT_TRUE(Edit(kName, false, "a"));
  EXPECT_EQ(rig.Text(25, 78, 2), "Cn");
  EXPECT_EQ(rig.At(25, 78).bg, kRed);
  EXPECT_EQ(rig.con.Fg(), 7);
  EXPECT_EQ(rig.con.Bg(), 1);
}

TEST_F(EditorTest, NoLockLettersWhileAHelpWindowCoversTheCorner) {
  rig.term.SetLockState({true, true});
  rig.s.ledger.f1Pinned = true;
  ASSERT_TRUE(Edit(kName, false, "a"));
  EXPECT_EQ(rig.Text(25, 78, 2), "  ");
  rig.s.ledger.f1Pinned = false;
  rig.s.question.openReference = OpenReference::kNegative;
  ASSERT_TRUE(Edit(kName, false, "b"));
  EXPECT_EQ(rig.Text(25, 78, 2), "  ");
}

}  // namespace
}  // namespace iondril
