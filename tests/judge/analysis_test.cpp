/*
 * Checks how a typed answer is analysed, first as a composed report and then as drawn on the
 * screen. ComposeAnalysis reads the answer against the question and the ion tables and returns
 * messages, preceded by a table of the reading if the answer ends in "*"; it also removes that "*"
 * from the question record. AnalyseAnswer puts the result on the console from the current cursor
 * position and in the current colours, so both must be set before it runs. The success ratio
 * steers the wording: the lower it is, the more a message gives away.
 */
#include "judge/analysis.h"

#include <gtest/gtest.h>

#include "judge/analysis_fixture.h"
#include "judge/analysis_report.h"
#include "support/rig.h"

namespace iondril {
namespace {

using analysis_testing::Compound;
using analysis_testing::kFormulaAsked;
using analysis_testing::kIronIIISulfate;
using analysis_testing::kNameAsked;
using analysis_testing::Up;
using testing::Rig;
using Lines = std::vector<std::string>;

// Printed after a marker in column 13, so the heading words start at columns 14, 28 and 42, and in
// the formula heading at 14, 28, 39 and 53.
const std::string kNameHeading = "Metal ion     Ox. state     Non-metal ion";
const std::string kFormulaHeading = "Positive ion  Ox. state  Negative ion  Ox. state";

// Ctrl+Enter: the table of how the answer was read, then the messages; the
// "*" leaves the answer and the edit position follows.
TEST(DiagnosticTable, ShowsTheReadingOfACtrlEnterAnswer) {
  struct Case {
    std::string answer;
    Compound compound;
    Direction direction;
    // Selects the wording. The same answer "iron (III) sulfate*" is told about "(XX)" at 0.8 but
    // about the real numeral "(III)" at 0.6.
    float ratio;
    std::vector<TableLine> table;
    Lines messages;
  };
  const auto nameTable = [](const std::string& positive, const std::string& state,
                            const std::string& negative) {
    // Each entry is a screen column and its text. The values start one column left of their
    // heading words and end with the marker, which makes trailing blanks in the reading visible.
    return std::vector<TableLine>{{13, Up() + kNameHeading},
                                  {13, positive + Up()},
                                  {27, state + Up()},
                                  {41, negative + Up()}};
  };
  const auto formulaTable = [](const std::string& positive, const std::string& state,
                               const std::string& negative, const std::string& charge) {
    // Here the values start two columns right of their heading words: 16, 30, 41 and 55 against
    // 14, 28, 39 and 53.
    return std::vector<TableLine>{{13, Up() + kFormulaHeading},
                                  {16, positive + Up()},
                                  {30, state + Up()},
                                  {41, negative + Up()},
                                  {55, charge + Up()}};
  };
  // In a formula each ion's state is read from the other ion's count. Fe2(SO4)3 gives +3 from the
  // final 3 and -2 from the 2 after Fe; a missing count is taken as 1, so PbO4 reads as +4 and -1,
  // and an empty answer still shows +1 and -1.
  const Case cases[] = {
      {"iron(III) sulfate*",
       kIronIIISulfate,
       kNameAsked,
       0.6f,
       nameTable("iron", " (III) ", "sulfate "),
       {}},
      {"iron (III) sulfate*",
       kIronIIISulfate,
       kNameAsked,
       0.8f,
       nameTable("iron", " (III) ", "sulfate "),
       {"NO SPACE between POSITIVE ION and (XX)"}},
      {"iron (III) sulfate*",
       kIronIIISulfate,
       kNameAsked,
       0.6f,
       nameTable("iron", " (III) ", "sulfate "),
       {"NO SPACE between POSITIVE ION and (III)"}},
      {"ferric sulfate*",
       kIronIIISulfate,
       kNameAsked,
       0.6f,
       nameTable("ferric", "  ic", "sulfate "),
       {}},
      // A numeral without "I" or "V" shows as an empty numeral.
      {"copper(two) chloride*",
       analysis_testing::kCopperIIChloride,
       kNameAsked,
       0.9f,
       nameTable("copper", "  ", "chloride "),
       {"OXIDATION STATE of POSITIVE ION ", "Unable to INTERPRET '(two)'"}},
      {"Fe2(SO4)3*",
       kIronIIISulfate,
       kFormulaAsked,
       0.6f,
       formulaTable("Fe", "+3", "SO4", "-2"),
       {}},
      {"PbO4*",
       analysis_testing::kLeadIVOxide,
       kFormulaAsked,
       0.6f,
       formulaTable("Pb", "+4", "O", "-1"),
       {"OXIDATION STATE of POSITIVE ION (+4,+2) cancels down",
        "NEGATIVE ION is using OXIDATION STATE of (-2)"}},
      {"NaCl*",
       analysis_testing::kSodiumChloride,
       kFormulaAsked,
       0.6f,
       formulaTable("Na", "+1", "Cl", "-1"),
       {}},
      {"iron(III) dichromate*",
       analysis_testing::kIronIIIDichromate,
       kNameAsked,
       0.6f,
       nameTable("iron", " (III) ", "dichromate "),
       {}},
      // In "NH4Cl" the 4 belongs to the ammonium symbol; it is no count.
      {"NH4Cl*",
       analysis_testing::kAmmoniumChloride,
       kFormulaAsked,
       0.6f,
       formulaTable("NH4", "+1", "Cl", "-1"),
       {}},
      // The negative ion's letter inside the positive symbol is no end count.
      {"SnS*",
       analysis_testing::kTinIISulfide,
       kFormulaAsked,
       0.6f,
       formulaTable("Sn", "+1", "S", "-1"),
       {}},
      {"Cu4C*",
       analysis_testing::kCopperICarbide,
       kFormulaAsked,
       0.6f,
       formulaTable("Cu", "+1", "C", "-4"),
       {}},
      // A lone "*": an empty answer, read as nothing at all.
      {"*",
       kIronIIISulfate,
       kNameAsked,
       0.6f,
       nameTable("", "  ", " "),
       {"POSITIVE ION NAME", "OXIDATION STATE of POSITIVE ION (+3,+2)",
        "BRACKETS around the OXIDATION STATE (III)", "COMPOUND ION NAME",
        "COMPOUND ION contains OXYGEN and ends with ATE"}},
      {"*",
       kIronIIISulfate,
       kFormulaAsked,
       0.6f,
       formulaTable("", "+1", "", "-1"),
       {"POSITIVE ION SYMBOL", "OXIDATION STATE of POSITIVE ION (+3,+2)", "COMPOUND ION SYMBOL",
        "OXIDATION STATE of COMPOUND ION (-2)",
        "COMPOUND ION ends with ATE and MUST contain OXYGEN"}},
  };
  const IonTables ions = analysis_testing::BuiltInIons();
  for (const Case& c : cases) {
    // Built afresh for each case and not const, because composing the report changes the answer
    // and the edit position.
    QuestionRecord q = analysis_testing::Question(ions, c.compound, c.direction, c.answer);
    const AnalysisReport r = ComposeAnalysis(q, ions, {QuestionType::kBoth, c.ratio, false, Up()});
    EXPECT_EQ(r.table, c.table) << c.answer;
    EXPECT_EQ(analysis_testing::Texts(r.messages), c.messages) << c.answer;
    // All the answers in the list end in "*", so there is always a character to drop. The lone "*"
    // leaves an empty answer with the edit position at 0.
    const std::string typed = c.answer.substr(0, c.answer.size() - 1);
    EXPECT_EQ(q.answer, typed);
    EXPECT_EQ(q.editPosition, static_cast<int>(typed.size())) << c.answer;
  }
}

TEST(DiagnosticTable, NoTableWithoutCtrlEnter) {
  const IonTables ions = analysis_testing::BuiltInIons();
  // The name is also used as the answer to a formula question. That does no harm here, as the
  // messages are not compared, only the missing table and the untouched answer.
  for (Direction direction : {kNameAsked, kFormulaAsked}) {
    QuestionRecord q =
        analysis_testing::Question(ions, kIronIIISulfate, direction, "iron(III) sulfate");
    const AnalysisReport r = ComposeAnalysis(q, ions, {QuestionType::kBoth, 0.6f, false, Up()});
    EXPECT_TRUE(r.table.empty());
    EXPECT_FALSE(r.parts.diagnosticMode);
    EXPECT_EQ(q.answer, "iron(III) sulfate");
  }
}

// The analysis window as the judge leaves it for the analysis: the cursor at
// row 12, column 13, colours 15 on 3.
struct AnalysisScreen {
  explicit AnalysisScreen(const Compound& compound, Direction direction, const std::string& answer,
                          float ratio, bool font = false) {
    // The data must be loaded first, because the question below is built from rig.s.ions.
    rig.LoadData(font);
    rig.s.settings.questionType = QuestionType::kBoth;
    rig.s.ledger.successRatio = ratio;
    rig.s.question = analysis_testing::Question(rig.s.ions, compound, direction, answer);
    // The analysis takes its starting place and colours from the console, so these two calls
    // decide where and how the messages appear.
    rig.con.Locate(12, 13);
    rig.con.SetColor(15, 3);
  }
  void Run() { AnalyseAnswer(rig.s); }
  // The message on row r: the marker at column 13, then the text.
  void ExpectMessage(int r, const std::string& text) const {
    // Messages are marked with a downward triangle, unlike the upward one in the table.
    EXPECT_EQ(rig.At(r, 13).ch, static_cast<unsigned char>(kTriangleDown)) << rig.Dump();
    EXPECT_EQ(rig.Text(r, 14, static_cast<int>(text.size())), text) << rig.Dump();
    for (int col = 13; col < 14 + static_cast<int>(text.size()); ++col) {
      EXPECT_EQ(rig.At(r, col).fg, 15) << r << "," << col;
      EXPECT_EQ(rig.At(r, col).bg, 3) << r << "," << col;
    }
    // The column after the text must be blank, otherwise a longer message with the same beginning
    // would pass.
    EXPECT_EQ(rig.Text(r, 14 + static_cast<int>(text.size()), 1), " ") << rig.Dump();
  }
  Rig rig;
};

TEST(AnalyseAnswer, WritesEachMessageOnItsOwnRowFromRow12) {
  // Four separate mistakes: sodium has a single state and takes no numeral, chlorate is the wrong
  // ion and one with oxygen, and the blank before it is missing.
  AnalysisScreen screen(analysis_testing::kSodiumChloride, kNameAsked, "sodium(I)chlorate", 0.9f);
  screen.Run();
  screen.ExpectMessage(12, "Do NOT write POSITIVE ION OXIDATION STATE (+1 ONLY)");
  screen.ExpectMessage(13, "NEGATIVE ION NAME");
  screen.ExpectMessage(14, "NEGATIVE ION contains NO OXYGEN");
  screen.ExpectMessage(15, "Needs a SPACE in front of NEGATIVE ION");
  // The rows just above and below the four messages stay empty.
  EXPECT_EQ(screen.rig.Row(16), std::string(80, ' '));
  EXPECT_EQ(screen.rig.Row(11), std::string(80, ' '));
  // Later messages start at column 13 again, not at the left edge of the screen.
  for (int r = 12; r <= 15; ++r) EXPECT_EQ(screen.rig.Text(r, 1, 12), std::string(12, ' '));
}

TEST(AnalyseAnswer, WritesOnlyTheFirstFiveMessages) {
  AnalysisScreen screen(kIronIIISulfate, kNameAsked, "irn)sulfide", 0.6f);
  screen.Run();
  screen.ExpectMessage(12, "POSITIVE ION NAME");
  // The fifth message, in the last row used. For a lone "*" on this compound the hint about ATE
  // follows COMPOUND ION NAME; here row 17 has to stay empty.
  screen.ExpectMessage(16, "COMPOUND ION NAME");
  EXPECT_EQ(screen.rig.Row(17), std::string(80, ' ')) << screen.rig.Dump();
}

TEST(AnalyseAnswer, ALongMessageRunsOverTheWindowFrame) {
  AnalysisScreen screen(analysis_testing::kIronIIIPerphosphate, kNameAsked,
                        "iron(III) monohydrogen perphosphite", 0.4f);
  // Stands in for the right edge of the analysis window, which this fixture does not draw.
  for (int r = 12; r <= 14; ++r) screen.rig.con.PrintAt(r, 70, 15, 3, Chr(kBoxVertical));
  // Puts the cursor back at the starting place after painting the bars, since the messages begin
  // wherever it stands.
  screen.rig.con.Locate(12, 13);
  screen.Run();
  // At 0.4 the message names the ion itself, where the test above gets only "COMPOUND ION" at 0.6.
  screen.ExpectMessage(12, "monohydrogen perphosphate NAME");
  screen.ExpectMessage(13, "monohydrogen perphosphate contains OXYGEN and ends with ATE");
  // The text has 59 characters and starts at column 14, so it ends at column 72 and its "ATE"
  // covers columns 70 to 72. The shorter messages leave the bars in rows 12 and 14 alone.
  EXPECT_EQ(screen.rig.Text(13, 69, 4), " ATE");  // over the frame at column 70
  EXPECT_EQ(screen.rig.At(12, 70).ch, static_cast<unsigned char>(kBoxVertical));
  EXPECT_EQ(screen.rig.At(14, 70).ch, static_cast<unsigned char>(kBoxVertical));
}

TEST(AnalyseAnswer, CtrlEnterTableAtItsColumnsThenTheMessages) {
  AnalysisScreen screen(kIronIIISulfate, kNameAsked, "iron (III) sulfate*", 0.8f);
  screen.Run();
  const Rig& rig = screen.rig;
  EXPECT_EQ(rig.Text(12, 13, 42), "▲" + kNameHeading) << rig.Dump();
  EXPECT_EQ(rig.Text(12, 14, 9), "Metal ion");
  EXPECT_EQ(rig.Text(12, 28, 9), "Ox. state");
  EXPECT_EQ(rig.Text(12, 42, 13), "Non-metal ion");
  // Reading from column 1 checks the blanks before the value as well as its place. Each value has
  // a row of its own, going down like a staircase under the headings.
  EXPECT_EQ(rig.Text(13, 1, 18), std::string(12, ' ') + "iron▲ ");
  EXPECT_EQ(rig.Text(14, 1, 35), std::string(26, ' ') + " (III) ▲ ");
  EXPECT_EQ(rig.Text(15, 1, 50), std::string(40, ' ') + "sulfate ▲ ");
  // The name table fills rows 12 to 15, one heading and three values, so the messages go on at row
  // 16.
  screen.ExpectMessage(16, "NO SPACE between POSITIVE ION and (XX)");
  for (int col = 13; col <= 54; ++col) EXPECT_EQ(rig.At(12, col).bg, 3) << col;
  // The marker after "sulfate ", which takes columns 41 to 48 including its blank.
  EXPECT_EQ(rig.At(15, 49).fg, 15);
  EXPECT_EQ(rig.s.question.answer, "iron (III) sulfate");
  // The length of the answer without the "*": 4 + 1 + 5 + 1 + 7 = 18, so typing goes on at its
  // end.
  EXPECT_EQ(rig.s.question.editPosition, 18);
}

TEST(AnalyseAnswer, CtrlEnterFormulaTableWithoutMessages) {
  AnalysisScreen screen(kIronIIISulfate, kFormulaAsked, "Fe2(SO4)3*", 0.6f, true);
  screen.Run();
  const Rig& rig = screen.rig;
  EXPECT_EQ(rig.Text(12, 13, 49), "▲" + kFormulaHeading) << rig.Dump();
  EXPECT_EQ(rig.Text(12, 39, 12), "Negative ion");
  EXPECT_EQ(rig.Text(12, 53, 9), "Ox. state");
  EXPECT_EQ(rig.Text(13, 1, 19), std::string(15, ' ') + "Fe▲ ");
  EXPECT_EQ(rig.Text(14, 1, 33), std::string(29, ' ') + "+3▲ ");
  EXPECT_EQ(rig.Text(15, 1, 45), std::string(40, ' ') + "SO4▲ ");  // plain text, no subscript
  EXPECT_EQ(rig.Text(16, 1, 58), std::string(54, ' ') + "-2▲ ");
  // The formula table has one value more than the name table and ends at row 16; with no messages
  // to follow, the next row stays blank.
  EXPECT_EQ(rig.Row(17), std::string(80, ' '));
  EXPECT_EQ(rig.s.question.answer, "Fe2(SO4)3");
  EXPECT_EQ(rig.s.question.editPosition, 9);
}

TEST(AnalyseAnswer, FormulaLabelsAreDrawnAsFormulas) {
  // Font mode: the charge of a weak student's label is a superscript.
  AnalysisScreen font(analysis_testing::kCopperIIChloride, kFormulaAsked, "CuCl", 0.3f, true);
  font.Run();
  // At 0.3 the label is the ion's own formula instead of "POSITIVE ION". The superscript digits
  // follow one another in the character set, so zero + 2 is the raised 2.
  const std::string drawn = "OXIDATION STATE of Cu" + Chr(kSuperscriptPlus) +
                            Chr(static_cast<unsigned char>(kSuperscriptZero + 2)) + " (+2,+1)";
  // Compares the raw character codes of the row. The string counts from 0, so position 12 is
  // column 13, where the marker stands.
  EXPECT_EQ(font.rig.RowBytes(12).substr(12, drawn.size() + 1), Chr(kTriangleDown) + drawn);

  // Two-line mode: the label's digit goes on the row below.
  AnalysisScreen twoLine(kIronIIISulfate, kFormulaAsked, "Fe2SO43", 0.4f);
  twoLine.Run();
  // The text ends in a blank where the 4 of SO4 belongs. "BRACKETS are needed around the " has 31
  // characters, so S is in column 45, O in 46 and the digit in column 47 of the next row.
  twoLine.ExpectMessage(12, "BRACKETS are needed around the SO ");
  EXPECT_EQ(twoLine.rig.Text(13, 47, 1), "4") << twoLine.rig.Dump();
}

}  // namespace
}  // namespace iondril
