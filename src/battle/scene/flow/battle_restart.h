// Starts another battle without a visit to the lobby: by a button of the result, or when the auto-retry countdown ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/callback.h"
#include "base/ref.h"
#include "battle/scene/flow/start_check.h"
#include "battle/scene/results/auto_retry_control.h"
#include "engine/nodes/component.h"

namespace wendle {

class ZiboBattleController;
struct Reply;
struct ZiboStage;

class BattleRestart final : public Component {
 public:
  // In seconds of real time.
  static constexpr float RETRY_DURATION = 5;

  BattleRestart(ZiboBattleController& controller, StartCheck check)
      : controller_(controller), check_(std::move(check)) {}

  static AutoRetryState GetAutoRetryState();
  void AddAutoRetry();
  void MinusAutoRetry();
  void ToggleAutoRetry();
  // Starts the countdown over; with a count of 0 it stops.
  void ActivateAutoRetry();
  void StopCountdown() { isWaitAutoRetry_ = false; }

  void AttemptRetryBattle() { AskUnlessRewarded({this, &BattleRestart::RetryBattle}); }
  void AttemptNextBattle() { AskUnlessRewarded({this, &BattleRestart::NextBattle}); }
  void RetryBattle() { PassSettingsGate(&BattleRestart::InitiateBattleCall); }
  void NextBattle() { PassSettingsGate(&BattleRestart::InitiateBattleNextStageCall); }
  void RetryArenaBattle();
  void BackToLobby();

  // Without energy a battle pays nothing, so the player is asked first.
  void AskUnlessRewarded(const Callback& proceed);

 private:
  using Step = void (BattleRestart::*)();

  void OnUpdate() override;
  void RefreshAutoRetry(int count);
  static void ConsumeAutoRetry();

  void PassSettingsGate(Step postCallback);
  void CheckListSettingsAndCallback(Step postCallback);
  void InitiateBattleCall();
  void InitiateBattleNextStageCall();
  void InitiateStage(int multiplier);
  void CheckAndLoadBattle();
  void InitiateArenaCall();
  void CheckAndLoadArenaBattle();
  void Send(StartSpends spends, std::function<void()> send);
  void Settle(StartSpends spends, const Ref<const Reply>& reply, const std::function<void()>& refuse);
  void Refuse(const std::string& message);

  ZiboBattleController& controller_;
  StartCheck check_;
  std::string heldBeforeStart_;  // what the account held of what the start in flight spends
  bool isWaitAutoRetry_ = false;
  float autoRetryTimer_ = 0;
  // A start is under way.
  bool stopAPI_ = false;
  // What a start of the next stage changed, to be put back when the server refuses it.
  struct Undo {
    Ref<const ZiboStage> stage;
    int autoRetry = 0;
  };
  std::optional<Undo> stageBeforeNext_;
};

}  // namespace wendle
