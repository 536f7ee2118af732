#include <stdexcept>

#include "engine/nodes/node.h"
#include "lobby/requests/server_action.h"
#include "lobby_test.h"
#include "widgets/busy/inline_busy_target.h"

namespace wendle {
namespace {

using testing::ElementsAre;

constexpr std::string_view KEY = "test.action";

class Action : public LobbyTest {
 protected:
  void SetUp() override { game.SignIn("newcomer"); }

  ServerAction<ReceiveBlessingResponse> Blessing(const Tracked* owner = &Lobby()) {
    ServerAction action(Lobby(), owner, KEY, &APIHelper::receiveBlessingResponse);
    return action.Call(APIHelper::ReceiveBlessing, ZiboSessionHelper::GetAccountWalletId());
  }

  std::function<void()> Note(std::string step) {
    return [this, step] { calls.push_back(step + (Lobby().IsRequestActive(KEY) ? " open" : " closed")); };
  }
};

TEST_F(Action, AsksFirstAndHoldsItsKeyThroughFollowUps) {
  Blessing()
      .Confirm()
      .Then(Note("patch"))
      .ReloadItems(Note("no items"))
      .ReloadAccount(Note("no account"))
      .Then(Note("reloaded"))
      .CloseKey()
      .Then(Note("popup"))
      .Run();
  game.Settle();
  EXPECT_FALSE(Lobby().IsRequestActive(KEY));
  game.Screenshot("lobby-confirmation");

  game.server.Account("newcomer").gemAmount = 77;
  game.Press("Button_Yes");
  game.Settle();
  EXPECT_THAT(calls, ElementsAre("patch open", "reloaded open", "popup closed"));
  EXPECT_EQ(game.TextOf("Button_Gem"), "77");
}

TEST_F(Action, FallsBackWhenAReloadFails) {
  game.server.Disconnect("get-account-full");
  game.server.Disconnect("get-account-items");
  Blessing().ReloadItems(Note("no items")).ReloadAccount(Note("no account")).Run();
  game.RunUntil([] { return !Lobby().IsRequestActive(KEY); });

  EXPECT_THAT(calls, ElementsAre("no items open", "no account open"));
  EXPECT_FALSE(Lobby().IsLeaving());
}

TEST_F(Action, EveryKindOfFailureClosesTheKeyAndSaysSomething) {
  const std::pair<std::string, std::string_view> cases[] = {
      {R"({"resultCode":"1","resultMessage":"Not today"})", "Not today"},
      {R"({"resultCode":"1"})", "Something went wrong."},
      {R"({"resultCode":"0","resultMessage":"Success"})", "Something went wrong."},
      {"", "Something went wrong."},
      {R"({"resultCode":"0","resultMessage":["Success"]})", "The server's reply could not be read."},
      {"{", "The server's reply could not be read."},
      {R"({"resultCode":"4"})", "Your session has expired. Sign in again."}};

  for (const auto& [body, message] : cases) {
    calls.clear();
    game.server.Heal();
    game.server.Answer("receive-blessing", 200, body);
    Blessing().RequireData().Then(Note("patch")).OnFailure(Note("failure")).Run();
    DismissError(message);
    EXPECT_THAT(calls, ElementsAre("failure closed")) << body;
  }
}

TEST_F(Action, AStoredReplyWinsOverTheMessageForNone) {
  // A call that answers without storing anything: the action's own message stands in for the general error.
  APIHelper::Instance().receiveBlessingResponse = nullptr;
  Blessing().Call([](const Callback& done) { done(); }).WhenNoReply("Blessing Failed").Then(Note("patch")).Run();
  DismissError("Blessing Failed");

  game.server.Refuse("receive-blessing", "Not today");
  Blessing().WhenNoReply("Blessing Failed").Then(Note("patch")).Run();
  DismissError("Not today");
  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_FALSE(Lobby().IsRequestActive(KEY));
}

TEST_F(Action, ACallThatLeavesNoReplySaysWhatTheActionNames) {
  for (const std::string_view named : {"", "Blessing request failed"}) {
    calls.clear();
    Blessing()
        .Call([](const Callback& done) {
          APIHelper::Instance().receiveBlessingResponse = nullptr;
          done();
        })
        .WhenNoReply(named)
        .Then(Note("patch"))
        .OnFailure(Note("failure"))
        .Run();
    DismissError(named.empty() ? "Something went wrong." : named);
    EXPECT_THAT(calls, ElementsAre("failure closed")) << named;
  }
}

TEST_F(Action, ClosesItsKeyWhenAStepThrows) {
  ExpectError("broken step");
  Blessing().Then([] { throw std::runtime_error("broken step"); }).Then(Note("later")).Run();
  DismissError("Something went wrong.");

  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_FALSE(Lobby().IsRequestActive(KEY));
}

TEST_F(Action, ClosesItsKeyWhenTheCallThrows) {
  ExpectError("broken call");
  Blessing().Call([](const Callback&) { throw std::runtime_error("broken call"); }).Run();
  DismissError("Something went wrong.");

  EXPECT_FALSE(Lobby().IsRequestActive(KEY));
}

TEST_F(Action, ClosesItsKeyWhenItsOwnerAndButtonAreGone) {
  Node& row = game.Root().AddChild("Row");
  Blessing(&row).Busy(row).Then(Note("patch")).Run();
  row.Destroy();
  game.Settle();

  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_FALSE(Lobby().IsRequestActive(KEY));
}

TEST_F(Action, FeedbackEscalatesWhileABlockingRequestWaits) {
  const auto busy = LobbyBusyButtonUtility::Prepare(game.Find("Button_Settings"));
  const auto overlay = [&] {
    return game.IsShown("ConnectingPanel") ? game.TextOf("PopupConnecting/Error_Message") : "";
  };
  ASSERT_TRUE(Lobby().BeginBlockingRequest(KEY, busy, true, false));
  EXPECT_FALSE(Lobby().TryBeginInlineRequest(KEY, nullptr));

  const std::tuple<float, BusyVisualState, std::string_view> timeline[] = {
      {0.1f, BusyVisualState::Pressed, ""},
      {0.8f, BusyVisualState::Busy, ""},
      {0.6f, BusyVisualState::Slow, ""},
      {0.4f, BusyVisualState::Slow, "Please wait a moment..."},
      {2.2f, BusyVisualState::Slow, "This is taking longer than usual."}};
  for (const auto& [seconds, state, text] : timeline) {
    game.Advance(seconds);
    EXPECT_EQ(busy->GetBusyVisualState(), state) << seconds;
    EXPECT_EQ(overlay(), text);
  }
  game.Screenshot("lobby-connecting");

  ASSERT_TRUE(Lobby().BeginImmediateBlockingRequest("test.other", nullptr));
  Lobby().EndRequest(KEY, true);
  EXPECT_EQ(overlay(), "Please wait a moment...");
  Lobby().EndRequest("test.other", false);
  game.Settle();
  EXPECT_EQ(overlay(), "");
  EXPECT_FALSE(busy->IsBusy());
}

}  // namespace
}  // namespace wendle
