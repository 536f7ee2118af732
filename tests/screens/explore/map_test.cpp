/*
 * Plays explorations through the game's screens against a test server and checks what the walker
 * says, what the cells show and what the server ends up holding. MapOf turns rows of letters into
 * a map, Expedition hands it to the server, and OpenMap signs in and opens it. Expeditions are
 * placed before the sign-in, so that the client finds them in its list. The server plays on the
 * same map object that a test keeps, so later checks read its fields directly. Several tests also
 * hold, delay, drop, rewrite or refuse replies to see how the client copes.
 */
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_util.h"
#include "base/format.h"
#include "data/records/explore/scout_session.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/map/land_explore_map_node_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

using Cell = ExploreMapNodeObj;

// Rows of cells: "." nothing, "C" monster, "B" boss, "T" trap, "S" shrine, "$" 2500 shards, "M" a meta fragment.
Ref<ExploreMapObj> MapOf(const std::vector<std::string>& rows, int stamina, int health) {
  // Cells are stored row by row, so (x, y) lies at index y * xCount + x: on a map five wide, (2,
  // 3) is 3 * 5 + 2 = 17. Tests reach into mapData by this sum, so the order of the two loops must
  // stay.
  auto map = MakeRef<ExploreMapObj>();
  map->yCount = static_cast<int>(rows.size());
  // The first row sets the width for the whole map, so there must be at least one row and none may
  // be shorter than the first.
  map->xCount = static_cast<int>(rows[0].size());
  // Every map starts at full strength. A test that wants a worn walker lowers health afterwards
  // and leaves the total as the mark to recover to.
  map->stamina = map->totalStamina = stamina;
  map->health = map->totalHealth = health;
  for (int y = 0; y < map->yCount; ++y) {
    for (int x = 0; x < map->xCount; ++x) {
      Cell cell{.xPos = x, .yPos = y, .dropType = "None"};
      const char kind = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (kind == 'C') cell.dropType = "Chimera";
      if (kind == 'B') cell.dropType = "BossChimera";
      if (kind == 'T') cell.dropType = "Trap";
      if (kind == 'S') cell.dropType = "Shrine";
      // An item cell is built anew instead of amended, so its position has to be given again or it
      // would be lost.
      if (kind == '$') cell = {.xPos = x, .yPos = y, .dropType = "Item", .itemName = "Shard", .itemQuantity = 2500};
      if (kind == 'M')
        cell = {.xPos = x, .yPos = y, .dropType = "Item", .itemName = "Meta Fragment", .itemQuantity = 1};
      map->mapData.push_back(MakeRef<Cell>(cell));
    }
  }
  return map;
}

// Drives the map as one account, by the paths of its nodes. Step here presses a cell and waits for
// the outcome; game.Step belongs to the game driver and is a different call.
class ExploreMap : public GameTest {
 protected:
  devserver::Account& Account() { return game.server.Account("adventurer"); }

  // Returns the map it was given, so that a test can set it up further before signing in and read
  // the server's side of it after a move.
  Ref<ExploreMapObj> Expedition(const std::string& ziboId, Ref<ExploreMapObj> map) {
    game.server.StartExploration("adventurer", ziboId, map);
    return map;
  }

  // The row counts only sessions that offer Button_Continue, in the order listed. Tests rely on
  // expeditions being listed in the order in which they were started.
  void OpenMap(int row = 0) {
    game.SignIn("adventurer");
    PressAndSettle("Button_WildDiscovery");
    game.Press(*game.FindAll("SessionNode/Button_Continue").at(static_cast<size_t>(row)));
    game.Settle();
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Reads the dialog after settling, so it returns the walker's last word on the step. A test that
  // needs the words said while the move is on its way has to press the cell itself and read Said
  // before it settles.
  std::string Step(int x, int y) {
    PressAndSettle("Cell_" + std::to_string(x) + "_" + std::to_string(y));
    return Said();
  }

  std::string Said() const { return game.TextOf("LandExploreMapPanel/Text_Dialog"); }
  std::string Hearts() const { return game.TextOf("Stats/Hearts/Text_Value"); }
  // Gives the quantity texts alone, from the first row to the last. A comparison therefore checks
  // the order of the loot as well, but not which item a row stands for.
  std::vector<std::string> Loot() const {
    std::vector<std::string> lines;
    for (const Node* row : game.FindAll("Loot/Loot")) {
      lines.push_back(row->FindDescendant("Text_Quantity")->Get<Label>()->Text());
    }
    return lines;
  }
  // A look is a child node of its cell, as in Cell_1_0/RevealedVisitedTrap, and the cell's state
  // decides which one is shown.
  bool IsShownLook(int x, int y, std::string_view look) const {
    return game.IsShown("Cell_" + std::to_string(x) + "_" + std::to_string(y) + "/" + std::string(look));
  }
};

// The hearts can be followed through the walk: 8 at the start, 7 after the trap, 6 after the
// monster, 8 after the shrine and 3 after the boss.
TEST_F(ExploreMap, AWalkFindsLootSpringsATrapBeatsAMonsterPraysAndBeatsTheBoss) {
  Expedition("1", MapOf({"$T..S", ".....", "C....", ".....", "....B"}, 12, 8));
  OpenMap();

  // The centre has no explored cell beside it yet, so the client turns the press down by itself
  // and the server hears nothing of it.
  EXPECT_EQ(Step(2, 2), "This area is locked.");
  EXPECT_EQ(game.server.Calls("move-explore"), 0);
  EXPECT_EQ(Step(0, 0), "Look what I found!");
  EXPECT_EQ(Loot(), std::vector<std::string>{"2K"});
  // One cell of 25 is explored, which is 4%.
  EXPECT_EQ(game.TextOf("Text_Explored"), "4%");
  EXPECT_EQ(Step(1, 0), "Ouch, that hurts!");
  EXPECT_EQ(Hearts(), "7/8");
  EXPECT_TRUE(IsShownLook(1, 0, "RevealedVisitedTrap"));
  EXPECT_EQ(Step(1, 1), "Hmm.. nothing");
  // A monster takes two presses: the first only meets it and costs no heart, the second fights it
  // and costs one.
  EXPECT_EQ(Step(0, 2), "Watch out!");
  EXPECT_TRUE(IsShownLook(0, 2, "RevealedChimera"));
  EXPECT_EQ(Step(0, 2), "The path is open!");  // the monster no longer blocks: that is said first
  EXPECT_EQ(Loot(), (std::vector<std::string>{"2K", "50"}));
  EXPECT_EQ(Hearts(), "6/8");
  game.Screenshot("explore-map-half-walked");

  for (const auto& [x, y] : {std::pair{2, 0}, {3, 0}, {4, 0}}) Step(x, y);
  EXPECT_TRUE(IsShownLook(4, 0, "RevealedActiveShrine"));
  // Stepping onto the shrine only uncovers it. The second press takes the rest, worth 2 hearts
  // here: 6 + 2 = 8, the total.
  EXPECT_EQ(Step(4, 0), "That was a good rest, time to roll!");
  EXPECT_EQ(Hearts(), "8/8");
  EXPECT_TRUE(IsShownLook(4, 0, "RevealedVisitedShrine"));

  // The centre was locked at the start. It now touches the explored (1, 1) by a corner, and (3, 3)
  // touches the centre in the same way, so a diagonal neighbour is enough to open a cell.
  Step(2, 2);
  Step(3, 3);
  EXPECT_EQ(Step(4, 4), "YIKES! Should we run???");
  EXPECT_EQ(Step(4, 4), "Boss defeated! Path unlocked.");
  // The boss takes 5 hearts, 8 - 5 = 3. The test of the weak walker below builds on this cost.
  EXPECT_EQ(Hearts(), "3/8");
  EXPECT_EQ(Loot().size(), 3U);
  game.Screenshot("explore-map-finished");
  game.Screenshot("explore-map-finished-large", {1920, 1080});

  // The 2500 shards were picked up at the first step but reach the wallet only with the harvest,
  // so the amount read here does not hold them yet.
  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;
  PressAndSettle("Button_Harvest");
  EXPECT_FALSE(game.IsShown("LandExploreMapPanel"));
  EXPECT_TRUE(Account().scoutings.empty());
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards + 2500);
  EXPECT_TRUE(game.ShowsText("Scout with same Zibo?"));
  PressAndSettle("Button_No");
  EXPECT_TRUE(game.IsShown("SessionNode/Button_Scout"));
  EXPECT_NE(game.TextOf("SessionNode/Stamina/Text_Value"), "0");  // the creature's own, though no picker opened
}

// From the first frame and at any window size the walker stands on the grid: on a new map at the corner where it comes
// in, on a walked one on ground it has explored, where it greets the player as on a walk that goes on.
TEST_F(ExploreMap, TheWalkerStandsOnTheGridFromTheFirstFrame) {
  const std::vector<std::string> ground{".....", ".....", ".....", ".....", "....."};
  Expedition("1", MapOf(ground, 12, 8));
  const auto walked = Expedition("2", MapOf(ground, 12, 8));
  walked->turn = 2;
  // Explores (1, 3) and (2, 3), at indices 16 and 17. The first lies nearer to the corner (0, 4)
  // where a walk comes in, so that is where the walker is expected.
  for (const int x : {1, 2}) walked->mapData[static_cast<size_t>(3 * 5 + x)]->status = Cell::NODE_EXPLORED;
  game.SignIn("adventurer");
  PressAndSettle("Button_WildDiscovery");
  struct Case {
    int row;
    std::string_view cell;
    std::string_view said;
  };
  for (const PixelSize size : Stage::PLAYED_SIZES) {
    // The new size gets a frame to take effect before the map is opened at it.
    game.platform.window.size = size;
    game.Step();
    for (const Case& c :
         {Case{0, "Cell_0_4", "Let's start exploring!"}, Case{1, "Cell_1_3", "Let's keep exploring!"}}) {
      SCOPED_TRACE(Format("{0}x{1} {2}", size.width, size.height, c.cell));
      game.Press(*game.FindAll("SessionNode/Button_Continue").at(static_cast<size_t>(c.row)));
      // Measured straight after the press and before Settle. A walker that slid into place some
      // frames later would pass the same check once settled.
      const Vec2 walker = game.Find("Walkers/Walker").WorldRect().Center();
      const Vec2 cell = game.Find(c.cell).WorldRect().Center();
      EXPECT_NEAR(walker.x, cell.x, 1);
      EXPECT_NEAR(walker.y, cell.y, 1);
      EXPECT_EQ(Said(), c.said);
      game.Settle();
      game.Screenshot(Format("explore-map-opened-{0}-{1}x{2}", c.row, size.width, size.height));
      // The map has to be closed again, as the next case presses a button in the list of sessions.
      PressAndSettle("LandExploreMapPanel/Button_Close");
    }
  }
}

// The largest land's map, ten cells by eight, is drawn whole, and a map of more cells than the board holds is refused
// with a word.
TEST_F(ExploreMap, TheLargestLandsMapIsDrawnAndOneBeyondTheBoardIsRefused) {
  // Eight rows of ten make 80 cells, and twenty rows of 21 make 420, so the second map is too
  // large by its count as well as by its sides.
  Expedition("1", MapOf(std::vector<std::string>(8, std::string(10, '.')), 12, 8));
  Expedition("2", MapOf(std::vector<std::string>(20, std::string(21, '.')), 12, 8));
  game.SignIn("adventurer");
  PressAndSettle("Button_WildDiscovery");
  game.Press(*game.FindAll("SessionNode/Button_Continue").at(0));
  game.Settle();
  EXPECT_TRUE(game.IsShown("Cell_0_0"));
  // The first and the last cell together show that no row or column was cut off.
  EXPECT_TRUE(game.IsShown("Cell_9_7"));
  PressAndSettle("LandExploreMapPanel/Button_Close");

  game.Press(*game.FindAll("SessionNode/Button_Continue").at(1));
  game.Settle();
  EXPECT_TRUE(game.ShowsText("This exploration's map cannot be read."));
  EXPECT_FALSE(game.IsShown("LandExploreMapPanel"));
}

// One walk on a map of one cell a row: what the walker says while each step is on its way and once it is answered.
// The server keeps a met monster or boss blocked, so its defeat always opens the path; a reply that shows it pending
// instead leaves the walker a fight that opens nothing.
TEST_F(ExploreMap, TheWalkerSaysWhatMattersMostAfterEachStep) {
  using Change = std::function<void(Json&)>;
  // Makes a change that rewrites the first explored node of a reply. A missing itemName leaves the
  // sent one alone, while a given one is written whatever it holds. The values are captured by
  // copy because the returned function runs long after this call has ended.
  const auto node = [](int status, std::optional<std::string> itemName = {}) -> Change {
    return [=](Json& reply) {
      Json& sent = reply.Find("data")->Find("nodesExplored")->Items().at(0);
      sent.Set("status", status);
      if (itemName) sent.Set("itemName", *itemName);
    };
  };
  // Alters the reply alone: the server's own map keeps its hearts, and only the client is told
  // that none are left.
  const Change noHealth = [](Json& reply) {
    reply.Find("data")->Find("exploreSession")->Find("cachedData")->Set("health", 0);
  };
  // Hides the fixture's Step inside this test. An empty change leaves the reply as the server made
  // it.
  struct Step {
    Change change;
    std::string onItsWay, said;
  };
  struct Case {
    const char* what;
    const char* cell;
    int stamina, health;
    std::vector<Step> steps;
  };
  const std::string tired = "I'm tired, let's harvest and leave.";
  const std::string hurt = "I'm hurt, let's harvest and leave.";
  const std::string fight = "I can defeat it!";
  // With a reply rewritten to pending, the client never sees the cell blocked and so cannot see it
  // open later. The server still holds the monster as met, so the second press is a fight all the
  // same.
  const Step meet{{}, "", "Watch out!"}, meetPending{node(Cell::NODE_PENDING), "", "Hmm.. nothing"};
  const Step face{{}, "", "YIKES! Should we run???"}, facePending{node(Cell::NODE_PENDING), "", face.said};
  const Step fightOpens{{}, fight, "The path is open!"};
  const Change noChest = node(Cell::NODE_EXPLORED, "");
  const std::string bossBeaten = "Boss Chimera defeated!";
  // Together the cases rank the walker's words: a sprung trap or an opened path comes before being
  // hurt, hurt before tired, and tired before what was met or found. With one heart a fight takes
  // health from 1 to 0; the walker says that the path is open if it opened, and that it is hurt if
  // it did not.
  const Case cases[] = {
      {"a monster met and fought", "C", 3, 8, {meet, fightOpens}},
      {"the last stamina, spent on meeting a monster", "C", 1, 8, {{{}, "", tired}}},
      {"the last heart, lost to a fight that opens the path", "C", 3, 1, {meet, fightOpens}},
      {"a fight that opens nothing", "C", 3, 8, {meetPending, {{}, fight, "That was easy!"}}},
      {"the last heart, lost to a fight that opens nothing", "C", 3, 1, {meetPending, {{}, fight, hurt}}},
      {"the last stamina, spent on a treasure", "$", 1, 8, {{{}, "", tired}}},
      {"the last stamina and heart at once", "$", 1, 8, {{noHealth, "", hurt}}},
      {"a trap that takes the last heart", "T", 3, 1, {{{}, "", "Ouch, that hurts!"}}},
      {"a boss beaten without its chest", "B", 3, 8, {face, {noChest, fight, bossBeaten + " The path is open."}}},
      {"a boss beaten without its chest, opening nothing", "B", 3, 8, {facePending, {noChest, fight, bossBeaten}}},
      {"a boss's chest, opening nothing", "B", 3, 8, {facePending, {{}, fight, "Boss defeated!"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one account, so the previous case's expedition has to go, or row 0 would
    // open it again.
    Account().scoutings.clear();
    Expedition("1", MapOf({c.cell}, c.stamina, c.health));
    OpenMap();
    for (const Step& step : c.steps) {
      // The count of 1 limits the change to this step's reply, so the next step starts from an
      // honest one.
      if (step.change) game.server.Rewrite("move-explore", step.change, 1);
      // With the replies held, the words said on the way can be read before the answer replaces
      // them.
      game.server.HoldReplies();
      game.Press("Cell_0_0");
      EXPECT_EQ(Said(), step.onItsWay);
      game.server.Release();
      game.Settle();
      EXPECT_EQ(Said(), step.said);
    }
  }
}

TEST(ExploreLoot, AmountsReadAsThePlayerCountsThem) {
  struct Case {
    std::string_view item;
    int quantity;
    std::string_view shown;
  };
  // Only shards are shortened: 2500 reads 2K, with the odd 500 left out, while 999 stays whole.
  // Gems and ZXP are written out with a comma at the thousands, and a meta fragment has an x
  // before its number.
  for (const Case& c :
       {Case{"Shard", 200, "200"}, Case{"Shard", 999, "999"}, Case{"Shard", 2500, "2K"}, Case{"Gem", 3, "3"},
        Case{"ZXP", 50, "50"}, Case{"ZXP", 9660, "9,660"}, Case{"Gem", 12000, "12,000"}, Case{"Meta Fragment", 1, "x1"},
        Case{"Meta Fragment", 1500, "x1,500"}}) {
    EXPECT_EQ(LootQuantityText(c.item, c.quantity), c.shown) << c.item << " " << c.quantity;
  }
}

// A cell template may lack the special looks: traps, shrines and bosses are then drawn on the badge.
TEST_F(ExploreMap, ATemplateWithoutSpecialLooksFallsBackToTheBadge) {
  Expedition("1", MapOf({"T.S", "...", "B.."}, 12, 8));
  OpenMap();
  // The index runs over the nine cells row by row, so 7 is (1, 2). The looks are taken away after
  // the map is built but before the first step, while no cell has yet been revealed with them.
  for (int i = 0; i < 9; ++i) {
    auto& cell = game.Find<LandExploreMapNodeController>(Format("Cell_{0}_{1}", i % 3, i / 3));
    cell.revealedBossChimeraRoot = cell.revealedActiveTrapRoot = cell.revealedVisitedTrapRoot = nullptr;
    cell.revealedActiveShrineRoot = cell.revealedBlockedActiveShrineRoot = cell.revealedVisitedShrineRoot = nullptr;
  }
  // Gathers all that tells a used badge from a fresh one: its text, its picture, the red of the
  // tint and the opacity of the whole cell.
  const auto badge = [this](int x, int y) {
    const std::string cell = "Cell_" + std::to_string(x) + "_" + std::to_string(y);
    auto& image = game.Find<Picture>(cell + "/RevealedLoot/LootImage");
    return std::tuple{game.TextOf(cell + "/RevealedLoot/Text_Quantity"), image.Path(), image.GetColor().r,
                      game.Find<LandExploreMapNodeController>(cell).rootCanvasGroup->alpha};
  };

  EXPECT_EQ(Step(0, 0), "Ouch, that hurts!");
  EXPECT_EQ(badge(0, 0), std::tuple("USED", std::string("Effect/StealHealth"), 0.7f, 0.8f));
  Step(1, 0);
  Step(2, 0);
  // A shrine not yet used shows the 2 hearts it gives at full opacity and can be pressed. Once
  // used it reads USED, fades to 0.8 and takes no more presses.
  EXPECT_EQ(badge(2, 0), std::tuple("+2", std::string("Effect/Heal"), 0.45f, 1.0f));
  EXPECT_TRUE(game.CanPress("Cell_2_0"));
  EXPECT_EQ(Step(2, 0), "That was a good rest, time to roll!");
  EXPECT_EQ(badge(2, 0), std::tuple("USED", std::string("Effect/Heal"), 0.55f, 0.8f));
  EXPECT_FALSE(game.CanPress("Cell_2_0"));
  EXPECT_EQ(Step(1, 1), "Hmm.. nothing");
  EXPECT_EQ(Step(0, 2), "YIKES! Should we run???");
  // The boss borrows the plain monster's look, whose root was left in place, and is told apart by
  // its tint: green falls to 0.28, while the same picture on a cell without a boss stays at 1.
  EXPECT_TRUE(IsShownLook(0, 2, "RevealedChimera"));
  EXPECT_EQ(game.Find<Picture>("Cell_0_2/RevealedChimera/ChimeraImage").GetColor().g, 0.28f);
  EXPECT_EQ(game.Find<Picture>("Cell_1_1/RevealedChimera/ChimeraImage").GetColor().g, 1.0f);
}

TEST_F(ExploreMap, AWalkerTooWeakForTheBossCampsForGems) {
  const auto map = Expedition("1", MapOf({"B..", "...", "..."}, 6, 8));
  // The boss counts as already met, so the first press would be the fight. That costs 5 hearts and
  // the walker has 4, so the client warns and sends no move.
  map->mapData[0]->status = Cell::NODE_BLOCKED;
  map->health = 4;
  map->turn = 1;
  OpenMap();
  EXPECT_EQ(Step(0, 0), LandExploreMapController::BossChimeraHealthWarning);
  EXPECT_EQ(game.server.Calls("move-explore"), 0);
  ASSERT_TRUE(game.IsShown("Button_Camp"));
  const int gems = ZiboSessionHelper::GetAccountWallet()->gemAmount;
  PressAndSettle("Button_Camp");
  EXPECT_TRUE(game.ShowsText("Spend 5 Rainbow Gems to recover?"));
  game.server.HoldReplies();
  game.Press("Button_Yes");
  EXPECT_EQ(Said(), "Zzz...");  // asleep until the rest is answered
  game.server.Release();
  game.Settle();
  // The rest fills the hearts from 4 to the total of 8, which is why the press that was only
  // warned about before now goes through as a fight.
  EXPECT_EQ(Hearts(), "8/8");
  EXPECT_EQ(Said(), "Let's keep exploring!");
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, gems - 5);
  EXPECT_FALSE(game.IsShown("Button_Camp"));
  EXPECT_EQ(Step(0, 0), "Boss defeated! Path unlocked.");
}

// Answers that never came. A step is not sent again: the second would fight the monster that the first met. A rest
// is refused once taken, so it is sent again, and paid once.
TEST_F(ExploreMap, ALostReplyTakesNoSecondStepAndPaysForOneRest) {
  const auto walk = Expedition("1", MapOf({"C..", "...", "..."}, 6, 8));
  const auto rest = Expedition("2", MapOf({"B..", "...", "..."}, 6, 8));
  rest->mapData[0]->status = Cell::NODE_BLOCKED;
  rest->health = 4;
  rest->turn = 1;
  // Lets time pass for the client to give up or ask again, then closes the error panel if one came
  // up.
  const auto dismiss = [&] {
    game.Advance(10);
    game.TryPress("ErrorPanel/Button_Ok");
    game.Settle();
  };

  OpenMap(0);
  game.server.DropReply("move-explore");
  Step(0, 0);
  dismiss();
  EXPECT_EQ(game.server.Calls("move-explore"), 1);
  // The monster was met and not fought: it still blocks, all 8 hearts are there and one stamina of
  // 6 is spent. A repeated move would have been the fight, at the cost of a heart.
  EXPECT_EQ(walk->mapData[0]->status, Cell::NODE_BLOCKED);
  EXPECT_EQ(walk->health, 8);
  EXPECT_EQ(walk->stamina, 5);

  PressAndSettle("LandExploreMapPanel/Button_Close");
  game.Press(*game.FindAll("SessionNode/Button_Continue").at(1));
  game.Settle();
  // Read from the server's account and not from the client's wallet, as it is there that a rest
  // sent twice could be charged twice.
  const int gems = Account().gemAmount;
  game.server.DropReply("camp-explore", 1);
  PressAndSettle("Button_Camp");
  PressAndSettle("Button_Yes");
  dismiss();
  EXPECT_EQ(game.server.Calls("camp-explore"), 2);
  EXPECT_EQ(Account().gemAmount, gems - 5);
  EXPECT_EQ(rest->health, 8);
}

// A step whose reply was lost, and which the reload finds made, leaves the walker where an answered one does: on the
// cell that it stepped onto, though it came in on ground nearer the corner, where a map drawn afresh would stand it.
TEST_F(ExploreMap, AStepSettledByTheReloadLeavesTheWalkerWhereItStepped) {
  const auto map = Expedition("1", MapOf({"...", "...", "..."}, 6, 8));
  map->turn = 1;
  // On a map three wide, index 6 is 2 * 3 + 0, the corner cell (0, 2), and index 4 further down is
  // (1, 1).
  map->mapData[6]->status = Cell::NODE_EXPLORED;
  OpenMap();
  const auto expectWalkerOn = [&](std::string_view cell) {
    const Vec2 walker = game.Find("Walkers/Walker").WorldRect().Center();
    const Vec2 centre = game.Find(cell).WorldRect().Center();
    EXPECT_NEAR(walker.x, centre.x, 1) << cell;
    EXPECT_NEAR(walker.y, centre.y, 1) << cell;
  };
  EXPECT_EQ(Step(0, 1), "Hmm.. nothing");
  expectWalkerOn("Cell_0_1");

  // The answer is lost after the hop has ended.
  game.server.Delay("move-explore", 1);
  // Both settings touch the next move only. That move needs the delay too, since a reply lost
  // during the hop would test another order of events.
  game.server.DropReply("move-explore", 1);
  game.Press("Cell_1_1");
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_EQ(map->mapData[4]->status, Cell::NODE_EXPLORED);
  EXPECT_EQ(Said(), "Hmm.. nothing");
  expectWalkerOn("Cell_1_1");
}

TEST_F(ExploreMap, AReplyForAnotherExplorationChangesNothingOnTheMapShown) {
  Expedition("1", MapOf({"$..", "...", "..."}, 6, 8));
  const auto other = Expedition("2", MapOf({"...", "...", "..."}, 6, 8));
  OpenMap(0);
  // Serves as both the delay and the wait, so the late reply is due by the time the other map is
  // checked.
  constexpr float LATE_SECONDS = 2;
  game.server.Delay("move-explore", LATE_SECONDS);
  game.Press("Cell_0_0");
  PressAndSettle("LandExploreMapPanel/Button_Close");
  game.Press(*game.FindAll("SessionNode/Button_Continue").at(1));
  game.Advance(LATE_SECONDS);
  EXPECT_EQ(Said(), "Let's start exploring!");
  EXPECT_TRUE(Loot().empty());
  EXPECT_TRUE(IsShownLook(0, 0, "Explore"));
  EXPECT_EQ(other->turn, 0);

  // Closing the map fetches the sessions again: the exploration the move was for opens as the server has it.
  PressAndSettle("LandExploreMapPanel/Button_Close");
  game.Press(*game.FindAll("SessionNode/Button_Continue").at(0));
  game.Settle();
  EXPECT_TRUE(IsShownLook(0, 0, "RevealedLoot"));
  EXPECT_EQ(Loot(), std::vector<std::string>{"2K"});
}

TEST_F(ExploreMap, ARefusedMoveUnlocksTheMapAndSaysWhy) {
  Expedition("1", MapOf({"...", "...", "..."}, 6, 8));
  OpenMap();
  // Only one move is refused, so pressing the same cell again shows that the map took the refusal
  // without staying locked.
  game.server.Refuse("move-explore", "The ground gives way.", "1", 1);
  Step(0, 0);
  EXPECT_TRUE(game.ShowsText("The ground gives way."));
  game.Screenshot("explore-map-refused");
  PressAndSettle("Button_Ok");
  EXPECT_TRUE(IsShownLook(0, 0, "Explore"));
  EXPECT_EQ(Step(0, 0), "Hmm.. nothing");
}

}  // namespace
}  // namespace wendle
