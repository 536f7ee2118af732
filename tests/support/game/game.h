// The whole game, fresh for one test: its real scenes on virtual time, against the development server in process.
#pragma once

#include <string_view>

#include "app/app.h"
#include "base/callback.h"
#include "support/engine/stage.h"
#include "support/server/test_server.h"

namespace wendle {

// What must be set before the game is built, since it reads it only then.
struct GameOptions {
  bool logsCalls = false;  // The developer log of calls.
  // The game's own HTTP client talks to the server on a real port, whose connections stay open as a server's do.
  bool overSockets = false;
};

// No scene is loaded at first, so that a test can prepare the server and the preferences.
class Game : public Stage {
 public:
  explicit Game(GameOptions options = {}) : Stage(options.overSockets), options_(options) {}

  // Starts with that scene, as "wendle --scene" does.
  void Start(std::string_view scene);

  // Signs in as "newcomer", "adventurer" or "veteran" and waits until the lobby is ready for the player.
  void SignIn(std::string_view username);
  // Only the sign-in call: the session is there, but no scene is loaded.
  void Authenticate(std::string_view username);
  // And then the settings, the catalogue and the account, as the lobby leaves them.
  void LoadSession(std::string_view username);

  // Waits until that scene is there and neither the screen loader nor a loading screen covers it.
  bool RunUntilScene(std::string_view scene, float limitSeconds = PATIENCE_SECONDS);
  // Long enough for a prompt reply to come and for any panel to appear or leave.
  void Settle() { Advance(0.4f); }
  // Makes a call and waits for its callback.
  void Await(const std::function<void(Callback done)>& call);

  TestServer server{platform.http};

 private:
  ApiSettings Settings();

  GameOptions options_;
  App app_{engine, Settings()};
};

}  // namespace wendle
