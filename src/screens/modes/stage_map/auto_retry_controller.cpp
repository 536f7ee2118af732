/*
 * Each button handler reads the auto-retry count from the session, works out a new one and passes
 * it to RefreshAutoRetry. That method limits the count by the energy left, writes it back and
 * redraws the control, so the component keeps no copy of its own. ConsumeAutoRetry only lowers the
 * stored count and leaves the display as it was.
 */
#include "screens/modes/stage_map/auto_retry_controller.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/ui/label.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr int MAX_COUNT = 100;
constexpr int COUNT_WHEN_SWITCHED_ON = 10;
constexpr int FIVES_FROM = 15;
constexpr int TENS_FROM = 50;

// Steps grow with the count: 14 goes to 15, 15 to 20 and 50 to 60.
int StepAbove(int count) { return count >= TENS_FROM ? 10 : count >= FIVES_FROM ? 5 : 1; }

// A count of 1 multiplies nothing, so the way down passes over it.
int StepBelow(int count) { return count == 2 ? 2 : StepAbove(SaturatingSubtract(count, 1)); }

}  // namespace

void AutoRetryController::AddAutoRetry() {
  PlayClick();
  const int count = ZiboSessionHelper::GetAutoRetry();
  // Holding the cap at 0 or more keeps the bounds of the clamp below in order, which std::clamp
  // requires.
  const int cap = std::clamp(ZiboSessionHelper::GetAvailableEnergy(), 0, MAX_COUNT);
  RefreshAutoRetry(std::clamp(SaturatingAdd(count, StepAbove(count)), 0, cap));
}

void AutoRetryController::MinusAutoRetry() {
  PlayClick();
  const int count = ZiboSessionHelper::GetAutoRetry();
  // The step is that of the count just below, so 50 goes to 45 and 15 to 14, undoing the way up.
  // From 2 it goes straight to 0, and at 0 the clamp holds it there.
  RefreshAutoRetry(std::clamp(SaturatingSubtract(count, StepBelow(count)), 0, MAX_COUNT));
}

void AutoRetryController::ToggleAutoRetry() {
  PlayClick();
  const int count = ZiboSessionHelper::GetAutoRetry();
  RefreshAutoRetry(count > 0 ? 0 : count + COUNT_WHEN_SWITCHED_ON);
}

void AutoRetryController::RefreshAutoRetry(int requested) {
  const int energy = ZiboSessionHelper::GetAvailableEnergy();
  const int count = requested < 0 ? 0 : std::min(requested, energy);
  ZiboSessionHelper::SetAutoRetry(count);
  UpdateAutoRetry(energy > 0, ZiboSessionHelper::GetAccountStat().OrEmpty().autoBattlePremiumEnabled > 0, count > 0,
                  count);
}

void AutoRetryController::ConsumeAutoRetry() {
  const int count = ZiboSessionHelper::GetAutoRetry();
  if (count > 0) ZiboSessionHelper::SetAutoRetry(count - 1);
}

void AutoRetryController::UpdateAutoRetry(bool hasResource, bool isAutoRetryEnabled, bool isAutoRetry,
                                          int autoRetryCount) {
  autoRetryButtonGroup->SetActive(hasResource && isAutoRetryEnabled);
  autoText->SetText(isAutoRetry ? FormatNumber(autoRetryCount) : "Off");
  autoText->SetColor(isAutoRetry ? autoOnColor : autoOffColor);
  // While the count is off only the toggle remains, so switching on starts from its fixed count.
  autoRetryMinusButton->SetActive(isAutoRetry);
  autoRetryAddButton->SetActive(isAutoRetry);
}

}  // namespace wendle
