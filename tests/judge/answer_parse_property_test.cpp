// Both parsers under many random and hostile answers: no fault (the CI runs
// this under AddressSanitizer and UBSan), every piece read from the answer
// itself, the "*" handled, at most five messages, nothing written outside the
// analysis rows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "judge/analysis.h"
#include "judge/analysis_fixture.h"
#include "judge/analysis_report.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::Answered;
using testing::Compound;

// A question record set by hand, for entries that are empty or outside the tables.
QuestionRecord OddQuestion(int positive, int selector, int negative, int negativeClass,
                           const std::string& numeral, const std::string& cationCount,
                           const std::string& anionCount) {
  // Fields not set here, such as the formula and the names, keep the defaults of QuestionRecord.
  // The selector and the class come in as plain ints and are cast, so a caller can pass values
  // that the built-in tables do not use, such as selector 7 or class 9.
  QuestionRecord q;
  q.positiveIndex = positive;
  q.stateSelector = static_cast<StateSelector>(selector);
  q.negativeIndex = negative;
  q.negativeClass = static_cast<NegativeClass>(negativeClass);
  q.romanNumeral = numeral;
  q.cationCountText = cationCount;
  q.anionCountText = anionCount;
  return q;
}

// Four records: one with nothing set, one with zero indexes but a full numeral and counts, and two
// whose indexes lie outside the tables (99 with -4, -1 with 70). Their numerals include "()" and a
// lone "(", so the question's own texts are as odd as the answers.
std::vector<QuestionRecord> OddQuestions() {
  return {OddQuestion(0, 0, 0, 0, "", "", ""), OddQuestion(0, 2, 0, 3, "(III)", "2", "3"),
          OddQuestion(99, 7, -4, 9, "()", "x", ""), OddQuestion(-1, -1, 70, 0, "(", "", "9")};
}

// Every pair of the built-in tables in every state of its positive ion.
std::vector<QuestionRecord> EveryQuestion(const IonTables& ions) {
  // Ion indexes start at 1 here. The ions with one state come first, up to monoCount, and those
  // with two states follow, which is why p > monoCount is enough to tell them apart.
  std::vector<QuestionRecord> out;
  const int positives = ions.monoCount + ions.multiCount;
  for (int p = 1; p <= positives; ++p) {
    const bool twoStates = p > ions.monoCount;
    for (StateSelector state : {kSingleState, kLowerState, kUpperState}) {
      // Keeps the states that fit the ion. With one state, twoStates is false and the lower and
      // upper selectors are skipped; with two states, kSingleState is skipped. An ion thus gives
      // one round or two, not three.
      if (twoStates == (state == kSingleState)) continue;
      // The negative ions are numbered through from 1 across classes 1 to 5, so the sum of the
      // five counts is also the last index.
      const int negatives = ions.classCount[1] + ions.classCount[2] + ions.classCount[3] +
                            ions.classCount[4] + ions.classCount[5];
      for (int n = 1; n <= negatives; ++n) out.push_back(testing::Question(ions, p, state, n));
    }
  }
  return out;
}

// Short texts that sit on the edges of the parsers: blanks, brackets unpaired or in the wrong
// order, the "*" alone or doubled, single numeral letters, bare endings, and formulas or names cut
// off in the middle. Long runs and unusual bytes are added below the list.
std::vector<std::string> HostileAnswers() {
  std::vector<std::string> out = {
      "",
      " ",
      "   ",
      "(",
      ")",
      "()",
      ")(",
      "(((",
      ")))",
      "((()))",
      "*",
      "**",
      " *",
      "(*",
      ")*",
      "* ",
      "I",
      "V",
      "IV",
      "(I",
      "I)",
      " (",
      ") ",
      "ous",
      "ic",
      "ousic",
      "NH",
      "NH4",
      "(NH4",
      "(NH4)",
      "1",
      "0",
      "9*",
      "Fe",
      "Fe(",
      "Fe)",
      "Fe2(",
      "(Fe2(SO4)",
      "SO4)3",
      "iron(",
      "iron ",
      " iron",
      "iron  (III)  sulfate",
      "iron(III) sulfate ",
      "ferric",
      "ferrous ous",
  };
  out.push_back(std::string(40, ' '));
  out.push_back(std::string(40, '('));
  out.push_back(std::string(40, ')'));
  out.push_back(std::string(40, 'I'));
  out.push_back(std::string(40, '9'));
  out.push_back(std::string(39, 'x') + "*");
  out.push_back("1234567890123456789012345678901234567890");
  // The length is given because a string built from the literal alone would end at the first NUL
  // and come out empty, which the list already holds.
  out.push_back(std::string("\0\0\0", 3));
  // Where char is signed these bytes are negative, a value that character tests and table lookups
  // must cope with.
  out.push_back(std::string(1, '\xFF') + "(" + std::string(1, '\x80') + ")");
  return out;
}

// Makes one of three kinds of answer: 0 takes any byte, 1 takes characters that occur in names and
// formulas, and 2 is like 1 but ends with "*". The length may be 0, and "*" can also turn up
// inside the text.
std::string RandomAnswer(std::mt19937& gen) {
  static constexpr char kAlphabet[] = "()IVX ousicFeSONHClPbCu24316789*abcdefghijklmnrtx";
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<int> length(0, 45);
  std::uniform_int_distribution<int> byte(0, 255);
  // The bounds of the distribution are both included and sizeof counts the closing NUL, so the
  // last usable index is sizeof - 2.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kAlphabet)) - 2);
  std::string text;
  const int n = length(gen);
  const int k = kind(gen);
  for (int i = 0; i < n; ++i) text += k == 0 ? static_cast<char>(byte(gen)) : kAlphabet[pick(gen)];
  // The test for an empty text is needed because back() on an empty string is undefined.
  if (k == 2 && !text.empty()) text.back() = '*';
  return text;
}

// Runs one answer through ComposeAnalysis and checks rules that hold whatever was typed, so no
// expected analysis is needed. The expected text, mark and table size are worked out from the
// answer alone.
void CheckParse(const IonTables& ions, const QuestionRecord& question, const std::string& answer,
                Direction direction, int questionType, float ratio, bool font) {
  // A working copy, since the analysis changes the record; the caller's question stays as it was
  // for the next answer.
  QuestionRecord q = Answered(question, direction, answer);
  const AnalysisReport r =
      ComposeAnalysis(q, ions, {testing::Type(questionType), ratio, font, analysis_testing::Up()});
  // One final "*" is the mark and the rest is the answer. For "**" the typed text is therefore
  // "*", and for "* " there is no mark at all.
  const bool starred = !answer.empty() && answer.back() == '*';
  const std::string typed = starred ? answer.substr(0, answer.size() - 1) : answer;
  SCOPED_TRACE("answer '" + answer + "' direction " + std::to_string(static_cast<int>(direction)) +
               " ions " + std::to_string(q.positiveIndex) + "/" + std::to_string(q.negativeIndex));
  // ASSERT, because the checks below compare with the typed text and would mislead if the record
  // held another one.
  ASSERT_EQ(q.answer, typed);
  EXPECT_EQ(q.editPosition, static_cast<int>(typed.size()));
  EXPECT_EQ(r.parts.diagnosticMode, starred);
  // The table appears for a marked answer: four lines when the name was asked, five when the
  // formula was.
  EXPECT_EQ(r.table.size(), starred ? (direction == Direction::kNameAsked ? 4u : 5u) : 0u);
  EXPECT_LE(r.messages.size(), 5u);
  const AnswerParts& p = r.parts;
  // A piece must be a run of characters out of the typed text, not something taken from the
  // question. An empty piece is found at position 0, so a part that was not read passes.
  for (const std::string* piece :
       {&p.positivePart, &p.numeralPart, &p.ousIcPart, &p.negativePart, &p.unreadPart,
        &p.cationCountPart, &p.anionCountPart, &p.ammoniumPart})
    EXPECT_NE(typed.find(*piece), std::string::npos) << "'" << *piece << "'";
  // A count is one character at most, even when the answer is a run of forty digits.
  EXPECT_LE(p.cationCountPart.size(), 1u);
  EXPECT_LE(p.anionCountPart.size(), 1u);
}

// On the screen: nothing above row 12 or left of column 13, and no more rows
// than lines written (plus a subscript row in two-line mode).
void CheckScreen(const IonTables& ions, const QuestionRecord& question, const std::string& answer,
                 Direction direction, float ratio, bool font) {
  testing::Rig rig;
  rig.s.fontSubscripts = font;
  rig.s.downMarker = Chr(kTriangleDown);
  rig.s.upMarker = Chr(kTriangleUp);
  rig.s.ions = ions;
  rig.s.settings.questionType = QuestionType::kBoth;
  rig.s.ledger.successRatio = ratio;
  rig.s.question = Answered(question, direction, answer);
  rig.con.Locate(12, 13);
  rig.con.SetColor(15, 3);
  AnalyseAnswer(rig.s);
  // The drawing has worked on the record in the session, so the lines are composed again from a
  // fresh copy to learn how many there are. The up marker may be empty here because only the
  // number of lines is used.
  QuestionRecord q = Answered(question, direction, answer);
  const AnalysisReport r = ComposeAnalysis(q, ions, {QuestionType::kBoth, ratio, font, ""});
  // The first line stands on row 12, so n lines end on row 11 + n. Five table lines and two
  // messages end on row 18 in font mode and may reach row 19 in two-line mode. With no lines in
  // font mode the result is 11, and every row must be blank.
  const int lastRow = 12 + static_cast<int>(r.table.size() + r.messages.size()) - (font ? 1 : 0);
  SCOPED_TRACE("answer '" + answer + "'\n" + rig.Dump());
  for (int row = 1; row <= 25; ++row) {
    if (row < 12 || row > lastRow) {
      ASSERT_EQ(rig.RowBytes(row), std::string(80, ' ')) << row;
    } else {
      // Columns count from 1 and the string from 0, so the first twelve characters are columns 1
      // to 12.
      ASSERT_EQ(rig.RowBytes(row).substr(0, 12), std::string(12, ' ')) << row;
    }
  }
}

TEST(AnswerParseProperty, HostileAnswersToEveryQuestion) {
  const IonTables ions = analysis_testing::BuiltInIons();
  // The odd records come first, then six real compounds. Each answer meets each of them in both
  // directions and under three question types. The ratio 0.3 is low enough for both the ion names
  // and the hints.
  std::vector<QuestionRecord> questions = OddQuestions();
  for (const Compound& c :
       {analysis_testing::kIronIIISulfate, analysis_testing::kSodiumChloride,
        analysis_testing::kCopperIIChloride, analysis_testing::kArsenicIIIOxide,
        analysis_testing::kAmmoniumSulfate, analysis_testing::kCalciumHydroxide})
    questions.push_back(analysis_testing::Question(ions, c, Direction::kNameAsked, ""));
  for (const std::string& answer : HostileAnswers())
    for (const QuestionRecord& q : questions)
      for (Direction direction : {Direction::kNameAsked, Direction::kFormulaAsked})
        for (int type : {1, 3, 5}) CheckParse(ions, q, answer, direction, type, 0.3f, true);
}

// A right answer ended with Ctrl+Enter is read as the right pieces: only the
// table, no message, for every pair the questions can hold.
TEST(AnswerParseProperty, RightAnswersGiveNoMessage) {
  const IonTables ions = analysis_testing::BuiltInIons();
  for (const QuestionRecord& question : EveryQuestion(ions)) {
    const PositiveIon& positive = ions.positive[static_cast<size_t>(question.positiveIndex)];
    const NegativeIon& negative = ions.negative[static_cast<size_t>(question.negativeIndex)];
    if (negative.formula.find(positive.symbol) != std::string::npos) continue;  // never asked
    struct Answer {
      Direction direction;
      std::string text;
      int questionType;
    };
    // The name in slot 0 is tried under type 3 and, for an ion with one state, under type 5 too.
    // An ion with two states is given the name in the slot of its state for type 5.
    std::vector<Answer> answers = {{Direction::kFormulaAsked, question.formula, 3},
                                   {Direction::kNameAsked, question.names[0], 3}};
    if (HasTwoStates(question))
      answers.push_back(
          {Direction::kNameAsked, question.names[static_cast<size_t>(question.stateSelector)], 5});
    else
      answers.push_back({Direction::kNameAsked, question.names[0], 5});
    for (const Answer& a : answers) {
      // The added "*" asks for the table, so the pieces are read even though the answer is right.
      QuestionRecord q = Answered(question, a.direction, a.text + "*");
      const AnalysisReport r = ComposeAnalysis(
          q, ions, {testing::Type(a.questionType), 0.6f, false, analysis_testing::Up()});
      // The streamed text is evaluated only when the check fails. There is a message then, so
      // front() has something to return.
      EXPECT_TRUE(r.messages.empty()) << a.text << " type " << a.questionType << ": "
                                      << analysis_testing::Texts(r.messages).front();
    }
  }
}

TEST(AnswerParseProperty, RandomAnswersToEveryQuestion) {
  const IonTables ions = analysis_testing::BuiltInIons();
  std::vector<QuestionRecord> questions = EveryQuestion(ions);
  // Guards against a table or loop that yields few questions, with which the rounds below would
  // pass while testing little.
  ASSERT_GT(questions.size(), 2000u);
  for (const QuestionRecord& q : OddQuestions()) questions.push_back(q);
  // A fixed seed, so that a failing round can be repeated with the same standard library.
  std::mt19937 gen(20261222);
  std::uniform_int_distribution<size_t> which(0, questions.size() - 1);
  std::uniform_int_distribution<int> type(1, 5);
  std::uniform_real_distribution<float> ratio(0.0f, 1.0f);
  for (int i = 0; i < 20000; ++i) {
    const std::string answer = RandomAnswer(gen);
    const QuestionRecord& q = questions[which(gen)];
    const Direction direction = i % 2 == 0 ? Direction::kNameAsked : Direction::kFormulaAsked;
    const bool font = (i / 2) % 2 == 0;
    CheckParse(ions, q, answer, direction, type(gen), ratio(gen), font);
    if (i % 20 == 0) CheckScreen(ions, q, answer, direction, ratio(gen), font);
    // An ASSERT in a helper leaves just that helper, so the loop has to stop itself; otherwise one
    // fault could be reported thousands of times.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace iondril
