// The account's counters, boosts and flags.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"

namespace wendle {

// Dates are Unix milliseconds, a multiplier of 1 is no boost, and the `...Enabled` fields are 0 or 1.
struct AccountStatObj {
  // Plain data: nothing in the struct derives one field from another or resets a counter when a
  // period ends. Code that writes, say, `hunterPoints` has to write `seasonHunterPoints` as well
  // if both should move.
  std::string id;
  int loginCount = 0;
  // Milliseconds need the 64 bits: a signed 32-bit count from 1970 would run out after about 24.8
  // days. All `...Date` fields here have this type.
  std::int64_t lastLoginDate = 0;
  int wildHuntCount = 0;
  // A win rate needs a check first, since `wildHuntCount` is 0 in a new record. Nothing here holds
  // the wins at or below the count.
  int wildHuntWon = 0;
  int latestStageCleared = 0;
  std::int64_t latestStageClearDate = 0;
  std::string latestStageClearBattleSessionId;
  int explorePoints = 0;
  int dojoPoints = 0;
  int hunterPoints = 0;
  std::int64_t lastHunterPointDate = 0;
  // The season fields are split: this one and the three boss raid counters stand here, a long
  // block starts at `seasonExplorePoints`, and the season level and pass come near the end.
  int seasonHunterPoints = 0;
  int seasonBossRaidDefeated = 0;
  int seasonBossSummonCount = 0;
  int seasonBossRaidAttempts = 0;
  int challengeCount = 0;
  int challengeWon = 0;
  std::int64_t lastWildHuntDate = 0;
  std::int64_t lastChallengeDate = 0;
  int blessingCount = 0;
  std::int64_t lastBlessingDate = 0;
  // A date left at 0 means the start of 1970, so against the current time it reads as long past.
  std::int64_t nextBlessingDate = 0;
  // Each of the three boosts is a multiplier with its own start and end. A multiplier of 1.5 turns
  // a gain of 100 into 150, and 1 leaves it at 100.
  float expMultiplier = 0;
  std::int64_t expBoostStartDate = 0;
  std::int64_t expBoostEndDate = 0;
  float zxpMultiplier = 0;
  std::int64_t zxpBoostStartDate = 0;
  std::int64_t zxpBoostEndDate = 0;
  float shardMultiplier = 0;
  std::int64_t shardBoostStartDate = 0;
  std::int64_t shardBoostEndDate = 0;
  // The flag and the two dates after it are stored separately, and the struct does not clear the
  // flag once `autoBattleEndDate` has passed.
  int autoBattleEnabled = 0;
  std::int64_t autoBattleStartDate = 0;
  std::int64_t autoBattleEndDate = 0;
  // A flag alone, with no dates to say since when or until when.
  int mayorEnlistEnabled = 0;
  int primalChestOpened = 0;
  int manaChestOpened = 0;
  int enlistZiboCount = 0;
  // The account's own streak; `AccountQuestClaimObj::DailyLoginStreak` is the number of quests
  // claimed for it.
  int dailyLoginStreak = 0;
  // `dailyWildHuntCount`, `dailyArenaCount` and `dailyEnergyCount` are declared here and not in
  // the daily block further down. Look here before adding one there, as a second member of the
  // same name does not compile.
  int dailyWildHuntCount = 0;
  int dailyDojoChallengeCount = 0;
  int arenaCount = 0;
  int arenaWon = 0;
  int dailyArenaCount = 0;
  // Used energy counts up. With a limit of 20, a count of 5 leaves 15; a count of -5 would leave
  // 25, more than the limit, hence its place in `NON_NEGATIVE_FIELDS`.
  int dailyEnergyCount = 0;
  std::int64_t lastArenaDate = 0;
  std::int64_t lastEnergyUseDate = 0;
  int honorPlateCount = 0;
  int seasonExplorePoints = 0;
  int seasonArenaPoints = 0;
  int seasonDojoPoints = 0;
  int seasonWildHuntWon = 0;
  int seasonWildHuntCount = 0;
  int seasonChallengeWon = 0;
  int seasonChallengeCount = 0;
  int seasonArenaWon = 0;
  int seasonArenaCount = 0;
  int seasonEnergyCount = 0;
  int seasonHonorPlateCount = 0;
  int seasonComboStreak = 0;
  // Running totals like this one are plain `int`: adding past the highest value with `+` is
  // undefined in C++, so use a saturating add, as the claim counters do.
  int seasonDamage = 0;
  int seasonHeal = 0;
  int seasonShield = 0;
  int seasonMatchStar = 0;
  int seasonMatchSun = 0;
  int seasonMatchMoon = 0;
  int seasonMatchPower = 0;
  int seasonUseSkill = 0;
  int seasonScoutCount = 0;
  int seasonExploreCount = 0;
  int seasonStaminaUsed = 0;
  int seasonHeartUsed = 0;
  int seasonTilesExplored = 0;
  int seasonSpendShard = 0;
  int seasonSpendGem = 0;
  int seasonBreakShield = 0;
  int seasonLifesteal = 0;
  // A highest value is replaced and not added to: 30 followed by 50 gives 50 here and 80 in
  // `seasonDamage`.
  int seasonHighestDamage = 0;
  int seasonHighestHeal = 0;
  int seasonHighestShield = 0;
  int seasonHighestLifesteal = 0;
  int seasonPlantWon = 0;
  int seasonReptileWon = 0;
  int seasonDuskWon = 0;
  int seasonBeastWon = 0;
  int seasonBugWon = 0;
  int seasonMechWon = 0;
  int seasonAquaWon = 0;
  int seasonBirdWon = 0;
  int seasonDawnWon = 0;
  int seasonCritical = 0;
  int seasonDodge = 0;
  // Each weekly quest type of `AccountQuestClaimObj` has its counter here, spelled alike but for
  // the first letter: `WeeklyDamage` counts claims there, `weeklyDamage` the damage here. No field
  // tells which week the numbers belong to.
  int weeklyWildHuntWon = 0;
  int weeklyWildHuntCount = 0;
  int weeklyChallengeWon = 0;
  int weeklyChallengeCount = 0;
  int weeklyArenaWon = 0;
  int weeklyArenaCount = 0;
  int weeklyEnergyCount = 0;
  int weeklyHonorPlateCount = 0;
  int weeklyComboStreak = 0;
  int weeklyDamage = 0;
  int weeklyHeal = 0;
  int weeklyShield = 0;
  int weeklyMatchStar = 0;
  int weeklyMatchSun = 0;
  int weeklyMatchMoon = 0;
  int weeklyMatchPower = 0;
  int weeklyUseSkill = 0;
  int weeklyScoutCount = 0;
  int weeklyExploreCount = 0;
  int weeklyStaminaUsed = 0;
  int weeklyHeartUsed = 0;
  int weeklyTilesExplored = 0;
  int weeklySpendShard = 0;
  int weeklySpendGem = 0;
  int weeklyBreakShield = 0;
  int weeklyLifesteal = 0;
  int weeklyHighestDamage = 0;
  int weeklyHighestHeal = 0;
  int weeklyHighestShield = 0;
  int weeklyHighestLifesteal = 0;
  int weeklyPlantWon = 0;
  int weeklyReptileWon = 0;
  int weeklyDuskWon = 0;
  int weeklyBeastWon = 0;
  int weeklyBugWon = 0;
  int weeklyMechWon = 0;
  int weeklyAquaWon = 0;
  int weeklyBirdWon = 0;
  int weeklyDawnWon = 0;
  int weeklyCritical = 0;
  int weeklyDodge = 0;
  // These three close the weekly block, whereas in `AccountQuestClaimObj` they stand near its top.
  int weeklyBossRaidDefeated = 0;
  int weeklyBossSummonCount = 0;
  int weeklyBossRaidAttempts = 0;
  // With the three daily counts declared further up, this block covers the same 44 names as the
  // weekly one.
  int dailyWildHuntWon = 0;
  int dailyBossRaidDefeated = 0;
  int dailyBossSummonCount = 0;
  int dailyBossRaidAttempts = 0;
  int dailyChallengeWon = 0;
  int dailyChallengeCount = 0;
  int dailyArenaWon = 0;
  int dailyHonorPlateCount = 0;
  int dailyComboStreak = 0;
  int dailyDamage = 0;
  int dailyHeal = 0;
  int dailyShield = 0;
  int dailyMatchStar = 0;
  int dailyMatchSun = 0;
  int dailyMatchMoon = 0;
  int dailyMatchPower = 0;
  int dailyUseSkill = 0;
  int dailyScoutCount = 0;
  int dailyExploreCount = 0;
  int dailyStaminaUsed = 0;
  int dailyHeartUsed = 0;
  int dailyTilesExplored = 0;
  int dailySpendShard = 0;
  int dailySpendGem = 0;
  int dailyBreakShield = 0;
  int dailyLifesteal = 0;
  int dailyHighestDamage = 0;
  int dailyHighestHeal = 0;
  int dailyHighestShield = 0;
  int dailyHighestLifesteal = 0;
  int dailyPlantWon = 0;
  int dailyReptileWon = 0;
  int dailyDuskWon = 0;
  int dailyBeastWon = 0;
  int dailyBugWon = 0;
  int dailyMechWon = 0;
  int dailyAquaWon = 0;
  int dailyBirdWon = 0;
  int dailyDawnWon = 0;
  int dailyCritical = 0;
  int dailyDodge = 0;
  // Kept beside `seasonArenaPoints` and not computed from it.
  int arenaPoints = 0;
  int seasonPoint = 0;
  int seasonValor = 0;
  int seasonLevel = 0;
  int seasonGemBought = 0;
  // Has only the date of enabling, so unlike for `autoBattleEnabled` an end cannot be read from
  // this record.
  int seasonPassEnabled = 0;
  std::int64_t seasonPassEnableDate = 0;
  // A second flag beside `autoBattleEnabled`; the struct lets either be 1 without the other.
  int autoBattlePremiumEnabled = 0;
  std::int64_t autoBattlePremiumEnableDate = 0;
  int highestPrimalGrade = 0;
  int salvagePrimalCount = 0;
  int equipPrimalCount = 0;
  int highestPartLevel = 0;
  int highestZiboLevel = 0;
  // Unlike the `...ScoutCount` fields above, this one names no period.
  int scoutCount = 0;
  int harvestCount = 0;
  int speedUpCount = 0;
  int metaCraftCount = 0;
  int equipMetaCount = 0;
  // Lists every member in the order of declaration; a new field has to be added in both places. Of
  // all these counters only `dailyEnergyCount` is also named in `NON_NEGATIVE_FIELDS`.
  RECORD_FIELDS(id, loginCount, lastLoginDate, wildHuntCount, wildHuntWon, latestStageCleared, latestStageClearDate,
                latestStageClearBattleSessionId, explorePoints, dojoPoints, hunterPoints, lastHunterPointDate,
                seasonHunterPoints, seasonBossRaidDefeated, seasonBossSummonCount, seasonBossRaidAttempts,
                challengeCount, challengeWon, lastWildHuntDate, lastChallengeDate, blessingCount, lastBlessingDate,
                nextBlessingDate, expMultiplier, expBoostStartDate, expBoostEndDate, zxpMultiplier, zxpBoostStartDate,
                zxpBoostEndDate, shardMultiplier, shardBoostStartDate, shardBoostEndDate, autoBattleEnabled,
                autoBattleStartDate, autoBattleEndDate, mayorEnlistEnabled, primalChestOpened, manaChestOpened,
                enlistZiboCount, dailyLoginStreak, dailyWildHuntCount, dailyDojoChallengeCount, arenaCount, arenaWon,
                dailyArenaCount, dailyEnergyCount, lastArenaDate, lastEnergyUseDate, honorPlateCount,
                seasonExplorePoints, seasonArenaPoints, seasonDojoPoints, seasonWildHuntWon, seasonWildHuntCount,
                seasonChallengeWon, seasonChallengeCount, seasonArenaWon, seasonArenaCount, seasonEnergyCount,
                seasonHonorPlateCount, seasonComboStreak, seasonDamage, seasonHeal, seasonShield, seasonMatchStar,
                seasonMatchSun, seasonMatchMoon, seasonMatchPower, seasonUseSkill, seasonScoutCount, seasonExploreCount,
                seasonStaminaUsed, seasonHeartUsed, seasonTilesExplored, seasonSpendShard, seasonSpendGem,
                seasonBreakShield, seasonLifesteal, seasonHighestDamage, seasonHighestHeal, seasonHighestShield,
                seasonHighestLifesteal, seasonPlantWon, seasonReptileWon, seasonDuskWon, seasonBeastWon, seasonBugWon,
                seasonMechWon, seasonAquaWon, seasonBirdWon, seasonDawnWon, seasonCritical, seasonDodge,
                weeklyWildHuntWon, weeklyWildHuntCount, weeklyChallengeWon, weeklyChallengeCount, weeklyArenaWon,
                weeklyArenaCount, weeklyEnergyCount, weeklyHonorPlateCount, weeklyComboStreak, weeklyDamage, weeklyHeal,
                weeklyShield, weeklyMatchStar, weeklyMatchSun, weeklyMatchMoon, weeklyMatchPower, weeklyUseSkill,
                weeklyScoutCount, weeklyExploreCount, weeklyStaminaUsed, weeklyHeartUsed, weeklyTilesExplored,
                weeklySpendShard, weeklySpendGem, weeklyBreakShield, weeklyLifesteal, weeklyHighestDamage,
                weeklyHighestHeal, weeklyHighestShield, weeklyHighestLifesteal, weeklyPlantWon, weeklyReptileWon,
                weeklyDuskWon, weeklyBeastWon, weeklyBugWon, weeklyMechWon, weeklyAquaWon, weeklyBirdWon, weeklyDawnWon,
                weeklyCritical, weeklyDodge, weeklyBossRaidDefeated, weeklyBossSummonCount, weeklyBossRaidAttempts,
                dailyWildHuntWon, dailyBossRaidDefeated, dailyBossSummonCount, dailyBossRaidAttempts, dailyChallengeWon,
                dailyChallengeCount, dailyArenaWon, dailyHonorPlateCount, dailyComboStreak, dailyDamage, dailyHeal,
                dailyShield, dailyMatchStar, dailyMatchSun, dailyMatchMoon, dailyMatchPower, dailyUseSkill,
                dailyScoutCount, dailyExploreCount, dailyStaminaUsed, dailyHeartUsed, dailyTilesExplored,
                dailySpendShard, dailySpendGem, dailyBreakShield, dailyLifesteal, dailyHighestDamage, dailyHighestHeal,
                dailyHighestShield, dailyHighestLifesteal, dailyPlantWon, dailyReptileWon, dailyDuskWon, dailyBeastWon,
                dailyBugWon, dailyMechWon, dailyAquaWon, dailyBirdWon, dailyDawnWon, dailyCritical, dailyDodge,
                arenaPoints, seasonPoint, seasonValor, seasonLevel, seasonGemBought, seasonPassEnabled,
                seasonPassEnableDate, autoBattlePremiumEnabled, autoBattlePremiumEnableDate, highestPrimalGrade,
                salvagePrimalCount, equipPrimalCount, highestPartLevel, highestZiboLevel, scoutCount, harvestCount,
                speedUpCount, metaCraftCount, equipMetaCount)
  // What is left of the day's energy is the limit less this.
  NON_NEGATIVE_FIELDS(dailyEnergyCount)
};

}  // namespace wendle
