/*
 * Leads the player along a list of steps, framing one control at a time and moving on when it is
 * pressed or when its completion test holds. StartGuidance and AdvanceToStep both lead to
 * FocusCurrentStep, which shows the overlay, listens to the control's button and watches the test
 * if there is one. Presses and completed tests meet in BeginAdvanceToStep, which ignores calls
 * while an advance is under way. A completion test may itself stop or replace the guidance, so
 * code that runs one keeps its own reference to the steps and compares it afterwards. StopGuidance
 * is the common exit, returning targets, routines and overlay to idle.
 */
#include "screens/progress/guidance/quest_guidance_controller.h"

#include <algorithm>
#include <ranges>

#include "base/format.h"
#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/ui/button.h"
#include "lobby/zibo_lobby_controller.h"

namespace wendle {

bool QuestGuidanceController::StartGuidance(const std::string& ctaTarget) {
  EnsureOverlay();
  // The running guidance ends before the new key is resolved, so even an unknown key stops it.
  StopGuidance();
  std::shared_ptr<const Steps> steps = ResolveGuidanceSteps(ctaTarget);
  if (!steps || steps->empty()) {
    StopGuidance();
    return false;
  }
  activeGuidanceSteps_ = std::move(steps);
  activeGuidanceStepIndex_ = 0;
  // The first control is there to press now, or the guidance does not begin and the player is told why.
  if (!SkipCompletedSteps()) return false;
  if (Node* first = ResolveCurrentTarget(); !IsFocusable(first)) {
    // The overlay goes away first, so that it does not cover the message panel.
    StopGuidance();
    ExplainUnreachable(first);
    return false;
  }
  return FocusCurrentStep();
}

// The player pressed Start and would otherwise see the panel close on nothing.
void QuestGuidanceController::ExplainUnreachable(const Node* target) const {
  if (!lobbyController) return;
  // A missing target counts as stage 0 and gets the general text. With a control that unlocks at
  // stage 12 and stage 9 cleared last, the message names stage 12; once 12 is cleared the general
  // text is used.
  const int stage = target ? lobbyController->UnlockStageOf(*target) : 0;
  const std::string why = stage > LobbyEntries::LatestStageCleared()
                              ? Format("Clear stage {0} of the Wild Hunt to open this quest.", stage)
                              : std::string("There is nothing to do for this quest right now. Try again later.");
  lobbyController->DisplayMessagePanel("Not Yet", why);
}

// Works from any state, including idle, since each piece of it tolerates being empty already.
// Routines that call this on their own behalf empty their handle first, so that they are not
// stopped in the middle of their own work.
void QuestGuidanceController::StopGuidance() {
  DetachTargetListener();
  activeTarget_ = nullptr;
  hadActiveTarget_ = false;
  activeGuidanceSteps_ = nullptr;
  isAdvancingGuidance_ = false;
  // An index of -1 fails the range checks, so the current step resolves to null and is never
  // complete.
  activeGuidanceStepIndex_ = -1;
  StopRoutine(completionWatch_);
  StopRoutine(advance_);
  StopRoutine(deferredRelayout_);
  HideOverlay();
}

void QuestGuidanceController::HideOverlay() {
  if (overlayRoot) overlayRoot->SetActive(false);
}

void QuestGuidanceController::HandleTargetClicked() {
  if (activeGuidanceSteps_) {
    // After the last step this index equals the step count, which BeginAdvanceToStep takes as the
    // end.
    BeginAdvanceToStep(activeGuidanceStepIndex_ + 1);
  } else {
    StopGuidance();
  }
}

// Shows the current step's control, or stops the guidance and returns false if it cannot be
// pressed. Tests are run again here, because a step may have completed since the caller last
// looked.
bool QuestGuidanceController::FocusCurrentStep() {
  if (!SkipCompletedSteps()) return false;
  Node* target = ResolveCurrentTarget();
  if (!IsFocusable(target)) {
    StopGuidance();
    return false;
  }
  DetachTargetListener();
  activeTarget_ = target;
  hadActiveTarget_ = true;
  overlayRoot->BringToFront();
  // Activating the overlay can run creation code at once. The flag keeps OnCreated from hiding
  // what is just being shown.
  isStartingGuidance_ = true;
  overlayRoot->SetActive(true);
  isStartingGuidance_ = false;
  // The layout must be current before RefreshFocusLayout measures the control's corners.
  Engine::LayOutNow();
  AttachTargetListener(*target);
  placeAgain_ = true;
  RefreshFocusLayout();
  QueueDeferredRelayout();
  // The watch belongs to one step index, so the previous one ends here, and a new one starts only
  // for a step that has a test.
  StopRoutine(completionWatch_);
  if (const auto steps = activeGuidanceSteps_; steps && steps->at(activeGuidanceStepIndex_).IsComplete) {
    completionWatch_ = StartRoutine(WatchCompletion(activeGuidanceStepIndex_));
  }
  return true;
}

// True means that the caller may go on with the current index. False means that the guidance has
// ended or been replaced, and the caller must leave the state alone. With four steps of which 1
// and 2 are complete, index 1 moves to 3; if 3 is complete too, the index reaches 4 and the
// guidance stops.
bool QuestGuidanceController::SkipCompletedSteps() {
  const std::shared_ptr<const Steps> steps = activeGuidanceSteps_;  // a completion test may stop the guidance
  if (!steps) return true;
  const auto isDone = [&](int index) {
    const GuidanceStep& step = (*steps)[static_cast<std::size_t>(index)];
    return step.IsComplete && step.IsComplete();
  };
  while (activeGuidanceStepIndex_ >= 0 && activeGuidanceStepIndex_ < static_cast<int>(steps->size()) &&
         isDone(activeGuidanceStepIndex_)) {
    // A test that stopped or replaced the guidance leaves the new one as it is.
    if (activeGuidanceSteps_ != steps) return false;
    ++activeGuidanceStepIndex_;
  }
  if (activeGuidanceSteps_ != steps) return false;
  if (activeGuidanceStepIndex_ >= static_cast<int>(steps->size())) {
    StopGuidance();
    return false;
  }
  return true;
}

Node* QuestGuidanceController::ResolveCurrentTarget() const {
  const std::shared_ptr<const Steps> steps = activeGuidanceSteps_;
  if (!steps || activeGuidanceStepIndex_ < 0 || activeGuidanceStepIndex_ >= static_cast<int>(steps->size())) {
    return nullptr;
  }
  const GuidanceStep& step = (*steps)[static_cast<std::size_t>(activeGuidanceStepIndex_)];
  return step.ResolveTarget ? step.ResolveTarget() : nullptr;
}

bool QuestGuidanceController::IsCurrentStepComplete() const {
  const std::shared_ptr<const Steps> steps = activeGuidanceSteps_;
  if (!steps || activeGuidanceStepIndex_ < 0 || activeGuidanceStepIndex_ >= static_cast<int>(steps->size())) {
    return false;
  }
  const GuidanceStep& step = (*steps)[static_cast<std::size_t>(activeGuidanceStepIndex_)];
  return step.IsComplete && step.IsComplete();
}

// A visible control without a usable button is refused, since no press on it could move the
// guidance on.
bool QuestGuidanceController::IsFocusable(Node* target) {
  return target && !target->IsDestroyed() && target->IsActiveInHierarchy() && FindTargetButton(*target);
}

// Looks on the target itself, then below it, then above it, and takes the first button that is
// active. The order matters: a target inside a larger button must prefer its own button to the
// surrounding one.
Button* QuestGuidanceController::FindTargetButton(Node& target) {
  const auto usable = [](Button* button) { return button && button->GetNode().IsActiveInHierarchy(); };
  if (Button* own = target.Get<Button>(); usable(own)) return own;
  if (Button* inner = target.FindInChildren<Button>(Search::ActiveOnly); usable(inner)) return inner;
  if (Button* outer = target.FindInParents<Button>(); usable(outer)) return outer;
  return nullptr;
}

void QuestGuidanceController::BeginAdvanceToStep(int nextStepIndex) {
  // A press and a completion test can both report the same step. Dropping the second report keeps
  // the next step from being skipped.
  if (isAdvancingGuidance_) return;
  if (!activeGuidanceSteps_ || nextStepIndex >= static_cast<int>(activeGuidanceSteps_->size())) {
    StopGuidance();  // the last control was pressed
    return;
  }
  DetachTargetListener();
  StopRoutine(completionWatch_);
  activeTarget_ = nullptr;
  // Cleared together with the target, or OnLateUpdate would take the empty target for a destroyed
  // control and search for it again.
  hadActiveTarget_ = false;
  StopRoutine(deferredRelayout_);
  StopRoutine(advance_);
  advance_ = StartRoutine(AdvanceToStep(nextStepIndex));
}

// Waits for the next control to become pressable, trying once per frame. While the advancing flag
// is set, OnLateUpdate leaves the overlay and the guidance as they are.
Routine QuestGuidanceController::AdvanceToStep(int nextStepIndex) {
  isAdvancingGuidance_ = true;
  activeGuidanceStepIndex_ = nextStepIndex;
  // Gives the screen that the press opened two frames to build before its controls are looked for.
  for (int frame = 0; frame < StepResolveInitialFrameDelay; ++frame) co_await NextFrame();
  float elapsed = 0;
  while (true) {
    if (!SkipCompletedSteps()) co_return;
    Engine::LayOutNow();
    if (IsFocusable(ResolveCurrentTarget())) {
      // The flag and the handle are cleared before focusing: FocusCurrentStep may call
      // StopGuidance, which would otherwise stop this very routine.
      isAdvancingGuidance_ = false;
      advance_ = {};
      FocusCurrentStep();
      co_return;
    }
    // Unscaled time runs on even when the game's time is paused, so the wait still ends. With
    // frames of 0.25 s, 40 failed tries make exactly 10 s, which is not over the limit; the 41st
    // makes 10.25 s and the guidance stops.
    elapsed += Time::UnscaledDelta();
    co_await NextFrame();
    if (elapsed > StepResolveTimeout) {
      advance_ = {};
      StopGuidance();
      co_return;
    }
  }
}

Routine QuestGuidanceController::WatchCompletion(int watchedIndex) {
  const std::shared_ptr<const Steps> steps = activeGuidanceSteps_;
  while (steps && IsStill(steps, watchedIndex) && !isAdvancingGuidance_) {
    const bool complete = IsCurrentStepComplete();
    // A test that stopped or replaced the guidance has stopped this watch too, and the handle is the new one's.
    if (!IsStill(steps, watchedIndex)) co_return;
    if (complete) {
      // Emptied first, because BeginAdvanceToStep stops whatever this handle holds, and that would
      // be this routine.
      completionWatch_ = {};
      BeginAdvanceToStep(watchedIndex + 1);
      co_return;
    }
    co_await NextFrame();
  }
  completionWatch_ = {};
}

bool QuestGuidanceController::IsStill(const std::shared_ptr<const Steps>& steps, int index) const {
  // Compares the list by address, not by content, so another list with equal steps counts as a
  // replacement.
  return activeGuidanceSteps_ == steps && activeGuidanceStepIndex_ == index;
}

void QuestGuidanceController::QueueDeferredRelayout() {
  // A disabled controller starts no routine. OnEnabled queues the relayout later if there is still
  // a target.
  if (!IsActiveAndEnabled()) return;
  StopRoutine(deferredRelayout_);
  deferredRelayout_ = StartRoutine(RelayoutForFrames());
}

// Some controls settle a frame or two after they are shown.
Routine QuestGuidanceController::RelayoutForFrames() {
  for (int frame = 0; frame < 2; ++frame) {
    co_await NextFrame();
    Engine::LayOutNow();
    // Forces the close button and the hand to be placed again even if the hole has not moved, as
    // the things around it may have.
    placeAgain_ = true;
    RefreshFocusLayout();
  }
  deferredRelayout_ = {};
}

// The field is emptied before the routine is stopped, so it no longer refers to that routine while
// Stop runs.
void QuestGuidanceController::StopRoutine(RoutineHandle& routine) { std::exchange(routine, {}).Stop(); }

void QuestGuidanceController::AttachTargetListener(Node& target) {
  DetachTargetListener();
  Button* button = FindTargetButton(target);
  if (!button) return;
  // The button may sit above or below the target, so it is remembered apart from it for detaching.
  activeTargetButton_ = button;
  const Handler listener = HANDLER(*this, HandleTargetClicked);
  // Removing before adding keeps the listener from being registered twice, which would report one
  // press as two.
  button->RemoveListener(listener);
  button->AddListener(listener);
}

void QuestGuidanceController::DetachTargetListener() {
  if (Button* button = activeTargetButton_.Get()) button->RemoveListener(HANDLER(*this, HandleTargetClicked));
  activeTargetButton_ = nullptr;
}

void QuestGuidanceController::OnCreated() {
  if (!lobbyController) lobbyController = Engine::Find<ZiboLobbyController>();
  EnsureOverlay();
  // A guidance that began before this ran keeps its overlay.
  if (!isStartingGuidance_ && !activeTarget_) HideOverlay();
}

void QuestGuidanceController::OnEnabled() {
  if (!activeTarget_) return;
  RefreshFocusLayout();
  QueueDeferredRelayout();
}

void QuestGuidanceController::OnLateUpdate() {
  if (!overlayRoot || !overlayRoot->IsActiveSelf() || isAdvancingGuidance_) return;
  Node* target = activeTarget_.Get();
  // The exchange allows one new search per lost control; FocusCurrentStep sets the flag again when
  // it finds one. The same index is used, so the step is repeated and not skipped.
  if (!target) {
    // A list that is filled again destroys the row that was shown: look for the step's control once more.
    if (std::exchange(hadActiveTarget_, false) && activeGuidanceSteps_) BeginAdvanceToStep(activeGuidanceStepIndex_);
    return;
  }
  const std::shared_ptr<const Steps> steps = activeGuidanceSteps_;
  const int index = activeGuidanceStepIndex_;
  const bool complete = IsCurrentStepComplete();
  if (!IsStill(steps, index)) return;  // the test itself ended or replaced the guidance
  if (complete) {
    BeginAdvanceToStep(index + 1);
    return;
  }
  // Read again because the completion test may have destroyed the control.
  target = activeTarget_.Get();
  if (!target) return;  // looked for again on the next frame
  // A control that is merely hidden ends the guidance, unlike a destroyed one, which is looked for
  // again.
  if (!target->IsActiveInHierarchy()) {
    StopGuidance();
    return;
  }
  RefreshFocusLayout();
}

void QuestGuidanceController::RefreshFocusLayout() {
  Node* target = activeTarget_.Get();
  if (!target || !overlayRoot) return;
  targetCorners_ = target->WorldCorners();
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  // Takes the extremes of all four corners, so that a rotated or mirrored control is enclosed too.
  for (std::size_t corner = 0; corner < targetCorners_.size(); ++corner) {
    const Vec2 local = overlayRoot->ToLocal(targetCorners_[corner]);
    minX = corner == 0 ? local.x : std::min(minX, local.x);
    maxX = corner == 0 ? local.x : std::max(maxX, local.x);
    minY = corner == 0 ? local.y : std::min(minY, local.y);
    maxY = corner == 0 ? local.y : std::max(maxY, local.y);
  }
  const Rect bounds = overlayRoot->LocalRect();
  const float xMin = bounds.min.x;
  const float yMin = bounds.min.y;
  const float xMax = xMin + bounds.Width();
  const float yMax = yMin + bounds.Height();
  const float padding = std::max(focusPadding, 0.0f);
  // Clamping keeps the hole inside the overlay. With an overlay from -400 to 400, a control from
  // 300 to 395 and a padding of 18, left is 282 and right is 413 cut to 400, which leaves the
  // right blocker with no width.
  const float left = std::clamp(minX - padding, xMin, xMax);
  const float right = std::clamp(maxX + padding, xMin, xMax);
  const float bottom = std::clamp(minY - padding, yMin, yMax);
  const float top = std::clamp(maxY + padding, yMin, yMax);

  // The side blockers reach only from the hole's bottom to its top, while the upper and lower ones
  // span the full width, so the four meet without overlapping.
  SetRect(leftBlocker, xMin, bottom, left, top);
  SetRect(rightBlocker, right, bottom, xMax, top);
  SetRect(topBlocker, xMin, top, xMax, yMax);
  SetRect(bottomBlocker, xMin, yMin, xMax, bottom);

  const float thickness = std::max(frameThickness, 0.0f);
  // The frame lies inside the hole's edge: with top at 68 and a thickness of 7 it covers 61 to 68.
  SetRect(topFrame, left, top - thickness, right, top);
  SetRect(bottomFrame, left, bottom, right, bottom + thickness);
  SetRect(leftFrame, left, bottom, left + thickness, top);
  SetRect(rightFrame, right - thickness, bottom, right, top);
  const Rect hole{{left, bottom}, {right, top}};
  // This method runs every frame while a control is shown, so the close button and the hand are
  // placed only when something has changed.
  if (placeAgain_ || hole != placedHole_ || bounds != placedBounds_) {
    placeAgain_ = false;
    placedHole_ = hole;
    placedBounds_ = bounds;
    PlaceCloseAndHand(hole);
  }
}

void QuestGuidanceController::SetRect(Node* piece, float left, float bottom, float right, float top) const {
  if (!piece) return;
  // With both anchors at one point, the size delta is the size itself. Edges 282 and 400 give a
  // centre of 341 and a width of 118; reversed edges give a width of 0, not a negative one.
  piece->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  piece->SetPivot({0.5f, 0.5f});
  piece->SetPosition({(left + right) / 2, (bottom + top) / 2});
  piece->SetSizeDelta({std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)});
}

}  // namespace wendle
