/*
 * Checks how the computer player weighs its moves and paces them. BeginAs fills in the setup,
 * starts a battle, stages a board with two moves on it and hands player 1 to the computer. Some
 * tests then ask the search for a move directly, while others drive battle->Tick and watch the
 * marked gem, the event queue and the number of casts.
 */
#include "battle/rules/ai/move_search.h"
#include "staged_battle.h"
#include "support/battle/battle_catalogue.h"

namespace wendle {
namespace {

class Computer : public StagedBattle {
 protected:
  // The skill and the config go into the setup before Begin; the input belongs to the battle and
  // is changed after it.
  void BeginAs(AIType aiType, const std::string& config = "", int skillCost = 4) {
    setup.player1.zibos = {MakeCreature({.skills = {{.moonReq = skillCost}}})};
    setup.player1.configs = config;
    Begin();
    Stage(TWO_MOVES);
    battle->input1.computer.aiType = aiType;
    battle->input1.isAuto = true;
  }

  BattleCatalogue catalogue;
};

TEST_F(Computer, ReadsItsPrioritiesFromTheConfigOnHardOnly) {
  // A weight of 3 counts as 4, while the lower ones stand for themselves.
  EXPECT_EQ(CalculateAIPriority(AIType::Hard, "0:1:2:3:2"), (AIPriority{{0, 1, 2, 4}, SkillAIType::Random}));
  EXPECT_EQ(CalculateAIPriority(AIType::Normal, "0:1:2:3:0"), (AIPriority{{1, 1, 1, 2}, SkillAIType::Immediate}));
  for (const char* config : {"", "null", "1:1:1:1", "1:1:x:1:0", "4:1:1:1:0", "-1:1:1:1:0", "1:1:1:1:3", "::::"}) {
    EXPECT_EQ(CalculateAIPriority(AIType::Hard, config), (AIPriority{{2, 2, 2, 2}, SkillAIType::Immediate})) << config;
  }
}

TEST_F(Computer, PicksTheMoveWorthMostAndOfEqualsTheOldestGems) {
  BeginAs(AIType::Hard);
  const GemSwap moonByOlderGem{MOON_SWAP.to, MOON_SWAP.from};
  EXPECT_EQ(AutoFindBestMove(Board(), {1, 1, 1, 2}), POWER_SWAP);
  EXPECT_EQ(AutoFindBestMove(Board(), {1, 1, 1, 1}), moonByOlderGem);
  EXPECT_EQ(AutoFindBestMove(Board(), {-5, 0, 0, -1}), moonByOlderGem) << "it must move even when nothing is worth it";
  EXPECT_EQ(AutoFindMove(Board()), moonByOlderGem);
}

TEST_F(Computer, FindsARainbowMoveOnEasyWhenThereIsNoOther) {
  setup.board.xCount = setup.board.yCount = 3;
  Begin();
  // U, P, S and M occur twice each, so no swap can line up three of them and only the * can make a
  // move.
  Stage({"UPS", "PSM", "M*U"});
  const auto swap = AutoFindMove(Board());
  ASSERT_TRUE(swap);
  EXPECT_TRUE(Board().CanSwap(*swap));
}

TEST_F(Computer, MarksItsGemAfterOnePauseAndSwapsAfterAnother) {
  BeginAs(AIType::Normal);
  battle->Tick(0);
  battle->Tick(1.5f);
  EXPECT_FALSE(battle->input1.MarkedGem());
  battle->Tick(0.5f);
  battle->Tick(0.5f);
  EXPECT_EQ(battle->input1.MarkedGem(), POWER_SWAP.from);
  battle->Tick(0.5f);
  EXPECT_FALSE(battle->input1.MarkedGem() || battle->input1.IsActive());
  EXPECT_EQ(Board().Grid().FindRuns().Count(), 3);
}

TEST_F(Computer, DoesNotSwapInTheFrameOfACast) {
  BeginAs(AIType::Normal);
  battle->Tick(0);
  battle->Tick(2);
  Hero().GainResources({4, 0, 0, 0}, false);
  battle->Tick(1);
  EXPECT_EQ(battle->Events().front()->Name(), "SkillCastEvent");
  EXPECT_FALSE(Board().isAnimating);
}

TEST_F(Computer, CastsAsItsConfigSaysAndAFreeSkillOnceATurn) {
  // Ten moon pay for one cast at 4 and a second at 6, since a cast raises the cost by half;
  // nothing is left for a third.
  for (const auto& [config, cost, casts] :
       {std::tuple("2:2:2:2:0", 4, 0), {"2:2:2:2:1", 4, 2}, {"2:2:2:2:2", 4, 2}, {"2:2:2:2:1", 0, 1}}) {
    BeginAs(AIType::Hard, config, cost);
    // The long delay holds the gem move back until the casts are done.
    battle->input1.computer.selectDelayTime = 50;
    Hero().GainResources({10, 0, 0, 0}, false);
    RunUntil("ExplodeGemsEvent");
    EXPECT_EQ(Hero().playerUseSkill, casts) << config;
  }
}

}  // namespace
}  // namespace wendle
