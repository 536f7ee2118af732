// Reads an accessory's slot out of its alias.
#pragma once

#include <string>

namespace wendle {

struct AccessoryHelper {
  // The text before the first "1", else before the first "2", else empty: "neck1a" is worn on the "neck".
  static std::string GetSlot(const std::string& alias) {
    auto end = alias.find('1');
    if (end == std::string::npos) end = alias.find('2');
    return end == std::string::npos ? std::string() : alias.substr(0, end);
  }
};

}  // namespace wendle
