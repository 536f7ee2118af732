// Collects what the player's dojos have earned, without being asked, every few hours.
#pragma once

#include <string_view>

namespace wendle {

class ZiboLobbyController;

// The dojo screen's own button uses this key too, so that the two never overlap.
inline constexpr std::string_view COLLECT_ALL_DOJOS_KEY = "dojo.collect-all";

// A failure is silent, and the next try waits as long as after a success.
void TryAutoCollectDojoEarnings(ZiboLobbyController& lobby);

}  // namespace wendle
