// Questions for the tests, on the built-in tables: the ions looked up by name,
// the formula and the names built as the question generator builds them.
#pragma once

#include <string>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril::testing {

// The built-in data as start-up loads it in two-line mode, and its tables.
const LoadedData& BuiltInData();
const IonTables& BuiltInIons();

// The entry of the positive (negative) ion with this name in `t`, in the
// spelling the tables hold now; 0 when there is none.
int PositiveEntry(const IonTables& t, const std::string& name);
int NegativeEntry(const IonTables& t, const std::string& name);

// The class of a negative entry: the part of the tables that holds it.
NegativeClass ClassOf(const IonTables& t, int negativeEntry);

// A compound by its ions' names: "iron", kUpperState, "sulfate".
struct Compound {
  std::string positive;
  StateSelector state = kSingleState;
  std::string negative;
};

// The question on the ions at these entries with the class that holds the
// negative one, its formula and names built.
QuestionRecord Question(const IonTables& t, int positive, StateSelector state, int negative);
// The same on the named ions; the test fails when the tables lack one.
QuestionRecord Question(const IonTables& t, const Compound& compound);

// The TYPE on line `line` of its menu (1 to 5), as the tables of cases number it.
constexpr QuestionType Type(int line) {
  return OnMenuLine<QuestionType>(line);
}

// The question asked in `direction` with `answer` as the editor leaves it.
QuestionRecord Answered(QuestionRecord q, Direction direction, const std::string& answer);

}  // namespace iondril::testing
