#include "chem/question_generation.h"

namespace iondril {

void GenerateQuestion(QuestionRecord&, SetLedger&, const SelectionSettings&, const IonTables&,
                      const RandomDraw&) {}
void ChooseDirection(QuestionRecord&, const SelectionSettings&, const RandomDraw&) {}
void PrepareNameQuestion(QuestionRecord&, SetLedger&, const SelectionSettings&,
                         const IonTables&) {}
void PrepareFormulaQuestion(QuestionRecord&, SetLedger&, const SelectionSettings&,
                            const IonTables&, const RandomDraw&) {}

}  // namespace iondril
