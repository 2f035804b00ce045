#include "chem/ion_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/cp437.h"
#include "support/small_data.h"

namespace iondril {
namespace {

using testing::LineOf;
using testing::SmallDataStream;
using testing::WithLineAfter;
using testing::WithLineAs;

std::string Padded(std::string text) {
  text.resize(kInstructionWidth, ' ');
  return text;
}

const std::string kBlankLine(kInstructionWidth, ' ');

LoadedData Load(bool fontSubscripts) {
  LoadedData data;
  const LoadStatus status = loadIonTables(fontSubscripts, data);
  EXPECT_TRUE(status.IsOk()) << status.Text();
  return data;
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
    "0\n"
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
  ASSERT_TRUE(LoadIonTablesFrom(kSmallStream, false, data).IsOk());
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
  EXPECT_EQ(data.ions.nonmetalTail, 0);
  EXPECT_EQ(data.ions.classCount, (std::array<int, 6>{}));
}

TEST(IonTables, FontModeReplacesTheFormulaLinesAndBlanksTheirSubscriptLines) {
  LoadedData data;
  ASSERT_TRUE(LoadIonTablesFrom(kSmallStream, true, data).IsOk());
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

// Every field of an entry lands in its place, the side tables are filled,
// and each table's end marker stays in the entry after its last ion.
TEST(LoadIonTables, PutsEachItemInItsPlace) {
  LoadedData data;
  const LoadStatus status = LoadIonTablesFrom(SmallDataStream(), false, data);
  ASSERT_TRUE(status.IsOk()) << status.Text();
  const IonTables& t = data.ions;
  EXPECT_EQ(t.monoCount, 12);
  EXPECT_EQ(t.multiCount, 6);
  EXPECT_EQ(t.nonmetalTail, 0);
  EXPECT_EQ(t.classCount, (std::array<int, 6>{0, 4, 3, 1, 1, 3}));

  const PositiveIon& sodium = t.positive[3];
  EXPECT_EQ(sodium.name, "sodium");
  EXPECT_EQ(sodium.symbol, "Na");
  EXPECT_EQ(sodium.charge, (std::array<std::string, 3>{"1", "", ""}));
  const PositiveIon& iron = t.positive[15];
  EXPECT_EQ(iron.name + " " + iron.ousName + " " + iron.icName + " " + iron.symbol,
            "iron ferrous ferric Fe");
  EXPECT_EQ(iron.charge, (std::array<std::string, 3>{"", "2", "3"}));
  EXPECT_EQ(t.positive[19].name, "end");
  EXPECT_EQ(t.positive[19].symbol, "");
  EXPECT_EQ(t.positive[20].name, "");

  EXPECT_EQ(t.negative[0].name, "");
  const NegativeIon& sulfate = t.negative[6];
  EXPECT_EQ(sulfate.name + " " + sulfate.formula + " " + sulfate.charge, "sulfate SO4 2");
  EXPECT_EQ(t.negative[10].name, "hydroxide");  // the classes lie one after another
  EXPECT_EQ(t.negative[11].formula, "CH3CO2");
  EXPECT_EQ(t.acetateEntry, 11);
  EXPECT_EQ(t.acetateFormulas[1], "CH3COO");
  EXPECT_EQ(t.acetateFormulas[2], "C2H3O2");
  EXPECT_EQ(t.negative[13].name, "end");
  EXPECT_EQ(t.negative[14].name, "");

  EXPECT_EQ(t.negativeSulphur[1].entry, 4);
  EXPECT_EQ(t.negativeSulphur[1].text, "sulphide");
  EXPECT_EQ(t.negativeSulphur[2].entry, 6);
  EXPECT_EQ(t.negativeSulphur[2].text, "sulphate");
  EXPECT_EQ(t.negativeSulphur[3].entry, 0);
  EXPECT_EQ(t.negativeSulphur[3].text, "");
  EXPECT_EQ(t.positiveSulphur[1].entry, 0);
}

TEST(SulphurSpelling, SulfWrittenSulphOrTheNameItself) {
  const std::pair<const char*, const char*> cases[] = {
      {"sulfur", "sulphur"},
      {"sulfurous", "sulphurous"},
      {"hydrogen sulfite", "hydrogen sulphite"},
      {"thiosulfate", "thiosulphate"},
      {"thiocyanate", "thiocyanate"},
      {"silicate", "silicate"},
      {"sulfosulfate", "sulphosulphate"},
  };
  for (const auto& [name, other] : cases) EXPECT_EQ(SulphurSpelling(name), other) << name;
}

// A stream that does not hold what a place asks for stops the reading at that
// item, with its line, what was expected and what was found; the tables are
// never read on out of step.
TEST(LoadIonTables, StopsAtTheFirstItemOutOfPlace) {
  const std::string& small = SmallDataStream();
  struct Case {
    const char* what;
    std::string stream;
    int line;  // of the small stream as edited; 0 for a fault on no line
    std::string message;
  };
  const std::string silicate = WithLineAfter(small, "phosphate, PO4, 3", "silicate, SiO3, 2");
  const std::vector<Case> cases = {
      {"an item left out: the next entry's name in the charge's place",
       WithLineAs(small, "sodium, Na, 1", "sodium, Na"), LineOf(small, "potassium, K, 1"),
       "the charge of sodium: expected a charge, one digit from 1 to 6, found \"potassium\""},
      {"a formula starting with S but no sulphur spelling after it", silicate,
       LineOf(silicate, "phosphate, PO4, 3") + 2,
       "silicate (SiO3), an oxy-acid ion whose formula starts with S, is followed by the other "
       "spelling of silicate (the sulphur rule): expected \"silicate\""},
      {"a sulphur spelling that is not the name's other one",
       WithLineAs(small, "sulphate", "sulfate"), LineOf(small, "sulphate"), "found \"sulfate\""},
      {"sulf in a name whose formula the sulphur rule passes by",
       WithLineAfter(small, "hydroxide, OH, 1", "sulfamate, NH2SO3, 1"),
       LineOf(small, "hydroxide, OH, 1") + 1,
       "sulfamate (NH2SO3) has sulf in its name, but the sulphur rule does not hold for its "
       "formula"},
      {"the two-state sulfur entry without its three spellings",
       WithLineAfter(small, "lead, plumbous, plumbic, Pb, 2, 4",
                     "sulfur, sulfurous, sulfuric, S, 4, 6\nsulphur, sulphurous"),
       LineOf(small, "end, \"\", \"\", \"\", \"\", \"\"") + 2,
       "sulfur (S), a two-state positive ion whose symbol is S, is followed by the other "
       "spelling of sulfuric (the sulphur rule): expected \"sulphuric\""},
      {"a charge no formula is built with", WithLineAs(small, "nitrate, NO3, 1", "nitrate, NO3, 5"),
       LineOf(small, "nitrate, NO3, 1"), "expected a charge, one digit from 1 to 4, found \"5\""},
      {"a name with a capital", WithLineAs(small, "zinc, Zn, 2", "Zinc, Zn, 2"),
       LineOf(small, "zinc, Zn, 2"), "found \"Zinc\""},
      {"an end marker that holds an item", WithLineAs(small, "end, \"\", \"\"", "end, \"\", \"x\""),
       LineOf(small, "end, \"\", \"\""),
       "the end marker of the single-state positive ions: expected an empty item"},
      {"more non-metals than two-state ions", WithLineAs(small, "0", "7"), LineOf(small, "0"),
       "the number of non-metals (7) is more than there are two-state ions (6)"},
      {"an instruction line longer than the windows",
       WithLineAs(small, "\"   A small text.\"", "\"" + std::string(45, 'x') + "\""), 2,
       "instruction line 1: expected a line of at most 44 characters"},
      {"a stream that ends within a table", small.substr(0, small.find("# acid oxy-acid")),
       LineOf(small, "# acid oxy-acid ions") - 1,
       "the name of the next of the acid oxy-acid ions (or their end marker \"end\"): expected "
       "a name in small letters, its words parted by one blank, found the end of the data"},
      {"items after the last end marker", small + "extra, X, 1\n",
       LineOf(small + "extra, X, 1\n", "extra, X, 1"), "expected the end of the data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedData data;
    const LoadStatus status = LoadIonTablesFrom(c.stream, false, data);
    ASSERT_FALSE(status.IsOk());
    EXPECT_EQ(status.Line(), c.line) << status.Text();
    EXPECT_NE(status.Message().find(c.message), std::string::npos) << status.Message();
  }
}

// What the tables have room for is read; one more is a fault, not an overflow.
TEST(LoadIonTables, TablesFullToTheirCapacityAndNoFurther) {
  const std::string& small = SmallDataStream();
  // `count` more lines of the form made by `line(k)` after the line `after`.
  const auto more = [&](const std::string& after, int count, auto line) {
    std::string lines;
    for (int k = 0; k < count; ++k) lines += (k ? "\n" : "") + line(k);
    return WithLineAfter(small, after, lines);
  };
  // A name of small letters only, different for each k.
  const auto word = [](int k) {
    return std::string("ion") + char('a' + k / 26) + char('a' + k % 26);
  };
  struct Case {
    const char* what;
    std::string full;
    std::string over;
    std::string message;
  };
  // Twelve single-state and six two-state ions stand in the small tables,
  // twelve negative ions, two of them with a sulphur spelling.
  const auto single = [&](int k) { return word(k) + ", X, 1"; };
  const auto simple = [&](int k) { return word(k) + ", X, 1"; };
  const auto sulfur = [&](int k) {
    return "sulf" + word(k) + ", S" + std::to_string(k + 2) + ", 1\nsulph" + word(k);
  };
  const auto twoState = [&](int k) {
    return word(k) + ", " + word(k) + "ous, " + word(k) + "ic, S, 2, 4\n" + word(k) + ", " +
           word(k) + "ous, " + word(k) + "ic";
  };
  const std::vector<Case> cases = {
      {"39 positive ions", more("silver, Ag, 1", 39 - 18, single),
       more("silver, Ag, 1", 40 - 18, single), "do not end within entry 40"},
      {"64 negative ions", more("fluoride, F, 1", 64 - 12, simple),
       more("fluoride, F, 1", 65 - 12, simple), "do not end within entry 65"},
      {"20 negative sulphur spellings", more("nitrate, NO3, 1", 20 - 2, sulfur),
       more("nitrate, NO3, 1", 21 - 2, sulfur),
       "more sulphur spellings of negative ions than the 20 the tables have room for"},
      {"10 positive sulphur spellings (three ions whose symbol is S)",
       more("copper, cuprous, cupric, Cu, 1, 2", 3, twoState),
       more("copper, cuprous, cupric, Cu, 1, 2", 4, twoState),
       "more sulphur spellings of positive ions than the 10 the tables have room for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedData data;
    const LoadStatus full = LoadIonTablesFrom(c.full, false, data);
    EXPECT_TRUE(full.IsOk()) << full.Text();
    const LoadStatus over = LoadIonTablesFrom(c.over, false, data);
    ASSERT_FALSE(over.IsOk());
    EXPECT_NE(over.Message().find(c.message), std::string::npos) << over.Text();
  }
}

}  // namespace
}  // namespace iondril
