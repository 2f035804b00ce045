// Questions for the analysis tests: compounds of the built-in tables, and the
// question records as the chemistry builds them.
#pragma once

#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "judge/analysis_report.h"
#include "screen/cp437.h"
#include "support/questions.h"

namespace iondril::analysis_testing {

// The built-in tables, as start-up loads them in two-line mode: a copy the
// test may change.
inline IonTables BuiltInIons() {
  return testing::BuiltInIons();
}

using testing::Compound;

inline const Compound kIronIIISulfate{"iron", kUpperState, "sulfate"};  // Fe2(SO4)3
inline const Compound kIronIIIPerphosphate{"iron", kUpperState,
                                           "monohydrogen perphosphate"};          // Fe2(HPO5)3
inline const Compound kSodiumChloride{"sodium", kSingleState, "chloride"};        // NaCl
inline const Compound kSodiumOxide{"sodium", kSingleState, "oxide"};              // Na2O
inline const Compound kSodiumSulfide{"sodium", kSingleState, "sulfide"};          // Na2S
inline const Compound kSodiumSulfate{"sodium", kSingleState, "sulfate"};          // Na2SO4
inline const Compound kCopperIIChloride{"copper", kUpperState, "chloride"};       // CuCl2
inline const Compound kArsenicIIIOxide{"arsenic", kLowerState, "oxide"};          // As2O3
inline const Compound kLeadIVOxide{"lead", kUpperState, "oxide"};                 // PbO2
inline const Compound kAmmoniumSulfate{"ammonium", kSingleState, "sulfate"};      // (NH4)2SO4
inline const Compound kCalciumHydroxide{"calcium", kSingleState, "hydroxide"};    // Ca(OH)2
inline const Compound kAluminumOxide{"aluminum", kSingleState, "oxide"};          // Al2O3
inline const Compound kAmmoniumChloride{"ammonium", kSingleState, "chloride"};    // NH4Cl
inline const Compound kPotassiumIodide{"potassium", kSingleState, "iodide"};      // KI
inline const Compound kSodiumThiocyanate{"sodium", kSingleState, "thiocyanate"};  // NaSCN
inline const Compound kCopperIIOxide{"copper", kUpperState, "oxide"};             // CuO
inline const Compound kCopperICarbide{"copper", kLowerState, "carbide"};          // Cu4C
inline const Compound kTinIISulfide{"tin", kLowerState, "sulfide"};               // SnS
inline const Compound kIronIIIDichromate{"iron", kUpperState, "dichromate"};      // Fe2(Cr2O7)3

inline constexpr Direction kNameAsked = Direction::kNameAsked;
inline constexpr Direction kFormulaAsked = Direction::kFormulaAsked;

// The current question about `c` as the chemistry builds it, answered with
// `answer` as the editor leaves it.
inline QuestionRecord Question(const IonTables& ions, const Compound& c, Direction direction,
                               const std::string& answer) {
  return testing::Answered(testing::Question(ions, c), direction, answer);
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
