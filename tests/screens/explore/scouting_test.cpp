/*
 * Plays the scouting screen from sending a creature out to exploring the land it finds, and
 * compares what the client shows with what the server holds. A test either sends a scout through
 * the buttons or plants a session in the server's account with Session, and Open then signs in and
 * shows the list. Sessions are planted before Open so that the sign-in finds them. Times are in
 * milliseconds on the server's clock: a completeDate before Now is finished, and a later one is
 * still out.
 */
#include "base/date_util.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/explore/scout_session.h"
#include "devserver/rules/expeditions.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/engine/inspection.h"
#include "support/game/game_test.h"
#include "widgets/theme/controls.h"

namespace wendle {
namespace {

class Scouting : public GameTest {
 protected:
  devserver::Account& Account() { return game.server.Account("adventurer"); }

  void Open() {
    game.SignIn("adventurer");
    PressAndSettle("Button_WildDiscovery");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Plants a session without going through the client, with Meadow as the land if none is named.
  // The reference points at the object that the account's list holds by Ref, so it stays good when
  // further sessions are added.
  devserver::Scouting& Session(const std::string& ziboId, std::int64_t completeDate, std::string land = "") {
    auto& scouting = *Account().scoutings.emplace_back(MakeRef<devserver::Scouting>());
    scouting.id = game.server.Realm().NewId("scout");
    scouting.scoutZiboId = ziboId;
    scouting.completeDate = completeDate;
    scouting.foundLand = land.empty() ? "Meadow" : land;
    return scouting;
  }
  std::int64_t Now() { return game.server.Realm().Now(); }

  // Counts the row of the empty slot too: with nobody out there is 1 row, and with one scout out
  // there are 2.
  int Rows() const { return static_cast<int>(game.FindAll("Sessions/SessionNode").size()); }
  // Tells whether the lobby still has a request under way, which would mean that a flow ended
  // without clearing up after itself.
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }
};

TEST_F(Scouting, AScoutSetsOutWaitsAndFindsALandToExplore) {
  Open();
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(game.TextOf("SessionNode/Text_Status"), "Send Zibo to Scout");
  EXPECT_FALSE(game.IsShown("SessionNode/Button_Scout"));
  game.Screenshot("scouting-empty");
  game.Screenshot("scouting-empty-large", {1920, 1080});

  PressAndSettle("SessionNode/Button_Select");
  ASSERT_TRUE(game.IsShown("LandExploreZiboSelectPanel"));
  game.Screenshot("scouting-picker");
  // One press of Button_Next moves on from the first creature, so the server is expected to
  // receive the id 2.
  PressAndSettle("Button_Next");
  PressAndSettle("Button_SelectZibo");
  EXPECT_FALSE(game.IsShown("LandExploreZiboSelectPanel"));
  PressAndSettle("SessionNode/Button_Scout");
  EXPECT_EQ(game.server.Calls("initiate-scouting"), 1);
  ASSERT_EQ(Account().scoutings.size(), 1U);
  EXPECT_EQ(Account().scoutings[0]->scoutZiboId, "2");
  ASSERT_EQ(Rows(), 2);
  EXPECT_TRUE(game.IsShown("SessionNode/Button_SpeedScout"));
  EXPECT_EQ(game.TextOf("SessionNode/Text_TimerStatus"), "Scouting...");
  game.Screenshot("scouting-one-out");

  // Advance counts in seconds and SCOUTING_MS in milliseconds, hence the division. The extra
  // second puts the clock clearly past the end.
  game.Advance(devserver::SCOUTING_MS / 1000.0f + 1);
  PressAndSettle("SessionNode/Button_Reveal");
  EXPECT_TRUE(game.IsShown("SessionNode/Button_Explore"));
  // The server picks the land, so the expected name is looked up from the key it stored and not
  // written into the test.
  EXPECT_EQ(game.TextOf("SessionNode/Text_Status"),
            ZiboDatabaseHelper::GetLandBaseByKey(Account().scoutings[0]->foundLand)->name);
  PressAndSettle("SessionNode/Button_Explore");
  EXPECT_TRUE(game.IsShown("LandExploreMapPanel"));
  EXPECT_EQ(game.TextOf("LandExploreMapPanel/Text_Dialog"), "Let's start exploring!");
  game.Screenshot("explore-map-fresh");
  game.Screenshot("explore-map-fresh-large", {1920, 1080});
  EXPECT_FALSE(IsWaiting());
}

// A cost stands on its button's top right corner, clear of the caption. The header's have room to stand half out beyond
// each edge, off the border's run; a card's stand closer, as their neighbours are near.
TEST_F(Scouting, EachCostStandsOnItsButtonsCorner) {
  // A scout that is still out for a minute is needed for its card to show Button_SpeedScout.
  Session("2", Now() + 60'000);
  Open();
  game.AtEverySize("scouting-costs", [&](PixelSize) {
    for (const char* path :
         {"Header/Button_MassRescout", "Header/Button_MassSpeedScout", "SessionNode/Button_SpeedScout"}) {
      Node& button = game.Find(path);
      const Node& cost = game.Find(std::string(path) + "/Cost");
      Stage::ExpectApart(cost, CaptionOf(*button.Get<Button>()).GetNode());
      const Rect badge = DrawnRect(cost);
      const Rect face = DrawnRect(button);
      // The badge has to cover the very point where the button's corner lies, so one that merely
      // sits nearby fails.
      EXPECT_TRUE(badge.Contains(face.max)) << path << " has its cost off its corner";
      const Rect covered = badge.Intersection(face);
      // The part of the badge that lies over the button. Centred on the corner it is 0.5 * 0.5 =
      // 0.25, within the limit of 0.3; standing out over one edge only, it would be 0.5 and fail.
      const float share = covered.Width() * covered.Height() / (badge.Width() * badge.Height());
      if (std::string_view(path).starts_with("Header")) {
        EXPECT_LE(share, 0.3f) << path << " has its cost on its border";
      }
    }
  });
}

TEST_F(Scouting, ThePickerOutlivesARebuildOfTheSlotItChoosesFor) {
  Open();
  PressAndSettle("SessionNode/Button_Select");
  // Rebuilds the explore part of the lobby while the picker is open. The choice made afterwards
  // has to reach the new slot, not the one from which the picker was opened.
  Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Explore);
  game.Settle();
  PressAndSettle("Button_Prev");
  PressAndSettle("Button_SelectZibo");
  EXPECT_TRUE(game.IsShown("SessionNode/Button_Scout"));
}

TEST_F(Scouting, TheGuidanceFindsTheButtonsOfEachStep) {
  Open();
  LobbyHooks& hooks = Engine::Find<ZiboLobbyController>()->hooks;
  // A hook answers through its argument: it fills in the rectangle to point at, or leaves it empty
  // when the step has no such button at the moment.
  const auto pointsAt = [&](const GuidanceTarget& hook) {
    std::optional<Rect> target;
    hook(target);
    return target;
  };
  EXPECT_EQ(pointsAt(hooks.guidanceEmptyScoutSlotSelectTarget), game.Find("SessionNode/Button_Select").WorldRect());
  EXPECT_FALSE(pointsAt(hooks.guidanceScoutButtonTarget));
  PressAndSettle("SessionNode/Button_Select");
  EXPECT_TRUE(pointsAt(hooks.guidanceFirstIdleZiboSelectTarget));
  PressAndSettle("Button_SelectZibo");
  EXPECT_EQ(pointsAt(hooks.guidanceScoutButtonTarget), game.Find("SessionNode/Button_Scout").WorldRect());
  PressAndSettle("SessionNode/Button_Scout");
  EXPECT_TRUE(pointsAt(hooks.guidanceActiveSpeedScoutTarget));
  EXPECT_FALSE(pointsAt(hooks.guidanceContinueOrExploreTarget));
  EXPECT_FALSE(pointsAt(hooks.guidanceHarvestButtonTarget));
}

TEST_F(Scouting, SlotsFollowTheAccountsLimitAndBonus) {
  const struct {
    int limit, bonus;
    // The three results fit a limit that counts as at least 3 and a negative bonus that counts as
    // none: 3 + 1 = 4, 3 + 0 = 3 and 5 + 0 = 5.
    const char* shown;
  } cases[] = {{2, 1, "0/4"}, {2, -2, "0/3"}, {5, 0, "0/5"}};
  for (const auto& [limit, bonus, shown] : cases) {
    Account().scoutingLimit = limit;
    Account().addScoutSlots = bonus;
    // Each case signs in afresh, so that the client takes over the limits just set on the server.
    game.SignIn("adventurer");
    PressAndSettle("Button_WildDiscovery");
    EXPECT_EQ(game.TextOf("Slots/Text_Amount"), shown) << limit << " " << bonus;
    PressAndSettle("LandExplorePanel/Button_Close");
  }
}

TEST_F(Scouting, SpeedingUpAllPaysOnceAndAsksAgainForLandsNotYetShown) {
  for (const char* zibo : {"1", "2", "3"}) Session(zibo, Now() + 60000);
  Open();
  EXPECT_EQ(Rows(), 3);
  // Three scouts out cost 9 gems together, 3 for each.
  EXPECT_EQ(game.TextOf("Button_MassSpeedScout/Cost/Text"), "9");
  const int gems = ZiboSessionHelper::GetAccountWallet()->gemAmount;
  // Set up after Open, so that the single rewrite is spent on the fetch that follows the payment
  // and not on the first listing. The client then has to fetch once more to learn the lands, which
  // gives the 2 calls counted below.
  game.server.Rewrite(
      "get-explore-sessions",
      [](Json& reply) {
        for (Json& session : reply.Find("data")->Items()) *session.Find("landKeys") = Json("");
      },
      1);
  // Drops the calls made while signing in from the count.
  game.server.ForgetRequests();
  PressAndSettle("Button_MassSpeedScout");
  EXPECT_TRUE(game.ShowsText("Spend 9 Rainbow Gems to speed up all?"));
  PressAndSettle("Button_Yes");
  game.Settle();
  EXPECT_EQ(game.server.Calls("get-explore-sessions"), 2);
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->gemAmount, gems - 9);
  EXPECT_EQ(game.FindAll("SessionNode/Button_Explore").size(), 3U);
  EXPECT_FALSE(IsWaiting());
  game.Screenshot("scouting-three-lands");
  game.Screenshot("scouting-three-lands-large", {1920, 1080});
  game.Screenshot("scouting-three-lands-tall", {1024, 768});
}

// Scout All sends only the finished sessions whose land fits in 7 by 7: Shore is 8 wide, Volcano 9, and Tundra is
// made 8 high.
TEST_F(Scouting, ScoutingAllAgainLeavesOutLandsLargerThanSevenBySeven) {
  // Has to be in place before Open, as the client reads the sizes of the lands when it signs in.
  game.server.Rewrite("get-all", [](Json& reply) {
    for (Json& land : reply.Find("data")->Find("listLandBases")->Find("items")->Items()) {
      if (land["key"].AsText() == "Tundra") land.Set("yCount", 8);
    }
  });
  const struct {
    const char* land;
    bool sent;
  } cases[] = {{"Meadow", true}, {"Shore", false}, {"Volcano", false}, {"Tundra", false}, {"Forest", true}};
  std::vector<std::string> sent;
  for (int zibo = 0; const auto& [land, counted] : cases) {
    const std::string id = Session(std::to_string(++zibo), Now() - 1, land).id;
    // The ids are kept in the order of planting, and the comparison at the end checks that order
    // too.
    if (counted) sent.push_back(id);
  }
  Open();
  // Two of the five sessions fit, Meadow and Forest, and the cost is 1 for each.
  EXPECT_EQ(game.TextOf("Button_MassRescout/Cost/Text"), "2");
  PressAndSettle("Button_MassRescout");
  PressAndSettle("Button_Yes");
  const Json request = game.server.LastData("initiate-mass-rescouting");
  std::vector<std::string> ids;
  for (const Json& id : request["scoutSessionIds"].Items()) ids.push_back(id.AsText());
  EXPECT_EQ(ids, sent);
}

TEST_F(Scouting, TheMassButtonsCostsStandClearOfTheirCaptionsAndTheCloseButton) {
  Open();
  game.AtEverySize("scouting-header", [&](PixelSize) {
    for (const char* button : {"Button_MassRescout", "Button_MassSpeedScout"}) {
      const Node& face = game.Find(button);
      game.ExpectApart(*face.FindDescendant("Cost"), *face.FindDescendant("Text"));
      game.ExpectApart(*face.FindDescendant("Cost"), game.Find("LandExplorePanel/Button_Close"));
    }
  });
}

TEST_F(Scouting, ExploringWithHonorPlatesTakesThemAtOnce) {
  Session("1", Now() - 1);
  Open();
  const int plates = ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::AuthBadge);
  // The price is taken from the button, so the test holds for any price as long as the text starts
  // with the number.
  const std::string cost = game.TextOf("Button_ExploreHonorPlates/Cost/Text");
  PressAndSettle("SessionNode/Button_ExploreHonorPlates");
  EXPECT_TRUE(game.IsShown("LandExploreMapPanel"));
  EXPECT_EQ(ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::AuthBadge), plates - std::stoi(cost));
  EXPECT_EQ(game.server.LastData("initiate-explore")["useHonorPlates"], 1);
}

TEST_F(Scouting, AnExplorationPressedTwiceIsPaidOnce) {
  Session("1", Now() - 1);
  Open();
  const int energy = ZiboSessionHelper::GetAvailableEnergy();
  const int cost = std::stoi(game.TextOf("Button_Explore/Cost/Text"));
  // Holding the replies keeps the first request open while the button is tried a second time,
  // which is the moment when a double payment could happen.
  game.server.HoldReplies();
  game.Press("SessionNode/Button_Explore");
  game.TryPress("SessionNode/Button_Explore");
  game.Advance(1);
  game.Screenshot("scouting-exploring");
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("initiate-explore"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetAvailableEnergy(), energy - cost);
  // The server counts energy spent, the client energy left. With a limit of 10, 8 left and a cost
  // of 1, the count must be 10 - 8 + 1 = 3.
  EXPECT_EQ(Account().AccountStat->dailyEnergyCount, Account().energyLimit - energy + cost);
  EXPECT_FALSE(IsWaiting());
}

// The server harvested, but its reply was lost and the repeat is refused: the reloaded sessions no longer hold the
// exploration, so the map closes, and no refusal is shown.
TEST_F(Scouting, ALostHarvestEndsAsTheServerHoldsIt) {
  Session("1", Now() - 1);
  Open();
  PressAndSettle("SessionNode/Button_Explore");
  PressAndSettle("Cell_0_0");
  // Only the first reply is lost; the request itself has reached the server and taken effect.
  game.server.DropReply("harvest-explore", 1);
  PressAndSettle("Button_Harvest");
  // Long enough for the repeat, its refusal and the reload to run their course.
  game.Advance(30);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_FALSE(game.IsShown("LandExploreMapPanel"));
  EXPECT_TRUE(Account().scoutings.empty());
  EXPECT_EQ(Rows(), 1);
  EXPECT_FALSE(IsWaiting());
}

TEST_F(Scouting, ASessionOfACreatureNoLongerOwnedCanOnlyBeCancelled) {
  // The session is finished, so a missing Button_Explore is due to the creature and not to the
  // time.
  Session("999", Now() - 1);
  Open();
  EXPECT_EQ(game.TextOf("SessionNode/Text_Missing"), "Missing Zibo\n#999");
  EXPECT_FALSE(game.IsShown("SessionNode/Button_Explore"));
  game.Screenshot("scouting-missing-creature");
  PressAndSettle("SessionNode/Button_Cancel");
  EXPECT_TRUE(Account().scoutings.empty());
  EXPECT_EQ(game.TextOf("SessionNode/Text_Status"), "Send Zibo to Scout");
}

}  // namespace
}  // namespace wendle
