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
