/*
 * Looks up the ions and charge a question refers to, giving an empty value for an index or state
 * out of range so that callers need no checks of their own.
 */
#include "judge/answer_parts.h"

namespace iondril {

const PositiveIon& PositiveIonOf(const IonTables& ions, int index) {
  // Entry 0 is the fallback, so the table must hold at least that entry.
  const bool inside = index >= 0 && index < static_cast<int>(ions.positive.size());
  return ions.positive[inside ? static_cast<size_t>(index) : 0];
}

const NegativeIon& NegativeIonOf(const IonTables& ions, int index) {
  const bool inside = index >= 0 && index < static_cast<int>(ions.negative.size());
  return ions.negative[inside ? static_cast<size_t>(index) : 0];
}

AnalysisContext ContextOf(const QuestionRecord& q, const IonTables& ions, QuestionType questionType,
                          float successRatio, bool fontSubscripts) {
  // The context holds references to the record and both ions, so these must outlive it.
  return AnalysisContext{q,
                         PositiveIonOf(ions, q.positiveIndex),
                         NegativeIonOf(ions, q.negativeIndex),
                         questionType,
                         successRatio,
                         fontSubscripts};
}

std::string ChargeOf(const PositiveIon& ion, StateSelector state) {
  if (state < kSingleState || state > kUpperState) return "";
  return ion.charge[static_cast<size_t>(state)];
}

}  // namespace iondril
