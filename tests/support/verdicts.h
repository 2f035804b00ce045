// The drill's judge on a question as it would be asked in a later state of
// the drill: with the other sulfur spelling or another acetate form in force
// after an earlier answer, the question built in it.
#pragma once

#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril::testing {

// What an earlier answer may have left in force.
struct DrillSpelling {
  bool sulphur = false;  // the "sulphur" spelling instead of the tables' own
  int acetateForm = 0;   // 0 the tables' acetate formula, 1 or 2 an alternate form
};

// The states that change how a question of this direction is judged: both
// spellings for a NAME, the three acetate forms for a FORMULA.
std::vector<DrillSpelling> SpellingsFor(Direction direction);

// "sulphur, C2H3O2" and the like, for failure messages.
std::string Describe(const DrillSpelling& spelling, const IonTables& fresh);

// The judge's verdict on `answer` to the prepared question `q` (made with the
// tables `fresh`) when the drill is in `spelling`, on copies of both.
bool JudgedRight(const IonTables& fresh, const QuestionRecord& q, QuestionType type,
                 const DrillSpelling& spelling, const std::string& answer);

}  // namespace iondril::testing
