// Every compound the drill can ask, listed from the generator's own rules
// rather than sampled: each (positive ion, state, negative ion) that some
// selection can draw, with the formula the drill builds for it and every name
// it accepts in some TYPE, in both sulfur spellings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/real_compounds.h"
#include "chem/selection_settings.h"

namespace iondril {

// Which of a compound's names a text is: the slots of QuestionRecord::names,
// and the names only real compounds only takes.
enum class NameSlot {
  kStock = 0,      // element name, Roman numeral, negative name
  kOusIc = 1,      // the -ous/-ic name of a two-state ion
  kAlternate = 3,  // the prefix name, the acid name or "water"
  kRealOnly = 4,   // taken under --real only (QuestionRecord::alsoAccepted)
};

struct CatalogueName {
  std::string text;
  NameSlot slot = NameSlot::kStock;
  bool sulphurSpelling = false;      // made only by the tables in their other spelling
  std::array<bool, 6> acceptedIn{};  // [1..5]: accepted by a NAME question of that TYPE

  bool AcceptedIn(QuestionType type) const { return acceptedIn[MenuLine(type)]; }
};

struct AskableCompound {
  int positiveIndex = 0;
  StateSelector state = kSingleState;
  int negativeIndex = 0;
  NegativeClass negativeClass = NegativeClass::kSimple;  // the class that holds the negative ion
  // The formula the drill shows, then any other form it accepts (the acetate forms).
  std::vector<std::string> formulas;
  std::vector<CatalogueName> names;
  // [positive KIND - 1][negative KIND - 1]: whether that selection can draw it.
  std::array<std::array<bool, 6>, 3> askedIn{};

  bool AskedIn(PositiveKind positive, NegativeKind negative) const {
    return askedIn[MenuLine(positive) - 1][MenuLine(negative) - 1];
  }
  // The compound's cationKey: positive symbol and the charge of its state ("Fe3").
  std::string CationKey(const IonTables& ions) const;
};

// The compounds in the order of their positive entry, state and negative entry.
std::vector<AskableCompound> AllAskableCompounds(const IonTables& ions);

// Adds to each compound the names real compounds only takes besides its own
// (QuestionRecord::alsoAccepted), as kRealOnly, by the TYPEs that take them,
// in both sulfur spellings.
void AddNamesTakenByReal(const RealCompounds& real, const IonTables& ions,
                         std::vector<AskableCompound>& compounds);

}  // namespace iondril
