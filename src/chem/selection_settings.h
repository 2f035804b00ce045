// What the student chose to practise; kept for the whole run. Each choice is
// numbered as its line in the menu that sets it.
#pragma once

#include <array>
#include <memory>
#include <string>

namespace iondril {

class RealCompounds;  // real_compounds.h

// KIND of POSITIVE IONS.
enum class PositiveKind {
  kSingleState = 1,  // MONO
  kTwoState = 2,     // MULTI
  kBoth = 3,
};

// TYPE of QUESTION/EVALUATION: which names a question shows and accepts,
// Stock names (Roman numerals, "RN") or OUS/IC names.
enum class QuestionType {
  kStockOnly = 1,        // RN only, evaluate RN only
  kStockJudgedBoth = 2,  // RN only, evaluate RN and OUS/IC
  kBoth = 3,             // RN and OUS/IC, evaluate both
  kOusIcJudgedBoth = 4,  // OUS/IC only, evaluate OUS/IC and RN
  kOusIcOnly = 5,        // OUS/IC only, evaluate OUS/IC only
};

// KIND of NEGATIVE IONS: one class (line k is class k - 1) or all five.
enum class NegativeKind {
  kSimple = 1,
  kOxyAcid = 2,
  kDerivative = 3,
  kAcidOxyAcid = 4,
  kSpecial = 5,
  kAll = 6,
};

// MIX of PRACTICE QUESTIONS.
enum class Mix {
  kBoth = 1,
  kFormulasToNames = 2,  // the NAME is asked
  kNamesToFormulas = 3,  // the FORMULA is asked
};

// The menu line of a choice, and the choice on a menu line.
template <class Choice>
constexpr int MenuLine(Choice choice) {
  return static_cast<int>(choice);
}
template <class Choice>
constexpr Choice OnMenuLine(int line) {
  return static_cast<Choice>(line);
}

// Whether a NAME question of this TYPE accepts the Stock name of a two-state
// ion (types 1 to 4), and the OUS/IC name (types 2 to 5).
constexpr bool AcceptsStockName(QuestionType type) {
  return type >= QuestionType::kStockOnly && type <= QuestionType::kOusIcJudgedBoth;
}
constexpr bool AcceptsOusIcName(QuestionType type) {
  return type >= QuestionType::kStockJudgedBoth && type <= QuestionType::kOusIcOnly;
}
// Whether this TYPE shows a two-state ion by its OUS/IC name (types 4 and 5).
constexpr bool ShowsOusIcName(QuestionType type) {
  return type == QuestionType::kOusIcJudgedBoth || type == QuestionType::kOusIcOnly;
}

// The most questions a set holds (the count field's top, and the review list's rows).
inline constexpr int kMostQuestions = 10;

struct SelectionSettings {
  PositiveKind positiveKind = PositiveKind::kSingleState;
  QuestionType questionType = QuestionType::kStockOnly;
  NegativeKind negativeKind = NegativeKind::kSimple;
  Mix mix = Mix::kBoth;
  bool quiz = false;
  int questionCount = kMostQuestions;       // 1 to kMostQuestions
  std::array<std::string, 4> summaryLines;  // 43-character framed lines for the F1 window
  // Real compounds only (--real): the pairings the run leaves out besides
  // those the rules refuse, and how it names the rest; empty for the drill as
  // its tables go.
  std::shared_ptr<const RealCompounds> realCompounds;
};

}  // namespace iondril
