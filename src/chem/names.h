// The names of a compound: Stock, OUS/IC, simple prefix and acid names, the
// answers each TYPE accepts, and the sulfur/sulphur respelling.
#pragma once

#include <string>
#include <string_view>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril {

// Turns a one-digit charge into its Roman numeral in brackets: "3" -> "(III)";
// any other text is left as it is.
void MakeRomanNumeral(std::string& digit);

// The simple prefix name: "carbon" "oxide" 2 -> "carbon dioxide".
std::string MakePrefixName(const std::string& elementName, const std::string& negativeName,
                           int count);

// The simple ions whose hydrogen compounds are hydro-...-ic acids, by formula.
inline constexpr std::string_view kHydroAcidIons[] = {"F", "Cl", "Br", "I", "S"};

// Sets `result` to the acid of the negative ion ("water" for the oxide): the
// hydro-...-ic acid of a hydro-acid ion, the acid of an oxy-acid or derivative
// oxy-acid ion of the tables; an ion without an acid leaves `result` untouched.
void MakeAcidName(const IonTables& ions, const std::string& negativeName,
                  const std::string& negativeFormula, std::string& result);

// The acid name for hydrogen, the prefix name for the non-metals with a simple
// ion; `result` unchanged otherwise.
void MakeAlternateName(const IonTables& ions, const std::string& elementName,
                       const std::string& symbol, const std::string& negativeName,
                       const std::string& negativeFormula, int count, std::string& result);

// Fills romanNumeral and names of `q` from its ions, stateSelector and anionCount.
void BuildNames(QuestionRecord& q, const IonTables& ions);

// Fills q.accepted from q.names for the given TYPE.
void FillAcceptedNames(QuestionRecord& q, const IonTables& ions, QuestionType questionType);

// The review entry of a NAME question at ledger.asked: the first correct answer
// (the OUS/IC name when no Stock name is accepted) and the second, or "".
void RecordNameAnswers(const QuestionRecord& q, SetLedger& ledger, const IonTables& ions);

// Exchanges every sulfur spelling of the tables with its alternate, then
// rebuilds the current question's names, accepted answers and review entry.
void RespellSulfur(IonTables& ions, QuestionRecord& q, SetLedger& ledger,
                   QuestionType questionType);

}  // namespace iondril
