// Questions for the analysis tests: the ion entries they use, at their places
// in the built-in tables, and the question records as the chemistry builds them.
#pragma once

#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "judge/analysis.h"
#include "screen/cp437.h"

namespace iondril::testing {

// The ions the cases ask about (every other entry stays empty).
inline IonTables SampleIons() {
  IonTables t;
  auto single = [&](int i, const char* name, const char* symbol, const char* charge) {
    t.positive[i] = PositiveIon{name, "", "", symbol, {charge, "", ""}};
  };
  auto multi = [&](int i, const char* name, const char* ous, const char* ic, const char* symbol,
                   const char* low, const char* high) {
    t.positive[i] = PositiveIon{name, ous, ic, symbol, {"", low, high}};
  };
  auto negative = [&](int i, const char* name, const char* formula, const char* charge) {
    t.negative[i] = NegativeIon{name, formula, charge};
  };
  single(3, "sodium", "Na", "1");
  single(8, "calcium", "Ca", "2");
  single(12, "aluminum", "Al", "3");
  single(14, "ammonium", "NH4", "1");
  multi(15, "copper", "cuprous", "cupric", "Cu", "1", "2");
  multi(17, "iron", "ferrous", "ferric", "Fe", "2", "3");
  multi(20, "lead", "plumbous", "plumbic", "Pb", "2", "4");
  multi(21, "arsenic", "arsenious", "arsenic", "As", "3", "5");
  negative(3, "chloride", "Cl", "1");
  negative(6, "oxide", "O", "2");
  negative(7, "sulfide", "S", "2");
  negative(18, "sulfate", "SO4", "2");
  negative(36, "sulfite", "SO3", "2");
  negative(48, "monohydrogen perphosphate", "HPO5", "2");
  negative(49, "hydroxide", "OH", "1");
  return t;
}

// A compound as the question generator leaves it: ions, state, class, numeral
// and the count texts of the correct formula.
struct Compound {
  int positive;
  int selector;
  int negative;
  int negativeClass;
  const char* romanNumeral;
  const char* cationCount;
  const char* anionCount;
};

inline constexpr Compound kIronIIISulfate{17, 2, 18, 1, "(III)", "2", "3"};       // Fe2(SO4)3
inline constexpr Compound kIronIIIPerphosphate{17, 2, 48, 3, "(III)", "2", "3"};  // Fe2(HPO5)3
inline constexpr Compound kSodiumChloride{3, 0, 3, 0, "", "", ""};                // NaCl
inline constexpr Compound kSodiumOxide{3, 0, 6, 0, "", "2", ""};                  // Na2O
inline constexpr Compound kSodiumSulfide{3, 0, 7, 0, "", "2", ""};                // Na2S
inline constexpr Compound kSodiumSulfate{3, 0, 18, 1, "", "2", ""};               // Na2SO4
inline constexpr Compound kCopperIIChloride{15, 2, 3, 0, "(II)", "", "2"};        // CuCl2
inline constexpr Compound kArsenicIIIOxide{21, 1, 6, 0, "(III)", "2", "3"};       // As2O3
inline constexpr Compound kLeadIVOxide{20, 2, 6, 0, "(IV)", "", "2"};             // PbO2
inline constexpr Compound kAmmoniumSulfate{14, 0, 18, 1, "", "2", ""};            // (NH4)2SO4
inline constexpr Compound kCalciumHydroxide{8, 0, 49, 4, "", "", "2"};            // Ca(OH)2
inline constexpr Compound kAluminumOxide{12, 0, 6, 0, "", "2", "3"};              // Al2O3

inline constexpr int kNameAsked = 1;
inline constexpr int kFormulaAsked = 2;

// The current question about `c`, answered with `answer` as the editor leaves it.
inline QuestionRecord Question(const Compound& c, int direction, const std::string& answer) {
  QuestionRecord q;
  q.positiveIndex = c.positive;
  q.stateSelector = c.selector;
  q.negativeIndex = c.negative;
  q.negativeClass = c.negativeClass;
  q.romanNumeral = c.romanNumeral;
  q.cationCountText = c.cationCount;
  q.anionCountText = c.anionCount;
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

}  // namespace iondril::testing
