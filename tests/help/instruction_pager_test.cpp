#include "help/instruction_pager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <vector>

#include "help/help_fixture.h"
#include "help/ion_reference.h"
#include "help/ions_help.h"
#include "help/settings_window.h"
#include "screen/key.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Repeat;
using testing::Rig;

// A text of `count` lines reading "entry 0", "entry 1", ...
void NumberedText(Rig& rig, int count) {
  InstructionLines& text = rig.s.instructions;
  for (size_t e = 0; e < text.lines.size(); ++e) {
    text.lines[e] = (static_cast<int>(e) < count ? "entry " + std::to_string(e) : "end");
    text.lines[e].resize(kInstructionWidth, ' ');
  }
  text.instructionCount = count;
}

struct PagerCase {
  const char* what;
  int page, start;
  std::vector<std::string> keys;
  int top;  // the first entry shown at the end
  int beeps;
  bool left;  // an exit key left the pager
};

// A text of 50 lines: the last screen starts at 41 with 9 lines (page 8) and
// at 30 with 20 lines (page 19).
TEST(InstructionPager, Keys) {
  const std::string enter = "\r", esc = "\x1b";
  const PagerCase cases[] = {
      {"down", 8, 0, {KeyText(kScanDown)}, 1, 0, false},
      {"up", 8, 5, {KeyText(kScanUp)}, 4, 0, false},
      {"up at the start beeps", 8, 0, {KeyText(kScanUp)}, 0, 1, false},
      {"down at the end beeps", 8, 41, {KeyText(kScanDown)}, 41, 1, false},
      {"page down", 8, 3, {KeyText(kScanPgDn)}, 11, 0, false},
      {"page down cut at the end", 8, 38, {KeyText(kScanPgDn)}, 41, 1, false},
      {"page down on the last screen", 8, 41, {KeyText(kScanPgDn)}, 41, 1, false},
      {"page up", 8, 20, {KeyText(kScanPgUp)}, 12, 0, false},
      {"page up cut at the start", 8, 5, {KeyText(kScanPgUp)}, 0, 1, false},
      {"page up on the first screen", 8, 0, {KeyText(kScanPgUp)}, 0, 1, false},
      {"home", 8, 20, {KeyText(kScanHome)}, 0, 0, false},
      {"home at the start beeps", 8, 0, {KeyText(kScanHome)}, 0, 1, false},
      {"end", 8, 3, {KeyText(kScanEnd)}, 41, 0, false},
      {"end at the end beeps", 8, 41, {KeyText(kScanEnd)}, 41, 1, false},
      {"digit 0 goes to the start", 8, 27, {"0"}, 0, 0, false},
      {"digit 3 goes to entry 3 x page", 8, 0, {"3"}, 24, 0, false},
      {"digit 9 past the end", 19, 0, {"9"}, 30, 1, false},
      {"other keys beep", 8, 10, {"x", KeyText(kScanF1), " "}, 10, 3, false},
      {"a view opened past the end is cut", 19, 45, {}, 30, 1, false},
      // The exit keys leave once the view starts at entry `page` or later;
      // before that they first move it on to entry `page`.
      {"enter on the first view", 19, 0, {enter}, 19, 0, false},
      {"enter twice", 19, 0, {enter, enter}, 19, 0, true},
      {"enter within the first page", 8, 7, {enter}, 8, 0, false},
      {"enter from entry page", 8, 8, {enter}, 8, 0, true},
      {"esc", 8, 20, {esc}, 20, 0, true},
      {"left arrow", 8, 20, {KeyText(kScanLeft)}, 20, 0, true},
      {"right arrow", 8, 20, {KeyText(kScanRight)}, 20, 0, true},
      {"F5", 8, 20, {KeyText(kScanF5)}, 20, 0, true},
      {"moves then exit", 8, 0, {KeyText(kScanPgDn), KeyText(kScanDown), esc}, 9, 0, true},
  };
  for (const PagerCase& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    rig.LoadData(true);
    NumberedText(rig, 50);
    for (const auto& key : c.keys) rig.term.Press(key);
    rig.s.pagerTop = c.start;
    // The instructions screen's pager (page 19) or the F5 window's (page 8).
    const PagerPlace place = c.page == 19 ? kInstructionsScreenPager : kF5WindowPager;
    ASSERT_EQ(place.page, c.page);
    const int row = place.row, col = place.col;
    const bool ranOut = rig.Run([&] { InstructionPager(rig.s, place); });
    EXPECT_EQ(!ranOut, c.left);
    EXPECT_EQ(rig.s.pagerTop, c.top);
    EXPECT_EQ(rig.term.Beeps(), c.beeps);
    // The view on the screen: page + 1 lines at rows row + 1 on, from column col + 2.
    const std::string first = "entry " + std::to_string(c.top);
    EXPECT_EQ(rig.Text(row + 1, col + 2, 44), first + std::string(44 - first.size(), ' '));
    const std::string last = "entry " + std::to_string(c.top + c.page);
    EXPECT_EQ(rig.Text(row + 1 + c.page, col + 2, 44), last + std::string(44 - last.size(), ' '));
  }
}

TEST(InstructionsScreen, WindowAndPositionKeptForTheF5Window) {
  Rig rig;
  rig.LoadData(true);
  NumberedText(rig, 50);
  rig.term.SetLockState({true, false});
  rig.term.Press(KeyText(kScanPgDn));
  rig.term.Press(KeyText(kScanDown));
  rig.term.Press("\r");
  ASSERT_FALSE(rig.Run([&] { ShowInstructionsScreen(rig.s); }));

  EXPECT_EQ(rig.Text(2, 9, 48), "┌ INSTRUCTIONS: " + Repeat("─", 31) + "┐");
  const std::string legend = "↓ ↑ PgDn PgUp End Home →";
  EXPECT_EQ(PagerKeysLegend(),
            Chr(kArrowDown) + " " + Chr(kArrowUp) + " PgDn PgUp End Home " + Chr(kArrowRight));
  EXPECT_EQ(rig.Text(23, 9, 48), "└── Press " + legend + " to continue ┘");
  EXPECT_EQ(rig.At(23, 19).fg, kYellow);
  EXPECT_EQ(rig.At(23, 18).fg, kBrightWhite);
  EXPECT_EQ(rig.At(10, 58).fg, kDarkGrey);  // the shadow
  // Twenty lines from column 11, rows 3 to 22, in 7 on 1.
  EXPECT_EQ(rig.Text(3, 11, 8), "entry 20");
  EXPECT_EQ(rig.Text(22, 11, 8), "entry 39");
  EXPECT_EQ(rig.At(22, 11).fg, kLightGrey);
  EXPECT_EQ(rig.At(22, 11).bg, kBlue);
  EXPECT_EQ(rig.Text(25, 78, 2), "Cn");
  EXPECT_EQ(rig.s.pagerTop, 20);

  // The F5 window's pager opens where the student stopped, and keeps the
  // place it is left at.
  rig.term.Press(KeyText(kScanDown));
  rig.term.Press("\x1b");
  ASSERT_FALSE(rig.Run([&] { InstructionPager(rig.s, kF5WindowPager); }));
  EXPECT_EQ(rig.s.pagerTop, 21);
  EXPECT_EQ(rig.Text(15, 8, 8), "entry 21");
}

// The built-in instruction text: its sections, as the student pages through it.
TEST(InstructionText, Sections) {
  struct Section {
    std::string firstLine;
    int lines;  // without the blank line after it
  };
  const Section sections[] = {
      {"   This program will provide practice both", 5},
      {"Before starting you will have to SELECT:", 1},
      {"1. KIND of POSITIVE IONS: allows choice of", 3},
      {"NOTE: Your choice may be highlighted by", 10},
      {"2. TYPE of QUESTION: allows you to choose", 9},
      {"3. KIND of NEGATIVE IONS: you can practice", 6},
      {"4. MIX of PRACTICE QUESTIONS: allows you to", 5},
      {"5. HOW MANY QUESTIONS: you may select up to", 3},
      {"6. When answering questions in the RESPONSE", 8},
      {"7. All entries can be edited DIRECTLY using", 6},
      {"NOTE: To leave the RESPONSE window, press", 6},
      {"8. If you need help while using the RESPONSE", 4},
      {"F1", 5},
      {"F2", 5},
      {"F3", 5},
      {"F4", 7},
      {"F5", 5},
      {"9. When you have completed your answer and", 13},
      {"10. F4 SPECIAL HELP: This screen will appear", 7},
      {"11. When you are done a set of questions the", 8},
      {"12. QUIZ mode: chosen by either pressing 'q'", 8},
      {"NOTE: The spelling of sulfur/sulphur used", 5},
      {"NOTE: The program similarly conforms to the", 4},
  };
  Rig rig;
  rig.LoadData(false);
  const InstructionLines& text = rig.s.instructions;
  const std::string blank(kInstructionWidth, ' ');
  int e = 0;
  for (const Section& section : sections) {
    SCOPED_TRACE(section.firstLine);
    ASSERT_LT(e, text.instructionCount);
    EXPECT_EQ(text.lines[e].substr(0, section.firstLine.size()), section.firstLine);
    for (int i = 0; i < section.lines; ++i, ++e) {
      EXPECT_NE(text.lines[e], blank) << "entry " << e;
    }
    if (e < text.instructionCount) {
      EXPECT_EQ(text.lines[e], blank) << "entry " << e;
      ++e;
    }
  }
  EXPECT_EQ(e, text.instructionCount);  // the acetate note is last, with no blank after it
  EXPECT_EQ(text.lines[e], "end" + std::string(41, ' '));
  // Every entry, the end line and the two font forms are 44 characters.
  for (int i = 0; i <= text.instructionCount + 2; ++i) {
    EXPECT_EQ(text.lines[i].size(), 44u) << "entry " << i;
  }
  EXPECT_LE(text.instructionCount + 3, 201);
}

// The paragraph of the text that begins with `start`, its lines joined by
// single blanks, up to the blank line after it.
std::string Paragraph(const InstructionLines& text, const std::string& start) {
  std::string joined;
  bool inside = false;
  for (int e = 0; e < text.instructionCount; ++e) {
    std::string line = text.lines[e];
    line.erase(line.find_last_not_of(' ') + 1);
    if (!inside && line.rfind(start, 0) != 0) continue;
    if (inside && line.empty()) break;
    inside = true;
    if (!joined.empty()) joined += ' ';
    joined += line.substr(line.find_first_not_of(' '));
  }
  return joined;
}

// The help-key paragraphs tell the student what the windows really do: the
// F1 window's title, the mark each key costs, and the keys that leave F5.
TEST(InstructionText, HelpKeyParagraphsMatchTheWindows) {
  Rig rig;
  rig.LoadData(false);
  const InstructionLines& text = rig.s.instructions;
  testing::AskQuestion(rig, {"iron", kUpperState, "sulfate"});

  ShowSettingsWindow(rig.s);
  std::string title = rig.Text(20, 39, 29);
  title = title.substr(1, title.size() - 2);  // without its framing blanks
  EXPECT_EQ(Paragraph(text, "F1").substr(0, title.size() + 1), title + ":");

  struct Cost {
    const char* key;
    std::function<void()> open;
  };
  const Cost costs[] = {
      {"F1", [&] { ShowSettingsWindow(rig.s); }},
      {"F2", [&] { ShowPositiveReference(rig.s); }},
      {"F3", [&] { ShowNegativeReference(rig.s); }},
      {"F4",
       [&] {
         rig.term.Press("\r");
         rig.Run([&] { ShowSpecialHelp(rig.s, false); });
       }},
  };
  for (const Cost& cost : costs) {
    SCOPED_TRACE(cost.key);
    rig.s.question.itemMark = 4;
    cost.open();
    const int marks = 4 - rig.s.question.itemMark;
    const std::string penalty =
        marks == 0 ? "(NO mark penalty" : "(" + std::to_string(marks) + " MARK penalty";
    EXPECT_NE(Paragraph(text, cost.key).find(penalty), std::string::npos)
        << Paragraph(text, cost.key);
  }

  // Every key that the F5 paragraph names as the way out leaves the window.
  const std::pair<const char*, std::string> exits[] = {
      {"F5", KeyText(kScanF5)},
      {"<ENTER>", "\r"},
      {"<Esc>", "\x1b"},
      {"left", KeyText(kScanLeft)},
      {"right", KeyText(kScanRight)},
  };
  const std::string f5 = Paragraph(text, "F5");
  for (const auto& [name, key] : exits) {
    SCOPED_TRACE(name);
    EXPECT_NE(f5.find(name), std::string::npos) << f5;
    rig.term.Press(key);
    rig.s.pagerTop = 8;
    EXPECT_FALSE(rig.Run([&] { InstructionPager(rig.s, kF5WindowPager); }));
  }
}

struct ExampleLine {
  int entry;
  std::string twoLine, subscripts, font;
};

const ExampleLine kExamples[] = {
    {56, "   formulas such as Fe (SO )  will result.", "                      2   4 3",
     "   formulas such as Fe₂(SO₄)₃ will result"},
    {158, "   to use CH CO -1; CH COO-1; or C H O -1.", "            3  2      3           2 3 2",
     "   to use CH₃CO₂⁻¹; CH₃COO⁻¹; or C₂H₃O₂⁻¹."},
};

// The example lines seen on the instructions screen, in both modes.
TEST(InstructionText, ExampleLinesOnTheScreen) {
  for (bool font : {false, true}) {
    for (const ExampleLine& example : kExamples) {
      SCOPED_TRACE(std::string(font ? "font mode, " : "two-line mode, ") + example.twoLine);
      Rig rig;
      rig.LoadData(font);
      rig.s.pagerTop = example.entry - 5;  // cut to the last screen near the end
      rig.Run([&] { ShowInstructionsScreen(rig.s); });
      const int row = 3 + example.entry - rig.s.pagerTop;
      const std::string line = rig.Text(row, 11, 44);
      const std::string below = rig.Text(row + 1, 11, 44);
      if (font) {
        EXPECT_EQ(line.substr(0, example.font.size()), example.font);
        EXPECT_EQ(below, std::string(44, ' '));
        continue;
      }
      EXPECT_EQ(line, example.twoLine + std::string(44 - example.twoLine.size(), ' '));
      EXPECT_EQ(below, example.subscripts + std::string(44 - example.subscripts.size(), ' '));
      // Each subscript digit stands under the blank after its letter or bracket.
      for (size_t i = 0; i < example.subscripts.size(); ++i) {
        if (example.subscripts[i] == ' ') continue;
        EXPECT_EQ(line[i], ' ') << "column " << i;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == ')')
            << "column " << i;
      }
    }
  }
}

// The instructions screen on its first viewing shows the opening, and digit 9
// goes past the end of the text to the last screen.
TEST(InstructionText, FirstAndLastScreens) {
  Rig rig;
  rig.LoadData(true);
  rig.term.Press("9");
  EXPECT_TRUE(rig.Run([&] { ShowInstructionsScreen(rig.s); }));
  const int count = rig.s.instructions.instructionCount;
  EXPECT_EQ(rig.s.pagerTop, count - 20);
  EXPECT_EQ(rig.term.Beeps(), 1);
  EXPECT_EQ(rig.Text(22, 11, 44), std::string(44, ' '));  // the blanked subscript line
  EXPECT_EQ(rig.Text(19, 11, 43), "NOTE: The program similarly conforms to the");

  Rig first;
  first.LoadData(true);
  EXPECT_TRUE(first.Run([&] { ShowInstructionsScreen(first.s); }));
  EXPECT_EQ(first.Text(3, 11, 42), "   This program will provide practice both");
}

}  // namespace
}  // namespace iondril
