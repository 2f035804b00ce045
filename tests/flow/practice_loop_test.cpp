#include "flow/practice_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "chem/marks.h"
#include "chem/question_generation.h"
#include "help/practice_screen.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "support/key_script.h"
#include "support/questions.h"
#include "support/rig.h"
#include "support/small_data.h"

namespace iondril {
namespace {

using marks::kFullMark;
using marks::kReferenceWindowCost;
using marks::kSecondTryMark;
using marks::kSpecialHelpCost;
using marks::kWrongAnswerCost;
using testing::CellCount;
using testing::Line;
using testing::Numbered;
using testing::Rig;
using testing::Shown;

// A practice set whose questions the test chooses: each is built from named
// ions as the question generator would build it, then asked.
class PracticeTest : public ::testing::Test {
 protected:
  // These are defaults that a test may change before it calls Choose. Colour 7 on 1 is what the
  // screen tests expect of the plain question text, such as the '1' at row 3, column 12.
  void SetUp() override {
    rig.LoadData(false);
    SelectionSettings& settings = rig.s.settings;
    settings.positiveKind = PositiveKind::kBoth;
    settings.questionType = QuestionType::kBoth;
    settings.negativeKind = NegativeKind::kAll;
    settings.mix = Mix::kFormulasToNames;  // NAME questions
    settings.quiz = false;
    settings.questionCount = 10;
    rig.con.SetColor(7, 1);
  }

  // The next question of the set on the given ions, up to its names, as
  // RunQuestion has it before asking: a fresh record, its marks all to earn.
  void Choose(const std::string& positive, StateSelector state, const std::string& negative) {
    // The reference makes the assignment below replace the session's own record, so nothing of the
    // previous question is left in it. Numbering comes after that, because it is given the new
    // record.
    QuestionRecord& q = rig.s.question;
    SetLedger& ledger = rig.s.ledger;
    q = testing::Question(rig.s.ions, {positive, state, negative});
    NumberNextQuestion(ledger, q);
  }

  // Asks the chosen question with the keys ("<F2>" and the like are keys);
  // true when the keys ran out before the question was done.
  bool Ask(const std::string& keys) {
    testing::PressScript(rig.term, keys);
    // The result is stored only when AskQuestion returns. If the keys run out, next keeps its old
    // value, and an empty one looks just like "on with the next question"; tests therefore assert
    // that Ask returned false before they read it.
    return rig.Run([&] { next = AskQuestion(rig.s); });
  }

  // Entries are indexed by question number from 1, so this needs a Choose first. The entry holds
  // the expected answer, not the typed one: "ferric sulfate" is accepted and the entry still reads
  // "iron(III) sulfate". A leading star marks a question that lost marks.
  const std::string& FirstAnswer() const { return rig.s.ledger.firstAnswer[rig.s.ledger.asked]; }

  Rig rig;
  std::optional<Next> next;
};

TEST(QuestionWindowFooter, EditingKeysOrTheSpacePrompt) {
  const TextParts practice = QuestionWindowFooter(false);
  EXPECT_EQ(practice[0], " Use ");
  const std::string arrows = {kArrowLeft, ' ', kArrowRight};
  EXPECT_EQ(practice[1], arrows + " BkSp Del");
  EXPECT_EQ(practice[2], " to EDIT ");
  const TextParts quiz = {" Press ", "<SPACE>", " for next question "};
  EXPECT_EQ(QuestionWindowFooter(true), quiz);
}

TEST_F(PracticeTest, QuestionScreenOfANameQuestion) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask(""));
  // The backdrop, the function-key legend and the question window.
  EXPECT_EQ(rig.Text(9, 1, 3), "  I");
  EXPECT_EQ(rig.At(16, 1), Shown(kBoxTeeRight, 0, 7));
  const char* legend[] = {"F1  KIND,TYPE,MIX", "F2  POSITIVE IONS", "F3  NEGATIVE IONS",
                          "F4  SPECIAL HELP", "F5  INSTRUCTIONS"};
  for (int i = 0; i < 5; ++i) {
    // Each legend is padded to 18 columns, so "F5  INSTRUCTIONS" with its 16 characters gets two
    // blanks. A legend longer than 18 would make the unsigned subtraction wrap round.
    EXPECT_EQ(rig.Text(3 + i, 61, 18), legend[i] + std::string(18 - strlen(legend[i]), ' '));
    EXPECT_EQ(rig.At(3 + i, 61), Shown(legend[i][0], kYellow, kLightGrey));
  }
  EXPECT_EQ(rig.Text(2, 10, 46), "┌" + Line(44) + "┐");
  EXPECT_EQ(rig.At(2, 10), Shown(kBoxTopLeft, 15, 1));
  // The window is 46 wide: two corners, 18 line cells and a footer of 5 + 12 + 9 = 26. The footer
  // starts at column 29, which puts its middle part at column 34; column 56 is the first one right
  // of the window.
  EXPECT_EQ(rig.Text(14, 10, 46), "└" + Line(18) + " Use ← → BkSp Del to EDIT ┘");
  EXPECT_EQ(rig.At(14, 34).fg, kYellow);  // the middle part of the footer
  EXPECT_EQ(rig.At(14, 56).bg, 7);        // no shadow
  // The question line and the formula in two-line mode.
  EXPECT_EQ(rig.Text(3, 12, 34), "1. Type the NAME of this compound ");
  EXPECT_EQ(rig.At(3, 12), Shown('1', 7, 1));
  EXPECT_EQ(rig.At(3, 24), Shown('N', 15, 1));
  EXPECT_EQ(rig.At(3, 29), Shown('o', 7, 1));
  // Every character of Fe2(SO4)3 keeps its own column, with symbols and brackets on row 5 and
  // digits on row 6. A digit leaves a blank above it, and the two rows read together give the
  // formula.
  EXPECT_EQ(rig.Text(5, 14, 10), "Fe (SO )  ");
  EXPECT_EQ(rig.Text(6, 14, 10), "  2   4 3 ");
  EXPECT_EQ(rig.At(5, 14), Shown('F', kYellow, 1));
  // The editor waits on row 7, the reference position is its line start.
  EXPECT_EQ(rig.con.CursorRow(), 7);
  EXPECT_EQ(rig.con.CursorCol(), 12);
  EXPECT_EQ(rig.s.ledger.questionText[1], "Fe2(SO4)3");
}

TEST_F(PracticeTest, LegendOnAMonochromeDisplay) {
  // The palette has to be replaced before Ask, since the legend is drawn while the question runs.
  // Rows 3 and 7 are its first and last lines.
  rig.s.palette = ScreenPalette::For(false);
  Choose("sodium", kSingleState, "chloride");
  ASSERT_TRUE(Ask(""));
  EXPECT_EQ(rig.At(3, 61), Shown('F', kBlack, kLightGrey));
  EXPECT_EQ(rig.At(7, 61), Shown('F', kBlack, kLightGrey));
}

TEST_F(PracticeTest, QuestionScreenOfAFormulaQuestion) {
  rig.s.settings.mix = Mix::kNamesToFormulas;
  rig.s.settings.questionType = QuestionType::kStockOnly;  // the Stock name is shown
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask(""));
  EXPECT_EQ(rig.Text(3, 12, 37), "1. Type the FORMULA of this compound ");
  EXPECT_EQ(rig.At(3, 24), Shown('F', 15, 1));
  EXPECT_EQ(rig.At(3, 31), Shown(' ', 7, 1));
  EXPECT_EQ(rig.Text(5, 14, 18), "iron(III) sulfate ");
  EXPECT_EQ(rig.At(5, 14), Shown('i', kYellow, 1));
  EXPECT_EQ(rig.s.ledger.questionText[1], "iron(III) sulfate");
  // No key was pressed, yet the entry is filled: the expected answer is recorded before the
  // student types.
  EXPECT_EQ(rig.s.ledger.firstAnswer[1], "Fe2(SO4)3");
}

TEST_F(PracticeTest, FormulaQuestionShowsTheNameChosenForIt) {
  rig.s.settings.mix = Mix::kNamesToFormulas;
  rig.s.settings.questionType =
      QuestionType::kOusIcJudgedBoth;  // the name of the ion's state is shown
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask(""));
  EXPECT_EQ(rig.Text(5, 14, 18), "ferric sulfate    ");
  EXPECT_EQ(rig.s.ledger.questionText[1], "ferric sulfate");
}

TEST_F(PracticeTest, QuizQuestionHasNoLegendAndWaitsForSpace) {
  rig.s.settings.quiz = true;
  Choose("sodium", kSingleState, "chloride");
  // One space is enough, as a quiz question takes no answer here. The footer is longer than in
  // practice, 7 + 7 + 19 = 33 cells, which leaves 11 line cells between the corners.
  ASSERT_FALSE(Ask(" "));
  EXPECT_FALSE(next.has_value());  // on with the next question
  EXPECT_EQ(rig.Text(14, 10, 46), "└" + Line(11) + " Press <SPACE> for next question ┘");
  EXPECT_EQ(rig.Text(3, 61, 17), std::string(17, ' '));
  EXPECT_EQ(rig.s.ledger.totalMarks, 0);
  EXPECT_EQ(rig.s.ledger.firstAnswer[1], "sodium chloride");  // no star in a quiz
}

TEST_F(PracticeTest, EscAtAQuizPauseLeavesForTheMenus) {
  rig.s.settings.quiz = true;
  Choose("sodium", kSingleState, "chloride");
  // Esc at the pause leaves at once. In the answer editor it needs an Enter after it, as
  // AnswerEndingInExitLeavesTheSet shows.
  ASSERT_FALSE(Ask("\x1b"));
  EXPECT_EQ(next, Next::kMenus);
}

// A whole question: the keys, what they leave of the item mark (the question
// earns it if it is above 0), and whether the question is starred.
struct QuestionCase {
  const char* label;
  const char* keys;
  int left;
  bool starred;
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
  *os << c.label;
}

// The parameter comes in through WithParamInterface because PracticeTest already derives from
// Test; TestWithParam would bring in a second Test base.
class WholeQuestion : public PracticeTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(WholeQuestion, MarksAndStar) {
  const QuestionCase& c = GetParam();
  Choose("iron", kUpperState, "sulfate");
  ASSERT_FALSE(Ask(c.keys)) << rig.Dump();
  EXPECT_FALSE(next.has_value());
  EXPECT_EQ(rig.s.ledger.totalMarks, std::max(c.left, 0));
  EXPECT_EQ(FirstAnswer(), std::string(c.starred ? "*" : "") + "iron(III) sulfate");
  EXPECT_TRUE(rig.term.ScriptEmpty());
}

const QuestionCase kQuestionCases[] = {
    {"RightFirstTime", "iron3 sulfate\r", kFullMark, false},
    {"OusIcNameRight", "ferric sulfate\r", kFullMark, false},
    {"RightAtTheSecondTry", "iron sulfate\r\r<Left><Left><Left><Left><Left><Left><Left><Left>3\r",
     kSecondTryMark, true},
    // (after the second, the special help opens by itself)
    {"TwoWrongAnswers", "iron sulfate\r\r\r\r", kFullMark - 2 * kWrongAnswerCost - kSpecialHelpCost,
     true},
    {"F2OpenedAndClosedCostsOnce", "<F2><F2>iron3 sulfate\r", kFullMark - kReferenceWindowCost,
     true},
    {"F2F3F2CostsThrice", "<F2><F3><F2>iron3 sulfate\r", kFullMark - 3 * kReferenceWindowCost,
     true},
    {"F4CostsOnce", "<F4>\riron3 sulfate\r", kFullMark - kSpecialHelpCost, true},
    {"F4AndASecondTry",
     "<F4>\riron sulfate\r\r<BkSp><BkSp><BkSp><BkSp><BkSp><BkSp>"
     "<BkSp><BkSp><BkSp><BkSp><BkSp><BkSp>iron3 sulfate\r",
     kSecondTryMark - kSpecialHelpCost, true},
    {"F1IsFree", "<F1><F1>iron3 sulfate\r", kFullMark, false},
    {"F1OverAnOpenF3IsFree", "<F3><F1><F1>iron3 sulfate\r", kFullMark - kReferenceWindowCost, true},
    {"F5IsFree", "<F5>\r\riron3 sulfate\r", kFullMark, false},
    // The F2 window stays open for the second try; drawing it again there is free.
    {"F2OpenThroughTheSecondTryCostsOnce",
     "<F2>iron sulfate\r\r<Left><Left><Left><Left><Left><Left><Left><Left>3\r",
     kSecondTryMark - kReferenceWindowCost, true},
};

// The labels become part of the test names, so they must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Table, WholeQuestion, ::testing::ValuesIn(kQuestionCases),
                         [](const auto& tested) { return std::string(tested.param.label); });

TEST_F(PracticeTest, SecondTryEditsTheFirstAnswerOnRow11) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask("iron sulfate\r\r"));
  EXPECT_EQ(rig.Text(11, 12, 13), "iron sulfate ");
  EXPECT_EQ(rig.con.CursorRow(), 11);
  EXPECT_EQ(rig.con.CursorCol(), 24);
  EXPECT_EQ(rig.Text(9, 15, 35), " That's not correct! Try it again. ");
  EXPECT_EQ(rig.Text(7, 12, 13), "iron sulfate ");  // the first answer stays
  EXPECT_EQ(rig.s.question.itemMark, kSecondTryMark);
}

TEST_F(PracticeTest, TwoWrongAnswersOpenTheSpecialHelpForAWeakStudent) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask("iron sulfate\r\r\r"));
  EXPECT_EQ(rig.Text(15, 2, 17), " F4 SPECIAL HELP ");  // nothing earned is below 0.7
  EXPECT_EQ(rig.Text(13, 37, 28), "┌ The NAME should have been:");
  EXPECT_EQ(rig.Text(15, 39, 17), "iron(III) sulfate");
  EXPECT_EQ(rig.Text(16, 40, 14), "ferric sulfate");
  EXPECT_EQ(rig.s.question.itemMark, kSecondTryMark - kWrongAnswerCost - kSpecialHelpCost);
}

// A nonsense answer of the full 40 characters ended with Ctrl+Enter: the
// table that echoes it stops at the analysis window's right frame.
TEST_F(PracticeTest, ALongAnswerEchoedInTheAnalysisStaysInsideTheWindow) {
  Choose("iron", kLowerState, "perbromate");
  const std::string answer = ")z(VIII)(IV)nHq(VI) VJ((I)sQYz REXITH iR";
  ASSERT_EQ(answer.size(), 40u);
  ASSERT_TRUE(Ask(answer + "\n"));  // the analysis waits for Enter
  for (int r = 12; r <= 22; ++r) {
    EXPECT_EQ(rig.At(r, 70), Shown(kBoxVertical, 15, 3)) << "row " << r << "\n" << rig.Dump();
  }
  // The negative part as the analysis read it, from column 41, cut at column 69.
  EXPECT_EQ(rig.Text(15, 41, 29), "z(VIII)(IV)nHq(VI) VJ((I)sQYz") << rig.Dump();
  EXPECT_EQ(rig.con.Screen().ClippedWrites(), 0);
}

TEST_F(PracticeTest, RightAnswerBoxBelowTheAnswer) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_FALSE(Ask("iron3 sulfate\r"));
  EXPECT_EQ(rig.Text(10, 30, 19), "│ YOU'RE RIGHT!!! │");
  EXPECT_EQ(rig.term.Clock(), 2.0);
  EXPECT_FLOAT_EQ(rig.s.ledger.successRatio, 1.0f);
}

TEST_F(PracticeTest, AnswerEndingInExitLeavesTheSet) {
  Choose("copper", kLowerState, "oxide");
  ASSERT_FALSE(Ask("copper<Esc>\r"));
  EXPECT_EQ(next, Next::kMenus);
  EXPECT_FALSE(rig.con.Screen().Cursor().visible);
  EXPECT_EQ(FirstAnswer(), "copper(I) oxide");  // no star, no judgement
  EXPECT_EQ(rig.s.ledger.totalMarks, 0);
}

TEST_F(PracticeTest, ExitAtTheSecondTryLeavesTheSet) {
  rig.s.settings.mix = Mix::kNamesToFormulas;
  Choose("sodium", kSingleState, "chloride");
  // The second try keeps "NaF" and typing goes on behind it, so the word EXIT has to be recognised
  // at the end of an answer and not only when it stands alone.
  ASSERT_FALSE(Ask("NaF\r\rEXIT\r"));  // the second answer reads NaFEXIT
  EXPECT_EQ(next, Next::kMenus);
}

TEST_F(PracticeTest, SulphurSpellingCarriesOverToTheNextQuestion) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_FALSE(Ask("iron3 sulphate\r"));
  EXPECT_EQ(rig.s.ledger.totalMarks, kFullMark);
  EXPECT_EQ(FirstAnswer(), "iron(III) sulphate");

  rig.s.settings.mix = Mix::kNamesToFormulas;
  rig.s.settings.questionType = QuestionType::kStockOnly;
  Choose("copper", kUpperState, "sulphate");
  ASSERT_TRUE(Ask(""));
  EXPECT_EQ(rig.Text(5, 14, 19), "copper(II) sulphate");

  // "sulf" while "sulphur" is in force switches back.
  rig.s.settings.mix = Mix::kFormulasToNames;
  Choose("tin", kUpperState, "sulphate");
  ASSERT_FALSE(Ask("tin4 sulfate\r"));
  EXPECT_EQ(FirstAnswer(), "tin(IV) sulfate");
  EXPECT_EQ(rig.s.ledger.totalMarks, 2 * kFullMark);
}

TEST_F(PracticeTest, AcetateFormCarriesOverToTheNextQuestion) {
  rig.s.settings.mix = Mix::kNamesToFormulas;
  rig.s.settings.questionType = QuestionType::kStockOnly;
  Choose("sodium", kSingleState, "acetate");
  ASSERT_FALSE(Ask("NaC2H3O2\r"));
  EXPECT_EQ(rig.s.ledger.totalMarks, kFullMark);
  EXPECT_EQ(FirstAnswer(), "NaC2H3O2");

  rig.s.settings.mix = Mix::kFormulasToNames;
  Choose("calcium", kSingleState, "acetate");
  ASSERT_TRUE(Ask(""));
  EXPECT_EQ(rig.Text(5, 14, 11), "Ca(C H O ) ");
  EXPECT_EQ(rig.Text(6, 14, 11), "    2 3 2 2");
}

TEST_F(PracticeTest, AcetateFormInAnAnswerOnAnotherIonStillCounts) {
  rig.s.settings.mix = Mix::kNamesToFormulas;
  rig.s.settings.questionType = QuestionType::kStockOnly;
  Choose("sodium", kSingleState, "chloride");
  ASSERT_FALSE(Ask("NaCH3COO\r\r<BkSp><BkSp><BkSp><BkSp><BkSp><BkSp><BkSp><BkSp>NaCl\r"));
  EXPECT_EQ(rig.s.ledger.totalMarks, kSecondTryMark);

  rig.s.settings.mix = Mix::kFormulasToNames;
  Choose("potassium", kSingleState, "acetate");
  ASSERT_TRUE(Ask(""));
  EXPECT_EQ(rig.s.question.formula, "KCH3COO");
}

TEST_F(PracticeTest, PinnedSettingsWindowIsDrawnForEveryQuestion) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_FALSE(Ask("<F1>iron3 sulfate\r"));
  Choose("sodium", kSingleState, "chloride");
  ASSERT_TRUE(Ask(""));
  EXPECT_EQ(rig.Text(20, 39, 29), " F1 KIND, TYPE, KIND and MIX ");
  const std::string item = Numbered(" ITEM MARK = {} ", {kFullMark});
  EXPECT_EQ(rig.Text(25, 39, CellCount(item)), item);
  // No lock letters over its corner.
  const std::string total = Numbered(" TOTAL MARKS = {} / {} ┘", {kFullMark, kFullMark});
  EXPECT_EQ(rig.Text(25, 81 - CellCount(total), CellCount(total)), total);
}

TEST_F(PracticeTest, ReferenceWindowCoversTheLockLetters) {
  Choose("iron", kUpperState, "sulfate");
  rig.term.SetLockState({true, true});
  ASSERT_TRUE(Ask("ir<F2>"));
  EXPECT_EQ(rig.Text(16, 2, 39), " F2 MULTI-OXIDATION STATES OF ELEMENTS ");
  EXPECT_EQ(rig.Text(25, 78, 2), "──");
  EXPECT_EQ(rig.con.CursorRow(), 7);
  // The cursor is back in the answer, two characters past column 12, so typing can go on after the
  // window is drawn.
  EXPECT_EQ(rig.con.CursorCol(), 14);
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kPositive);
}

TEST_F(PracticeTest, ClosedReferenceWindowGivesTheBackdropBack) {
  Choose("iron", kUpperState, "sulfate");
  rig.term.SetLockState({true, true});
  ASSERT_TRUE(Ask("ir<F2><F3><F3>on"));  // F3 replaces F2, then closes
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kNone);
  EXPECT_EQ(rig.Text(16, 1, 9), "├───┼───┤");
  EXPECT_EQ(rig.At(16, 1).bg, kLightGrey);
  EXPECT_EQ(rig.Text(25, 78, 2), "CN");
  EXPECT_EQ(rig.s.question.answer, "iron");
  EXPECT_EQ(rig.s.question.itemMark, kFullMark - 2 * kReferenceWindowCost);
}

TEST_F(PracticeTest, InstructionWindowPagesNineLines) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask("iron<F5>"));
  EXPECT_EQ(rig.Text(14, 6, 16), "┌ INSTRUCTIONS: ");
  EXPECT_EQ(rig.Text(15, 8, 44), Cp437ToUtf8(rig.s.instructions.lines[0]));
  EXPECT_EQ(rig.Text(23, 8, 44), Cp437ToUtf8(rig.s.instructions.lines[8]));
  EXPECT_EQ(rig.Text(24, 6, 1), "└");
  EXPECT_EQ(rig.Text(24, 53, 1), "┘");
}

TEST_F(PracticeTest, LeavingTheInstructionWindowRestoresBelowRow14) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask("iron<F5>\r\r"));  // the first Enter moves on a page, the second leaves
  EXPECT_EQ(rig.s.pagerTop, 8);
  EXPECT_EQ(rig.Text(14, 10, 46), "└" + Line(18) + " Use ← → BkSp Del to EDIT ┘");
  EXPECT_EQ(rig.Text(14, 1, 9), "├───┼───┤");
  EXPECT_EQ(rig.Text(15, 1, 9), "│ Na│ Mg│");
  EXPECT_EQ(rig.Text(24, 1, 25), "└───┴───┘   └───┴───┴───┘");
  EXPECT_EQ(rig.con.CursorRow(), 7);
  EXPECT_EQ(rig.con.CursorCol(), 16);
  EXPECT_EQ(rig.s.question.itemMark, kFullMark);
}

// The F4 and F5 windows cover the question window's bottom line; leaving
// them draws it again where it stands, at either try, with the cursor after
// the answer.
TEST_F(PracticeTest, HelpWindowsBelowTheAnswerGiveTheQuestionWindowBack) {
  struct Case {
    const char* keys;
    int cursorRow, cursorCol;
  };
  const Case cases[] = {
      {"iron<F4>x", 7, 16},
      {"iron<F5><Esc>", 7, 16},
      {"iron sulfate\r\r<F4>x", 11, 24},
      {"iron sulfate\r\r<F5><Esc>", 11, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    rig.s.pagerTop = 8;  // past the first page, one exit key leaves
    Choose("iron", kUpperState, "sulfate");
    ASSERT_TRUE(Ask(c.keys));
    EXPECT_EQ(rig.Text(14, 1, 55),
              std::string("├───┼───┤└") + Line(18) + " Use ← → BkSp Del to EDIT ┘")
        << rig.Dump();
    EXPECT_EQ(rig.con.CursorRow(), c.cursorRow);
    EXPECT_EQ(rig.con.CursorCol(), c.cursorCol);
  }
}

TEST_F(PracticeTest, ClosedSettingsWindowGivesTheBackdropBack) {
  Choose("iron", kUpperState, "sulfate");
  ASSERT_TRUE(Ask("<F1><F1>"));
  EXPECT_FALSE(rig.s.ledger.f1Pinned);
  EXPECT_EQ(rig.Text(20, 38, 9), "───┼───┼─");
  EXPECT_EQ(rig.At(20, 38).bg, kLightGrey);
  // The window reached down to row 25, where the backdrop has only blanks to give back.
  EXPECT_EQ(rig.Text(25, 38, 40), std::string(40, ' '));
}

// Whole sets with the seeded draws: Ctrl+F10 fills in whatever answer is
// expected, and "(" is never right.
class PracticeSet : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.LoadData(true);
    rig.s.settings.positiveKind = PositiveKind::kBoth;
    rig.s.settings.questionType = QuestionType::kBoth;
    rig.s.settings.negativeKind = NegativeKind::kAll;
    rig.s.settings.mix = Mix::kBoth;
    rig.s.settings.questionCount = 2;
  }
  // A fixed seed makes the drawn questions repeatable. The tests still name no ion, so they do not
  // depend on which ones this seed draws.
  Rig rig{7};
};

TEST_F(PracticeSet, OneRightOneWrongThenTheScore) {
  rig.term.PressExtended(kScanCtrlF10);
  rig.term.Press("\r");
  rig.term.Type("(\r\r\r");  // wrong twice, correct answer until Enter
  rig.term.Press("\r");
  ASSERT_TRUE(rig.Run([&] { StartSet(rig.s); })) << rig.Dump();  // waits at the review prompt
  EXPECT_EQ(rig.s.ledger.totalMarks, kFullMark);
  EXPECT_EQ(rig.s.ledger.asked, 3);
  EXPECT_NE(rig.s.ledger.firstAnswer[1].rfind('*', 0), 0u);
  EXPECT_EQ(rig.s.ledger.firstAnswer[2].rfind('*', 0), 0u);
  const std::string score =
      Numbered("You got  {} / {} for the 2 questions", {kFullMark, 2 * kFullMark});
  EXPECT_EQ(rig.Text(4, 6, CellCount(score)), score);
}

TEST_F(PracticeSet, StartingASetClearsTheLastOne) {
  SetLedger& ledger = rig.s.ledger;
  // Leftovers of an earlier set. The script is empty, so StartSet stops at its first question and
  // the lists must hold that question alone, without the old entries in front.
  ledger.asked = 7;
  ledger.totalMarks = 20;
  ledger.f1Pinned = true;
  ledger.formulasUsed = "NaCl";
  ledger.anionsUsed = "Cl";
  ledger.cationsUsed = "Na1";
  rig.s.question.formula = "NaCl";
  ASSERT_TRUE(rig.Run([&] { StartSet(rig.s); }));
  EXPECT_EQ(ledger.asked, 1);
  EXPECT_EQ(ledger.totalMarks, 0);
  EXPECT_FALSE(ledger.f1Pinned);
  EXPECT_EQ(ledger.formulasUsed, rig.s.question.formula);
  EXPECT_EQ(ledger.cationsUsed, rig.s.question.cationKey);
}

TEST_F(PracticeSet, EscThenEnterLeavesWithoutTheScore) {
  rig.term.Press("\x1b");
  rig.term.Press("\r");
  // Starts at a value the test does not expect, so that a result that was not stored cannot pass
  // for the right one.
  Next next = Next::kEnd;
  ASSERT_FALSE(rig.Run([&] { next = StartSet(rig.s); }));
  EXPECT_EQ(next, Next::kMenus);
  EXPECT_EQ(rig.s.ledger.asked, 1);
  EXPECT_EQ(rig.Row(4).find("You got"), std::string::npos);
}

TEST_F(PracticeSet, QuizSetShowsTheReviewAfterTheLastPause) {
  rig.s.settings.quiz = true;
  rig.term.Type("  \r");  // two pauses, then Enter closes the review list
  Next next = Next::kEnd;
  ASSERT_FALSE(rig.Run([&] { next = StartSet(rig.s); }));
  EXPECT_EQ(next, Next::kExitQuestion);
  EXPECT_EQ(rig.s.ledger.asked, 2);
  EXPECT_FALSE(rig.con.Screen().Cursor().visible);
}

// Tables with three single-state ions to draw with the simple ions: a quiz
// set of five ends after three questions, with its review of three, instead
// of drawing on for a fourth that the rules cannot make.
TEST(ShortTables, ASetEndsWithTheQuestionsTheTablesCouldMake) {
  std::string stream = testing::SmallDataStream();
  for (const char* line :
       {"potassium, K, 1", "silver, Ag, 1", "beryllium, Be, 2", "magnesium, Mg, 2",
        "calcium, Ca, 2", "barium, Ba, 2", "zinc, Zn, 2", "aluminum, Al, 3"})
    stream = testing::WithLineAs(stream, line, "");
  LoadedData data;
  ASSERT_TRUE(LoadIonTablesFrom(stream, false, data).IsOk());
  ASSERT_EQ(MostQuestionsInASet(data.ions, PositiveKind::kSingleState, NegativeKind::kSimple), 3);
  Rig rig;
  rig.LoadData(false);
  TakeLoadedData(rig.s, data);
  SelectionSettings& settings = rig.s.settings;
  settings.positiveKind = PositiveKind::kSingleState;
  settings.negativeKind = NegativeKind::kSimple;
  settings.quiz = true;
  settings.questionCount = 5;
  for (const char* key : {" ", " ", " ", "\r"}) rig.term.Press(key);
  Next next = Next::kMenus;
  ASSERT_FALSE(rig.Run([&] { next = StartSet(rig.s); }));
  EXPECT_EQ(next, Next::kExitQuestion);
  EXPECT_EQ(rig.s.ledger.asked, 3);
  EXPECT_EQ(settings.questionCount, 3);
  EXPECT_TRUE(rig.term.ScriptEmpty());
}

}  // namespace
}  // namespace iondril
