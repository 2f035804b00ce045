#include "chem/drill_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_stream.h"
#include "data/notes_stream.h"
#include "support/small_data.h"
#include "support/source_files.h"

namespace iondril {
namespace {

using testing::LineOf;
using testing::WithLineAfter;
using testing::WithLineAs;

TEST(DrillData, TheBuiltInDataIsSound) {
  const LoadStatus status = CheckBuiltInData();
  EXPECT_TRUE(status.IsOk()) << DescribeBuiltInDataFault(status);
}

// A fault of the built-in data names the data file and its line, or the
// tables' file alone when it is on no line (a selection the tables cannot
// fill).
TEST(DrillData, AFaultOfTheBuiltInDataNamesItsFileAndLine) {
  const LoadStatus onLine = LoadStatus::Fault(200, "the charge of x: expected a charge");
  const DataPlace place = BuiltInDataPlace(200);
  EXPECT_EQ(DescribeBuiltInDataFault(onLine),
            "src/data/" + place.file + ":" + std::to_string(place.line) +
                ": the built-in data is not sound: the charge of x: expected a charge");
  EXPECT_EQ(DescribeBuiltInDataFault(LoadStatus::Fault(0, "too few"), "/top/src/data/"),
            "/top/src/data/ion_tables.txt: the built-in data is not sound: too few");
}

// A note the reader refuses stops the load with the notes' file and line.
TEST(DrillData, AFaultOfTheNotesNamesTheirFileAndLine) {
  LoadedData data;
  ASSERT_TRUE(loadIonTables(false, data).IsOk());
  ChemistryNotes notes;
  EXPECT_TRUE(
      LoadNotesFrom("# a comment\ninvented | ion carbide | all | x\n", data.ions, notes).IsOk());
  EXPECT_EQ(notes.notes.size(), 1u);
  const LoadStatus status =
      LoadNotesFrom("# a comment\n\ninvented | ion carbonyl | all | x\n", data.ions, notes);
  ASSERT_FALSE(status.IsOk());
  EXPECT_EQ(status.File(), "chemistry_notes.txt");
  EXPECT_EQ(status.Line(), 3);
  EXPECT_EQ(DescribeBuiltInDataFault(status).rfind(
                "src/data/chemistry_notes.txt:3: the built-in data is not sound: ", 0),
            0u)
      << DescribeBuiltInDataFault(status);
}

// The reading's faults come first, then the selections' check.
TEST(DrillData, LoadsTheStreamThenChecksItsSelections) {
  const std::string& small = testing::SmallDataStream();
  LoadedData data;
  EXPECT_TRUE(LoadDrillDataFrom(small, false, data).IsOk());
  const LoadStatus unread =
      LoadDrillDataFrom(testing::WithLineAs(small, "zinc, Zn, 2", "zinc, Zn"), false, data);
  EXPECT_NE(unread.Line(), 0);
  const LoadStatus unfilled =
      LoadDrillDataFrom(testing::WithLineAs(small, "zinc, Zn, 2", ""), false, data);
  EXPECT_FALSE(unfilled.IsOk());
  EXPECT_EQ(unfilled.Line(), 0);
}

// The data check's report of each kind of fault in the built-in data, as the
// build shows it when it stops: the file and the line that an editor shows
// there, then what is wrong.
TEST(DataCheck, ReportsEachKindOfFaultAtItsFileAndLine) {
  const std::string stream(BuiltInDataStream());
  const std::string notes(BuiltInChemistryNotes());
  std::string tables;
  ASSERT_TRUE(testing::ReadText(testing::SourcePath("src/data/ion_tables.txt"), tables));
  // The place of the line of the tables' file that reads `line`, `after` lines on.
  const auto tablesAt = [&](const std::string& line, int after = 0) {
    EXPECT_NE(LineOf(tables, line), 0) << line;
    return "/top/src/data/ion_tables.txt:" + std::to_string(LineOf(tables, line) + after) + ": ";
  };
  // 26 single-state ions after silver: ammonium, pushed on 26 lines, would be
  // the 40th positive ion, one more than the table has room for.
  std::string singleStateIons;
  for (int k = 0; k < 26; ++k) singleStateIons += std::string("\nion") + char('a' + k) + ", X, 1";
  const int noteLines = static_cast<int>(std::count(notes.begin(), notes.end(), '\n'));
  struct Case {
    const char* what;
    std::string stream;
    std::string notes;
    std::string report;  // how the report starts
  };
  const std::vector<Case> cases = {
      {"an item out of its place: a charge left out",
       WithLineAs(stream, "zinc,       Zn,  2", "zinc,       Zn"), notes,
       tablesAt("boron,      B,   3") +
           "the built-in data is not sound: the charge of zinc: expected a charge, one digit "
           "from 1 to 6, found \"boron\""},
      {"a sulphur spelling that the sulphur rule asks for and does not find",
       WithLineAs(stream, "            sulphate", ""), notes,
       tablesAt("phosphate,  PO4,  3") +
           "the built-in data is not sound: sulfate (SO4), an oxy-acid ion whose formula starts "
           "with S, is followed by the other spelling of sulfate (the sulphur rule): expected "
           "\"sulphate\""},
      {"a table beyond its room",
       WithLineAfter(stream, "silver,     Ag,  1", singleStateIons.substr(1)), notes,
       tablesAt("ammonium,   NH4, 1", 26) +
           "the built-in data is not sound: the single-state positive ions do not end within "
           "entry 40"},
      {"a selection the tables cannot fill", WithLineAs(stream, "ammonium,   NH4, 1", ""), notes,
       "/top/src/data/ion_tables.txt: the built-in data is not sound: the single-state positive "
       "ions must begin with hydrogen (H) and end with ammonium (NH4)"},
      {"a note the reader refuses", stream, notes + "invented | ion carbonyl | all | x\n",
       "/top/src/data/chemistry_notes.txt:" + std::to_string(noteLines + 1) +
           ": the built-in data is not sound: expected a negative ion of the tables, found "
           "'carbonyl'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadStatus status = CheckDrillData(c.stream, c.notes);
    ASSERT_FALSE(status.IsOk());
    const std::string report = DescribeBuiltInDataFault(status, "/top/src/data/");
    EXPECT_EQ(report.substr(0, c.report.size()), c.report) << report;
  }
}

}  // namespace
}  // namespace iondril
