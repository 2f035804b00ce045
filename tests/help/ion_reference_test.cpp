/*
 * Opens the F2 and F3 reference windows on a rigged question and reads back what they put on
 * screen, along with the mark, cursor and colours they leave behind. The question's positive ion
 * and state pick the F2 table, and the class of its negative ion picks the F3 table, so most tests
 * start from AskQuestion with a compound chosen to reach one table. Data must be loaded before the
 * question is asked, because the question is built from the loaded ion tables. Two-line mode
 * serves the cell-by-cell checks, and font mode the checks of inline subscripts and raised
 * charges.
 */
#include "help/ion_reference.h"

#include <gtest/gtest.h>

#include <set>

#include "chem/names.h"
#include "help/help_fixture.h"

namespace iondril {
namespace {

using testing::AskQuestion;
using testing::Cells;
using testing::ExpectFramedRow;
using testing::Repeat;
using testing::Rig;

using testing::Compound;

// Each compound is picked for the tables it leads to. Sodium gives the single-state F2 table and
// iron the two-state one. Chloride gives the simple F3 table, nitrate the oxy-acid one,
// hypobromite the derivative one, hydrogen carbonate the acid one and acetate the special one.
const Compound kSodiumChloride{"sodium", kSingleState, "chloride"};
// Ammonium adds an entry to the single-state table: rows 22 and 23 are blank for sodium but hold
// NH +1 and its subscript 4 here.
const Compound kAmmoniumNitrate{"ammonium", kSingleState, "nitrate"};
const Compound kIronIIIChloride{"iron", kUpperState, "chloride"};
const Compound kIronIIChloride{"iron", kLowerState, "chloride"};
const Compound kSodiumNitrate{"sodium", kSingleState, "nitrate"};
const Compound kSodiumHypobromite{"sodium", kSingleState, "hypobromite"};
const Compound kSodiumHydrogenCarbonate{"sodium", kSingleState, "hydrogen carbonate"};
const Compound kSodiumAcetate{"sodium", kSingleState, "acetate"};
const Compound kIronIIINitrate{"iron", kUpperState, "nitrate"};

// One window opening and the rows it must show. A listed row with no cells must be blank between
// its borders, while a row left out of the list is not checked, as with rows 17 to 20 of the
// ammonium case.
struct TableCase {
  const char* what;
  Compound compound;
  // The number of the question type. It matters to the two-state table: type 1 lists the elements
  // alone, while type 4 adds the Latin stems and so moves copper from row 20 to row 21.
  int questionType;
  // True opens the F2 window, false the F3 window.
  bool positiveWindow;
  std::vector<std::pair<int, Cells>> rows;  // rows 17 to 24, each in full
};

// Every table in two-line mode, where each cell reads as plain text and the
// subscripts stand on the row below.
TEST(IonReference, TablesCellForCell) {
  // Columns count from 1, and a subscript's column is that of the blank left for it in the formula
  // above. For "ClO -1 chlorate" at column 26, C, l and O fill 26 to 28, so the 3 stands at column
  // 29 of the next row.
  const std::vector<TableCase> cases = {
      {"single-state, sodium chloride",
       kSodiumChloride,
       3,
       true,
       {{17, {{3, "H +1 hydrogen"}}},
        {18,
         {{3, "Li+1 lithium"}, {20, "Be+2 beryllium"}, {37, "Ag+1 silver"}, {51, "B +3 boron"}}},
        {19,
         {{3, "Na+1 sodium"}, {20, "Mg+2 magnesium"}, {51, "Al+3 aluminum"}, {67, "Si+4 silicon"}}},
        {20, {{3, "K +1 potassium"}, {20, "Ca+2 calcium"}, {37, "Zn+2 zinc"}}},
        {21, {{20, "Ba+2 barium"}}},
        {22, {}},
        {23, {}},
        {24, {}}}},
      {"single-state, ammonium nitrate: the ammonium row",
       kAmmoniumNitrate,
       3,
       true,
       {{21, {{20, "Ba+2 barium"}}}, {22, {{3, "NH +1 ammonium"}}}, {23, {{5, "4"}}}, {24, {}}}},
      {"two-state, TYPE 1: no Latin stems",
       kIronIIIChloride,
       1,
       true,
       {{17, {{23, "C +2,+4 carbon"}, {43, "N +3,+5 nitrogen"}}},
        {18, {{3, "Mn+2,+4 manganese"}, {43, "P +3,+5 phosphorus"}, {64, "S +4,+6 sulfur"}}},
        {19, {{3, "Fe+2,+3 iron"}, {43, "As+3,+5 arsenic"}}},
        {20, {{3, "Cu+1,+2 copper"}, {23, "Sn+2,+4 tin"}, {43, "Sb+3,+5 antimony"}}},
        {21, {{3, "Hg+1,+2 mercury"}, {23, "Pb+2,+4 lead"}}},
        {22, {}},
        {23, {}},
        {24, {}}}},
      {"two-state, TYPE 4: Latin stems and the endings",
       kIronIIChloride,
       4,
       true,
       {{17, {{23, "C +2,+4 carbon"}, {43, "N +3,+5 nitrogen"}}},
        {18, {{3, "Mn+2,+4 manganese"}, {43, "P +3,+5 phosphorus"}, {64, "S +4,+6 sulfur"}}},
        {19, {{3, "Fe+2,+3 iron"}, {43, "As+3,+5 arsenic"}}},
        {20, {{11, "ferrum"}}},
        {21, {{3, "Cu+1,+2 copper"}, {23, "Sn+2,+4 tin"}, {43, "Sb+3,+5 antimony"}}},
        {22, {{11, "cuprum"}, {31, "stannum"}}},
        {23, {{3, "Hg+1,+2 mercury"}, {23, "Pb+2,+4 lead"}, {53, "lower oxidation state -OUS"}}},
        {24, {{31, "plumbum"}, {53, "upper oxidation state  -IC"}}}}},
      {"simple negative ions",
       kSodiumChloride,
       3,
       false,
       {{17, {{66, "H -1 hydride"}}},
        {18,
         {{18, "C -4 carbide"}, {33, "N -3 nitride"}, {50, "O -2 oxide"}, {66, "F -1 fluoride"}}},
        {19, {{33, "P -3 phosphide"}, {50, "S -2 sulfide"}, {66, "Cl-1 chloride"}}},
        {20, {{33, "As-3 arsenide"}, {66, "Br-1 bromide"}}},
        {21, {{33, "Sb-3 antimonide"}, {66, "I -1 iodide"}}},
        {22, {}},
        {23, {}},
        {24, {}}}},
      {"oxy-acid ions",
       kSodiumNitrate,
       3,
       false,
       {{17, {{26, "ClO -1 chlorate"}, {45, "CO -2 carbonate"}, {63, "PO -3 phosphate"}}},
        {18, {{29, "3"}, {47, "3"}, {65, "4"}}},
        {19, {{26, "BrO -1 bromate"}, {45, "SO -2 sulfate"}}},
        {20, {{29, "3"}, {47, "4"}}},
        {21, {{27, "IO -1 iodate"}}},
        {22, {{29, "3"}}},
        {23, {{27, "NO -1 nitrate"}}},
        {24, {{29, "3"}}}}},
      {"derivative oxy-acid ions, the family of hypobromite",
       kSodiumHypobromite,
       3,
       false,
       {{17,
         {{3, "BrO -1 perbromate"},
          {22, "CO -2 percarbonate"},
          {42, "SO -2 persulfate"},
          {61, "PO -3 perphosphate"}}},
        {18, {{6, "4"}, {24, "4"}, {44, "5"}, {63, "5"}}},
        {19,
         {{3, "BrO -1 bromate"},
          {22, "CO -2 carbonate"},
          {42, "SO -2 sulfate"},
          {61, "PO -3 phosphate"}}},
        {20, {{6, "3"}, {24, "3"}, {44, "4"}, {63, "4"}}},
        {21,
         {{3, "BrO -1 bromite"},
          {22, "CO -2 carbonite"},
          {42, "SO -2 sulfite"},
          {61, "PO -3 phosphite"}}},
        {22, {{6, "2"}, {24, "2"}, {44, "3"}, {63, "3"}}},
        {23,
         {{3, "BrO-1 hypobromite"},
          {22, "CO-2  hypocarbonite"},
          {42, "SO -2 hyposulfite"},
          {61, "PO -3 hypophosphite"}}},
        {24, {{44, "2"}, {63, "2"}}}}},
      {"acid oxy-acid ions",
       kSodiumHydrogenCarbonate,
       3,
       false,
       {{17,
         {{3, "HCO -1 hyd. percarbonate"},
          {29, "HSO -1 hyd. persulfate"},
          {55, "HPO -2 monohyd. phosphate"}}},
        {18, {{6, "4"}, {32, "5"}, {58, "4"}}},
        {19,
         {{3, "HCO -1 hyd. carbonate"},
          {29, "HSO -1 hydrogen sulfate"},
          {55, "HPO -2 monohyd. phosphite"}}},
        {20, {{6, "3"}, {32, "4"}, {58, "3"}}},
        {21,
         {{3, "HCO -1 hyd. carbonite"},
          {29, "HSO -1 hydrogen sulfite"},
          {55, "H PO -1 dihyd. phosphate"}}},
        {22, {{6, "2"}, {32, "3"}, {56, "2"}, {59, "4"}}},
        {23,
         {{3, "HCO-1  hyd. hypocarbonite"},
          {29, "HSO -1 hyd. hyposulfite"},
          {55, "H PO -1 dihyd. phosphite"}}},
        {24, {{32, "2"}, {56, "2"}, {59, "3"}}}}},
      {"special compound ions",
       kSodiumAcetate,
       3,
       false,
       {{17,
         {{3, "NH +1 ammonium"},
          {19, "OH-1 hydroxide"},
          {38, "CH CO -1 acetate"},
          {60, "CrO -2 chromate"}}},
        {18, {{5, "4"}, {40, "3"}, {43, "2"}, {63, "4"}}},
        {19, {{19, "CN-1 cyanide"}, {38, "C O -2 oxalate"}, {60, "Cr O -2 dichromate"}}},
        {20, {{39, "2"}, {41, "4"}, {62, "2"}, {64, "7"}}},
        {21, {{19, "OCN-1 cyanate"}, {38, "HC O -1 hyd. oxalate"}, {60, "MnO -1 permanganate"}}},
        {22, {{40, "2"}, {42, "4"}, {63, "4"}}},
        {23, {{19, "SCN-1 thiocyanate"}, {38, "S O -2 thiosulfate"}, {60, "HS-1 hyd. sulfide"}}},
        {24, {{39, "2"}, {41, "3"}}}}},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new rig for each case keeps the screen, the mark and the open window of one table from
    // reaching the next.
    Rig rig;
    rig.LoadData(false);
    AskQuestion(rig, c.compound);
    // AskQuestion leaves the settings alone, so the type is set here, before the window is drawn
    // from it.
    rig.s.settings.questionType = testing::Type(c.questionType);
    if (c.positiveWindow)
      ShowPositiveReference(rig.s);
    else
      ShowNegativeReference(rig.s);
    // Cells not named are expected to be blank, so stray text anywhere in the row fails as well as
    // missing text.
    for (const auto& [row, cells] : c.rows) ExpectFramedRow(rig, row, cells);
  }
}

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

  // For persulfate one of the four families is drawn each time it is opened.
  const std::set<std::string> families = {"Cl", "Br", "I", "N"};
  std::set<std::string> seen;
  // Only the ion index changes; the class stays the derivative one set by hypochlorite. Persulfate
  // has its own column in this table, so the question does not settle which family fills the first
  // column.
  rig.s.question.negativeIndex = testing::NegativeEntry(rig.s.ions, "persulfate");
  for (int i = 0; i < 24; ++i) {
    ShowNegativeReference(rig.s);
    const std::string top = rig.Text(17, 3, 19);
    // The element is whatever stands before the first O: "BrO₄⁻¹ perbromate" gives "Br", whose
    // stem "brom" then builds the names expected in the top and bottom rows.
    const std::string element = top.substr(0, top.find('O'));
    ASSERT_TRUE(families.count(element)) << top;
    seen.insert(element);
    const std::string lower = element == "Cl"   ? "chlor"
                              : element == "Br" ? "brom"
                              : element == "I"  ? "iod"
                                                : "nitr";
    EXPECT_NE(top.find("per" + lower + "ate"), std::string::npos) << top;
    EXPECT_NE(rig.Row(23).find(element + "O⁻¹ hypo" + lower + "ite"), std::string::npos);
  }
  // Asking for two families rather than four keeps chance failures away. With equal, independent
  // draws, 24 openings would miss at least one family about once in 250 runs, but would show a
  // single family practically never.
  EXPECT_GE(seen.size(), 2u);
}

TEST(IonReference, MarksAndTheOpenWindow) {
  Rig rig;
  rig.LoadData(true);
  AskQuestion(rig, kIronIIINitrate);
  // Four typed characters put the cursor at column 12 + 4 = 16 of row 7, where it must return
  // after each window is drawn.
  rig.s.question.answer = "iron";
  // Light grey differs from the white and yellow of the reference window, so the check below can
  // tell whether the editor's colours were put back.
  rig.s.window.fg = kLightGrey;
  rig.s.window.bg = kBlue;

  ShowPositiveReference(rig.s);
  EXPECT_EQ(rig.s.question.itemMark, 3);
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kPositive);
  EXPECT_EQ(rig.con.CursorRow(), 7);
  EXPECT_EQ(rig.con.CursorCol(), 16);  // after the answer
  EXPECT_EQ(rig.con.Fg(), kLightGrey);
  EXPECT_EQ(rig.con.Bg(), kBlue);

  // Opening the other window costs a further mark, from 3 to 2, and replaces the record of which
  // window is open.
  ShowNegativeReference(rig.s);
  EXPECT_EQ(rig.s.question.itemMark, 2);
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kNegative);

  // A redraw of the open window costs nothing; with the F1 window open it is
  // drawn over the lower right of the reference window (the callers draw it
  // again once the mark is given back).
  rig.s.ledger.f1Pinned = true;
  RedrawOpenReference(rig.s);
  EXPECT_EQ(rig.s.question.itemMark, 2);
  EXPECT_EQ(rig.s.question.openReference, OpenReference::kNegative);
  // The F1 window starts at row 20, so the F3 title on row 16 stays whole.
  EXPECT_EQ(rig.Text(16, 53, 28), " F3 OXY-ACID COMPOUND IONS ┐");
  EXPECT_EQ(rig.Text(20, 38, 4), "┌ F1");
  // Columns 37 and 38 straddle the left edge of the F1 window: brown belongs to it, and magenta to
  // the reference window still visible beside it.
  EXPECT_EQ(rig.At(25, 38).bg, kBrown);
  EXPECT_EQ(rig.At(25, 37).bg, kMagenta);
  EXPECT_EQ(rig.con.CursorCol(), 16);

  rig.s.question.openReference = OpenReference::kNone;
  RedrawOpenReference(rig.s);  // nothing open: nothing drawn, nothing given back
  EXPECT_EQ(rig.s.question.itemMark, 2);
}

}  // namespace
}  // namespace iondril
