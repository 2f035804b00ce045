// The help keys of the question screen, F1 to F5: one row for each holds all
// that is said of the key anywhere, the legend beside the question, the
// window the editor opens, what it costs, whether the browser page keeps it
// from the browser, its button in the page's row of on-screen keys and the
// words the live region begins with when its window opens. The editor and the
// legend are driven by the rows; tests hold the windows, the page's key table
// and its key row to them.
#pragma once

#include <array>
#include <string_view>

#include "chem/marks.h"
#include "screen/key.h"

namespace iondril {

// The window a help key opens while an answer is typed.
enum class HelpWindow {
  kSettings,      // the selections and the marks, shown until the key is pressed again
  kPositiveIons,  // the table of the positive ions, until pressed again or F3
  kNegativeIons,  // the table of the negative ions, until pressed again or F2
  kSpecialHelp,   // the two ions of the question, until a key
  kInstructions,  // the instructions, paged, until Enter or Esc
};

struct HelpKey {
  Key key;
  // As the legend and the browser name it ("F1", the key event's key).
  std::string_view name;
  // The legend's words after the name.
  std::string_view legend;
  HelpWindow window;
  // The marks each opening takes off the item mark.
  int cost;
  // The page keeps it from the browser, whose own key it may be.
  bool pageKeeps;
  // Its label in the page's row of on-screen keys.
  std::string_view button;
  // What the live region's words begin with as its window opens.
  std::string_view announcement;
};

inline constexpr std::array<HelpKey, 5> kHelpKeys = {{
    {kF1Key, "F1", "KIND,TYPE,MIX", HelpWindow::kSettings, 0, true, "F1",
     "F1 KIND, TYPE, KIND and MIX"},
    {kF2Key, "F2", "POSITIVE IONS", HelpWindow::kPositiveIons, marks::kReferenceWindowCost, true,
     "F2", "F2 "},
    {kF3Key, "F3", "NEGATIVE IONS", HelpWindow::kNegativeIons, marks::kReferenceWindowCost, true,
     "F3", "F3 "},
    {kF4Key, "F4", "SPECIAL HELP", HelpWindow::kSpecialHelp, marks::kSpecialHelpCost, true, "F4",
     "F4 SPECIAL HELP"},
    {kF5Key, "F5", "INSTRUCTIONS", HelpWindow::kInstructions, 0, true, "F5", "INSTRUCTIONS:"},
}};

// The help key `key` is, or null.
const HelpKey* FindHelpKey(Key key);

}  // namespace iondril
