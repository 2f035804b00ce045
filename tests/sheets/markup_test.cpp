#include "sheets/markup.h"

#include <gtest/gtest.h>

#include <string>

namespace iondril {
namespace {

TEST(EscapeMarkup, EveryCharacterThatMarkupReads) {
  EXPECT_EQ(EscapeMarkup("2) <b>MULTI</b> & \"both\" 'x'"),
            "2) &lt;b&gt;MULTI&lt;/b&gt; &amp; &quot;both&quot; &#39;x&#39;");
  EXPECT_EQ(EscapeMarkup("iron(III) sulfate"), "iron(III) sulfate");
  EXPECT_EQ(EscapeMarkup("&amp;"), "&amp;amp;");  // escaped once more, not taken as markup
}

// One element for a run of digits; a charge raised, as the screen shows it.
TEST(HtmlChemical, SubscriptsAndCharges) {
  EXPECT_EQ(HtmlChemical("Fe2(SO4)3"), "Fe<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>");
  EXPECT_EQ(HtmlChemical("NaCl"), "NaCl");
  EXPECT_EQ(HtmlChemical("C2H3O2"), "C<sub>2</sub>H<sub>3</sub>O<sub>2</sub>");
  EXPECT_EQ(HtmlChemical("SO4-2"), "SO<sub>4</sub><sup>-2</sup>");
  EXPECT_EQ(HtmlChemical("+2,+4"), "<sup>+2,+4</sup>");  // a charge, a comma, a charge: one run
}

}  // namespace
}  // namespace iondril
