#include "base/random.h"

#include <random>

namespace wendle {

int Random::Int(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(NextBits() * span >> 32));
}

float Random::Float01() {
  constexpr std::uint32_t STEPS = (1 << 24) - 1;  // as many as a float holds exactly
  return static_cast<float>(NextBits() & STEPS) / STEPS;
}

// The SplitMix64 sequence: one word of state, and neighbouring seeds give unrelated numbers.
std::uint32_t Random::NextBits() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

Chance::Chance() : Chance(std::uint64_t{std::random_device()()} << 32 | std::random_device()()) {}

}  // namespace wendle
