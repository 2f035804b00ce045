// Questions for the analysis tests: compounds of the built-in tables, and the
// question records as the chemistry builds them.
#pragma once

#include <string>
#include <vector>

#include "chem/formula.h"
#include "chem/ion_tables.h"
#include "chem/names.h"
#include "chem/question_record.h"
#include "judge/analysis_report.h"
#include "screen/cp437.h"

namespace iondril::analysis_testing {

// The built-in tables, as start-up loads them in two-line mode.
inline IonTables BuiltInIons() {
  LoadedData data;
  loadIonTables(false, data);
  return data.ions;
}

// A compound by its table entries: positive ion, state selector, negative ion
// and the negative ion's class (0 simple to 4 special).
struct Compound {
  int positive;
  int selector;
  int negative;
  int negativeClass;
};

inline constexpr Compound kIronIIISulfate{17, 2, 18, 1};       // Fe2(SO4)3
inline constexpr Compound kIronIIIPerphosphate{17, 2, 48, 3};  // Fe2(HPO5)3
inline constexpr Compound kSodiumChloride{3, 0, 3, 0};         // NaCl
inline constexpr Compound kSodiumOxide{3, 0, 6, 0};            // Na2O
inline constexpr Compound kSodiumSulfide{3, 0, 7, 0};          // Na2S
inline constexpr Compound kSodiumSulfate{3, 0, 18, 1};         // Na2SO4
inline constexpr Compound kCopperIIChloride{15, 2, 3, 0};      // CuCl2
inline constexpr Compound kArsenicIIIOxide{21, 1, 6, 0};       // As2O3
inline constexpr Compound kLeadIVOxide{20, 2, 6, 0};           // PbO2
inline constexpr Compound kAmmoniumSulfate{14, 0, 18, 1};      // (NH4)2SO4
inline constexpr Compound kCalciumHydroxide{8, 0, 49, 4};      // Ca(OH)2
inline constexpr Compound kAluminumOxide{12, 0, 6, 0};         // Al2O3
inline constexpr Compound kAmmoniumChloride{14, 0, 3, 0};      // NH4Cl
inline constexpr Compound kPotassiumIodide{4, 0, 5, 0};        // KI
inline constexpr Compound kSodiumThiocyanate{3, 0, 60, 4};     // NaSCN
inline constexpr Compound kCopperIIOxide{15, 2, 6, 0};         // CuO
inline constexpr Compound kCopperICarbide{15, 1, 12, 0};       // Cu4C
inline constexpr Compound kTinIISulfide{19, 1, 7, 0};          // SnS
inline constexpr Compound kIronIIIDichromate{17, 2, 57, 4};    // Fe2(Cr2O7)3

inline constexpr Direction kNameAsked = Direction::kNameAsked;
inline constexpr Direction kFormulaAsked = Direction::kFormulaAsked;

// The current question about `c` as the chemistry builds it, answered with
// `answer` as the editor leaves it.
inline QuestionRecord Question(const IonTables& ions, const Compound& c, Direction direction,
                               const std::string& answer) {
  QuestionRecord q;
  q.positiveIndex = c.positive;
  q.stateSelector = c.selector;
  q.negativeIndex = c.negative;
  q.negativeClass = c.negativeClass;
  BuildFormula(q, ions);
  BuildNames(q, ions);
  q.direction = direction;
  q.answer = answer;
  q.editPosition = static_cast<int>(answer.size());
  return q;
}

// Each message as the student reads it, without the leading marker.
inline std::vector<std::string> Texts(const std::vector<Message>& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) {
    std::string line;
    for (const MessagePiece& piece : m) line += piece.text;
    out.push_back(line);
  }
  return out;
}

inline std::string Up() {
  return Chr(kTriangleUp);
}

}  // namespace iondril::analysis_testing
