// Collects what the player's dojos have earned, without being asked, every few hours.
#pragma once

#include <string_view>

#include "lobby/requests/touched_state.h"

namespace wendle {

class ZiboLobbyController;

// The dojo screen's own button uses this key too, so that the two never overlap.
inline constexpr std::string_view COLLECT_ALL_DOJOS_KEY = "dojo.collect-all";

// What a dojo's payout can give: shards, dojo points and honor cores, in amounts that only the server knows.
inline Yield DojoPayout() { return {.shards = Yield::ANY, .dojoPoints = Yield::ANY, .items = {{"HonorCore"}}}; }

// A failure is silent, and the next try waits as long as after a success.
void TryAutoCollectDojoEarnings(ZiboLobbyController& lobby);

}  // namespace wendle
