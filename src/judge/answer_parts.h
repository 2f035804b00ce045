// How the analysis read a wrong answer apart, and the message pieces it writes.
#pragma once

#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril {

// The pieces of one typed answer. A NAME answer fills the name fields, a
// FORMULA answer the formula fields; all start empty or 0.
struct AnswerParts {
  std::string positivePart;  // positive-ion word or symbol as typed
  std::string numeralPart;   // NAME: the typed oxidation state, "(III)" or "III"
  std::string ousIcPart;     // NAME: "ous" or "ic" ending the positive word, or ""
  std::string negativePart;  // negative-ion word or formula as typed
  // NAME: 1 a blank before a numeral or bracket, 2 no blank before the
  // negative word, 3 both. FORMULA: position of the first blank, 0 for none.
  int spaceFlags = 0;
  int openBrackets = 0;
  int closeBrackets = 0;
  std::string unreadPart;       // NAME: a supposed numeral with neither "I" nor "V"
  std::string cationCountPart;  // FORMULA: the count after the positive ion
  std::string anionCountPart;   // FORMULA: the count at the end
  std::string ammoniumPart;     // FORMULA: first three characters of an unknown "NH..." start
  bool diagnosticMode = false;  // the answer ended in "*" (Ctrl+Enter)
};

// A piece of a message: plain text, or a chemical label shown with DrawFormula.
struct MessagePiece {
  std::string text;
  bool formula = false;
  bool operator==(const MessagePiece&) const = default;
};
using Message = std::vector<MessagePiece>;

// The words a message inserts; ComposeAnalysis gives the starting values, each
// rule list adjusts them to the help level.
struct AnalysisLabels {
  std::string positiveLabel = "POSITIVE ION";
  std::string elementLabel = "POSITIVE ION";
  std::string negativeLabel = "NEGATIVE ION";
  std::string partWord = "NAME";
  std::string stateHint;
  std::string anionHint;
};

// What the rule lists read besides the answer's pieces.
struct AnalysisContext {
  const QuestionRecord& question;
  const PositiveIon& positive;
  const NegativeIon& negative;
  QuestionType questionType = QuestionType::kStockOnly;
  float successRatio = 0.0f;  // decides how much the messages tell
  bool fontSubscripts = false;
};

// The question's positive ion, or the empty entry 0 for an index outside the table.
const PositiveIon& PositiveIonOf(const IonTables& ions, int index);
// The question's negative ion, or the empty entry 0 for an index outside the table.
const NegativeIon& NegativeIonOf(const IonTables& ions, int index);
// The context of the current question in the given tables.
AnalysisContext ContextOf(const QuestionRecord& q, const IonTables& ions, QuestionType questionType,
                          float successRatio, bool fontSubscripts);
// charge[state] of the ion, "" for a state outside the three.
std::string ChargeOf(const PositiveIon& ion, StateSelector state);

}  // namespace iondril
