
/*
 * Checks the blessing button through a whole round: one payment for two presses, the countdown,
 * and the button's return. The other tests cover a failed request and the boost shown in the
 * header. Times are compared through the test clock, and header changes made by hand need
 * RefreshUi before they show.
 */
#include "base/date_util.h"
#include "base/format.h"
#include "lobby_test.h"

namespace wendle {
namespace {

using Blessing = LobbyTest;

TEST_F(Blessing, PaysOnceAndCountsDownToTheNext) {
  game.SignIn("adventurer");
  // Holding the reply keeps the first request open, so the second press meets a pending one and
  // the header shows dots.
  game.server.HoldReplies();
  game.Press("Button_Pray");
  game.TryPress("Button_Pray");
  game.Settle();
  Lobby().RefreshUi(LobbyUiScope::Header);
  EXPECT_TRUE(game.ShowsText("..."));
  game.server.Release();
  game.Settle();

  EXPECT_EQ(game.server.Calls("receive-blessing"), 1);
  EXPECT_EQ(game.TextOf("Shards"), FormatCount(game.server.Account("adventurer").shardAmount));
  game.Screenshot("lobby-blessing");
  game.Press("ObtainedPopup/Button_Ok");
  game.Settle();
  EXPECT_FALSE(game.CanPress("Button_Pray"));
  game.Screenshot("lobby-blessed");

  SetFocus(false);  // Keeps the session check out of it.
  // 65 minutes before the next blessing reads 1h 5m. Advance takes seconds, so 66 * 60 moves the
  // clock one minute past that date.
  TestClock().Set(ZiboSessionHelper::GetAccountWallet()->blessingStatus->nextBlessingDate - 65 * MS_PER_MINUTE);
  game.Step();
  EXPECT_EQ(game.TextOf("Button_Pray"), "1h 5m");
  TestClock().Advance(66 * 60);
  game.Step();
  EXPECT_EQ(game.TextOf("Button_Pray"), "PRAY");
  EXPECT_TRUE(game.CanPress("Button_Pray"));
}

TEST_F(Blessing, ALostReplyLeavesTheButtonUsable) {
  game.SignIn("adventurer");
  // The failed request must also release its pending state, or the button would stay blocked.
  game.server.Disconnect("receive-blessing");
  game.Press("Button_Pray");
  DismissError("Unable to reach Wendle. Check your connection and try again.");

  EXPECT_TRUE(game.CanPress("Button_Pray"));
  EXPECT_FALSE(Lobby().HasPendingInlineRequests());
}

TEST_F(Blessing, BoostsAddUpAndRound) {
  game.SignIn("adventurer");
  const auto account = ZiboSessionHelper::GetAccountWallet();
  *account->blessingStatus = {.streak = 6, .currentlyActivated = true};
  // The multiplier gives 25 of the 35 percent and the streak of 6 the other 10. The experience
  // multiplier is set too, but without an end date its boost stays hidden.
  account->AccountStat->shardMultiplier = account->AccountStat->expMultiplier = 0.25f;
  account->AccountStat->shardBoostEndDate = DateUtil::GetCurrentUnixTimestamp() + MS_PER_HOUR;
  Lobby().RefreshUi(LobbyUiScope::Header);
  EXPECT_EQ(game.TextOf("ShardBoost"), "+35%");
  EXPECT_FALSE(game.IsShown("XpBoost"));

  *account->blessingStatus = {};
  Lobby().RefreshUi(LobbyUiScope::Header);
  EXPECT_EQ(game.TextOf("Button_Pray"), "Not Active");
}

}  // namespace
}  // namespace wendle
