#include "chem/draw_rules.h"

#include <cmath>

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

}  // namespace iondril
