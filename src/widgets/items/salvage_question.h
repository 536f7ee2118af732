// The question that a salvage asks before it goes: what goes and what comes back for it.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

// "Salvaging Fang Core +2 gives 30 Primal Dust.<br>ARE YOU SURE?", or the plain question when either part is unknown.
std::string SalvageQuestion(std::string_view what, std::string_view gained);

}  // namespace wendle
