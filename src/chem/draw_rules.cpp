#include "chem/draw_rules.h"

#include <cmath>

#include "chem/real_compounds.h"
#include "text/text.h"

namespace iondril {

int DrawRange::Pick(double r) const {
  return static_cast<int>(std::floor(Size() * r + first));
}

DrawRange DrawnClasses(NegativeKind kind) {
  if (kind == NegativeKind::kAll) return {0, 4};
  const int own = MenuLine(kind) - 1;
  return {own, own};
}

DrawRange DrawnStates(PositiveKind kind) {
  switch (kind) {
    case PositiveKind::kTwoState:
      return {kLowerState, kUpperState};
    case PositiveKind::kBoth:
      return {kSingleState, kUpperState};
    case PositiveKind::kSingleState:
    default:
      return {kSingleState, kSingleState};
  }
}

DrawRange DrawnPositiveIons(const IonTables& ions, NegativeKind kind, NegativeClass negativeClass,
                            StateSelector state) {
  const int m = ions.monoCount;
  const int n = ions.multiCount;
  // `a` keeps ammonium, the last single-state slot, out of the draw unless the
  // special ions can come up; then it also gets a chance of its own.
  const int a = AmmoniumHasOwnChance(kind) ? 0 : 1;
  const int e = negativeClass > NegativeClass::kSimple ? ions.nonmetalTail : 0;
  const int h = negativeClass > NegativeClass::kDerivative ? 1 : 0;
  if (state == kSingleState) return {1 + h, m - a};
  return {m + 1 + h, m + n - e};
}

DrawRange DrawnNegativeIons(const IonTables& ions, NegativeClass negativeClass) {
  const auto& c = ions.classCount;
  switch (negativeClass) {
    case NegativeClass::kSimple:
      return {1, c[1]};
    case NegativeClass::kOxyAcid:
      return {c[1] + 1, c[1] + c[2]};
    case NegativeClass::kDerivative:
      return {c[1] + 1, c[1] + c[2] + c[3]};
    case NegativeClass::kAcidOxyAcid:
      return {c[1] + c[2] + c[3] + 1, c[1] + c[2] + c[3] + c[4]};
    case NegativeClass::kSpecial:
    default:
      return {c[1] + c[2] + c[3] + c[4] + 1, c[1] + c[2] + c[3] + c[4] + c[5]};
  }
}

NegativeClass HoldingClass(const IonTables& ions, int negativeEntry) {
  int last = 0;
  for (int k = 1; k <= 5; ++k) {
    last += ions.classCount[k];
    if (negativeEntry <= last) return static_cast<NegativeClass>(k - 1);
  }
  return NegativeClass::kSpecial;
}

bool RefusesPairing(const PositiveIon& positive, const NegativeIon& negative) {
  return Contains(negative.formula, positive.symbol);
}

std::vector<DrawnPair> DrawablePairs(const IonTables& ions, PositiveKind positiveKind,
                                     NegativeKind negativeKind) {
  std::vector<DrawnPair> pairs;
  const auto add = [&](NegativeClass negativeClass, StateSelector state, int positive) {
    const DrawRange negatives = DrawnNegativeIons(ions, negativeClass);
    for (int n = negatives.first; n <= negatives.last; ++n) {
      if (!RefusesPairing(ions.positive[positive], ions.negative[n]))
        pairs.push_back({negativeClass, state, positive, n});
    }
  };
  const int ammonium = AmmoniumEntry(ions);
  const DrawRange classes = DrawnClasses(negativeKind);
  const DrawRange states = DrawnStates(positiveKind);
  for (int k = classes.first; k <= classes.last; ++k) {
    const auto negativeClass = static_cast<NegativeClass>(k);
    for (int s = states.first; s <= states.last; ++s) {
      const auto state = static_cast<StateSelector>(s);
      const DrawRange positives = DrawnPositiveIons(ions, negativeKind, negativeClass, state);
      for (int p = positives.first; p <= positives.last; ++p)
        if (p != ammonium) add(negativeClass, state, p);
    }
  }
  // Ammonium is in the single-state draw exactly when it has a draw of its
  // own, and either way goes with the classes of kAmmoniumClasses.
  if (AmmoniumHasOwnChance(negativeKind)) {
    for (int k = kAmmoniumClasses.first; k <= kAmmoniumClasses.last; ++k)
      add(static_cast<NegativeClass>(k), kSingleState, ammonium);
  }
  return pairs;
}

bool LeavesOut(const SelectionSettings& settings, int positive, StateSelector state, int negative) {
  return settings.realCompounds != nullptr &&
         settings.realCompounds->LeavesOut(settings.questionType, positive, state, negative);
}

std::vector<DrawnPair> DrawablePairs(const IonTables& ions, const SelectionSettings& settings) {
  std::vector<DrawnPair> pairs = DrawablePairs(ions, settings.positiveKind, settings.negativeKind);
  std::erase_if(pairs, [&settings](const DrawnPair& pair) {
    return LeavesOut(settings, pair.positive, pair.state, pair.negative);
  });
  return pairs;
}

std::vector<bool> NegativeIonsAsked(const IonTables& ions, const SelectionSettings& settings) {
  std::vector<bool> asked(ions.negative.size());
  for (const DrawnPair& pair : DrawablePairs(ions, settings)) {
    const bool madeUp =
        settings.realCompounds != nullptr && settings.realCompounds->MadeUp(pair.negative);
    if (!madeUp) asked[static_cast<std::size_t>(pair.negative)] = true;
  }
  return asked;
}

}  // namespace iondril
