// The plain words of the worksheets and quizzes: the selections said in
// words, what the student is to write, and the labels of the versions. No
// menu codes; pure texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chem/question_record.h"
#include "chem/selection_settings.h"
#include "sheets/sheet_model.h"

namespace iondril {

// One selection in words: what it is about ("Names") and what was chosen.
struct SelectionLine {
  const char* topic;
  std::string choice;
};

// The four selections in words: positive ions, names, negative ions, questions.
std::array<SelectionLine, 4> SelectionLines(const SelectionSettings& settings);

// The selections on one line, for a quiz's category name: "Positive ions
// (with two charges), Names (...), ...".
std::string SelectionSummary(const SelectionSettings& settings);

// What to write for the mix: names, formulas, or both.
std::string DirectionSentence(Mix mix);

// Which names are right, from the TYPE and the ions that can come up; empty
// when no name is asked.
std::vector<std::string> NamingSentences(const SelectionSettings& settings);

// The sheet's instructions: the direction, then the naming sentences.
std::vector<std::string> SheetInstructions(const SelectionSettings& settings);

// A quiz question in words: what is asked about the text shown (a formula,
// given as `shown`, already marked up, for a NAME; a name for a FORMULA).
std::string QuizQuestionSentence(Direction direction, const std::string& shown);

// How to type the answer on a platform: Roman numerals in brackets for Stock
// names, plain digits for formulas; empty when nothing needs saying.
std::string TypingHint(const SelectionSettings& settings, Direction direction);

// What to check before a second try at a quiz question, said by a platform
// after a wrong answer: the ions' names and the charge a name gives, or the
// ions' formulas, the charges that balance and the capitals.
std::string SecondTryHint(const QuestionRecord& question);

// How the drill compares answers, said on every key.
std::string KeyExactnessNote();

// What the key's answers marked kConventionMark are, said on a key that marks some.
inline constexpr const char* kConventionMark = "*";
std::string ConventionMarkNote();

// Which seed a version comes from and how a class works it in the drill: with
// the seed, and --real where the sheet asks real compounds only, in sets as
// long as the sheet's; and which questions the drill does not ask (those that
// take the place of a compound asked again).
std::string SeedSentence(const Worksheet& sheet, const SheetVersion& version);

// That the selections hold fewer compounds than the version asks, and how
// many of its questions ask one again; "" where none does.
std::string RepeatSentence(const Worksheet& sheet, const SheetVersion& version);

// "Version A" for the first version, "Version B" for the next.
std::string VersionLabel(int version);

}  // namespace iondril
