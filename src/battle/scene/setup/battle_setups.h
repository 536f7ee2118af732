// Turns what the lobby has left in the session cache into the two sides of a battle, one function for each type.
// All of them throw when a record that they need is absent.
#pragma once

#include <optional>
#include <stdexcept>

#include "battle/rules/battle_setup.h"

namespace wendle {

// A failure whose message says it all.
class BattleSetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A story stage or a boss raid.
BattleSetup BuildPVESetup();
BattleSetup BuildArenaSetup();
BattleSetup BuildSparArenaSetup();
BattleSetup BuildDojoSoloSetup();
// None when the default team is empty.
std::optional<BattleSetup> BuildSparDojoSetup();

}  // namespace wendle
