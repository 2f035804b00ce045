// The development page's layer table is the one the build declares: every
// library and program with what it holds, its units and what it may use,
// lowest first.
#include "support/layer_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/source_files.h"
#include "support/teacher_page.h"

namespace iondril::docs {
namespace {

using testing::ReadText;

constexpr const char* kRegenerate =
    "IONDRIL_UPDATE_DOCS=1 ./build/iondril_tests --gtest_filter='LayerTable.*'";

TEST(LayerTable, DevelopmentPageShowsTheLayersTheBuildDeclares) {
  std::string file;
  ASSERT_TRUE(ReadText(IONDRIL_LAYER_FILE, file)) << "cannot read " << IONDRIL_LAYER_FILE;
  const LayerOrder order = OrderLayers(ParseLayerRows(file));
  ASSERT_EQ(order.error, "");
  CheckGeneratedRegions("doc/development.md", {{"layers", LayerTableMarkdown(order.rows)}},
                        kMarkdownMarkers, "the libraries the CMakeLists.txt files declare",
                        kRegenerate);
}

TEST(LayerTable, OrdersEachRowAboveWhatItUsesAndRefusesACycle) {
  struct Case {
    const char* layers;  // a layer file's lines, uses only
    const char* order;   // the labels lowest first
    const char* error;   // "" when there is none
  };
  const std::vector<Case> cases = {
      {"`a`\t\t\n`b`\t\ta\n", "`a` `b`", ""},
      // Declared before what it uses: placed after it, the others keep their order.
      {"`a`\t\t\n`c`\t\ta b\n`b`\t\ta\n`d`\t\ta\n", "`a` `b` `c` `d`", ""},
      {"`a`\t\tb\n`b`\t\ta\n`c`\t\t\n", "`c`",
       "a cycle: none of these can stand below all it uses: `a` `b`"},
      {"`a`\t\tghost\n", "`a`", "`a` uses ghost, which no row declares"},
  };
  for (const Case& c : cases) {
    const LayerOrder order = OrderLayers(ParseLayerRows(c.layers));
    std::string labels;
    for (const LayerRow& row : order.rows) labels += (labels.empty() ? "" : " ") + row.label;
    EXPECT_EQ(labels, c.order) << c.layers;
    EXPECT_EQ(order.error, c.error) << c.layers;
  }
}

}  // namespace
}  // namespace iondril::docs
