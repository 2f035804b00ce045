#include "chem/drill_data.h"

#include <gtest/gtest.h>

#include "data/data_stream.h"
#include "support/small_data.h"

namespace iondril {
namespace {

TEST(DrillData, TheBuiltInDataIsSound) {
  EXPECT_EQ(BuiltInDataFault(), "");
}

// A fault of the built-in data names the data file and its line, or stands
// alone when it is on no line (a selection the tables cannot fill).
TEST(DrillData, AFaultOfTheBuiltInDataNamesItsFileAndLine) {
  const LoadStatus onLine = LoadStatus::Fault(200, "the charge of x: expected a charge");
  EXPECT_EQ(DescribeBuiltInDataFault(onLine),
            "the built-in data is not sound: " + BuiltInDataPlace(200) +
                ": the charge of x: expected a charge");
  EXPECT_EQ(DescribeBuiltInDataFault(LoadStatus::Fault(0, "too few")),
            "the built-in data is not sound: too few");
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
  EXPECT_EQ(status.Line(), 0);  // no line of the data stream
  EXPECT_EQ(DescribeBuiltInDataFault(status).rfind(
                "the built-in data is not sound: chemistry_notes.txt line 3: ", 0),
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

}  // namespace
}  // namespace iondril
