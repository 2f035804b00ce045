#include "chem/question_generation.h"

#include <cmath>
#include <string>

#include "chem/draw_rules.h"
#include "chem/formula.h"
#include "chem/names.h"
#include "text/text.h"

namespace iondril {

namespace {

// INT: the largest integer not above x.
int Int(double x) {
  return static_cast<int>(std::floor(x));
}

// A value of the range: a range of one value is taken without a draw.
int DrawIn(const DrawRange& range, const RandomDraw& random) {
  return range.Size() == 1 ? range.first : range.Pick(random());
}

// Draw A: the negative class, the oxidation state and the positive ion.
void DrawPositiveIon(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random) {
  ++ledger.draws;
  const NegativeKind kind = settings.negativeKind;
  q.negativeClass = static_cast<NegativeClass>(DrawIn(DrawnClasses(kind), random));
  q.stateSelector = static_cast<StateSelector>(DrawIn(DrawnStates(settings.positiveKind), random));
  q.positiveIndex = DrawnPositiveIons(ions, kind, q.negativeClass, q.stateSelector).Pick(random());
  if (AmmoniumHasOwnChance(kind) && random() < kAmmoniumChance) {
    q.stateSelector = kSingleState;
    q.positiveIndex = AmmoniumEntry(ions);
  }
  if (q.positiveIndex == AmmoniumEntry(ions)) {
    q.stateSelector = kSingleState;
    q.negativeClass = static_cast<NegativeClass>(kAmmoniumClasses.Pick(random()));
  }
}

// Draw B: the negative ion of the class.
void DrawNegativeIon(QuestionRecord& q, SetLedger& ledger, const IonTables& ions,
                     const RandomDraw& random) {
  ++ledger.draws;
  q.negativeIndex = DrawnNegativeIons(ions, q.negativeClass).Pick(random());
}

enum class Redraw { kNone, kPositive, kNegative };

// The checks on a drawn pair, in their order: which draw must be made again.
Redraw CheckPair(QuestionRecord& q, const SetLedger& ledger, const IonTables& ions) {
  const PositiveIon& positive = ions.positive[q.positiveIndex];
  const NegativeIon& negative = ions.negative[q.negativeIndex];
  const std::string& symbol = positive.symbol;
  const std::string& negativeFormula = negative.formula;
  if (RefusesPairing(positive, negative)) return Redraw::kNegative;
  if (Contains(q.formula, negativeFormula)) return Redraw::kNegative;
  if (Contains(ledger.anionsUsed, negativeFormula) && q.anionRetryArmed) {
    q.anionRetryArmed = false;
    return Redraw::kNegative;
  }
  if (Contains(q.formula, symbol)) return Redraw::kPositive;
  if (Contains(ledger.cationsUsed, q.cationKey)) return Redraw::kPositive;
  return Redraw::kNone;
}

// Draws pairs until one passes the checks and gives a formula not used in the set.
void DrawPair(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
              const IonTables& ions, const RandomDraw& random) {
  for (;;) {
    DrawPositiveIon(q, ledger, settings, ions, random);
    const PositiveIon& pos = ions.positive[q.positiveIndex];
    Redraw redraw;
    do {
      DrawNegativeIon(q, ledger, ions, random);
      q.cationKey = pos.symbol + pos.charge[q.stateSelector];
      redraw = CheckPair(q, ledger, ions);
    } while (redraw == Redraw::kNegative);
    if (redraw == Redraw::kPositive) continue;
    BuildFormula(q, ions);
    if (!Contains(ledger.formulasUsed, q.formula)) return;
  }
}

}  // namespace

void StartSetRecord(SetLedger& ledger, QuestionRecord& q) {
  ledger.asked = 0;
  ledger.totalMarks = 0;
  ledger.f1Pinned = false;
  ledger.formulasUsed.clear();
  ledger.anionsUsed.clear();
  ledger.cationsUsed.clear();
  ledger.draws = 0;
  q.formula.clear();
}

void NumberNextQuestion(SetLedger& ledger, QuestionRecord& q) {
  ledger.asked += 1;
  q.number = ledger.asked;
  q.numberText = std::to_string(q.number);
}

void GenerateQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                      const IonTables& ions, const RandomDraw& random) {
  q.anionRetryArmed = true;
  DrawPair(q, ledger, settings, ions, random);
  ledger.formulasUsed += q.formula;
  ledger.cationsUsed += q.cationKey;
  ledger.anionsUsed += ions.negative[q.negativeIndex].formula;
  BuildNames(q, ions);
}

void ChooseDirection(QuestionRecord& q, const SelectionSettings& settings,
                     const RandomDraw& random) {
  switch (settings.mix) {
    case Mix::kFormulasToNames:
      q.direction = Direction::kNameAsked;
      break;
    case Mix::kNamesToFormulas:
      q.direction = Direction::kFormulaAsked;
      break;
    case Mix::kBoth:
    default:
      q.direction = Int(2 * random() + 1) == 1 ? Direction::kNameAsked : Direction::kFormulaAsked;
  }
}

void PrepareNameQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                         const IonTables& ions) {
  const QuestionType type = settings.questionType;
  FillAcceptedNames(q, ions, type);
  q.shownName = 0;
  if (ShowsOusIcName(type) && HasTwoStates(q)) q.shownName = q.stateSelector;
  ledger.questionText[ledger.asked] = q.formula;
  RecordNameAnswers(q, ledger, ions);
}

void PrepareFormulaQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                            const IonTables& ions, const RandomDraw& random) {
  const QuestionType type = settings.questionType;
  const bool multiState = HasTwoStates(q);
  q.shownName = 0;
  if (type == QuestionType::kBoth && multiState && random() > 0.5) q.shownName = q.stateSelector;
  if (ShowsOusIcName(type) && multiState) q.shownName = q.stateSelector;
  if (!q.names[3].empty()) {
    const double r = random();
    if (r < 0.5 && (type == QuestionType::kBoth || ions.positive[q.positiveIndex].symbol == "H"))
      q.shownName = 3;
  }
  q.accepted[q.shownName] = q.formula;
  ledger.questionText[ledger.asked] = q.names[q.shownName];
  ledger.firstAnswer[ledger.asked] = q.formula;
  ledger.secondAnswer[ledger.asked] = "";
}

void PrepareQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random) {
  ChooseDirection(q, settings, random);
  if (q.direction == Direction::kNameAsked)
    PrepareNameQuestion(q, ledger, settings, ions);
  else
    PrepareFormulaQuestion(q, ledger, settings, ions, random);
}

}  // namespace iondril
