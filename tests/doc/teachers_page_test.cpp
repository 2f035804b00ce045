// The teachers' page and the man page stay in step with the ion tables: their
// generated regions are what the loaded tables make, and the ions their prose
// names are in the tables as the prose writes them.
#include "support/teacher_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/questions.h"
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

constexpr const char* kRegenerate =
    "IONDRIL_UPDATE_DOCS=1 ./build/iondril_tests --gtest_filter='TeachersPage.*'";

// Fails when a generated region of the page differs from what the tables
// make; with IONDRIL_UPDATE_DOCS set, rewrites the regions in place instead.
void CheckPage(const std::string& relative, const std::vector<Region>& regions,
               const Markers& markers) {
  CheckGeneratedRegions(relative, regions, markers, "the ion tables", kRegenerate);
}

TEST(TeachersPage, GeneratedRegionsMatchTheTables) {
  CheckPage("doc/teachers.md", TeachersPageRegions(BuiltInIons()), kMarkdownMarkers);
}

TEST(TeachersPage, ManPageRegionsMatchTheTables) {
  CheckPage("doc/iondril.1", ManPageRegions(BuiltInIons()), kRoffMarkers);
}

TEST(TeachersPage, ExampleCompoundsAreInTheTables) {
  std::vector<CompoundRef> refs = TypeExamples();
  for (const Difference& d : Differences()) refs.push_back(d.compound);
  for (const CompoundRef& ref : refs) {
    EXPECT_NE(PositiveEntry(BuiltInIons(), ref.positive), 0) << ref.positive;
    EXPECT_NE(NegativeEntry(BuiltInIons(), ref.negative), 0) << ref.negative;
  }
}

// The prose of a page (its generated regions emptied) as paragraphs: blocks
// between blank lines, list items and roff requests each start one. Each is
// in capitals, with every run of blanks and line ends as one blank.
std::vector<std::string> ProseParagraphs(const std::string& page, const Markers& markers,
                                         std::vector<Region> regions) {
  for (Region& region : regions) region.text.clear();
  const std::string prose = UpdateRegions(page, regions, markers).page + "\n";
  std::vector<std::string> paragraphs(1);
  for (std::size_t i = 0; i < prose.size(); ++i) {
    const bool lineEnd = prose[i] == '\n';
    if (lineEnd && (prose.compare(i + 1, 1, "\n") == 0 || prose.compare(i + 1, 2, "- ") == 0 ||
                    prose.compare(i + 1, 1, ".") == 0)) {
      paragraphs.emplace_back();
      continue;
    }
    const char ch = lineEnd ? ' ' : prose[i];
    std::string& text = paragraphs.back();
    if (ch == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += UpperCase(ch);
  }
  return paragraphs;
}

bool OneParagraphHolds(const std::vector<std::string>& paragraphs, const std::string& name,
                       const std::string& formula) {
  for (const std::string& p : paragraphs)
    if (Contains(p, UpperCase(name)) && Contains(p, UpperCase(formula))) return true;
  return false;
}

// The ions that the prose of the two pages names with their formulas, where
// they say how the tables simplify: they must be in the tables as the prose
// writes them, so a changed table entry sends the writer back to the prose.
TEST(TeachersPage, IonsTheProseNamesAreInTheTablesAsWritten) {
  struct Claim {
    const char* name;
    const char* plain;  // formula and charge as the drill's screens write them
    bool inManPage;
  };
  const std::vector<Claim> negative = {
      {"percarbonate", "CO4-2", true},
      {"carbonite", "CO2-2", true},
      {"hypocarbonite", "CO-2", true},
      {"pernitrate", "NO4-1", true},
      {"hyponitrite", "NO-1", true},
      {"persulfate", "SO5-2", true},
      {"hyposulfite", "SO2-2", true},
      {"perphosphate", "PO5-3", true},
      {"phosphite", "PO3-3", true},
      {"hypophosphite", "PO2-3", true},
      {"hydrogen percarbonate", "HCO4-1", true},
      {"monohydrogen perphosphate", "HPO5-2", true},
      {"monohydrogen phosphite", "HPO3-2", false},
      {"dihydrogen phosphite", "H2PO3-1", false},
      {"carbide", "C-4", true},
  };
  const IonTables& ions = BuiltInIons();
  std::string teachers, man;
  ASSERT_TRUE(ReadText(SourcePath("doc/teachers.md"), teachers));
  ASSERT_TRUE(ReadText(SourcePath("doc/iondril.1"), man));
  const std::vector<std::string> teachersProse =
      ProseParagraphs(teachers, kMarkdownMarkers, TeachersPageRegions(ions));
  const std::vector<std::string> manProse =
      ProseParagraphs(man, kRoffMarkers, ManPageRegions(ions));
  for (const Claim& claim : negative) {
    const int i = NegativeEntry(ions, claim.name);
    ASSERT_NE(i, 0) << claim.name << " is no longer in the tables: read the prose again";
    EXPECT_EQ(ions.negative[i].formula + "-" + ions.negative[i].charge, claim.plain)
        << claim.name << " has changed in the tables: read the prose of both pages again";
    EXPECT_TRUE(OneParagraphHolds(teachersProse, claim.name, UnicodeFormula(claim.plain)))
        << "no paragraph of doc/teachers.md names " << claim.name << " "
        << UnicodeFormula(claim.plain);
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

TEST(UnicodeFormula, WritesCountsAsSubscriptsAndChargesAsSuperscripts) {
  struct Case {
    const char* plain;
    const char* shown;
  };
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
  EXPECT_EQ(update.stale, std::vector<std::string>{"a"});
  EXPECT_TRUE(UpdateRegions(update.page, regions, kMarkdownMarkers).stale.empty());
}

TEST(UpdateRegions, ReadsRoffMarkers) {
  const RegionUpdate update = UpdateRegions(".SH X\n.\\\" generated: ions\nold\n.\\\" end\n",
                                            {{"ions", "new\n"}}, kRoffMarkers);
  EXPECT_EQ(update.error, "");
  EXPECT_EQ(update.page, ".SH X\n.\\\" generated: ions\nnew\n.\\\" end\n");
}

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
