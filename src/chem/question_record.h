// The current question and the set in progress.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/marks.h"

namespace iondril {

// Which answer a question asks for.
enum class Direction {
  kNameAsked = 1,     // the formula is shown
  kFormulaAsked = 2,  // a name is shown
};

// The ion reference window open over the practice screen, if any.
enum class OpenReference {
  kNone = 0,
  kPositive = 1,  // F2: the positive ions
  kNegative = 2,  // F3: the negative ions
};

// A right name that real compounds only takes besides the tables' names, as
// a chemistry note gives it: a positive ion's name or a negative ion's name in
// place of the tables' in some of the compound's names, or a whole name.
struct TakenName {
  enum class Part { kPositive, kNegative, kWhole };
  Part part = Part::kWhole;
  std::string text;                // in the tables' first spelling ("sulfur")
  std::array<bool, 4> rewrites{};  // the slots of `names` it rewrites (kPositive, kNegative)
};

// How real compounds only (--real) names a question's compound: the names it
// neither shows nor takes, and the right names it takes besides the rest.
struct RealNaming {
  bool on = false;                 // the run asks real compounds only
  std::array<bool, 4> withheld{};  // by slot of `names`
  std::vector<TakenName> taken;
};

struct QuestionRecord {
  int number = 0;
  std::string numberText;
  int positiveIndex = 0;
  StateSelector stateSelector = kSingleState;
  NegativeClass negativeClass = NegativeClass::kSimple;
  int negativeIndex = 0;
  std::string cationKey;

  // Formula pieces.
  int cationCount = 0;
  int anionCount = 0;
  std::string cationCountText;
  std::string anionCountText;
  std::string cationOpen, cationClose, anionOpen, anionClose;
  std::string formula;  // kept from the previous question until the next is built

  std::string romanNumeral;
  std::array<std::string, 4> names;     // 0 Stock, 1/2 OUS/IC of that state, 3 alternate
  std::array<std::string, 4> accepted;  // "" means no answer in that slot
  RealNaming real;                      // the run's naming of the compound; off without --real
  // Under --real, the names taken besides `accepted` in every TYPE (IUPAC's
  // prefix names, the notes' right names), in the tables' spelling.
  std::vector<std::string> alsoAccepted;
  int shownName = 0;
  Direction direction = Direction::kNameAsked;

  std::string answer;
  int editPosition = 0;
  int itemMark = marks::kFullMark;
  bool secondTry = false;
  OpenReference openReference = OpenReference::kNone;
  bool anionRetryArmed = true;
};

// True when the question's positive ion is in one of its two states.
inline bool HasTwoStates(const QuestionRecord& q) {
  return q.stateSelector > kSingleState;
}

// The success ratio: `earned` over the full mark of `questions` questions, in
// single precision.
inline float SuccessRatio(int earned, int questions) {
  return static_cast<float>(earned) / static_cast<float>(marks::kFullMark * questions);
}

// What an item mark adds to the total: itself, or 0 when it has fallen below 0.
inline int EarnableMark(int itemMark) {
  return itemMark > 0 ? itemMark : 0;
}

// The ratio after a wrong answer or the special help: the total with what the
// question's item mark can still add.
inline float RatioWithItemMark(int totalMarks, int itemMark, int asked) {
  return SuccessRatio(totalMarks + EarnableMark(itemMark), asked);
}

struct SetLedger {
  int asked = 0;
  int totalMarks = 0;
  bool f1Pinned = false;
  std::string formulasUsed;
  std::string anionsUsed;
  std::string cationsUsed;
  float successRatio = 0.0f;
  // The review entries [1..kMostQuestions], by question number.
  std::array<std::string, kMostQuestions + 1> questionText;
  std::array<std::string, kMostQuestions + 1> firstAnswer;
  std::array<std::string, kMostQuestions + 1> secondAnswer;
  long draws = 0;  // ion draws made for this set (A and B together)
};

}  // namespace iondril
