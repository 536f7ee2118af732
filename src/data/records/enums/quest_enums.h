// The account counters that a quest can follow.
#pragma once

#include "base/named_enum.h"

namespace wendle {

// Names the counters in five groups: lifetime, season, week, today and season pass. The weekly and
// daily groups hold the same counters in the same order, while the season group starts with four
// point totals and puts its boss raid counters before its wild hunt ones, so a position in one
// group can't be carried over to the season group. DailyLoginStreak sits in the first group
// despite its prefix. There is no None member, so a value-initialised counter is DailyLoginStreak.
// The class wins follow the order of ZiboClass, but say Aqua where that enumeration says Aquatic.
NAMED_ENUM(QuestBaseType,
           // Lifetime and streaks
           DailyLoginStreak, BlessingStreak, PrimalChestOpened, ManaChestOpened, ArenaPointReached, DojoPointGained,
           HunterPointGained, ExplorePointGained, WildHuntStageCleared, WildHuntBattleWon, WildHuntCount,
           EnlistZiboCount, DojoChallengeWon, DojoChallengeCount, ArenaChallengeWon, ArenaChallengeCount,
           HonorPlateCount,
           // This season
           SeasonExplorePoints, SeasonArenaPoints, SeasonDojoPoints, SeasonHunterPoints, SeasonBossRaidDefeated,
           SeasonBossSummonCount, SeasonBossRaidAttempts, SeasonWildHuntWon, SeasonWildHuntCount, SeasonChallengeWon,
           SeasonChallengeCount, SeasonArenaWon, SeasonArenaCount, SeasonEnergyCount, SeasonHonorPlateCount,
           SeasonComboStreak, SeasonDamage, SeasonHeal, SeasonShield, SeasonMatchStar, SeasonMatchSun, SeasonMatchMoon,
           SeasonMatchPower, SeasonUseSkill, SeasonSpendShard, SeasonSpendGem, SeasonBreakShield, SeasonLifesteal,
           SeasonHighestDamage, SeasonHighestHeal, SeasonHighestShield, SeasonHighestLifesteal, SeasonPlantWon,
           SeasonReptileWon, SeasonDuskWon, SeasonBeastWon, SeasonBugWon, SeasonMechWon, SeasonAquaWon, SeasonBirdWon,
           SeasonDawnWon, SeasonCritical, SeasonDodge, SeasonScoutCount, SeasonExploreCount, SeasonStaminaUsed,
           SeasonHeartUsed, SeasonTilesExplored,
           // This week
           WeeklyWildHuntWon, WeeklyWildHuntCount, WeeklyBossRaidDefeated, WeeklyBossSummonCount,
           WeeklyBossRaidAttempts, WeeklyChallengeWon, WeeklyChallengeCount, WeeklyArenaWon, WeeklyArenaCount,
           WeeklyEnergyCount, WeeklyHonorPlateCount, WeeklyComboStreak, WeeklyDamage, WeeklyHeal, WeeklyShield,
           WeeklyMatchStar, WeeklyMatchSun, WeeklyMatchMoon, WeeklyMatchPower, WeeklyUseSkill, WeeklySpendShard,
           WeeklySpendGem, WeeklyBreakShield, WeeklyLifesteal, WeeklyHighestDamage, WeeklyHighestHeal,
           WeeklyHighestShield, WeeklyHighestLifesteal, WeeklyPlantWon, WeeklyReptileWon, WeeklyDuskWon, WeeklyBeastWon,
           WeeklyBugWon, WeeklyMechWon, WeeklyAquaWon, WeeklyBirdWon, WeeklyDawnWon, WeeklyCritical, WeeklyDodge,
           WeeklyScoutCount, WeeklyExploreCount, WeeklyStaminaUsed, WeeklyHeartUsed, WeeklyTilesExplored,
           // Today
           DailyWildHuntWon, DailyWildHuntCount, DailyBossRaidDefeated, DailyBossSummonCount, DailyBossRaidAttempts,
           DailyChallengeWon, DailyChallengeCount, DailyArenaWon, DailyArenaCount, DailyEnergyCount,
           DailyHonorPlateCount, DailyComboStreak, DailyDamage, DailyHeal, DailyShield, DailyMatchStar, DailyMatchSun,
           DailyMatchMoon, DailyMatchPower, DailyUseSkill, DailySpendShard, DailySpendGem, DailyBreakShield,
           DailyLifesteal, DailyHighestDamage, DailyHighestHeal, DailyHighestShield, DailyHighestLifesteal,
           DailyPlantWon, DailyReptileWon, DailyDuskWon, DailyBeastWon, DailyBugWon, DailyMechWon, DailyAquaWon,
           DailyBirdWon, DailyDawnWon, DailyCritical, DailyDodge, DailyScoutCount, DailyExploreCount, DailyStaminaUsed,
           DailyHeartUsed, DailyTilesExplored,
           // The season pass
           SeasonPoint, SeasonLevel, SeasonValor, SeasonGemBought, PremiumSeasonLevel);

}  // namespace wendle
