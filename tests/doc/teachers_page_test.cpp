// The teachers' page and the man page stay in step with the ion tables and the
// chemistry notes: their generated regions are what the loaded tables and
// notes make, and the ions their prose names are in the tables as the prose
// writes them.
#include "support/teacher_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "help/help_fixture.h"
#include "help/ion_reference.h"
#include "support/questions.h"
#include "support/rig.h"
#include "support/source_files.h"
#include "text/text.h"

namespace iondril::docs {
namespace {

using testing::BuiltInIons;
using testing::NegativeEntry;
using testing::PositiveEntry;
using testing::ReadText;
using testing::SourcePath;
using testing::WriteText;

// Command quoted by the failure message in CheckPage. The filter TeachersPage.* takes in both page
// tests, so one run rewrites the stale regions of both pages; the path to the test program is
// relative, hence the advice to start from the top of the source tree.
constexpr const char* kRegenerate =
    "IONDRIL_UPDATE_DOCS=1 ./build/iondril_tests --gtest_filter='TeachersPage.*'";

// Fails when a generated region of the page differs from what the tables
// make; with IONDRIL_UPDATE_DOCS set, rewrites the regions in place instead.
void CheckPage(const std::string& relative, const std::vector<Region>& regions,
               const Markers& markers) {
  CheckGeneratedRegions(relative, regions, markers, "the ion tables and the chemistry notes",
                        kRegenerate);
}

// The built-in notes; the test fails when they do not load.
ChemistryNotes BuiltInNotes() {
  NotesOrError loaded = LoadBuiltInChemistryNotes(BuiltInIons());
  EXPECT_FALSE(loaded.error.has_value())
      << "chemistry_notes.txt line " << loaded.error->line << ": " << loaded.error->message;
  return loaded.notes;
}

TEST(TeachersPage, GeneratedRegionsMatchTheTablesAndNotes) {
  CheckPage("doc/teachers.md", TeachersPageRegions(BuiltInIons(), BuiltInNotes()),
            kMarkdownMarkers);
}

TEST(TeachersPage, ManPageRegionsMatchTheTables) {
  CheckPage("doc/iondril.1", ManPageRegions(BuiltInIons()), kRoffMarkers);
}

TEST(TeachersPage, ExampleCompoundsAreInTheTables) {
  for (const auto* examples : {&TypeExamples(), &RealExamples()}) {
    for (const CompoundRef& ref : *examples) {
      EXPECT_NE(PositiveEntry(BuiltInIons(), ref.positive), 0) << ref.positive;
      EXPECT_NE(NegativeEntry(BuiltInIons(), ref.negative), 0) << ref.negative;
    }
  }
}

// The prose of a page (its generated regions emptied) as paragraphs: blocks
// between blank lines, list items and roff requests each start one. Each is
// in capitals, with every run of blanks and line ends as one blank.
std::vector<std::string> ProseParagraphs(const std::string& page, const Markers& markers,
                                         std::vector<Region> regions) {
  // The regions are a copy, so clearing them leaves the caller's alone. With empty texts,
  // UpdateRegions drops the generated lines and keeps the markers; otherwise a formula in a
  // generated table could pass for one in the prose.
  for (Region& region : regions) region.text.clear();
  const std::string prose = UpdateRegions(page, regions, markers).page + "\n";
  std::vector<std::string> paragraphs(1);
  for (std::size_t i = 0; i < prose.size(); ++i) {
    const bool lineEnd = prose[i] == '\n';
    // Looks only at what follows the line end. In "a\n\nb" the first line end opens a new
    // paragraph and the second becomes a blank that is dropped at its start. At the last character
    // i + 1 equals the size, which compare accepts as an empty rest.
    if (lineEnd && (prose.compare(i + 1, 1, "\n") == 0 || prose.compare(i + 1, 2, "- ") == 0 ||
                    prose.compare(i + 1, 1, ".") == 0)) {
      paragraphs.emplace_back();
      continue;
    }
    const char ch = lineEnd ? ' ' : prose[i];
    std::string& text = paragraphs.back();
    // Skips blanks at the start of a paragraph and after another blank, so a name wrapped over two
    // lines, such as "hydrogen\n  percarbonate", is still found as "HYDROGEN PERCARBONATE".
    if (ch == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += UpperCase(ch);
  }
  return paragraphs;
}

// Name and formula must stand in the same paragraph; finding them in two different ones is not
// enough. Both are put in capitals here because the paragraphs already are.
bool OneParagraphHolds(const std::vector<std::string>& paragraphs, const std::string& name,
                       const std::string& formula) {
  for (const std::string& p : paragraphs)
    if (Contains(p, UpperCase(name)) && Contains(p, UpperCase(formula))) return true;
  return false;
}

// An ion as the charts draw it with subscripts inline: "HSO₅⁻¹".
std::string ChartForm(const std::string& formula, char charge) {
  static const char* const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  return UnicodeFormula(formula) + "⁻" + kSuperscripts[charge - '0'];
}

// The ions that the prose of the two pages names with their formulas, where
// they say how the tables simplify: they must be in the tables as the prose
// writes them, so a changed table entry sends the writer back to the prose.
// (The teachers' page lists the notes' ions in a generated region.)
TEST(TeachersPage, IonsTheProseNamesAreInTheTablesAsWritten) {
  struct Claim {
    const char* name;
    const char* plain;  // formula and charge as the drill's screens write them
    bool inTeachersPage;
    bool inManPage;
  };
  const std::vector<Claim> negative = {
      {"percarbonate", "CO4-2", false, true},
      {"carbonite", "CO2-2", false, true},
      {"hypocarbonite", "CO-2", false, true},
      {"pernitrate", "NO4-1", false, true},
      {"hyponitrite", "NO-1", false, true},
      {"persulfate", "SO5-2", false, true},
      {"hyposulfite", "SO2-2", false, true},
      {"perphosphate", "PO5-3", false, true},
      {"phosphite", "PO3-3", false, true},
      {"hypophosphite", "PO2-3", false, true},
      {"hydrogen percarbonate", "HCO4-1", false, true},
      {"monohydrogen perphosphate", "HPO5-2", false, true},
      {"monohydrogen phosphite", "HPO3-2", true, false},
      {"dihydrogen phosphite", "H2PO3-1", true, false},
      {"carbide", "C-4", false, true},
  };
  const IonTables& ions = BuiltInIons();
  std::string teachers, man;
  ASSERT_TRUE(ReadText(SourcePath("doc/teachers.md"), teachers));
  ASSERT_TRUE(ReadText(SourcePath("doc/iondril.1"), man));
  const std::vector<std::string> teachersProse =
      ProseParagraphs(teachers, kMarkdownMarkers, TeachersPageRegions(ions, BuiltInNotes()));
  const std::vector<std::string> manProse =
      ProseParagraphs(man, kRoffMarkers, ManPageRegions(ions));
  for (const Claim& claim : negative) {
    const int i = NegativeEntry(ions, claim.name);
    ASSERT_NE(i, 0) << claim.name << " is no longer in the tables: read the prose again";
    EXPECT_EQ(ions.negative[i].formula + "-" + ions.negative[i].charge, claim.plain)
        << claim.name << " has changed in the tables: read the prose of both pages again";
    if (claim.inTeachersPage) {
      EXPECT_TRUE(OneParagraphHolds(teachersProse, claim.name, UnicodeFormula(claim.plain)))
          << "no paragraph of doc/teachers.md names " << claim.name << " "
          << UnicodeFormula(claim.plain);
    }
    if (claim.inManPage) {
      EXPECT_TRUE(OneParagraphHolds(manProse, claim.name, RoffPlain(claim.plain)))
          << "no paragraph of doc/iondril.1 names " << claim.name << " " << RoffPlain(claim.plain);
    }
  }
  const int mercury = PositiveEntry(ions, "mercury");
  ASSERT_NE(mercury, 0);
  EXPECT_EQ(ions.positive[mercury].symbol + "+" + ions.positive[mercury].charge[1], "Hg+1")
      << "mercury(I) has changed in the tables: read the prose of both pages again";
  EXPECT_TRUE(OneParagraphHolds(teachersProse, "mercury(I)", UnicodeFormula("Hg+1")));
  EXPECT_TRUE(OneParagraphHolds(manProse, "mercury(I)", "Hg+1"));
}

// The F3 chart of acid oxy-acid ions, as the prose of both pages describes
// it: the ions it shows with a hydrogen added that no question asks, and the
// ion of the class it leaves out.
TEST(TeachersPage, AcidChartIsAsTheProseDescribesIt) {
  struct Ion {
    const char* formula;
    char charge;
  };
  const std::vector<Ion> neverAsked = {
      {"HSO5", '1'}, {"HPO4", '2'}, {"HCO2", '1'}, {"HCO", '1'}, {"HSO2", '1'}};
  const Ion leftOut = {"HPO5", '2'};

  testing::Rig rig;
  rig.LoadData(true);
  testing::AskQuestion(rig, {"sodium", kSingleState, "hydrogen sulfate"});
  ShowNegativeReference(rig.s);
  std::string chart;
  for (int row = 17; row <= 24; ++row) chart += rig.Row(row) + "\n";
  const IonTables& ions = rig.s.ions;
  std::string teachers, man;
  ASSERT_TRUE(ReadText(SourcePath("doc/teachers.md"), teachers));
  ASSERT_TRUE(ReadText(SourcePath("doc/iondril.1"), man));
  const std::vector<std::string> teachersProse =
      ProseParagraphs(teachers, kMarkdownMarkers, TeachersPageRegions(ions, BuiltInNotes()));
  const std::vector<std::string> manProse =
      ProseParagraphs(man, kRoffMarkers, ManPageRegions(ions));
  auto inTables = [&](const Ion& ion) {
    for (std::size_t i = 1; i < ions.negative.size(); ++i)
      if (ions.negative[i].formula == ion.formula &&
          ions.negative[i].charge == std::string(1, ion.charge))
        return true;
    return false;
  };
  for (const Ion& ion : neverAsked) {
    const std::string plain = std::string(ion.formula) + "-" + ion.charge;
    EXPECT_NE(chart.find(ChartForm(ion.formula, ion.charge)), std::string::npos)
        << plain << " is not on the chart:\n"
        << chart;
    EXPECT_FALSE(inTables(ion)) << plain << " is in the tables now: read the prose again";
    EXPECT_TRUE(OneParagraphHolds(teachersProse, "chart", UnicodeFormula(plain))) << plain;
    EXPECT_TRUE(OneParagraphHolds(manProse, "chart", RoffPlain(plain))) << plain;
  }
  EXPECT_TRUE(inTables(leftOut));
  EXPECT_EQ(chart.find(ChartForm(leftOut.formula, leftOut.charge)), std::string::npos) << chart;
}

// Every kind of note has its part on the page, so a new kind is one more row
// of NoteKindTexts; and every kind the notes use is one the page lists.
TEST(TeachersPage, EveryKindOfNoteHasItsPart) {
  const std::vector<NoteKind> kinds = AllNoteKinds();
  for (NoteKind kind : kinds) {
    int rows = 0;
    for (const NoteKindText& text : NoteKindTexts())
      if (text.kind == kind) rows += std::string(text.heading).empty() ? 0 : 1;
    EXPECT_EQ(rows, 1) << "the kind \"" << NoteKindKeyword(kind)
                       << "\" needs one row, with a heading, in NoteKindTexts";
  }
  for (const Note& note : BuiltInNotes().notes)
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), note.kind), kinds.end())
        << "chemistry_notes.txt line " << note.line << " has a kind the page leaves out";
}

// The subject of each form of note, and the example the drill asks: sodium,
// then chloride, then oxide where the note allows, and only the names the
// note is about.
TEST(TeachersPage, NotesSaySubjectAndExampleInWords) {
  const IonTables& ions = BuiltInIons();
  const NotesOrError loaded = LoadChemistryNotesFrom(
      "invented | ion phosphite except hydrogen single, copper lower | all | x\n"
      "nonexistent | positive lead upper except oxide, chloride | all | x\n"
      "misnamed | positive manganese upper | ous-ic | x\n"
      "misnamed | compound nitrogen lower oxide | alternate | x\n"
      "convention | compound hydrogen single sulfate | stock | x\n"
      "misnamed | compound manganese upper sulfide | all | x\n"
      "nonexistent | pairing copper lower special | all | x\n"
      "convention | positive copper any | stock, ous-ic | x\n",
      ions);
  ASSERT_FALSE(loaded.error.has_value()) << loaded.error->message;
  struct Case {
    const char* subject;
    const char* example;
  };
  const std::vector<Case> cases = {
      {"ion phosphite PO₃³⁻, except with hydrogen and copper(I)", "Na₃PO₃ sodium phosphite"},
      {"lead(IV) Pb⁴⁺ with every negative ion except oxide and chloride",
       "PbH₄ lead(IV) hydride, plumbic hydride"},
      {"the -ous/-ic name of manganese(IV) Mn⁴⁺ with every negative ion",
       "MnCl₄ manganic chloride"},
      {"the prefix name of nitrogen(III) oxide N₂O₃", "N₂O₃ nitrogen trioxide"},
      {"the Stock name of hydrogen sulfate H₂SO₄", "H₂SO₄ hydrogen sulfate"},
      {"compound manganese(IV) sulfide MnS₂", "MnS₂ manganese(IV) sulfide, manganic sulfide"},
      {"copper(I) Cu⁺ with the special compound ions", "—"},  // copper is not asked with them
      {"the Stock and -ous/-ic names of copper with every negative ion",
       "CuCl copper(I) chloride, cuprous chloride"},
  };
  ASSERT_EQ(loaded.notes.notes.size(), cases.size());
  const std::vector<AskableCompound> catalogue = AllAskableCompounds(ions);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Note& note = loaded.notes.notes[i];
    EXPECT_EQ(NoteSubjectText(note, ions, catalogue), cases[i].subject) << "note " << i + 1;
    EXPECT_EQ(NoteExampleText(note, ions, catalogue), cases[i].example) << "note " << i + 1;
  }
}

TEST(UnicodeNoteText, WritesTheFormulasOfANoteInUnicode) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"nitrate NO3-; NH4+", "nitrate NO₃⁻; NH₄⁺"},
      {"is N2O2 2-: sodium", "is N₂O₂²⁻: sodium"},
      {"into Cu2+ and C4- ions",
       "into Cu²⁺ and C⁴⁻ ions"},  // one element: the digits are the charge
      {"no CO 2- ion", "no CO²⁻ ion"},
      {"(arsenite AsO3 3-) and Fe(CN)6 3-", "(arsenite AsO₃³⁻) and Fe(CN)₆³⁻"},
      {"bonds (NH4+)", "bonds (NH₄⁺)"},
      {"(Hg2)3(PO4)2, P4S3 to P4S10.", "(Hg₂)₃(PO₄)₂, P₄S₃ to P₄S₁₀."},
      {"is 2Na2CO3·3H2O2", "is 2Na₂CO₃·3H₂O₂"},
      {"NH3(aq)", "NH₃(aq)"},
      // Words that are no formulas stay as they are.
      {"an O-O group, -3 in it, below -30 C, sulfur +6",
       "an O-O group, -3 in it, below -30 C, sulfur +6"},
      {"Caro's acid, mercury(I), IUPAC 2 more", "Caro's acid, mercury(I), IUPAC 2 more"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UnicodeNoteText(c.text), c.shown) << c.text;
}

TEST(UnicodeFormula, WritesCountsAsSubscriptsAndChargesAsSuperscripts) {
  struct Case {
    const char* plain;
    const char* shown;
  };
  // Digits before the sign are counts and go below; the charge goes above with its digit ahead of
  // the sign, so "SO4-2" ends in ²⁻. A charge of 1 loses its digit, as in Cl⁻, and text without a
  // sign has counts only.
  const std::vector<Case> cases = {
      {"Fe2(SO4)3", "Fe₂(SO₄)₃"},
      {"(NH4)2SO4", "(NH₄)₂SO₄"},
      {"SO4-2", "SO₄²⁻"},
      {"Cl-1", "Cl⁻"},
      {"Na+1", "Na⁺"},
      {"Fe+3", "Fe³⁺"},
      {"H2PO4-1", "H₂PO₄⁻"},
      {"C-4", "C⁴⁻"},
      {"NaCl", "NaCl"},
      {"P4O10", "P₄O₁₀"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UnicodeFormula(c.plain), c.shown) << c.plain;
}

TEST(UpdateRegions, ReplacesEachRegionAndReportsTheStaleOnes) {
  const std::vector<Region> regions = {{"a", "new a\n"}, {"b", "same b\n"}};
  const std::string page =
      "intro\n<!-- generated: a -->\nold a\nmore\n<!-- end -->\nmiddle\n"
      "<!-- generated: b -->\nsame b\n<!-- end -->\n";
  const RegionUpdate update = UpdateRegions(page, regions, kMarkdownMarkers);
  EXPECT_EQ(update.error, "");
  EXPECT_EQ(update.page,
            "intro\n<!-- generated: a -->\nnew a\n<!-- end -->\nmiddle\n"
            "<!-- generated: b -->\nsame b\n<!-- end -->\n");
  // Only "a" is stale, as the text of "b" already matches. Updating the result again finds nothing
  // stale, so a page that has been rewritten passes the next check.
  EXPECT_EQ(update.stale, std::vector<std::string>{"a"});
  EXPECT_TRUE(UpdateRegions(update.page, regions, kMarkdownMarkers).stale.empty());
}

TEST(UpdateRegions, ReadsRoffMarkers) {
  const RegionUpdate update = UpdateRegions(".SH X\n.\\\" generated: ions\nold\n.\\\" end\n",
                                            {{"ions", "new\n"}}, kRoffMarkers);
  EXPECT_EQ(update.error, "");
  EXPECT_EQ(update.page, ".SH X\n.\\\" generated: ions\nnew\n.\\\" end\n");
}

// Each region must occur exactly once, opened and closed in turn, with no unknown names. CheckPage
// relies on a non-empty error in these cases to keep from overwriting a page.
TEST(UpdateRegions, RefusesAPageWhoseMarkersDoNotMatchTheRegions) {
  const std::vector<Region> regions = {{"a", "x\n"}};
  const std::vector<std::string> pages = {
      "<!-- generated: a -->\nx\n",                                       // no end
      "<!-- generated: a -->\n<!-- generated: b -->\nx\n<!-- end -->\n",  // next opens first
      "<!-- generated: a -->\nx\n<!-- end -->\n<!-- end -->\n",           // stray end
      "<!-- generated: a -->\nx\n<!-- end -->\n<!-- generated: a -->\n<!-- end -->\n",  // twice
      "<!-- generated: z -->\nx\n<!-- end -->\n",  // unknown region
      "no regions at all\n",                       // region missing
  };
  for (const std::string& page : pages)
    EXPECT_NE(UpdateRegions(page, regions, kMarkdownMarkers).error, "") << page;
}

}  // namespace
}  // namespace iondril::docs
