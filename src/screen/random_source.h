// The random source of a run: uniform draws from a generator seeded from the
// clock, or from a fixed seed that makes a run repeatable.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace iondril {

// A seed taken from the clock.
std::uint32_t ClockSeed();

class RandomSource {
 public:
  // Seeded from the clock when `seed` is empty; otherwise from `seed`.
  explicit RandomSource(std::optional<std::uint32_t> seed = std::nullopt);

  // Starts a new sequence from the clock; a fixed seed keeps its own sequence.
  void SeedFromClock();
  // A uniform value in [0, 1) with 24 random bits, as a single-precision value holds.
  double Next();

 private:
  std::mt19937 generator_;
  bool fixed_;
};

}  // namespace iondril
