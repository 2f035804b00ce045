// The chemistry tests' questions on the built-in tables, and a seeded draw.
#pragma once

#include <random>

#include "support/questions.h"

namespace iondril::testing {

// A seeded uniform source in [0, 1).
struct SeededDraw {
  explicit SeededDraw(unsigned seed) : engine(seed) {}
  double operator()() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
  std::mt19937 engine;
};

}  // namespace iondril::testing
