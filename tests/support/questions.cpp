#include "support/questions.h"

#include <gtest/gtest.h>

#include "chem/draw_rules.h"
#include "chem/drill_data.h"
#include "chem/formula.h"
#include "chem/names.h"

namespace iondril::testing {

const LoadedData& BuiltInData() {
  static const LoadedData data = [] {
    LoadedData loaded;
    const LoadStatus status = LoadDrillData(false, loaded);
    if (!status.IsOk()) ADD_FAILURE() << "the built-in data: " << status.Text();
    return loaded;
  }();
  return data;
}

const IonTables& BuiltInIons() {
  return BuiltInData().ions;
}

int PositiveEntry(const IonTables& t, const std::string& name) {
  for (int i = 1; i <= t.monoCount + t.multiCount; ++i)
    if (t.positive[i].name == name) return i;
  return 0;
}

int NegativeEntry(const IonTables& t, const std::string& name) {
  for (int i = 1; i < static_cast<int>(t.negative.size()); ++i)
    if (t.negative[i].name == name) return i;
  return 0;
}

NegativeClass ClassOf(const IonTables& t, int negativeEntry) {
  return HoldingClass(t, negativeEntry);
}

QuestionRecord Question(const IonTables& t, int positive, StateSelector state, int negative) {
  QuestionRecord q;
  q.positiveIndex = positive;
  q.stateSelector = state;
  q.negativeIndex = negative;
  q.negativeClass = ClassOf(t, negative);
  BuildFormula(q, t);
  BuildNames(q, t);
  return q;
}

QuestionRecord Question(const IonTables& t, const Compound& compound) {
  const int positive = PositiveEntry(t, compound.positive);
  const int negative = NegativeEntry(t, compound.negative);
  if (positive == 0) ADD_FAILURE() << "no positive ion " << compound.positive;
  if (negative == 0) ADD_FAILURE() << "no negative ion " << compound.negative;
  return Question(t, positive, compound.state, negative);
}

QuestionRecord Answered(QuestionRecord q, Direction direction, const std::string& answer) {
  q.direction = direction;
  q.answer = answer;
  q.editPosition = static_cast<int>(answer.size());
  return q;
}

}  // namespace iondril::testing
