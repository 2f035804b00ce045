// The README's first screen shows a question as the drill draws it, and the
// README keeps to what a user needs to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/drill.h"
#include "screen/cp437.h"
#include "support/key_script.h"
#include "support/rig.h"
#include "support/source_files.h"
#include "support/teacher_page.h"

namespace iondril::docs {
namespace {

constexpr const char* kRegenerate =
    "IONDRIL_UPDATE_DOCS=1 ./build/iondril_tests --gtest_filter='Readme.*'";

// The README's question: from the title through the instructions, MULTI
// oxidation states, TYPE 1, OXY-ACID IONS, FORMULAS to NAMES, ten questions,
// and the answer half typed, its 3 shown as (III).
constexpr unsigned kSeed = 152;
constexpr const char* kWalk = "\r\r\r2\r1\r2\r2\r\riron3 sul";
constexpr const char* kAsked = "Fe2(SO4)3";

// The screen as a Markdown code block, each row without its trailing blanks.
std::string ScreenBlock(const testing::Rig& rig) {
  std::string block = "```text\n";
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row = rig.Row(r);
    row.erase(row.find_last_not_of(' ') + 1);
    block += row + "\n";
  }
  return block + "```\n";
}

TEST(Readme, QuestionScreenIsTheOneTheDrillDraws) {
  testing::Rig rig(kSeed);
  testing::PressScript(rig.term, kWalk);
  ASSERT_TRUE(rig.Run([&] { RunDrill(rig.s); }));
  ASSERT_EQ(rig.s.question.formula, kAsked)
      << "the seed asks another question now: pick a seed that asks " << kAsked
      << " and the walk that types its name\n"
      << rig.Dump();
  ASSERT_EQ(rig.s.question.answer, "iron(III) sul") << rig.Dump();
  CheckGeneratedRegions("README.md", {{"question screen", ScreenBlock(rig)}}, kMarkdownMarkers,
                        "the question screen the drill draws", kRegenerate);
}

TEST(Readme, KeepsToThreeHundredLines) {
  std::string readme;
  ASSERT_TRUE(testing::ReadText(testing::SourcePath("README.md"), readme));
  const auto lines = std::count(readme.begin(), readme.end(), '\n');
  EXPECT_LE(lines, 300) << "the README is for users: move developer matter to "
                           "doc/development.md, detail to the man page or the teachers' page";
}

}  // namespace
}  // namespace iondril::docs
