// The caption of a tab or filter that lists items of one kind or category, as a player reads it.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

// The kinds that the screens list have short plural names ("PrimalCore" is "Cores"); any other name is spelt out in
// words ("SpiritStone" is "Spirit Stone").
std::string KindCaption(std::string_view kind);

}  // namespace wendle
