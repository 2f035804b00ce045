// Making up a question from the selections under the rules that keep a set
// varied, and recording it for the judge and the review.
#pragma once

#include <functional>

#include "chem/draw_rules.h"
#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril {

// A uniform draw in [0, 1).
using RandomDraw = std::function<double()>;

// Starts a set's record afresh: nothing asked, no marks, nothing used yet and
// no previous formula.
void StartSetRecord(SetLedger& ledger, QuestionRecord& q);

// Counts one more question asked in the set and numbers `q` with it.
void NumberNextQuestion(SetLedger& ledger, QuestionRecord& q);

// Takes the pair into `q` as the draws would leave it: its ions, its
// cationKey and its formula built.
void TakePair(QuestionRecord& q, const DrawnPair& pair, const IonTables& ions);

// Sets q.real, the names real compounds only withholds and takes for the
// question's pairing, from the settings (none without real compounds only).
void TakeRealNaming(QuestionRecord& q, const SelectionSettings& settings);

// The most draws (A and B together) one question makes before the generator
// stops drawing at random and picks among the pairs its rules allow; with the
// built-in tables a whole set takes well under a thousand.
inline constexpr long kMostDrawsPerQuestion = 10000;

// Chooses the ions and fills `q` up to its names; records the question's
// formula, cationKey and negative formula in the ledger's used-lists. False,
// with nothing recorded, when the rules allow no pair for the set so far.
[[nodiscard]] bool GenerateQuestion(QuestionRecord& q, SetLedger& ledger,
                                    const SelectionSettings& settings, const IonTables& ions,
                                    const RandomDraw& random);

// The most questions a set of the selection can hold: the positive ions in
// their states that the draws can pair with a negative ion, as no positive
// ion returns in the same state within a set.
int MostQuestionsInASet(const IonTables& ions, PositiveKind positive, NegativeKind negative);
// The same for the settings' selection, without the pairings their run leaves out.
int MostQuestionsInASet(const IonTables& ions, const SelectionSettings& settings);

// Faults unless every selection can be drawn from the tables (each draw has
// an entry to pick, hydrogen first and ammonium last among the single-state
// ions) and leaves enough positive ions in their states for a set of
// kMostQuestions; the fault names the selection by its menu texts.
LoadStatus CheckSelections(const IonTables& ions, const MenuText& menus);

// Sets q.direction from MIX: the NAME or the FORMULA asked, or either at random.
void ChooseDirection(QuestionRecord& q, const SelectionSettings& settings,
                     const RandomDraw& random);

// Fills accepted, shownName and the review entry at ledger.asked.
void PrepareNameQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                         const IonTables& ions);
void PrepareFormulaQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                            const IonTables& ions, const RandomDraw& random);

// ChooseDirection, then PrepareNameQuestion or PrepareFormulaQuestion as it chose.
void PrepareQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random);

}  // namespace iondril
