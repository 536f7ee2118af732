// The auto-retry count and its countdown.
#include <algorithm>

#include "base/numbers.h"
#include "battle/scene/flow/battle_ending.h"
#include "battle/scene/flow/battle_restart.h"
#include "battle/scene/flow/zibo_battle_controller.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "battle/scene/results/end_panels.h"
#include "data/rules/zibo_formula_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// Caps only the minus button: from 500, a step down lands on 100 and not on 490.
constexpr int HIGHEST_LOWERED_COUNT = 100;
constexpr int FIRST_COUNT = 10;

// What a battle costs: honor plates in the arena, and energy on a stage.
int ResourceHeld() {
  return ZiboSessionHelper::IsArena() ? ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::AuthBadge)
                                      : ZiboSessionHelper::GetAvailableEnergy();
}

int AffordableCount() {
  if (!ZiboSessionHelper::IsArena()) return ResourceHeld();
  const int triesUsed = ZiboSessionHelper::GetAccountStat().OrEmpty().dailyArenaCount;
  // The smaller of the plates held and the tries left today: with 5 plates, a limit of 10 and 8
  // tries used, it is 2.
  return std::min(ResourceHeld(), SaturatingSubtract(ZiboFormulaHelper::GetArenaChallengeLimit(), triesUsed));
}

// std::clamp needs its upper bound to be no less than its lower one, so a negative limit is raised
// to 0 first.
int Limited(int count, int most) { return std::clamp(count, 0, std::max(most, 0)); }

}  // namespace

AutoRetryState BattleRestart::GetAutoRetryState() {
  return {.hasResource = ResourceHeld() > 0,
          .isEnabled = ZiboSessionHelper::GetAccountStat().OrEmpty().autoBattlePremiumEnabled > 0,
          .count = ZiboSessionHelper::GetAutoRetry()};
}

void BattleRestart::AddAutoRetry() {
  PlayClick();
  const int count = ZiboSessionHelper::GetAutoRetry();
  // The step grows with the count: 9 goes to 10, 10 to 15 and 50 to 60, unless fewer can be
  // afforded.
  RefreshAutoRetry(Limited(SaturatingAdd(count, count < 10 ? 1 : count < 50 ? 5 : 10), AffordableCount()));
}

void BattleRestart::MinusAutoRetry() {
  const int count = ZiboSessionHelper::GetAutoRetry();
  // The bounds are inclusive here, so that a step down undoes a step up: 15 returns to 10, and 60
  // to 50.
  RefreshAutoRetry(Limited(SaturatingSubtract(count, count <= 10 ? 1 : count <= 50 ? 5 : 10), HIGHEST_LOWERED_COUNT));
}

void BattleRestart::ToggleAutoRetry() {
  PlayClick();
  const int count = ZiboSessionHelper::GetAutoRetry();
  RefreshAutoRetry(count > 0 ? 0 : Limited(count + FIRST_COUNT, AffordableCount()));
}

void BattleRestart::RefreshAutoRetry(int count) {
  // Stored first, because the state passed to the panel is read back from the session. Each change
  // also restarts the countdown from zero.
  ZiboSessionHelper::SetAutoRetry(count);
  controller_.Hud().endPanels->UpdateAutoRetry(GetAutoRetryState());
  ActivateAutoRetry();
}

void BattleRestart::ActivateAutoRetry() {
  autoRetryTimer_ = 0;
  isWaitAutoRetry_ = ZiboSessionHelper::GetAutoRetry() > 0;
  controller_.Hud().endPanels->UpdateAutoRetrySlider(0, RETRY_DURATION);
}

void BattleRestart::OnUpdate() {
  if (!isWaitAutoRetry_) return;
  // Real time, so the speed of the game does not shorten the wait.
  autoRetryTimer_ += Time::UnscaledDelta();
  controller_.Hud().endPanels->UpdateAutoRetrySlider(autoRetryTimer_, RETRY_DURATION);
  if (autoRetryTimer_ <= RETRY_DURATION) return;

  // Stopped before acting, so that the next frame does not start a second retry.
  StopCountdown();
  if (ZiboSessionHelper::IsArena()) {
    ConsumeAutoRetry();
    RetryArenaBattle();
  } else if (IsVictory() && ZiboSessionHelper::GetPreferences().GetInt(AUTO_NEXT_KEY) == 1) {
    NextBattle();
  } else {
    RetryBattle();
  }
}

void BattleRestart::ConsumeAutoRetry() {
  if (ZiboSessionHelper::GetAutoRetry() > 0) ZiboSessionHelper::SetAutoRetry(ZiboSessionHelper::GetAutoRetry() - 1);
}

}  // namespace wendle
