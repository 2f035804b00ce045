#include "judge/accepted_answers.h"

#include <algorithm>
#include <array>

#include "chem/formula.h"
#include "chem/names.h"
#include "text/text.h"

namespace iondril {

namespace {

// The sulfur entry's element name as the tables spell it now: "sulfur" or "sulphur".
std::string SulfurElementName(const IonTables& ions) {
  const int entry = ions.positiveSulphur[1].entry;
  if (entry <= 0 || entry >= static_cast<int>(ions.positive.size())) return "";
  return ions.positive[entry].name;
}

// The slots a NAME answer is compared with: the Stock name's, the state's and
// the alternate name's. An odd selector reads the Stock slot.
std::array<const std::string*, 3> NameSlots(const QuestionRecord& q) {
  const int state = q.stateSelector >= 0 && q.stateSelector <= 3 ? q.stateSelector : 0;
  return {&q.accepted[0], &q.accepted[state], &q.accepted[3]};
}

// Adds `text` to the answers unless it is empty or listed already.
void AddAnswer(std::vector<KeyAnswer>& answers, const std::string& text,
               std::optional<NameSlot> slot = std::nullopt) {
  if (text.empty()) return;
  const bool listed = std::any_of(answers.begin(), answers.end(),
                                  [&text](const KeyAnswer& a) { return a.text == text; });
  if (!listed) answers.push_back({text, slot});
}

// Which of the question's names an accepted name is: the first slot that holds it.
std::optional<NameSlot> SlotOfName(const QuestionRecord& q, const std::string& text) {
  const auto slots = NameSlots(q);
  constexpr std::array<NameSlot, 3> kSlots = {NameSlot::kStock, NameSlot::kOusIc,
                                              NameSlot::kAlternate};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const bool ousIc = k == 1 && q.stateSelector != kLowerState && q.stateSelector != kUpperState;
    if (!ousIc && !text.empty() && *slots[k] == text) return kSlots[k];
  }
  return std::nullopt;
}

// The names accepted with the tables as they are: the review's order first.
void AddAcceptedNames(std::vector<KeyAnswer>& answers, const QuestionRecord& q,
                      const IonTables& ions) {
  SetLedger review;
  review.asked = 1;
  RecordNameAnswers(q, review, ions);
  AddAnswer(answers, review.firstAnswer[1], SlotOfName(q, review.firstAnswer[1]));
  AddAnswer(answers, review.secondAnswer[1], SlotOfName(q, review.secondAnswer[1]));
  for (const std::string* slot : NameSlots(q)) AddAnswer(answers, *slot, SlotOfName(q, *slot));
  for (const std::string& name : q.alsoAccepted) AddAnswer(answers, name, NameSlot::kRealOnly);
}

}  // namespace

bool NameAnswerMatches(const QuestionRecord& q, const std::string& answer) {
  const auto slots = NameSlots(q);
  return std::any_of(slots.begin(), slots.end(),
                     [&answer](const std::string* accepted) {
                       return !accepted->empty() && answer == *accepted;
                     }) ||
         std::find(q.alsoAccepted.begin(), q.alsoAccepted.end(), answer) != q.alsoAccepted.end();
}

void AdoptSulfurSpelling(IonTables& ions, QuestionRecord& q, SetLedger& ledger, QuestionType type,
                         const std::string& answer) {
  if (!Contains(answer, "sul")) return;
  if (Contains(answer, "sulf") && SulfurElementName(ions) == "sulphur")
    RespellSulfur(ions, q, ledger, type);
  if (Contains(answer, "sulph") && SulfurElementName(ions) == "sulfur")
    RespellSulfur(ions, q, ledger, type);
}

bool NameAnswerIsRight(IonTables& ions, QuestionRecord& q, SetLedger& ledger, QuestionType type,
                       const std::string& answer) {
  AdoptSulfurSpelling(ions, q, ledger, type, answer);
  return NameAnswerMatches(q, answer);
}

bool FormulaAnswerIsRight(IonTables& ions, QuestionRecord& q, SetLedger& ledger,
                          const std::string& answer) {
  AdoptAcetateForm(ions, answer);
  RebuildFormula(q, ledger, ions);
  return !answer.empty() && answer == q.formula;
}

bool AnswerIsRight(IonTables& ions, QuestionRecord& q, SetLedger& ledger, QuestionType type,
                   const std::string& answer) {
  if (q.direction == Direction::kNameAsked) return NameAnswerIsRight(ions, q, ledger, type, answer);
  return FormulaAnswerIsRight(ions, q, ledger, answer);
}

std::vector<KeyAnswer> AcceptedAnswers(const QuestionRecord& q, const IonTables& ions,
                                       QuestionType type) {
  std::vector<KeyAnswer> answers;
  SetLedger scratch;  // takes the review entries the rebuilding writes
  if (q.direction == Direction::kFormulaAsked) {
    AddAnswer(answers, q.formula);
    for (int k = 1; k <= 2; ++k) {
      IonTables adopted = ions;
      QuestionRecord rebuilt = q;
      AdoptAcetateForm(adopted, ions.acetateFormulas[k]);
      RebuildFormula(rebuilt, scratch, adopted);
      AddAnswer(answers, rebuilt.formula);
    }
    return answers;
  }
  AddAcceptedNames(answers, q, ions);
  IonTables respelled = ions;
  QuestionRecord other = q;
  RespellSulfur(respelled, other, scratch, type);
  AddAcceptedNames(answers, other, respelled);
  return answers;
}

}  // namespace iondril
