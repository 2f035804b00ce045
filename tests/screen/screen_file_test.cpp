#include "screen/screen_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace iondril {
namespace {

namespace fs = std::filesystem;

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    char pattern[] = "/tmp/iondril-print-XXXXXX";
    dir_ = mkdtemp(pattern);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  fs::path old_;
  fs::path dir_;
};

TEST_F(InTempDir, WritesTheScreenAsUtf8AndNeverOverwrites) {
  ScreenBuffer screen;
  screen.Locate(3, 5);
  screen.Print("Al\x82O\x83 \xDA\xC4");
  ASSERT_TRUE(WriteScreenToNewFile(screen, "iondril-screen"));
  ASSERT_TRUE(WriteScreenToNewFile(screen, "iondril-screen"));
  const auto files = Files();
  ASSERT_EQ(files.size(), 2u);
  std::ifstream in(files[0]);
  std::stringstream text;
  text << in.rdbuf();
  std::string row;
  std::istringstream lines(text.str());
  int count = 0;
  while (std::getline(lines, row)) {
    ++count;
    if (count == 3) {
      EXPECT_EQ(row, "    Al₂O₃ ┌─" + std::string(68, ' '));
    }
  }
  EXPECT_EQ(count, 25);
  EXPECT_EQ(files[0].filename().string().rfind("iondril-screen-", 0), 0u);
}

TEST(ScreenFileName, StampsTheLocalTimeAndCountsOnlyWhenAsked) {
  const char* oldTz = std::getenv("TZ");
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t when = 1704164645;  // 2024-01-02 03:04:05 UTC
  EXPECT_EQ(ScreenFileName(kScreenFileStem, when), "iondril-screen-20240102-030405.txt");
  EXPECT_EQ(ScreenFileName("x", when, 2), "x-20240102-030405-2.txt");
  setenv("TZ", "CET-1", 1);  // one hour east of UTC, no zone files needed
  tzset();
  EXPECT_EQ(ScreenFileName("x", when), "x-20240102-040405.txt");
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(InTempDir, ReportsAFailureWhenNoFileCanBeMade) {
  EXPECT_FALSE(WriteScreenToNewFile(ScreenBuffer{}, "no-such-directory/iondril-screen"));
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace iondril
