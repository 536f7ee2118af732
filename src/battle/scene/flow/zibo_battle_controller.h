// Directs the scene "Battle": loads what the lobby has prepared, keeps the deadline and switches auto and fast play.
// The end of the battle is BattleEnding's, and what comes after it BattleRestart's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "battle/scene/battle_view.h"

namespace wendle {

class BattleEnding;
class BattleRestart;

class ZiboBattleController final : public Component, public WatchedBattleHost {
 public:
  BattleView* view = nullptr;
  BattleEnding* ending = nullptr;
  BattleRestart* restart = nullptr;

  ZiboBattleUIController& Hud() const { return *view->uiController; }
  // Only once loading has finished; no button can be reached before.
  Battle& GetBattle() const { return *view->GetBattle(); }

  void ToggleAutoBattle();
  void ToggleBlitzMode();

  // The ways out, of which only the first one taken counts.
  void LoadBattle();
  void LoadLobby();
  void BackToLogin();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;
  void OnSideDefeated(const PlayerState& loser) override;
  void OnShowEnd() override;
  void OnEventFailed(std::string_view message) override;

  // battle_startup.cpp
  void InitializeBattleScene();
  void RefreshWallet(std::string walletName, std::string battleName, BattleSetup (*buildSetup)());
  void BeginLoading(int maxCount);
  void CompleteLoading(const BattleSetup& setup);
  void LoadingFinish(Battle& battle);
  void Attempt(std::string_view failureMessage, const std::function<void()>& step);
  void FailBattleLoading(const std::string& message);

  void InitializeAutoBattle();
  void InitializeBlitzMode();
  // False when no time is left.
  bool RefreshTimer();
  void LeaveFor(std::string_view scene);

  bool loadingFinished_ = false;
  bool loadingFailed_ = false;
  bool leaving_ = false;
  std::int64_t battleLimitDateTime_ = 0;
};

}  // namespace wendle
