// The generator's rules for what a draw can give in a selection: the negative
// classes, the oxidation states, the entries each ion is drawn from, ammonium's
// draw of its own and the refused pairings. The generator draws by them and
// the compound catalogue lists by them, so the two cannot part.
#pragma once

#include <vector>

#include "chem/ion_tables.h"
#include "chem/selection_settings.h"

namespace iondril {

// A run of whole numbers from `first` to `last`, both included; empty when
// `last` is below `first`.
struct DrawRange {
  int first = 0;
  int last = -1;

  constexpr int Size() const { return last < first ? 0 : last - first + 1; }
  constexpr bool Holds(int value) const { return value >= first && value <= last; }
  // The value a uniform draw r in [0, 1) picks: INT(Size * r + first).
  int Pick(double r) const;
};

// The negative classes (as numbers, 0 simple to 4 special) that draw A picks
// from for a negative KIND: its own class, or all five for ALL.
DrawRange DrawnClasses(NegativeKind kind);

// The oxidation states that draw A picks from for a positive KIND: the single
// state, the two states, or all three selectors.
DrawRange DrawnStates(PositiveKind kind);

// The positive entries that draw A picks from in a state with a negative class:
// no ammonium unless its KIND asks the special ions, no hydrogen or copper (the
// first of each table) with the acid oxy-acid or special ions, no non-metal
// (the last entries of the two-state table) with a polyatomic ion.
DrawRange DrawnPositiveIons(const IonTables& ions, NegativeKind kind, NegativeClass negativeClass,
                            StateSelector state);

// The negative entries that draw B picks from for a class; the derivative class
// draws from the oxy-acid ions too.
DrawRange DrawnNegativeIons(const IonTables& ions, NegativeClass negativeClass);

// The class whose part of the tables holds a negative entry (the derivative
// class draws the oxy-acid ions too, but does not hold them).
NegativeClass HoldingClass(const IonTables& ions, int negativeEntry);

// The entry of ammonium: the last single-state ion.
inline int AmmoniumEntry(const IonTables& ions) {
  return ions.monoCount;
}

// Whether draw A gives ammonium a chance of its own (negative KIND special or all).
constexpr bool AmmoniumHasOwnChance(NegativeKind kind) {
  return kind == NegativeKind::kSpecial || kind == NegativeKind::kAll;
}

// Ammonium's own chance in draw A, and the classes it is then paired with
// (simple to acid oxy-acid, never the special ions).
inline constexpr double kAmmoniumChance = 0.05;
inline constexpr DrawRange kAmmoniumClasses{0, 3};

// Whether the generator refuses this pairing whatever else holds: the positive
// symbol is found in the negative formula ("B" in "BrO3", "Mn" in "MnO4").
bool RefusesPairing(const PositiveIon& positive, const NegativeIon& negative);

// One pairing that draws A and B can give: the class draw A leaves (the
// derivative class draws oxy-acid ions too), the state and the two entries.
struct DrawnPair {
  NegativeClass negativeClass = NegativeClass::kSimple;
  StateSelector state = kSingleState;
  int positive = 0;
  int negative = 0;
};

// Every pairing the draws of a selection can give and the refused-pairing rule
// lets through, ammonium's by either of its draws, each once.
std::vector<DrawnPair> DrawablePairs(const IonTables& ions, PositiveKind positiveKind,
                                     NegativeKind negativeKind);

// Whether the settings' run leaves out this pairing in their TYPE (never
// without real compounds only).
bool LeavesOut(const SelectionSettings& settings, int positive, StateSelector state, int negative);

// The pairings of DrawablePairs for the settings' selection that their run
// does not leave out.
std::vector<DrawnPair> DrawablePairs(const IonTables& ions, const SelectionSettings& settings);

// [negative entry]: whether the settings' run asks that ion: a pairing of
// DrawablePairs(ions, settings) holds it, and the run does not take it for
// made up.
std::vector<bool> NegativeIonsAsked(const IonTables& ions, const SelectionSettings& settings);

}  // namespace iondril
