// The names of a compound: Stock, OUS/IC, simple prefix and acid names, the
// answers each TYPE accepts, and the sulfur/sulphur respelling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The elements whose compounds with these simple ions real compounds only
// names by IUPAC's prefixes, and those ions, by symbol and formula.
inline constexpr std::string_view kStoichiometricElements[] = {"B", "Si", "C",  "N",
                                                               "P", "As", "Sb", "S"};
inline constexpr std::string_view kStoichiometricIons[] = {"F", "Cl", "Br", "I", "O", "S"};

// IUPAC's prefix names of a compound of kStoichiometricElements with a
// kStoichiometricIons ion, from its counts: a prefix on the first element when
// there are more of it, mono- only on the second ("carbon monoxide"), and the
// prefix whole before "oxide" ("dinitrogen pentaoxide"), then, where it ends
// in a vowel, cut as most texts write it ("dinitrogen pentoxide"). None for
// any other compound.
std::vector<std::string> StoichiometricNames(const std::string& elementName,
                                             const std::string& symbol, int elementCount,
                                             const std::string& negativeName,
                                             const std::string& negativeFormula, int count);

// Fills romanNumeral and names of `q` from its ions, stateSelector and anionCount.
void BuildNames(QuestionRecord& q, const IonTables& ions);

// Fills q.accepted from q.names for the given TYPE. Under real compounds only
// (q.real.on), the names it withholds are not accepted, and q.alsoAccepted
// holds the names it takes besides them: the IUPAC prefix names and the
// notes' right names, in the tables' spelling.
void FillAcceptedNames(QuestionRecord& q, const IonTables& ions, QuestionType questionType);

// The review entry of a NAME question at ledger.asked: the first correct answer
// (the OUS/IC name when no Stock name is accepted; under real compounds only,
// the alternate or a name taken besides them when neither is) and the second, or "".
void RecordNameAnswers(const QuestionRecord& q, SetLedger& ledger, const IonTables& ions);

// Exchanges every sulfur spelling of the tables with its alternate, then
// rebuilds the current question's names, accepted answers and review entry.
void RespellSulfur(IonTables& ions, QuestionRecord& q, SetLedger& ledger,
                   QuestionType questionType);

}  // namespace iondril
