// The menu texts of the built-in data, for tests that run the menus and the
// review list without the data loader.
#pragma once

#include "chem/ion_tables.h"

namespace iondril::testing {

inline MenuText StandardMenuTexts() {
  MenuText m;
  m.positiveKinds = {"1) MONO OXIDATION STATES", "2) MULTI OXIDATION STATES",
                     "3) BOTH MONO AND MULTI", "   EXIT PROGRAM"};
  m.questionTypes = {"1) RN ONLY       Evaluate RN ONLY", "2) RN ONLY       Evaluate RN and OUS/IC",
                     "3) RN and OUS/IC Evaluate RN and OUS/IC",
                     "4) OUS/IC ONLY   Evaluate OUS/IC and RN",
                     "5) OUS/IC ONLY   Evaluate OUS/IC ONLY"};
  m.negativeKinds = {
      "1) SIMPLE IONS",        "2) OXY-ACID IONS",         "3) DERIVATIVE OXY-ACID IONS",
      "4) ACID OXY-ACID IONS", "5) SPECIAL COMPOUND IONS", "6) ALL- 1),2),3),4) AND 5)"};
  m.mixes = {"1) BOTH FORMULAS and NAMES", "2) FORMULAS to NAMES ONLY", "3) NAMES to FORMULAS ONLY",
             "Q) QUIZ"};
  return m;
}

}  // namespace iondril::testing
