#include "chem/ion_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/cp437.h"

namespace iondril {
namespace {

std::string Padded(std::string text) {
  text.resize(kInstructionWidth, ' ');
  return text;
}

const std::string kBlankLine(kInstructionWidth, ' ');

LoadedData Load(bool fontSubscripts) {
  LoadedData data;
  loadIonTables(fontSubscripts, data);
  return data;
}

TEST(IonTables, CountsAndSideTablesAfterLoading) {
  const IonTables t = Load(false).ions;
  EXPECT_EQ(t.monoCount, 14);
  EXPECT_EQ(t.multiCount, 12);
  EXPECT_EQ(t.nonmetalTail, 4);
  EXPECT_EQ(t.classCount, (std::array<int, 6>{0, 12, 7, 21, 8, 12}));
  EXPECT_EQ(t.acetateEntry, 53);
  EXPECT_EQ(t.acetateFormulas[1], "CH3COO");  // written unquoted after leading blanks
  EXPECT_EQ(t.acetateFormulas[2], "C2H3O2");
  EXPECT_EQ(t.negative[53].formula, "CH3CO2");
}

TEST(IonTables, PositiveTableEntryByEntry) {
  struct Row {
    const char* name;
    const char* ous;
    const char* ic;
    const char* symbol;
    const char* single;
    const char* low;
    const char* high;
  };
  const std::vector<Row> rows = {
      {"hydrogen", "", "", "H", "1", "", ""},
      {"lithium", "", "", "Li", "1", "", ""},
      {"sodium", "", "", "Na", "1", "", ""},
      {"potassium", "", "", "K", "1", "", ""},
      {"silver", "", "", "Ag", "1", "", ""},
      {"beryllium", "", "", "Be", "2", "", ""},
      {"magnesium", "", "", "Mg", "2", "", ""},
      {"calcium", "", "", "Ca", "2", "", ""},
      {"barium", "", "", "Ba", "2", "", ""},
      {"zinc", "", "", "Zn", "2", "", ""},
      {"boron", "", "", "B", "3", "", ""},
      {"aluminum", "", "", "Al", "3", "", ""},
      {"silicon", "", "", "Si", "4", "", ""},
      {"ammonium", "", "", "NH4", "1", "", ""},
      {"copper", "cuprous", "cupric", "Cu", "", "1", "2"},
      {"mercury", "mercurous", "mercuric", "Hg", "", "1", "2"},
      {"iron", "ferrous", "ferric", "Fe", "", "2", "3"},
      {"manganese", "manganous", "manganic", "Mn", "", "2", "4"},
      {"tin", "stannous", "stannic", "Sn", "", "2", "4"},
      {"lead", "plumbous", "plumbic", "Pb", "", "2", "4"},
      {"arsenic", "arsenious", "arsenic", "As", "", "3", "5"},
      {"antimony", "antimonous", "antimonic", "Sb", "", "3", "5"},
      {"nitrogen", "nitrous", "nitric", "N", "", "3", "5"},
      {"phosphorus", "phosphorous", "phosphoric", "P", "", "3", "5"},
      {"carbon", "carbonous", "carbonic", "C", "", "2", "4"},
      {"sulfur", "sulfurous", "sulfuric", "S", "", "4", "6"},
      {"end", "", "", "", "", "", ""},  // entry 27 keeps the end marker
  };
  const IonTables t = Load(false).ions;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const PositiveIon& ion = t.positive[k + 1];
    const Row& r = rows[k];
    SCOPED_TRACE("entry " + std::to_string(k + 1));
    EXPECT_EQ(ion.name, r.name);
    EXPECT_EQ(ion.ousName, r.ous);
    EXPECT_EQ(ion.icName, r.ic);
    EXPECT_EQ(ion.symbol, r.symbol);
    EXPECT_EQ(ion.charge, (std::array<std::string, 3>{r.single, r.low, r.high}));
  }
  EXPECT_EQ(t.positive[28].name, "");
}

TEST(IonTables, NegativeTableEntryByEntry) {
  struct Row {
    const char* name;
    const char* formula;
    const char* charge;
  };
  const std::vector<Row> rows = {
      {"hydride", "H", "1"},
      {"fluoride", "F", "1"},
      {"chloride", "Cl", "1"},
      {"bromide", "Br", "1"},
      {"iodide", "I", "1"},
      {"oxide", "O", "2"},
      {"sulfide", "S", "2"},
      {"nitride", "N", "3"},
      {"phosphide", "P", "3"},
      {"antimonide", "Sb", "3"},
      {"arsenide", "As", "3"},
      {"carbide", "C", "4"},
      {"chlorate", "ClO3", "1"},
      {"bromate", "BrO3", "1"},
      {"iodate", "IO3", "1"},
      {"nitrate", "NO3", "1"},
      {"carbonate", "CO3", "2"},
      {"sulfate", "SO4", "2"},
      {"phosphate", "PO4", "3"},
      {"perchlorate", "ClO4", "1"},
      {"chlorite", "ClO2", "1"},
      {"hypochlorite", "ClO", "1"},
      {"perbromate", "BrO4", "1"},
      {"bromite", "BrO2", "1"},
      {"hypobromite", "BrO", "1"},
      {"periodate", "IO4", "1"},
      {"iodite", "IO2", "1"},
      {"hypoiodite", "IO", "1"},
      {"pernitrate", "NO4", "1"},
      {"nitrite", "NO2", "1"},
      {"hyponitrite", "NO", "1"},
      {"percarbonate", "CO4", "2"},
      {"carbonite", "CO2", "2"},
      {"hypocarbonite", "CO", "2"},
      {"persulfate", "SO5", "2"},
      {"sulfite", "SO3", "2"},
      {"hyposulfite", "SO2", "2"},
      {"perphosphate", "PO5", "3"},
      {"phosphite", "PO3", "3"},
      {"hypophosphite", "PO2", "3"},
      {"hydrogen carbonate", "HCO3", "1"},
      {"hydrogen percarbonate", "HCO4", "1"},
      {"hydrogen sulfate", "HSO4", "1"},
      {"hydrogen sulfite", "HSO3", "1"},
      {"dihydrogen phosphate", "H2PO4", "1"},
      {"dihydrogen phosphite", "H2PO3", "1"},
      {"monohydrogen phosphite", "HPO3", "2"},
      {"monohydrogen perphosphate", "HPO5", "2"},
      {"hydroxide", "OH", "1"},
      {"cyanide", "CN", "1"},
      {"cyanate", "OCN", "1"},
      {"permanganate", "MnO4", "1"},
      {"acetate", "CH3CO2", "1"},
      {"oxalate", "C2O4", "2"},
      {"hydrogen oxalate", "HC2O4", "1"},
      {"chromate", "CrO4", "2"},
      {"dichromate", "Cr2O7", "2"},
      {"thiosulfate", "S2O3", "2"},
      {"hydrogen sulfide", "HS", "1"},
      {"thiocyanate", "SCN", "1"},
      {"end", "", ""},  // entry 61 keeps the end marker
  };
  const IonTables t = Load(false).ions;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const NegativeIon& ion = t.negative[k + 1];
    SCOPED_TRACE("entry " + std::to_string(k + 1));
    EXPECT_EQ(ion.name, rows[k].name);
    EXPECT_EQ(ion.formula, rows[k].formula);
    EXPECT_EQ(ion.charge, rows[k].charge);
  }
  EXPECT_EQ(t.negative[0].name, "");
  EXPECT_EQ(t.negative[62].name, "");
}

TEST(IonTables, SulphurSlotsPairEntriesWithTheOtherSpelling) {
  const IonTables t = Load(false).ions;
  const std::vector<std::pair<int, std::string>> positive = {
      {26, "sulphur"}, {26, "sulphurous"}, {26, "sulphuric"}};
  for (int g = 1; g <= 10; ++g) {
    const SulphurSlot& slot = t.positiveSulphur[g];
    if (g <= 3) {
      EXPECT_EQ(slot.entry, positive[g - 1].first) << g;
      EXPECT_EQ(slot.text, positive[g - 1].second) << g;
    } else {
      EXPECT_EQ(slot.entry, 0) << g;
      EXPECT_EQ(slot.text, "") << g;
    }
  }
  const std::vector<std::pair<int, std::string>> negative = {
      {7, "sulphide"},           {18, "sulphate"},     {35, "persulphate"},
      {36, "sulphite"},          {37, "hyposulphite"}, {43, "hydrogen sulphate"},
      {44, "hydrogen sulphite"}, {58, "thiosulphate"}, {59, "hydrogen sulphide"},
      {60, "thiocyanate"}};
  for (int j = 1; j <= 20; ++j) {
    const SulphurSlot& slot = t.negativeSulphur[j];
    if (j <= 10) {
      EXPECT_EQ(slot.entry, negative[j - 1].first) << j;
      EXPECT_EQ(slot.text, negative[j - 1].second) << j;
    } else {
      EXPECT_EQ(slot.entry, 0) << j;
      EXPECT_EQ(slot.text, "") << j;
    }
  }
}

TEST(IonTables, MenuTexts) {
  const MenuText m = Load(false).menus;
  EXPECT_EQ(m.positiveKinds,
            (std::array<std::string, 4>{"1) MONO OXIDATION STATES", "2) MULTI OXIDATION STATES",
                                        "3) BOTH MONO AND MULTI", "   EXIT PROGRAM"}));
  EXPECT_EQ(m.questionTypes, (std::array<std::string, 5>{"1) RN ONLY       Evaluate RN ONLY",
                                                         "2) RN ONLY       Evaluate RN and OUS/IC",
                                                         "3) RN and OUS/IC Evaluate RN and OUS/IC",
                                                         "4) OUS/IC ONLY   Evaluate OUS/IC and RN",
                                                         "5) OUS/IC ONLY   Evaluate OUS/IC ONLY"}));
  EXPECT_EQ(m.negativeKinds,
            (std::array<std::string, 6>{"1) SIMPLE IONS", "2) OXY-ACID IONS",
                                        "3) DERIVATIVE OXY-ACID IONS", "4) ACID OXY-ACID IONS",
                                        "5) SPECIAL COMPOUND IONS", "6) ALL- 1),2),3),4) AND 5)"}));
  EXPECT_EQ(m.mixes,
            (std::array<std::string, 4>{"1) BOTH FORMULAS and NAMES", "2) FORMULAS to NAMES ONLY",
                                        "3) NAMES to FORMULAS ONLY", "Q) QUIZ"}));
}

TEST(IonTables, EveryInstructionLineIsFortyFourCharacters) {
  const InstructionLines text = Load(false).instructions;
  ASSERT_GT(text.instructionCount, 0);
  EXPECT_EQ(text.lines[text.instructionCount], Padded("end"));
  for (std::size_t e = 0; e < text.lines.size(); ++e)
    EXPECT_EQ(text.lines[e].size(), 44u) << "line " << e;
}

// The instruction part of a stream: a few lines around the two formula lines
// and their subscript lines, "end" and the two font forms; then the rest of
// the stream, empty tables with their end markers.
const char kSmallStream[] =
    "# a test stream\n"
    "\"   10 questions, and return after each set\"\n"
    "\"   formulas such as Fe (SO )  will result.\"\n"
    "\"                      2   4 3\"\n"
    "\" \"\n"
    "\"   to use CH CO -1; CH COO-1; or C H O -1.\"\n"
    "\"            3  2      3           2 3 2\"\n"
    "\"last line\"\n"
    "\"end\"\n"
    "\"   formulas such as Fe\\130(SO\\132)\\131 will result\"\n"
    "\"   to use CH\\131CO\\130\\157\\145; CH\\131COO\\157\\145; or "
    "C\\130H\\131O\\130\\157\\145.\"\n"
    "a,b,c,d\n"
    "a,b,c,d,e\n"
    "a,b,c,d,e,f\n"
    "a,b,c,d\n"
    "end,,\n"
    "end,,,,,\n"
    "4\n"
    "end,,\n"
    "end,,\n"
    "end,,\n"
    "end,,\n"
    "end,,\n";

const std::string kIronForm = "   formulas such as Fe" + Chr(kSubscriptZero + 2) + "(SO" +
                              Chr(kSubscriptZero + 4) + ")" + Chr(kSubscriptZero + 3) +
                              " will result";
const std::string kMinusOne = Chr(kSuperscriptMinus) + Chr(kSuperscriptZero + 1);
const std::string kAcetateForm =
    "   to use CH" + Chr(kSubscriptZero + 3) + "CO" + Chr(kSubscriptZero + 2) + kMinusOne + "; CH" +
    Chr(kSubscriptZero + 3) + "COO" + kMinusOne + "; or C" + Chr(kSubscriptZero + 2) + "H" +
    Chr(kSubscriptZero + 3) + "O" + Chr(kSubscriptZero + 2) + kMinusOne + ".";

TEST(IonTables, TwoLineModeKeepsThePlainFormulaLines) {
  LoadedData data;
  LoadIonTablesFrom(kSmallStream, false, data);
  const InstructionLines& text = data.instructions;
  EXPECT_EQ(text.instructionCount, 7);
  const std::vector<std::string> expected = {"   10 questions, and return after each set",
                                             "   formulas such as Fe (SO )  will result.",
                                             "                      2   4 3",
                                             " ",
                                             "   to use CH CO -1; CH COO-1; or C H O -1.",
                                             "            3  2      3           2 3 2",
                                             "last line",
                                             "end"};
  for (std::size_t e = 0; e < expected.size(); ++e)
    EXPECT_EQ(text.lines[e], Padded(expected[e])) << e;
  // The two font-mode lines are kept after the "end" line, where the pager never shows them.
  EXPECT_EQ(text.lines[8], Padded(kIronForm));
  EXPECT_EQ(text.lines[9], Padded(kAcetateForm));
  EXPECT_EQ(text.lines[10], kBlankLine);
  // The tables of this stream are empty but in place.
  EXPECT_EQ(data.menus.mixes[3], "d");
  EXPECT_EQ(data.ions.monoCount, 0);
  EXPECT_EQ(data.ions.multiCount, 0);
  EXPECT_EQ(data.ions.nonmetalTail, 4);
  EXPECT_EQ(data.ions.classCount, (std::array<int, 6>{}));
}

TEST(IonTables, FontModeReplacesTheFormulaLinesAndBlanksTheirSubscriptLines) {
  LoadedData data;
  LoadIonTablesFrom(kSmallStream, true, data);
  const InstructionLines& text = data.instructions;
  EXPECT_EQ(text.instructionCount, 7);
  EXPECT_EQ(text.lines[0], Padded("   10 questions, and return after each set"));
  EXPECT_EQ(text.lines[1], Padded(kIronForm));
  EXPECT_EQ(text.lines[2], kBlankLine);
  EXPECT_EQ(text.lines[3], kBlankLine);
  EXPECT_EQ(text.lines[4], Padded(kAcetateForm));
  EXPECT_EQ(text.lines[5], kBlankLine);
  EXPECT_EQ(text.lines[6], Padded("last line"));
  EXPECT_EQ(text.lines[7], Padded("end"));
}

TEST(IonTables, BuiltInInstructionsTakeTheFontFormsInFontModeOnly) {
  const InstructionLines plain = Load(false).instructions;
  const InstructionLines font = Load(true).instructions;
  ASSERT_EQ(plain.instructionCount, font.instructionCount);
  const int end = plain.instructionCount;
  EXPECT_EQ(plain.lines[end + 1], Padded(kIronForm));
  EXPECT_EQ(plain.lines[end + 2], Padded(kAcetateForm));
  int changed = 0;
  for (int e = 0; e < end; ++e) {
    if (plain.lines[e] == font.lines[e]) continue;
    ++changed;
    SCOPED_TRACE("line " + std::to_string(e));
    if (plain.lines[e] == Padded("   formulas such as Fe (SO )  will result.")) {
      EXPECT_EQ(font.lines[e], Padded(kIronForm));
      EXPECT_EQ(plain.lines[e + 1], Padded("                      2   4 3"));
    } else if (plain.lines[e] == Padded("   to use CH CO -1; CH COO-1; or C H O -1.")) {
      EXPECT_EQ(font.lines[e], Padded(kAcetateForm));
      EXPECT_EQ(plain.lines[e + 1], Padded("            3  2      3           2 3 2"));
    } else {
      EXPECT_EQ(font.lines[e], kBlankLine);  // a subscript line
    }
  }
  EXPECT_EQ(changed, 4);
}

}  // namespace
}  // namespace iondril
