// The formula factors that the server tunes, over their built-in defaults, and the skill-level caps that follow.
#pragma once

#include <optional>
#include <string>

#include "base/ref.h"
#include "base/service.h"
#include "data/rules/setting_list.h"

namespace wendle {

struct Zibo;

// While there is no service, every getter answers its default.
class ZiboFormulaHelper : public Service<ZiboFormulaHelper> {
 public:
  static constexpr int DEFAULT_MAX_SKILL_LEVEL = 7;
  static constexpr int SUPPORTED_MAX_SKILL_LEVEL = 10;
  static constexpr int SKILL_LEVEL_8_REQUIRED_SPIRIT_GRADE = 2;
  static constexpr int SKILL_LEVEL_9_REQUIRED_SPIRIT_GRADE = 4;
  static constexpr int SKILL_LEVEL_10_REQUIRED_SPIRIT_GRADE = 6;

  // A factor that the list omits keeps its value, except the skill cap and the reward bonuses, which are reset.
  static void SetFormula(const Ref<const SettingList>& formulaSetting);
  // At least 1, which is also the answer for anything unreadable.
  static float ParseBonusFactor(const std::optional<std::string>& valueText);

  static float GetBossModifier() { return Current().bossModifier; }
  static std::string GetDojoEarningRateText() { return Current().dojoEarningRateText; }
  static int GetDojoChallengeLimit() { return Current().dojoChallengeLimit; }
  static int GetArenaChallengeLimit() { return Current().arenaChallengeLimit; }
  static int GetZxpCap() { return Current().zxpCap; }
  static int GetZxpPerBattle() { return Current().zxpPerBattle; }
  static int GetSpeedScoutGemCost() { return Current().speedScoutGemCost; }
  static int GetCampExploreGemCost() { return Current().campExploreGemCost; }
  static bool GetBoosZxpIsmere() { return Current().boostZxpIsmere; }
  static std::string GetSeasonPassType() { return Current().seasonPassType; }
  static std::string GetSeasonScrollType() { return Current().seasonScrollType; }
  static std::string GetEventType() { return Current().eventType; }
  static std::string GetAirdropItemType() { return Current().airdropItemType; }
  static bool IsXpBonusEnabled() { return Current().xpBonusEnabled; }
  static float GetXpBonusFactor() { return Current().xpBonusFactor; }
  static bool IsShardBonusEnabled() { return Current().shardBonusEnabled; }
  static float GetShardBonusFactor() { return Current().shardBonusFactor; }
  static int GetMaxSkillLevel() { return Current().maxSkillLevel; }

  // The creature may be null.
  static int GetMaxSkillLevelForZibo(const Zibo* zibo);
  static bool MeetsSkillLevelSpiritGrade(const Zibo* zibo, int skillLevel);
  static int GetMaxSkillLevelForSpiritGrade(int spiritGrade);
  static int GetRequiredSpiritGradeForSkillLevel(int skillLevel);

 private:
  struct Factors {
    float bossModifier = 1.1F;
    std::string dojoEarningRateText = "Min";
    int dojoChallengeLimit = 10;
    int arenaChallengeLimit = 10;
    int zxpCap = 1000;
    int zxpPerBattle = 50;
    int speedScoutGemCost = 3;
    int campExploreGemCost = 5;
    bool boostZxpIsmere = false;
    int maxSkillLevel = DEFAULT_MAX_SKILL_LEVEL;
    std::string seasonPassType = "SeasonPass4";
    std::string seasonScrollType = "MorphScroll4";
    std::string eventType = "Lunar";
    std::string airdropItemType = "HonorCore";
    bool xpBonusEnabled = false;
    float xpBonusFactor = 1;
    bool shardBonusEnabled = false;
    float shardBonusFactor = 1;
  };

  static const Factors& Current();

  Factors factors_;
};

}  // namespace wendle
