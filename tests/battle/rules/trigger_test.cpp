/*
 * Checks which parts' trigger effects fire, for which side, in what order and how often. A test
 * fills setup with creatures whose skills listen for events, calls Begin or BeginListening, and
 * plays a result with Apply. It then reads the displayed texts or the turn's log. Where many
 * events are watched at once, each listener gains a different amount, and Woken turns those
 * amounts back into event names.
 */
#include "staged_battle.h"
#include "support/battle/battle_catalogue.h"

namespace wendle {
namespace {

using enum TriggerEventType;
using testing::ElementsAre;
using Effect = ActiveSkillEffectType;

// The factor scales the effect: a GainMoon of 3 shows "+3", and a Heal of 1 restores the full
// healing power of 221.
ZiboSkillBase On(TriggerEventType event, Effect effect, float factor) {
  return {.triggerEffects = {{"", event, effect, factor}}};
}

class Triggers : public StagedBattle {
 protected:
  // Both sides get a part for every happening, which gains the happening's number in moon.
  void BeginListening() {
    CreatureSheet sheet;
    // The factor is the event's own number, which makes the displayed gain identify the event that
    // woke the part.
    for (const auto event : KindsOf<TriggerEventType>())
      sheet.skills.push_back(On(event, Effect::GainMoon, static_cast<int>(event)));
    setup.player1.zibos = {MakeCreature(sheet)};
    setup.player2.zibos = {MakeCreature(sheet)};
    Begin();
  }
  // Relies on one part per event, whose texts come as three in a row: "1:TRIGGER", "1:GAIN",
  // "1:+3" becomes "1:" and the name of event 3. The conversion accepts the plus sign. Writing the
  // bound as i + 2 keeps the unsigned size from wrapping when fewer than two texts are shown.
  std::vector<std::string> Woken() {
    std::vector<std::string> woken;
    for (std::size_t i = 0; i + 2 < shown.size(); ++i) {
      if (!shown[i].ends_with("TRIGGER")) continue;
      woken.push_back(shown[i].substr(0, 2) +
                      EnumName(static_cast<TriggerEventType>(std::stoi(shown[i + 2].substr(2)))));
    }
    return woken;
  }
};

TEST_F(Triggers, EveryEffectWakesItsSidesLastFirst) {
  BeginListening();
  // One result carries all the effects together. Within an effect the receiving side wakes before
  // the acting one, as with 2:ReceiveDamage ahead of 1:DealCritical and 1:Attack. The exact match
  // also rules out an event that wakes a part twice.
  Apply({.attackDamage = 1,
         .isCritical = true,
         .isDodged = true,
         .breakShieldFactor = 1,
         .stealHealthDamage = 1,
         .healAmount = 1,
         .shieldAmount = 1});
  EXPECT_THAT(Woken(), ElementsAre("2:ReceiveShieldBreak", "1:BreakShield", "2:Dodge", "2:ReceiveDamage",
                                   "1:DealCritical", "1:Attack", "2:ReceiveLifeSteal", "1:LifeSteal", "2:EnemyHeal",
                                   "1:ReceiveHeal", "2:EnemyShield", "1:ReceiveShield"));
}

TEST_F(Triggers, ExplodedGemsAndTheEndOfTheTurnWakeTheMovingSide) {
  BeginListening();
  // Without damage power the broken power gem wakes no Attack or ReceiveDamage, which would
  // otherwise mix with the gem events.
  Hero().zibos[0].damagePower = 0;
  Board().BreakGems({1, 1, 1, 1});
  Settle();
  EXPECT_THAT(Woken(), ElementsAre("1:BreakPower", "1:BreakSun", "1:BreakStar", "1:BreakMoon", "1:EndTurn"));
}

TEST_F(Triggers, APartFiresAllItsMatchingEffectsButOnlyOnceATurn) {
  // The two halves add up to one hit of 61 * (0.5 + 0.5) = 61. The heal never shows, because
  // answering the damage has already used up the part for this turn.
  const ZiboSkillBase thorns{.triggerEffects = {{"", ReceiveDamage, Effect::Damage, 0.5f},
                                                {"", ReceiveDamage, Effect::Damage, 0.5f},
                                                {"", Attack, Effect::Heal, 1}}};
  setup.player1.zibos = {MakeCreature({.skills = {thorns}})};
  setup.player2.zibos = {MakeCreature({.id = "2", .skills = {thorns}})};
  Begin();
  Apply({.attackDamage = 10});
  Apply({.attackDamage = 10});
  // The log runs from the innermost reaction outwards: the hit of 10 wakes side 2's thorns, whose
  // 61 wakes side 1's, and there the chain stops. The second hit finds both parts spent and adds
  // only itself.
  EXPECT_THAT(Logged(), ElementsAre("Damage 1>2 +[] -[] target-[61,0,0]", "Damage 2>1 +[] -[] target-[61,0,0]",
                                    "Damage 1>2 +[] -[] target-[10,0,0]", "Damage 1>2 +[] -[] target-[10,0,0]"));
  // A new turn readies the parts and starts a new log. The hit that may not trigger adds one entry
  // and leaves the parts unspent, so the next one adds three: itself and two reactions.
  State().NextZibo();
  Apply({.attackDamage = 10, .shouldTrigger = false});
  EXPECT_THAT(Logged(), testing::SizeIs(1));
  Apply({.attackDamage = 10});
  EXPECT_THAT(Logged(), testing::SizeIs(4));
}

TEST_F(Triggers, TheLastSlotActsFirst) {
  // The empty middle slot is passed over. Order is reversed within a creature as well: the third
  // slot's heal comes before its gain of 3, and the first slot's gain of 1 comes last.
  setup.player1.zibos = {MakeCreature({.skills = {On(Attack, Effect::GainMoon, 1)}}), nullptr,
                         MakeCreature({.skills = {On(Attack, Effect::GainMoon, 3), On(Attack, Effect::Heal, 1)}})};
  Begin();
  Apply({.attackDamage = 10});
  EXPECT_THAT(shown, ElementsAre("1:ATTACK", "2:-10 HP", "1:TRIGGER", "1:HEAL UP", "1:+221 HP", "1:GAIN", "1:+3",
                                 "1:GAIN", "1:+1"));
}

}  // namespace
}  // namespace wendle
