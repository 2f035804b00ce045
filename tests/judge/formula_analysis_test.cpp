/*
 * Tests how a typed formula is read and which messages it earns. Most cases go through a helper
 * that builds a question on a known compound, runs the whole analysis and returns its messages,
 * which are compared as plain text or piece by piece. The last test calls the formula parser
 * directly and looks at the parts it found, before any rule has used them. The success ratio
 * decides how much the messages give away, so the same answer appears with different ratios.
 * Expected values are written out by hand, and the order of the messages counts.
 */
#include "judge/formula_analysis.h"

#include <gtest/gtest.h>

#include "judge/analysis_fixture.h"
#include "judge/analysis_report.h"

namespace iondril {
namespace {

using analysis_testing::Compound;
using analysis_testing::kFormulaAsked;
using Lines = std::vector<std::string>;

// Builds new tables and a new question for each call, so cases cannot affect one another. The
// ratio sets how much help the messages give, and font chooses between the font and the two-line
// way of drawing subscripts.
std::vector<Message> AnalyseFormulaAnswer(const std::string& answer, const Compound& compound,
                                          float ratio, bool font = false) {
  const IonTables ions = analysis_testing::BuiltInIons();
  QuestionRecord q = analysis_testing::Question(ions, compound, kFormulaAsked, answer);
  return ComposeAnalysis(q, ions, {QuestionType::kBoth, ratio, font, "^"}).messages;
}

// Each case gives the complete list of messages, so an extra message or a changed order fails as
// surely as a missing one.
TEST(FormulaAnalysis, MessagesOfTheRulesInTheirOrder) {
  // The ratio is part of the case because the wording depends on it: at 0.6 the charges stand in
  // brackets as hints, at 0.8 they are left out, and at 0.3 the symbol of the ion replaces the
  // words "POSITIVE ION".
  struct Case {
    std::string answer;
    Compound compound;
    float ratio;
    Lines messages;
  };
  using analysis_testing::kAluminumOxide;
  using analysis_testing::kAmmoniumSulfate;
  using analysis_testing::kIronIIISulfate;
  using analysis_testing::kLeadIVOxide;
  using analysis_testing::kSodiumChloride;
  // Several answers differ in one detail to tell the rules apart. In "Pb2O4" the counts 2 and 4
  // share the factor 2, so the advice to cancel down comes first and both ions are named. In
  // "PbO4" only the 4 is typed, so that advice is absent and the negative ion gets a line of its
  // own. "Fe3(SO4)2" has the two counts swapped, and both oxidation states are reported.
  const Case cases[] = {
      {"Fe2SO43", kIronIIISulfate, 0.6f, {"BRACKETS are needed around the COMPOUND ION"}},
      {"Fe3(SO4)2",
       kIronIIISulfate,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+3,+2)", "OXIDATION STATE of COMPOUND ION (-2)"}},
      {"Pb2O4",
       kLeadIVOxide,
       0.6f,
       {"OXIDATION STATES used should CANCEL DOWN",
        "OXIDATION STATE of POSITIVE ION (+4,+2) cancels down",
        "OXIDATION STATE of NEGATIVE ION (-2) cancels down"}},
      {"Pb2O4",
       kLeadIVOxide,
       0.8f,
       {"OXIDATION STATES used should CANCEL DOWN", "OXIDATION STATE of POSITIVE ION cancels down",
        "OXIDATION STATE of NEGATIVE ION cancels down"}},
      {"PbO4",
       kLeadIVOxide,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+4,+2) cancels down",
        "NEGATIVE ION is using OXIDATION STATE of (-2)"}},
      // Without hints the brackets of rule 4 stay empty.
      {"PbO4",
       kLeadIVOxide,
       0.8f,
       {"OXIDATION STATE of POSITIVE ION cancels down",
        "NEGATIVE ION is using OXIDATION STATE of ()"}},
      {"NH4SO4",
       kAmmoniumSulfate,
       0.6f,
       {"OXIDATION STATE of COMPOUND ION (-2)", "BRACKETS needed around the POSITIVE ION"}},
      {"NH42SO4", kAmmoniumSulfate, 0.6f, {"BRACKETS needed around the POSITIVE ION"}},
      {"NaCl1",
       kSodiumChloride,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+1) cancels down",
        "NEGATIVE ION is using OXIDATION STATE of (-1)",
        "Remove UNNECESSARY '1' after NEGATIVE ION"}},
      {"Na1Cl",
       kSodiumChloride,
       0.6f,
       {"OXIDATION STATE of NEGATIVE ION (-1) cancels down",
        "POSITIVE ION is using OXIDATION STATE of (+1)",
        "Do NOT include a '1' after POSITIVE ION"}},
      {"Na Cl", kSodiumChloride, 0.6f, {"Do NOT leave a 'SPACE' in the formula"}},
      {"Na(Cl)", kSodiumChloride, 0.6f, {"UNNECESSARY brackets around the NEGATIVE ION"}},
      {"(Na)Cl", kSodiumChloride, 0.6f, {"UNNECESSARY brackets around the POSITIVE ION"}},
      {"CaOH2",
       analysis_testing::kCalciumHydroxide,
       0.6f,
       {"BRACKETS are needed around the COMPOUND ION"}},
      {"NaNO3",
       analysis_testing::kSodiumSulfide,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+1)", "NEGATIVE ION SYMBOL",
        "OXIDATION STATE of NEGATIVE ION (-2)",
        "NEGATIVE ION ends with IDE and does NOT contain OXYGEN"}},
      {"NaNO3",
       analysis_testing::kSodiumSulfide,
       0.8f,
       {"OXIDATION STATE of POSITIVE ION", "NEGATIVE ION SYMBOL", "OXIDATION STATE of NEGATIVE ION",
        "NEGATIVE ION ends with IDE"}},
      {"Na2S",
       analysis_testing::kSodiumSulfate,
       0.6f,
       {"COMPOUND ION SYMBOL", "COMPOUND ION ends with ATE and MUST contain OXYGEN"}},
      {"CuCl", analysis_testing::kCopperIIChloride, 0.3f, {"OXIDATION STATE of Cu (+2,+1)"}},
      {"AlO",
       kAluminumOxide,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+3)", "OXIDATION STATE of NEGATIVE ION (-2)"}},
      {"Al3O2",
       kAluminumOxide,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+3)", "OXIDATION STATE of NEGATIVE ION (-2)"}},
      {"Fe2(SO4)3*", kIronIIISulfate, 0.6f, {}},
      // The "4" of the expected "NH4" is not read as the count after it.
      {"NH4Cl2",
       analysis_testing::kAmmoniumChloride,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+1)"}},
      // Thiocyanate ends with ATE but holds no oxygen.
      {"Na(SCN)2",
       analysis_testing::kSodiumThiocyanate,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+1)", "UNNECESSARY brackets around the COMPOUND ION"}},
      // A lone letter is no count, though no ")" stands before it.
      {"O", analysis_testing::kCopperIIOxide, 0.6f, {"POSITIVE ION SYMBOL"}},
      // The ")" of the positive ion is not also the negative group's.
      {"(K)I",
       analysis_testing::kPotassiumIodide,
       0.6f,
       {"UNNECESSARY brackets around the POSITIVE ION"}},
  };
  // Texts gives each message as one string, so this test does not see where a message is divided
  // into pieces or which pieces are drawn as formulas; the next test does.
  for (const Case& c : cases)
    EXPECT_EQ(analysis_testing::Texts(AnalyseFormulaAnswer(c.answer, c.compound, c.ratio)),
              c.messages)
        << c.answer << " ratio " << c.ratio;
}

// Labels are drawn as formulas where the rules say so; in font mode a weak
// student's labels carry the charges. Rule 12 writes its label as plain text.
TEST(FormulaAnalysis, LabelsMarkedForDrawFormula) {
  // A message is a list of pieces, each a text with a flag that is true when the piece is drawn as
  // a formula. Whole messages are compared, so the flags and the points of division count as well
  // as the words.
  const std::vector<Message> expected = {
      {{"OXIDATION STATE of ", false}, {"Cl-1", true}, {" (-1) cancels down", false}},
      {{"Na+1", true}, {" is using OXIDATION STATE of (+1)", false}},
      {{"Do NOT include a '1' after Na+1", false}},
  };
  EXPECT_EQ(AnalyseFormulaAnswer("Na1Cl", analysis_testing::kSodiumChloride, 0.3f, true), expected);

  // The same answer in both modes. In two-line mode the label is the bare "Cu", in font mode it is
  // "Cu+2"; the hint after it is the same.
  const std::vector<Message> twoLine = {
      {{"OXIDATION STATE of ", false}, {"Cu", true}, {" (+2,+1)", false}}};
  EXPECT_EQ(AnalyseFormulaAnswer("CuCl", analysis_testing::kCopperIIChloride, 0.3f, false),
            twoLine);
  const std::vector<Message> font = {
      {{"OXIDATION STATE of ", false}, {"Cu+2", true}, {" (+2,+1)", false}}};
  EXPECT_EQ(AnalyseFormulaAnswer("CuCl", analysis_testing::kCopperIIChloride, 0.3f, true), font);
  // 0.5 is not below 0.5: the generic words, with the hints.
  EXPECT_EQ(analysis_testing::Texts(
                AnalyseFormulaAnswer("CuCl", analysis_testing::kCopperIIChloride, 0.5f)),
            Lines{"OXIDATION STATE of POSITIVE ION (+2,+1)"});
}

// Checks what the parser takes out of an answer. When the expected symbol is there, it is the
// anchor; "NH4SO4" typed for sodium sulfate shows the other path, where the positive part is just
// "N" and "NH4" is kept as the ammonium part.
TEST(FormulaAnalysis, PartsOfTypedFormulas) {
  struct Case {
    std::string answer;
    Compound compound;
    std::string positive, cation, negative, anion, ammonium;
    // In these cases a bracket value of 1 belongs to the positive ion and 2 to the negative one.
    // "(NH4)2SO4" gives 1 and 1, "Fe2(SO4)3" gives 2 and 2, and "(Fe2SO4)3" opens at the positive
    // ion but closes at the negative one, hence 1 and 2. The blank before the "(" in "Fe2 (SO4)3"
    // gives the space flag 4.
    int spaceFlags, open, close;
  };
  using analysis_testing::kAmmoniumSulfate;
  using analysis_testing::kIronIIISulfate;
  const Case cases[] = {
      {"Fe2(SO4)3", kIronIIISulfate, "Fe", "2", "SO4", "3", "", 0, 2, 2},
      {"(NH4)2SO4", kAmmoniumSulfate, "NH4", "2", "SO4", "", "", 0, 1, 1},
      // The "4" of a typed "NH4" is not the count when the symbol was not found.
      {"NH4SO4", analysis_testing::kSodiumSulfate, "N", "", "SO4", "", "NH4", 0, 0, 0},
      // A small letter after the symbol belongs to it.
      {"Fez2(SO4)3", kIronIIISulfate, "Fez", "2", "SO4", "3", "", 0, 2, 2},
      // A leading bracket closed too late does not close the positive ion.
      {"(Fe2SO4)3", kIronIIISulfate, "Fe", "2", "SO4", "3", "", 0, 1, 2},
      // The count is looked for just before the "(", here a blank.
      {"Fe2 (SO4)3", kIronIIISulfate, "Fe", "", "SO4", "3", "", 4, 2, 2},
      {"", kIronIIISulfate, "", "", "", "", "", 0, 0, 0},
  };
  const IonTables ions = analysis_testing::BuiltInIons();
  for (const Case& c : cases) {
    QuestionRecord q = analysis_testing::Question(ions, c.compound, kFormulaAsked, c.answer);
    // New parts for each case, so that a piece found in one answer cannot stand in for one missing
    // in the next.
    AnswerParts p;
    ParseFormulaAnswer(q, ions, p);
    EXPECT_EQ(p.positivePart, c.positive) << c.answer;
    EXPECT_EQ(p.cationCountPart, c.cation) << c.answer;
    EXPECT_EQ(p.negativePart, c.negative) << c.answer;
    EXPECT_EQ(p.anionCountPart, c.anion) << c.answer;
    EXPECT_EQ(p.ammoniumPart, c.ammonium) << c.answer;
    EXPECT_EQ(p.spaceFlags, c.spaceFlags) << c.answer;
    EXPECT_EQ(p.openBrackets, c.open) << c.answer;
    EXPECT_EQ(p.closeBrackets, c.close) << c.answer;
  }
}

}  // namespace
}  // namespace iondril
