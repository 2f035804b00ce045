#include "chem/names.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "text/text.h"

namespace iondril {

namespace {

constexpr std::string_view kRomanNumerals = "I   II  III IV  V   VI  VII VIIIIX";
constexpr std::string_view kFullPrefixes = "mono di   tri  tetrapentahexa hepta";
constexpr std::string_view kElidedPrefixes = "mon  di   tri  tetr pent hex  hept";

// Cell k (from 1) of a table of fixed-width cells, trimmed of trailing blanks;
// "" for a cell outside the table.
std::string Cell(std::string_view table, int width, int k) {
  if (k < 1) return "";
  const std::size_t start = static_cast<std::size_t>(width) * (k - 1);
  if (start >= table.size()) return "";
  std::string_view cell = table.substr(start, width);
  const std::size_t last = cell.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view{}
                                                    : cell.substr(0, last + 1));
}

// The element a formula starts with: its capital and the small letter after it.
std::string_view FirstElement(std::string_view formula) {
  std::size_t length = formula.empty() ? 0 : 1;
  if (formula.size() > 1 && formula[1] >= 'a' && formula[1] <= 'z') length = 2;
  return formula.substr(0, length);
}

bool IsHydroAcidIon(const std::string& formula) {
  for (std::string_view ion : kHydroAcidIons)
    if (formula == ion) return true;
  return false;
}

// Whether the formula is one of the tables' oxy-acid or derivative oxy-acid
// ions, whose acids the names make: -ate gives -ic acid, -ite -ous acid.
bool IsOxyAcidIon(const IonTables& ions, const std::string& formula) {
  const int first = ions.classCount[1] + 1;
  const int last = ions.classCount[1] + ions.classCount[2] + ions.classCount[3];
  for (int i = first; i <= last; ++i)
    if (ions.negative[i].formula == formula) return true;
  return false;
}

bool IsOneOf(const std::string& text, std::initializer_list<std::string_view> choices) {
  for (std::string_view choice : choices)
    if (text == choice) return true;
  return false;
}

template <std::size_t N>
bool IsOneOf(const std::string& text, const std::string_view (&choices)[N]) {
  for (std::string_view choice : choices)
    if (text == choice) return true;
  return false;
}

// Whether the tables are in their other spelling now ("sulphur").
bool InSulphurSpelling(const IonTables& ions) {
  const int entry = ions.positiveSulphur[1].entry;
  return entry > 0 && entry < static_cast<int>(ions.positive.size()) &&
         ions.positive[entry].name.rfind("sulph", 0) == 0;
}

// A note's name, written in the first spelling, as the tables spell it now.
std::string InTablesSpelling(const IonTables& ions, std::string text) {
  if (!InSulphurSpelling(ions)) return text;
  for (std::size_t at = text.find("sulf"); at != std::string::npos; at = text.find("sulf", at + 5))
    text.replace(at, 4, "sulph");
  return text;
}

// Real compounds only: the IUPAC prefix names and the notes' right names of
// the question, each once, none that `accepted` holds and none it withholds.
void TakeRealNames(QuestionRecord& q, const IonTables& ions) {
  const PositiveIon& pos = ions.positive[q.positiveIndex];
  const NegativeIon& neg = ions.negative[q.negativeIndex];
  const auto take = [&q](const std::string& name) {
    const auto holds = [&name](const auto& names) {
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (std::size_t slot = 0; slot < q.names.size(); ++slot)
      if (q.real.withheld[slot] && q.names[slot] == name) return;
    if (!name.empty() && !holds(q.accepted) && !holds(q.alsoAccepted))
      q.alsoAccepted.push_back(name);
  };
  for (const std::string& name : StoichiometricNames(pos.name, pos.symbol, q.cationCount, neg.name,
                                                     neg.formula, q.anionCount))
    take(name);
  for (const TakenName& taken : q.real.taken) {
    const std::string text = InTablesSpelling(ions, taken.text);
    if (taken.part == TakenName::Part::kWhole) {
      take(text);
      continue;
    }
    // The Stock name and the state's OUS/IC name, each with its part rewritten.
    for (const int slot : {0, static_cast<int>(q.stateSelector)}) {
      if (!taken.rewrites[slot] || q.accepted[slot].empty()) continue;
      const std::string positive = slot == 0 ? pos.name : NameInState(pos, q.stateSelector);
      const std::string numeral = slot == 0 ? q.romanNumeral : "";
      if (taken.part == TakenName::Part::kPositive)
        take(text + numeral + " " + neg.name);
      else
        take(positive + numeral + " " + text);
    }
  }
}

// Fills the OUS/IC name (in the state's slot), the Stock name and the alternate
// name from the tables' current spellings, so a respelling can rebuild them.
void BuildNameTexts(QuestionRecord& q, const IonTables& ions) {
  const PositiveIon& pos = ions.positive[q.positiveIndex];
  const NegativeIon& neg = ions.negative[q.negativeIndex];
  q.names[q.stateSelector] = NameInState(pos, q.stateSelector) + " " + neg.name;
  q.names[0] = pos.name + q.romanNumeral + " " + neg.name;
  q.names[3] = "";
  MakeAlternateName(ions, pos.name, pos.symbol, neg.name, neg.formula, q.anionCount, q.names[3]);
}

}  // namespace

void MakeRomanNumeral(std::string& digit) {
  if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9') return;
  digit = "(" + Cell(kRomanNumerals, 4, digit[0] - '0') + ")";
}

std::string MakePrefixName(const std::string& elementName, const std::string& negativeName,
                           int count) {
  // The elided table drops the vowel before "oxide": a count of 1 gives "monoxide", while chloride
  // with 4 gives "tetrachloride".
  const std::string_view table = negativeName == "oxide" ? kElidedPrefixes : kFullPrefixes;
  return elementName + " " + Cell(table, 5, count) + negativeName;
}

void MakeAcidName(const IonTables& ions, const std::string& negativeName,
                  const std::string& negativeFormula, std::string& result) {
  // Literal pieces: as std::string locals they draw a false "may be used
  // uninitialized" from g++ 12 at -O2.
  const char* hydro = "";
  const char* infix = "";
  const char* suffix = "";
  const bool hydroAcid = IsHydroAcidIon(negativeFormula);
  if (hydroAcid || IsOxyAcidIon(ions, negativeFormula)) {
    if (hydroAcid) {
      hydro = "hydro";
      suffix = "ic";
    }
    // Phosphorus and sulfur take a syllable of their own: phosphoric, sulfuric.
    if (FirstElement(negativeFormula) == "P") infix = "or";
    if (FirstElement(negativeFormula) == "S") infix = "ur";
    if (EndsWith(negativeName, "ate")) suffix = "ic";
    if (EndsWith(negativeName, "ite")) suffix = "ous";
    const std::string stem =
        negativeName.size() >= 3 ? negativeName.substr(0, negativeName.size() - 3) : "";
    result = std::string(hydro) + stem + infix + suffix + " acid";
  }
  if (Contains("CNP", negativeFormula)) result = "";
  if (negativeFormula == "O") result = "water";
}

void MakeAlternateName(const IonTables& ions, const std::string& elementName,
                       const std::string& symbol, const std::string& negativeName,
                       const std::string& negativeFormula, int count, std::string& result) {
  if (symbol == "H") {
    MakeAcidName(ions, negativeName, negativeFormula, result);
  } else if (IsOneOf(symbol, {"C", "N", "P", "As", "S"}) &&
             IsOneOf(negativeFormula, {"F", "Cl", "Br", "I", "O", "S"})) {
    result = MakePrefixName(elementName, negativeName, count);
  }
}

std::vector<std::string> StoichiometricNames(const std::string& elementName,
                                             const std::string& symbol, int elementCount,
                                             const std::string& negativeName,
                                             const std::string& negativeFormula, int count) {
  if (!IsOneOf(symbol, kStoichiometricElements) || !IsOneOf(negativeFormula, kStoichiometricIons))
    return {};
  const bool oxide = negativeName == "oxide";
  const std::string first =
      (elementCount > 1 ? Cell(kFullPrefixes, 5, elementCount) : "") + elementName + " ";
  // "monoxide" is IUPAC's own exception to the whole prefix.
  std::vector<std::string> names = {
      first + (oxide && count == 1 ? "mon" : Cell(kFullPrefixes, 5, count)) + negativeName};
  const std::string cut = first + Cell(kElidedPrefixes, 5, count) + negativeName;
  if (oxide && cut != names.front()) names.push_back(cut);
  return names;
}

void BuildNames(QuestionRecord& q, const IonTables& ions) {
  q.romanNumeral = "";
  if (HasTwoStates(q)) {
    q.romanNumeral = ions.positive[q.positiveIndex].charge[q.stateSelector];
    MakeRomanNumeral(q.romanNumeral);
  }
  BuildNameTexts(q, ions);
}

void FillAcceptedNames(QuestionRecord& q, const IonTables& ions, QuestionType questionType) {
  const bool multiState = HasTwoStates(q);
  q.accepted = {"", "", "", ""};
  if (AcceptsOusIcName(questionType) && multiState)
    q.accepted[q.stateSelector] = q.names[q.stateSelector];
  if (AcceptsStockName(questionType) || !multiState) q.accepted[0] = q.names[0];
  q.accepted[3] = q.names[3];
  // The types of one method only take no prefix name; an acid name they do.
  const bool oneMethod =
      questionType == QuestionType::kStockOnly || questionType == QuestionType::kOusIcOnly;
  if (oneMethod && ions.positive[q.positiveIndex].symbol != "H") q.accepted[3] = "";
  q.alsoAccepted.clear();
  if (!q.real.on) return;
  for (std::size_t slot = 0; slot < q.accepted.size(); ++slot)
    if (q.real.withheld[slot]) q.accepted[slot] = "";
  TakeRealNames(q, ions);
}

void RecordNameAnswers(const QuestionRecord& q, SetLedger& ledger, const IonTables& ions) {
  std::string& first = ledger.firstAnswer[ledger.asked];
  std::string& second = ledger.secondAnswer[ledger.asked];
  first = q.accepted[0];
  second = q.accepted[q.stateSelector];
  if (q.stateSelector == kSingleState) {
    second = "";
    if (ions.positive[q.positiveIndex].symbol == "H") second = q.accepted[3];
  }
  if (q.accepted[0].empty()) std::swap(first, second);
  // Only real compounds only withholds both: the alternate, or a name it takes.
  if (first.empty()) first = q.accepted[3];
  if (first.empty() && !q.alsoAccepted.empty()) first = q.alsoAccepted.front();
}

void RespellSulfur(IonTables& ions, QuestionRecord& q, SetLedger& ledger,
                   QuestionType questionType) {
  for (int i = 1; i <= 3; ++i) {
    SulphurSlot& slot = ions.positiveSulphur[i];
    if (slot.text == "end") break;
    // Slots 1, 2 and 3 hold the respellings of name, ousName and icName. Because this is an
    // exchange, a second call brings the earlier spelling back.
    std::swap(slot.text, NameInState(ions.positive[slot.entry], static_cast<StateSelector>(i - 1)));
  }
  for (int j = 1; j <= 20; ++j) {
    SulphurSlot& slot = ions.negativeSulphur[j];
    if (slot.text == "end") break;
    std::swap(slot.text, ions.negative[slot.entry].name);
  }
  // The numeral does not depend on spelling, so only the texts are rebuilt. The order matters,
  // since each step reads what the one before wrote.
  BuildNameTexts(q, ions);
  FillAcceptedNames(q, ions, questionType);
  RecordNameAnswers(q, ledger, ions);
}

}  // namespace iondril
