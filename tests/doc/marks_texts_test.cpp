// Every text that states the marks states the ones the judge and the help
// windows use, and the penalty the Moodle quiz gives a second try: the
// instructions, the README, the man page and the teachers' page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chem/marks.h"
#include "sheets/quiz_export.h"
#include "support/questions.h"
#include "support/source_files.h"

namespace iondril {
namespace {

using testing::OneLine;
using testing::ReadText;
using testing::SourcePath;

// A share of a question's marks in the words the documents use for it.
std::string ShareInWords(double share) {
  const std::pair<double, const char*> words[] = {
      {1.0 / 2, "half"},    {1.0 / 4, "a quarter"},  {3.0 / 4, "three quarters"},
      {1.0 / 3, "a third"}, {2.0 / 3, "two thirds"},
  };
  for (const auto& [value, text] : words) {
    if (std::abs(share - value) < 1e-9) return text;
  }
  ADD_FAILURE() << "no words for a share of " << share << ": add them here and write the texts";
  return "?";
}

// A number as the documents write it: "0.5".
std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The phrase with each {name} replaced by what the marks and the Moodle quiz's
// penalty make of it.
std::string Filled(std::string phrase) {
  using namespace marks;
  const std::map<std::string, std::string> values = {
      {"{full}", std::to_string(kFullMark)},
      {"{second}", std::to_string(kSecondTryMark)},
      {"{wrong}", std::to_string(kWrongAnswerCost)},
      {"{reference}", std::to_string(kReferenceWindowCost)},
      {"{special}", std::to_string(kSpecialHelpCost)},
      {"{full less reference}", std::to_string(kFullMark - kReferenceWindowCost)},
      {"{second less special}", std::to_string(kSecondTryMark - kSpecialHelpCost)},
      {"{penalty}", Decimal(SecondTryPenalty())},
      {"{penalty share}", ShareInWords(SecondTryPenalty())},
      {"{second share}", ShareInWords(static_cast<double>(kSecondTryMark) / kFullMark)},
  };
  for (const auto& [name, value] : values) {
    for (std::size_t at = phrase.find(name); at != std::string::npos; at = phrase.find(name))
      phrase.replace(at, name.size(), value);
  }
  return phrase;
}

// The instruction text as one line; its blank lines stay as " | ", so that a
// phrase can be tied to the paragraph of its key.
std::string InstructionText() {
  const InstructionLines& text = testing::BuiltInData().instructions;
  std::string joined;
  for (int e = 0; e < text.instructionCount; ++e) {
    const std::string line = OneLine(text.lines[e]);
    joined += line == " " || line.empty() ? " |" : " " + line;
  }
  return OneLine(joined);
}

struct Statement {
  const char* file;    // relative to the top of the source tree; "" for the instructions
  const char* phrase;  // with {names} for the marks
};

TEST(MarksTexts, EveryTextStatesTheMarksInForce) {
  const std::vector<Statement> statements = {
      {"",
       "F2 POSITIVE IONS: shows the symbols, oxidation states and names of positive ions of "
       "the kind in the question; it goes off when the next question starts. ({reference} MARK "
       "penalty each time used)"},
      {"",
       "F3 NEGATIVE IONS: shows the formulas, oxidation states and names of negative ions of "
       "the class in the question; it goes off when the next question starts. ({reference} "
       "MARK penalty each time used)"},
      {"", "Press any key to go back to your answer. ({special} MARK penalty each time used) |"},
      {"", "A correct answer on the first try earns {full} marks, less any help penalties."},
      {"", "A correct second answer earns {second} marks, less penalties."},
      {"README.md",
       "F2 and F3 ion tables ({reference} mark each), F4 special help ({special} "
       "marks)"},
      {"doc/iondril.1",
       "F2 and F3 the ion tables ({reference} mark each time), F4 the special "
       "help ({special} marks)"},
      {"doc/iondril.1",
       "A right answer at the first try earns {full} marks, at the second try "
       "{second};"},
      {"doc/iondril.1",
       "F2 and F3 cost {reference} mark each time they are opened, F4 {special}; "
       "F1 and F5 are free; each wrong answer costs {wrong}."},
      {"doc/teachers.md",
       "A question is worth {full} marks when it is answered right at the first "
       "try, and {second} at the second try."},
      {"doc/teachers.md",
       "cost {reference} mark each time they are opened; F4 (special help: the "
       "two ions of the question with their charges) costs {special}. A wrong "
       "answer costs {wrong}."},
      {"doc/teachers.md",
       "right at once after one look at F2 earns {full less reference}; right at "
       "the second try after F4 earns {second less special}."},
      {"doc/teachers.md", "the marks out of {full} per question"},
      // The quizzes for learning platforms.
      {"doc/iondril.1",
       "a penalty of {penalty} for each try after the first, as the drill's second try earns "
       "{second share} the marks"},
      {"doc/teachers.md",
       "In Moodle XML each try after the first costs {penalty share} the question's marks, as "
       "the drill's second try earns {second share}."},
  };
  std::map<std::string, std::string> texts;
  texts[""] = InstructionText();
  for (const Statement& statement : statements) {
    const std::string file = statement.file;
    if (!texts.count(file)) {
      std::string raw;
      ASSERT_TRUE(ReadText(SourcePath(file), raw)) << "cannot read " << file;
      // What the README says may stand on the developers' page, where there is one.
      std::string more;
      if (file == "README.md" && ReadText(SourcePath("doc/development.md"), more))
        raw += "\n\n" + more;
      texts[file] = OneLine(raw);
    }
    const std::string phrase = Filled(statement.phrase);
    EXPECT_TRUE(texts[file].find(phrase) != std::string::npos)
        << (file.empty() ? "the instruction text" : file) << " does not say\n  " << phrase
        << "\nas the marks of chem/marks.h and the Moodle quiz's penalty have it: write the "
           "text again.";
  }
}

TEST(MarksTexts, MarksTextCountsOneMarkAndMore) {
  EXPECT_EQ(marks::MarksText(1), "1 mark");
  EXPECT_EQ(marks::MarksText(2), "2 marks");
  EXPECT_EQ(marks::MarksText(0), "0 marks");
}

}  // namespace
}  // namespace iondril
