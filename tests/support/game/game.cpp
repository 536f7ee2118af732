/*
 * Brings a player and a scene into being through the game's own API calls. Await turns each
 * callback call into a wait that runs frames, so sign-in and loading read as plain sequences.
 * Authenticate comes first in both, because what follows relies on the session it leaves.
 */
#include "support/game/game.h"

#include <gtest/gtest.h>

#include "api/api_helper.h"
#include "base/date_util.h"
#include "data/catalogue/zibo_database_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

void Game::Start(std::string_view scene) {
  Engine::LoadScene(scene);
  Step();
}

void Game::SignIn(std::string_view username) {
  // Otherwise a player who holds a dojo is greeted by its earnings.
  ZiboSessionHelper::SetLastCollectTimestamp(DateUtil::GetCurrentUnixTimestamp());
  Authenticate(username);
  Start(Scene::LOBBY);
  RunUntilScene(Scene::LOBBY);
  Settle();
}

void Game::Authenticate(std::string_view username) {
  Await([&](Callback done) { APIHelper::GetAccountByToken(server.AccountToken(username), done); });
  // An assertion leaves only this method, so a caller goes on with its next line after the failure
  // is recorded.
  ASSERT_FALSE(ZiboSessionHelper::GetAccountWalletId().empty()) << username << " could not sign in";
}

void Game::LoadSession(std::string_view username) {
  Authenticate(username);
  Await(APIHelper::ListSettings);
  Await([](Callback done) { APIHelper::GetAll(done); });
  ASSERT_TRUE(ZiboDatabaseHelper::SetGetAllData(APIHelper::Instance().getAllResponse->data));
  // The wallet id is known only since Authenticate, and the response is read from the shared
  // helper once the wait is over.
  Await([](Callback done) { APIHelper::GetAccountWallet(ZiboSessionHelper::GetAccountWalletId(), true, done); });
  ZiboSessionHelper::SetFullAccount(
      APIHelper::Instance().getAccountWalletResponseWrapper->response->data->getAccountWallet);
}

bool Game::RunUntilScene(std::string_view scene, float limitSeconds) {
  // The scene's name alone is not enough, because a curtain or loading panel may still lie over
  // it.
  const auto uncovered = [&] {
    return Engine::SceneName() == scene && !IsShown("Curtain") && !IsShown("LoadingPanel");
  };
  return RunUntil(uncovered, limitSeconds);
}

// Runs while `app_` is being constructed. It may use `server` and `options_` only because both are
// declared before `app_`.
ApiSettings Game::Settings() {
  platform.preferences.SetInt("LOCALHOST", 1);
  if (options_.logsCalls) platform.preferences.SetInt("API_DEBUG", 1);
  ApiSettings settings{.storeUrl = "https://store.test/wendle",
                       .ratingUrl = "https://store.test/wendle/rate",
                       .resolverUrl = "https://resolver.test/resolve",
                       .walletHost = "wallet.test",
                       .walletScheme = "wallet",
                       .creatureQueryUrl = "http://127.0.0.1:3000/graphql",
                       .resultKey = server.ResultKey()};
  if (options_.overSockets) {
    // The port is known only once the server listens, so the address set above is replaced here.
    settings.localHost = server.Listen();
    settings.creatureQueryUrl = "http://" + settings.localHost + "/graphql";
  }
  return settings;
}

void Game::Await(const std::function<void(Callback done)>& call) {
  // The flag lives on the stack for as long as the wait. The callback is given the tracked caller
  // together with the function that sets it.
  struct Caller : Tracked {
    bool answered = false;
  } caller;
  call({&caller, [&caller] { caller.answered = true; }});
  // A call that is answered at once costs no frame.
  RunUntil([&caller] { return caller.answered; });
}

}  // namespace wendle
