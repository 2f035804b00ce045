/*
 * Draws from a Mersenne Twister and remembers whether its seed was given, which decides if
 * reseeding has an effect.
 */
#include "screen/random_source.h"

#include <chrono>

namespace iondril {

std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

RandomSource::RandomSource(std::optional<std::uint32_t> seed)
    : generator_(seed.value_or(ClockSeed())), fixed_(seed.has_value()) {}

void RandomSource::SeedFromClock() {
  if (!fixed_) generator_.seed(ClockSeed());
}

double RandomSource::Next() {
  // Dropping 8 of the 32 bits leaves at most 16777215, so the quotient stays below 1.
  return static_cast<double>(generator_() >> 8) / 16777216.0;
}

}  // namespace iondril
