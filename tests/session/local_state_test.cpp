/*
 * Each test drives the session through its static calls and then looks at what the calls answer,
 * at the fake preferences, or at both. Restart replaces the session over the same stores, which
 * separates what was stored from what lived only in the running session. The tests of event and
 * collection times move the still clock by hand.
 */
#include <utility>

#include "base/record_json.h"
#include "data/rules/setting_list.h"
#include "session/zibo_session_helper.h"
#include "session_fixture.h"

namespace wendle {
namespace {

using LocalState = SessionFixture;

TEST_F(LocalState, TheTokenOutlivesARunButNeverEntersThePreferences) {
  Cache::SetAccessToken("secret");
  Cache::SetTransactionId("battle-7");
  Cache::SetLoggedIn(true);
  Restart();
  EXPECT_EQ(Cache::GetAccessToken(), "secret");
  EXPECT_EQ(platform.preferences.GetString("transactionId"), "battle-7");
  EXPECT_FALSE(platform.preferences.HasKey("accessToken"));
  // Being logged in belongs to one run: the flag set above is gone after the restart, although the
  // token is not.
  EXPECT_FALSE(Cache::LoggedIn());
  Cache::RemoveAccessToken();
  EXPECT_EQ(Cache::GetAccessToken(), "");
  EXPECT_EQ(Cache::GetTransactionId(), "battle-7");
}

TEST_F(LocalState, ASecondSessionLeavesTheFirstInCharge) {
  Cache::SetSoloZiboId("7");
  { const ZiboSessionHelper second(platform.preferences, platform.protectedStorage); }
  // The second helper has been made and destroyed by now, so neither its constructor nor its
  // destructor may displace the first or clear its state.
  EXPECT_EQ(Cache::GetSoloZiboId(), "7");
}

TEST_F(LocalState, MissingSettingsLockOutAndTheEventEndsAtItsEnd) {
  // An absent version reads as a very high one rather than as 0, so missing settings can't let an
  // old client through.
  EXPECT_EQ(Cache::GetClientMinVersion(), 99999);
  EXPECT_FALSE(Cache::ShouldDisplayEvent());
  Cache::SetClientSettings(ReadRecord<SettingList>(
      R"({"items":[{"name":"MIN_VERSION","value":"3"},{"name":"EVENT_START","value":"1000"},{"name":"EVENT_END","value":"2000"}]})"));
  EXPECT_EQ(Cache::GetClientMinVersion(), 3);
  EXPECT_EQ(Cache::GetClientBaseVersion(), 99999);
  EXPECT_EQ(Cache::GetMaintenanceFlag(), 0);
  // The start belongs to the event and the end does not: 1000 is shown, 2000 is not.
  for (const auto& [now, shown] : {std::pair{999, false}, {1000, true}, {2000, false}}) {
    TestClock().Set(now);
    EXPECT_EQ(Cache::ShouldDisplayEvent(), shown) << now;
  }
}

TEST_F(LocalState, FlagsAreOnOnlyAtOneAndAnUnreadableCollectTimeIsZero) {
  EXPECT_TRUE(Cache::GetShakeMode());
  // Only 1 means on, so a stored 2 reads as off.
  platform.preferences.SetInt("AUTOBATTLE", 2);
  platform.preferences.SetString("LAST_COLLECT_TIMESTAMP", "yesterday");
  EXPECT_FALSE(Cache::GetAutoBattle());
  EXPECT_TRUE(Cache::IsTimeToCollect());

  Cache::SetLastCollectTimestamp(TestClock().NowMs());
  TestClock().Advance(299);
  // Collecting is allowed again exactly 300 after the last time, not at 299. IsTimeToCollect waits
  // longer, so the two answers differ here.
  EXPECT_FALSE(Cache::IsAllowedToCollect());
  TestClock().Advance(1);
  EXPECT_TRUE(Cache::IsAllowedToCollect());
  EXPECT_FALSE(Cache::IsTimeToCollect());
}

TEST_F(LocalState, StartersCanBeHiddenOnlyWithThreeOtherCreatures) {
  SignIn("adventurer");
  Cache::SetShowStarterZibos(false);
  EXPECT_FALSE(Cache::GetShowStarterZibos());
  // The hidden setting was stored under the other account. It doesn't hold for this one, and the
  // stored preference is back at 1 too.
  SignIn("newcomer");
  EXPECT_TRUE(Cache::GetShowStarterZibos());
  EXPECT_EQ(platform.preferences.GetInt("STARTERZIBO"), 1);
}

TEST_F(LocalState, WithoutADefaultTeamAllThreeRememberedIdsStandIn) {
  Cache::SetPreferenceZiboIds({"a", "b", "c", "d"});
  // Two ids are too few to replace the remembered three, so the earlier list stays. Of that list
  // the fourth id was dropped.
  Cache::SetPreferenceZiboIds({"x", "y"});
  Restart();
  EXPECT_THAT(Cache::GetDefaultTeamZiboIds(), ElementsAre("a", "b", "c"));
  // With one of the three keys gone, the other two are not offered as a partial team.
  platform.preferences.DeleteKey("zibo3");
  Restart();
  EXPECT_THAT(Cache::GetDefaultTeamZiboIds(), IsEmpty());
}

TEST_F(LocalState, ARaidIsReopenedOnceAndOnlyForItsAccount) {
  SignIn("veteran");
  Cache::QueueBossRaidLobbyReturn("raid");
  EXPECT_EQ(Cache::ConsumeBossRaidLobbyReturn(), "raid");
  EXPECT_EQ(Cache::ConsumeBossRaidLobbyReturn(), "");
  Cache::QueueBossRaidLobbyReturn("raid");
  // The queued raid belongs to the account that was signed in when it was queued, so another
  // account gets an empty answer.
  SignIn("newcomer");
  EXPECT_EQ(Cache::ConsumeBossRaidLobbyReturn(), "");
}

}  // namespace
}  // namespace wendle
