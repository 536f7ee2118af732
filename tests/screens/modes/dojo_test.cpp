/*
 * These tests play the dojo screens against an in-process game server: training a part,
 * challenging a dojo, and managing the ones that are held. A base fixture signs in the adventurer,
 * moves earnings into the past and chooses a trainee; two fixtures derived from it open the
 * challenge list and the manage list. The dojo chosen in a list is read back from the session,
 * which the screens share. Several tests turn on timing, as the lobby collects earnings by itself
 * when it opens and its reply may arrive while another screen is in use. Those tests set a delay
 * on the server first and then advance the game past it.
 */
#include <functional>

#include "base/format.h"
#include "data/rules/zibo_formula_helper.h"
#include "devserver/rules/dojos.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/dojo/dojo_manage_controller.h"
#include "session/zibo_session_helper.h"
#include "support/engine/inspection.h"
#include "support/game/battle_driver.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

class Dojo : public GameTest {
 protected:
  void SignIn(std::string_view username = "adventurer") { game.SignIn(username); }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // The controller is dereferenced at once, so this is for use while the lobby scene is running.
  ZiboLobbyController& Lobby() const { return *Engine::Find<ZiboLobbyController>(); }

  // Every holding of the adventurer has earned for five hours.
  void LetHoldingsEarn() {
    // The holdings' last collection is moved back instead of the clock forward, so nothing else in
    // the game ages. The change is made on the server, and a list already open does not know of it
    // until it asks again.
    devserver::Realm& realm = game.server.Realm();
    for (const auto& holding : devserver::RunningHoldingsOf(realm, game.server.Account("adventurer")))
      holding->lastCollectionDate -= 5 * MS_PER_HOUR;
  }

  // The lobby collects what the dojos earned as it opens; here its reply comes a few seconds after the player is in.
  void SignInWhileTheLobbyCollects() {
    // The earnings and the delay must both be in place before the game starts, since the lobby
    // sends its collect as it opens.
    LetHoldingsEarn();
    game.server.Delay("collect-all-gym-earning", COLLECT_DELAY);
    game.Authenticate("adventurer");
    game.Start(Scene::LOBBY);
    // Stops as soon as the lobby is reached and does not wait for the collect, so the caller goes
    // on while that reply is still on its way.
    ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
  }

  // Serves both as the server's delay and as the time the tests advance to let the reply arrive,
  // so the two cannot drift apart.
  static constexpr float COLLECT_DELAY = 5;

  // The part training screen leaves its creature and part in the session before it asks for a dojo.
  void ChooseTrainee() {
    const Ref<Zibo> zibo = ZiboSessionHelper::GetDefaultTeamZibos().at(0);
    ZiboSessionHelper::SetTrainingZibo(zibo);
    // Takes the part with the lowest level, and the first of them on a tie.
    ZiboSessionHelper::SetTrainingPart(
        *std::ranges::min_element(zibo->parts, {}, [](const auto& part) { return part->level; }));
    Lobby().hooks.openDojoSelection();
    game.Settle();
  }
};

TEST_F(Dojo, TheEntryCountsTodaysChallenges) {
  // Set before signing in, so that the client receives the count with its account.
  game.server.Account("adventurer").AccountStat->dailyChallengeCount = 3;
  SignIn();
  PressAndSettle("Button_Dojo");
  EXPECT_EQ(game.TextOf("DojoModeSelectPopup/Challenges"),
            "3/" + std::to_string(ZiboFormulaHelper::GetDojoChallengeLimit()));
  EXPECT_TRUE(game.IsShown("ButtonChallengeDojo"));
  game.Screenshot("dojo-mode-select");
  game.Screenshot("dojo-mode-select-small", {1280, 720});
}

TEST_F(Dojo, ACreatureTrainsAtADojoAndItsResultShows) {
  SignIn();
  ChooseTrainee();
  PressAndSettle("DojoNode");
  game.Screenshot("dojo-selection");
  game.Screenshot("dojo-selection-small", {1280, 720});
  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;
  // Pressing a row has put its dojo in the session, so the price comes from the dojo that was
  // really chosen.
  const int cost = ZiboSessionHelper::GetTrainingGym()->gymBaseObj->shardCost;
  EXPECT_EQ(game.TextOf("Button_TrainAtDojo"), "SPEND " + std::to_string(cost));

  game.server.HoldReplies();
  PressAndSettle("Button_TrainAtDojo");
  game.Screenshot("dojo-selection-busy");
  // The first training is still unanswered, and this press must not start another. The call count
  // and the single price taken below both depend on it.
  game.TryPress("Button_TrainAtDojo");
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("initiate-training"), 1);
  EXPECT_FALSE(game.IsShown("ErrorPanel")) << game.TextOf("ErrorPanel/Error_Message");
  EXPECT_TRUE(game.IsShown("DojoResultPopup"));
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards - cost);
  game.Screenshot("dojo-result");
  game.Screenshot("dojo-result-small", {1280, 720});
}

TEST_F(Dojo, TheRoadToADojoTrainingGoesThroughPartTraining) {
  SignIn();
  PressAndSettle("Button_Dojo");
  PressAndSettle("ButtonDojoTraining");
  PressAndSettle("Button_DojoTraining");
  ASSERT_TRUE(game.IsShown("DojoSelectionPanel"));
  // Nothing here sets the trainee by hand: the part training screen has to leave it in the session
  // on the way, or the training could not be asked for.
  ASSERT_TRUE(ZiboSessionHelper::GetTrainingPart());
  PressAndSettle("DojoNode");
  PressAndSettle("Button_TrainAtDojo");
  EXPECT_TRUE(game.IsShown("DojoResultPopup"));
  EXPECT_EQ(game.server.Calls("initiate-training"), 1);
}

TEST_F(Dojo, TheEntryCountsTheDojoPointsOfTheLobbysOwnCollect) {
  SignInWhileTheLobbyCollects();
  PressAndSettle("Button_Dojo");
  // The collect's reply is still pending, so this is the count from before the earnings. The popup
  // stays open while they arrive.
  const int before = ZiboSessionHelper::GetAccountStat()->dojoPoints;
  EXPECT_EQ(game.TextOf("DojoModeSelectPopup/DojoPoints"), std::to_string(before));
  game.Advance(COLLECT_DELAY);
  PressAndSettle("ObtainedPopup/Button_Ok");
  const int after = ZiboSessionHelper::GetAccountStat()->dojoPoints;
  EXPECT_GT(after, before);
  // The same popup is read again without being reopened, so it must refresh itself when the points
  // change.
  EXPECT_EQ(game.TextOf("DojoModeSelectPopup/DojoPoints"), std::to_string(after));
}

// The shards of the lobby's own collect may come while a dojo is chosen to train at: the Train button takes them in,
// and the dojo stays chosen.
TEST_F(Dojo, ShardsThatComeWhileADojoIsChosenWakeItsTrainButton) {
  // One shard short of the 500 that the training costs, so that any earnings at all are enough to
  // wake the button.
  game.server.Account("adventurer").shardAmount = 499;
  SignInWhileTheLobbyCollects();
  PressAndSettle("Button_Dojo");
  PressAndSettle("ButtonDojoTraining");
  PressAndSettle("Button_DojoTraining");
  Node* chosen = nullptr;
  // The loop does not stop at the first match, so it ends with the last row that the adventurer
  // does not own.
  for (Node* row : game.FindAll("DojoNode")) {
    if (row->FindDescendant("Owner")->FindInChildren<Label>()->Text() != "Adventurer") chosen = row;
  }
  ASSERT_TRUE(chosen);
  game.Press(*chosen);
  game.Settle();
  // Kept by name, so that the choice can be compared after the shards have come, whatever has
  // happened to the rows.
  const std::string dojo = ZiboSessionHelper::GetTrainingGym()->name;
  game.Scroll("DojoList", 5);
  const float scrolled = game.Find<ScrollView>("DojoList").Offset().y;
  // The list must really have moved; at an offset of 0 the later check could not tell a kept
  // position from a reset one.
  ASSERT_GT(scrolled, 0);
  ASSERT_EQ(game.TextOf("Button_TrainAtDojo"), "SPEND 500");
  EXPECT_FALSE(game.CanPress("Button_TrainAtDojo"));
  // The collect has been sent but not answered, so the button is off for want of shards and the
  // reply is still to come.
  ASSERT_EQ(game.server.Calls("collect-all-gym-earning"), 1);

  game.Advance(COLLECT_DELAY);
  PressAndSettle("ObtainedPopup/Button_Ok");
  ASSERT_GE(ZiboSessionHelper::GetAccountWallet()->shardAmount, 500);
  EXPECT_TRUE(game.CanPress("Button_TrainAtDojo"));
  EXPECT_EQ(game.TextOf("Button_TrainAtDojo"), "SPEND 500");
  EXPECT_EQ(ZiboSessionHelper::GetTrainingGym()->name, dojo);
  // Compared exactly: taking in the shards must not move the list at all.
  EXPECT_EQ(game.Find<ScrollView>("DojoList").Offset().y, scrolled);
  // Gathers every row with an active mark. The list must hold the chosen dojo and no other, which
  // also catches a mark left on a second row.
  std::vector<std::string> marked;
  for (const Node* row : game.FindAll("DojoNode")) {
    if (row->FindDescendant("Selected", Search::ActiveOnly))
      marked.push_back(row->FindDescendant("Text_DojoName")->Get<Label>()->Text());
  }
  EXPECT_THAT(marked, testing::ElementsAre(dojo));
  game.Screenshot("dojo-selection-shards-came");
  PressAndSettle("Button_TrainAtDojo");
  EXPECT_TRUE(game.IsShown("DojoResultPopup"));
  EXPECT_EQ(game.server.Calls("initiate-training"), 1);
}

// Until a dojo is chosen, the side where its trainer stands says to choose one, inside that side, at every size.
TEST_F(Dojo, EachDojoListSaysToChooseADojoUntilOneIsChosen) {
  struct Case {
    const char* panel;
    std::function<void()> open;
    const char* row;
  };
  SignIn();
  // The two lists are reached by different ways: the first needs a trainee in the session, the
  // second opens from the dojo's menu.
  const Case cases[] = {
      {"DojoSelectionPanel", [&] { ChooseTrainee(); }, "DojoNode"},
      {"DojoChallengePanel",
       [&] {
         PressAndSettle("Button_Dojo");
         PressAndSettle("ButtonChallengeDojo");
       },
       "DojoChallengeNode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    c.open();
    const std::string details = std::string(c.panel) + "/Details";
    game.AtEverySize(std::string(c.panel) + "-unchosen", [&](PixelSize) {
      EXPECT_FALSE(game.IsShown(details + "/DojoMaster"));
      ASSERT_TRUE(game.IsShown(details + "/Notice"));
      EXPECT_EQ(game.TextOf(details + "/Notice"), "Choose a dojo");
      // Measures the text as drawn and not the node that holds it, so a line too long for its box
      // would be noticed.
      EXPECT_TRUE(game.Find(details).WorldRect().Contains(DrawnRect(game.Find(details + "/Notice"))));
    });
    PressAndSettle(c.row);
    EXPECT_TRUE(game.IsShown(details + "/DojoMaster"));
    EXPECT_FALSE(game.IsShown(details + "/Notice"));
    // Closing the panel leads back to the lobby, from where the next case can open its own.
    PressAndSettle(std::string(c.panel) + "/Button_Close");
  }
}

TEST_F(Dojo, ATrainingThatIsRefusedChangesNothing) {
  SignIn();
  ChooseTrainee();
  PressAndSettle("DojoNode");
  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;
  // The refusal is set after the dojo is chosen and the shards are read, so it meets the training
  // itself and the comparison starts from an untouched wallet.
  game.server.Refuse("initiate-training", "The dojo is closed.");
  PressAndSettle("Button_TrainAtDojo");
  EXPECT_TRUE(game.ShowsText("The dojo is closed."));
  game.Screenshot("dojo-selection-refused");
  EXPECT_FALSE(game.IsShown("DojoResultPopup"));
  EXPECT_EQ(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards);
}

}  // namespace
}  // namespace wendle

namespace wendle {
namespace {

// Adds the way to the challenge list and the choice of a row by its owner to the shared dojo
// fixture.
class DojoChallenge : public Dojo {
 protected:
  void OpenChallenges() {
    SignIn();
    PressAndSettle("Button_Dojo");
    PressAndSettle("ButtonChallengeDojo");
  }

  // The index among the shown rows of the dojo whose owner is named so, or whose owner is not.
  std::string RowOwnedBy(std::string_view owner, bool owned) const {
    const auto rows = game.FindAll("DojoChallengeNode");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string name = rows[i]->FindDescendant("Owner")->FindInChildren<Label>()->Text();
      const Node* lock = rows[i]->FindDescendant("Lock", Search::ActiveOnly);
      // Comparing the match with the wish lets one loop serve both questions: with owned false, a
      // row is taken when the name differs. Locked rows are skipped in either case. The index is
      // returned as text, so that an empty string can mean that no row fits.
      if ((name == owner) == owned && !lock) return std::to_string(i);
    }
    return "";
  }

  void Choose(Node* row) {
    game.Press(*row);
    game.Settle();
  }
};

TEST_F(DojoChallenge, AnOpenDojoIsChallengedWithOneCreature) {
  OpenChallenges();
  game.Screenshot("dojo-challenge");
  game.Screenshot("dojo-challenge-small", {1280, 720});
  const std::string row = RowOwnedBy("Adventurer", false);
  // The index is turned into a number next, and an empty text would throw there; this check ends
  // the test with a clear failure first.
  ASSERT_FALSE(row.empty());
  Choose(game.FindAll("DojoChallengeNode").at(std::stoul(row)));
  EXPECT_TRUE(game.IsShown("Button_Challenge"));
  EXPECT_FALSE(game.IsShown("Button_Abandon"));
  // Kept now, because the battle and the return to the lobby come before the held dojos are read.
  const std::string chosen = ZiboSessionHelper::GetTrainingGym()->name;
  PressAndSettle("Button_Challenge");
  game.Screenshot("dojo-zibo-select");
  game.Press("DojoZiboSelectNode/Button_Select");
  ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));
  EXPECT_EQ(game.server.Calls("challenge-dojo"), 1);

  // Won, the dojo is held.
  BattleDriver driver(game);
  // Sets the frame length for the battle after the scene has been reached, so the menus before it
  // ran at the default.
  game.frameSeconds = 0.05f;
  driver.AwaitTurn();
  driver.Decide(true);
  ASSERT_TRUE(game.RunUntilShown("Button_Lobby"));
  game.Settle();
  game.Press("Button_Lobby");
  ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
  game.Settle();
  PressAndSettle("Button_Dojo");
  PressAndSettle("ButtonManageDojo");
  std::vector<std::string> held;
  for (const Node* row : game.FindAll("DojoManageNode"))
    held.push_back(row->FindDescendant("Text_DojoName")->Get<Label>()->Text());
  // The adventurer may hold other dojos already, so the won one has to be among them and not
  // alone.
  EXPECT_THAT(held, testing::Contains(chosen));
}

TEST_F(DojoChallenge, TheOwnDojoOffersASparFromThePickerAndCanBeLeft) {
  OpenChallenges();
  const std::string row = RowOwnedBy("Adventurer", true);
  ASSERT_FALSE(row.empty());
  Node* own = game.FindAll("DojoChallengeNode").at(std::stoul(row));
  Choose(own);
  EXPECT_FALSE(game.IsShown("Button_Challenge"));
  EXPECT_TRUE(game.IsShown("Button_Abandon"));
  game.Screenshot("dojo-challenge-own");

  PressAndSettle("Button_Abandon");
  // Saying no must send nothing and leave the dojo chosen, since the spar that follows is started
  // from the same choice.
  PressAndSettle("Button_No");
  EXPECT_EQ(game.server.Calls("abandon-gym"), 0);

  PressAndSettle("Button_Spar");
  ASSERT_TRUE(game.IsShown("DojoZiboSelectPopup"));
  game.Press("DojoZiboSelectNode/Button_Select");
  ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));
  // A spar is a battle of its own type. It does not go through the challenge call, so it must not
  // be counted as a challenge.
  EXPECT_EQ(ZiboSessionHelper::GetBattleType(), BattleType::SparDojo);
  EXPECT_EQ(game.server.Calls("challenge-dojo"), 0);
}

TEST_F(DojoChallenge, ATrainerShowsItsCoreAndEnchantAndALevelTabItsOwnDojos) {
  OpenChallenges();
  // The number of dojo kinds is taken as the highest level, so with five kinds the button pressed
  // is Button_Level5.
  const std::size_t levels = game.server.Realm().world.gymBases.size();
  PressAndSettle("Button_Level" + std::to_string(levels));
  bool enchanted = false;
  // The rows are gathered once and then pressed in turn, so choosing one must not rebuild the
  // list. The walk ends at the first trainer with an enchant; those before it may have none.
  for (Node* row : game.FindAll("DojoChallengeNode")) {
    Choose(row);
    EXPECT_EQ(ZiboSessionHelper::GetTrainingGym()->level, static_cast<int>(levels));
    if (game.IsShown("DojoChallengePanel/PrimalEnchant")) {
      enchanted = true;
      EXPECT_NE(game.TextOf("DojoChallengePanel/PrimalEnchant"), "");
      game.Screenshot("dojo-challenge-enchant");
      break;
    }
  }
  // Without this the test would pass when no trainer of the level had an enchant, having checked
  // no text at all.
  EXPECT_TRUE(enchanted);
}

TEST_F(DojoChallenge, AbandoningDropsTheHoldingThatWasAskedAbout) {
  OpenChallenges();
  Choose(game.FindAll("DojoChallengeNode").at(std::stoul(RowOwnedBy("Adventurer", true))));
  // The id and the count are copied before the abandon, which takes the holding out of the
  // session's list.
  const std::string sessionId = ZiboSessionHelper::GetTrainingGym()->gymOwnerSessionId;
  const auto before = ZiboSessionHelper::GetGymOwnerSessionList().size();
  PressAndSettle("Button_Abandon");
  PressAndSettle("Button_Yes");
  game.Settle();
  EXPECT_EQ(game.server.Calls("abandon-gym"), 1);
  EXPECT_EQ(ZiboSessionHelper::GetGymOwnerSessionList().size(), before - 1);
  // The count alone would also be right if the wrong holding had been dropped, so the id is looked
  // for as well.
  for (const auto& session : ZiboSessionHelper::GetGymOwnerSessionList()) EXPECT_NE(session->id, sessionId);
}

}  // namespace
}  // namespace wendle

namespace wendle {
namespace {

// Adds the manage list to the shared fixture, along with the wait that a collect-all needs after
// the lobby's own.
class DojoManage : public Dojo {
 protected:
  void OpenManage() {
    SignIn();
    PressAndSettle("Button_Dojo");
    PressAndSettle("ButtonManageDojo");
  }

  // The lobby collects all by itself when it opens, and a collect-all rests for five minutes after that.
  void OutwaitTheLobbysCollectAll() {
    const float frame = game.frameSeconds;
    // Whole seconds per frame take the wait of 301 seconds in about 301 frames. The former length
    // is put back afterwards, so the rest of the test runs as before.
    game.frameSeconds = 1;
    game.Advance(5 * 60 + 1);
    game.frameSeconds = frame;
    // New earnings are made after the wait and before the list is opened again, so that the list
    // comes up with something to collect.
    LetHoldingsEarn();
    ReopenManage();
  }

  // The list closes back to the dojo's menu.
  void ReopenManage() {
    // Needs the manage list to be open, with the dojo's menu behind it to offer the button again.
    PressAndSettle("DojoManagePanel/Button_Close");
    PressAndSettle("ButtonManageDojo");
  }

  int Shards() const { return ZiboSessionHelper::GetAccountWallet()->shardAmount; }
};

TEST_F(DojoManage, EarningsAreCollectedOnceAndThenTheDojoCanBeLeft) {
  LetHoldingsEarn();
  OpenManage();
  ASSERT_TRUE(game.IsShown("DojoManageNode"));
  // A dojo with earnings still to be collected cannot be left; the same button works further down,
  // once they have been taken.
  EXPECT_FALSE(game.CanPress("DojoManageNode/Button_Abandon"));
  game.Screenshot("dojo-manage");
  game.Screenshot("dojo-manage-small", {1280, 720});

  const int before = Shards();
  // While the reply is held the second press must do nothing, or the earnings would be asked for
  // twice.
  game.server.HoldReplies();
  PressAndSettle("DojoManageNode/Button_Collect");
  game.Screenshot("dojo-manage-busy");
  game.TryPress("DojoManageNode/Button_Collect");
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("collect-gym-earning"), 1);
  EXPECT_GT(Shards(), before);
  EXPECT_TRUE(game.ShowsText("Dojo Earning Collected"));
  // What was earned is written in thousands, as every count is.
  const int earned = Shards() - before;
  // Below 1,000 a count has no separator, and the text check on the next line could not tell a
  // formatted count from a plain one.
  EXPECT_GE(earned, 1000);
  EXPECT_TRUE(game.ShowsText(FormatCount(earned)));
  PressAndSettle("ObtainedPopup/Button_Ok");
  game.Settle();

  PressAndSettle("DojoManageNode/Button_Abandon");
  PressAndSettle("Button_Yes");
  game.Settle();
  EXPECT_EQ(game.server.Calls("abandon-gym"), 1);
  // The adventurer held one dojo here, so leaving it empties the list and the panel says so.
  EXPECT_TRUE(game.ShowsText("You hold no dojo."));
  game.Screenshot("dojo-manage-empty");
}

// A collect that the server answers at once with nothing paid is no failure: the popup shows, empty.
TEST_F(DojoManage, ACollectThatEarnsNothingStillShowsItsPopup) {
  devserver::Realm& realm = game.server.Realm();
  // Moving the last collection to the server's present leaves no time in which anything could have
  // been earned.
  for (const auto& holding : devserver::RunningHoldingsOf(realm, game.server.Account("adventurer")))
    holding->lastCollectionDate = realm.Now();
  OpenManage();
  const int before = Shards();
  // Asks the controller directly, so the test does not depend on whether the row's button may be
  // pressed with nothing to collect.
  Engine::Find<DojoManageController>()->CollectGymEarning(ZiboSessionHelper::GetGymOwnerSessionList().front());
  game.Settle();
  EXPECT_EQ(game.server.Calls("collect-gym-earning"), 1);
  EXPECT_FALSE(game.IsShown("ErrorPanel")) << game.TextOf("ErrorPanel/Error_Message");
  EXPECT_TRUE(game.ShowsText("Dojo Earning Collected"));
  EXPECT_EQ(Shards(), before);
}

TEST_F(DojoManage, CollectAllPaysAndThenRestsForFiveMinutes) {
  OpenManage();
  // Without this the button would still be resting from the collect that the lobby made on
  // opening.
  OutwaitTheLobbysCollectAll();
  const int before = Shards();
  PressAndSettle("Button_CollectAll");
  EXPECT_GT(Shards(), before);
  PressAndSettle("ObtainedPopup/Button_Ok");
  // Fresh earnings rule out the other reason for a button that is off. The single collect can be
  // pressed, so collect-all is held back by its rest alone.
  LetHoldingsEarn();
  ReopenManage();
  EXPECT_TRUE(game.CanPress("DojoManageNode/Button_Collect"));
  EXPECT_FALSE(game.CanPress("Button_CollectAll"));
}

// A player who closed the list while its holdings were coming is not called back to it.
TEST_F(DojoManage, HoldingsThatComeAfterThePlayerHasLeftOpenNothing) {
  SignIn();
  PressAndSettle("Button_Dojo");
  // The delay is set after signing in, so it falls on the request that the manage button makes.
  game.server.Delay("get-gym-owner-sessions", 3);
  PressAndSettle("ButtonManageDojo");
  PressAndSettle("DojoManagePanel/Button_Close");
  // One second longer than the delay, so the reply has come by the time the panel is looked for.
  game.Advance(4);
  // The holdings were asked for once, so the closed panel is not explained by a request that was
  // never sent.
  EXPECT_EQ(game.server.Calls("get-gym-owner-sessions"), 1);
  EXPECT_FALSE(game.IsShown("DojoManagePanel"));
}

TEST_F(DojoManage, AFailedCollectAllStillRests) {
  OpenManage();
  OutwaitTheLobbysCollectAll();
  game.server.Refuse("collect-all-gym-earning", "Not now.");
  PressAndSettle("Button_CollectAll");
  EXPECT_TRUE(game.ShowsText("Not now."));
  PressAndSettle("ErrorPanel/Button_Ok");
  // The rest starts with the attempt and not with its success, so a refusal does not free the
  // button at once.
  EXPECT_FALSE(game.CanPress("Button_CollectAll"));
}

}  // namespace
}  // namespace wendle
