#include "chem/formula.h"

namespace iondril {

void BuildFormula(QuestionRecord&, const IonTables&) {}
void RebuildFormula(QuestionRecord&, SetLedger&, const IonTables&) {}
void AdoptAcetateForm(IonTables&, const std::string&) {}

}  // namespace iondril
