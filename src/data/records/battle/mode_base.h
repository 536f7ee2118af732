// A battle mode in force.
#pragma once

#include <string>

#include "base/record.h"

namespace wendle {

struct ModeBaseObj {
  std::string name;
  std::string type;  // a `ModeType` name
  std::string desc;
  float factor = 0;
  int weight = 0;
  RECORD_FIELDS(name, type, desc, factor, weight)
};

}  // namespace wendle
