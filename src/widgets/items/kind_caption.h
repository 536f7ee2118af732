// The caption of a tab or filter that lists items of one kind or category, as a player reads it.
#pragma once

#include <string>
#include <string_view>

#include "data/records/enums/item_enums.h"

namespace wendle {

// The kinds that the screens list have short plural names ("PrimalCore" is "Cores"); any other name is spelt out in
// words ("SpiritStone" is "Spirit Stone").
std::string KindCaption(std::string_view kind);

// What the catalogue names an item of the type ("Fiery Essence"), or else the type in words.
std::string ItemTypeName(ItemBaseType type);

}  // namespace wendle
