// The rows of the index popups.
#pragma once

#include <string_view>

#include "engine/ui/handler.h"

namespace wendle {

class Node;
struct AccessoryDisplayData;
struct LandScoutDisplayData;

// "LandNode": the land's picture, name, map size and chance, a premium marker and "Info" for its drop rates.
void BuildLandScoutRow(Node& list, const LandScoutDisplayData& land, Handler info);
void BuildLandScoutMessageRow(Node& list, std::string_view message);
// "AccessoryInfoNode": the accessory's picture in its rarity frame, its title and its bonuses.
void BuildAccessoryRow(Node& list, const AccessoryDisplayData& accessory);
void BuildAccessoryMessageRow(Node& list, std::string_view message);

}  // namespace wendle
