// What skills, triggers and equipment work out to.
#include "staged_battle.h"
#include "support/battle/equipment.h"

namespace wendle {
namespace {

using enum ActiveSkillEffectType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Effects = std::vector<std::pair<ActiveSkillEffectType, float>>;

class Actions : public StagedBattle {
 protected:
  // Gives each effect a skill of its own, so a cast has to sum across skills. Anything else in
  // setup must be in place before the call, because it begins the battle; the texts shown at the
  // start are then cleared.
  void BeginWith(const Effects& effects, const std::vector<std::pair<MetaTraitType, float>>& perks = {}) {
    CreatureSheet sheet;
    for (const auto& [type, factor] : effects) sheet.skills.push_back({.activeEffects = {{"", type, factor}}});
    setup.player1.zibos = {MakeCreature(sheet)};
    setup.player1.metas = {MakeCrystal(perks)};
    Begin();
    shown.clear();
  }
  ZiboState& Actor() { return Hero().zibos[0]; }
  BattleActionResult Cast(float damageModifier = 1) { return Actor().CalculateSkillCastResult(Foe(), damageModifier); }
};

TEST_F(Actions, ASkillSumsItsFactorsAndOnlyDamageGrowsWithTheRounds) {
  BeginWith({{Damage, 1}, {Damage, 0.5f}, {Heal, 0.5f}, {Shield, 0.5f}, {StealHealth, 0.5f}, {BreakShield, 1.6f}});
  const BattleActionResult result = Cast(1.5f);
  // Halves round to the even neighbour, before the modifier applies: 1.5 * 61 = 91.5 becomes 92,
  // and 92 * 1.5 is 138. The heal's 110.5 goes down to 110 and the shield's 65.5 up to 66, both
  // untouched by the modifier.
  EXPECT_EQ(result.attackDamage, 138);      // round(91.5) * 1.5
  EXPECT_EQ(result.healAmount, 110);        // 110.5
  EXPECT_EQ(result.shieldAmount, 66);       // 65.5
  // The quotient is 95.6, rounded to 96; half of that times 1.5 is 72.
  EXPECT_EQ(result.stealHealthDamage, 72);  // 0.5 * round(2 * 61 * 221 / 282) * 1.5
  EXPECT_EQ(result.stealHealthHeal, 72);
  EXPECT_EQ(result.breakShieldFactor, 1);
  EXPECT_EQ(Hero().currentShield, 66) << "a side starts with the shields of its skills";
}

TEST_F(Actions, EveryResourceEffectNamesItsColour) {
  BeginWith({{GainMoon, 1},
             {GainStar, 2.5f},
             {GainSun, 3},
             {DestroyMoon, 4},
             {DestroyStar, 5},
             {DestroySun, 6},
             {BreakMoon, 1},
             {BreakStar, 2},
             {BreakSun, 3},
             {BreakPower, 4},
             {StealMoon, 1},
             {StealStar, 2},
             {StealSun, 3},
             {ConvertMoonToStar, 1},
             {ConvertMoonToSun, 1},
             {ConvertStarToMoon, 1},
             {ConvertStarToSun, 1},
             {ConvertSunToMoon, 1},
             {ConvertSunToStar, 1}});
  const BattleActionResult result = Cast();
  // The four places are moon, star, sun and power. In a transfer the first modifier is given up
  // and the second gained, so {moon, star} turns a moon into a star.
  const BoardModifier moon(1, 0, 0, 0), star(0, 1, 0, 0), sun(0, 0, 1, 0);
  using Transfers = std::vector<ResourceTransfer>;
  EXPECT_EQ(result.attackDamage, 0);
  EXPECT_EQ(result.gainResources, BoardModifier(1, 2, 3, 0));
  EXPECT_EQ(result.destroyResources, BoardModifier(4, 5, 6, 0));
  EXPECT_EQ(result.breakBoardGems, BoardModifier(1, 2, 3, 4));
  EXPECT_EQ(result.stealResources,
            (Transfers{{moon, moon}, {{0, 2, 0, 0}, {0, 2, 0, 0}}, {{0, 0, 3, 0}, {0, 0, 3, 0}}}));
  EXPECT_EQ(result.convertResources,
            (Transfers{{moon, star}, {moon, sun}, {star, moon}, {star, sun}, {sun, moon}, {sun, star}}));
}

TEST_F(Actions, ARandomEffectPicksOneColourButRandomBreaksOneForEachGem) {
  BeginWith({{GainRandom, 2.5f}, {StealRandom, 3}, {BreakRandom, 60}});
  const BattleActionResult result = Cast();
  EXPECT_THAT(result.gainResources.gemModifiers, UnorderedElementsAre(2, 0, 0, 0));
  EXPECT_EQ(result.stealResources.at(0).gain, result.stealResources.at(0).reduce);
  const auto [moon, star, sun, power] = result.breakBoardGems.gemModifiers;
  EXPECT_EQ(moon + star + sun, 60);
  // With equal chances, one of the three colours would miss all 60 draws less than once in
  // 10,000,000,000 runs, so a zero here means the gems were not drawn one by one.
  EXPECT_GT(moon * star * sun, 0);
}

TEST_F(Actions, SurgesTheBerserkerAndTheManaCoreRaiseThePowers) {
  using Perk = MetaTraitType;
  using Mana = ManaCoreEffectType;
  // The steps at 0, 5 and 10 are thresholds on the moons held: 7 moons reach the step at 5, whose
  // 0.2 replaces the 0.1 below it.
  setup.player1.manaCores = {
      MakeManaCore("Moon", {{Mana::Damage, 0, 0.1f}, {Mana::Damage, 5, 0.2f}, {Mana::Damage, 10, 9}})};
  BeginWith({{Damage, 2}, {Heal, 1}, {Shield, 1}}, {{Perk::MightSurge, 0.2f},
                                                    {Perk::MightSurge, 9},
                                                    {Perk::Berserker, 0.1f},
                                                    {Perk::HealSurge, 0.4f},
                                                    {Perk::ShieldSurge, 0.8f}});
  Hero().resources = {7, 20, 3};
  Hero().currentHealth = 450;
  const BattleActionResult result = Cast();
  // Might Surge gives 1.5 * 0.2 = 30%, so the second such perk, of 9, adds nothing. Berserker's
  // 55% is a running sum, 0.3 plus its own 0.25. With the core's 0.2 the power is 1.75 * 61 =
  // 106.75, rounded to 107 before the skill doubles it.
  EXPECT_THAT(shown, ElementsAre("1:MIGHT SURGE 30%", "1:BERSERKER 55%", "1:MANA RUNE 20%", "1:HEAL SURGE 60%",
                                 "1:SHIELD SURGE 120%"));
  EXPECT_EQ(result.attackDamage, 214);  // round(1.75 * 61) * 2
  EXPECT_EQ(result.healAmount, 354);    // 1.6 * 221
  EXPECT_EQ(result.shieldAmount, 288);  // 2.2 * 131
}

TEST_F(Actions, APiercerStrikesWithTheBreakThatFindsNoShield) {
  // With no shield standing, half of 61 is 30.5, rounded to 30. Against a shield only the part of
  // the factor above 1 strikes: 0.6 * 0.5 * 61 = 18.3 gives 18, and a factor of exactly 1 gives
  // nothing.
  for (const auto& [factor, shield, damage] : {std::tuple(1.0f, 0, 30), {1.0f, 10, 0}, {1.6f, 10, 18}}) {
    BeginWith({{BreakShield, factor}}, {{MetaTraitType::Piercer, 0.5f}});
    Foe().currentShield = shield;
    EXPECT_EQ(Cast().attackDamage, damage);
  }
  EXPECT_THAT(shown, ElementsAre("1:PIERCER 30%"));
}

TEST_F(Actions, ShieldBashOverhealAndAssassin) {
  using Perk = MetaTraitType;
  BeginWith({{Damage, 1}, {Heal, 1}}, {{Perk::ShieldBash, 0.5f}, {Perk::Overheal, 0.5f}, {Perk::Assassin, 0.25f}});
  Hero().currentShield = 50;
  Hero().currentHealth = 579;
  const BattleActionResult result = Cast();
  // Half of the shield of 50 adds 25 to 61, making 86. The heal of 221 on 579 health passes the
  // maximum of 600 by 200, and half of that becomes shield.
  EXPECT_THAT(shown, ElementsAre("1:SHIELDBASH 25", "1:OVERHEAL 100", "1:ASSASSIN 25%"));
  EXPECT_EQ(std::tuple(result.attackDamage, result.shieldAmount, result.ignoreDefense), std::tuple(86, 100, 0.25f));

  // Half of 300 would add 150, but the cap is the damage itself, 61. At 1 health the heal leaves
  // no excess, so no shield comes of it.
  Hero().currentShield = 300;
  Hero().currentHealth = 1;
  EXPECT_EQ(Cast().attackDamage, 122) << "a bash at most doubles the damage";
  EXPECT_EQ(Cast().shieldAmount, 0);
}

TEST_F(Actions, OverloadScalesTriggersAloneAndTriggersBreakNoGems) {
  const std::vector<TriggerSkillEffectBase> effects{{.triggerEffectType = Damage, .factor = 1},
                                                    {.triggerEffectType = BreakMoon, .factor = 3}};
  // The overload is held between 1 and 3: 0.5 leaves 61 as it is, and 5 gives 3 * 61 = 183.
  for (const auto& [overload, damage] : {std::pair(0.5f, 61), {2, 122}, {5, 183}}) {
    setup.gameModes = {{.type = "TriggerOverload", .factor = overload}};
    BeginWith({{Damage, 1}});
    const BattleActionResult result = Actor().CalculateTriggerEventResult(effects, Foe(), 1);
    EXPECT_EQ(result.attackDamage, damage);
    EXPECT_FALSE(result.breakBoardGems.HasValues());
    EXPECT_EQ(Cast().attackDamage, 61);
  }
}

TEST_F(Actions, APrimalCoreReplacesThePowerAttackAndCutsItsSums) {
  using Primal = PrimalEffectType;
  setup.player1.primalCores = {MakePrimalCore({{Primal::Damage, 0.5f},
                                               {Primal::Heal, 0.1f},
                                               {Primal::Shield, 0.2f},
                                               {Primal::StealHealth, 0.25f},
                                               {Primal::BreakShield, 0.5f},
                                               {Primal::GainMoon, 0.3f},
                                               {Primal::GainStar, 0.3f},
                                               {Primal::GainStar, 0.3f},
                                               {Primal::GainSun, 1},
                                               {Primal::DestroyMoon, 1},
                                               {Primal::DestroyStar, 2},
                                               {Primal::DestroySun, 0.6f},
                                               {Primal::StealSun, 0.6f}})};
  BeginWith({}, {{MetaTraitType::Assassin, 0.25f}});
  // Each factor is multiplied by the 3 gems: damage is 0.5 * 3 * 61 = 91.5, rounded to 92.
  const BattleActionResult result = Actor().CalculatePowerGemResult(3, Foe(), 1);
  EXPECT_EQ(std::tuple(result.attackDamage, result.healAmount, result.shieldAmount, result.stealHealthDamage),
            std::tuple(92, 66, 79, 72));
  EXPECT_EQ(result.breakShieldFactor, 1);
  // Effects of one colour are summed before the fraction is cut: the stars' 0.6 * 3 = 1.8 gives 1,
  // the moon's 0.9 gives 0. The steal below is rounded instead, so its 1.8 gives 2.
  EXPECT_EQ(result.gainResources, BoardModifier(0, 1, 3, 0));
  EXPECT_EQ(result.destroyResources, BoardModifier(3, 6, 1, 0));
  EXPECT_EQ(result.stealResources.at(0).gain, BoardModifier(0, 0, 2, 0));
  EXPECT_EQ(result.ignoreDefense, 0.25f);
  // The Assassin perk sets ignoreDefense here too, but unlike in a cast it is not announced.
  EXPECT_THAT(shown, testing::IsEmpty());
}

TEST_F(Actions, ResourcesMoveAsFarAsTheStocksAllow) {
  setup.gameModes = {{.type = "Resourceful", .factor = 1.5f}};
  Begin();
  Hero().resources = {1, 0, 0};
  Foe().resources = {3, 2, 0};
  Apply({.gainResources = {0, 3, 0, 5},
         .destroyResources = {5, 0, 0, 0},
         .convertResources = {{{2, 0, 0, 0}, {0, 0, 3, 0}}, {{}, {0, 4, 0, 0}}},
         .stealResources = {{{0, 3, 0, 0}, {0, 5, 0, 0}}}});
  // The 3 stars gained become 4.5, rounded to 4. The conversion finds 1 moon of the 2 it asks for,
  // so its 3 suns shrink to 1.5, rounded to 2, and the mode raises them to 3. The steal is limited
  // to the foe's 2 stars and gets no bonus. The destruction shows the 5 asked for, though the foe
  // holds 3.
  EXPECT_THAT(shown, ElementsAre("1:GAIN", "1:+4", "1:CONVERT", "1:-1", "1:+3", "1:CONVERT", "1:+12", "1:STEAL", "2:-2",
                                 "1:+2", "1:DESTROY", "2:-5"));
  EXPECT_EQ(Hero().resources, (Resources{0, 18, 3}));
  EXPECT_EQ(Foe().resources, (Resources{0, 0, 0}));
  EXPECT_THAT(Logged(), ElementsAre("GainResources 1>2 +[0,3,0,5] -[] target-[]",
                                    "ConvertResources 1>2 +[0,8,2,0] -[1,0,0,0] target-[]",
                                    "StealResources 1>2 +[0,2,0,0] -[] target-[0,2,0,0]",
                                    "DestroyResources 1>2 +[] -[] target-[5,0,0,0]"));
}

}  // namespace
}  // namespace wendle
