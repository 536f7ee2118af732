// The modifiers of a whole skill, crystal or creature.
#include <algorithm>
#include <functional>
#include <iterator>

#include "data/catalogue/bases.h"
#include "data/records/creature/zibo.h"

namespace wendle {
namespace {

// Generic, because effects, traits, skills and crystals share these method names without sharing a
// class.
constexpr auto BUFF = [](const auto& source) { return source.GetPassiveBuffModifiers(); };
constexpr auto DEBUFF = [](const auto& source) { return source.GetPassiveEnemyDebuffModifiers(); };
constexpr auto BOARD = [](const auto& source) { return source.GetPassiveBoardModifiers(); };

// Starts from a default value, so an empty list gives zeros. The getter's return type decides
// whether stats or gems are summed.
template <class Source, class Getter>
auto Sum(const std::vector<Source>& sources, Getter modifierOf) {
  std::invoke_result_t<Getter, Source> sum;
  for (const Source& source : sources) sum.MergeModifier(modifierOf(source));
  return sum;
}

// Adds an entry for each source, all zeros where the source is not a swap, so the length of the
// list is not the number of swaps.
template <class Source>
std::vector<StatModifier> ListSwaps(const std::vector<Source>& sources) {
  std::vector<StatModifier> swaps;
  for (const Source& source : sources) swaps.push_back(source.GetPassiveSelfSwapModifiers());
  return swaps;
}

// The creature is const, but its parts are reached through `Ref`s and can change:
// `GetZiboSkillBase` may look a skill up here and store it on the part. The `Ref`s in `parts` must
// not be empty.
template <class Visit>
void ForEachSkill(const Zibo& zibo, Visit visit) {
  for (const auto& part : zibo.parts) {
    if (const auto skill = part->GetZiboSkillBase(zibo.isMonster)) visit(*skill);
  }
}

// The parts' skills, and then the crystal when it is one that the catalogue names.
template <class Visit>
void ForEachSource(const Zibo& zibo, Visit visit) {
  ForEachSkill(zibo, visit);
  const auto crystal = zibo.GetMetaObj();
  // The checks run from left to right, so the name is read only once the crystal and its base are
  // known to exist.
  if (crystal && crystal->metaBaseObj && !crystal->metaBaseObj->name.empty()) visit(*crystal);
}

template <class Getter>
auto Sum(const Zibo& zibo, Getter modifierOf) {
  // `ZiboSkillBase` only supplies the result type here; the same getter on `MetaObj` returns the
  // same type, so one sum takes in both.
  std::invoke_result_t<Getter, ZiboSkillBase> sum;
  ForEachSource(zibo, [&](const auto& source) { sum.MergeModifier(modifierOf(source)); });
  return sum;
}

}  // namespace

// Only `passiveEffects` count in these sums; active and trigger effects add nothing.
StatModifier ZiboSkillBase::GetPassiveBuffModifiers() const { return Sum(passiveEffects, BUFF); }
std::vector<StatModifier> ZiboSkillBase::GetPassiveSelfSwapModifiers() const { return ListSwaps(passiveEffects); }
StatModifier ZiboSkillBase::GetPassiveEnemyDebuffModifiers() const { return Sum(passiveEffects, DEBUFF); }
BoardModifier ZiboSkillBase::GetPassiveBoardModifiers() const { return Sum(passiveEffects, BOARD); }
// In the order moon, star, sun, power. A skill has no power requirement, hence the fixed zero.
BoardModifier ZiboSkillBase::GetSkillRequirement() const { return {moonReq, starReq, sunReq, 0}; }

StatModifier MetaObj::GetPassiveBuffModifiers() const { return Sum(traits, BUFF); }
std::vector<StatModifier> MetaObj::GetPassiveSelfSwapModifiers() const { return ListSwaps(traits); }
StatModifier MetaObj::GetPassiveEnemyDebuffModifiers() const { return Sum(traits, DEBUFF); }
BoardModifier MetaObj::GetPassiveBoardModifiers() const { return Sum(traits, BOARD); }

StatModifier Zibo::GetPassiveBuffModifiers() const { return Sum(*this, BUFF); }
StatModifier Zibo::GetPassiveEnemyDebuffModifiers() const { return Sum(*this, DEBUFF); }
BoardModifier Zibo::GetPassiveBoardModifiers() const { return Sum(*this, BOARD); }

// Swaps stay a list and are not merged, because a sum would lose them: health to speed by 2 and
// speed to health by 2 would cancel out to nothing.
std::vector<StatModifier> Zibo::GetPassiveSelfSwapModifiers() const {
  std::vector<StatModifier> swaps;
  ForEachSource(*this, [&](const auto& source) {
    std::ranges::copy(source.GetPassiveSelfSwapModifiers(), std::back_inserter(swaps));
  });
  return swaps;
}

BoardModifier Zibo::GetSkillRequirement() const {
  BoardModifier cost;
  // Goes over the skills alone, since a crystal has no gem cost. Skills that need [1,0,2,0] and
  // [0,1,1,0] give [1,1,3,0].
  ForEachSkill(*this, [&](const ZiboSkillBase& skill) { cost.MergeModifier(skill.GetSkillRequirement()); });
  return cost;
}

}  // namespace wendle
