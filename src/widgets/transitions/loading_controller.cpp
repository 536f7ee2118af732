/*
 * Turns counts or explicit targets into one target progress, which the shown progress then follows
 * frame by frame. Each setter ends in SetProgressTarget, which brings the panel back; the update
 * moves the bar first and then lets the fade judge where it got to.
 */
#include "widgets/transitions/loading_controller.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/ui/bar.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"

namespace wendle {

void LoadingController::SetLoadCount(int initialCount, int inMaxCount) {
  // At least 1, since the count is divided by it.
  maxCount_ = std::max(inMaxCount, 1);
  currCount_ = initialCount;
  SyncLoadingUI();
}

void LoadingController::IncreaseLoadCount(int incCount) {
  currCount_ = SaturatingAdd(currCount_, incCount);
  SyncLoadingUI();
}

void LoadingController::SyncLoadingUI() {
  // A count of 3 out of 4 aims at 0.75. A count of zero or less also pulls the bar back at once,
  // as for a fresh load.
  SetProgressTarget(static_cast<float>(currCount_) / static_cast<float>(maxCount_), currCount_ >= maxCount_,
                    currCount_ <= 0);
}

void LoadingController::BypassLoading() {
  // Keeps the counter in step, so that a later sync still finds loading complete.
  currCount_ = maxCount_;
  SetProgressTarget(1, true, false);
}

void LoadingController::SetProgressTarget(float progress01, bool finish, bool resetDisplayedIfLower) {
  targetProgress_ = Clamp01(progress01);
  finishLoading = finish;
  // Without the reset, a lower target is approached at the fill speed like a higher one.
  if (resetDisplayedIfLower) displayedProgress_ = std::min(displayedProgress_, targetProgress_);

  fadingOut_ = false;
  loadingFadeGroup->alpha = 1;
  loadingFadeGroup->blocksInput = true;
  loadingPanel->SetActive(true);
  Redraw();
}

// The range 0.2 to 0.6 at half way gives 0.4.
void LoadingController::SetRangedProgress(float rangeStart01, float rangeEnd01, float progressWithinRange01,
                                          bool finish) {
  SetProgressTarget(Lerp(Clamp01(rangeStart01), Clamp01(rangeEnd01), Clamp01(progressWithinRange01)), finish, false);
}

void LoadingController::SetDownloadProgress(float downloadProgress) {
  downloadingText->SetText("Downloading file... " + Format("{0:0%}", downloadProgress));
  downloadRoot->SetActive(true);
}

void LoadingController::HideProgress() { downloadRoot->SetActive(false); }

void LoadingController::OnUpdate() {
  Fill(Time::Delta());
  if (loadingPanel->IsActiveSelf()) Fade(Time::Delta());
}

// The last stretch slows down towards its end.
float LoadingController::FillSpeed() const {
  const float remaining = targetProgress_ - displayedProgress_;
  if (!finishLoading || targetProgress_ < 0.999f || remaining <= 0) return progressFillSpeed;
  // With the defaults, 0.9 left gives 2 per second, while 0.09 gives 0.2 and is raised to 0.25, so
  // the bar does not creep for ever.
  return std::max(minimumFinalProgressFillSpeed, remaining / std::max(finalProgressDuration, 0.01f));
}

void LoadingController::Fill(float seconds) {
  if (displayedProgress_ == targetProgress_) return;
  const float step = FillSpeed() * seconds;
  // Clamping the target to one step either way moves the bar in both directions without
  // overshooting.
  displayedProgress_ = std::clamp(targetProgress_, displayedProgress_ - step, displayedProgress_ + step);
  Redraw();
}

void LoadingController::Fade(float seconds) {
  if (!fadingOut_) {
    if (!finishLoading || displayedProgress_ < finishProgressThreshold) return;
    fadingOut_ = true;
    currTimer_ = fadingOutDelay;
  }
  currTimer_ -= seconds;
  // With a delay of 0.5 and 0.1 seconds left, alpha is 0.2. A delay of zero would divide by zero,
  // so it hides the panel at once.
  loadingFadeGroup->alpha = fadingOutDelay > 0 ? currTimer_ / fadingOutDelay : 0;
  // Once the scene shows through more than the screen does, the player expects it to answer.
  loadingFadeGroup->blocksInput = loadingFadeGroup->alpha > 0.5f;
  if (currTimer_ > 0) return;
  fadingOut_ = false;
  loadingPanel->SetActive(false);
}

void LoadingController::Redraw() {
  loadingSlider->SetValue(displayedProgress_);
  loadingText->SetText("Loading... " + Format("{0:0%}", displayedProgress_));
}

}  // namespace wendle
