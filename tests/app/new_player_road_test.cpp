// A fresh account plays the first ten stages by pointer. At each stage the lobby's entries that it unlocks appear,
// and each opens its screen and does its main action once; the entries that are not yet due stay hidden.
#include <gmock/gmock.h>

#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/gem_quests/event_quest_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

struct Unlock {
  int stage;                        // Cleared stages that the entry waits for.
  const char* entry;                // The lobby's button.
  const char* opens;                // What the press shows; none for an entry that acts at once.
  std::vector<const char*> action;  // Pressed in turn, each of them there to press.
  const char* endpoint;             // The one call that the action makes, or none when it only shows a screen.
  const char* shows;                // What the action leads to, when that is to be seen.
  bool (*available)();  // For an entry that also waits for the season or an event; none when the stage alone decides.
  const char* scene = nullptr;  // The scene that the entry leaves the lobby for, whose "Button_Lobby" brings it back.
};

bool EventOpen() { return ZiboSessionHelper::ShouldDisplayEvent(); }
bool SeasonPass() { return ZiboSessionHelper::ShouldDisplayValor(); }
bool GemQuestsOpen() { return Engine::Find<EventQuestController>()->CampaignAvailable(); }

const std::vector<Unlock> UNLOCKS = {
    {0, "Button_Mail", "MailboxPanel", {"Button_ClaimAll"}, "collect-all-mail", nullptr, nullptr},
    {0, "Button_Team", "EditTeamPanel", {}, nullptr, "EditTeamPanel", nullptr},
    {1, "Button_DailyLogin", "DailyLoginPanel", {"Day/Focus"}, "claim-quest", nullptr, nullptr},
    {1, "Button_GemQuests", "GemQuestPanel", {"Button_Claim_Green"}, "quest/progression/claim", nullptr, GemQuestsOpen},
    {2, "Button_Pray", nullptr, {}, "receive-blessing", nullptr, nullptr},
    {3, "Button_Quests", "QuestPanel", {"QuestPanel/Button_ClaimAll"}, "claim-all-quests", nullptr, nullptr},
    {3, "Button_Season", "SeasonRewardPanel", {}, nullptr, "SeasonRewardPanel", nullptr},  // nothing earned yet
    {3, "Button_Event", "LandExplorePanel", {}, nullptr, "LandExplorePanel", EventOpen},
    {4,
     "Button_Leaderboard",
     "BoardChoicePopup",
     {"ButtonWildHuntBoard"},
     "get-leaderboard",
     "WildHuntLeaderboardPanel",
     SeasonPass},
    {5, "Button_Inventory", "InventoryPanel", {"Tab_Chest"}, nullptr, "InventoryPanel", nullptr},
    {6, "Button_Shop", "ShopPanel", {"Offer", "Button_Purchase"}, "purchase-offer", nullptr, nullptr},
    {6, "Button_Laboratory", "LabChoicePopup", {"ButtonLabResearch"}, nullptr, "LabResearchPanel", nullptr},
    {7,
     "Button_Training",
     "TrainingChoicePopup",
     {"ButtonSkillTraining", "Part_1", "Button_Train"},
     "initiate-training",
     nullptr,
     nullptr},
    {7, "Button_Dojo", "DojoModeSelectPopup", {"ButtonChallengeDojo"}, "get-gym-list", "DojoChallengePanel", nullptr},
    {8,
     "Button_Arena",
     "ArenaModeSelectPopup",
     {"Button_ArenaHistory"},
     "get-arena-history",
     "ArenaHistoryPanel",
     nullptr},
    {9, "Button_News", "NoticeBoardPanel", {}, nullptr, "NoticeBoardPanel", nullptr},
    {9,
     "Button_SkillIndex",
     "SkillIndexPanel",
     {"StageFilter/Button_Next"},
     nullptr,
     "SkillIndexPanel",
     nullptr,
     "CreatureLab"},
    {10, "Button_Forge", "ForgeModeSelectPanel", {"ButtonMeta"}, nullptr, "MetaForgePanel", nullptr},
    {10,
     "Button_WildDiscovery",
     "LandExplorePanel",
     {"SessionNode/Button_Select", "Button_SelectZibo", "SessionNode/Button_Scout"},
     "initiate-scouting",
     nullptr,
     nullptr},
    {10,
     "Button_Auction",
     "AuctionChoicePopup",
     {"ButtonBuy"},
     "get-items-by-list-type",
     "MarketplaceBuyPanel",
     nullptr},
    {10, "Button_ValorBoard", "ValorLeaderboardPanel", {}, "get-valor-leaderboard", nullptr, SeasonPass},
};

class NewPlayerRoad : public GameTest {
 protected:
  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // From the lobby to the stage's victory and back: the stage is chosen and the battle begun by pointer, one move
  // is dragged, and then the deciding hit is given, since how a battle is won is the battle's own tests' concern.
  void PlayStage(int stageNo) {
    PressAndSettle("Button_WildHunt");
    PressAndSettle(Format("Stage_{0}/Button_Stage", stageNo));
    PressAndSettle("Button_Battle");
    ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));
    ASSERT_TRUE(driver.AwaitTurn());
    driver.Drag(driver.BestMove());
    game.Advance(2);
    driver.Decide(/*playerWins=*/true);
    ASSERT_TRUE(game.RunUntilShown("VictoryPopup"));
    game.Settle();
    if (game.IsShown("ObtainedPopup")) PressAndSettle("ObtainedPopup/Button_Ok");
    PressAndSettle("Button_Lobby");
    ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
    game.Settle();
  }

  static bool Due(const Unlock& unlock, int cleared) {
    return cleared >= unlock.stage && (!unlock.available || unlock.available());
  }

  // Opens the entry, does its action and leaves whatever it opened.
  void Use(const Unlock& unlock) {
    SCOPED_TRACE(unlock.entry);
    const int before = unlock.endpoint ? game.server.Calls(unlock.endpoint) : 0;
    PressAndSettle(unlock.entry);
    if (unlock.scene) {
      ASSERT_TRUE(game.RunUntilScene(unlock.scene));
    }
    if (unlock.opens) {
      ASSERT_TRUE(game.RunUntilShown(unlock.opens));
    }
    for (const char* button : unlock.action) PressAndSettle(button);
    if (unlock.endpoint) {
      game.RunUntil([&] { return game.server.Calls(unlock.endpoint) > before; });
      game.Settle();
      EXPECT_EQ(game.server.Calls(unlock.endpoint) - before, 1);
    }
    if (unlock.shows) {
      EXPECT_TRUE(game.RunUntilShown(unlock.shows));
    }
    game.Screenshot("road-" + ToLower(std::string_view(unlock.entry).substr(std::string_view("Button_").size())));
    // Whatever asks a question, then the reward, then the screens, top first.
    for (int close = 0; close < 8 && !unlock.scene && !game.CanPress("Button_WildHunt"); ++close) {
      if (game.IsShown("ConfirmationPopup")) {
        PressAndSettle("ConfirmationPopup/Button_No");
      } else if (game.IsShown("ObtainedPopup")) {
        PressAndSettle("ObtainedPopup/Button_Ok");
      } else {
        game.PressKey(Key::Escape);
        game.Settle();
      }
    }
    if (unlock.scene) {
      game.PressKey(Key::Escape);
      game.Settle();
    } else {
      EXPECT_TRUE(game.CanPress("Button_WildHunt"));
    }
    if (unlock.scene) {
      PressAndSettle("Button_Lobby");
      ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
      game.Settle();
    }
    if (!game.IsShown("Button_WildHunt")) {
      ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
    }
  }

  void ExpectEntriesOf(int cleared) {
    for (const Unlock& unlock : UNLOCKS) {
      EXPECT_EQ(game.IsShown(unlock.entry), Due(unlock, cleared)) << unlock.entry << " after stage " << cleared;
    }
  }

  BattleDriver driver{game};
};

TEST_F(NewPlayerRoad, EachEntryAppearsAtItsStageOpensAndDoesItsWorkOnce) {
  game.SignIn("newcomer");
  ASSERT_EQ(ZiboSessionHelper::GetAccountStat()->latestStageCleared, 0);
  for (int cleared = 0; cleared <= 10; ++cleared) {
    SCOPED_TRACE(Format("after stage {0}", cleared));
    if (cleared > 0) PlayStage(cleared);
    ASSERT_EQ(ZiboSessionHelper::GetAccountStat()->latestStageCleared, cleared);
    ExpectEntriesOf(cleared);
    for (const Unlock& unlock : UNLOCKS) {
      if (unlock.stage == cleared && Due(unlock, cleared)) Use(unlock);
    }
  }
}

}  // namespace
}  // namespace wendle
