/*
 * Plays the Gem Quests panel against a test server, from the first claim of the day to refused
 * claims and a campaign that cannot be fetched. Each test prepares the server's account or its
 * replies, signs in through the fixture, then presses buttons by path or calls the controller
 * directly. The game has to settle after a press or call before the screen, the balance and the
 * server's call counts are compared. Gains are measured from the balance noted at sign-in, so
 * signing in comes first.
 */
#include "engine/ui/button.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/gem_quests/event_quest_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// Day 1 asks, in this order, for a won wild hunt, stage 2, a blessing and a creature of level 5: the adventurer has
// all four.
class GemQuests : public GameTest {
 protected:
  // The count goes into the server's account before sign-in, so the session starts with it.
  // Passing 0 leaves the first quest of day 1 still to do.
  void SignIn(int wildHuntsWon = 18) {
    game.server.Account("adventurer").AccountStat->wildHuntWon = wildHuntsWon;
    game.SignIn("adventurer");
    gemsBefore_ = ZiboSessionHelper::GetAccountWallet()->gemAmount;
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  static EventQuestController& Quests() { return *Engine::Find<EventQuestController>(); }
  // Gives null when the list holds no such day and index. Callers dereference the result at once,
  // so they must name a quest of the campaign, after sign-in.
  static CampaignQuestRef Quest(int day, int index) {
    for (const CampaignQuestRef& quest : EventQuestController::GetQuestList()) {
      if (quest->day == day && quest->index == index) return quest;
    }
    return nullptr;
  }
  int GemsGained() const { return ZiboSessionHelper::GetAccountWallet()->gemAmount - gemsBefore_; }
  // A claimed quest loses its row, so this falls by one with each claim, from 24 to 23 to 22.
  int Rows() const { return static_cast<int>(game.FindAll("Content/GemQuest").size()); }

 private:
  int gemsBefore_ = 0;
};

TEST_F(GemQuests, TheFirstQuestOfTheDayIsClaimedAndTheNextOneOpens) {
  SignIn();
  // The account meets all four quests of day 1, yet the badge counts one, because the other three
  // wait for their turn.
  EXPECT_EQ(game.TextOf("Button_GemQuests/Badge"), "1");
  PressAndSettle("Button_GemQuests");
  EXPECT_EQ(Rows(), 24);
  EXPECT_EQ(game.FindAll("Button_Claim_Green").size(), 1U);
  // The two locks are told apart: a later quest of the same day waits for the one before it, while
  // a quest of day 2 is locked along with its day.
  EXPECT_EQ(Quests().GetNodeState(*Quest(1, 2), EventQuestController::GetQuestList()),
            EventQuestNodeState::SequenceLocked);
  EXPECT_EQ(Quests().GetNodeState(*Quest(2, 1), EventQuestController::GetQuestList()), EventQuestNodeState::Locked);
  game.Screenshot("gem-quests");

  PressAndSettle("Button_Claim_Green");
  EXPECT_EQ(GemsGained(), 5);
  EXPECT_TRUE(game.ShowsText("Gem Quest Reward"));
  EXPECT_TRUE(game.ShowsText("Rainbow Gem"));
  EXPECT_FALSE(game.ShowsText("RainbowGem"));
  game.Screenshot("gem-quests-claimed", {1280, 720});
  PressAndSettle("ObtainedPopup/Button_Ok");
  // The first row is gone and the green button now belongs to quest 2, so the badge still reads 1
  // and not 0.
  EXPECT_EQ(Rows(), 23);
  EXPECT_TRUE(game.IsShown("Button_Claim_Green"));
  EXPECT_EQ(game.TextOf("Button_GemQuests/Badge"), "1");
}

TEST_F(GemQuests, AnUnfinishedQuestStartsItsGuidance) {
  SignIn(0);
  std::string started;
  auto& lobby = *Engine::Find<ZiboLobbyController>();
  // The hook is set to a function that just records the key, so the test sees what the panel asks
  // for without walking through the guidance.
  lobby.hooks.startGuidance = {&lobby, [&started](const std::string& key) { started = key; }};
  EXPECT_FALSE(game.IsShown("Button_GemQuests/Badge"));
  PressAndSettle("Button_GemQuests");
  EXPECT_EQ(game.FindAll("Button_Claim_Start").size(), 1U);
  EXPECT_FALSE(game.IsShown("Button_Claim_Green"));
  EXPECT_FALSE(Quests().CanStartQuest(*Quest(1, 2)));

  PressAndSettle("Button_Claim_Start");
  EXPECT_EQ(started, "wild_hunt");
  EXPECT_FALSE(game.IsShown("GemQuestPanel"));
}

TEST_F(GemQuests, AQuestOutOfTurnIsNotSent) {
  SignIn();
  // The panel shows a single green button, for the quest whose turn it is, so a claim out of turn
  // has to be made on the controller itself.
  Quests().ClaimQuest(Quest(1, 2), {});
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Complete and claim the previous Gem Quest first."));
  PressAndSettle("ErrorPanel/Button_Ok");
  Quests().ClaimQuest(Quest(3, 1), {});
  game.Settle();
  EXPECT_TRUE(game.ShowsText("This Gem Quest is not ready to claim yet."));
  // Both claims were turned down on the client: the server never heard of them.
  EXPECT_EQ(game.server.Calls("quest/progression/claim"), 0);
}

TEST_F(GemQuests, AClaimReplyWithoutClaimsForgetsNoneOfThem) {
  SignIn();
  PressAndSettle("Button_GemQuests");
  PressAndSettle("Button_Claim_Green");
  PressAndSettle("ObtainedPopup/Button_Ok");
  // The first claim got its full reply. The second reply comes without its list of quests, so the
  // client has to keep quest 1 and add quest 2 by itself.
  game.server.Rewrite("quest/progression/claim", [](Json& reply) { reply.Remove("quests"); });
  PressAndSettle("Button_Claim_Green");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_TRUE(Quests().IsClaimed(Quest(1, 1)->id));
  EXPECT_TRUE(Quests().IsClaimed(Quest(1, 2)->id));
  EXPECT_EQ(Rows(), 22);
}

TEST_F(GemQuests, ARefusedClaimSaysSoAndClaimsNothing) {
  SignIn();
  PressAndSettle("Button_GemQuests");
  game.server.Refuse("quest/progression/claim", "");
  PressAndSettle("Button_Claim_Green");
  EXPECT_TRUE(game.ShowsText("Unable to claim Gem Quest."));
  EXPECT_EQ(GemsGained(), 0);
  EXPECT_FALSE(Quests().IsClaimed(Quest(1, 1)->id));
  PressAndSettle("ErrorPanel/Button_Ok");
  EXPECT_EQ(Rows(), 24);
  // The refusal must leave the button usable, or the quest could not be claimed again.
  EXPECT_TRUE(game.Find<Button>("Button_Claim_Green").IsInteractable());
}

// The campaign may change while the game runs: every full sync of the lobby fetches it again.
TEST_F(GemQuests, EachLobbySyncDownloadsTheCampaignAgain) {
  SignIn();
  // Sign-in may already have fetched the campaign, so the sync is counted from here.
  const int downloads = game.server.Calls("quest/progression/quests");
  game.server.Refuse("quest/progression/quests", "Down for repairs");
  Engine::Find<ZiboLobbyController>()->SyncLobbyUI();
  game.Settle();
  EXPECT_EQ(game.server.Calls("quest/progression/quests"), downloads + 1);
  EXPECT_FALSE(game.IsShown("Button_GemQuests"));
}

TEST_F(GemQuests, AStatusThatCannotBeReadHidesTheEntry) {
  game.server.Refuse("quest/progression/status", "Down for repairs");
  SignIn();
  EXPECT_FALSE(game.IsShown("Button_GemQuests"));
  // The lobby button is hidden, so the panel is asked for directly, which must explain itself
  // rather than open empty.
  Quests().DisplayEventQuestPanel();
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Gem Quest status is unavailable."));
  // Lifts the refusal of the status, so that the campaign's own failure is what the next message
  // reports.
  game.server.Heal();
  game.server.Refuse("quest/progression/quests", "Down for repairs");
  Quests().DisplayEventQuestPanel();
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Gem Quests are unavailable."));
}

}  // namespace
}  // namespace wendle
