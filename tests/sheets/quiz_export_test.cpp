#include "sheets/quiz_export.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chem/marks.h"
#include "chem/question_generation.h"
#include "flow/practice_loop.h"
#include "judge/judge.h"
#include "screen/palette.h"
#include "support/questions.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::BuiltInIons;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// A platform's penalty for a wrong try leaves what the drill gives for a right
// second answer: the drill played, wrong and then right.
TEST(SecondTryPenalty, LeavesTheMarksOfTheDrillsSecondTry) {
  testing::Rig rig;
  rig.LoadData(true);
  Session& s = rig.s;
  s.palette = ScreenPalette::For(true);
  s.settings.questionType = QuestionType::kBoth;
  StartSetRecord(s.ledger, s.question);
  s.ledger.asked = 1;
  QuestionRecord& q = s.question;
  q = testing::Question(s.ions, {"iron", kUpperState, "sulfate"});
  q.direction = Direction::kNameAsked;
  PrepareNameQuestion(q, s.ledger, s.settings, s.ions);
  q.itemMark = marks::kFullMark;
  DrawQuestionScreen(s);
  s.window.row = 2;
  s.window.col = 11;
  rig.term.Press("\r");  // leaves the analysis
  q.answer = "iron sulfate";
  ASSERT_FALSE(rig.Run([&] { JudgeNameAnswer(s); }));
  ASSERT_TRUE(q.secondTry);
  q.answer = "ferric sulfate";
  ASSERT_FALSE(rig.Run([&] { JudgeNameAnswer(s); }));
  EXPECT_EQ(s.ledger.totalMarks, marks::kSecondTryMark);
  EXPECT_DOUBLE_EQ(s.ledger.totalMarks, marks::kFullMark * (1 - SecondTryPenalty()));
}

// A sheet made by hand, of one question that shows and accepts what GIFT reads
// as its own signs.
Worksheet OddSheet() {
  Worksheet sheet;
  sheet.options.format = SheetFormat::kGift;
  QuestionRecord record;
  record.direction = Direction::kFormulaAsked;
  sheet.versions.push_back(
      {0, 5, {{record, "a~b=c#d{e}f:g\\h", "", "", {{"x=y"}, {"{z}"}, {"p:q#r~s\\t"}}}}});
  return sheet;
}

TEST(GiftQuiz, EscapesItsSpecialCharacters) {
  const std::string gift = GiftQuiz(OddSheet());
  EXPECT_NE(gift.find("::A01 a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h::[html]<p>Write the formula of "
                      "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h.</p>"),
            std::string::npos)
      << gift;
  EXPECT_NE(gift.find("{=x\\=y =\\{z\\} =p\\:q\\#r\\~s\\\\t}\n"), std::string::npos) << gift;
}

// One line a question, no blank line, no header: FIB, the question's text, then
// each answer of the key, each in a field of its own.
TEST(BlackboardQuiz, OneFillInTheBlankLineAQuestionWithEveryAnswer) {
  WorksheetOptions options;
  options.positiveKind = 3;
  options.questionType = 3;
  options.negativeKind = 6;
  options.count = 40;
  options.versions = 2;
  const Worksheet sheet = MakeWorksheetVersions(options, BuiltInIons(), 21);
  const std::vector<std::string> lines = Split(BlackboardQuiz(sheet), '\n');
  ASSERT_EQ(lines.size(), 80u);
  size_t line = 0;
  for (const SheetVersion& version : sheet.versions) {
    for (const WorksheetQuestion& w : version.questions) {
      const std::vector<std::string> fields = Split(lines[line++], '\t');
      ASSERT_EQ(fields.size(), 2 + w.answers.size()) << lines[line - 1];
      EXPECT_EQ(fields[0], "FIB");
      EXPECT_NE(fields[1].find("<p>"), std::string::npos);
      for (size_t k = 0; k < w.answers.size(); ++k) EXPECT_EQ(fields[2 + k], w.answers[k].text);
    }
  }
}

}  // namespace
}  // namespace iondril
