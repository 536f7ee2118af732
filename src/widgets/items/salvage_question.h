// The question that a salvage asks before it goes: what goes and what comes back for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wendle {

// The amounts that a salvage gives back, by what it gives, in the order first given.
class SalvageGains {
 public:
  // Nothing without a name or an amount.
  void Add(const std::string& what, std::int64_t amount);
  // "30 Primal Dust, 1 Fang Core", each amount kept on one line with what it counts.
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, std::int64_t>> gains_;
};

// "Salvaging Fang Core +2 gives 30 Primal Dust.<br>ARE YOU SURE?", or the plain question when either part is unknown.
std::string SalvageQuestion(std::string_view what, const SalvageGains& gains);

}  // namespace wendle
