/*
 * Judges a running game from outside, by its log, by what the client holds against a fresh load
 * from the server, and by whether the lobby can still be reached. The comparisons send real calls
 * through APIHelper, so they need a server that answers: after a server was upset,
 * ExpectWayBackToLobby comes first, as it heals it. ExpectCleanLog takes the lines out of the
 * shared TestEnvironment, so whatever else reads them has to do so before.
 */
#include "game_health.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "api/api_helper.h"
#include "base/text.h"
#include "lobby/requests/touched_state.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

std::vector<std::string> Secrets(Game& game) {
  std::vector<std::string> secrets{game.server.ResultKey()};
  for (const auto& account : game.server.Realm().state.accounts) {
    secrets.insert(secrets.end(), {account->accountToken, account->launcherToken});
  }
  // Session ids are gathered from the requests that were sent, so one that has since expired is
  // still looked for in the log. The count keeps an id that many requests carry from being listed
  // more than once.
  for (const HttpRequest& request : game.platform.http.requests) {
    for (const auto& [name, value] : request.headers) {
      if (name == "sid" && std::ranges::count(secrets, value) == 0) secrets.push_back(value);
    }
  }
  // A server that was told to talk nonsense may have handed out a "secret" that any line contains.
  std::erase_if(secrets, [](const std::string& secret) { return secret.size() < 16; });
  // What is left has 16 characters or more. An empty token is gone too, which would otherwise be
  // found in every line.
  return secrets;
}

bool IsAtHome(Game& game) {
  const auto* lobby = Engine::Find<ZiboLobbyController>();
  // The lobby is tested first because the last condition reads through it. A button that can be
  // pressed is not enough: a reply still under way could change the screen or the account after
  // the caller has gone on.
  return lobby && !TransitionHelper::IsLoading() && game.CanPress("Button_Settings") &&
         game.platform.http.Pending() == 0 && !lobby->requestFeedback->HasPendingRequests();
}

// In the order of preference: answer what is asked, close what is open, leave the battle, sign in.
void TakeStepHomewards(Game& game) {
  FakeBrowser& browser = game.platform.browser;
  if (browser.IsOpen()) {
    browser.StartLoading(game.server.LinkOn(browser.page, "adventurer"));
    game.Advance(2);
  }
  // The order decides when several can be pressed: with Button_Ok and Button_Menu both there,
  // Button_Ok is taken.
  for (const char* button :
       {"Button_Yes", "Button_Ok", "Button_CloseGuidance", "Button_Lobby", "Button_GiveUp", "Button_Close",
        "Button_Menu", "Button_CancelLogin", "Button_Continue", "Button_UseVelderHub", "Button_Login"}) {
    // One press ends the step, since it may change the screen, and the next step judges the list
    // afresh. When nothing can be pressed the step does nothing, and the caller lets time pass.
    if (game.CanPress(button)) return game.Press(button);
  }
}

}  // namespace

// A battle that cannot load its wallet goes back to the lobby, and a picture that does not come stays blank: both are
// logged as errors, as they should be. Nothing else that a server does may leave an error.
void AllowUpsetServerErrors() {
  for (const char* words :
       {"Unable to refresh the battle wallet: ", "Unable to refresh the Dojo wallet: ", "Error Loading ["})
    AllowErrors(words);
}

void ExpectCleanLog(Game& game) {
  const std::vector<std::string> secrets = Secrets(game);
  std::vector<TestEnvironment::Line> lines;
  {
    TestEnvironment& environment = TestEnvironment::Instance();
    const std::scoped_lock lock(environment.linesLock);
    // The lock is held only while the lines are moved out, and the checks below work on the local
    // list. The log is left empty, so a second call sees only what was written since.
    lines = std::exchange(environment.lines, {});
  }
  for (const auto& line : lines) {
    EXPECT_FALSE(line.text.starts_with("Exception in ")) << line.text;
    // The message prints the whole line, secret included, and SecretCheck relies on finding the
    // token there.
    for (const std::string& secret : secrets) EXPECT_FALSE(Contains(line.text, secret)) << line.text;
  }
}

Ref<AccountWalletObj> FreshAccount(Game& game) {
  const std::string id = ZiboSessionHelper::GetAccountWalletId();
  game.Await([id](Callback done) { APIHelper::GetAccountWallet(id, /*full=*/true, done); });
  // OrEmpty stands in for a missing response at each level, so a failed call ends in a null
  // account and a failed expectation, not in a crash.
  const auto& wrapper = APIHelper::Instance().getAccountWalletResponseWrapper.OrEmpty();
  const Ref<AccountWalletObj> account = wrapper.response.OrEmpty().data.OrEmpty().getAccountWallet;
  EXPECT_TRUE(wrapper.IsSuccess() && account) << "The account could not be loaded to compare with";
  // The list is put through GetZiboListFromAccount before anyone compares it, and a null account
  // has none to convert.
  if (account) account->accountZibos = APIHelper::GetZiboListFromAccount(account->accountZibos);
  return account;
}

void ExpectCacheMatchesServer(Game& game, LobbyUiScope parts) {
  const Ref<AccountWalletObj> held = HeldAccount();
  ASSERT_TRUE(held) << "No account is held";
  const Ref<AccountWalletObj> fresh = FreshAccount(game);
  // FreshAccount has already recorded the failure, so there is nothing to add.
  if (!fresh) return;
  using enum LobbyUiScope;
  // Each part is compared by itself, so a failure names what differs. Parts outside the caller's
  // scope are skipped: with LobbyUiScope::Team the mail may differ unnoticed.
  for (const auto& [part, name] : {std::pair{Header, "wallet"},
                                   {Items, "items"},
                                   {Team, "creatures and teams"},
                                   {Mailbox, "mail"},
                                   {Quests, "quests"},
                                   {Profile, "profile"}}) {
    if (!Overlap(parts, part)) continue;
    EXPECT_EQ(TouchedState(*held, part), TouchedState(*fresh, part)) << name;
  }
}

void ExpectSessionsMatchServer(Game& game) {
  const auto* sessions = Engine::Find<LandExploreController>();
  // A client that has not listed its sessions yet claims nothing about them, so this passes
  // without a call.
  if (!sessions || !sessions->HasFetchedSessions()) return;
  const std::string id = ZiboSessionHelper::GetAccountWalletId();
  game.Await([id](Callback done) { APIHelper::GetExploreSessions(done, id); });
  const auto& fresh = APIHelper::Instance().getExploreSessionsResponse.OrEmpty();
  ASSERT_TRUE(fresh.IsSuccess()) << "The sessions could not be loaded to compare with";
  EXPECT_EQ(LandExploreSessionUtility::SessionsState(sessions->SessionList()),
            LandExploreSessionUtility::SessionsState(fresh.data))
      << "scouting sessions";
}

void ExpectWayBackToLobby(Game& game) {
  // Every step lets at least one second of game time pass, so the game has 200 seconds or more to
  // come home.
  constexpr int PATIENCE_STEPS = 200;
  game.server.Heal();
  for (int step = 0; step < PATIENCE_STEPS && !IsAtHome(game); ++step) {
    TakeStepHomewards(game);
    game.Advance(1);
  }
  // Asked once more because the loop also ends when the steps run out. The scene and the texts on
  // the screen then tell where the player is stuck.
  ASSERT_TRUE(IsAtHome(game)) << "Stuck in " << Engine::SceneName() << " at: " << Join(game.ShownTexts(), " | ");
}

}  // namespace wendle
