// Whole sets played from the first menu, through the set and its results,
// back to the menus or on to the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/drill_data.h"
#include "flow/exit.h"
#include "flow/practice_loop.h"
#include "flow/selection_menus.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::Rig;

const std::string kEnter = "\r";

// The program from the first menu on, with `keys`: the hand-overs are
// recorded until the script runs out or the program ends.
struct Play {
  explicit Play(const std::vector<std::string>& keys, bool realCompoundsOnly = false) {
    rig.LoadData(true);
    if (realCompoundsOnly) {
      EXPECT_TRUE(LoadRealCompoundsOnly(rig.s.ions, rig.s.settings.realCompounds).IsOk());
    }
    for (const auto& key : keys) rig.term.Press(key);
    rig.Run([&] {
      Next next = Next::kMenus;
      while (next != Next::kEnd) {
        handOvers.push_back(next);
        switch (next) {
          case Next::kMenus:
            next = SelectionStart(rig.s);
            break;
          case Next::kSet:
            next = StartSet(rig.s);
            break;
          case Next::kExitQuestion:
            next = ExitQuestion(rig.s);
            break;
          default:
            return;  // the instructions are not part of these plays
        }
      }
      handOvers.push_back(Next::kEnd);
    });
  }
  Rig rig;
  std::vector<Next> handOvers;
};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The answer typed for a NAME question: the accepted Stock name.
std::vector<std::string> Typed(const std::string& answer) {
  std::vector<std::string> keys;
  for (char c : answer) keys.push_back(std::string(1, c));
  keys.push_back(kEnter);
  return keys;
}

// MONO, SIMPLE IONS, FORMULAS to NAMES ONLY (the NAME is asked), and the count.
std::vector<std::string> PracticeMenus(const std::string& count) {
  return {kEnter, kEnter, "2", kEnter, count, kEnter};
}

// The accepted name of the question the editor waits on after `keys`.
std::string AnswerAfter(const std::vector<std::string>& keys) {
  Play dry(keys);
  const std::string answer = dry.rig.s.question.accepted[0];
  EXPECT_FALSE(answer.empty()) << dry.rig.Dump();
  return answer;
}

TEST(WholeSet, QuizSetToTheReviewListAndTheExit) {
  const std::vector<std::string> menus = {kEnter, kEnter, "q", kEnter, "3", kEnter};
  {
    Play play(Join(menus, {" ", " ", " "}));  // stops in the review list
    EXPECT_EQ(play.handOvers, (std::vector<Next>{Next::kMenus, Next::kSet}));
    EXPECT_EQ(play.rig.Text(3, 1, 51), "The QUESTIONS asked and their correct ANSWERS are: ");
    EXPECT_EQ(play.rig.Text(3, 52, 7), "       ");
    EXPECT_EQ(play.rig.Text(9, 1, 3), " 3 ");
    EXPECT_NE(play.rig.Text(9, 4, 10), std::string(10, ' '));
    EXPECT_EQ(play.rig.Text(11, 1, 3), "   ");
    EXPECT_EQ(play.rig.Text(25, 1, 40), std::string(40, ' '));
    EXPECT_FALSE(play.rig.con.Screen().Cursor().visible);
  }
  {
    Play play(Join(menus, {" ", " ", " ", kEnter, "n"}));  // back at the first menu
    EXPECT_EQ(play.handOvers,
              (std::vector<Next>{Next::kMenus, Next::kSet, Next::kExitQuestion, Next::kMenus}));
    EXPECT_FALSE(play.rig.s.settings.quiz);
    EXPECT_EQ(play.rig.Text(4, 3, 4), "► 1)");
  }
  {
    Play play(Join(menus, {" ", " ", " ", kEnter, "y"}));
    EXPECT_EQ(play.handOvers.back(), Next::kEnd);
    EXPECT_TRUE(play.rig.con.PrintScreenEnabled());
  }
}

// Real compounds only leaves MULTI with the acid oxy-acid ions fewer than ten
// questions: the quiz set the count field offers is asked whole, to its review.
TEST(WholeSet, AThinnedSelectionAsksTheSetItOffers) {
  const std::vector<std::string> menus = {"2", kEnter, kEnter, "4", kEnter, "q", kEnter, kEnter};
  Play offered(menus, true);
  const int most = offered.rig.s.settings.questionCount;
  ASSERT_LT(most, kMostQuestions);
  Play play(Join(menus, std::vector<std::string>(static_cast<size_t>(most), " ")), true);
  EXPECT_EQ(play.rig.Text(3, 1, 51), "The QUESTIONS asked and their correct ANSWERS are: ");
  const int lastRow = 3 + 2 * most;
  EXPECT_EQ(play.rig.Text(lastRow, 1, 3), " " + std::to_string(most) + " ") << play.rig.Dump();
  EXPECT_EQ(play.rig.Text(lastRow + 2, 1, 3), "   ");
  EXPECT_EQ(play.rig.s.ledger.asked, most);
}

TEST(WholeSet, EscAtAQuizPauseLeavesForTheMenus) {
  Play play({kEnter, kEnter, "q", kEnter, "3", kEnter, " ", "\x1b"});
  EXPECT_EQ(play.handOvers, (std::vector<Next>{Next::kMenus, Next::kSet, Next::kMenus}));
  EXPECT_EQ(play.rig.Text(2, 2, 6), "┌ KIND");  // no review, no exit question
}

TEST(WholeSet, PracticeSetAllRightToTheReviewAndBack) {
  const std::vector<std::string> menus = PracticeMenus("2");
  const std::vector<std::string> first = Typed(AnswerAfter(menus));
  const std::vector<std::string> second = Typed(AnswerAfter(Join(menus, first)));
  const std::vector<std::string> set = Join(Join(menus, first), second);
  {
    Play play(set);  // stops at the review prompt
    EXPECT_EQ(play.rig.Text(4, 6, 34), "You got  8 / 8 for the 2 questions");
    EXPECT_EQ(play.rig.Text(6, 6, 26), "you tried.  That's  100 %.");
  }
  Play play(Join(set, {"y", kEnter}));
  EXPECT_EQ(play.handOvers, (std::vector<Next>{Next::kMenus, Next::kSet, Next::kMenus}));
  EXPECT_FLOAT_EQ(play.rig.s.ledger.successRatio, 1.0f);
  EXPECT_EQ(play.rig.s.ledger.firstAnswer[1].substr(0, 1) == "*", false);
  EXPECT_EQ(play.rig.Text(2, 2, 6), "┌ KIND");  // the menus again
}

TEST(WholeSet, PracticeSetWithAWrongQuestionIsStarred) {
  const std::vector<std::string> menus = PracticeMenus("2");
  const std::vector<std::string> first = Typed(AnswerAfter(menus));
  // The second question wrong twice: the analysis and the correct answer each until Enter.
  const std::vector<std::string> wrong = {"x", kEnter, kEnter, "x", kEnter, kEnter};
  Play play(Join(Join(menus, first), Join(wrong, {"y"})));  // stops in the review list
  EXPECT_EQ(play.handOvers, (std::vector<Next>{Next::kMenus, Next::kSet}));
  EXPECT_EQ(play.rig.Text(25, 1, 38), " TOTAL MARKS = 4 / 8 for 2 questions  ");
  EXPECT_EQ(play.rig.At(5, 43).fg, kLightGrey);
  EXPECT_EQ(play.rig.At(7, 43), (Cell{'*', kYellow, kBlue}));
}

// What the program tells the world beside the screen (a learning platform,
// the page's leave-page question): that a set runs from its first question to
// the end of its results, and each finished set's result, but not a set left early.
TEST(WholeSet, TellsWhenASetRunsAndHowItEnded) {
  const std::vector<std::string> practice = PracticeMenus("2");
  const std::vector<std::string> first = Typed(AnswerAfter(practice));
  const std::vector<std::string> allRight =
      Join(Join(practice, first), Typed(AnswerAfter(Join(practice, first))));
  const std::vector<std::string> wrong = {"x", kEnter, kEnter, "x", kEnter, kEnter};
  const std::vector<std::string> quiz = {kEnter, kEnter, "q", kEnter, "3", kEnter};
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    bool runningAtTheEnd;
    std::vector<SetResult> results;
  };
  const Case cases[] = {
      {"at the menus", {kEnter}, false, {}},
      {"at the first question", practice, true, {}},
      {"at the score", allRight, true, {{.percentTenths = 1000, .passed = true}}},
      {"in the review list of a failed set",
       Join(Join(practice, Join(wrong, wrong)), {"n"}),
       true,
       {{.percentTenths = 0, .passed = false}}},
      // (the first "n" ends the pause after the last right answer and is thrown away)
      {"back at the menus",
       Join(allRight, {"n", "n"}),
       false,
       {{.percentTenths = 1000, .passed = true}}},
      {"half the marks pass",
       Join(Join(practice, first), Join(wrong, {"n"})),
       false,
       {{.percentTenths = 500, .passed = true}}},
      {"in a quiz's review list", Join(quiz, {" ", " ", " "}), true, {}},
      {"at the exit question after a quiz",
       Join(quiz, {" ", " ", " ", kEnter}),
       false,
       {{.quiz = true}}},
      {"a quiz left with Esc", Join(quiz, {" ", "\x1b"}), false, {}},
      {"a practice set left with EXIT", Join(practice, {"\x1b", kEnter}), false, {}},
  };
  for (const Case& c : cases) {
    Play play(c.keys);
    EXPECT_EQ(play.rig.term.SetRunningNow(), c.runningAtTheEnd) << c.what;
    EXPECT_TRUE(play.rig.term.SetResults() == c.results) << c.what;
  }
}

// The percentage as the score window shows it, to one decimal: 2 of 12 marks
// (a set of three, one right at the second try and two wrong) is 16.7 %, and
// the platform is told 167 tenths.
TEST(WholeSet, TheSetsPercentageGoesOutAsTheScoreWindowShowsIt) {
  const std::vector<std::string> practice = PracticeMenus("3");
  const std::vector<std::string> wrong = {"x", kEnter, kEnter, "x", kEnter, kEnter};
  const std::vector<std::string> firstWrong = Join(practice, wrong);
  const std::string answer = AnswerAfter(Join(firstWrong, {"x", kEnter, kEnter}));
  // The second question: wrong, then right once the "x" is taken back.
  const std::vector<std::string> secondRight =
      Join(Join(firstWrong, {"x", kEnter, kEnter, "\b"}), Typed(answer));
  Play play(Join(secondRight, wrong));  // stops at the score
  EXPECT_EQ(play.rig.Text(6, 6, 27), "you tried.  That's  16.7 %.") << play.rig.Dump();
  EXPECT_TRUE(play.rig.term.SetResults() ==
              (std::vector<SetResult>{{.percentTenths = 167, .passed = false}}));
}

// Each practice question, once judged (and its second try over), goes out
// with what was asked, the answers as typed, the verdict on the last one and
// the answer the correct-answer window shows; a question left with EXIT and a
// quiz question do not.
TEST(WholeSet, ReportsEachPracticeQuestionAsItEnds) {
  const std::vector<std::string> practice = PracticeMenus("2");
  const Play atFirst(practice);
  const std::string question1 = atFirst.rig.s.ledger.questionText[1];
  const std::string answer1 = atFirst.rig.s.question.accepted[0];
  const std::vector<std::string> first = Join(practice, Typed(answer1));
  const Play atSecond(first);
  const std::string question2 = atSecond.rig.s.ledger.questionText[2];
  const std::string answer2 = atSecond.rig.s.question.accepted[0];
  const QuestionResult right1{.number = 1,
                              .question = question1,
                              .firstAnswer = answer1,
                              .right = true,
                              .expected = answer1};
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::vector<QuestionResult> questions;
  };
  const Case cases[] = {
      {"both right at once",
       Join(first, Typed(answer2)),
       {right1, {2, question2, answer2, "", true, answer2}}},
      {"wrong twice: the second try starts from the first answer",
       Join(first, {"x", kEnter, kEnter, "y", kEnter, kEnter}),
       {right1, {2, question2, "x", "xy", false, answer2}}},
      {"wrong, then right",
       Join(Join(first, {"x", kEnter, kEnter, "\b"}), Typed(answer2)),
       {right1, {2, question2, "x", answer2, true, answer2}}},
      {"left with EXIT at the second question", Join(first, {"\x1b", kEnter}), {right1}},
      {"a quiz set", {kEnter, kEnter, "q", kEnter, "2", kEnter, " ", " ", kEnter}, {}},
  };
  for (const Case& c : cases) {
    Play play(c.keys);
    EXPECT_TRUE(play.rig.term.QuestionResults() == c.questions) << c.what << play.rig.Dump();
  }
}

}  // namespace
}  // namespace iondril
