// Filling a side's slots, and pooling its creatures.
#include <algorithm>
#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"
#include "battle/rules/battle.h"
#include "battle/rules/state/player_state.h"

namespace wendle {
namespace {

// In the order of ZiboClass.
constexpr std::array CLASS_COUNTERS{
    &PlayerStatistics::playerPlantCount,   &PlayerStatistics::playerReptileCount, &PlayerStatistics::playerDuskCount,
    &PlayerStatistics::playerBeastCount,   &PlayerStatistics::playerBugCount,     &PlayerStatistics::playerMechCount,
    &PlayerStatistics::playerAquaticCount, &PlayerStatistics::playerBirdCount,    &PlayerStatistics::playerDawnCount};

// The slot's entry of a list that may be too short.
template <class T>
T EntryOf(const std::vector<T>& list, const ZiboState& slot) {
  // A list of two gives slot 2 a default value: a null reference or an empty text.
  return slot.ziboIndex < std::ssize(list) ? list[slot.ziboIndex] : T{};
}

// Takes the getter as a member pointer, so one loop serves all three passive sums. A side without
// creatures gives a default modifier.
template <class Modifier>
Modifier Sum(const PlayerState& side, Modifier (Zibo::*getModifier)() const) {
  Modifier sum;
  for (const ZiboState& creature : side.Creatures()) sum.MergeModifier((*creature.zibo.*getModifier)());
  return sum;
}

// Divides by the creatures present, not by the slots. Two creatures with 0.1 and 0.3 average 0.2,
// and an empty side gives 0 instead of a division by zero.
float Average(const PlayerState& side, float ZiboBattlePowerValues::*factor) {
  float sum = 0;
  int count = 0;
  for (const ZiboState& creature : side.Creatures()) {
    sum += creature.*factor;
    ++count;
  }
  return count > 0 ? sum / count : 0;
}

}  // namespace

// Each slot points back to this side, so a copied or moved side would leave its slots pointing at
// the old one.
PlayerState::PlayerState(Battle* battle) : battle_(battle) {
  for (int index = 0; index < SLOT_COUNT; ++index) {
    zibos[index].playerState = this;
    zibos[index].ziboIndex = index;
  }
}

void PlayerState::AddZibos(const std::vector<Ref<Zibo>>& ziboList) {
  // Goes through every slot, not only the filled ones, so a shorter list also clears creatures
  // from an earlier call.
  for (ZiboState& slot : zibos) {
    const Ref<Zibo> zibo = EntryOf(ziboList, slot);
    // A creature counts only with a class entry, which CountZiboClass reads without a check of its
    // own.
    slot.hasZibo = zibo && !zibo->id.empty() && zibo->ziboBase;
    slot.zibo = slot.hasZibo ? zibo : nullptr;
    if (slot.hasZibo) CountZiboClass(*zibo);
  }
}

void PlayerState::RemoveZibos() { AddZibos({}); }

void PlayerState::CountZiboClass(const Zibo& zibo) {
  const auto index = static_cast<std::size_t>(zibo.ziboBase->ziboClass);
  // The list must keep the order of ZiboClass. A value outside it is not counted; a negative one
  // turns into a huge index and fails the same test.
  if (index < CLASS_COUNTERS.size()) ++(this->*CLASS_COUNTERS[index]);
}

void PlayerState::SetPrimalCores(const std::vector<Ref<PrimalCoreObj>>& primalCoreList) {
  for (ZiboState& creature : Creatures()) {
    // The creature gets a pointer into this side's own array, so the holder must outlive its use
    // by the creature. A null entry clears the pointer.
    PrimalCore& holder = primalCores_[creature.ziboIndex];
    holder.primalCoreObj = EntryOf(primalCoreList, creature);
    creature.zibo->primalCore = holder.primalCoreObj ? &holder : nullptr;
  }
}

void PlayerState::SetManaCores(const std::vector<Ref<ManaCoreObj>>& manaCoreList) {
  // New cores may grant their start resources again.
  manaCoreStartEffectsApplied_ = false;
  for (ZiboState& creature : Creatures()) creature.zibo->manaCore = EntryOf(manaCoreList, creature);
}

void PlayerState::SetMetas(const std::vector<Ref<MetaObj>>& metaList) {
  for (ZiboState& creature : Creatures()) {
    // A screen reuses its side. A new holder keeps the slot's earlier creature from gaining this one's crystal.
    const auto& holder = metas_[creature.ziboIndex] = std::make_unique<Meta>();
    holder->metaObj = EntryOf(metaList, creature);
    creature.zibo->meta = holder->metaObj ? holder.get() : nullptr;
  }
}

void PlayerState::SetConfigs(const std::string& configString) {
  const auto configs = Split(configString, ',');
  for (ZiboState& slot : zibos) {
    // A missing or empty text leaves the slot's earlier config in place.
    if (const std::string config = EntryOf(configs, slot); !config.empty()) slot.config = config;
  }
}

void PlayerState::SetSkills(const std::string& skillsString) {
  const auto skills = Split(skillsString.empty() ? "null,null,null" : skillsString, ',');
  for (ZiboState& creature : Creatures()) {
    // A list that is too short leaves the skills of the remaining creatures as they were.
    if (creature.ziboIndex < std::ssize(skills)) creature.zibo->SetSkill(skills[creature.ziboIndex]);
  }
}

void PlayerState::InitializeZibos(const StatModifier& enemyDebuffModifiers) {
  int health = 0;
  // Reset first, so that setting up the same side again does not add to the old sum.
  totalDamagePower = 0;
  for (ZiboState& creature : Creatures()) {
    // Must come before the sums here and the averages below, which read the values it works out.
    creature.CalculateAll(enemyDebuffModifiers);
    health = SaturatingAdd(health, creature.maxHealth);
    totalDamagePower = SaturatingAdd(totalDamagePower, creature.damagePower);
  }
  // A level below 0 gives negative health, and with it a negative cap on the shield.
  health = std::max(health, 0);
  SetHealthPool(health, health);
  // SetHealthPool does not touch the current shield, so it is cleared here and the battle can add
  // its own afterwards.
  currentShield = 0;
  totalDodgeFactor = Average(*this, &ZiboState::dodgeFactor);
  totalAccuracyFactor = Average(*this, &ZiboState::accuracyFactor);
  totalCriticalFactor = Average(*this, &ZiboState::criticalFactor);
  totalDefenseFactor = Average(*this, &ZiboState::defenseFactor);
}

StatModifier PlayerState::GetPassiveBuffModifiers() const { return Sum(*this, &Zibo::GetPassiveBuffModifiers); }

StatModifier PlayerState::GetPassiveEnemyDebuffModifiers() const {
  return Sum(*this, &Zibo::GetPassiveEnemyDebuffModifiers);
}

BoardModifier PlayerState::GetPassiveBoardModifiers() const { return Sum(*this, &Zibo::GetPassiveBoardModifiers); }

// Opponent, Modes and the display methods all come through here, so calling them on a side set up
// without a battle throws instead of following a null pointer.
Battle& PlayerState::GetBattle() const {
  if (!battle_) throw std::logic_error("This side is not in a battle.");
  return *battle_;
}

PlayerState& PlayerState::Opponent() const {
  BattleState& state = GetBattle().battleState;
  // Compares addresses, not playerIndex, so it works before the indexes are set.
  return this == &state.player1 ? state.player2 : state.player1;
}

const GameModes& PlayerState::Modes() const { return GetBattle().battleState.gameModes; }

}  // namespace wendle
