// The tests that can run for as long as one likes take their extent from the environment.
#pragma once

#include <cstdlib>

#include "base/numbers.h"

namespace wendle {

inline int NumberFromEnvironment(const char* variable, int byDefault) {
  const char* text = std::getenv(variable);
  return ParseInt(text ? text : "").value_or(byDefault);
}

}  // namespace wendle
