#include "chem/formula.h"

#include <charconv>
#include <utility>

#include "text/text.h"

namespace iondril {

namespace {

// A charge as the tables hold it ("3") taken by its value; 0 when there is none.
int ChargeValue(const std::string& digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// The last digit of a count; a count of 1 is written as nothing.
std::string CountText(int count) {
  const std::string decimal = std::to_string(count);
  const std::string digit = decimal.substr(decimal.size() - 1);
  return digit == "1" ? "" : digit;
}

// The counts of the two ions: each ion's count is the other's charge, then
// cancelled down by the rules in their order.
void CancelCounts(QuestionRecord& q, int positiveCharge, int negativeCharge) {
  q.anionCount = positiveCharge;
  q.cationCount = negativeCharge;
  int& a = q.anionCount;
  int& c = q.cationCount;
  if (c == a) a = c = 1;
  if (a == 2 && c == 4) a = 1, c = 2;
  if (a == 4 && c == 2) a = 2, c = 1;
  if (a == 6 && c == 2) a = 3, c = 1;
  if (a == 6 && c == 3) a = 2, c = 1;
  if (a == 6 && c == 4) a = 3, c = 2;
}

std::string JoinPieces(const QuestionRecord& q, const std::string& symbol,
                       const std::string& negativeFormula) {
  return q.cationOpen + symbol + q.cationClose + q.cationCountText + q.anionOpen + negativeFormula +
         q.anionClose + q.anionCountText;
}

}  // namespace

void BuildFormula(QuestionRecord& q, const IonTables& ions) {
  const PositiveIon& pos = ions.positive[q.positiveIndex];
  const NegativeIon& neg = ions.negative[q.negativeIndex];
  CancelCounts(q, ChargeValue(pos.charge[q.stateSelector]), ChargeValue(neg.charge));
  q.cationCountText = CountText(q.cationCount);
  q.anionCountText = CountText(q.anionCount);
  const bool bracketAnion = q.anionCount > 1 && q.negativeClass > NegativeClass::kSimple;
  q.anionOpen = bracketAnion ? "(" : "";
  q.anionClose = bracketAnion ? ")" : "";
  const bool bracketCation = pos.symbol == "NH4" && q.cationCount > 1;
  q.cationOpen = bracketCation ? "(" : "";
  q.cationClose = bracketCation ? ")" : "";
  q.formula = JoinPieces(q, pos.symbol, neg.formula);
}

void RebuildFormula(QuestionRecord& q, SetLedger& ledger, const IonTables& ions) {
  q.formula =
      JoinPieces(q, ions.positive[q.positiveIndex].symbol, ions.negative[q.negativeIndex].formula);
  q.accepted[q.shownName] = q.formula;
  ledger.firstAnswer[ledger.asked] = q.formula;
}

void AdoptAcetateForm(IonTables& ions, const std::string& answer) {
  std::string& tableForm = ions.negative[ions.acetateEntry].formula;
  for (int k = 1; k <= 2; ++k) {
    if (Contains(answer, ions.acetateFormulas[k])) std::swap(ions.acetateFormulas[k], tableForm);
  }
}

}  // namespace iondril
