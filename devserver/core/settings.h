// The settings that the server publishes; its own rules follow the formula factors. They last for one run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace wendle::devserver {

class Settings {
 public:
  using Values = OrderedMap<std::string, std::string>;

  Settings(const std::string& siteUrl, std::int64_t now);

  // A formula factor as a number; 0 when it is absent.
  int Factor(std::string_view name) const;
  // 1 unless the bonus is switched on.
  float BonusFactor(std::string_view switchName, std::string_view factorName) const;

  Values client;
  Values formula;
};

}  // namespace wendle::devserver
