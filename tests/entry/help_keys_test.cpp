// The help keys' rows against what else states a help key: the windows the
// editor opens, what they cost and what they say as they open, the page's key
// table, and the page's row of on-screen keys.
#include "entry/help_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "flow/drill.h"
#include "screen/web_input.h"
#include "support/key_script.h"
#include "support/rig.h"
#include "support/source_files.h"

namespace iondril {
namespace {

using testing::Rig;

// Title, instructions, MONO, SIMPLE IONS, FORMULAS to NAMES ONLY, one question.
const std::string kToQuestion = "\r\r\r\r\r2\r1\r";

// The drill from its start with `script`, until the script runs out.
struct Walk {
  explicit Walk(const std::string& script) {
    testing::PressScript(rig.term, script);
    rig.Run([&] { RunDrill(rig.s); });
  }
  Rig rig;
};

TEST(HelpKeys, EachOpensItsWindowAtItsCostAndIsSaidAsItOpens) {
  const size_t atQuestion = Walk(kToQuestion).rig.term.Announcements().size();
  for (const HelpKey& help : kHelpKeys) {
    SCOPED_TRACE(help.name);
    Walk walk(kToQuestion + "<" + std::string(help.name) + ">");
    const std::vector<std::string>& all = walk.rig.term.Announcements();
    ASSERT_GT(all.size(), atQuestion) << "nothing is said as the window opens";
    // What the page's live region is given at the next wait: all of it, in order.
    std::string said;
    for (size_t i = atQuestion; i < all.size(); ++i) said += (said.empty() ? "" : "\n") + all[i];
    EXPECT_TRUE(said.starts_with(help.announcement)) << said;
    EXPECT_NE(walk.rig.Dump().find(std::string(help.announcement)), std::string::npos)
        << "the window's heading is drawn\n"
        << walk.rig.Dump();
    EXPECT_EQ(walk.rig.s.question.itemMark, marks::kFullMark - help.cost);
  }
}

// A key that the page keeps reaches the drill with the set running or not; any
// other is the browser's.
TEST(HelpKeys, ThePageKeepsThoseItKeepsFromTheBrowser) {
  for (const HelpKey& help : kHelpKeys) {
    SCOPED_TRACE(help.name);
    const int expected = help.pageKeeps ? WebKeyNumber(help.key) : kBrowsersKey;
    for (const bool running : {false, true}) {
      EXPECT_EQ(PageKeyNumber(help.name, {}, running), expected) << "set running: " << running;
    }
  }
}

// The page's key row has one button for each help key, labelled as the row
// says and in its order, and no button for a function key that is no help key.
TEST(HelpKeys, ThePagesKeyRowHasAButtonForEach) {
  std::string markup;
  ASSERT_TRUE(testing::ReadText(testing::SourcePath("src/screen/web/page.html"), markup));
  const std::regex button(R"(<button\b([^>]*)>([^<]*)</button>)");
  const std::regex attribute(R"(([\w-]+)="([^"]*)\")");
  const std::regex functionKey("F[0-9]+");
  std::vector<std::pair<std::string, std::string>> functionButtons;  // key, label
  for (auto b = std::sregex_iterator(markup.begin(), markup.end(), button);
       b != std::sregex_iterator(); ++b) {
    std::map<std::string, std::string> attributes;
    const std::string inside = (*b)[1];
    for (auto a = std::sregex_iterator(inside.begin(), inside.end(), attribute);
         a != std::sregex_iterator(); ++a) {
      attributes[(*a)[1]] = (*a)[2];
    }
    if (attributes.contains("data-mods") || !std::regex_match(attributes["data-key"], functionKey))
      continue;
    functionButtons.emplace_back(attributes["data-key"], (*b)[2]);
  }
  std::vector<std::pair<std::string, std::string>> expected;
  for (const HelpKey& help : kHelpKeys) expected.emplace_back(help.name, help.button);
  EXPECT_EQ(functionButtons, expected);
}

}  // namespace
}  // namespace iondril
