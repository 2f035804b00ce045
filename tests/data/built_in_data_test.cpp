// The built-in data as designed: the facts of its tables that the drill and
// its pages rely on, and the reference charts laid out for it. A change to the
// data file shows here (and in the generated regions of the teachers' page
// and the man page), not in the tests of what the drill does with the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/chem_fixture.h"
#include "chem/compound_catalogue.h"
#include "chem/ion_tables.h"
#include "help/help_fixture.h"
#include "help/ion_reference.h"

namespace iondril {
namespace {

using testing::AskQuestion;
using testing::BuiltInIons;
using testing::Cells;
using testing::Compound;
using testing::ExpectFramedRow;
using testing::Rig;

// An entry as a text: "name formula charge" or for a two-state ion "name
// symbol lower upper".
std::string NegativeText(const IonTables& t, int entry) {
  const NegativeIon& ion = t.negative[entry];
  return ion.name + " " + ion.formula + " " + ion.charge;
}
std::string PositiveText(const IonTables& t, int entry) {
  const PositiveIon& ion = t.positive[entry];
  if (ion.charge[0].empty())
    return ion.name + " " + ion.symbol + " " + ion.charge[1] + " " + ion.charge[2];
  return ion.name + " " + ion.symbol + " " + ion.charge[0];
}

TEST(BuiltInData, TablesAsDesigned) {
  const IonTables& t = BuiltInIons();
  const int m = t.monoCount, n = t.multiCount;
  const auto& c = t.classCount;
  const int s = c[1], o = c[2], d = c[3], a = c[4], p = c[5];
  int negativeSlots = 0, positiveSlots = 0;
  for (const SulphurSlot& slot : t.negativeSulphur) negativeSlots += slot.entry != 0;
  for (const SulphurSlot& slot : t.positiveSulphur) positiveSlots += slot.entry != 0;
  const std::vector<AskableCompound>& catalogue = testing::BuiltInCatalogue();
  std::size_t names = 0;
  for (const AskableCompound& compound : catalogue) {
    for (const CatalogueName& name : compound.names) names += name.sulphurSpelling ? 0 : 1;
  }
  struct Fact {
    const char* what;
    std::string value;
    std::string designed;
  };
  const std::vector<Fact> facts = {
      {"single-state and two-state ions, the non-metals among them",
       std::to_string(m) + " " + std::to_string(n) + " " + std::to_string(t.nonmetalTail),
       "14 12 4"},
      {"negative ions by class",
       std::to_string(s) + " " + std::to_string(o) + " " + std::to_string(d) + " " +
           std::to_string(a) + " " + std::to_string(p),
       "12 7 21 8 12"},
      {"the first single-state ion", PositiveText(t, 1), "hydrogen H 1"},
      {"the last single-state ion", PositiveText(t, m), "ammonium NH4 1"},
      {"the first two-state ion", PositiveText(t, m + 1), "copper Cu 1 2"},
      {"the first non-metal", PositiveText(t, m + n - t.nonmetalTail + 1), "nitrogen N 3 5"},
      {"the last two-state ion", PositiveText(t, m + n), "sulfur S 4 6"},
      {"the positive end marker", t.positive[m + n + 1].name, "end"},
      {"the first simple ion", NegativeText(t, 1), "hydride H 1"},
      {"the last simple ion", NegativeText(t, s), "carbide C 4"},
      {"the first oxy-acid ion", NegativeText(t, s + 1), "chlorate ClO3 1"},
      {"the last oxy-acid ion", NegativeText(t, s + o), "phosphate PO4 3"},
      {"the first derivative ion", NegativeText(t, s + o + 1), "perchlorate ClO4 1"},
      {"the last derivative ion", NegativeText(t, s + o + d), "hypophosphite PO2 3"},
      {"the first acid oxy-acid ion", NegativeText(t, s + o + d + 1), "hydrogen carbonate HCO3 1"},
      {"the last acid oxy-acid ion", NegativeText(t, s + o + d + a),
       "monohydrogen perphosphate HPO5 2"},
      {"the first special ion", NegativeText(t, s + o + d + a + 1), "hydroxide OH 1"},
      {"the last special ion", NegativeText(t, s + o + d + a + p), "thiocyanate SCN 1"},
      {"the negative end marker", t.negative[s + o + d + a + p + 1].name, "end"},
      {"the acetate entry and its other forms",
       NegativeText(t, t.acetateEntry) + " " + t.acetateFormulas[1] + " " + t.acetateFormulas[2],
       "acetate CH3CO2 1 CH3COO C2H3O2"},
      {"sulphur spellings of positive and negative ions",
       std::to_string(positiveSlots) + " " + std::to_string(negativeSlots), "3 10"},
      {"the compounds the drill can ask, and their names in one spelling",
       std::to_string(catalogue.size()) + " " + std::to_string(names), "1800 2888"},
      {"the last sulphur spelling, thiocyanate's own name",
       t.negative[t.negativeSulphur[negativeSlots].entry].name + " " +
           t.negativeSulphur[negativeSlots].text,
       "thiocyanate thiocyanate"},
  };
  for (const Fact& fact : facts) EXPECT_EQ(fact.value, fact.designed) << fact.what;
  // Each sulphur slot holds its entry's other spelling.
  for (const SulphurSlot& slot : t.negativeSulphur) {
    if (slot.entry == 0) continue;
    EXPECT_EQ(slot.text, SulphurSpelling(t.negative[slot.entry].name));
  }
}

const Compound kSodiumChloride{"sodium", kSingleState, "chloride"};
const Compound kAmmoniumNitrate{"ammonium", kSingleState, "nitrate"};
const Compound kIronIIIChloride{"iron", kUpperState, "chloride"};
const Compound kIronIIChloride{"iron", kLowerState, "chloride"};
const Compound kSodiumNitrate{"sodium", kSingleState, "nitrate"};
const Compound kSodiumHypobromite{"sodium", kSingleState, "hypobromite"};
const Compound kSodiumHydrogenCarbonate{"sodium", kSingleState, "hydrogen carbonate"};
const Compound kSodiumAcetate{"sodium", kSingleState, "acetate"};

struct TableCase {
  const char* what;
  Compound compound;
  int questionType;
  bool positiveWindow;
  std::vector<std::pair<int, Cells>> rows;  // rows 17 to 24, each in full
};

// The F2 and F3 charts as laid out for the built-in tables, every table in
// two-line mode, where each cell reads as plain text and the subscripts stand
// on the row below; and no ion of the tables is left without a place.
TEST(BuiltInData, ChartsAsLaidOut) {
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
    Rig rig;
    rig.LoadData(false);
    AskQuestion(rig, c.compound);
    rig.s.settings.questionType = testing::Type(c.questionType);
    if (c.positiveWindow)
      ShowPositiveReference(rig.s);
    else
      ShowNegativeReference(rig.s);
    for (const auto& [row, cells] : c.rows) ExpectFramedRow(rig, row, cells);
  }
  EXPECT_EQ(UnchartedIons(BuiltInIons()), std::vector<std::string>{});
}

}  // namespace
}  // namespace iondril
