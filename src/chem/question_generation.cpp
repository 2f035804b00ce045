/*
 * Draws an ion pair for the next question, then picks what is shown and what is accepted.
 * GenerateQuestion redraws until a pair passes the checks against the ledger, then records it and
 * builds its names. PrepareQuestion runs after that, choosing the direction and filling the ledger
 * texts at ledger.asked, so the question must be numbered by then. StartSetRecord empties the
 * ledger's used lists, which otherwise grow with each question. Randomness comes in through the
 * caller's function, and the number of calls to it depends on the branches taken.
 */
#include "chem/question_generation.h"

#include <cmath>
#include <string>

#include "chem/formula.h"
#include "chem/names.h"
#include "text/text.h"

namespace iondril {

namespace {

// INT: the largest integer not above x.
int Int(double x) {
  return static_cast<int>(std::floor(x));
}

// Draw A: the negative class, the oxidation state and the positive ion.
void DrawPositiveIon(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random) {
  ++ledger.draws;
  const int m = ions.monoCount;
  const int n = ions.multiCount;
  const NegativeKind kind = settings.negativeKind;
  q.negativeClass = static_cast<NegativeClass>(kind == NegativeKind::kAll ? Int(5 * random())
                                                                          : MenuLine(kind) - 1);
  switch (settings.positiveKind) {
    case PositiveKind::kTwoState:
      q.stateSelector = static_cast<StateSelector>(Int(2 * random() + 1));
      break;
    case PositiveKind::kBoth:
      q.stateSelector = static_cast<StateSelector>(Int(3 * random()));
      break;
    case PositiveKind::kSingleState:
    default:
      q.stateSelector = kSingleState;
  }
  // `a` keeps ammonium, the last single-state slot, out of the draw unless the
  // special ions can come up; then it also gets a draw of its own below.
  const bool ammoniumKind = kind == NegativeKind::kSpecial || kind == NegativeKind::kAll;
  const int a = ammoniumKind ? 0 : 1;
  // The non-metals stand at the end of the multi-state ions; cutting the range by their count
  // leaves them to the simple class only.
  const int e = q.negativeClass > NegativeClass::kSimple ? ions.nonmetalTail : 0;
  // For the two highest classes this skips the first entry of whichever table range is used.
  const int h = q.negativeClass > NegativeClass::kDerivative ? 1 : 0;
  // With m = 20, a = 1 and h = 1 the result runs from Int(0 + 2) = 2 to 19, so both the first and
  // the last entry stay out.
  if (q.stateSelector == kSingleState)
    q.positiveIndex = Int((m - a - h) * random() + 1 + h);
  else
    q.positiveIndex = Int((n - e - h) * random() + m + 1 + h);
  if (ammoniumKind && random() < 0.05) {
    q.stateSelector = kSingleState;
    q.positiveIndex = m;
  }
  // Ammonium can arrive from the range above or from its own draw. Either way its class is drawn
  // afresh from 0 to 3, so it is not paired with a special ion.
  if (q.positiveIndex == m) {
    q.stateSelector = kSingleState;
    q.negativeClass = static_cast<NegativeClass>(Int(4 * random()));
  }
}

// Draw B: the negative ion of the class; the derivative class draws from the
// oxy-acid ions too.
void DrawNegativeIon(QuestionRecord& q, SetLedger& ledger, const IonTables& ions,
                     const RandomDraw& random) {
  ++ledger.draws;
  const auto& c = ions.classCount;
  switch (q.negativeClass) {
    case NegativeClass::kSimple:
      q.negativeIndex = Int(c[1] * random() + 1);
      break;
    case NegativeClass::kOxyAcid:
      q.negativeIndex = Int(c[2] * random() + c[1] + 1);
      break;
    case NegativeClass::kDerivative:
      // The classes lie one after another in the table. With counts 8, 20 and 6 this draws from 9
      // to 34, the oxy-acid entries and the derivatives behind them.
      q.negativeIndex = Int((c[2] + c[3]) * random() + c[1] + 1);
      break;
    case NegativeClass::kAcidOxyAcid:
      q.negativeIndex = Int(c[4] * random() + c[1] + c[2] + c[3] + 1);
      break;
    case NegativeClass::kSpecial:
    default:
      q.negativeIndex = Int(c[5] * random() + c[1] + c[2] + c[3] + c[4] + 1);
  }
}

enum class Redraw { kNone, kPositive, kNegative };

// The checks on a drawn pair, in their order: which draw must be made again.
Redraw CheckPair(QuestionRecord& q, const SetLedger& ledger, const IonTables& ions) {
  const std::string& symbol = ions.positive[q.positiveIndex].symbol;
  const std::string& negativeFormula = ions.negative[q.negativeIndex].formula;
  if (Contains(negativeFormula, symbol)) return Redraw::kNegative;
  // At this point q.formula still holds the last formula built, from the previous question or a
  // pair just rejected, so neighbouring questions do not share an ion.
  if (Contains(q.formula, negativeFormula)) return Redraw::kNegative;
  // A repeated anion is refused once per question and then let through, since a small class would
  // otherwise run out of ions.
  if (Contains(ledger.anionsUsed, negativeFormula) && q.anionRetryArmed) {
    q.anionRetryArmed = false;
    return Redraw::kNegative;
  }
  if (Contains(q.formula, symbol)) return Redraw::kPositive;
  // The key joins symbol and charge, so Fe2 does not rule out Fe3 later in the set.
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
    // A bad negative ion is redrawn against the same positive ion; the outer loop starts over with
    // a new positive one.
    do {
      DrawNegativeIon(q, ledger, ions, random);
      q.cationKey = pos.symbol + pos.charge[q.stateSelector];
      redraw = CheckPair(q, ledger, ions);
    } while (redraw == Redraw::kNegative);
    if (redraw == Redraw::kPositive) continue;
    // The formula is built only after the checks, because they compare against the old one.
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
  // With this empty, the first question of a set is not compared with the last one of the set
  // before.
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
  // The prefix name needs the anion count that BuildFormula set during the draw.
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
  // This reads q.accepted, so it has to follow FillAcceptedNames.
  RecordNameAnswers(q, ledger, ions);
}

void PrepareFormulaQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                            const IonTables& ions, const RandomDraw& random) {
  const QuestionType type = settings.questionType;
  const bool multiState = HasTwoStates(q);
  q.shownName = 0;
  if (type == QuestionType::kBoth && multiState && random() > 0.5) q.shownName = q.stateSelector;
  // A type that shows OUS/IC names overrides the coin toss above, which applies to kBoth alone.
  if (ShowsOusIcName(type) && multiState) q.shownName = q.stateSelector;
  if (!q.names[3].empty()) {
    // The number is drawn whenever an alternate name exists, even if the type then rules it out.
    // Hydrogen may show its acid name under any type, a non-metal its prefix name only under
    // kBoth.
    const double r = random();
    if (r < 0.5 && (type == QuestionType::kBoth || ions.positive[q.positiveIndex].symbol == "H"))
      q.shownName = 3;
  }
  // The formula goes into the slot of the shown name, the same slot RebuildFormula rewrites after
  // an acetate exchange.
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
