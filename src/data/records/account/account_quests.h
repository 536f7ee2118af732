// How far the account has come in each line of quests.
#pragma once

#include <string>
#include <string_view>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/envelopes.h"

namespace wendle {

// One counter for each `QuestBaseType`, under the same name: how many quests of that type have been claimed.
struct AccountQuestClaimObj {
  // Being text, the two ids stay out of the lookup by type name: asking for "id" throws. A new
  // `int` field would become reachable as a quest type, so add nothing here as an `int` that is
  // not a claim counter.
  std::string id;
  std::string accountQuestClaimedAccountWalletId;
  // The value is the number of claimed quests, not the length of the streak: 2 means that two
  // login streak quests have been claimed. Despite the prefix it has no `Weekly...` or `Season...`
  // sibling, unlike the `Daily...` fields further down.
  int DailyLoginStreak = 0;
  int BlessingStreak = 0;
  int PrimalChestOpened = 0;
  int ManaChestOpened = 0;
  // The names here have a singular `Point` and a verb, the season fields below a plural `Points`.
  // The lookup takes the exact spelling, so "ArenaPoints" throws.
  int ArenaPointReached = 0;
  int DojoPointGained = 0;
  int HunterPointGained = 0;
  int ExplorePointGained = 0;
  // The three wild hunt counters are raised one at a time: claiming a "WildHuntBattleWon" quest
  // leaves `WildHuntCount` as it is.
  int WildHuntStageCleared = 0;
  int WildHuntBattleWon = 0;
  int WildHuntCount = 0;
  int EnlistZiboCount = 0;
  int DojoChallengeWon = 0;
  int DojoChallengeCount = 0;
  int ArenaChallengeWon = 0;
  int ArenaChallengeCount = 0;
  int HonorPlateCount = 0;
  // Only the season has these four points counters; the other 44 names, from
  // `SeasonBossRaidDefeated` to `SeasonDodge`, recur with the prefixes `Weekly` and `Daily`. A new
  // kind of quest for all three periods therefore takes three fields and three entries in
  // `RECORD_FIELDS`.
  int SeasonExplorePoints = 0;
  int SeasonArenaPoints = 0;
  int SeasonDojoPoints = 0;
  int SeasonHunterPoints = 0;
  int SeasonBossRaidDefeated = 0;
  int SeasonBossSummonCount = 0;
  int SeasonBossRaidAttempts = 0;
  int SeasonWildHuntWon = 0;
  int SeasonWildHuntCount = 0;
  int SeasonChallengeWon = 0;
  int SeasonChallengeCount = 0;
  int SeasonArenaWon = 0;
  int SeasonArenaCount = 0;
  int SeasonEnergyCount = 0;
  int SeasonHonorPlateCount = 0;
  int SeasonComboStreak = 0;
  int SeasonDamage = 0;
  int SeasonHeal = 0;
  int SeasonShield = 0;
  int SeasonMatchStar = 0;
  int SeasonMatchSun = 0;
  int SeasonMatchMoon = 0;
  int SeasonMatchPower = 0;
  int SeasonUseSkill = 0;
  int SeasonScoutCount = 0;
  int SeasonExploreCount = 0;
  int SeasonStaminaUsed = 0;
  int SeasonHeartUsed = 0;
  int SeasonTilesExplored = 0;
  int SeasonSpendShard = 0;
  int SeasonSpendGem = 0;
  int SeasonBreakShield = 0;
  int SeasonLifesteal = 0;
  // Also a count of claims, not a record value: after two claims it holds 2, however high the
  // damage was.
  int SeasonHighestDamage = 0;
  int SeasonHighestHeal = 0;
  int SeasonHighestShield = 0;
  int SeasonHighestLifesteal = 0;
  // The same nine kinds appear for each of the three periods, so a tenth kind means three more
  // counters here and three more in `AccountStatObj`.
  int SeasonPlantWon = 0;
  int SeasonReptileWon = 0;
  int SeasonDuskWon = 0;
  int SeasonBeastWon = 0;
  int SeasonBugWon = 0;
  int SeasonMechWon = 0;
  int SeasonAquaWon = 0;
  int SeasonBirdWon = 0;
  int SeasonDawnWon = 0;
  int SeasonCritical = 0;
  int SeasonDodge = 0;
  // The weekly names are season names with another prefix, but here the boss raid fields come
  // after the wild hunt fields. Members are found by name, so the order does not matter to the
  // lookup.
  int WeeklyWildHuntWon = 0;
  int WeeklyWildHuntCount = 0;
  int WeeklyBossRaidDefeated = 0;
  int WeeklyBossSummonCount = 0;
  int WeeklyBossRaidAttempts = 0;
  int WeeklyChallengeWon = 0;
  int WeeklyChallengeCount = 0;
  int WeeklyArenaWon = 0;
  int WeeklyArenaCount = 0;
  int WeeklyEnergyCount = 0;
  int WeeklyHonorPlateCount = 0;
  int WeeklyComboStreak = 0;
  int WeeklyDamage = 0;
  int WeeklyHeal = 0;
  int WeeklyShield = 0;
  int WeeklyMatchStar = 0;
  int WeeklyMatchSun = 0;
  int WeeklyMatchMoon = 0;
  int WeeklyMatchPower = 0;
  int WeeklyUseSkill = 0;
  int WeeklyScoutCount = 0;
  int WeeklyExploreCount = 0;
  int WeeklyStaminaUsed = 0;
  int WeeklyHeartUsed = 0;
  int WeeklyTilesExplored = 0;
  int WeeklySpendShard = 0;
  int WeeklySpendGem = 0;
  int WeeklyBreakShield = 0;
  int WeeklyLifesteal = 0;
  int WeeklyHighestDamage = 0;
  int WeeklyHighestHeal = 0;
  int WeeklyHighestShield = 0;
  int WeeklyHighestLifesteal = 0;
  int WeeklyPlantWon = 0;
  int WeeklyReptileWon = 0;
  int WeeklyDuskWon = 0;
  int WeeklyBeastWon = 0;
  int WeeklyBugWon = 0;
  int WeeklyMechWon = 0;
  int WeeklyAquaWon = 0;
  int WeeklyBirdWon = 0;
  int WeeklyDawnWon = 0;
  int WeeklyCritical = 0;
  int WeeklyDodge = 0;
  // The period is part of the name, and nothing else links the fields. An increase for
  // "DailyDamage" turns a 0 into 1 here, while `WeeklyDamage` and `SeasonDamage` keep their
  // counts.
  int DailyWildHuntWon = 0;
  int DailyWildHuntCount = 0;
  int DailyBossRaidDefeated = 0;
  int DailyBossSummonCount = 0;
  int DailyBossRaidAttempts = 0;
  int DailyChallengeWon = 0;
  int DailyChallengeCount = 0;
  int DailyArenaWon = 0;
  int DailyArenaCount = 0;
  int DailyEnergyCount = 0;
  int DailyHonorPlateCount = 0;
  int DailyComboStreak = 0;
  int DailyDamage = 0;
  int DailyHeal = 0;
  int DailyShield = 0;
  int DailyMatchStar = 0;
  int DailyMatchSun = 0;
  int DailyMatchMoon = 0;
  int DailyMatchPower = 0;
  int DailyUseSkill = 0;
  int DailyScoutCount = 0;
  int DailyExploreCount = 0;
  int DailyStaminaUsed = 0;
  int DailyHeartUsed = 0;
  int DailyTilesExplored = 0;
  int DailySpendShard = 0;
  int DailySpendGem = 0;
  int DailyBreakShield = 0;
  int DailyLifesteal = 0;
  int DailyHighestDamage = 0;
  int DailyHighestHeal = 0;
  int DailyHighestShield = 0;
  int DailyHighestLifesteal = 0;
  int DailyPlantWon = 0;
  int DailyReptileWon = 0;
  int DailyDuskWon = 0;
  int DailyBeastWon = 0;
  int DailyBugWon = 0;
  int DailyMechWon = 0;
  int DailyAquaWon = 0;
  int DailyBirdWon = 0;
  int DailyDawnWon = 0;
  int DailyCritical = 0;
  int DailyDodge = 0;
  int SeasonPoint = 0;
  int SeasonLevel = 0;
  int SeasonValor = 0;
  int SeasonGemBought = 0;
  // Counted apart from `SeasonLevel`. `AccountStatObj` has a `seasonLevel` but no premium twin.
  int PremiumSeasonLevel = 0;
  // Holds every member above under its own name. A C++ macro sees only what is passed to it, so a
  // counter that is declared but not listed here is unknown to whatever the macro generates.
  RECORD_FIELDS(id, accountQuestClaimedAccountWalletId, DailyLoginStreak, BlessingStreak, PrimalChestOpened,
                ManaChestOpened, ArenaPointReached, DojoPointGained, HunterPointGained, ExplorePointGained,
                WildHuntStageCleared, WildHuntBattleWon, WildHuntCount, EnlistZiboCount, DojoChallengeWon,
                DojoChallengeCount, ArenaChallengeWon, ArenaChallengeCount, HonorPlateCount, SeasonExplorePoints,
                SeasonArenaPoints, SeasonDojoPoints, SeasonHunterPoints, SeasonBossRaidDefeated, SeasonBossSummonCount,
                SeasonBossRaidAttempts, SeasonWildHuntWon, SeasonWildHuntCount, SeasonChallengeWon,
                SeasonChallengeCount, SeasonArenaWon, SeasonArenaCount, SeasonEnergyCount, SeasonHonorPlateCount,
                SeasonComboStreak, SeasonDamage, SeasonHeal, SeasonShield, SeasonMatchStar, SeasonMatchSun,
                SeasonMatchMoon, SeasonMatchPower, SeasonUseSkill, SeasonScoutCount, SeasonExploreCount,
                SeasonStaminaUsed, SeasonHeartUsed, SeasonTilesExplored, SeasonSpendShard, SeasonSpendGem,
                SeasonBreakShield, SeasonLifesteal, SeasonHighestDamage, SeasonHighestHeal, SeasonHighestShield,
                SeasonHighestLifesteal, SeasonPlantWon, SeasonReptileWon, SeasonDuskWon, SeasonBeastWon, SeasonBugWon,
                SeasonMechWon, SeasonAquaWon, SeasonBirdWon, SeasonDawnWon, SeasonCritical, SeasonDodge,
                WeeklyWildHuntWon, WeeklyWildHuntCount, WeeklyBossRaidDefeated, WeeklyBossSummonCount,
                WeeklyBossRaidAttempts, WeeklyChallengeWon, WeeklyChallengeCount, WeeklyArenaWon, WeeklyArenaCount,
                WeeklyEnergyCount, WeeklyHonorPlateCount, WeeklyComboStreak, WeeklyDamage, WeeklyHeal, WeeklyShield,
                WeeklyMatchStar, WeeklyMatchSun, WeeklyMatchMoon, WeeklyMatchPower, WeeklyUseSkill, WeeklyScoutCount,
                WeeklyExploreCount, WeeklyStaminaUsed, WeeklyHeartUsed, WeeklyTilesExplored, WeeklySpendShard,
                WeeklySpendGem, WeeklyBreakShield, WeeklyLifesteal, WeeklyHighestDamage, WeeklyHighestHeal,
                WeeklyHighestShield, WeeklyHighestLifesteal, WeeklyPlantWon, WeeklyReptileWon, WeeklyDuskWon,
                WeeklyBeastWon, WeeklyBugWon, WeeklyMechWon, WeeklyAquaWon, WeeklyBirdWon, WeeklyDawnWon,
                WeeklyCritical, WeeklyDodge, DailyWildHuntWon, DailyWildHuntCount, DailyBossRaidDefeated,
                DailyBossSummonCount, DailyBossRaidAttempts, DailyChallengeWon, DailyChallengeCount, DailyArenaWon,
                DailyArenaCount, DailyEnergyCount, DailyHonorPlateCount, DailyComboStreak, DailyDamage, DailyHeal,
                DailyShield, DailyMatchStar, DailyMatchSun, DailyMatchMoon, DailyMatchPower, DailyUseSkill,
                DailyScoutCount, DailyExploreCount, DailyStaminaUsed, DailyHeartUsed, DailyTilesExplored,
                DailySpendShard, DailySpendGem, DailyBreakShield, DailyLifesteal, DailyHighestDamage, DailyHighestHeal,
                DailyHighestShield, DailyHighestLifesteal, DailyPlantWon, DailyReptileWon, DailyDuskWon, DailyBeastWon,
                DailyBugWon, DailyMechWon, DailyAquaWon, DailyBirdWon, DailyDawnWon, DailyCritical, DailyDodge,
                SeasonPoint, SeasonLevel, SeasonValor, SeasonGemBought, PremiumSeasonLevel)

  // Both throw for a text that is not exactly a `QuestBaseType` name.
  int GetSequenceClaimByType(std::string_view typeName) const;
  // Adds one claim per call. For an unknown name it throws before anything is written, so the
  // record stays as it was.
  void IncreaseSequenceClaimByType(std::string_view typeName);
};

// One line of quests as an entry of its own, where `AccountQuestClaimObj` keeps all types side by
// side in one record.
struct AccountQuestObj {
  std::string id;
  // Plain text that is not checked here, so an entry can hold a type that the claim counters would
  // reject.
  std::string type;
  int sequenceClaimed = 0;
  RECORD_FIELDS(id, type, sequenceClaimed)
};

struct AccountQuestObjList : ItemList<AccountQuestObj> {
  // Absent when no entry has the type, where the claim counters throw instead; the first one wins
  // when a type occurs twice.
  Ref<AccountQuestObj> GetAccountQuestByType(std::string_view type) const;
};

}  // namespace wendle
