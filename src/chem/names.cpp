#include "chem/names.h"

namespace iondril {

void MakeRomanNumeral(std::string&) {}
std::string MakePrefixName(const std::string&, const std::string&, int) { return ""; }
void MakeAcidName(const std::string&, const std::string&, std::string&) {}
void MakeAlternateName(const std::string&, const std::string&, const std::string&,
                       const std::string&, int, std::string&) {}
void BuildNames(QuestionRecord&, const IonTables&) {}
void FillAcceptedNames(QuestionRecord&, const IonTables&, int) {}
void RespellSulfur(IonTables&, QuestionRecord&, SetLedger&, int) {}

}  // namespace iondril
