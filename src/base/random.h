// Random numbers that are the same for one seed on every machine and build.
#pragma once

#include <cstdint>

#include "base/service.h"

namespace wendle {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  virtual ~Random() = default;

  // From `low` up to but without `high`; `low` when that range is empty.
  virtual int Int(int low, int high);
  // From 0 to 1, both included.
  virtual float Float01();
  float Float(float low, float high) { return low + (high - low) * Float01(); }

 private:
  std::uint32_t NextBits();

  std::uint64_t state_;
};

// The game's two generators. Effects and sounds have their own, so that showing a battle never changes its course.
class Chance : public Service<Chance> {
 public:
  // Seeded by the system.
  Chance();
  explicit Chance(std::uint64_t seed) : game_(seed), effects_(~seed) {}

  static Random& Game() { return Instance().game_; }
  static Random& Effects() { return Instance().effects_; }

 private:
  Random game_;
  Random effects_;
};

}  // namespace wendle
