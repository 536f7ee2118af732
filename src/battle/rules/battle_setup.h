// Everything that a battle starts from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/rules/board/board_rules.h"
#include "battle/rules/state/mode_helper.h"
#include "data/records/creature/zibo.h"

namespace wendle {

// The lists go by slot; an entry may be absent, and a list may be short.
struct SideSetup {
  std::string playerName;
  // The battle writes equipment, skill selection and cooldowns into these records.
  std::vector<Ref<Zibo>> zibos;
  std::vector<Ref<PrimalCoreObj>> primalCores;
  std::vector<Ref<ManaCoreObj>> manaCores;
  std::vector<Ref<MetaObj>> metas;
  std::string configs;
  // None leaves the creatures' selection as it is, as for monsters.
  std::optional<std::string> skills;
};

// The health that all attackers of a raid boss share.
struct RaidHealth {
  int maxHp = 0;
  int remainingHp = 0;
};

struct BattleSetup {
  BattleType battleType = BattleType::WildHunt;
  SideSetup player1;
  SideSetup player2;
  GameModes gameModes;
  // Read in a boss raid only.
  RaidHealth raid;
  BoardRules board;
};

}  // namespace wendle
