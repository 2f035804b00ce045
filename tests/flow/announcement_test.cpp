// What a screen reader is told along a walk through the drill: the words of
// each step's windows, read back from the screen as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/marks.h"
#include "flow/drill.h"
#include "screen/cp437.h"
#include "support/key_script.h"
#include "support/rig.h"

namespace iondril {
namespace {

using marks::kFullMark;
using testing::Numbered;
using testing::Rig;

// Lines of code page 437 as lines of UTF-8.
std::string Utf8Lines(const std::string& text) {
  std::string utf8;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    utf8 += Cp437ToUtf8(text.substr(start, end - start)) + "\n";
  }
  return utf8 + Cp437ToUtf8(text.substr(start));
}

// The drill from its start with `script`, until the script runs out.
struct Walk {
  explicit Walk(const std::string& script) {
    testing::PressScript(rig.term, script);
    rig.Run([&] { RunDrill(rig.s); });
  }
  // The announcements since the first `from`, in UTF-8.
  std::vector<std::string> Said(size_t from = 0) const {
    std::vector<std::string> said;
    const auto& all = rig.term.Announcements();
    for (size_t i = from; i < all.size(); ++i) said.push_back(Utf8Lines(all[i]));
    return said;
  }
  Rig rig;
};

// Title, instructions, MONO, SIMPLE IONS, FORMULAS to NAMES ONLY, one question.
const std::string kToQuestion = "\r\r\r\r\r2\r1\r";

// The last `n` announcements.
std::vector<std::string> Last(const Walk& walk, size_t n) {
  const std::vector<std::string> said = walk.Said();
  return {said.end() - static_cast<long>(std::min(n, said.size())), said.end()};
}

TEST(Announcements, EachStepSaysWhatItDrew) {
  Walk title("");
  ASSERT_GE(title.Said().size(), 2u);
  EXPECT_NE(title.Said()[0].find("FOR ALL PC/MS-DOS PERSONAL COMPUTERS\n"), std::string::npos);
  EXPECT_EQ(title.Said()[1], "FONT subscripts\nAl2(SO4)3\nARE Loaded");

  // The menus: the window's title, then the line under the bar as it moves.
  Walk menu("\r\r\r");
  const auto& kinds = menu.rig.s.menus.positiveKinds;
  const auto trimmed = [](std::string text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(Last(menu, 2), (std::vector<std::string>{"KIND of POSITIVE IONS", trimmed(kinds[0])}));
  Walk down("\r\r\r<Down>");
  EXPECT_EQ(Last(down, 1), (std::vector<std::string>{trimmed(kinds[1])}));

  // The question: its line and the formula, with plain digits.
  Walk question(kToQuestion);
  const QuestionRecord& q = question.rig.s.question;
  EXPECT_EQ(Last(question, 1),
            (std::vector<std::string>{"1. Type the NAME of this compound\n" + q.formula}));

  // A wrong answer: the judgement, then the whole analysis window.
  Walk wrong(kToQuestion + "x\r");
  const std::vector<std::string> judged = Last(wrong, 2);
  EXPECT_EQ(judged[0], "That's not correct! Try it again.");
  EXPECT_EQ(judged[1].rfind("RESPONSE ANALYSIS -Check the following:\n", 0), 0u) << judged[1];
  std::string firstMessage = wrong.rig.Text(12, 13, 57);  // to the window's right edge
  firstMessage.erase(firstMessage.find_last_not_of(' ') + 1);
  EXPECT_NE(judged[1].find("\n" + firstMessage + "\n"), std::string::npos)
      << "the analysis's first message, as the screen shows it: " << firstMessage;
  EXPECT_TRUE(judged[1].ends_with("\nStudy this, then press <ENTER>")) << judged[1];

  // Wrong again: the judgement, the special help, and the correct answer.
  Walk again(kToQuestion + "x\r\rx\r");
  const std::vector<std::string> second = Last(again, 3);
  EXPECT_EQ(second[0], "That's STILL incorrect!");
  EXPECT_EQ(second[1].rfind("F4 SPECIAL HELP\n", 0), 0u) << second[1];
  EXPECT_EQ(second[2], "The NAME should have been:\n" + again.rig.s.question.accepted[0] +
                           "\nStudy this, then press <ENTER>");

  // The score, the review list (the whole screen) and the exit question.
  Walk score(kToQuestion + "x\r\rx\r\r");
  EXPECT_EQ(
      Last(score, 1),
      (std::vector<std::string>{Numbered("You got 0 / {} for the 1 questions\n", {kFullMark}) +
                                "you tried. That's 0 %.\n"
                                "Want to REVIEW these QUESTIONS (Y/N)?"}));
  Walk review(kToQuestion + "x\r\rx\r\rn");
  const std::string list = Last(review, 1)[0];
  EXPECT_EQ(list.rfind("KIND " + trimmed(kinds[0]) + " TYPE ", 0), 0u) << list;
  EXPECT_NE(list.find("\n1 " + q.formula + " ."), std::string::npos) << list;
  EXPECT_TRUE(list.ends_with(Numbered("TOTAL MARKS = 0 / {} for 1 questions", {kFullMark}) +
                             " Check your answers, then press <ENTER>"))
      << list;
  Walk exit(kToQuestion + "x\r\rx\r\rn\r<Up>\r");
  EXPECT_EQ(Last(exit, 1), (std::vector<std::string>{"Do you want to EXIT program (Y or N)?"}));
}

TEST(Announcements, TheF1WindowSaysTheSelectionsAndMarks) {
  Walk f1(kToQuestion + "<F1>");
  const std::string said = Last(f1, 1)[0];
  EXPECT_EQ(said.rfind("F1 KIND, TYPE, KIND and MIX\n", 0), 0u) << said;
  EXPECT_TRUE(said.ends_with(Numbered("ITEM MARK = {} TOTAL MARKS = 0 / 0", {kFullMark}))) << said;
}

// Nothing a screen reader is handed is drawing or a font glyph, and it has
// no empty line and no run of blanks.
TEST(Announcements, AreOnlyWords) {
  Walk walk(kToQuestion + "<F2><F3><F4>\r<F5>\r\rx\r\rx\r\ry\r<Up>\ry");
  ASSERT_GT(walk.rig.term.Announcements().size(), 20u);
  for (const std::string& said : walk.rig.term.Announcements()) {
    for (char ch : said) {
      const auto code = static_cast<unsigned char>(ch);
      EXPECT_FALSE(code >= 128 && code <= 157) << "a font glyph in: " << Utf8Lines(said);
      EXPECT_FALSE(code >= 176 && code <= 223) << "drawing in: " << Utf8Lines(said);
    }
    EXPECT_EQ(said.find("  "), std::string::npos) << Utf8Lines(said);
    EXPECT_EQ(said.find("\n\n"), std::string::npos) << Utf8Lines(said);
    EXPECT_NE(said.front(), ' ');
  }
  EXPECT_EQ(walk.Said().back(), "HAVE A NICE DAY!!");
}

}  // namespace
}  // namespace iondril
