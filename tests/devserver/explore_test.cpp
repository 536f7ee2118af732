/*
 * Checks the walk over an exploration map, first through the movement rules alone and then through
 * the server's endpoints. The Walk tests draw a map as text, move over it with Step and look at
 * the cells and at the walker's stamina and health. The Scouting tests go through the whole
 * course: a scouting session finds a land, the land opens an exploration, and a harvest ends both.
 * A cell that holds something dangerous usually takes two steps, one to reveal it and one to deal
 * with it.
 */
#include <string>
#include <vector>

#include "base/json.h"
#include "devserver/core/world.h"
#include "devserver/rules/expeditions.h"
#include "server_fixture.h"

namespace wendle {
namespace {

using Node = ExploreMapNodeObj;

// Rows of cells: "." nothing, "C" monster, "B" boss, "G" ghost boss, "T" trap, "S" shrine, "$" shards.
ExploreMapObj MapOf(const std::vector<std::string>& rows, int stamina = 10, int health = 10) {
  // The width is taken from the first row, so there must be at least one row and all rows must be
  // equally long.
  ExploreMapObj map;
  map.yCount = static_cast<int>(rows.size());
  map.xCount = static_cast<int>(rows[0].size());
  map.stamina = map.totalStamina = stamina;
  map.health = map.totalHealth = health;
  // Cells are stored row by row, so (x, y) lands at y * xCount + x. On a map four wide, (1, 2) is
  // entry 9.
  for (int y = 0; y < map.yCount; ++y) {
    for (int x = 0; x < map.xCount; ++x) {
      Node cell{.xPos = x, .yPos = y, .dropType = "None"};
      switch (rows[y][x]) {
        case 'C': cell.dropType = "Chimera"; break;
        case 'B': cell.dropType = "BossChimera"; break;
        case 'G': cell.dropType = "BossGhost"; break;
        case 'T': cell.dropType = "Trap"; break;
        case 'S': cell.dropType = "Shrine"; break;
        case '$': cell = {.xPos = x, .yPos = y, .dropType = "Item", .itemName = "Shard", .itemQuantity = 400}; break;
        default: break;
      }
      map.mapData.push_back(MakeRef<Node>(cell));
    }
  }
  return map;
}

// Calls the movement rules directly on a map in memory, without a server or an account. Each test
// replaces the map before its first step.
class Walk : public testing::Test {
 protected:
  // Returns the first cell that the move reports. This can differ from the cell left on the map,
  // which At reads.
  Ref<Node> Step(int x, int y) { return devserver::Move(world, map, x, y).at(0); }
  const Node& At(int x, int y) const { return *map.GetNodeMap().At(x, y); }

  const devserver::World& world = devserver::World::Installed();
  ExploreMapObj map;
};

TEST_F(Walk, FirstStepsStartAtTheBorderAndGoOnFromExploredCells) {
  map = MapOf({"$...", "....", "....", "...."});
  // (1, 1) lies inside the four by four map, and a walk has to start at its border. The refused
  // step costs neither a turn nor stamina, as the counts below show.
  EXPECT_THROW(Step(1, 1), devserver::Refusal);
  EXPECT_EQ(Step(0, 0)->itemName, "Shard");
  EXPECT_EQ(map.turn, 1);
  EXPECT_EQ(map.stamina, 9);
  EXPECT_THROW(Step(3, 3), devserver::Refusal);  // the border is open on the first turn only
  // Touches the explored corner only diagonally, which is enough.
  Step(1, 1);
  EXPECT_THROW(Step(1, 1), devserver::Refusal);  // nothing more to do there
  EXPECT_EQ(map.lootData.at(0)->quantity, 400);
}

TEST_F(Walk, MonstersAndBossesAreRevealedThenFoughtAndBlockTheirSurroundings) {
  map = MapOf({".....", ".....", "....B", "C....", "....."}, 10, 6);
  // The first step only reveals the monster and blocks the cell; the second one fights it and
  // costs one health, from 6 to 5.
  Step(0, 3);
  EXPECT_EQ(At(0, 3).status, Node::NODE_BLOCKED);
  EXPECT_THROW(Step(0, 4), devserver::Refusal);  // locked: nothing explored next to it
  const auto beaten = Step(0, 3);
  EXPECT_EQ(beaten->status, Node::NODE_EXPLORED);
  EXPECT_EQ(beaten->itemName, "ZXP");
  EXPECT_EQ(map.health, 5);
  Step(1, 2);
  Step(2, 2);
  Step(3, 2);
  Step(4, 2);
  EXPECT_TRUE(At(4, 2).BlocksNeighbourNodes());
  // (1, 2) next to it is explored, so without the boss this cell would be open.
  EXPECT_THROW(Step(2, 1), devserver::Refusal);  // within two cells of the boss
  // A boss takes five health: with 4 the fight is refused, with 5 it is won and leaves 0.
  map.health = 4;
  EXPECT_THROW(Step(4, 2), devserver::Refusal);
  map.health = 5;
  const auto chest = Step(4, 2);
  // The reply still names the boss as the source of the chest, while the cell on the map loses its
  // drop type and keeps the boss as its item name.
  EXPECT_EQ(chest->dropType, "BossChimera");
  EXPECT_FALSE(chest->itemName.empty());
  EXPECT_EQ(At(4, 2).dropType, "None");
  EXPECT_EQ(At(4, 2).itemName, "BossChimera");
  EXPECT_EQ(map.health, 0);
}

TEST_F(Walk, TrapsHurtShrinesHealAndAGhostLeavesAPlainDrop) {
  // With a single row every cell lies on the border.
  map = MapOf({"TSG"}, 10, 6);
  Step(0, 0);
  EXPECT_EQ(At(0, 0).dropType, "TrapBroken");
  EXPECT_EQ(map.health, 5);
  // A shrine is only found by the first step and used by the second, which brings health from 5
  // back to 6.
  Step(1, 0);
  EXPECT_EQ(At(1, 0).status, Node::NODE_PENDING);
  Step(1, 0);
  EXPECT_EQ(map.health, 6);
  EXPECT_EQ(At(1, 0).itemName, "Shrine");
  Step(2, 0);
  // The reply shows a beaten ghost as a plain item, unlike the boss above; only the map remembers
  // what stood there.
  EXPECT_EQ(Step(2, 0)->dropType, "Item");
  EXPECT_EQ(At(2, 0).itemName, "BossGhost");
}

TEST_F(Walk, CampIsForTheWornOutAndForAWalkerTooWeakForARevealedBoss) {
  map = MapOf({"B.", ".."}, 3, 6);
  // Four health is too little for a boss, but that gives no right to camp until the step below has
  // revealed one.
  map.health = 4;
  EXPECT_FALSE(devserver::MayCamp(map));
  Step(0, 0);
  EXPECT_TRUE(devserver::MayCamp(map));
  // Health is full here. The single stamina is spent by the step, and that alone allows the camp.
  map = MapOf({"..", ".."}, 1, 10);
  Step(0, 0);
  EXPECT_TRUE(devserver::MayCamp(map));
}

class Scouting : public ServerFixture {
 protected:
  Json Scout(const std::string& ziboId) { return Post("initiate-scouting", {{"ziboId", ziboId}}); }
  // Asks the server again at each use, so a change made by the request before is seen.
  Json Sessions() { return Get("get-explore-sessions?accountWalletId={id}")["data"]; }
};

TEST_F(Scouting, SessionsFillTheSlotsAndFindALandOnlyWhenTheirTimeIsUp) {
  devserver::Account& account = SignIn("adventurer");
  const int energyUsed = account.AccountStat->dailyEnergyCount;
  const Json first = Scout("1")["data"];
  EXPECT_EQ(first["landKeys"], "");
  EXPECT_THAT(Scout("1"), IsRefused("already"));
  EXPECT_THAT(Scout("stranger"), IsRefused("own"));
  EXPECT_THAT(Scout("2"), Succeeds());
  EXPECT_THAT(Scout("3"), Succeeds());
  EXPECT_THAT(Scout("4"), IsRefused("slot"));
  // Three scouts went out and three requests were refused; only the first three cost energy.
  EXPECT_EQ(account.AccountStat->dailyEnergyCount, energyUsed + 3);

  const Json id = first["id"];
  EXPECT_THAT(Post("initiate-explore", {{"scoutSessionId", id}}), IsRefused("no land"));
  const int gems = account.gemAmount;
  // Ends the wait at once for three gems. A second try is refused because the scout is already
  // back.
  EXPECT_THAT(Post("initiate-speed-scout", {{"scoutSessionId", id}}), Succeeds());
  EXPECT_EQ(account.gemAmount, gems - 3);
  EXPECT_THAT(Post("initiate-speed-scout", {{"scoutSessionId", id}}), IsRefused("back"));
  EXPECT_NE(Sessions()[0]["landKeys"], "");

  // The division drops a part of a second, so one second is added to be surely past the end.
  TestClock().Advance(devserver::SCOUTING_MS / 1000 + 1);
  const Json others = Json::Array({Sessions()[1]["id"], Sessions()[2]["id"]});
  // Scouts whose time is up cannot be sped up, and the unchanged gems show that the refusal costs
  // nothing.
  EXPECT_THAT(Post("initiate-mass-speed-scout", {{"scoutSessionIds", others}}), IsRefused("back"));
  EXPECT_EQ(account.gemAmount, gems - 3);
  EXPECT_THAT(Post("initiate-mass-rescouting", {{"scoutSessionIds", others}}), Succeeds());
  // Scouting again gives up the land that was found, so the session starts without one.
  EXPECT_EQ(Sessions()[1]["landKeys"], "");
  EXPECT_THAT(Post("cancel-session", {{"scoutSessionId", others[0]}}), Succeeds());
  EXPECT_EQ(Sessions().Items().size(), 2U);
}

TEST_F(Scouting, AnExplorationHidesItsCellsAndEndsInAHarvest) {
  devserver::Account& account = SignIn("adventurer");
  const Json id = Scout("1")["data"]["id"];
  // Speeding the scout up gives the session its land without moving the clock.
  Post("initiate-speed-scout", {{"scoutSessionId", id}});
  const int plates = server.Stack("adventurer", "AuthBadge").quantity;
  // Pays for the exploration from the AuthBadge stack, which falls by EXPLORE_ENERGY.
  const Json started = Post("initiate-explore", {{"scoutSessionId", id}, {"useHonorPlates", 1}});
  ASSERT_THAT(started, Succeeds());
  EXPECT_EQ(server.Stack("adventurer", "AuthBadge").quantity, plates - devserver::EXPLORE_ENERGY);
  const Json exploration = started["data"]["scoutSession"]["exploreSession"];
  const Json& map = exploration["cachedData"];
  EXPECT_GE(map["xCount"].AsInt(), 7);
  for (const Json& cell : map["mapData"].Items()) {
    // Every cell is sent as untouched and empty, whatever it holds, so a client cannot read the
    // map in advance.
    EXPECT_EQ(cell["status"], 0);
    EXPECT_EQ(cell["dropType"], "None");
  }
  // The land was used up by the first exploration, so the same session cannot open a second one.
  EXPECT_THAT(Post("initiate-explore", {{"scoutSessionId", id}}), IsRefused("no land"));

  const Json explorationId = exploration["id"];
  // The corner lies on the border and is therefore a valid first step on a map of any size.
  const Json moved = Post("move-explore", {{"exploreSessionId", explorationId}, {"xPos", 0}, {"yPos", 0}});
  ASSERT_THAT(moved, Succeeds());
  EXPECT_EQ(moved["data"]["nodesExplored"].Items().size(), 1U);
  EXPECT_EQ(moved["data"]["exploreSession"]["cachedData"]["turn"], 1);
  EXPECT_THAT(Post("move-explore", {{"exploreSessionId", explorationId}, {"xPos", 99}, {"yPos", 0}}),
              IsRefused("no such place"));
  EXPECT_THAT(Post("camp-explore", {{"exploreSessionId", explorationId}}), IsRefused("rest"));
  EXPECT_THAT(Post("harvest-explore", {{"exploreSessionId", explorationId}}), Succeeds());
  // The harvest removes the scouting session along with its exploration, which is why a second
  // harvest is refused.
  EXPECT_EQ(account.scoutings.size(), 0U);
  EXPECT_THAT(Post("harvest-explore", {{"exploreSessionId", explorationId}}), IsRefused("over"));
}

}  // namespace
}  // namespace wendle
