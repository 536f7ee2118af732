// Battles between computer players, drawn from the BattleCatalogue with the game's generator.
#pragma once

#include <cstdint>

#include "battle/rules/battle.h"

namespace wendle {

// Long enough for every pause to pass in one tick.
inline constexpr float HEADLESS_TICK = 10;

void SeedChance(std::uint64_t seed);

// Any battle type, teams with empty slots, monsters, equipment, configs and game modes.
BattleSetup RandomSetup();
// An arena battle of two full, equipped teams.
BattleSetup RandomArenaSetup();

void StartComputerBattle(Battle& battle, AIType player1, AIType player2);
// Throws when the battle does not end.
void PlayToEnd(Battle& battle, float deltaTime = HEADLESS_TICK);

}  // namespace wendle
