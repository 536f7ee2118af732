/*
 * Plays the mailbox against a test server: listing, claiming, claiming all and removing messages,
 * with replies that come late, get lost or are refused. Messages are put into the server's account
 * before Open() signs in, then buttons are pressed by path and the game runs until the replies are
 * in. Most of the checks guard one rule, that a reward is counted exactly once in the cached
 * wallet, whichever of the claim's reply, the claim-all reply and the account reload arrives or
 * fails. Gains are measured from the balance noted in Open().
 */
#include <limits>

#include "base/date_util.h"
#include "base/format.h"
#include "devserver/rules/inventory.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/mailbox/mailbox_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {
namespace {

// Every account starts with two messages. The first holds this, the second an item.
constexpr int WELCOME_SHARDS = 2000;
// The second message holds no gems, so claiming both messages gains this amount too.
constexpr int WELCOME_GEMS = 20;

class Mailbox : public GameTest {
 protected:
  // Messages and account changes meant for the first listing go before this call. The balance is
  // read before the mailbox opens, so that no claim is part of it.
  void Open() {
    game.SignIn("adventurer");
    gemsBefore_ = ZiboSessionHelper::GetAccountWallet()->gemAmount;
    PressAndSettle("Button_Mail");
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // Leaves a single claim waiting for its late reply while claim-all runs from start to end, then
  // lets the late reply in. The asserts in between prove the overlap: no message is left
  // uncollected, yet a request is still pending.
  void ClaimOneAndOvertakeItWithClaimAll() {
    constexpr float LATE_SECONDS = 1.2f;
    game.server.Delay("collect-mail", LATE_SECONDS);
    game.Press("Button_Claim");
    PressAndSettle("Button_ClaimAll");
    ASSERT_EQ(MailboxController::GetUncollectedMailCount(), 0);
    ASSERT_TRUE(IsWaiting());
    game.Advance(LATE_SECONDS);
    ASSERT_FALSE(IsWaiting());
  }

  // It comes first in the list.
  AccountMailObj& Send(AccountMailObj mail) {
    // The result is the server's own message, not a copy, so a test can still mark it as collected
    // or inactive after sending it.
    devserver::Account& account = game.server.Account("adventurer");
    devserver::SendMail(game.server.Realm(), account, std::move(mail));
    return *account.accountMails.front();
  }

  // Rewards refer to an item by its name in the world's data, which is looked up here from the
  // enum's name.
  std::string ItemName(ItemBaseType type) { return game.server.Realm().world.ItemOfType(EnumName(type))->name; }
  int Shown(std::string_view path) const { return static_cast<int>(game.FindAll(path).size()); }
  int GemsGained() const { return ZiboSessionHelper::GetAccountWallet()->gemAmount - gemsBefore_; }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }

 private:
  int gemsBefore_ = 0;
};

TEST_F(Mailbox, ListsLiveMessagesAndCountsTheClaimable) {
  Send({.subject = "Withdrawn"}).active = 0;
  Send({.subject = "Expires unread"}).expiryDate = DateUtil::GetCurrentUnixTimestamp() + 1;
  Send({.subject = "Sorry for the wait", .body = "The roads are open again.", .rewardGem = 5}).collected = 1;
  Send({.sender = "Quartermaster Bram",
        .subject = "Supplies",
        .body = "Here is all that you asked for, and a little that you did not. Mind the crate at the bottom: it "
                "hums at night, and nobody at the depot would say why.",
        .rewardShard = 120,
        .rewardGem = 5,
        .rewardItems = {{"Unheard of", 9}, {ItemName(ItemBaseType::AuthBadge), 5}, {"", 1}}});
  Open();

  // Four messages were sent and two were there from the start. The withdrawn one and the one that
  // has just expired drop out, which leaves four, and the collected one does not count for the
  // badge, which leaves three.
  EXPECT_EQ(Shown("Messages/Mail"), 4);
  EXPECT_EQ(game.TextOf("Button_Mail/Badge"), "3");
  EXPECT_THAT(game.TextOf("Mail/Text_Body"), testing::StartsWith("From: Quartermaster Bram\nHere is"));
  EXPECT_THAT(game.TextOf("Mail/Text_Expiry"), testing::StartsWith("Expires in "));
  // The slot shows the 5 badges, although another entry comes first in the list, and sums up the
  // other two entries as +2.
  EXPECT_EQ(game.TextOf("Mail/Reward_Item"), "5 +2");

  // The newest message is at the top, so the one sent just before the supplies is at index 1.
  const Node& collected = *game.FindAll("Messages/Mail").at(1);
  EXPECT_EQ(collected.FindDescendant("Text_Body")->Get<Label>()->Text(), "The roads are open again.");
  // A reward that was collected stays in sight, faded, while the claim button and the expiry go
  // away.
  EXPECT_EQ(collected.FindDescendant("Reward_Gem")->Get<FadeGroup>()->alpha, 0.25f);
  for (const char* hidden : {"Expiry", "Button_Claim", "Reward_Shard", "Reward_Item"}) {
    EXPECT_FALSE(collected.FindDescendant(hidden, Search::ActiveOnly)) << hidden;
  }
  game.Screenshot("mailbox");
}

TEST_F(Mailbox, ASlowClaimPaysOnceAndOnlyForItsOwnMessage) {
  Open();
  // Held replies keep the claim under way for as long as the test needs to look at it and to press
  // again.
  game.server.HoldReplies();
  PressAndSettle("Button_Claim");
  EXPECT_TRUE(game.ShowsText("Claiming..."));
  game.Screenshot("mailbox-claiming");
  game.Press("Button_Claim");  // The other message's, since the first is busy.
  game.server.Release();
  game.Settle();

  // The press on the other message sent nothing while the first claim was pending, so one request
  // was made and one reward paid.
  EXPECT_EQ(game.server.Calls("collect-mail"), 1);
  EXPECT_EQ(GemsGained(), WELCOME_GEMS);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  game.Screenshot("mailbox-claimed");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_EQ(MailboxController::GetClaimableMails().at(0)->subject, "An invitation");
  EXPECT_EQ(game.TextOf("Button_Mail/Badge"), "1");
}

TEST_F(Mailbox, TheRewardPopupHoldsThreeEntries) {
  const AccountMailRewardItemObj badges{ItemName(ItemBaseType::AuthBadge), 77};
  const AccountMailRewardItemObj core{ItemName(ItemBaseType::PrimalCore), 1};
  Send({.rewardShard = 120, .rewardGem = 5, .rewardItems = {badges, core, core}});
  // Sent last, so it is listed first and claimed first.
  Send({.rewardShard = 1, .rewardItems = {badges, core}});
  Open();

  // One shard, the badges and one core make exactly three entries, so all of them fit and none is
  // summed up.
  PressAndSettle("Button_Claim");
  EXPECT_TRUE(game.ShowsText(core.itemName));
  EXPECT_FALSE(game.ShowsText("More"));
  PressAndSettle("ObtainedPopup/Button_Ok");

  // The message above is claimed by now, so this button belongs to the larger one. It has five
  // entries: shards, gems, badges and two cores. The first two are shown and the third place goes
  // to the summary of the other three.
  PressAndSettle("Button_Claim");
  EXPECT_FALSE(game.ShowsText(core.itemName));
  EXPECT_TRUE(game.ShowsText("+ 3 More"));
}

// A letter that would carry the balance past an int's range leaves the header at the range's end, as the account
// cache adds it up with no reload to correct it, and never wrapped round to the other sign.
TEST_F(Mailbox, ALetterPastTheLargestBalanceLeavesTheHeaderAtItsEnd) {
  // This is 99 below the largest int, so a reward of 2000 would end 1901 beyond it.
  game.server.Account("adventurer").shardAmount = 2'147'483'548;
  Send({.rewardShard = 2000});
  Open();
  game.server.Refuse("get-account-full", "Busy");
  PressAndSettle("Button_Claim");
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_EQ(game.TextOf("Shards"), FormatCount(std::numeric_limits<int>::max()));
}

TEST_F(Mailbox, ClaimsAllAndIsThenEmptied) {
  Open();
  PressAndSettle("Button_ClaimAll");
  EXPECT_EQ(GemsGained(), WELCOME_GEMS);
  EXPECT_TRUE(game.ShowsText(FormatCount(WELCOME_SHARDS)));
  game.Screenshot("mailbox-claimed-all");
  PressAndSettle("ObtainedPopup/Button_Ok");
  EXPECT_FALSE(game.IsShown("Button_ClaimAll"));
  EXPECT_FALSE(game.IsShown("Button_Mail/Badge"));

  // Claimed messages stay listed until they are removed one by one, so the notice of an empty
  // mailbox must wait for the second removal.
  PressAndSettle("Button_Remove");
  EXPECT_FALSE(game.ShowsText("Welcome to Wendle!"));
  EXPECT_FALSE(game.ShowsText("No messages"));
  PressAndSettle("Button_Remove");
  EXPECT_TRUE(game.ShowsText("No messages"));
  game.Screenshot("mailbox-empty");

  PressAndSettle("MailboxPanel/Button_Close");
  EXPECT_FALSE(game.IsShown("MailboxPanel"));
}

TEST_F(Mailbox, ClaimAllPatchesTheCacheWhenTheReloadFails) {
  Open();
  game.server.Refuse("get-account-full", "Busy");
  PressAndSettle("Button_ClaimAll");

  EXPECT_EQ(GemsGained(), WELCOME_GEMS);
  // Both messages turned into removable ones without a fresh account. The failed reload raises no
  // error, since the claim itself went through.
  EXPECT_EQ(Shown("Button_Remove"), 2);
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
}

// The server handed the rewards out, but its reply was lost, and the repeat finds nothing left: the player is shown
// what the reloaded account received, once, and no refusal.
TEST_F(Mailbox, ClaimAllAfterALostReplyShowsWhatTheServerGave) {
  Open();
  // One reply is lost after the server has done its work, so the request is sent again.
  game.server.DropReply("collect-all-mail", 1);
  game.Press("Button_ClaimAll");
  // Long enough for the repeat and the reload to finish, which a single press and settle need not
  // cover.
  game.Advance(10);
  EXPECT_FALSE(game.IsShown("ErrorPanel"));
  EXPECT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_EQ(GemsGained(), WELCOME_GEMS);
  EXPECT_FALSE(game.IsShown("Button_ClaimAll"));
  EXPECT_FALSE(IsWaiting());
  game.Screenshot("mailbox-claimed-after-lost-reply");
}

TEST_F(Mailbox, AClaimOvertakenByClaimAllIsCountedOnce) {
  Open();
  ClaimOneAndOvertakeItWithClaimAll();
  // Counting the late reply on top of the claim-all would give 40 instead of 20.
  EXPECT_EQ(GemsGained(), WELCOME_GEMS);
}

// The message is then marked as collected, but only its own reply says what it paid.
TEST_F(Mailbox, AnOvertakenClaimStillPaysWhenTheReloadFails) {
  Open();
  game.server.Refuse("get-account-full", "Busy");
  ClaimOneAndOvertakeItWithClaimAll();
  // With no reload to set the balance, ignoring the late reply would give 0 and adding it twice
  // would give 40.
  EXPECT_EQ(GemsGained(), WELCOME_GEMS);
}

TEST_F(Mailbox, ClaimAllStaysUntilItsRequestEnds) {
  Open();
  game.server.HoldReplies();
  PressAndSettle("Button_ClaimAll");
  EXPECT_FALSE(game.TryPress("Button_ClaimAll"));
  // Empties the cached list while the request is still out. With nothing left to claim the button
  // would have no reason to stay, but the refresh must keep it, with its waiting text, until the
  // reply is in.
  ZiboSessionHelper::SetAccountMails({});
  Engine::Find<ZiboLobbyController>()->RefreshUi(LobbyUiScope::Mailbox);
  EXPECT_TRUE(game.ShowsText("Claiming..."));

  game.server.Release();
  game.Settle();
  EXPECT_FALSE(game.IsShown("Button_ClaimAll"));
}

TEST_F(Mailbox, AFailureSaysWhyAndChangesNothing) {
  // A message already collected offers a remove button, so all three buttons under test are on
  // screen at once.
  Send({.subject = "Read"}).collected = 1;
  Open();
  // Presses one button, expects the message and then checks that nothing moved: two claimable
  // messages, one removable and no gems gained. Healing the server at the end gives the next
  // failure the same starting point.
  const auto expectFailure = [&](std::string_view button, std::string_view message) {
    game.Press(button);
    game.RunUntilShown("ErrorPanel");
    game.Settle();
    EXPECT_THAT(game.TextOf("ErrorPanel/Error_Message"), testing::HasSubstr(message));
    PressAndSettle("ErrorPanel/Button_Ok");
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Shown("Button_Claim"), 2);
    EXPECT_EQ(Shown("Button_Remove"), 1);
    EXPECT_EQ(GemsGained(), 0);
    game.server.Heal();
  };

  // Each button is tried against its own endpoint with two refusals and then a broken connection.
  for (const auto& [button, endpoint] : {std::pair{"Button_Claim", "collect-mail"},
                                         {"Button_Remove", "remove-mail"},
                                         {"Button_ClaimAll", "collect-all-mail"}}) {
    SCOPED_TRACE(endpoint);
    game.server.Refuse(endpoint, "The post office is shut.");
    expectFailure(button, "The post office is shut.");
    game.server.Refuse(endpoint, "");
    expectFailure(button, "Something went wrong.");
    game.server.Disconnect(endpoint);
    expectFailure(button, "");
  }
}

}  // namespace
}  // namespace wendle
