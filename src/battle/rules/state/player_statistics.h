// What a side has done in a battle, as the server counts it towards quests.
#pragma once

namespace wendle {

struct PlayerStatistics {
  // The most gems exploded in one turn.
  int playerComboStreak = 0;
  // After defense, with what the shield took, without lifesteal.
  int playerDamage = 0;
  int playerHeal = 0;
  int playerShield = 0;
  int playerMatchStar = 0, playerMatchSun = 0, playerMatchMoon = 0, playerMatchPower = 0;
  int playerUseSkill = 0;
  int playerLifesteal = 0;
  int playerBreakShield = 0;
  int playerCrit = 0;
  int playerDodge = 0;
  int playerHighestDamage = 0, playerHighestHeal = 0, playerHighestShield = 0, playerHighestLifesteal = 0;
  int playerPlantCount = 0, playerReptileCount = 0, playerDuskCount = 0;
  int playerAquaticCount = 0, playerBirdCount = 0, playerDawnCount = 0;
  int playerBeastCount = 0, playerBugCount = 0, playerMechCount = 0;

  void CountDamage(int amount, bool isCritical);
  void CountLifesteal(int amount);
  void CountHeal(int amount);
  void CountShield(int amount);
};

}  // namespace wendle
