/*
 * Runs the battle scene around the battle itself: it checks the clock on each update, passes
 * defeats, the end event and failed events on to the ending and restart components, and applies
 * the auto-battle and fast-mode settings. The session holds both settings, and the HUD and the
 * battle are brought into line with it after a change. The ways out to the battle, lobby and
 * sign-in scenes meet in LeaveFor, where the first one wins.
 */
#include "battle/scene/flow/zibo_battle_controller.h"

#include "base/date_util.h"
#include "battle/scene/flow/battle_ending.h"
#include "battle/scene/flow/battle_restart.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "session/zibo_session_helper.h"
#include "widgets/settings/timer_constants.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

void ZiboBattleController::ToggleAutoBattle() {
  PlayClick();
  ZiboSessionHelper::SetAutoBattle(!ZiboSessionHelper::GetAutoBattle());
  Hud().UpdateAutoBattle(false, ZiboSessionHelper::GetAutoBattle());
  // The battle keeps its own copy of the setting, so changing the session alone would not affect
  // the play in progress.
  GetBattle().input1.isAuto = ZiboSessionHelper::GetAutoBattle();
}

void ZiboBattleController::ToggleBlitzMode() {
  PlayClick();
  ZiboSessionHelper::SetFastMode(!ZiboSessionHelper::GetFastMode());
  // Goes through the same check as at start-up, so without a season pass the mode is switched
  // straight back off.
  InitializeBlitzMode();
}

void ZiboBattleController::LoadBattle() { LeaveFor(Scene::BATTLE); }

void ZiboBattleController::LoadLobby() {
  ZiboSessionHelper::QueueBossRaidLobbyReturn(ZiboSessionHelper::IsBossRaid() ? ResolveBossRaidId() : "");
  LeaveFor(Scene::LOBBY);
}

void ZiboBattleController::BackToLogin() { LeaveFor(Scene::MAIN_MENU); }

void ZiboBattleController::OnCreated() { Platform::Instance().window.SetKeepAwake(true); }

void ZiboBattleController::OnStart() {
  Attempt("Unexpected error while initializing the battle scene.", [this] { InitializeBattleScene(); });
}

void ZiboBattleController::OnUpdate() {
  // The order matters: until loading has finished there is no deadline to measure, and once the
  // battle has ended the timer is no longer refreshed, so the time shown stands still.
  if (loadingFinished_ && !GetBattle().IsEnded() && !RefreshTimer()) ending->EndExpiredGame();
}

// Fast mode is for battles: the lobby's creatures keep their own pace.
void ZiboBattleController::OnDestroyed() {
  Platform::Instance().window.SetKeepAwake(false);
  Time::SetScale(1);
}

void ZiboBattleController::OnSideDefeated(const PlayerState& loser) { ending->InitiateEndGame(loser); }

void ZiboBattleController::OnShowEnd() { ending->EndGame(); }

void ZiboBattleController::OnEventFailed(std::string_view message) {
  restart->StopCountdown();
  // Brings up the result if one was waiting on the queue; earlier in the battle it does nothing,
  // and the player sees just the message.
  ending->NoteQueueFailed();
  Hud().DisplayErrorMessage(message);
}

void ZiboBattleController::InitializeAutoBattle() {
  const AccountStatObj& stat = ZiboSessionHelper::GetAccountStat().OrEmpty();
  const bool allowed =
      stat.autoBattlePremiumEnabled > 0 || stat.autoBattleEndDate > DateUtil::GetCurrentUnixTimestamp();
  // Switched off in the session itself, so a choice made while the right was valid does not
  // outlast it.
  if (!allowed) ZiboSessionHelper::SetAutoBattle(false);
  Hud().UpdateAutoBattle(!allowed, ZiboSessionHelper::GetAutoBattle());
  GetBattle().input1.isAuto = ZiboSessionHelper::GetAutoBattle();
}

void ZiboBattleController::InitializeBlitzMode() {
  const bool allowed = ZiboSessionHelper::GetAccountStat().OrEmpty().seasonPassEnabled > 0;
  if (!allowed) ZiboSessionHelper::SetFastMode(false);
  Hud().UpdateBlitzMode(!allowed, ZiboSessionHelper::GetFastMode());
  TimerConstants::UpdateSpeed(ZiboSessionHelper::GetFastMode());
}

// Whole days are not counted.
bool ZiboBattleController::RefreshTimer() {
  // With a day, two minutes and five seconds left, the remainder is 125,000 ms, or 125 seconds,
  // shown as 2 and 5. A deadline in the past gives a negative remainder, which the next line
  // raises to 0.
  const std::int64_t left = DateUtil::TimeUntil(battleLimitDateTime_).count() % MS_PER_DAY / MS_PER_SECOND;
  const int seconds = static_cast<int>(std::max<std::int64_t>(left, 0));
  Hud().SetTimerText(seconds / 60, seconds % 60);
  return seconds > 0;
}

void ZiboBattleController::LeaveFor(std::string_view scene) {
  // The flag is not reset here, so a reply that arrives after the player has left cannot redirect
  // the scene change.
  if (std::exchange(leaving_, true)) return;
  restart->StopCountdown();
  ZiboTransitionController::LoadScene(scene);
}

}  // namespace wendle
