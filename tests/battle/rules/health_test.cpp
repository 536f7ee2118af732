// Damage, healing and shields.
#include <limits>

#include "scripted_random.h"
#include "staged_battle.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using testing::ElementsAre;

TEST(HitRoll, TriesForACriticalFirstAndRollsAgainOnlyWhenItCanMiss) {
  const auto roll = [](float accuracy, float dodge, std::vector<float> draws) {
    // Each script holds just the draws its case may use, so a needless second roll throws.
    ScriptedRandom random(std::move(draws));
    return FormulaHelper::CalculateHit(accuracy, 0.25f, dodge, random);
  };
  // A draw equal to the critical chance still counts, even with no accuracy against a dodge of 9.
  EXPECT_EQ(roll(0, 9, {0.25f}), HitResult::Critical);
  // Accuracy above dodge cannot miss, so one draw is enough. In the two cases below it is lower,
  // and a second draw decides, with the limit between 0.29 and 0.31.
  EXPECT_EQ(roll(0.5f, 0.1f, {0.26f}), HitResult::Hit);
  EXPECT_EQ(roll(0.2f, 0.6f, {0.26f, 0.29f}), HitResult::Hit);
  EXPECT_EQ(roll(0.2f, 0.6f, {0.26f, 0.31f}), HitResult::Miss);
}

class Health : public StagedBattle {
 protected:
  using Pool = std::pair<int, int>;
  static Pool PoolOf(const PlayerState& side) { return {side.currentHealth, side.currentShield}; }
};

TEST_F(Health, AnAttackIsRoundedBeforeAndAfterItsCritical) {
  Begin();
  // An accuracy of 9 is sure to land and -9 to miss; 1 forces the critical and -1 rules it out.
  // 12.5 becomes 12 before the critical multiplies it, and the result is made whole again.
  EXPECT_EQ(Foe().CalculateReceiveDamage(10, 9, -1, 1.25f).attackDamage, 12);
  EXPECT_EQ(Foe().CalculateReceiveDamage(10, 9, 1, 1.25f).attackDamage, 27);

  Apply(Foe().CalculateReceiveDamage(10, -9, -1, 1.25f));
  EXPECT_THAT(shown, ElementsAre("1:ATTACK", "2:MISS!"));
  EXPECT_EQ(Foe().currentHealth, 600);
  EXPECT_EQ(Foe().playerDodge, 1);
  EXPECT_THAT(Logged(), ElementsAre("Damage 1>2 +[] -[] target-[1,1,0]"));
}

TEST_F(Health, DefenseWorksThroughTheShieldUnlessTheArmorIsMetal) {
  struct Case {
    const char* mode;
    int shield;
    float ignoreDefense;
    int dealt;
    Pool after;
  };
  // With a defense of 0.5 a shield of 4 uses up 8 of the 20, and the other 12 reach health in
  // full: 4 + 12 = 16 dealt. Metal armor halves the whole hit first, so 4 go to the shield and 6
  // to health. Ignoring half the defense leaves 0.25, which lets 15 through.
  for (const Case& test : {Case{"", 4, 0, 16, {588, 0}},
                           {"MetalArmor", 4, 0, 10, {594, 0}},
                           {"", 0, 0, 20, {580, 0}},
                           {"", 50, 0, 10, {600, 40}},
                           {"", 50, 0.5f, 15, {600, 35}}}) {
    setup.gameModes = {{.type = test.mode}};
    Begin();
    Foe().totalDefenseFactor = 0.5f;
    Foe().currentShield = test.shield;
    Apply({.attackDamage = 20, .isCritical = true, .ignoreDefense = test.ignoreDefense});
    EXPECT_EQ(PoolOf(Foe()), test.after);
    EXPECT_EQ(Hero().playerDamage, test.dealt);
    EXPECT_EQ(Hero().playerCrit, 1);
    EXPECT_THAT(shown, ElementsAre("1:ATTACK", "2:CRIT!", "2:-" + std::to_string(test.dealt) + " HP"));
  }
}

// The amounts that float over a side are written in thousands, as the health beside them is.
TEST_F(Health, DamageHealsAndShieldsReadInThousands) {
  Begin();
  Foe().maxHealth = Foe().currentHealth = 5000;
  Apply({.attackDamage = 1234, .healAmount = 1500, .shieldAmount = 2500});
  EXPECT_THAT(shown, testing::IsSupersetOf({"2:-1,234 HP", "1:+1,500 HP", "1:+(2,500) HP"}));
}

TEST_F(Health, LifestealHealsByTheHealthItTook) {
  EXPECT_EQ(FormulaHelper::GetStealHealthPower(100, 300), 150);
  EXPECT_EQ(FormulaHelper::GetStealHealthPower(0, 0), 0);

  Begin();
  Hero().currentHealth = 100;
  Foe().currentShield = 40;
  Apply({.stealHealthDamage = 100, .stealHealthHeal = 100});
  EXPECT_EQ(PoolOf(Foe()), Pool(570, 0));  // 30 negated, 40 absorbed
  // The heal follows the 30 taken from health. The 40 taken from the shield give nothing back,
  // though the lifesteal count below holds both, 70.
  EXPECT_EQ(Hero().currentHealth, 130);
  EXPECT_EQ(std::tuple(Hero().playerLifesteal, Hero().playerDamage, Hero().playerHeal, Hero().playerHighestHeal),
            std::tuple(70, 0, 30, 0));
  EXPECT_THAT(Logged(), ElementsAre("StealHealth 1>2 +[100] -[] target-[100]"));
}

TEST_F(Health, HealsAndShieldsStopAtTheirCapsButCountInFull) {
  Begin();
  Hero().currentHealth = 590;
  Foe().currentShield = 20;
  Apply({.breakShieldFactor = 0.125f, .healAmount = 30, .shieldAmount = 301});
  // 600 and 300 are the caps, while the counts below keep the full 30 and 301.
  EXPECT_EQ(PoolOf(Hero()), Pool(600, 300));
  EXPECT_EQ(Foe().currentShield, 18);  // 2.5 goes to the even side
  EXPECT_EQ(std::tuple(Hero().playerHeal, Hero().playerHighestShield, Hero().playerBreakShield),
            std::tuple(30, 301, 1));
  EXPECT_THAT(shown,
              ElementsAre("1:SHIELDBREAK", "2:SHIELD BROKEN!", "1:HEAL UP", "1:+30 HP", "1:SHIELD UP", "1:+(301) HP"));
  // The log gives the broken share in percent, with 12.5 ending at 12.
  EXPECT_THAT(Logged(), ElementsAre("BreakShield 1>2 +[] -[] target-[12]", "Heal 1>2 +[30] -[] target-[]",
                                    "Shield 1>2 +[301] -[] target-[]"));
}

TEST_F(Health, ShrinkingCompoundsOnTheCurrentHealth) {
  Begin();
  Hero().SetHealthPool(100, 80);
  Hero().currentShield = 60;
  Hero().SetMaxHealthFactor(0.5f);
  EXPECT_EQ(std::pair(Hero().maxHealth, PoolOf(Hero())), std::pair(50, Pool(40, 50)));
  // The maximum is taken from the original 100 again, but current health from what the last factor
  // left: 80 * 0.5 = 40, then 40 * 0.4 = 16.
  Hero().SetMaxHealthFactor(0.4f);
  EXPECT_EQ(std::pair(Hero().maxHealth, PoolOf(Hero())), std::pair(40, Pool(16, 25)));
  Hero().SetMaxHealthFactor(-1);
  EXPECT_EQ(std::pair(Hero().maxHealth, Hero().currentHealth), std::pair(2, 2));
}

TEST_F(Health, TheArithmeticIsSinglePrecision) {
  Begin();
  Hero().SetHealthPool(100, 100);
  // 0.57f lies just under 0.57, so a double product stays below 57 and loses its fraction, while
  // the float product rounds to 57. Likewise 15 * 0.3f is exactly 4.5 in float and goes to the
  // even 4, but lies just above 4.5 in double.
  Hero().SetCurrentHealth(0.57f);
  EXPECT_EQ(Hero().currentHealth, 57);                              // 56 in double precision
  EXPECT_EQ(FormulaHelper::CalculateBuffedAmount(15, 0, 0.3f), 4);  // 5 in double precision
}

TEST_F(Health, ARaidBossHasTheSharedHealthAndOnlyLostHealthCounts) {
  constexpr int MOST = std::numeric_limits<int>::max();
  setup.battleType = BattleType::BossRaid;
  setup.raid = {.maxHp = MOST, .remainingHp = MOST - 10};
  setup.gameModes = {{.type = "Weakstart", .factor = 0.5f}};
  Begin();
  EXPECT_EQ(Hero().currentHealth, 300);
  EXPECT_EQ(State().bossRaidStartingHealth, MOST - 10);
  EXPECT_EQ(Foe().currentHealth, MOST - 10);

  // MOST - 10 plus 1000 does not fit in an int, so the heal must stop at the maximum without
  // overflowing. From that full health the attack takes 80 of its 100, the shield and defense
  // stopping the rest, and only those 80 count for the raid.
  Foe().ReceiveHeal(1000);
  Foe().GainShield(10);
  Apply({.attackDamage = 100});
  EXPECT_EQ(Foe().currentHealth, MOST - 80);
  EXPECT_EQ(Hero().bossRaidEffectiveDamage, 80);
}

TEST_F(Health, ARaidWithoutSharedHealthGoesOnWithItsOwn) {
  // The error is expected before Begin, which reports it and then falls back to the creatures' own
  // 600.
  ExpectError("Boss Raid battle cannot initialize without valid shared raid HP.");
  setup.battleType = BattleType::BossRaid;
  Begin();
  EXPECT_EQ(Foe().currentHealth, 600);
}

// Monsters below level 0 add up to no health; at level 0 they still have half of their first level's growth.
TEST_F(Health, ASideWithoutHealthAtTheStartStopsTheBattleUnwon) {
  struct Case {
    int level;
    bool refused;
  };
  ExpectError("Foe starts the battle without health.");
  // By the growth of 1 + (level - 1) / 2, level -1 gives 0, level -3 gives -1 and level 0 gives
  // 0.5, so a zero and a negative total are both refused.
  for (const Case c : {Case{-1, true}, Case{-3, true}, Case{0, false}}) {
    SCOPED_TRACE(c.level);
    // The list outlives a round, and the checks below want the reports of this round only.
    reported.clear();
    setup.player2.zibos = {MakeCreature({.id = "2", .level = c.level})};
    setup.player2.zibos[0]->isMonster = true;
    Begin();
    EXPECT_EQ(battle->IsEnded(), c.refused);
    EXPECT_THAT(reported, testing::Not(testing::Contains("Foe lost")));
    if (c.refused) {
      EXPECT_THAT(reported, ElementsAre("Battle could not continue. Please return to the lobby and try again."));
    } else {
      EXPECT_GT(Foe().currentHealth, 0);
    }
  }
}

}  // namespace
}  // namespace wendle
