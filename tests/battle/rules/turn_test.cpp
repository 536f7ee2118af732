// The start of a battle, its turns and rounds, skill casts and its end.
#include <limits>

#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/turn_events.h"
#include "battle/rules/record/battle_record.h"
#include "staged_battle.h"
#include "support/base/test_environment.h"
#include "support/battle/equipment.h"

namespace wendle {
namespace {

using testing::ElementsAre;

class Turns : public StagedBattle {
 protected:
  // Passes turns without playing them. With one creature a side and one turn each, a round takes
  // two calls.
  void NextRound() {
    const int round = State().roundCount;
    while (State().roundCount == round) State().NextZibo();
  }
  void BeginAsCaster() {
    // The skill costs 4 moon at first and deals the full damage power of 61.
    setup.player1.zibos = {
        MakeCreature({.skills = {{.moonReq = 4, .activeEffects = {{"", ActiveSkillEffectType::Damage, 1}}}}})};
    Begin();
  }
  ZiboState& Caster() { return Hero().zibos[0]; }
};

TEST_F(Turns, GoBySpeedAndThenById) {
  setup.player1.zibos = {MakeCreature({.id = "20", .speed = 40}), MakeCreature({.id = "10", .speed = 40}),
                         MakeCreature({.id = "30", .speed = 50})};
  setup.player2.zibos = {MakeCreature({.id = "40", .speed = 45}), MakeCreature({.id = "99999999999", .speed = 40})};
  // Setup shares its creatures by reference, so this can still be changed until Begin builds the
  // battle. It gives creature 40 two entries in a row.
  setup.player2.zibos[0]->turns = 2;
  Begin();
  // Speeds fall from 50 to 40, and the ids settle the tie among the three at 40. The id
  // 99999999999 is too large for a 32-bit integer and stands ahead of 10 and 20.
  EXPECT_THAT(State().ConvertToStateData().turnSequence, ElementsAre("30", "40", "40", "99999999999", "10", "20"));
  EXPECT_EQ(State().currentZibo, &Hero().zibos[2]);
  EXPECT_EQ(State().turnCount, 0);
}

TEST_F(Turns, AnUnusableCreatureGetsNoneAndASideNeedsOneThatIsUsable) {
  const auto classless = MakeCreature({.id = "7"});
  classless->ziboBase = nullptr;
  setup.player1.zibos = {classless, MakeCreature({.id = ""}), MakeCreature({.id = "9"})};
  Begin();
  // Neither the creature without a base nor the one without an id gets a turn, yet they don't stop
  // a battle in which their side has another.
  EXPECT_THAT(State().ConvertToStateData().turnSequence, ElementsAre("2", "9"));
  setup.player1.zibos.pop_back();
  // The constructor itself refuses the side, so the mistake shows before Start is called.
  EXPECT_THROW(Battle{setup}, std::invalid_argument);
}

TEST_F(Turns, AbsurdFiguresFromTheServerStayWithinBounds) {
  using enum ActiveSkillEffectType;
  setup.player2.zibos = {
      MakeCreature({.id = "2", .level = -9, .skills = {{.activeEffects = {{"", BreakRandom, 1e30f}}}}})};
  setup.player2.zibos[0]->turns = std::numeric_limits<int>::max();
  // At that level the side has no health, and the battle stops before the first turn.
  ExpectError("Foe starts the battle without health.");
  Begin();
  // One turn for the hero and 100 for the foe, whose count of turns is cut from the largest int.
  EXPECT_THAT(State().turnSequence, testing::SizeIs(1 + 100));
  // A side without health can't gain a shield either.
  Foe().GainShield(5);
  EXPECT_EQ(std::pair(Foe().currentHealth, Foe().currentShield), std::pair(0, 0));
  const auto [moon, star, sun, power] = Foe().zibos[0].CalculateSkillCastResult(Hero(), 1).breakBoardGems.gemModifiers;
  // The amount of 1e30 is cut to 1000 in total. How it divides among the three colors is left
  // open, so only the sum is checked.
  EXPECT_EQ(moon + star + sun, 1000);
}

TEST_F(Turns, TheStartAppliesPassiveSkillsModesAndManaCores) {
  using enum PassiveSkillEffectType;
  // The health loss reaches both sides though only player 1 has the skill: 40 - 10 = 30 base
  // health, times 15 is 450. Only the foe's is then multiplied by 0.75.
  setup.player1.zibos = {MakeCreature({.skills = {{.passiveEffects = {{"", DecHealth, 10}, {"", IncStar, 7}}}}})};
  setup.player2.manaCores = {MakeManaCore("All", {{ManaCoreEffectType::GainSun, 0, 4}})};
  setup.gameModes = {{.type = "Headstrong", .factor = 2.9f},
                     {.type = "Weakstart", .factor = 0.75f},
                     {.type = "Resourceful", .factor = 3}};
  Begin();
  EXPECT_EQ(Hero().currentHealth, 450);
  EXPECT_EQ(Foe().currentHealth, 337);  // 15 * 30 * 0.75, cut
  EXPECT_EQ(Hero().resources, (Resources{2, 2, 2}));
  // The 6 suns are the 2 that both sides hold plus 4 from the foe's mana core.
  EXPECT_EQ(Foe().resources, (Resources{2, 2, 6}));
  EXPECT_EQ(Foe().zibos[0].GetManaCoreCharge(), 10);
  // The star weight is the usual 100 plus the 7 of the passive skill.
  EXPECT_EQ(Board().SpawnWeights(), (GemCounts{100, 107, 100, 40}));
}

TEST_F(Turns, RoundsRaiseTheDamageWithoutLimitAndThePowerGemsUpToOne) {
  Begin();
  // The first full round still has a modifier of 1, and each later one adds 0.25. Round 25
  // therefore gives 1 + 24 * 0.25 = 7. Quarters are exact in a float, so comparing for equality
  // works.
  for (const float modifier : {1.0f, 1.25f, 1.5f}) {
    NextRound();
    EXPECT_EQ(State().damageModifier, modifier);
  }
  EXPECT_EQ(State().turnCount, 6);
  EXPECT_EQ(Board().SpawnWeights().back(), 55);
  while (State().roundCount < 25) NextRound();
  EXPECT_EQ(State().damageModifier, 7);
  EXPECT_EQ(Board().SpawnWeights().back(), 140);
}

TEST_F(Turns, TheModesOfANewRoundActInTheirOrder) {
  setup.gameModes = {{.type = "ManaSwap"},
                     {.type = "ManaVoid", .factor = 0.5f},
                     {.type = "Bloodmoon", .factor = 0.1f},
                     {.type = "Nullshield", .factor = 0.5f}};
  Begin();
  Hero().resources = {3, 5, 0};
  Foe().resources = {0, 8, 2};
  Hero().currentShield = 5;
  NextRound();
  // After the swap the hero holds {0, 8, 2} and the foe {3, 5, 0}, and half of each is taken. A
  // loss that ends in a half rounds to the even number: 1.5 and 2.5 both become 2, so 3 leaves 1
  // and 5 leaves 3. The shield of 5 likewise keeps 3.
  EXPECT_EQ(Hero().resources, (Resources{0, 4, 1}));
  EXPECT_EQ(Foe().resources, (Resources{1, 3, 0}));
  EXPECT_EQ(Hero().currentShield, 3);
  // The first round announces the reduction but takes nothing yet.
  EXPECT_EQ(Hero().maxHealth, 600);
  EXPECT_THAT(shown,
              testing::IsSupersetOf({"2:SHIELD REMOVED!", "2:MAX HEALTH REDUCED!", "2:MANA VOID", "2:MANA SWAP"}));
  NextRound();
  NextRound();
  // The maximum is reckoned from the original 600, as 600 * 0.8, while the current health is
  // multiplied again each round and so falls lower.
  EXPECT_EQ(Foe().maxHealth, 480);
  EXPECT_EQ(Foe().currentHealth, 432);  // 600 * 0.9 * 0.8
}

TEST_F(Turns, ACastIsPaidForGrowsDearerAndLeavesTheTurnToTheCaster) {
  BeginAsCaster();
  EXPECT_FALSE(battle->input1.TryCast(Caster()));
  // This covers both casts, the first at 4 moon and the second at 6.
  Hero().GainResources({14, 0, 0, 0}, false);
  for (int cast = 0; cast < 2; ++cast) {
    EXPECT_TRUE(battle->input1.TryCast(Caster()));
    // The first press is still queued, and the input takes no other until Settle has played it
    // out.
    EXPECT_FALSE(battle->input1.TryCast(Caster())) << "a second press";
    Settle();
  }
  EXPECT_TRUE(battle->input1.IsActive());
  EXPECT_FALSE(Caster().skillReady);
  EXPECT_EQ(Hero().playerUseSkill, 2);
  EXPECT_THAT(shown, testing::Contains("1:IT'S SHOWTIME!"));
  EXPECT_THAT(Logged(),
              ElementsAre("ConsumeResources 1>2 +[] -[4,0,0,0] target-[]", "Damage 1>2 +[] -[] target-[61,0,0]",
                          "ConsumeResources 1>2 +[] -[6,0,0,0] target-[]", "Damage 1>2 +[] -[] target-[61,0,0]"));
  State().NextZibo();
  // Passing the turn makes the skill ready again, but the other side's input still can't cast it.
  EXPECT_TRUE(Caster().skillReady);
  EXPECT_FALSE(battle->input2.TryCast(Caster()));
}

TEST_F(Turns, ACastWhoseCostIsNotMetGivesTheInputBack) {
  BeginAsCaster();
  Hero().GainResources({4, 0, 0, 0}, false);
  ASSERT_TRUE(battle->input1.TryCast(Caster()));
  // The moon disappears between the press and the cast, so the cost must be tested again when the
  // queued event runs. The cast is then dropped without a log entry, and the player may go on.
  Hero().ResetResources();
  Settle();
  EXPECT_TRUE(battle->input1.IsActive());
  EXPECT_THAT(Logged(), testing::IsEmpty());
}

TEST_F(Turns, NothingHappensAfterTheDecidingHit) {
  BeginAsCaster();
  // Ample moon makes sure that the later cast fails because the battle is over, not for want of
  // resources.
  Hero().resources = {99, 0, 0};
  Hero().currentHealth = Foe().currentHealth = 5;
  // The hit of 8 kills a foe with 5 health. The life steal and heal of the same result must then
  // have no effect, and the input stays closed although the result asks to enable it.
  Apply({.attackDamage = 8, .stealHealthDamage = 8, .healAmount = 30, .enableInputOnEnd = true});
  // These events come after the end on purpose: none may cast, close the turn or report the defeat
  // a second time.
  BattleEventHelper::EnqueueEvent<SkillCastEvent>(*battle, Caster());
  BattleEventHelper::EnqueueEvent<EndTurnEvent>(*battle);
  battle->QueueEndGame();
  Settle();

  EXPECT_THAT(reported, ElementsAre("Foe lost", "end"));
  EXPECT_THAT(shown, ElementsAre("1:ATTACK", "2:-8 HP"));
  // The damage counts the whole hit of 8, not just the 5 health that was left.
  EXPECT_EQ(std::tuple(Hero().currentHealth, Hero().playerDamage, Hero().playerUseSkill), std::tuple(5, 8, 0));
  EXPECT_FALSE(battle->input1.IsActive() || battle->input2.IsActive());
  EXPECT_THAT(State().turnStateLogs, testing::IsEmpty());
}

}  // namespace
}  // namespace wendle
