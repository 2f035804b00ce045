// The built-in tables loaded once, and compounds built from them by ion name,
// as the question generator builds them.
#pragma once

#include <random>
#include <string>

#include "chem/formula.h"
#include "chem/ion_tables.h"
#include "chem/names.h"
#include "chem/question_generation.h"
#include "chem/question_record.h"

namespace iondril::testing {

// The tables as start-up loads them (two-line mode).
inline const IonTables& BuiltInIons() {
  static const IonTables ions = [] {
    LoadedData data;
    loadIonTables(false, data);
    return data.ions;
  }();
  return ions;
}

// The entry of the positive ion with this name, 0 when there is none.
inline int PositiveEntry(const IonTables& t, const std::string& name) {
  for (int i = 1; i <= t.monoCount + t.multiCount; ++i)
    if (t.positive[i].name == name) return i;
  return 0;
}

// The entry of the negative ion with this name, 0 when there is none.
inline int NegativeEntry(const IonTables& t, const std::string& name) {
  for (int i = 1; i < static_cast<int>(t.negative.size()); ++i)
    if (t.negative[i].name == name) return i;
  return 0;
}

// The class (0 simple to 4 special) that holds negative entry i.
inline int ClassOf(const IonTables& t, int i) {
  int last = 0;
  for (int k = 1; k <= 5; ++k) {
    last += t.classCount[k];
    if (i <= last) return k - 1;
  }
  return 4;
}

// A question on the given ions: formula and names built.
inline QuestionRecord Compound(const IonTables& t, int positive, int selector, int negative) {
  QuestionRecord q;
  q.positiveIndex = positive;
  q.stateSelector = selector;
  q.negativeIndex = negative;
  q.negativeClass = ClassOf(t, negative);
  BuildFormula(q, t);
  BuildNames(q, t);
  return q;
}

inline QuestionRecord Compound(const IonTables& t, const std::string& positive, int selector,
                               const std::string& negative) {
  return Compound(t, PositiveEntry(t, positive), selector, NegativeEntry(t, negative));
}

// A seeded uniform source in [0, 1).
struct SeededDraw {
  explicit SeededDraw(unsigned seed) : engine(seed) {}
  double operator()() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
  std::mt19937 engine;
};

}  // namespace iondril::testing
