// A creature's and a team's numbers, as the lobby works them out without a battle.
#include "battle/rules/equipment/meta_helper.h"
#include "staged_battle.h"
#include "support/battle/battle_catalogue.h"
#include "support/battle/equipment.h"

namespace wendle {
namespace {

using enum PassiveSkillEffectType;
using Stats = std::array<int, 4>;

ZiboSkillBase Passive(PassiveSkillEffectType type, float factor) { return {.passiveEffects = {{"", type, factor}}}; }

ZiboState StateOf(const Ref<Zibo>& zibo, const StatModifier& debuff = {}) {
  ZiboState state;
  state.zibo = zibo;
  state.CalculateAll(debuff);
  return state;
}

Stats FinalStats(const ZiboState& state) {
  return {state.finalHealth, state.finalSpeed, state.finalSkill, state.finalMorale};
}

TEST(CreatureStats, SumTheClassThePartsAndTheSpiritGrade) {
  const BattleCatalogue catalogue;
  const auto zibo = MakeCreature({.skills = {Passive(IncHealth, 2.5f), {}, {}}});
  zibo->type = "Plant";
  zibo->spiritGrade = 2;
  zibo->parts[0]->id = BattleCatalogue::PartId(1);
  zibo->parts[0]->evoLevel = 2;
  zibo->parts[1]->id = BattleCatalogue::PartId(2);
  zibo->parts[2]->id = "unknown";
  // The parts get their ids and levels first and StateOf runs afterwards, because the sums need
  // the catalogue's figures for those parts. The unknown id adds nothing.
  ZiboDatabaseHelper::FetchDatabase(std::vector{zibo});

  const ZiboState state = StateOf(zibo);
  EXPECT_EQ((Stats{state.initialHealth, state.initialSpeed, state.initialSkill, state.initialMorale}),
            (Stats{30 + 6 + 6 + 5, 40 + 4 + 3 + 1, 30 + 2 + 6 + 4, 35 + 2 + 2 + 1}));
  // Health 47 plus 2.5 ends at 49, so the half point is lost. The base powers below still use 47,
  // the final ones 49.
  EXPECT_EQ(FinalStats(state), (Stats{49, 48, 42, 40}));
  EXPECT_EQ(state.GetBaseBattlePowerValues().maxHealth, 15 * 47);
  EXPECT_EQ(state.GetFinalBattlePowerValues().maxHealth, 15 * 49);
}

TEST(CreatureStats, SwapsLeaveOnePointAndDebuffsComeAfterThem) {
  const auto swaps = {Passive(SwapHealthToSpeed, 10), Passive(SwapHealthToSkill, 5)};
  // Only 7 of the 10 points can leave a health of 8, as one must stay. Speed goes from 20 to 27
  // and the second swap finds nothing to take.
  EXPECT_EQ(FinalStats(StateOf(MakeCreature({.health = 8, .skills = swaps}))), (Stats{1, 27, 30, 20}));
  // The swaps bring health from 40 to 30 to 25, then the debuff to 20. Skill would reach 304 but
  // stops at 300, and morale, 20 less 50, stops at 1.
  EXPECT_EQ(
      FinalStats(StateOf(MakeCreature({.skill = 299, .skills = swaps}), {.healthModifier = -5, .moraleModifier = -50})),
      (Stats{20, 30, 300, 1}));
}

TEST(CreatureStats, MonstersScaleWithTheirLevel) {
  struct Case {
    int level;
    bool isBoss;
    int health, maxHealth;
  };
  // Full health is 15 * health * (1 + (level - 1) / 2). A common monster gets a share of it that
  // rises with its level: 0.2 at level 1 (570 becomes 114), 0.4 at 4, 0.55 at 5, 0.75 at 6, and
  // all of it at 7 and 10. The boss at level 4 already has the full 1200.
  for (const Case test : {Case{1, false, 38, 114},
                          {4, false, 32, 480},
                          {4, true, 32, 1200},
                          {5, false, 40, 990},
                          {6, false, 40, 1575},
                          {7, false, 41, 2460},
                          {10, false, 42, 3465}}) {
    const auto monster = MakeCreature({.level = test.level});
    monster->isMonster = true;
    monster->isBoss = test.isBoss;
    EXPECT_EQ(StateOf(monster).finalHealth, test.health) << test.level;
    EXPECT_EQ(StateOf(monster).maxHealth, test.maxHealth) << test.level;
  }
}

TEST(CreaturePowers, FollowFromStatsLevelAndPassiveSkills) {
  const ZiboState state = StateOf(MakeCreature({.health = 60,
                                                .speed = 101,
                                                .skill = 45,
                                                .morale = 40,
                                                .level = 10,
                                                .skills = {Passive(IncMaxHealth, 0.1f), Passive(IncDamage, 0.15f)}}));
  // 5.5 is the growth at level 10, 1 + 9 / 2; damage grows faster, to 7.75. The 10 that leads the
  // three powers below is the level itself.
  EXPECT_EQ(state.maxHealth, 5445);      // 1.1 * 15 * 60 * 5.5
  EXPECT_EQ(state.damagePower, 812);     // 10 + round(1.15 * 90 * 7.75)
  EXPECT_EQ(state.shieldingPower, 720);  // 10 + 120 * 5.5 + 50
  EXPECT_EQ(state.healingPower, 1100);   // 10 + 180 * 5.5 + 100
  // Affinity gains 0.003 for a point of speed up to 100 and 0.001 beyond, so 101 gives 0.301.
  // Dodge does not slow down there: 101 gives 1.01.
  EXPECT_FLOAT_EQ(state.skillAffinity, 0.301f);
  EXPECT_FLOAT_EQ(state.dodgeFactor, 1.01f);
  EXPECT_FLOAT_EQ(state.accuracyFactor, 0.4f);
  EXPECT_FLOAT_EQ(state.criticalFactor, 0.2f);
  EXPECT_FLOAT_EQ(state.defenseFactor, 0.5f);

  const auto strong = state.CalculateBattlePowerValues(100, 20, 20, 150, {});
  // Morale counts for less above 100 too: 100 * 0.005 + 50 * 0.001 = 0.55.
  EXPECT_FLOAT_EQ(strong.criticalFactor, 0.55f);
  EXPECT_FLOAT_EQ(strong.defenseFactor, 0.65f);
  const auto capped = state.CalculateBattlePowerValues(
      1, 1, 1, 1, {.skillAffinityModifier = 5, .criticalFactorModifier = 5, .defenseFactorModifier = 5});
  EXPECT_EQ(std::tuple(capped.skillAffinity, capped.criticalFactor, capped.defenseFactor),
            std::tuple(0.8f, 1.0f, 0.9f));
}

TEST(SkillCost, FallsWithAffinityAndGrowsWithEveryCast) {
  ZiboState state = StateOf(MakeCreature(
      {.speed = 90, .affinity = ZiboGemType::Star, .skills = {{.moonReq = 6, .starReq = 6}, {.sunReq = 3}}}));
  EXPECT_EQ(state.initialSkillRequirement, BoardModifier(6, 6, 3, 0));
  // Costs round up after the discount: moon 4.38 to 5, star 3.78 to 4, sun 2.19 to 3.
  EXPECT_EQ(state.finalSkillRequirement, BoardModifier(5, 4, 3, 0));  // 27% off, and 37% off star
  EXPECT_TRUE(state.VerifyResourceRequired({5, 4, 3}));
  // A surplus of two kinds does not make up for the sun, where 2 is short of 3.
  EXPECT_FALSE(state.VerifyResourceRequired({99, 99, 2}));

  state.skillCastCount = 1;
  state.RecalculateSkillRequirement();
  EXPECT_EQ(state.realTimeSkillRequirement, BoardModifier(8, 6, 4, 0));  // 7.5 and 4.5 go to the even side
  // The cost is worked out afresh from the final requirement, with half of it added for each cast:
  // moon is 5 * 2 = 10, not a further step up from the rounded 8.
  state.skillCastCount = 2;
  state.RecalculateSkillRequirement();
  EXPECT_EQ(state.realTimeSkillRequirement, BoardModifier(10, 8, 6, 0));
}

TEST(ExploreStats, CountTheAccessoriesThatAreAllowed) {
  const BattleCatalogue catalogue;
  ZiboState state = StateOf(MakeCreature({}));
  state.zibo->equipmentInstances = {{"feet", "boots"}, {"back", "cloak"}, {"head", "unknown"}};
  const auto figures = [&] {
    return std::tuple(state.finalExploreEnergyRequired, state.finalExploreStamina, state.finalExploreHealth);
  };
  // Without a list both known accessories count: the boots take off 1 energy and add 3 stamina,
  // the cloak takes off 5 energy and adds 1 stamina and 2 health. Energy may fall below zero. The
  // empty list in the last call allows none.
  state.CalculateExploreStats(5, 10, 3);
  EXPECT_EQ(figures(), std::tuple(-1, 14, 5));
  state.CalculateExploreStats(5, 10, 3, {"boots"});
  EXPECT_EQ(figures(), std::tuple(4, 13, 3));
  state.CalculateExploreStats(5, 10, 3, {});
  EXPECT_EQ(figures(), std::tuple(5, 10, 3));
}

TEST(TeamPool, SumsAndAveragesItsCreaturesAndCanBeReused) {
  const auto first = MakeCreature({.health = 11, .speed = 10});
  PlayerState side;
  side.AddZibos({first, nullptr, MakeCreature({.health = 8, .speed = 40})});
  side.SetMetas({MakeCrystal({{MetaTraitType::IncHealth, 2}})});
  side.SetConfigs("a,,c,d");
  side.InitializeZibos();
  // 15 * (11 + 2 + 8): the crystal raises the first creature only. The empty slot is left out of
  // the average too, so dodge is (0.1 + 0.4) / 2.
  EXPECT_EQ(side.maxHealth, 315);
  EXPECT_EQ(side.maxShield, 158);
  EXPECT_EQ(side.totalDamagePower, 122);
  EXPECT_FLOAT_EQ(side.totalDodgeFactor, 0.25f);
  EXPECT_EQ(side.playerPlantCount, 2);
  // The empty second entry keeps its place, so the third slot gets c.
  EXPECT_EQ(side.zibos[2].config, "c");

  side.RemoveZibos();
  side.InitializeZibos();
  // The average over no creatures has to be 0 and not the result of a division by zero.
  EXPECT_EQ(side.totalDodgeFactor, 0);
  side.AddZibos({MakeCreature({})});
  side.SetMetas({MakeCrystal({{MetaTraitType::IncSpeed, 9}})});
  EXPECT_FALSE(first->GetMetaObj()) << "it must not gain its successor's crystal";
}

TEST(MetaCrystals, SuitACreatureByItsClass) {
  const auto glacier = MakeCrystal({});
  const auto ofType = [](const char* type) { return MakeRef<Zibo>(Zibo{.type = type}); };
  // The class is matched without regard to upper and lower case.
  EXPECT_TRUE(MetaHelper::IsMetaCompatibleWithZibo(glacier, ofType("bird")));
  EXPECT_FALSE(MetaHelper::IsMetaCompatibleWithZibo(glacier, ofType("Mech")));
  EXPECT_FALSE(MetaHelper::IsMetaCompatibleWithZibo(nullptr, ofType("Bird")));
  EXPECT_EQ(MetaHelper::GetMetaTypeForZibo(ofType("Mech")), "Fiery");
  EXPECT_EQ(MetaHelper::GetMetaTypeForZibo(MakeCreature({})), "Cresence");
  EXPECT_EQ(MetaHelper::GetMetaTypeForZibo(ofType("Dragon")), "");
  EXPECT_EQ(MetaHelper::GetMetaTypeForZibo(nullptr), "");
}

}  // namespace
}  // namespace wendle
