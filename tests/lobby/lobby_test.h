// The lobby with stand-ins for the feature screens, which write down what the hub asks of them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {

using Calls = std::vector<std::string>;

class RecordingScreen final : public LobbyScreen {
 public:
  RecordingScreen(std::string name, Node& panel, Calls& calls) : name_(std::move(name)), panel_(panel), calls_(calls) {}

  int pending = 0;
  LobbyUiScope draws = LobbyUiScope::None;

  Node* Panel() const override { return &panel_; }
  void Show() override;
  void Hide() override;
  void Rebuild() override { calls_.push_back(name_ + ".Rebuild"); }
  void Refresh() override { calls_.push_back(name_ + ".Refresh"); }
  void RefreshBadge() override { calls_.push_back(name_ + ".RefreshBadge"); }
  LobbyUiScope Draws() const override { return draws; }
  int PendingCount() const override { return pending; }

 private:
  std::string name_;
  Node& panel_;
  Calls& calls_;
};

template <class Row>
struct RecordingBoard final : BoardScreen<Row> {
  void DisplayLeaderboard() override { calls.push_back("Display"); }
  void SetLoading(bool loading) override { calls.push_back(loading ? "Loading" : "Loaded"); }
  void LoadLeaderboard(const std::vector<Ref<Row>>& rows) override { calls.push_back(rows.empty() ? "Empty" : "Rows"); }
  void ReturnOnClose(Callback) override {}

  Calls calls;
};

class LobbyTest : public GameTest {
 protected:
  static ZiboLobbyController& Lobby() { return *Handle(Engine::Find<ZiboLobbyController>()); }
  RecordingScreen& Fake(Screen screen) { return dynamic_cast<RecordingScreen&>(Lobby().screens[screen]); }

  // Starts the scene with a stand-in in every slot but the profile's, and does not wait for the account.
  void StartWithFakes(std::string_view username);
  // And waits until the lobby is ready.
  void SignInWithFakes(std::string_view username);
  void SetStageCleared(int stage);
  void SetFocus(bool focused);
  bool Reaches(std::string_view scene) {
    return game.RunUntil([scene] { return Engine::SceneName() == scene; });
  }
  void DismissError(std::string_view message);

  Calls calls;
  RecordingBoard<ValorLeaderboardNodeObj> valorBoard;
  RecordingBoard<HunterLeaderboardNodeObj> hunterBoard;

 private:
  std::deque<RecordingScreen> fakes_;
};

}  // namespace wendle
