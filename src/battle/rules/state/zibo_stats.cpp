// From a creature's record to its stats and powers.
#include <algorithm>
#include <array>
#include <tuple>

#include "base/numbers.h"
#include "battle/rules/state/zibo_state.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle {
namespace {

// The floor and the ceiling of a final stat. ApplySelfSwap also uses the floor as what the giving
// stat must keep.
constexpr int MIN_STAT = 1;
constexpr int MAX_STAT = 300;
constexpr int EVOLVED_LEVEL = 2;

// Monsters are weakened below this level and strengthened above it.
constexpr int MONSTER_PAR_LEVEL = 5;
// Indexed by level minus one, so the length of the table also decides up to which level
// GetHPModifier applies it.
constexpr std::array YOUNG_MONSTER_HEALTH{0.2f, 0.25f, 0.3f, 0.4f, 0.55f, 0.75f};

constexpr float MAX_SKILL_AFFINITY = 0.8f;
constexpr float MAX_CRITICAL_FACTOR = 1.0f;
constexpr float MAX_DEFENSE_FACTOR = 0.9f;

// Health, speed, skill, morale.
using Stats = std::array<int, 4>;

// The order has to match that of Stats, since sums, swaps and std::tie go by position alone.
Stats PointsOf(const StatModifier& modifier) {
  return {modifier.healthModifier, modifier.speedModifier, modifier.skillModifier, modifier.moraleModifier};
}

void Add(Stats& sum, const Stats& points, int times = 1) {
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = SaturatingAdd(sum[i], SaturatingMultiply(points[i], times));
}

// Adds up the creature's own class and the class of each part. With grade 3, a base of 20 and 2
// per grade make 26; an evolved part with 5, an extra 3 and 1 per grade brings that to 37.
Stats SumInitialStats(const Zibo& zibo) {
  // A negative grade would turn the spirit bonuses into losses.
  const int grade = std::max(zibo.spiritGrade, 0);
  const ZiboBase& own = zibo.ziboBase.OrEmpty();
  Stats stats{own.baseHealth, own.baseSpeed, own.baseSkill, own.baseMorale};
  Add(stats, {own.spiritBaseHealth, own.spiritBaseSpeed, own.spiritBaseSkill, own.spiritBaseMorale}, grade);
  for (const Ref<Part>& part : zibo.parts) {
    const auto kind = part->partBase ? ZiboDatabaseHelper::GetZiboBase(part->partBase->partClass) : nullptr;
    if (!kind) continue;
    Add(stats, {kind->addHealth, kind->addSpeed, kind->addSkill, kind->addMorale});
    // The evolved points come on top of the part's plain ones and do not replace them.
    if (part->evoLevel >= EVOLVED_LEVEL) Add(stats, {kind->evoHealth, kind->evoSpeed, kind->evoSkill, kind->evoMorale});
    Add(stats, {kind->spiritAddHealth, kind->spiritAddSpeed, kind->spiritAddSkill, kind->spiritAddMorale}, grade);
  }
  return stats;
}

// Moves points from the swap's first negative stat, which keeps at least one, to its first positive stat.
void ApplySelfSwap(Stats& stats, const Stats& swap) {
  const auto from = std::ranges::find_if(swap, [](int points) { return points < 0; });
  if (from == swap.end()) return;
  int& giver = stats[from - swap.begin()];
  // With 4 health and a swap of -6 health and +5 speed, only 3 can be taken: health ends at 1 and
  // speed gains 3. A giver below the floor makes this negative, which lifts it to the floor.
  const int taken = std::min(SaturatingSubtract(0, *from), SaturatingSubtract(giver, MIN_STAT));
  giver = SaturatingSubtract(giver, taken);

  const auto to = std::ranges::find_if(swap, [](int points) { return points > 0; });
  if (taken < 1 || to == swap.end()) return;
  int& taker = stats[to - swap.begin()];
  // The receiver gets no more than the swap names, so points can be lost: 6 taken for a gain of 5
  // leaves one over.
  taker = SaturatingAdd(taker, std::min(*to, taken));
}

// A rate that grows quickly up to 100 points, where it has reached `atKnee`, and slowly beyond.
float Diminishing(int points, float perPoint, float atKnee) {
  constexpr int KNEE = 100;
  constexpr float PER_POINT_BEYOND = 0.001f;
  // For a curve without a jump, `atKnee` has to be 100 times `perPoint`, as 0.5 is for 0.005. With
  // those values 150 points give 0.55.
  return points <= KNEE ? points * perPoint : (points - KNEE) * PER_POINT_BEYOND + atKnee;
}

}  // namespace

// The powers are worked out from the final stats, and the skill's cost from the affinity among
// those powers.
void ZiboState::CalculateAll(const StatModifier& enemyDebuffModifiers) {
  CalculateStats(enemyDebuffModifiers);
  CalculateBattlePower();
  CalculateSkillRequirement();
}

void ZiboState::CalculateStats(const StatModifier& enemyDebuffModifiers) {
  Stats stats = SumInitialStats(*zibo);
  // The initial stats are stored before anything else is added, as GetBaseBattlePowerValues works
  // from them. The tuple_cat turns the array into a tuple that std::tie can take apart.
  std::tie(initialHealth, initialSpeed, initialSkill, initialMorale) = std::tuple_cat(stats);

  Add(stats, PointsOf(zibo->GetPassiveBuffModifiers()));
  // Swaps follow the passive points and come before the debuffs, so how much a stat can give
  // depends on the buffs but not on the enemy. Several swaps run in turn, each on the result of
  // the last.
  for (const StatModifier& swap : zibo->GetPassiveSelfSwapModifiers()) ApplySelfSwap(stats, PointsOf(swap));
  Add(stats, PointsOf(enemyDebuffModifiers));
  // Level scaling comes last, and the range holds after it: for a monster of level 15 the modifier
  // is 1.1, so 290 points become 319 and are cut to 300.
  for (int& stat : stats) stat = std::clamp(RoundToInt(GetLevelModifier() * stat), MIN_STAT, MAX_STAT);
  std::tie(finalHealth, finalSpeed, finalSkill, finalMorale) = std::tuple_cat(stats);
}

float ZiboState::GetLevelModifier() const {
  const int level = zibo->level;
  if (!zibo->isMonster || level <= 0) return 1;
  return level < MONSTER_PAR_LEVEL ? 1 - 0.05f * level : 1 + 0.01f * (level - MONSTER_PAR_LEVEL);
}

// Applies to maximum health only, apart from the level modifier on the stats. A monster of level 3
// that is no boss gets 0.3 of its health; from level 7 on the factor is 1.
float ZiboState::GetHPModifier() const {
  const int level = zibo->level;
  const bool isYoungMonster =
      zibo->isMonster && !zibo->isBoss && level >= 1 && level <= std::ssize(YOUNG_MONSTER_HEALTH);
  return isYoungMonster ? YOUNG_MONSTER_HEALTH[level - 1] : 1;
}

// The assignment replaces just the inherited power values and leaves the creature, its stats and
// its costs alone. The modifier is kept as well, so that the one behind the present powers can be
// read later.
void ZiboState::CalculateBattlePower() {
  calculatedPassiveBuffModifier = zibo->GetPassiveBuffModifiers();
  static_cast<ZiboBattlePowerValues&>(*this) =
      CalculateBattlePowerValues(finalHealth, finalSpeed, finalSkill, finalMorale, calculatedPassiveBuffModifier);
}

// The empty modifier leaves out the passive percentages too, but growth by level still counts,
// since the shared calculation reads the creature's level.
ZiboBattlePowerValues ZiboState::GetBaseBattlePowerValues() const {
  return CalculateBattlePowerValues(initialHealth, initialSpeed, initialSkill, initialMorale, {});
}

// Single precision, and the grouping matters: these figures go into the battle record.
ZiboBattlePowerValues ZiboState::CalculateBattlePowerValues(int health, int speed, int skill, int morale,
                                                            const StatModifier& passiveBuffModifiers) const {
  const StatModifier& buff = passiveBuffModifiers;
  const int level = zibo->level;
  // Level 1 is the starting point with a growth of 1. At level 3 two levels are gained, so growth
  // is 2 and damage growth 2.5.
  const float levelsGained = SaturatingSubtract(level, 1);
  const float growth = levelsGained * 0.5f + 1;
  const float damageGrowth = levelsGained * 0.75f + 1;
  // The level and the flat bonus are added after the percentage and are not scaled by it. At level
  // 3, a skill of 30 has a base of 150; a modifier of 0.2 makes that 180, and the power is 183.
  const auto power = [level](float modifier, float base, int bonus) {
    return SaturatingAdd(SaturatingAdd(level, RoundToInt((1 + modifier) * base)), bonus);
  };
  // Health and morale share one curve, so the knee applies to their sum: 80 and 60 make 140
  // points, which is 0.54.
  const float toughness = Diminishing(SaturatingAdd(health, morale), 0.005f, 0.5f);
  return {
      .maxHealth = RoundToInt((1 + buff.maxHealthModifier) * (GetHPModifier() * 15 * health * growth)),
      .damagePower = power(buff.damagePowerModifier, skill * 2.0f * damageGrowth, 0),
      .healingPower = power(buff.healingPowerModifier, health * 3.0f * growth, 100),
      .shieldingPower = power(buff.shieldingPowerModifier, health * 2.0f * growth, 50),
      .skillAffinity = std::min(MAX_SKILL_AFFINITY, Diminishing(speed, 0.003f, 0.3f) + buff.skillAffinityModifier),
      .dodgeFactor = speed * 0.01f + buff.dodgeFactorModifier,
      .accuracyFactor = morale * 0.01f + buff.accuracyFactorModifier,
      .criticalFactor = std::min(MAX_CRITICAL_FACTOR, Diminishing(morale, 0.005f, 0.5f) + buff.criticalFactorModifier),
      .defenseFactor = std::min(MAX_DEFENSE_FACTOR, toughness + buff.defenseFactorModifier),
  };
}

// Passes the names of everything worn, so the filter in the other overload lets all known
// accessories through.
void ZiboState::CalculateExploreStats(int energyRequired, int stamina, int health) {
  std::vector<std::string> worn;
  for (const EquipmentInstance& accessory : zibo->equipmentInstances) worn.push_back(accessory.alias);
  CalculateExploreStats(energyRequired, stamina, health, worn);
}

void ZiboState::CalculateExploreStats(int energyRequired, int stamina, int health,
                                      const std::vector<std::string>& validAccessoryList) {
  initialExploreEnergyRequired = energyRequired;
  initialExploreStamina = stamina;
  initialExploreHealth = health;
  // The deltas start from zero, so another call replaces the last result and does not add to it.
  deltaExploreEnergyReduction = deltaExploreStamina = deltaExploreHealth = 0;
  for (const EquipmentInstance& worn : zibo->equipmentInstances) {
    const auto accessory = ZiboDatabaseHelper::GetAccessoryBaseByKey(worn.alias);
    // The list only filters what is worn: a listed accessory that is not worn adds nothing, and
    // naming it twice does not double it. Two worn pieces with the same alias both count.
    if (!accessory || std::ranges::count(validAccessoryList, worn.alias) == 0) continue;
    deltaExploreEnergyReduction = SaturatingAdd(deltaExploreEnergyReduction, accessory->reduceEnergy);
    deltaExploreStamina = SaturatingAdd(deltaExploreStamina, accessory->addStamina);
    deltaExploreHealth = SaturatingAdd(deltaExploreHealth, accessory->addHealth);
  }
  finalExploreEnergyRequired = SaturatingSubtract(energyRequired, deltaExploreEnergyReduction);
  finalExploreStamina = SaturatingAdd(stamina, deltaExploreStamina);
  finalExploreHealth = SaturatingAdd(health, deltaExploreHealth);
}

}  // namespace wendle
