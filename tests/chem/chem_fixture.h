// The chemistry tests' questions on the built-in tables, and a seeded draw.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "chem/compound_catalogue.h"
#include "support/questions.h"

namespace iondril::testing {

// A seeded uniform source in [0, 1).
struct SeededDraw {
  explicit SeededDraw(unsigned seed) : engine(seed) {}
  double operator()() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
  std::mt19937 engine;
};

// Every compound the built-in tables can ask.
inline const std::vector<AskableCompound>& BuiltInCatalogue() {
  static const std::vector<AskableCompound> all = AllAskableCompounds(BuiltInIons());
  return all;
}

// The catalogue's compound on the named ions; nullptr when it is not askable.
inline const AskableCompound* FindCompound(const std::string& positive, StateSelector state,
                                           const std::string& negative) {
  const int p = PositiveEntry(BuiltInIons(), positive);
  const int n = NegativeEntry(BuiltInIons(), negative);
  for (const AskableCompound& c : BuiltInCatalogue())
    if (c.positiveIndex == p && c.state == state && c.negativeIndex == n) return &c;
  return nullptr;
}

}  // namespace iondril::testing
