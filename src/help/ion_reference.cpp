#include "help/ion_reference.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chem/draw_rules.h"
#include "chem/marks.h"
#include "entry/formula_display.h"
#include "help/settings_window.h"
#include "screen/cp437.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

constexpr int kFrameRow = 16;  // the frame covers rows 16 to 25
constexpr int kFrameHeight = 9;
constexpr int kFirstTableRow = 17;
constexpr int kFrameInner = 78;
constexpr int kFirstCellCol = 3;

// How a chart writes an ion of the tables: its symbol or formula with the
// charge, drawn as a chemical text, then a blank and its name.
enum class CellForm {
  kPadded,        // the symbol padded to two characters and the charge: "Na+1 sodium"
  kTwoCharges,    // the symbol padded to two and both charges: "Fe+2,+3 iron"
  kCompound,      // the formula and the charge: "ClO3-1 chlorate"
  kShortened,     // the same, "hydrogen" in the name shortened: "HCO3-1 hyd. carbonate"
  kHydrogenForm,  // an ion the drill does not ask, one hydrogen on: "HSO5-1 hyd. persulfate"
};

enum class IonTable { kNegative, kPositive };

// One ion in a chart's layout, at its row and column, by the formula (or
// symbol) the tables hold for it.
struct ChartCell {
  int row;
  int col;
  std::string ion;
  CellForm form = CellForm::kCompound;
  std::string lead = "";        // before the formula: " IO3" stands under "ClO3"
  std::string pad = "";         // before the name's blank, to line names up
  std::string tail = "";        // after the name
  std::string prefix = "hyd.";  // kHydrogenForm: what the name says of the hydrogen
  IonTable table = IonTable::kNegative;
};

// A text of a chart that is no ion: the Latin stems, what the endings mean.
struct ChartText {
  int row;
  int col;
  std::string text;
};

// A chart as laid out for the built-in tables: the ions in their places, its
// other texts, the ions of its classes it leaves out, and the places where an
// ion the layout does not know is shown instead, in `spareForm`.
struct ChartLayout {
  std::vector<ChartCell> cells;
  std::vector<ChartText> texts;
  std::vector<std::string> leftOut;
  std::vector<std::pair<int, int>> spares;
  CellForm spareForm = CellForm::kCompound;
};

// One cell of a table row: a chemical text drawn as a formula (subscripts and
// charges), then a plain text written as it stands.
struct TableCell {
  int col;
  std::string chem;
  std::string plain;
};

using Table = std::map<int, std::vector<TableCell>>;  // row -> cells left to right

// Writes the rows from column 1: the frame's line again, then each cell at
// its column (one blank before a cell of column 3, a tab to any other).
void WriteTable(Session& s, const Table& table) {
  Console& con = s.con;
  for (const auto& [row, cells] : table) {
    con.Locate(row, 1);
    con.Print(Chr(kBoxVertical));
    for (const TableCell& cell : cells) {
      if (cell.col == kFirstCellCol)
        con.Print(" ");
      else
        con.PrintTab(cell.col);
      DrawFormula(con, s.fontSubscripts, cell.chem);
      con.Print(cell.plain);
    }
  }
}

void Place(Table& table, int row, TableCell cell) {
  std::vector<TableCell>& cells = table[row];
  const auto after = std::find_if(cells.begin(), cells.end(),
                                  [&](const TableCell& c) { return c.col > cell.col; });
  cells.insert(after, std::move(cell));
}

// The entries of the tables a window lists: first to last.
struct EntrySpan {
  IonTable table;
  int first;
  int last;
};

EntrySpan PositiveSpan(const IonTables& ions, bool twoStates) {
  if (twoStates) return {IonTable::kPositive, ions.monoCount + 1, ions.monoCount + ions.multiCount};
  return {IonTable::kPositive, 1, ions.monoCount};
}

// The negative ions of classes `first` to `last` (0 simple to 4 special).
EntrySpan ClassSpan(const IonTables& ions, NegativeClass first, NegativeClass last) {
  int from = 1;
  for (int k = 1; k <= static_cast<int>(first); ++k) from += ions.classCount[k];
  int to = from - 1;
  for (int k = static_cast<int>(first) + 1; k <= static_cast<int>(last) + 1; ++k)
    to += ions.classCount[k];
  return {IonTable::kNegative, from, to};
}

// The entries a window of the negative class lists: the derivative window
// shows the oxy-acid ions beside their derivatives.
EntrySpan NegativeWindowSpan(const IonTables& ions, NegativeClass c) {
  if (c == NegativeClass::kDerivative) return ClassSpan(ions, NegativeClass::kOxyAcid, c);
  return ClassSpan(ions, c, c);
}

// The key of an entry: its formula, or a positive ion's symbol.
const std::string& EntryKey(const IonTables& ions, IonTable table, int entry) {
  return table == IonTable::kPositive ? ions.positive[entry].symbol : ions.negative[entry].formula;
}

// The entry of the tables with the key `ion`, or 0.
int FindEntry(const IonTables& ions, IonTable table, const std::string& ion) {
  const int size = table == IonTable::kPositive ? static_cast<int>(ions.positive.size())
                                                : static_cast<int>(ions.negative.size());
  for (int i = 1; i < size; ++i)
    if (!ion.empty() && EntryKey(ions, table, i) == ion) return i;
  return 0;
}

std::string Padded(std::string symbol) {
  if (symbol.size() < 2) symbol.resize(2, ' ');
  return symbol;
}

// "hydrogen sulfide" -> "hyd. sulfide", "monohydrogen phosphite" -> "monohyd. phosphite".
std::string Shortened(const std::string& name) {
  const std::size_t at = name.find("hydrogen");
  if (at == std::string::npos || name.find(' ') < at) return name;
  return name.substr(0, at) + "hyd." + name.substr(at + 8);
}

// The cell of an entry in a form, at `col`.
TableCell EntryCell(const IonTables& ions, IonTable table, int entry, const ChartCell& layout) {
  if (table == IonTable::kPositive) {
    const PositiveIon& ion = ions.positive[entry];
    const std::string name = " " + ion.name + layout.tail;
    switch (layout.form) {
      case CellForm::kPadded:
        return {layout.col, Padded(ion.symbol) + "+" + ion.charge[0], name};
      case CellForm::kTwoCharges:
        return {layout.col, Padded(ion.symbol) + "+" + ion.charge[1] + ",+" + ion.charge[2], name};
      default:
        return {layout.col, layout.lead + ion.symbol + "+" + ion.charge[0], layout.pad + name};
    }
  }
  const NegativeIon& ion = ions.negative[entry];
  switch (layout.form) {
    case CellForm::kPadded:
      return {layout.col, Padded(ion.formula) + "-" + ion.charge, " " + ion.name + layout.tail};
    case CellForm::kHydrogenForm: {
      const int charge = ion.charge.empty() ? 0 : ion.charge[0] - '0';
      return {layout.col, "H" + ion.formula + "-" + std::to_string(charge - 1),
              layout.pad + " " + layout.prefix + " " + ion.name};
    }
    case CellForm::kShortened:
      return {layout.col, layout.lead + ion.formula + "-" + ion.charge,
              layout.pad + " " + Shortened(ion.name) + layout.tail};
    default:
      return {layout.col, layout.lead + ion.formula + "-" + ion.charge,
              layout.pad + " " + ion.name + layout.tail};
  }
}

// The columns a cell at `col` of `row` may use: up to the next cell, or the frame.
int RoomAt(const Table& table, int row, int col) {
  int end = kFrameInner + 2;
  const auto found = table.find(row);
  if (found != table.end()) {
    for (const TableCell& cell : found->second)
      if (cell.col > col) end = std::min(end, cell.col - 1);
  }
  return end - col;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// [negative entry]: the ions a chart shows; empty: every ion of the tables.
// Real compounds only shows the negative ions its run asks, and of the ions
// with a hydrogen added, which no question asks, none; their places stay blank.
using ShownIons = std::vector<bool>;

bool Shown(const ShownIons& shown, IonTable table, int entry, CellForm form) {
  if (shown.empty() || table == IonTable::kPositive) return true;
  return form != CellForm::kHydrogenForm && shown[static_cast<std::size_t>(entry)];
}

// The table of a chart: the layout's ions as the tables hold them now, its
// texts, and each ion of `span` the layout does not place at a spare place,
// as far as there are spare places and room in them; of the ions, those shown.
Table ChartTable(const IonTables& ions, const ChartLayout& layout, const EntrySpan& span,
                 const ShownIons& shown = {}) {
  Table table;
  std::vector<std::string> placed = layout.leftOut;
  for (const ChartCell& cell : layout.cells) {
    const int entry = FindEntry(ions, cell.table, cell.ion);
    if (cell.form != CellForm::kHydrogenForm) placed.push_back(cell.ion);
    if (entry != 0 && Shown(shown, cell.table, entry, cell.form))
      Place(table, cell.row, EntryCell(ions, cell.table, entry, cell));
  }
  for (const ChartText& text : layout.texts) Place(table, text.row, {text.col, "", text.text});
  auto spare = layout.spares.begin();
  for (int i = span.first; i <= span.last; ++i) {
    if (Contains(placed, EntryKey(ions, span.table, i))) continue;
    if (!Shown(shown, span.table, i, layout.spareForm)) continue;
    for (; spare != layout.spares.end(); ++spare) {
      const auto [row, col] = *spare;
      TableCell cell =
          EntryCell(ions, span.table, i, {.row = row, .col = col, .form = layout.spareForm});
      const int room = RoomAt(table, row, col) - static_cast<int>(cell.chem.size());
      if (room < 2) continue;  // not even the formula and a letter of the name
      if (static_cast<int>(cell.plain.size()) > room) cell.plain.resize(room);
      Place(table, row, std::move(cell));
      ++spare;
      break;
    }
  }
  return table;
}

// Lays out one ion of a table in the chart's spare form.
void AddIon(ChartLayout& layout, IonTable table, int row, int col, const char* ion) {
  layout.cells.push_back(
      {.row = row, .col = col, .ion = ion, .form = layout.spareForm, .table = table});
}

ChartLayout SingleStateLayout(bool ammonium) {
  ChartLayout layout;
  layout.spareForm = CellForm::kPadded;
  const auto add = [&](int row, int col, const char* symbol) {
    AddIon(layout, IonTable::kPositive, row, col, symbol);
  };
  add(17, 3, "H");
  add(18, 3, "Li");
  add(18, 20, "Be");
  add(18, 37, "Ag");
  add(18, 51, "B");
  add(19, 3, "Na");
  add(19, 20, "Mg");
  add(19, 51, "Al");
  add(19, 67, "Si");
  add(20, 3, "K");
  add(20, 20, "Ca");
  add(20, 37, "Zn");
  add(21, 20, "Ba");
  // Ammonium has a row of its own, shown only when the question is on it.
  if (ammonium)
    layout.cells.push_back(
        {.row = 22, .col = 3, .ion = "NH4", .tail = " ", .table = IonTable::kPositive});
  else
    layout.leftOut.push_back("NH4");
  layout.spares = {{17, 20}, {17, 37}, {17, 51}, {17, 67}, {18, 67}, {19, 37},
                   {20, 51}, {20, 67}, {21, 3},  {21, 37}, {21, 51}, {21, 67}};
  return layout;
}

// The two-state ions; the types with OUS/IC names spread the rows to add the
// Latin stems and what the endings mean.
ChartLayout TwoStateLayout(bool ousIcNames) {
  ChartLayout layout;
  layout.spareForm = CellForm::kTwoCharges;
  const auto add = [&](int row, int col, const char* symbol) {
    AddIon(layout, IonTable::kPositive, row, col, symbol);
  };
  add(17, 23, "C");
  add(17, 43, "N");
  add(18, 3, "Mn");
  add(18, 43, "P");
  add(18, 64, "S");
  add(19, 3, "Fe");
  add(19, 43, "As");
  const int copperRow = ousIcNames ? 21 : 20;
  const int mercuryRow = ousIcNames ? 23 : 21;
  add(copperRow, 3, "Cu");
  add(copperRow, 23, "Sn");
  add(copperRow, 43, "Sb");
  add(mercuryRow, 3, "Hg");
  add(mercuryRow, 23, "Pb");
  if (ousIcNames) {
    layout.texts = {{20, 11, "ferrum"},  {22, 11, "cuprum"},
                    {22, 31, "stannum"}, {23, 53, "lower oxidation state -OUS"},
                    {24, 31, "plumbum"}, {24, 53, "upper oxidation state  -IC"}};
    layout.spares = {{17, 3}, {17, 64}, {18, 23}, {19, 23}, {19, 64}, {21, 64}};
  } else {
    layout.spares = {{17, 3}, {17, 64}, {18, 23}, {19, 23}, {19, 64}, {20, 64}, {21, 64}};
  }
  return layout;
}

ChartLayout SimpleLayout() {
  ChartLayout layout;
  layout.spareForm = CellForm::kPadded;
  const auto add = [&](int row, int col, const char* formula) {
    AddIon(layout, IonTable::kNegative, row, col, formula);
  };
  add(17, 66, "H");
  add(18, 18, "C");
  add(18, 33, "N");
  add(18, 50, "O");
  add(18, 66, "F");
  add(19, 33, "P");
  add(19, 50, "S");
  add(19, 66, "Cl");
  add(20, 33, "As");
  add(20, 66, "Br");
  add(21, 33, "Sb");
  add(21, 66, "I");
  layout.spares = {{17, 18}, {17, 33}, {17, 50}, {19, 18}, {20, 18}, {20, 50}, {21, 18}, {21, 50}};
  return layout;
}

ChartLayout OxyAcidLayout() {
  ChartLayout layout;
  // The formulas of the first column stand with their oxygen under ClO3's.
  layout.cells = {{.row = 17, .col = 26, .ion = "ClO3"},
                  {.row = 17, .col = 45, .ion = "CO3"},
                  {.row = 17, .col = 63, .ion = "PO4"},
                  {.row = 19, .col = 26, .ion = "BrO3"},
                  {.row = 19, .col = 45, .ion = "SO4"},
                  {.row = 21, .col = 26, .ion = "IO3", .lead = " "},
                  {.row = 23, .col = 26, .ion = "NO3", .lead = " "}};
  layout.spares = {{19, 63}, {21, 45}, {21, 63}, {23, 45}, {23, 63},
                   {17, 3},  {19, 3},  {21, 3},  {23, 3}};
  return layout;
}

// The derivative window's fixed columns: the carbon, sulfur and phosphorus
// families, from per-...-ate down to hypo-...-ite.
ChartLayout DerivativeLayout() {
  ChartLayout layout;
  const auto family = [&](int col, const char* element, std::array<const char*, 4> endings) {
    for (int k = 0; k < 4; ++k) {
      const std::string formula = std::string(element) + endings[k];
      // A shorter formula's name stands in line with the others.
      const std::string pad(formula.size() < 3 ? 1 : 0, ' ');
      layout.cells.push_back({.row = 17 + 2 * k, .col = col, .ion = formula, .pad = pad});
    }
  };
  family(22, "C", {"O4", "O3", "O2", "O"});
  family(42, "S", {"O5", "O4", "O3", "O2"});
  family(61, "P", {"O5", "O4", "O3", "O2"});
  return layout;
}

ChartLayout AcidOxyAcidLayout() {
  ChartLayout layout;
  layout.cells = {
      {.row = 17, .col = 3, .ion = "HCO4", .form = CellForm::kShortened},
      {.row = 17, .col = 29, .ion = "SO5", .form = CellForm::kHydrogenForm},
      {.row = 17, .col = 55, .ion = "PO4", .form = CellForm::kHydrogenForm, .prefix = "monohyd."},
      {.row = 19, .col = 3, .ion = "HCO3", .form = CellForm::kShortened},
      {.row = 19, .col = 29, .ion = "HSO4"},
      {.row = 19, .col = 55, .ion = "HPO3", .form = CellForm::kShortened},
      {.row = 21, .col = 3, .ion = "CO2", .form = CellForm::kHydrogenForm},
      {.row = 21, .col = 29, .ion = "HSO3"},
      {.row = 21, .col = 55, .ion = "H2PO4", .form = CellForm::kShortened},
      {.row = 23, .col = 3, .ion = "CO", .form = CellForm::kHydrogenForm, .pad = " "},
      {.row = 23, .col = 29, .ion = "SO2", .form = CellForm::kHydrogenForm},
      {.row = 23, .col = 55, .ion = "H2PO3", .form = CellForm::kShortened},
  };
  // Monohydrogen phosphate stands where monohydrogen perphosphate would.
  layout.leftOut = {"HPO5"};
  return layout;
}

ChartLayout SpecialLayout(const IonTables& ions) {
  ChartLayout layout;
  const std::string acetate = ions.negative[ions.acetateEntry].formula;
  layout.cells = {
      {.row = 17, .col = 3, .ion = "NH4", .table = IonTable::kPositive},
      {.row = 17, .col = 19, .ion = "OH"},
      {.row = 17, .col = 38, .ion = acetate},
      {.row = 17, .col = 60, .ion = "CrO4"},
      {.row = 19, .col = 19, .ion = "CN"},
      {.row = 19, .col = 38, .ion = "C2O4"},
      {.row = 19, .col = 60, .ion = "Cr2O7"},
      {.row = 21, .col = 19, .ion = "OCN"},
      {.row = 21, .col = 38, .ion = "HC2O4", .form = CellForm::kShortened},
      {.row = 21, .col = 60, .ion = "MnO4"},
      {.row = 23, .col = 19, .ion = "SCN"},
      {.row = 23, .col = 38, .ion = "S2O3"},
      {.row = 23, .col = 60, .ion = "HS", .form = CellForm::kShortened},
  };
  layout.spares = {{19, 3}, {21, 3}, {23, 3}};
  return layout;
}

// The element of an oxy-acid formula: what comes before its oxygen ("Cl" of "ClO2").
std::string OxyAcidElement(const std::string& formula) {
  return formula.substr(0, formula.find('O'));
}

// The row of an oxy-acid family member in the derivative window's first
// column: per-...-ate, -ate, -ite, hypo-...-ite.
int FamilyRow(const std::string& name) {
  if (name.rfind("per", 0) == 0) return 17;
  if (name.rfind("hypo", 0) == 0) return 23;
  if (name.size() >= 3 && name.compare(name.size() - 3, 3, "ite") == 0) return 21;
  return 19;
}

// The families of the derivative window's first column: the elements of the
// oxy-acid and derivative ions that the fixed columns do not show, in the
// tables' order (chlorine, bromine, iodine, nitrogen).
std::vector<std::string> FirstColumnFamilies(const IonTables& ions) {
  std::vector<std::string> fixed;
  for (const ChartCell& cell : DerivativeLayout().cells) fixed.push_back(OxyAcidElement(cell.ion));
  std::vector<std::string> families;
  const EntrySpan span = NegativeWindowSpan(ions, NegativeClass::kDerivative);
  for (int i = span.first; i <= span.last; ++i) {
    const std::string element = OxyAcidElement(ions.negative[i].formula);
    if (!Contains(fixed, element) && !Contains(families, element)) families.push_back(element);
  }
  return families;
}

// The derivative family of the question's negative ion, or one drawn at random
// for an ion of the fixed columns.
std::string DerivativeFamily(Session& s, const std::vector<std::string>& families) {
  if (families.empty()) return "";
  const std::string element = OxyAcidElement(s.ions.negative[s.question.negativeIndex].formula);
  if (Contains(families, element)) return element;
  return families[static_cast<std::size_t>(s.con.Random() * static_cast<double>(families.size()))];
}

// The first column's cells for a family: each member at its row, the first
// to claim a row keeping it.
std::vector<ChartCell> FamilyCells(const IonTables& ions, const std::string& element) {
  std::vector<ChartCell> cells;
  std::vector<int> rows;
  const EntrySpan span = NegativeWindowSpan(ions, NegativeClass::kDerivative);
  for (int i = span.first; i <= span.last; ++i) {
    const NegativeIon& ion = ions.negative[i];
    const int row = FamilyRow(ion.name);
    if (OxyAcidElement(ion.formula) != element || std::count(rows.begin(), rows.end(), row))
      continue;
    rows.push_back(row);
    cells.push_back({.row = row, .col = kFirstCellCol, .ion = ion.formula});
  }
  return cells;
}

// The negative ions the session's charts show (ShownIons).
ShownIons ShownNegativeIons(const Session& s) {
  if (s.settings.realCompounds == nullptr) return {};
  return NegativeIonsAsked(s.ions, s.settings);
}

Table DerivativeTable(Session& s) {
  ChartLayout layout = DerivativeLayout();
  const std::vector<std::string> families = FirstColumnFamilies(s.ions);
  for (ChartCell& cell : FamilyCells(s.ions, DerivativeFamily(s, families)))
    layout.cells.push_back(std::move(cell));
  // The other families' ions are the first column's when their family is shown.
  for (const std::string& element : families)
    for (const ChartCell& cell : FamilyCells(s.ions, element)) layout.leftOut.push_back(cell.ion);
  return ChartTable(s.ions, layout, NegativeWindowSpan(s.ions, NegativeClass::kDerivative),
                    ShownNegativeIons(s));
}

// The layout of the window of a negative class, with the entries it lists.
ChartLayout NegativeLayout(const IonTables& ions, NegativeClass c) {
  switch (c) {
    case NegativeClass::kSimple:
      return SimpleLayout();
    case NegativeClass::kOxyAcid:
      return OxyAcidLayout();
    case NegativeClass::kDerivative:
      return DerivativeLayout();
    case NegativeClass::kAcidOxyAcid:
      return AcidOxyAcidLayout();
    case NegativeClass::kSpecial:
      break;
  }
  return SpecialLayout(ions);
}

// The steps after a reference table is drawn: its cost, the F1 window over
// it, the cursor after the answer, and which window is open.
void FinishReference(Session& s, OpenReference which) {
  s.con.Announce({kFrameRow, 1, kFrameRow + kFrameHeight, kFrameInner + 2});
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
                   .height = kFrameHeight,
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
  const IonTables& ions = s.ions;
  if (s.question.stateSelector == kSingleState) {
    ReferenceFrame(s, " F2 MONO-OXIDATION STATES OF ELEMENTS ", "", kBlue);
    const bool ammonium = s.question.positiveIndex == ions.monoCount;
    WriteTable(s, ChartTable(ions, SingleStateLayout(ammonium), PositiveSpan(ions, false)));
  } else {
    ReferenceFrame(s, " F2 MULTI-OXIDATION STATES OF ELEMENTS ", "", kBlue);
    const bool ousIcNames = s.settings.questionType != QuestionType::kStockOnly;
    WriteTable(s, ChartTable(ions, TwoStateLayout(ousIcNames), PositiveSpan(ions, true)));
  }
  FinishReference(s, OpenReference::kPositive);
}

void ShowNegativeReference(Session& s) {
  static const char* const kTitles[] = {
      " F3 NEGATIVE ION OXIDATION STATES ", " F3 OXY-ACID COMPOUND IONS ",
      " F3 DER. OXY-ACID COMPOUND IONS ", " F3 ACID OXY-ACID COMPOUND IONS ",
      " F3 SPECIAL COMPOUND IONS "};
  s.con.SetColor(kBrightWhite, kMagenta);
  const NegativeClass c = s.question.negativeClass;
  ReferenceFrame(s, "", kTitles[static_cast<int>(c)], kMagenta);
  if (c == NegativeClass::kDerivative)
    WriteTable(s, DerivativeTable(s));
  else
    WriteTable(s, ChartTable(s.ions, NegativeLayout(s.ions, c), NegativeWindowSpan(s.ions, c),
                             ShownNegativeIons(s)));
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

std::vector<std::string> UnchartedIons(const IonTables& ions) {
  std::vector<std::string> faults;
  const auto check = [&](const std::string& chart, const ChartLayout& layout,
                         const EntrySpan& span) {
    std::vector<std::string> placed = layout.leftOut;
    for (const ChartCell& cell : layout.cells) {
      if (FindEntry(ions, cell.table, cell.ion) == 0)
        faults.push_back("the " + chart + " chart shows " + cell.ion + ", which the tables lack");
      if (cell.form != CellForm::kHydrogenForm) placed.push_back(cell.ion);
    }
    for (int i = span.first; i <= span.last; ++i) {
      const std::string& key = EntryKey(ions, span.table, i);
      if (!Contains(placed, key))
        faults.push_back(key + " has no place of its own in the " + chart + " chart");
    }
  };
  ChartLayout single = SingleStateLayout(true);
  check("F2 single-state", single, PositiveSpan(ions, false));
  for (bool ousIcNames : {false, true})
    check("F2 two-state", TwoStateLayout(ousIcNames), PositiveSpan(ions, true));
  static const char* const kNames[] = {"F3 simple", "F3 oxy-acid", "F3 derivative",
                                       "F3 acid oxy-acid", "F3 special"};
  for (NegativeClass c :
       {NegativeClass::kSimple, NegativeClass::kOxyAcid, NegativeClass::kDerivative,
        NegativeClass::kAcidOxyAcid, NegativeClass::kSpecial}) {
    ChartLayout layout = NegativeLayout(ions, c);
    if (c == NegativeClass::kDerivative) {
      for (const std::string& element : FirstColumnFamilies(ions))
        for (ChartCell& cell : FamilyCells(ions, element)) layout.cells.push_back(std::move(cell));
    }
    check(kNames[static_cast<int>(c)], layout, NegativeWindowSpan(ions, c));
  }
  return faults;
}

}  // namespace iondril
