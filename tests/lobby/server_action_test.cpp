#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "base/format.h"
#include "engine/nodes/node.h"
#include "lobby/requests/server_action.h"
#include "lobby/requests/touched_state.h"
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

// The reply is lost, and so is the reload that would tell whether the change was made: the player is told that it may
// have been. The next change loads the account before it is sent, and is not sent while that load fails.
TEST_F(Action, AnOutcomeThatCannotBeCheckedSaysSoAndIsCheckedAtTheNextChange) {
  const auto pray = [this] { Blessing().Touches(LobbyUiScope::Header).Then(Note("patch")).Run(); };
  game.server.DropReply("receive-blessing");
  game.server.Disconnect("get-account-full");
  pray();
  ASSERT_TRUE(game.RunUntilShown("ErrorPanel"));
  game.Settle();
  game.Screenshot("lobby-unchecked-change");
  DismissError(UNCHECKED_CHANGE);

  game.server.Heal();
  game.server.Disconnect("get-account-full");
  game.server.ForgetRequests();
  pray();
  DismissError(ACCOUNT_NOT_LOADED);
  EXPECT_EQ(game.server.Calls("receive-blessing"), 0) << "a change went out that could not be told from the last";

  game.server.Heal();
  game.server.ForgetRequests();
  Blessing()
      .Call([this](const Callback& done) {
        calls.push_back(Format("sent after {0} loads", game.server.Calls("get-account-full")));
        APIHelper::Instance().receiveBlessingResponse =
            MakeRef<ReceiveBlessingResponse>(ReceiveBlessingResponse{{.resultCode = ResultCode::SUCCESS}});
        done();
      })
      .Touches(LobbyUiScope::Header)
      .Then(Note("patch"))
      .Run();
  game.Settle();
  EXPECT_THAT(calls, ElementsAre("sent after 1 loads", "patch open"));
}

// Likewise for a list that the account does not carry, by its name: the next change to it is measured against the
// server's copy, and one that never arrived is not taken for made because the screen's copy lagged.
TEST_F(Action, AListThatCouldNotBeCheckedIsLoadedBeforeTheNextChangeToIt) {
  std::vector<std::optional<std::string>> answers = {std::nullopt, "server's", "server's"};
  const auto list = [&](std::string name) {
    return ActionPlan::ShownList{.name = std::move(name),
                                 .held = [] { return std::string("screen's"); },
                                 .load =
                                     [this](const Callback& done) {
                                       calls.push_back("load");
                                       done();
                                     },
                                 .loaded =
                                     [&answers] {
                                       const auto answer = answers.front();
                                       answers.erase(answers.begin());
                                       return answer;
                                     }};
  };
  const auto answering = [](const char* code) {
    return [code](const Callback& done) {
      auto reply = MakeRef<ReceiveBlessingResponse>();
      reply->resultCode = code;
      reply->resultMessage = "ConnectionError";
      APIHelper::Instance().receiveBlessingResponse = reply;
      done();
    };
  };
  Blessing().Call(answering(ResultCode::UNANSWERED)).TouchesList(list("sessions")).Then(Note("patch")).Run();
  DismissError(UNCHECKED_CHANGE);
  Blessing().Call(answering(ResultCode::SUCCESS)).TouchesList(list("dojos")).Then(Note("patch")).Run();
  game.Settle();
  Blessing().Call(answering(ResultCode::UNANSWERED)).TouchesList(list("sessions")).Then(Note("patch")).Run();
  DismissError(UNREACHABLE);
  EXPECT_THAT(calls, ElementsAre("load", "patch open", "load", "load"));
  EXPECT_TRUE(answers.empty());
}

// The action's popup of success shows once: after a good reply where it is written, and after a lost reply once the
// reload finds the change made, after the step that the reload runs; never when the server holds no trace of it. The
// log tells in one line, for a lost reply only, the endpoint and what the reload found.
TEST_F(Action, ItsSuccessShowsOnceTheChangeIsKnownMade) {
  struct Case {
    const char* name;
    bool lost;
    bool made;
    std::vector<std::string> shown;
    const char* found;  // the end of the log's line, if any
  };
  const Case cases[] = {
      {"answered", false, true, {"patch open", "success open", "popup closed"}, nullptr},
      {"lost, and made", true, true, {"reloaded closed", "success closed"}, "; the reload shows the change made"},
      {"lost before it arrived", true, false, {"failure closed"}, "; the reload shows no trace of the change"},
  };
  for (const Case& tried : cases) {
    calls.clear();
    const int linesBefore = CountLogged("receive-blessing: ");
    const int foundBefore = tried.found ? CountLogged(tried.found) : 0;
    game.server.Heal();
    if (tried.lost)
      tried.made ? game.server.DropReply("receive-blessing", 1) : game.server.Disconnect("receive-blessing");
    Blessing()
        .Touches(LobbyUiScope::Header, Note("reloaded"))
        .Then(Note("patch"))
        .Success(Note("success"))
        .CloseKey()
        .Then(Note("popup"))
        .OnFailure(Note("failure"))
        .Run();
    game.RunUntil([] { return !Lobby().IsRequestActive(KEY); }, 20);
    game.Settle();
    if (!tried.made) DismissError(UNREACHABLE);
    EXPECT_EQ(calls, tried.shown) << tried.name;
    EXPECT_EQ(CountLogged("receive-blessing: ") - linesBefore, tried.found ? 1 : 0) << tried.name;
    if (tried.found) {
      EXPECT_EQ(CountLogged(tried.found) - foundBefore, 1) << tried.name;
    }
    // The next day's blessing is due again.
    game.server.Account("newcomer").blessingStatus->blessingAvailable = true;
  }
}

// A list that loads changes nothing on the server, so an answer lost on the way to it leaves no outcome to tell of: the
// log's line is for changes only.
TEST_F(Action, ALoadWritesNoLineForWhatWasLostOnTheWay) {
  constexpr auto BIDS = "get-bids-by-account";
  const struct {
    const char* name;
    std::function<void(TestServer&)> strike;
  } cases[] = {
      {"answered on the next try", [](TestServer& server) { server.DropReply(BIDS, 1); }},
      {"never answered", [](TestServer& server) { server.Disconnect(BIDS); }},
  };
  for (const auto& [name, strike] : cases) {
    game.server.Heal();
    strike(game.server);
    ServerAction(Lobby(), &Lobby(), KEY, &APIHelper::getMarketplaceItemBidsResponse)
        .WithoutClick()
        .AsPanelRefresh()
        .Call([id = ZiboSessionHelper::GetAccountWalletId()](const Callback& done) {
          APIHelper::GetBidsByAccount(done, id);
        })
        .ShowFailure(false)
        .Run();
    game.RunUntil([] { return !Lobby().IsRequestActive(KEY); }, 20);
    game.Settle();
    EXPECT_EQ(CountLogged(std::string(BIDS) + ": "), 0) << name;
  }
}

// A refusal that follows a lost try may be that of a repeat. When the account changed meanwhile, but not by anything
// that the press gives, the refusal was real.
TEST_F(Action, ARefusalAfterALostTryStandsWhenThePressGaveNothing) {
  struct Case {
    const char* name;
    bool givesShards;
    bool refused;
  };
  const Case cases[] = {{"promises shards, none came", true, true}, {"promises nothing", false, false}};
  for (const auto& [name, givesShards, refused] : cases) {
    calls.clear();
    game.server.Heal();
    game.server.Disconnect("receive-blessing", 1);
    game.server.Refuse("receive-blessing", "Not today");
    auto action = Blessing().Touches(LobbyUiScope::Header).Then(Note("patch")).OnFailure(Note("failure"));
    if (givesShards) static_cast<void>(action.Gives(Yield{.shards = 100}));
    game.server.Account("newcomer").gemAmount += 50;  // bought elsewhere
    action.Run();
    game.RunUntil([] { return !Lobby().IsRequestActive(KEY); }, 20);
    game.Settle();
    EXPECT_EQ(game.IsShown("ErrorPanel"), refused) << name;
    EXPECT_FALSE(game.IsShown("ObtainedPopup")) << name;
    if (refused) DismissError("Not today");
    EXPECT_EQ(calls, refused ? Calls{"failure closed"} : Calls{}) << name;
  }
}

// After a reload, the press is credited with what it can give, up to what it can give, and nothing else.
TEST_F(Action, AReloadCountsOnlyWhatThePressCanGive) {
  const auto account = [](int gems, int dust, int mana, std::vector<std::string> icons) {
    auto wallet = MakeRef<AccountWalletObj>();
    wallet->gemAmount = gems;
    wallet->accountItems = {
        MakeRef<AccountItemObj>(AccountItemObj{.id = "a", .quantity = dust, .accountItemItemBaseId = "primal-dust"}),
        MakeRef<AccountItemObj>(AccountItemObj{.id = "b", .quantity = mana, .accountItemItemBaseId = "mana-dust"})};
    for (std::string& icon : icons) {
      wallet->accountProfileIcons.push_back(
          MakeRef<AccountProfileIconObj>(AccountProfileIconObj{.profileIconId = icon}));
    }
    return wallet;
  };
  const auto before = account(100, 5, 5, {"Sprout"});
  const auto after = account(130, 9, 8, {"Sprout", "Crown", "Trophy"});
  struct Case {
    const char* name;
    Yield gives;
    std::string shown;  // gems, then each item as base and quantity, then the icons
  };
  const Case cases[] = {
      {"nothing declared", {}, "0"},
      {"gems up to the reward", {.gems = 10}, "10"},
      {"gems of any amount", {.gems = Yield::ANY}, "30"},
      {"a kind by its id, up to the reward", {.items = {{"primal-dust", 3}}}, "0 primal-dust:3"},
      {"a kind by its name", {.items = {{"Primal Dust"}}}, "0 primal-dust:4"},
      {"a kind by its type", {.items = {{"ManaDust"}}}, "0 mana-dust:3"},
      {"any item", {.items = {{}}}, "0 mana-dust:3 primal-dust:4"},
      // Two rewards of one kind, as two letters or two season steps give.
      {"a kind of two lines, their sum", {.items = {{"primal-dust", 1}, {"primal-dust", 2}}}, "0 primal-dust:3"},
      {"a kind of two lines, up to its growth", {.items = {{"primal-dust", 3}, {"primal-dust", 3}}}, "0 primal-dust:4"},
      {"a line by type, and what is left of it for another kind",
       {.items = {{"PrimalDust", 1}, {"", 5}}},
       "0 primal-dust:3 mana-dust:3"},
      {"the icon named", {.profileIcons = {"Crown"}}, "0 Crown"},
      // In the order of the lines that give them, as a reply lists what it paid.
      {"kinds in the order of their lines",
       {.items = {{"primal-dust", 1}, {"mana-dust", 1}}},
       "0 primal-dust:1 mana-dust:1"},
  };
  for (const Case& tried : cases) {
    const auto gains = Gains(*before, *after, tried.gives);
    std::string shown = std::to_string(gains->gemObtained);
    for (const auto& item : gains->obtainedItems)
      shown += " " + item->GetItemBaseId() + ":" + std::to_string(item->quantity);
    for (const auto& icon : gains->profileIconsObtained) shown += " " + icon;
    EXPECT_EQ(shown, tried.shown) << tried.name;
  }
}

// Stacks of one kind may hold more together than an int: the gain is what they grew by.
TEST_F(Action, AReloadCountsTheGainOfStacksThatHoldMoreThanAnIntTogether) {
  constexpr int MOST = std::numeric_limits<int>::max();
  const auto account = [](std::vector<int> stacks) {
    auto wallet = MakeRef<AccountWalletObj>();
    for (const int quantity : stacks) {
      wallet->accountItems.push_back(MakeRef<AccountItemObj>(AccountItemObj{
          .id = std::to_string(wallet->accountItems.size()), .quantity = quantity, .accountItemItemBaseId = "dust"}));
    }
    return wallet;
  };
  const auto gains = Gains(*account({MOST, MOST}), *account({MOST, MOST, 3}), {.items = {{}}});
  ASSERT_EQ(gains->obtainedItems.size(), 1);
  EXPECT_EQ(gains->obtainedItems.front()->quantity, 3);
}

// The pieces made are the items whose ids are new, of the kinds that the change gives and no more than it gives: what
// grew on a stack held before, or came of another kind, is not a piece that the change made.
TEST_F(Action, FindsThePiecesMadeByTheirNewIds) {
  const auto piece = [](std::string id, std::string kind, int quantity = 1) {
    return MakeRef<AccountItemObj>(
        AccountItemObj{.id = std::move(id), .quantity = quantity, .accountItemItemBaseId = std::move(kind)});
  };
  auto before = MakeRef<AccountWalletObj>();
  before->accountItems = {piece("old", "crystal"), piece("stack", "dust", 5)};
  const std::vector<Ref<AccountItemObj>> now = {piece("old", "crystal"), piece("stack", "dust", 9),
                                                piece("gift", "crystal"), piece("other", "scroll"),
                                                piece("made", "crystal")};
  struct Case {
    const char* name;
    Yield gives;
    std::string found;
  };
  const std::vector<Case> cases = {
      {"one crystal: the last held", {.items = {{"crystal", 1}}}, "made"},
      {"two crystals", {.items = {{"crystal", 2}}}, "gift made"},
      {"any kind", {.items = {{}}}, "gift other made"},
      {"dust only, which grew on its stack", {.items = {{"dust"}}}, ""},
      {"nothing given", {}, ""},
  };
  for (const Case& tried : cases) {
    std::string found;
    for (const auto& item : Made(*before, now, tried.gives)) found += (found.empty() ? "" : " ") + item->id;
    EXPECT_EQ(found, tried.found) << tried.name;
  }
}

// A balance that moved from one end of an int's range to the other moved by more than an int holds: a rise counts as
// the range's end, and a fall as nothing gained, never wrapped round to the other.
TEST_F(Action, AReloadCountsABalanceThatMovedPastAnIntsRangeAtItsEnd) {
  constexpr int MOST = std::numeric_limits<int>::max();
  constexpr int LEAST = std::numeric_limits<int>::min();
  const auto account = [](int amount) {
    auto wallet = MakeRef<AccountWalletObj>();
    wallet->gemAmount = amount;
    wallet->shardAmount = amount;
    wallet->AccountStat = MakeRef<AccountStatObj>();
    wallet->AccountStat->dojoPoints = amount;
    wallet->AccountStat->seasonValor = amount;
    return wallet;
  };
  Yield any{.gems = Yield::ANY, .shards = Yield::ANY, .dojoPoints = Yield::ANY, .valor = Yield::ANY};
  any += Yield{.gems = 5, .shards = 5, .dojoPoints = 5, .valor = 5};  // Still any amount.
  for (const auto& [from, to, gained] : {std::tuple{LEAST, MOST, MOST}, std::tuple{-2, MOST, MOST},
                                         std::tuple{MOST, LEAST, 0}, std::tuple{MOST, -2, 0}}) {
    const auto gains = Gains(*account(from), *account(to), any);
    const std::vector<int> shown{gains->gemObtained, gains->shardObtained, gains->dojoPointsObtained,
                                 gains->valorObtained};
    EXPECT_THAT(shown, testing::Each(gained)) << from << " to " << to;
  }
}

// The energy that a pack gives back shows as a fall of what was spent today, up to what the pack gives; a rise (a day's
// spending begun anew) gives nothing.
TEST_F(Action, AReloadCountsTheEnergyGivenBackAsTheFallOfWhatWasSpent) {
  const auto spent = [](int energy) {
    auto wallet = MakeRef<AccountWalletObj>();
    wallet->AccountStat = MakeRef<AccountStatObj>();
    wallet->AccountStat->dailyEnergyCount = energy;
    return wallet;
  };
  for (const auto& [from, to, gives, gained] :
       {std::tuple{40, 30, 10, 10}, std::tuple{40, 0, 10, 10}, std::tuple{4, 0, 10, 4}, std::tuple{0, 6, 10, 0},
        std::tuple{40, 30, 0, 0}, std::tuple{40, 10, Yield::ANY, 30}}) {
    EXPECT_EQ(Gains(*spent(from), *spent(to), {.energy = gives})->energyObtained, gained)
        << from << " to " << to << " within " << gives;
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
