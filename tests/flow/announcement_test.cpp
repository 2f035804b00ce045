// What a screen reader is told along a walk through the drill: one utterance
// for each step, the words of the step's windows read back from the screen as
// drawn, in the order they are read, and a word for what the screen shows no
// words for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chem/marks.h"
#include "flow/drill.h"
#include "screen/cp437.h"
#include "screen/spoken_text.h"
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
  // Each step's utterance, in UTF-8.
  std::vector<std::string> Said() const {
    std::vector<std::string> said;
    for (const std::string& words : rig.term.Announcements()) said.push_back(Utf8Lines(words));
    return said;
  }
  // The last step's utterance.
  std::string Last() const { return Said().empty() ? "" : Said().back(); }
  Rig rig;
};

// Title, instructions, MONO, SIMPLE IONS, FORMULAS to NAMES ONLY, one question.
const std::string kToQuestion = "\r\r\r\r\r2\r1\r";

std::string Trimmed(std::string text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(Announcements, EachStepIsOneUtteranceOfItsWindowsInReadingOrder) {
  struct Case {
    const char* what;
    std::string script;
    // The last step's utterance, from the walk's state and screen.
    std::function<std::string(const Walk&)> said;
    size_t stepsAgo = 0;  // or the one this many steps before
  };
  const auto first = [](const Walk& w) { return w.rig.s.question.formula; };
  const auto name = [](const Walk& w) { return w.rig.s.question.accepted[0]; };
  const Case cases[] = {
      {"the menus: the legend, the window's title, the line under the bar", "\r\r\r",
       [](const Walk& w) {
         return "Up Down MOVES MENU BAR\nRight NEXT MENU SCREEN\nLeft PREVIOUS SCREEN\n"
                "KIND of POSITIVE IONS\n" +
                Trimmed(w.rig.s.menus.positiveKinds[0]);
       }},
      {"the moving bar: only its new line", "\r\r\r<Down>",
       [](const Walk& w) { return Trimmed(w.rig.s.menus.positiveKinds[1]); }},
      {"the question: its line, then the formula with plain digits", kToQuestion,
       [&](const Walk& w) { return "1. Type the NAME of this compound\n" + first(w); }},
      {"a wrong answer: the answer as typed, the judgement, the analysis's lines as drawn",
       kToQuestion + "x2\r",
       [](const Walk& w) {
         std::string said =
             "x(II)\nThat's not correct! Try it again.\nRESPONSE ANALYSIS -Check the following:\n";
         for (int row = 12; row <= 22; ++row) {
           // Each message after its marker, which is not said.
           const std::string message = Trimmed(w.rig.Text(row, 14, 56));
           if (!message.empty()) said += message + "\n";
         }
         return said + "Study this, then press Enter";
       }},
      {"the second try: the judgement, the answer to correct, how to edit it",
       kToQuestion + "x2\r\r",
       [](const Walk&) {
         return "That's not correct! Try it again.\nx(II)\nUse Left Right Backspace Delete to EDIT";
       }},
      {"wrong again: the answer, the judgement, the special help, the correct answer",
       kToQuestion + "x\r\ry\r",
       [&](const Walk& w) {
         const std::string said = w.Last();
         const std::string help = said.substr(0, said.find("\nThe NAME should have been:"));
         EXPECT_EQ(help.rfind("xy\nThat's STILL incorrect!\nF4 SPECIAL HELP\nPOSITIVE ION is ", 0),
                   0u)
             << said;
         return help + "\nThe NAME should have been:\n" + name(w) +
                "\nStudy this, then press Enter";
       }},
      {"a right answer: the answer, then the praise (then the score)", kToQuestion + "<CtrlF10>\r",
       [&](const Walk& w) { return name(w) + "\nYOU'RE RIGHT!!!"; }, 1},
      {"the score", kToQuestion + "x\r\rx\r\r",
       [](const Walk&) {
         return Numbered("You got 0 / {} for the 1 questions you tried. That's 0 %.\n",
                         {kFullMark}) +
                "Want to REVIEW these QUESTIONS (Y/N)?";
       }},
      {"the review list: the question, its answer, no leader between", kToQuestion + "x\r\rx\r\rn",
       [&](const Walk& w) {
         const std::string said = w.Last();
         EXPECT_EQ(said.rfind("KIND " + Trimmed(w.rig.s.menus.positiveKinds[0]) + " TYPE ", 0), 0u)
             << said;
         EXPECT_NE(said.find("\n1 " + first(w) + " *" + name(w) + "\n"), std::string::npos) << said;
         return said;
       }},
      {"the exit question", kToQuestion + "x\r\rx\r\rn\r<Up>\r",
       [](const Walk&) { return "Do you want to EXIT program (Y or N)?"; }},
  };
  for (const Case& c : cases) {
    const Walk walk(c.script);
    const std::vector<std::string> said = walk.Said();
    ASSERT_GT(said.size(), c.stepsAgo) << c.what;
    EXPECT_EQ(said[said.size() - 1 - c.stepsAgo], c.said(walk)) << c.what;
  }

  // The start: the title window and the font window, together.
  const Walk title("");
  ASSERT_EQ(title.Said().size(), 1u);
  EXPECT_EQ(title.Said()[0].rfind("BINARIUM (1.0)\nFOR ALL PC/MS-DOS PERSONAL COMPUTERS\n", 0), 0u);
  EXPECT_TRUE(title.Said()[0].ends_with(
      "\nPress Enter to continue\nFONT subscripts\nAl2(SO4)3\nARE Loaded"))
      << title.Said()[0];
}

// A key whose effect the eyes see is heard too, also where the screen shows
// no words for it.
TEST(Announcements, EveryKeysEffectIsHeard) {
  struct Case {
    const char* what;
    std::string before;  // the walk to where the key is pressed
    std::string key;
    std::string said;  // the key's step's utterance; none for the expected answer
  };
  const std::string toQuiz = "\r\r\r\r\rq\r1\r";
  const Case cases[] = {
      {"Esc types EXIT", kToQuestion + "ab", "<Esc>", "EXIT"},
      {"a digit in a name becomes a Roman numeral", kToQuestion + "iron", "3", "(III)"},
      {"a refused key beeps", kToQuestion, "<Left>", kBeepWord},
      {"the instructions at their end beep, and are not said again", "\r\r<End>", "<Down>",
       kBeepWord},
      {"the count refused beeps, and is not said again", "\r\r\r\r\r2\r", "x", kBeepWord},
      {"a key that changes nothing", toQuiz, "x", kNoChangeWords},
      {"a key that changes nothing, again", toQuiz + "x", "x", kNoChangeWords},
      {"the empty answer filled in", kToQuestion, "<CtrlF10>", ""},
  };
  for (const Case& c : cases) {
    const Walk walk(c.before + c.key);
    EXPECT_EQ(walk.Said().size(), Walk(c.before).Said().size() + 1) << c.what;
    EXPECT_EQ(walk.Last(), c.said.empty() ? walk.rig.s.question.accepted[0] : c.said) << c.what;
  }

  // The quiz pause says how to go on, after the question and its window.
  const Walk quiz(toQuiz);
  const std::string pause = quiz.Last();
  EXPECT_EQ(pause.rfind("1. Type the FORMULA of this compound\n" +
                            quiz.rig.s.question.names[quiz.rig.s.question.shownName],
                        0),
            0u)
      << "the question line and the name each a sentence: " << pause;
  EXPECT_TRUE(
      pause.ends_with("\nTake a few moments to WRITE the answer down on a piece of paper.\n"
                      "Press Space for next question"))
      << pause;
}

// The F1 window is said when it opens, and not again as it is drawn again
// over the second try and the next questions.
TEST(Announcements, TheF1WindowIsSaidWhenItOpensOnly) {
  const Walk f1("\r\r\r\r\r2\r2\r<F1>x\r\r");
  const std::vector<std::string> said = f1.Said();
  ASSERT_GE(said.size(), 3u);
  const std::string& opened = said[said.size() - 3];
  EXPECT_EQ(opened.rfind("F1 KIND, TYPE, KIND and MIX\n", 0), 0u) << opened;
  EXPECT_TRUE(opened.ends_with(Numbered("ITEM MARK = {} TOTAL MARKS = 0 / 0", {kFullMark})))
      << opened;
  EXPECT_EQ(said.back().find("F1 KIND"), std::string::npos) << "the second try: " << said.back();

  const Walk next("\r\r\r\r\r2\r2\r<F1><CtrlF10>\r");
  EXPECT_EQ(next.Last(), "2. Type the NAME of this compound\n" + next.rig.s.question.formula);
}

// While an answer is typed, the page has its line's words to read back.
TEST(Announcements, TheAnswerLineIsThereToReadBackWhileAnAnswerIsTyped) {
  EXPECT_EQ(Walk(kToQuestion).rig.term.AnswerLine(), kBlankWord);
  EXPECT_EQ(Walk(kToQuestion + "iron3 sul").rig.term.AnswerLine(), "iron(III) sul");
  EXPECT_EQ(Walk(kToQuestion + "x\r\r").rig.term.AnswerLine(), "x") << "the second try";
  EXPECT_EQ(Walk(kToQuestion + "x\r").rig.term.AnswerLine(), "") << "the analysis";
  EXPECT_EQ(Walk(kToQuestion + "<F4>").rig.term.AnswerLine(), "") << "the special help";
}

// Nothing a screen reader is handed is drawing, a font glyph, a marker or a
// key's sign, and it has no empty line, no run of blanks and no leader.
TEST(Announcements, AreOnlyWords) {
  Walk walk(kToQuestion + "<F2><F3><F4>\r<F5>\r\rx\r\rx\r\ry\r<Up>\ry");
  ASSERT_GT(walk.rig.term.Announcements().size(), 15u);
  for (const std::string& said : walk.rig.term.Announcements()) {
    for (char ch : said) {
      const auto code = static_cast<unsigned char>(ch);
      EXPECT_FALSE(code < 32 && ch != '\n') << "a sign in: " << Utf8Lines(said);
      EXPECT_FALSE(code >= 128 && code <= 157) << "a font glyph in: " << Utf8Lines(said);
      EXPECT_FALSE(code >= 176 && code <= 223) << "drawing in: " << Utf8Lines(said);
    }
    EXPECT_EQ(said.find_first_of("<>"), std::string::npos) << Utf8Lines(said);
    EXPECT_EQ(said.find(".."), std::string::npos) << Utf8Lines(said);
    EXPECT_EQ(said.find("  "), std::string::npos) << Utf8Lines(said);
    EXPECT_EQ(said.find("\n\n"), std::string::npos) << Utf8Lines(said);
    EXPECT_NE(said.front(), ' ');
  }
  EXPECT_EQ(walk.Said().back(), "HAVE A NICE DAY!!");
}

}  // namespace
}  // namespace iondril
