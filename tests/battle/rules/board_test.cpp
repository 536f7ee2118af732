/*
 * Checks the gem board from its parts up to whole turns. Plain tests draw grids as rows of letters
 * and ask for runs, moves, spawn draws and blast shapes without a battle. The GemBoard fixture
 * stages such grids in a running battle and steps the event queue to a named event, so that
 * explosion, payment, refill and the end of the turn can be looked at one after another.
 */
#include <numeric>

#include "scripted_random.h"
#include "staged_battle.h"
#include "support/battle/equipment.h"

namespace wendle {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(GemRuns, AreLinesOfThreeInWhichRainbowsCountAsAnything) {
  // The number counts the cells that lie in runs, each once: a row and a column of three that
  // share their corner P give 5, not 6. A rainbow may serve two colours, as in MM*SS, but cannot
  // join M to S in *MS.
  const std::vector<std::pair<Picture, int>> cases{
      {{"M*M"}, 3},
      {{"**S"}, 3},
      {{"***"}, 3},
      {{"*MS"}, 0},
      {{"MMSMM"}, 0},
      {{"UUUUU"}, 5},
      {{"MM*SS"}, 5},
      {{"PSU", "PUS", "PPP"}, 5},
      // On the largest board the top of one column and the foot of the next are no line.
      {{"MS", "MU", "SP", "US", "PU", "SP", "US", "PM"}, 0},
  };
  for (const auto& [rows, gems] : cases) EXPECT_EQ(GridOf(rows).FindRuns().Count(), gems) << rows[0];
}

TEST(GemMoves, AValidBoardHasAMoveAndNoRun) {
  EXPECT_FALSE(GridOf(NO_MOVE).CheckValidBoard());
  EXPECT_TRUE(GridOf(TWO_MOVES).CheckValidBoard());
  EXPECT_FALSE(GridOf(TWO_MOVES).Swapped(MOON_SWAP).CheckValidBoard());
  EXPECT_TRUE(GridOf({"MMMSUP"}).CheckValidMove({{4, 0}, {5, 0}})) << "a run anywhere will do";
  // Column 6 lies off the six-wide board, so the standing MMM does not help.
  EXPECT_FALSE(GridOf({"MMMSUP"}).CheckValidMove({{5, 0}, {6, 0}}));
}

TEST(GemMoves, TheHasMovesTestOverlooksSomeThatNeedARainbow) {
  const GemGrid grid = GridOf({"*MS", "MSU"});
  EXPECT_TRUE(grid.CheckValidMove({{1, 1}, {1, 0}}));
  EXPECT_FALSE(grid.CheckBoardHasValidMoves());
}

TEST(GemSpawning, FollowsTheWeightsAfterTheChanceOfARainbow) {
  using enum ZiboGemType;
  const GemSpawner spawner{BoardRules{}};
  // The first draw decides on a rainbow, 0.005 itself included. Only a miss takes the second draw,
  // which walks along weights of 100 each: 99 is still a moon, 100 the first star.
  const std::vector<std::pair<std::vector<float>, ZiboGemType>> cases{
      {{0.005f}, Rainbow}, {{0.0051f, 0}, Moon}, {{1, 99}, Moon}, {{1, 100}, Star},
      {{1, 199}, Star},    {{1, 200}, Sun},      {{1, 299}, Sun}, {{1, 300}, Power}};
  for (const auto& [draws, expected] : cases) {
    ScriptedRandom random(draws);
    EXPECT_EQ(spawner.RandomizeGemTemplate(random), expected) << draws.back();
  }
}

TEST(GemExplosions, ARainbowAddsAtMostOneGemOfEachNeighbouringColour) {
  // A rainbow counts once for a colour even between two gems of it, so U*U gives 3 suns; in MM*PP
  // it adds to both colours. The M of SS*M is in no run, so neither it nor the rainbow adds a
  // moon.
  const std::vector<std::pair<Picture, GemCounts>> cases{{{"U*U"}, {0, 0, 3, 0}},
                                                         {{"*M*"}, {3, 0, 0, 0}},
                                                         {{"MM*PP"}, {3, 0, 0, 3}},
                                                         {{"SS*M"}, {0, 3, 0, 0}},
                                                         {{"***"}, {0, 0, 0, 0}}};
  for (const auto& [rows, counts] : cases) {
    GemExplosion explosion(GridOf(rows));
    explosion.AddRuns();
    EXPECT_EQ(explosion.AccumulateGems(), counts) << rows[0];
  }
}

TEST(GemExplosions, ShapesStopAtTheEdgesAndFollowTheMove) {
  GemExplosion explosion(GridOf(NO_MOVE));
  const GemSwap intoCorner{{4, 5}, {5, 5}};
  explosion.BombSwapGems(intoCorner);
  explosion.CrossSlashSwapGems(intoCorner);
  explosion.SlashSwapGems(intoCorner);
  EXPECT_EQ(explosion.GemsHitBy(BlastKind::Bomber), CellSet::Block({4, 4}, {5, 5}));
  EXPECT_EQ(explosion.GemsHitBy(BlastKind::CrossSlasher), CellSet::Of({4, 4}) | CellSet::Of({3, 3}));
  EXPECT_EQ(explosion.GemsHitBy(BlastKind::Slasher), CellSet::Block({0, 5}, {5, 5}));
  // The block gives 4 cells, the diagonal adds {3, 3} and the row 4 more; shared cells count once,
  // hence 9.
  EXPECT_EQ(explosion.Gems().Count(), 9);
}

class GemBoard : public StagedBattle {
 protected:
  GemCounts Matched() {
    return {Hero().playerMatchMoon, Hero().playerMatchStar, Hero().playerMatchSun, Hero().playerMatchPower};
  }
  int Spawned() { return std::reduce(Board().gemStats.begin(), Board().gemStats.end()); }
  void ExplodeAfter(GemSwap swap) {
    Stage(TWO_MOVES);
    ASSERT_TRUE(battle->input1.TrySwap(swap));
    // Stops with the named event still at the head of the queue: the matches are counted by then,
    // but nothing is paid yet.
    RunUntil("AddComboEvent");
  }
};

TEST_F(GemBoard, TheFirstBoardIsPlayableAndOnlyItIsCounted) {
  Begin();
  EXPECT_TRUE(Board().Grid().CheckValidBoard());
  EXPECT_EQ(Spawned(), 36);
  EXPECT_TRUE(battle->input1.IsActive());
}

TEST_F(GemBoard, AFirstBoardKeptWithRunsIsClearedForNobody) {
  setup.board.maxRespawn = 1;
  Begin();
  // Proves that the kept board held runs and was refilled; without this the checks below would
  // also pass on a board that had none.
  ASSERT_GT(Spawned(), 36);
  EXPECT_TRUE(battle->input1.IsActive());
  EXPECT_THAT(shown, testing::IsEmpty());
  EXPECT_EQ(Matched(), GemCounts{});
}

TEST_F(GemBoard, RefusesSwapsThatTheRulesDoNotAllow) {
  Begin();
  Stage(TWO_MOVES);
  EXPECT_FALSE(battle->input1.TrySwap({{0, 0}, {0, 1}})) << "no run";
  EXPECT_FALSE(battle->input1.TrySwap({{4, 0}, {2, 0}})) << "a run, but no neighbours";
  EXPECT_FALSE(battle->input1.TrySwap({{0, 0}, {-1, 0}}));
  EXPECT_FALSE(battle->input2.TrySwap(MOON_SWAP));
  // Succeeds after four refusals, so a refused swap does not use up the move.
  EXPECT_TRUE(battle->input1.TrySwap(MOON_SWAP));
  EXPECT_FALSE(battle->input1.TrySwap(POWER_SWAP)) << "one move a turn";
}

TEST_F(GemBoard, AMovePaysThreefoldLetsTheColumnsFallAndEndsTheTurn) {
  Begin();
  ExplodeAfter(MOON_SWAP);
  std::vector<std::string_view> queue;
  for (const auto& event : battle->Events()) queue.push_back(event->Name());
  EXPECT_THAT(queue, ElementsAre("AddComboEvent", "TriggerEvent", "ExplodeGemsEvent", "GainResourcesEvent",
                                 "RestoreGemsEvent"));
  EXPECT_EQ(Board().GemAt({1, 0})->gemObject.gemType, ZiboGemType::Power);
  // Heights count from the bottom, so the gap is now the top cell of the column.
  EXPECT_EQ(Board().GemAt({1, 5}), nullptr);

  const int spawned = Spawned();
  RunUntil("RestoreGemsEvent");
  // Three moons matched by a move pay 3 * 3 = 9; in a cascade the same three pay 3.
  EXPECT_EQ(Hero().resources, (Resources{9, 0, 0}));
  EXPECT_EQ(Hero().playerComboStreak, 3);
  EXPECT_EQ(Spawned(), spawned + 3);
  Settle();
  EXPECT_TRUE(battle->input2.IsActive());
}

TEST_F(GemBoard, ACascadePaysSinglyAndWithoutExtras) {
  setup.gameModes = {{.type = "Bomber"}};
  Begin();
  Board().DropBoard(GridOf(TWO_MOVES).Swapped(MOON_SWAP));
  RunUntil("RestoreGemsEvent");
  EXPECT_EQ(Hero().resources, (Resources{3, 0, 0}));
}

TEST_F(GemBoard, PowerGemsAttack) {
  Begin();
  State().damageModifier = 1.25f;
  ExplodeAfter(POWER_SWAP);
  RunUntil("HealEvent");
  EXPECT_EQ(Foe().currentHealth, 600 - 69);  // round(round(61 * 0.3 * 3) * 1.25)
}

TEST_F(GemBoard, ModesAndEnchantsAddToTheFirstExplosionButTheComputerForeseesOnlySome) {
  struct Case {
    GameModes modes;
    std::string enchant;
    GemCounts exploded, foreseen;
  };
  // The enchant's 3.5 becomes 4 gems and Thunderstrike's 2.5 becomes 2. Names are matched by case,
  // so bomber and breakSun do nothing. The forecast includes Slasher, Bomber and the enchants but
  // not CrossSlasher or Thunderstrike, which is why it expects 4 power gems where 10 go.
  const std::vector<Case> cases{
      {{{.type = "Slasher"}}, "", {4, 0, 3, 1}, {4, 0, 3, 1}},
      {{{.type = "Bomber"}}, "", {3, 1, 1, 2}, {3, 1, 1, 2}},
      {{{.type = "bomber"}}, "breakSun", {3, 0, 0, 0}, {3, 0, 0, 0}},
      {{{.type = "CrossSlasher"}}, "", {5, 1, 0, 1}, {3, 0, 0, 0}},
      {{{.type = "Thunderstrike", .factor = 2.5f}}, "", {3, 0, 0, 2}, {3, 0, 0, 0}},
      {{{.type = "Thunderstrike", .factor = 99}}, "BreakPower", {3, 0, 0, 10}, {3, 0, 0, 4}},
      {{}, "BreakSun", {3, 0, 4, 0}, {3, 0, 4, 0}},
  };
  for (const Case& test : cases) {
    setup.gameModes = test.modes;
    setup.player1.primalCores = {MakePrimalCore({})};
    setup.player1.primalCores[0]->primalEnchantBase = MakeEnchant(test.enchant, 3.5f);
    Begin();
    Stage(TWO_MOVES);
    BoardMove move{MOON_SWAP};
    Board().CheckMoveResult(move);
    EXPECT_EQ(move.explodedGemByType, test.foreseen);
    ExplodeAfter(MOON_SWAP);
    EXPECT_EQ(Matched(), test.exploded);
  }
}

TEST_F(GemBoard, ABoardWithoutAMoveIsFilledAnewBeforeTheTurnEnds) {
  Begin();
  Board().DropBoard(GridOf(NO_MOVE));
  RunUntil("SpawnGemsEvent");
  // The refill is still ahead and the turn not yet counted, so the next turn starts on a playable
  // board.
  EXPECT_EQ(State().turnCount, 0);
  Settle();
  EXPECT_TRUE(Board().Grid().CheckValidBoard());
  EXPECT_EQ(State().turnCount, 1);
}

TEST_F(GemBoard, ACrushTakesWhatThereIsAndDoesNotSettleOnItsGaps) {
  Begin();
  Stage(TWO_MOVES);
  // Asks for 99 stars and gets the 8 there are, paid singly; a count of -1 takes nothing.
  Board().BreakGems({0, 99, -1, 0});
  Board().LandAllGems();
  EXPECT_FALSE(Board().CheckAllGemFloored());
  RunUntil("RestoreGemsEvent");
  EXPECT_EQ(Hero().resources, (Resources{0, 8, 0}));
}

TEST_F(GemBoard, ACrushWithNothingToCrushEndsTheTurn) {
  // A weight of 0 keeps power gems off the board, so the crush of 2 finds none. The turn must pass
  // on even then, with no explosion to lead to its end.
  setup.board.spawnWeights = {100, 100, 100, 0};
  Begin();
  Apply({.breakBoardGems = {0, 0, 0, 2}, .enableInputOnEnd = true});
  EXPECT_THAT(shown, Contains("1:CRUSH GEMS"));
  EXPECT_FALSE(battle->input1.IsActive());
  EXPECT_TRUE(battle->input2.IsActive());
}

}  // namespace
}  // namespace wendle
