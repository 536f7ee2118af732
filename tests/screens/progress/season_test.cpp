/*
 * Follows the season from the lobby widget to the reward panel and its two tracks, free and
 * premium. Each track has its own claim counter in the session, and what is due is the season
 * level minus that counter. Two accounts cover the cases: one without the pass, near the start,
 * and one with it, far along. Claims go through the test server, whose replies are held or refused
 * to look at the wait and at failures, and the tracks are then compared with the session.
 */
#include "engine/ui/fade_group.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/season/season_reward_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// The adventurer is at season level 3 without the pass and has claimed the first free reward. The veteran is at
// level 42 with the pass, and has claimed 40 free and 38 premium rewards.
class Season : public GameTest {
 protected:
  void Open(std::string_view username) {
    game.SignIn(username);
    PressAndSettle("Button_Season");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // The track is named by its claim type: SeasonLevel for the free one, PremiumSeasonLevel for the
  // premium one.
  static int Claimed(const std::string& track) { return ZiboSessionHelper::GetSequenceClaimByType(track); }
  int Shown(std::string_view path) const { return static_cast<int>(game.FindAll(path).size()); }
  static SeasonRewardController& Rewards() { return *Engine::Find<SeasonRewardController>(); }
};

TEST_F(Season, TheLobbyShowsTheRunningSeasonAndTheLevelInIt) {
  game.SignIn("adventurer");
  EXPECT_EQ(game.TextOf("Text_Season"), "Lantern Season");
  EXPECT_THAT(game.TextOf("Text_Countdown"), testing::StartsWith("Ends in 22 Days"));
  EXPECT_EQ(game.TextOf("SeasonInfoSlot/Text_Level"), "3");
  EXPECT_EQ(game.TextOf("SeasonInfoSlot/Text_Points"), "40/100");
  EXPECT_TRUE(game.IsShown("PassOff"));
  EXPECT_FALSE(game.IsShown("PassOn"));
  game.Screenshot("season-widget");

  PressAndSettle("Button_SeasonInfo");
  game.Advance(2);
  EXPECT_TRUE(game.IsShown("InfoPopup"));
  game.Screenshot("season-info");
}

TEST_F(Season, WithoutThePassThePremiumTrackIsLockedAndOnlyTheNextFreeRewardCanBeClaimed) {
  Open("adventurer");
  // Level 3 with one reward claimed leaves levels 2 and 3 due on the free track; the locked
  // premium track adds nothing.
  EXPECT_EQ(game.TextOf("Button_Season/Badge"), "2");
  // Equal counts mean that no premium reward is without its lock.
  EXPECT_EQ(Shown("PremiumReward/Lock"), Shown("PremiumReward"));
  EXPECT_EQ(Shown("FreeReward/Claimed"), 1);
  // Two rewards are due but only one can be claimed, because a track is claimed in order. The next
  // becomes claimable once this one is taken.
  EXPECT_EQ(Rewards().currentClaimableSeasonQuestCount, 1);
  EXPECT_TRUE(game.IsShown("Button_BuyPass"));
  EXPECT_EQ(Rewards().scrollView->HorizontalPosition(), 0);
  game.Screenshot("season-rewards");
  game.Screenshot("season-rewards-small", {1280, 720});

  const int shards = ZiboSessionHelper::GetAccountWallet()->shardAmount;
  PressAndSettle("FreeReward/Button_Claim");
  EXPECT_EQ(Claimed("SeasonLevel"), 2);
  // Does not pin down what the reward is: it holds as long as the claim takes no shards away.
  EXPECT_GT(ZiboSessionHelper::GetAccountWallet()->shardAmount, shards - 1);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(game.TextOf("Button_Season/Badge"), "1");
  EXPECT_EQ(Shown("FreeReward/Claimed"), 2);
  // The button has moved on to level 3, the last free reward still due.
  EXPECT_TRUE(game.IsShown("FreeReward/Button_Claim"));
}

// The room that the window leaves the tracks grows and shrinks with its shape: each label stays beside its track.
TEST_F(Season, EachTracksLabelStandsBesideItsTrackAtEverySize) {
  Open("veteran");
  game.AtEverySize("season-rewards-tracks", [&](PixelSize) {
    for (const auto& [label, track] : {std::pair{"ElitePass", "PremiumTrack"}, {"FreePass", "FreeTrack"}}) {
      SCOPED_TRACE(label);
      EXPECT_NEAR(game.Find(label).WorldRect().Center().y, game.Find(track).WorldRect().Center().y, 1);
    }
  });
}

TEST_F(Season, ThePassButtonAsksTheShopForTheSeasonPass) {
  Open("adventurer");
  std::string asked;
  auto& lobby = *Engine::Find<ZiboLobbyController>();
  // Takes the place of the shop's own handler, so no popup opens and the request is only written
  // down, as the type, a space and the number.
  lobby.hooks.directShowOfferByType = {
      &lobby, [&asked](const std::string& type, int most) { asked = type + " " + std::to_string(most); }};
  PressAndSettle("Button_BuyPass");
  EXPECT_EQ(asked, "SeasonPass4 1");
}

TEST_F(Season, ThePassBoughtThroughTheShopsPopupOpensThePremiumTrack) {
  // Given on the server before the sign-in, so that the wallet can pay for the pass.
  game.server.Account("adventurer").gemAmount = 500;
  Open("adventurer");
  EXPECT_EQ(Shown("PremiumReward/Lock"), 150);
  PressAndSettle("Button_BuyPass");
  ASSERT_TRUE(game.IsShown("ShopPopup"));
  game.Screenshot("season-pass-purchase");
  PressAndSettle("ShopPopup/Button_Purchase");
  // The result is ignored on purpose: a popup that is there gets closed, and one that is not does
  // no harm.
  game.TryPress("ObtainedPopup/Button_Ok");
  game.Settle();

  EXPECT_GT(ZiboSessionHelper::GetAccountStat()->seasonPassEnabled, 0);
  EXPECT_EQ(Shown("PremiumReward/Lock"), 0);
  EXPECT_FALSE(game.IsShown("Button_BuyPass"));
  // Nothing on the premium track was claimed before, so its first reward is due as soon as the
  // locks are gone.
  EXPECT_TRUE(game.IsShown("PremiumReward/Button_Claim"));
  EXPECT_EQ(game.Find<Picture>("SeasonRewardPanel/Level/Icon").Path(), ResourceHelper::LoadItemSprite("SeasonPass4"));
  game.Screenshot("season-rewards-bought");
}

TEST_F(Season, ClaimAllTakesBothTracksAndPatchesTheCacheWhenTheReloadFails) {
  Open("veteran");
  // Level 42 leaves 42 - 40 = 2 free and 42 - 38 = 4 premium rewards, 6 together.
  EXPECT_EQ(game.TextOf("Button_Season/Badge"), "6");
  // One for each track, since only the next reward of a track can be claimed by itself.
  EXPECT_EQ(Rewards().currentClaimableSeasonQuestCount, 2);
  // About 0.247. The veteran's first reward due is the premium one of level 39, so the panel opens
  // well away from the start.
  EXPECT_NEAR(Rewards().scrollView->HorizontalPosition(), 36 * 0.006858f, 0.001f);
  game.Screenshot("season-rewards-pass");

  game.server.Refuse("get-account-full", "Busy");
  // Holds the claim open for the second press below, which must not send another call.
  game.server.HoldReplies();
  PressAndSettle("Button_ClaimAll");
  EXPECT_FALSE(game.TryPress("Button_ClaimAll"));
  game.server.Release();
  game.Settle();
  EXPECT_EQ(game.server.Calls("claim-all-season-quests"), 1);
  // Both counters reach the level although the reload was refused, from 40 on the free and 38 on
  // the premium track, so they were patched in the cache.
  EXPECT_EQ(Claimed("SeasonLevel"), 42);
  EXPECT_EQ(Claimed("PremiumSeasonLevel"), 42);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_FALSE(game.IsShown("Button_Season/Badge"));
  EXPECT_FALSE(game.CanPress("Button_ClaimAll"));
}

// The opening scrolls to the first reward due; a claim redraws the tracks where the player has scrolled them since.
TEST_F(Season, AClaimLeavesTheTracksWhereThePlayerScrolledThem) {
  Open("veteran");
  const float focused = Rewards().scrollView->HorizontalPosition();
  EXPECT_NEAR(focused, 36 * 0.006858f, 0.001f);
  game.Scroll("SeasonRewardPanel/Track", -1);
  const float scrolled = Rewards().scrollView->HorizontalPosition();
  // Without a real move away from the focused place, the comparison at the end would pass for a
  // panel that scrolls back.
  ASSERT_LT(scrolled, focused - 0.001f);

  PressAndSettle("FreeReward/Button_Claim");
  // A single claim takes one step, from 40 to 41, though level 42 is due as well.
  EXPECT_EQ(Claimed("SeasonLevel"), 41);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  // Compared exactly: rewards are still due after the claim, and the redraw must not focus on them
  // again.
  EXPECT_EQ(Rewards().scrollView->HorizontalPosition(), scrolled);
}

TEST_F(Season, AFailedClaimChangesNothing) {
  Open("adventurer");
  game.server.Refuse("claim-quest", "Season over");
  // Looks the button up anew on every call, so it does not hold on to a node across a redraw. The
  // fading sits on the button's parent, the whole reward.
  const auto nodeAlpha = [this] { return game.Find("FreeReward/Button_Claim").Parent()->Get<FadeGroup>()->alpha; };
  game.server.HoldReplies();
  PressAndSettle("FreeReward/Button_Claim");
  EXPECT_FLOAT_EQ(nodeAlpha(), 0.92f);
  game.Screenshot("season-rewards-claiming");
  game.server.Release();
  game.Settle();
  EXPECT_TRUE(game.ShowsText("Season over"));
  PressAndSettle("ErrorPanel/Button_Ok");
  EXPECT_EQ(Claimed("SeasonLevel"), 1);
  EXPECT_TRUE(game.CanPress("FreeReward/Button_Claim"));
  EXPECT_FLOAT_EQ(nodeAlpha(), 1);
}

}  // namespace
}  // namespace wendle
