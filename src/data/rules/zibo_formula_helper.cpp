/*
 * Copies the tuned factors of a settings list into the service's one Factors record, and works out
 * which skill levels a zibo may reach. SetFormula overwrites that record in place, and the getters
 * read it through Current, so a new list counts from the next call on. The per-zibo cap joins the
 * tuned maximum with fixed spirit-grade thresholds.
 */
#include "data/rules/zibo_formula_helper.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/records/creature/zibo.h"

namespace wendle {
namespace {

// The marker for a missing number is compared in the factor's own type, so both arguments must
// have the same one.
template <class Number>
void TakeIfPresent(Number& factor, Number value) {
  if (value != static_cast<Number>(SettingList::MISSING)) factor = value;
}

// A string has no marker for missing, so an empty text that is present still replaces the factor.
void TakeIfPresent(std::string& factor, const std::optional<std::string>& value) {
  if (value) factor = *value;
}

}  // namespace

const ZiboFormulaHelper::Factors& ZiboFormulaHelper::Current() {
  // Static, because a reference to it is returned and must outlive the call.
  static const Factors defaults;
  return Exists() ? Instance().factors_ : defaults;
}

void ZiboFormulaHelper::SetFormula(const Ref<const SettingList>& formulaSetting) {
  using namespace FormulaFactorConstants;
  if (!Exists()) return;
  Factors& factors = Instance().factors_;
  const SettingList& settings = formulaSetting.OrEmpty();

  TakeIfPresent(factors.bossModifier, settings.GetFloatValue(BOSS_MODIFIER));
  TakeIfPresent(factors.dojoEarningRateText, settings.GetStringValue(DOJO_EARNING_RATE));
  TakeIfPresent(factors.dojoChallengeLimit, settings.GetIntValue(DOJO_CHALLENGE_LIMIT));
  TakeIfPresent(factors.arenaChallengeLimit, settings.GetIntValue(ARENA_CHALLENGE_LIMIT));
  TakeIfPresent(factors.zxpCap, settings.GetIntValue(ZXP_CAP));
  TakeIfPresent(factors.zxpPerBattle, settings.GetIntValue(ZXP_PER_BATTLE));
  TakeIfPresent(factors.speedScoutGemCost, settings.GetIntValue(SPEED_SCOUT_GEM_COST));
  TakeIfPresent(factors.campExploreGemCost, settings.GetIntValue(CAMP_EXPLORE_GEM_COST));
  TakeIfPresent(factors.seasonPassType, settings.GetStringValue(SEASON_PASS_TYPE));
  TakeIfPresent(factors.seasonScrollType, settings.GetStringValue(SEASON_SCROLL_TYPE));
  TakeIfPresent(factors.eventType, settings.GetStringValue(EVENT_TYPE));
  TakeIfPresent(factors.airdropItemType, settings.GetStringValue(AIRDROP_ITEM_TYPE));
  // The field is a bool, so the number is tested by hand: when present, 1 turns the boost on and
  // anything else turns it off.
  if (const int boost = settings.GetIntValue(BOOST_ZXP_ISMERE); boost != SettingList::MISSING) {
    factors.boostZxpIsmere = boost == 1;
  }

  int maxSkillLevel = DEFAULT_MAX_SKILL_LEVEL;
  TakeIfPresent(maxSkillLevel, settings.GetIntValue(MAX_SKILL_LEVEL));
  // A tuned 12 becomes 10, the highest level with a grade threshold, and 0 becomes 1.
  factors.maxSkillLevel = std::clamp(maxSkillLevel, 1, SUPPORTED_MAX_SKILL_LEVEL);
  factors.xpBonusEnabled = settings.GetIntValue(XP_BONUS_ENABLED) == 1;
  factors.xpBonusFactor = ParseBonusFactor(settings.GetStringValue(XP_BONUS_FACTOR));
  factors.shardBonusEnabled = settings.GetIntValue(SHARD_BONUS_ENABLED) == 1;
  factors.shardBonusFactor = ParseBonusFactor(settings.GetStringValue(SHARD_BONUS_FACTOR));
}

float ZiboFormulaHelper::ParseBonusFactor(const std::optional<std::string>& valueText) {
  // The floor keeps a bonus from shrinking a reward: "0.5" gives 1, while "1.5" stays 1.5.
  return std::max(ParseFloat(valueText.value_or("")).value_or(1.0F), 1.0F);
}

int ZiboFormulaHelper::GetMaxSkillLevelForZibo(const Zibo* zibo) {
  // With a tuned maximum of 9, grade 6 allows 10 but gets 9, and grade 2 gets 8. A null zibo is
  // held by the tuned maximum alone.
  return zibo ? std::min(GetMaxSkillLevel(), GetMaxSkillLevelForSpiritGrade(zibo->spiritGrade)) : GetMaxSkillLevel();
}

bool ZiboFormulaHelper::MeetsSkillLevelSpiritGrade(const Zibo* zibo, int skillLevel) {
  // Levels up to 7 pass even for a null zibo; above that, null fails. The tuned maximum is not
  // looked at here.
  if (skillLevel <= DEFAULT_MAX_SKILL_LEVEL) return true;
  return zibo && zibo->spiritGrade >= GetRequiredSpiritGradeForSkillLevel(skillLevel);
}

int ZiboFormulaHelper::GetMaxSkillLevelForSpiritGrade(int spiritGrade) {
  // The highest threshold goes first, since grade 6 would pass the lower ones too. Grade 5 gives
  // 9.
  if (spiritGrade >= SKILL_LEVEL_10_REQUIRED_SPIRIT_GRADE) return 10;
  if (spiritGrade >= SKILL_LEVEL_9_REQUIRED_SPIRIT_GRADE) return 9;
  if (spiritGrade >= SKILL_LEVEL_8_REQUIRED_SPIRIT_GRADE) return 8;
  return DEFAULT_MAX_SKILL_LEVEL;
}

int ZiboFormulaHelper::GetRequiredSpiritGradeForSkillLevel(int skillLevel) {
  // Levels above 10 ask for no more than level 10 does.
  if (skillLevel >= 10) return SKILL_LEVEL_10_REQUIRED_SPIRIT_GRADE;
  if (skillLevel == 9) return SKILL_LEVEL_9_REQUIRED_SPIRIT_GRADE;
  if (skillLevel == 8) return SKILL_LEVEL_8_REQUIRED_SPIRIT_GRADE;
  return 0;
}

}  // namespace wendle
