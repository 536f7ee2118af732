// A generator that gives the draws it was handed, and throws when asked for more.
#pragma once

#include <utility>
#include <vector>

#include "base/random.h"

namespace wendle {

class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<float> draws) : Random(0), draws_(std::move(draws)) {}

  int Int(int, int) override { return static_cast<int>(Float01()); }
  float Float01() override { return draws_.at(next_++); }

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
};

}  // namespace wendle
