// The areas of the lobby that a change to the session cache may touch.
#pragma once

#include <cstdint>

namespace wendle {

enum class LobbyUiScope : std::int32_t {
  None = 0,
  Header = 1,
  Team = 2,
  DailyLogin = 4,
  Quests = 8,
  Items = 16,
  Shop = 32,
  Forge = 64,
  Profile = 128,
  Mailbox = 256,
  Marketplace = 512,
  Dojo = 1024,
  Explore = 2048,
  Season = 4096,
  All = -1,
};

constexpr LobbyUiScope operator|(LobbyUiScope a, LobbyUiScope b) {
  return static_cast<LobbyUiScope>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr LobbyUiScope Without(LobbyUiScope scopes, LobbyUiScope removed) {
  return static_cast<LobbyUiScope>(static_cast<std::int32_t>(scopes) & ~static_cast<std::int32_t>(removed));
}

constexpr bool Overlap(LobbyUiScope a, LobbyUiScope b) { return Without(a, b) != a; }

}  // namespace wendle
