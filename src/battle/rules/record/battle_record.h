// The record of a battle that the server receives with its result.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/board/gem_colors.h"
#include "battle/rules/record/turn_log.h"
#include "battle/rules/state/battle_power_values.h"
#include "battle/rules/state/player_statistics.h"
#include "data/catalogue/core_state_headers.h"
#include "data/records/creature/zibo.h"

namespace wendle {

class BattleState;

struct ZiboStateHeader : ZiboBattlePowerValues {
  Ref<Zibo> zibo;
  std::string ziboId;
  int initialHealth = 0, initialSpeed = 0, initialSkill = 0, initialMorale = 0;
  int finalHealth = 0, finalSpeed = 0, finalSkill = 0, finalMorale = 0;
  BoardModifier initialSkillRequirement;
  BoardModifier finalSkillRequirement;
  // The core's first effect.
  std::optional<PrimalCoreStateHeader> primalCore;
  // The first of the effects that are active when the record is made, and all of them.
  std::optional<ManaCoreStateHeader> manaCore;
  std::vector<ManaCoreStateHeader> manaCoreEffects;
  RECORD_FIELDS(zibo, ziboId, initialHealth, initialSpeed, initialSkill, initialMorale, finalHealth, finalSpeed,
                finalSkill, finalMorale, maxHealth, damagePower, healingPower, shieldingPower, skillAffinity,
                dodgeFactor, accuracyFactor, criticalFactor, defenseFactor, initialSkillRequirement,
                finalSkillRequirement, primalCore, manaCore, manaCoreEffects)
};

struct PlayerStateHeader : PlayerStatistics {
  std::string playerName;
  int maxHealth = 0;
  int maxShield = 0;
  float totalDodgeFactor = 0;
  float totalDefenseFactor = 0;
  // One for each slot, empty or not.
  std::vector<ZiboStateHeader> zibos;
  RECORD_FIELDS(playerName, maxHealth, maxShield, totalDodgeFactor, totalDefenseFactor, zibos, playerComboStreak,
                playerDamage, playerHeal, playerShield, playerMatchStar, playerMatchSun, playerMatchMoon,
                playerMatchPower, playerUseSkill, playerLifesteal, playerBreakShield, playerCrit, playerDodge,
                playerHighestDamage, playerHighestHeal, playerHighestShield, playerHighestLifesteal, playerPlantCount,
                playerReptileCount, playerDuskCount, playerAquaticCount, playerBirdCount, playerDawnCount,
                playerBeastCount, playerBugCount, playerMechCount)
};

struct BattleStateHeader {
  std::string type;
  // Always 0: the request names the winner.
  int winnerPlayerIndex = 0;
  // Creature ids.
  std::vector<std::string> turnSequence;
  PlayerStateHeader player1;
  PlayerStateHeader player2;
  std::array<int, GemColor::COUNT_WITH_RAINBOW> gemStats{};
  GemCounts gemProbability{};
  std::vector<TurnStateLog> turns;
  RECORD_FIELDS(type, winnerPlayerIndex, turnSequence, player1, player2, gemStats, gemProbability, turns)
};

// The text of a request's `battleData`: the record as it stands now, as compact JSON in Base64.
std::string EncodeBattleRecord(const BattleState& battleState);

}  // namespace wendle
