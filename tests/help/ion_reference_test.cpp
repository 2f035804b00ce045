#include "help/ion_reference.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "chem/drill_data.h"
#include "chem/marks.h"
#include "chem/names.h"
#include "help/help_fixture.h"

namespace iondril {
namespace {

using marks::kFullMark;
using marks::kReferenceWindowCost;
using testing::AskQuestion;
using testing::Cells;
using testing::ExpectFramedRow;
using testing::Repeat;
using testing::Rig;

using testing::Compound;

const Compound kIronIIINitrate{"iron", kUpperState, "nitrate"};

TEST(IonReference, FrameTitlesAndColours) {
  Rig rig;
  rig.LoadData(true);
  // Iron in its upper state with nitrate leads to the two-state table in F2 and the oxy-acid table
  // in F3, the two titles expected below.
  AskQuestion(rig, kIronIIINitrate);
  ShowPositiveReference(rig.s);
  const std::string left = " F2 MULTI-OXIDATION STATES OF ELEMENTS ";
  // The title starts right after the corner and dashes fill the rest of the 78 inner columns. It
  // is 39 characters long, so it covers columns 2 to 40 and the 39 dashes start at column 41,
  // where the colour returns to white.
  EXPECT_EQ(rig.Row(16), "┌" + left + Repeat("─", 78 - static_cast<int>(left.size())) + "┐");
  EXPECT_EQ(rig.At(16, 1).fg, kBrightWhite);
  EXPECT_EQ(rig.At(16, 2).fg, kYellow);
  EXPECT_EQ(rig.At(16, 2).bg, kBlue);
  EXPECT_EQ(rig.At(16, 2 + static_cast<int>(left.size())).fg, kBrightWhite);
  EXPECT_EQ(rig.At(19, 3).fg, kBrightWhite);
  EXPECT_EQ(rig.At(19, 3).bg, kBlue);
  EXPECT_EQ(rig.Row(25), "└" + Repeat("─", 78) + "┘");
  // In font mode the two charges stand inline with a raised comma.
  EXPECT_EQ(rig.Text(19, 3, 12), "Fe⁺²ʼ⁺³ iron");

  ShowNegativeReference(rig.s);  // F3 replaces it in the same place
  const std::string right = " F3 OXY-ACID COMPOUND IONS ";
  // The F3 title is set against the right corner instead. Its 27 characters start at column 80 -
  // 27 = 53 and end at 79, leaving column 80 for the corner.
  const int rightCol = 80 - static_cast<int>(right.size());
  EXPECT_EQ(rig.Text(16, rightCol, static_cast<int>(right.size()) + 1), right + "┐");
  EXPECT_EQ(rig.Text(16, 1, 2), "┌─");
  EXPECT_EQ(rig.At(16, rightCol).fg, kYellow);
  EXPECT_EQ(rig.At(16, rightCol).bg, kMagenta);
  EXPECT_EQ(rig.At(16, rightCol - 1).fg, kBrightWhite);
  EXPECT_EQ(rig.Text(17, 26, 15), "ClO₃⁻¹ chlorate");
  // The F2 table had "Fe" at this place and the oxy-acid table has no cell there, so blanks show
  // that the old contents were cleared.
  EXPECT_EQ(rig.Text(19, 3, 10), "          ");  // nothing of the F2 table is left
}

// The tables follow the spelling and the acetate form in force.
TEST(IonReference, SulphurSpellingAndAcetateForm) {
  Rig rig;
  rig.LoadData(false);
  AskQuestion(rig, {"iron", kUpperState, "persulfate"});
  // Respelling works on the loaded tables and the question already asked, so it has to come after
  // AskQuestion and before the first window is drawn.
  RespellSulfur(rig.s.ions, rig.s.question, rig.s.ledger, rig.s.settings.questionType);

  struct Look {
    NegativeClass negativeClass;
    int row, col;
    std::string text;
  };
  // Among the derivatives only the sulphur column is looked at. The first column belongs to a
  // family drawn at each opening when the question is on persulfate, so its text cannot be fixed
  // here.
  const Look looks[] = {
      {NegativeClass::kSimple, 19, 50, "S -2 sulphide"},
      {NegativeClass::kOxyAcid, 19, 45, "SO -2 sulphate"},
      {NegativeClass::kDerivative, 17, 42, "SO -2 persulphate"},
      {NegativeClass::kDerivative, 19, 42, "SO -2 sulphate"},
      {NegativeClass::kDerivative, 21, 42, "SO -2 sulphite"},
      {NegativeClass::kDerivative, 23, 42, "SO -2 hyposulphite"},
      {NegativeClass::kAcidOxyAcid, 17, 29, "HSO -1 hyd. persulphate"},
      {NegativeClass::kAcidOxyAcid, 19, 29, "HSO -1 hydrogen sulphate"},
      {NegativeClass::kAcidOxyAcid, 21, 29, "HSO -1 hydrogen sulphite"},
      {NegativeClass::kAcidOxyAcid, 23, 29, "HSO -1 hyd. hyposulphite"},
      {NegativeClass::kSpecial, 23, 38, "S O -2 thiosulphate"},
      {NegativeClass::kSpecial, 23, 60, "HS-1 hyd. sulphide"},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.text);
    // Setting the class alone is enough to switch the F3 table, so one question serves all the
    // looks.
    rig.s.question.negativeClass = look.negativeClass;
    ShowNegativeReference(rig.s);
    // These texts are plain ASCII, so their byte length is also their width in cells. Texts with
    // raised or lowered digits need the width written out, as the other tests do.
    EXPECT_EQ(rig.Text(look.row, look.col, static_cast<int>(look.text.size())), look.text);
  }
  ShowPositiveReference(rig.s);
  // The question's iron opens the two-state table, which must follow the new spelling too.
  EXPECT_EQ(rig.Text(18, 64, 15), "S +4,+6 sulphur");

  // The acetate cell shows the form the table holds, with the charge -1.
  rig.s.question.negativeClass = NegativeClass::kSpecial;
  IonTables& ions = rig.s.ions;
  // The swap changes the formula and leaves the entry's name and charge as they were. The
  // displaced form goes into the list of alternatives, so no form is lost.
  std::swap(ions.negative[ions.acetateEntry].formula, ions.acetateFormulas[2]);  // C2H3O2
  ShowNegativeReference(rig.s);
  ExpectFramedRow(rig, 18, {{5, "4"}, {39, "2"}, {41, "3"}, {43, "2"}, {63, "4"}});
  EXPECT_EQ(rig.Text(17, 38, 16), "C H O -1 acetate");
}

TEST(IonReference, DerivativeFamilies) {
  // The family of a chlorine derivative, as the font mode shows it.
  Rig rig;
  rig.LoadData(true);
  AskQuestion(rig, {"sodium", kSingleState, "hypochlorite"});
  ShowNegativeReference(rig.s);
  EXPECT_EQ(rig.Text(17, 3, 18), "ClO₄⁻¹ perchlorate");
  EXPECT_EQ(rig.Text(19, 3, 15), "ClO₃⁻¹ chlorate");
  EXPECT_EQ(rig.Text(21, 3, 15), "ClO₂⁻¹ chlorite");
  EXPECT_EQ(rig.Text(23, 3, 18), "ClO⁻¹ hypochlorite");

  // For persulfate, of the sulfur family in the fixed columns, one of the
  // other families (chlorine, bromine, iodine, nitrogen) is drawn each time
  // the window is opened, and shown whole.
  const IonTables& t = rig.s.ions;
  std::map<std::string, std::vector<std::string>> families;  // element -> names
  for (int i = t.classCount[1] + 1; i <= t.classCount[1] + t.classCount[2] + t.classCount[3]; ++i) {
    const std::string& formula = t.negative[i].formula;
    const std::string element = formula.substr(0, formula.find('O'));
    if (element != "C" && element != "S" && element != "P")
      families[element].push_back(t.negative[i].name);
  }
  std::set<std::string> seen;
  rig.s.question.negativeIndex = testing::NegativeEntry(t, "persulfate");
  for (int i = 0; i < 24; ++i) {
    ShowNegativeReference(rig.s);
    std::string column;  // the first column, row under row
    for (int row = 17; row <= 23; row += 2) column += rig.Text(row, 3, 19) + "|";
    const std::size_t start = column.find_first_not_of(" |");
    const std::string element = column.substr(start, column.find('O', start) - start);
    ASSERT_TRUE(families.count(element)) << column;
    seen.insert(element);
    for (const std::string& name : families[element])
      EXPECT_NE(column.find(" " + name + " "), std::string::npos) << name << " in " << column;
  }
  EXPECT_GE(seen.size(), 2u);
}

// Real compounds only shows the negative ions its run asks in the selection,
// each in its place, and leaves the others' places blank: the ions the
// pattern makes up (hypophosphite even where its acid is asked), those with a
// hydrogen added that no question asks, and those the positive ions of the
// selection are never asked with (persulfate but as persulfuric acid).
TEST(IonReference, RealCompoundsOnlyShowsTheIonsItAsks) {
  struct Case {
    PositiveKind positiveKind;
    NegativeClass negativeClass;
    std::vector<std::string> shown, blank;
  };
  const Case cases[] = {
      {PositiveKind::kSingleState,
       NegativeClass::kDerivative,
       {"carbonate", "persulfate", "sulfate", "sulfite", "phosphate"},
       {"percarbonate", "carbonite", "hypocarbonite", "hyposulfite", "perphosphate", "phosphite",
        "hypophosphite"}},
      {PositiveKind::kTwoState, NegativeClass::kDerivative, {"sulfite"}, {"persulfate"}},
      {PositiveKind::kSingleState,
       NegativeClass::kAcidOxyAcid,
       {"hyd. carbonate", "hydrogen sulfate", "monohyd. phosphite"},
       {"hyd. percarbonate", "hyd. persulfate", "monohyd. phosphate", "hyd. carbonite",
        "hyd. hyposulfite"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.front());
    for (const bool real : {false, true}) {
      Rig rig;
      rig.LoadData(false);
      rig.s.settings.positiveKind = c.positiveKind;
      rig.s.settings.questionType = QuestionType::kBoth;
      rig.s.settings.negativeKind = OnMenuLine<NegativeKind>(static_cast<int>(c.negativeClass) + 1);
      if (real) {
        ASSERT_TRUE(LoadRealCompoundsOnly(rig.s.ions, rig.s.settings.realCompounds).IsOk());
      }
      AskQuestion(rig, {c.positiveKind == PositiveKind::kSingleState ? "sodium" : "iron",
                        c.positiveKind == PositiveKind::kSingleState ? kSingleState : kUpperState,
                        "sulfate"});
      rig.s.question.negativeClass = c.negativeClass;
      ShowNegativeReference(rig.s);
      std::string chart;
      for (int row = 17; row <= 24; ++row) chart += rig.Row(row) + "\n";
      const auto shows = [&chart](const std::string& name) {
        return chart.find(" " + name + " ") != std::string::npos ||
               chart.find(" " + name + "│") != std::string::npos;
      };
      for (const std::string& name : c.shown) EXPECT_TRUE(shows(name)) << name << "\n" << chart;
      for (const std::string& name : c.blank)
        EXPECT_EQ(shows(name), !real) << name << (real ? " under --real" : "") << "\n" << chart;
    }
  }
}

TEST(IonReference, MarksAndTheOpenWindow) {
  Rig rig;
  rig.LoadData(true);
  AskQuestion(rig, kIronIIINitrate);
  rig.s.question.answer = "iron";
  rig.s.window.fg = kLightGrey;
  rig.s.window.bg = kBlue;

  ShowPositiveReference(rig.s);
  EXPECT_EQ(rig.s.question.itemMark, kFullMark - kReferenceWindowCost);
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kPositive);
  EXPECT_EQ(rig.con.CursorRow(), 7);
  EXPECT_EQ(rig.con.CursorCol(), 16);  // after the answer
  EXPECT_EQ(rig.con.Fg(), kLightGrey);
  EXPECT_EQ(rig.con.Bg(), kBlue);

  ShowNegativeReference(rig.s);
  const int afterTwo = kFullMark - 2 * kReferenceWindowCost;
  EXPECT_EQ(rig.s.question.itemMark, afterTwo);
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kNegative);

  // A redraw of the open window costs nothing; with the F1 window open it is
  // drawn over the lower right of the reference window (the callers draw it
  // again once the mark is given back).
  rig.s.ledger.f1Pinned = true;
  RedrawOpenReference(rig.s);
  EXPECT_EQ(rig.s.question.itemMark, afterTwo);
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kNegative);
  EXPECT_EQ(rig.Text(16, 53, 28), " F3 OXY-ACID COMPOUND IONS ┐");
  EXPECT_EQ(rig.Text(20, 38, 4), "┌ F1");
  EXPECT_EQ(rig.At(25, 38).bg, kBrown);
  EXPECT_EQ(rig.At(25, 37).bg, kMagenta);
  EXPECT_EQ(rig.con.CursorCol(), 16);

  rig.s.question.openReference = OpenReference::kNone;
  RedrawOpenReference(rig.s);  // nothing open: nothing drawn, nothing given back
  EXPECT_EQ(rig.s.question.itemMark, afterTwo);
}

}  // namespace
}  // namespace iondril
