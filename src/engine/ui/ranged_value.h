// A number that always lies within its range.
#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace wendle {

class RangedValue {
 public:
  float Min() const { return min_; }
  float Max() const { return max_; }
  float Value() const { return value_; }
  // 0 when the range is empty.
  float Fraction() const { return max_ > min_ ? Clamp01((value_ - min_) / (max_ - min_)) : 0; }

  void SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
  }
  void SetValue(float value) { value_ = value > min_ ? std::min(value, max_) : min_; }

 private:
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace wendle
