#include "help/ion_reference.h"

#include <algorithm>
#include <array>
#include <vector>

#include "entry/formula_display.h"
#include "help/settings_window.h"
#include "judge/marks.h"
#include "screen/cp437.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

constexpr int kFrameRow = 16;  // the frame covers rows 16 to 25
constexpr int kFirstTableRow = 17;
constexpr int kFrameInner = 78;
constexpr int kFirstCellCol = 3;

// One cell of a table row: a chemical text drawn as a formula (subscripts and
// charges), then a plain text written as it stands.
struct TableCell {
  int col;
  std::string chem;
  std::string plain;
};

struct TableRow {
  int row;
  std::vector<TableCell> cells;
};

using Table = std::vector<TableRow>;

// Writes the rows from column 1: the frame's line again, then each cell at
// its column (one blank before a cell of column 3, a tab to any other).
void WriteTable(Session& s, const Table& table) {
  Console& con = s.con;
  for (const TableRow& row : table) {
    con.Locate(row.row, 1);
    con.Print(Chr(kBoxVertical));
    for (const TableCell& cell : row.cells) {
      if (cell.col == kFirstCellCol)
        con.Print(" ");
      else
        con.PrintTab(cell.col);
      DrawFormula(con, s.fontSubscripts, cell.chem);
      con.Print(cell.plain);
    }
  }
}

// The current name of the negative ion whose formula is `formula`.
std::string NegativeName(const IonTables& ions, const std::string& formula) {
  for (size_t i = 1; i < ions.negative.size(); ++i) {
    if (ions.negative[i].formula == formula) return ions.negative[i].name;
  }
  return "";
}

// The current name of the positive ion sulfur.
std::string SulfurName(const IonTables& ions) {
  for (size_t i = 1; i < ions.positive.size(); ++i) {
    if (ions.positive[i].symbol == "S") return ions.positive[i].name;
  }
  return "";
}

// The element of an oxy-acid formula: what comes before its oxygen ("Cl" of "ClO2").
std::string OxyAcidElement(const std::string& formula) {
  return formula.substr(0, formula.find('O'));
}

// The derivative family of the question's negative ion (0 chlorine, 1 bromine,
// 2 iodine, 3 nitrogen), or a family drawn at random for any other ion.
int DerivativeFamily(Session& s) {
  static const std::array<std::string, 4> kFamilies = {"Cl", "Br", "I", "N"};
  const std::string element = OxyAcidElement(s.ions.negative[s.question.negativeIndex].formula);
  const auto found = std::find(kFamilies.begin(), kFamilies.end(), element);
  if (found != kFamilies.end()) return static_cast<int>(found - kFamilies.begin());
  return static_cast<int>(s.con.Random() * 4);
}

Table SingleStateTable(const Session& s) {
  Table table = {
      {17, {{3, "H +1", " hydrogen"}}},
      {18,
       {{3, "Li+1", " lithium"},
        {20, "Be+2", " beryllium"},
        {37, "Ag+1", " silver"},
        {51, "B +3", " boron"}}},
      {19,
       {{3, "Na+1", " sodium"},
        {20, "Mg+2", " magnesium"},
        {51, "Al+3", " aluminum"},
        {67, "Si+4", " silicon"}}},
      {20, {{3, "K +1", " potassium"}, {20, "Ca+2", " calcium"}, {37, "Zn+2", " zinc"}}},
      {21, {{20, "Ba+2", " barium"}}},
  };
  if (s.question.positiveIndex == s.ions.monoCount) {
    table.push_back({22, {{3, "NH4+1", " ammonium "}}});
  }
  return table;
}

Table TwoStateTable(const Session& s) {
  const TableCell carbon{23, "C +2,+4", " carbon"}, nitrogen{43, "N +3,+5", " nitrogen"};
  const TableCell manganese{3, "Mn+2,+4", " manganese"}, phosphorus{43, "P +3,+5", " phosphorus"};
  const TableCell sulfur{64, "S +4,+6", " " + SulfurName(s.ions)};
  const TableCell iron{3, "Fe+2,+3", " iron"}, arsenic{43, "As+3,+5", " arsenic"};
  const TableCell copper{3, "Cu+1,+2", " copper"}, tin{23, "Sn+2,+4", " tin"};
  const TableCell antimony{43, "Sb+3,+5", " antimony"};
  const TableCell mercury{3, "Hg+1,+2", " mercury"}, lead{23, "Pb+2,+4", " lead"};
  Table table = {{17, {carbon, nitrogen}}, {18, {manganese, phosphorus, sulfur}}};
  if (s.settings.questionType == QuestionType::kStockOnly) {
    table.push_back({19, {iron, arsenic}});
    table.push_back({20, {copper, tin, antimony}});
    table.push_back({21, {mercury, lead}});
    return table;
  }
  // The question types with OUS/IC names add the Latin stems and what the
  // endings mean.
  table.push_back({19, {iron, arsenic}});
  table.push_back({20, {{11, "", "ferrum"}}});
  table.push_back({21, {copper, tin, antimony}});
  table.push_back({22, {{11, "", "cuprum"}, {31, "", "stannum"}}});
  table.push_back({23, {mercury, lead, {53, "", "lower oxidation state -OUS"}}});
  table.push_back({24, {{31, "", "plumbum"}, {53, "", "upper oxidation state  -IC"}}});
  return table;
}

Table SimpleTable(const Session& s) {
  return {
      {17, {{66, "H -1", " hydride"}}},
      {18,
       {{18, "C -4", " carbide"},
        {33, "N -3", " nitride"},
        {50, "O -2", " oxide"},
        {66, "F -1", " fluoride"}}},
      {19,
       {{33, "P -3", " phosphide"},
        {50, "S -2", " " + NegativeName(s.ions, "S")},
        {66, "Cl-1", " chloride"}}},
      {20, {{33, "As-3", " arsenide"}, {66, "Br-1", " bromide"}}},
      {21, {{33, "Sb-3", " antimonide"}, {66, "I -1", " iodide"}}},
  };
}

Table OxyAcidTable(const Session& s) {
  return {
      {17, {{26, "ClO3-1", " chlorate"}, {45, "CO3-2", " carbonate"}, {63, "PO4-3", " phosphate"}}},
      {19, {{26, "BrO3-1", " bromate"}, {45, "SO4-2", " " + NegativeName(s.ions, "SO4")}}},
      {21, {{26, " IO3-1", " iodate"}}},
      {23, {{26, " NO3-1", " nitrate"}}},
  };
}

Table DerivativeTable(Session& s) {
  static const std::array<std::string, 4> kEndings = {"O4", "O3", "O2", "O"};
  static const std::array<std::string, 4> kElements = {"Cl", "Br", "I", "N"};
  const std::string element = kElements[DerivativeFamily(s)];
  std::array<TableCell, 4> family;
  for (size_t k = 0; k < kEndings.size(); ++k) {
    const std::string formula = element + kEndings[k];
    family[k] = {3, formula + "-1 " + NegativeName(s.ions, formula), ""};
  }
  const IonTables& ions = s.ions;
  return {
      {17,
       {family[0],
        {22, "CO4-2 ", "percarbonate"},
        {42, "SO5-2 ", NegativeName(ions, "SO5")},
        {61, "PO5-3 ", "perphosphate"}}},
      {19,
       {family[1],
        {22, "CO3-2 ", "carbonate"},
        {42, "SO4-2 ", NegativeName(ions, "SO4")},
        {61, "PO4-3 ", "phosphate"}}},
      {21,
       {family[2],
        {22, "CO2-2 ", "carbonite"},
        {42, "SO3-2 ", NegativeName(ions, "SO3")},
        {61, "PO3-3 ", "phosphite"}}},
      {23,
       {family[3],
        {22, "CO-2 ", " hypocarbonite"},
        {42, "SO2-2 ", NegativeName(ions, "SO2")},
        {61, "PO2-3 ", "hypophosphite"}}},
  };
}

Table AcidOxyAcidTable(const Session& s) {
  const IonTables& ions = s.ions;
  return {
      {17,
       {{3, "HCO4-1", " hyd. percarbonate"},
        {29, "HSO5-1", " hyd. " + NegativeName(ions, "SO5")},
        {55, "HPO4-2", " monohyd. phosphate"}}},
      {19,
       {{3, "HCO3-1", " hyd. carbonate"},
        {29, "HSO4-1", " " + NegativeName(ions, "HSO4")},
        {55, "HPO3-2", " monohyd. phosphite"}}},
      {21,
       {{3, "HCO2-1", " hyd. carbonite"},
        {29, "HSO3-1", " " + NegativeName(ions, "HSO3")},
        {55, "H2PO4-1", " dihyd. phosphate"}}},
      {23,
       {{3, "HCO-1", "  hyd. hypocarbonite"},
        {29, "HSO2-1", " hyd. " + NegativeName(ions, "SO2")},
        {55, "H2PO3-1", " dihyd. phosphite"}}},
  };
}

// "hyd. sulfide" from "hydrogen sulfide", in the spelling the table holds.
std::string ShortHydrogenName(const std::string& name) {
  return name.substr(0, 3) + "." + (name.size() > 8 ? name.substr(8) : "");
}

Table SpecialTable(const Session& s) {
  const IonTables& ions = s.ions;
  const std::string acetate = ions.negative[ions.acetateEntry].formula;
  return {
      {17,
       {{3, "NH4+1", " ammonium"},
        {19, "OH-1", " hydroxide"},
        {38, acetate + "-1", " acetate"},
        {60, "CrO4-2", " chromate"}}},
      {19, {{19, "CN-1", " cyanide"}, {38, "C2O4-2", " oxalate"}, {60, "Cr2O7-2", " dichromate"}}},
      {21,
       {{19, "OCN-1", " cyanate"},
        {38, "HC2O4-1", " hyd. oxalate"},
        {60, "MnO4-1", " permanganate"}}},
      {23,
       {{19, "SCN-1", " thiocyanate"},
        {38, "S2O3-2", " " + NegativeName(ions, "S2O3")},
        {60, "HS-1", " " + ShortHydrogenName(NegativeName(ions, "HS"))}}},
  };
}

// The steps after a reference table is drawn: its cost, the F1 window over
// it, the cursor after the answer, and which window is open.
void FinishReference(Session& s, OpenReference which) {
  s.question.itemMark -= marks::kReferenceWindowCost;
  if (s.ledger.f1Pinned) ShowSettingsWindow(s);
  PutCursorAfterAnswer(s);
  s.question.openReference = which;
  s.con.SetColor(s.window.fg, s.window.bg);
}

}  // namespace

void ReferenceFrame(Session& s, const std::string& leftTitle, const std::string& rightTitle,
                    int bg) {
  Console& con = s.con;
  const int fg = con.Fg();
  con.HideCursor();
  drawWindow(con, {.title = {"", leftTitle, ""},
                   .endFg = fg,
                   .endBg = bg,
                   .row = kFrameRow,
                   .height = 9,
                   .col = 1,
                   .width = kFrameInner + 2,
                   .frameFg = fg,
                   .bg = bg});
  // A right title ends the top line, just before its corner.
  if (!rightTitle.empty()) {
    con.PrintAt(kFrameRow, kFrameInner + 2 - static_cast<int>(rightTitle.size()), kYellow, bg,
                rightTitle);
    con.SetColor(fg, bg);
  }
  con.Locate(kFirstTableRow, 1);
}

void ShowPositiveReference(Session& s) {
  s.con.SetColor(kBrightWhite, kBlue);
  if (s.question.stateSelector == kSingleState) {
    ReferenceFrame(s, " F2 MONO-OXIDATION STATES OF ELEMENTS ", "", kBlue);
    WriteTable(s, SingleStateTable(s));
  } else {
    ReferenceFrame(s, " F2 MULTI-OXIDATION STATES OF ELEMENTS ", "", kBlue);
    WriteTable(s, TwoStateTable(s));
  }
  FinishReference(s, OpenReference::kPositive);
}

void ShowNegativeReference(Session& s) {
  s.con.SetColor(kBrightWhite, kMagenta);
  switch (s.question.negativeClass) {
    case NegativeClass::kSimple:
      ReferenceFrame(s, "", " F3 NEGATIVE ION OXIDATION STATES ", kMagenta);
      WriteTable(s, SimpleTable(s));
      break;
    case NegativeClass::kOxyAcid:
      ReferenceFrame(s, "", " F3 OXY-ACID COMPOUND IONS ", kMagenta);
      WriteTable(s, OxyAcidTable(s));
      break;
    case NegativeClass::kDerivative:
      ReferenceFrame(s, "", " F3 DER. OXY-ACID COMPOUND IONS ", kMagenta);
      WriteTable(s, DerivativeTable(s));
      break;
    case NegativeClass::kAcidOxyAcid:
      ReferenceFrame(s, "", " F3 ACID OXY-ACID COMPOUND IONS ", kMagenta);
      WriteTable(s, AcidOxyAcidTable(s));
      break;
    case NegativeClass::kSpecial:
    default:
      ReferenceFrame(s, "", " F3 SPECIAL COMPOUND IONS ", kMagenta);
      WriteTable(s, SpecialTable(s));
      break;
  }
  FinishReference(s, OpenReference::kNegative);
}

void RedrawOpenReference(Session& s) {
  if (s.question.openReference == OpenReference::kPositive)
    ShowPositiveReference(s);
  else if (s.question.openReference == OpenReference::kNegative)
    ShowNegativeReference(s);
  if (s.question.openReference != OpenReference::kNone)
    s.question.itemMark += marks::kReferenceWindowCost;
}

}  // namespace iondril
