#include "support/verdicts.h"

#include "chem/formula.h"
#include "chem/names.h"
#include "judge/accepted_answers.h"

namespace iondril::testing {

std::vector<DrillSpelling> SpellingsFor(Direction direction) {
  if (direction == Direction::kNameAsked) return {{false, 0}, {true, 0}};
  return {{false, 0}, {false, 1}, {false, 2}};
}

std::string Describe(const DrillSpelling& spelling, const IonTables& fresh) {
  const std::string& acetate = spelling.acetateForm == 0
                                   ? fresh.negative[fresh.acetateEntry].formula
                                   : fresh.acetateFormulas[spelling.acetateForm];
  return std::string(spelling.sulphur ? "sulphur" : "sulfur") + ", " + acetate;
}

bool JudgedRight(const IonTables& fresh, const QuestionRecord& q, QuestionType type,
                 const DrillSpelling& spelling, const std::string& answer) {
  IonTables ions = fresh;
  QuestionRecord asked = q;
  SetLedger ledger;
  ledger.asked = 1;
  if (spelling.sulphur) RespellSulfur(ions, asked, ledger, type);
  if (spelling.acetateForm != 0) {
    AdoptAcetateForm(ions, fresh.acetateFormulas[spelling.acetateForm]);
    RebuildFormula(asked, ledger, ions);
  }
  return AnswerIsRight(ions, asked, ledger, type, answer);
}

}  // namespace iondril::testing
