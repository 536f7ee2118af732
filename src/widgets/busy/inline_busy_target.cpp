/*
 * Switches a control or panel between its idle look and a busy one, and puts the remembered idle
 * values back afterwards. SetBusy counts requests, and only the first and the last of them change
 * the look and emit busyChanged. A busy spell starts as Pressed and turns to Busy after the
 * spinner's delay; callers can move it on to Slow or LongWait. SyncState derives the fader,
 * spinner, skeleton, labels and controls from the count, the visual state and the idle values, so
 * it has to run after a change to any of these.
 */
#include "widgets/busy/inline_busy_target.h"

namespace wendle {

void InlineBusyTarget::SetBusy(bool busy) {
  const bool wasBusy = IsBusy();
  // Calls nest: true, true, false leaves 1 and the target stays busy. A surplus false stops at 0,
  // so it cannot cancel a later request.
  busyCount_ = std::max(busyCount_ + (busy ? 1 : -1), 0);
  if (IsBusy() == wasBusy) return;
  if (!busy) return ResetState();

  // Reads the caption only when none is known yet. A caption that changes later has to come in
  // through CaptureCurrentIdleState or SetIdleState, or the old one returns after the busy spell.
  if (!idleLabelText_) RememberCaption();
  busyVisualState_ = BusyVisualState::Pressed;
  // Comes before SyncState because it may move the state straight on to Busy, which the sync then
  // shows at once.
  RestartSpinnerWait();
  SyncState();
  busyChanged.Emit(true);
}

void InlineBusyTarget::SetBusyVisualState(BusyVisualState state) {
  // A late Slow or LongWait, arriving after the work has ended, is dropped here.
  if (state != BusyVisualState::Idle && !IsBusy()) return;
  busyVisualState_ = state;
  SyncState();
}

// Only a busy target leaves its idle state, so a look other than idle says that it was busy.
void InlineBusyTarget::ResetState() {
  // The count cannot answer this, since SetBusy has already lowered it to 0 by the time it calls
  // here.
  const bool wasBusy = busyVisualState_ != BusyVisualState::Idle;
  busyCount_ = 0;
  spinnerWait_.Stop();
  SetBusyVisualState(BusyVisualState::Idle);
  if (wasBusy) busyChanged.Emit(false);
}

// Call it while the target is idle: during a busy spell the fader holds busyAlpha, which would
// then be remembered as the idle value.
void InlineBusyTarget::CaptureCurrentIdleState(bool captureLabel, bool captureSelectables,
                                               bool capturePrimaryLabelColor) {
  if (targetFadeGroup) {
    idleAlpha_ = targetFadeGroup->alpha;
    idleInteractable_ = targetFadeGroup->interactable;
    idleBlocksRaycasts_ = targetFadeGroup->blocksInput;
  }
  if (captureLabel && busyLabel) RememberCaption();
  if (capturePrimaryLabelColor && primaryLabel) idlePrimaryLabelColor_ = primaryLabel->GetColor();
  if (captureSelectables) {
    idleSelectableStates_.clear();
    // An absent control is stored as false rather than skipped, so that the indexes keep matching
    // disableWhileBusy.
    for (const auto& control : disableWhileBusy) idleSelectableStates_.push_back(control && control->IsInteractable());
  }
}

void InlineBusyTarget::SetIdleState(IdleState state) {
  idleAlpha_ = state.alpha;
  idleInteractable_ = state.interactable;
  idleBlocksRaycasts_ = state.blocksRaycasts;
  if (state.labelText) {
    idleLabelText_ = state.labelText;
    // SyncLabels changes only the colour of a separate primary label, so its new text has to be
    // written here.
    if (primaryLabel && primaryLabel != busyLabel) primaryLabel->SetText(*state.labelText);
  }
  if (state.selectableInteractable)
    idleSelectableStates_.assign(disableWhileBusy.size(), *state.selectableInteractable);
  if (state.primaryLabelColor) idlePrimaryLabelColor_ = state.primaryLabelColor;
  // During a busy spell the new values are only stored; ResetState brings them on screen.
  if (!IsBusy()) SyncState();
}

void InlineBusyTarget::SyncState() {
  SyncFader();
  if (spinnerRoot) spinnerRoot->SetActive(ShouldShowSpinner());
  if (spinnerGroup) {
    spinnerGroup->alpha = ShouldShowSpinner() ? 1 : 0;
    // The spinner never takes input, whether it shows or not.
    spinnerGroup->interactable = spinnerGroup->blocksInput = false;
  }
  if (skeletonRoot) skeletonRoot->SetActive(IsBusy() && busyVisualState_ != BusyVisualState::Pressed);
  SyncLabels();
  SyncControls();
}

// Slow falls back on busyText, LongWait on slowText, and an empty busyText on the idle caption.
// With no caption remembered, the label's present text is returned, so writing it back changes
// nothing.
std::string InlineBusyTarget::GetCurrentLabelText() const {
  if (IsBusy()) {
    if (busyVisualState_ == BusyVisualState::LongWait) return longWaitText.empty() ? slowText : longWaitText;
    if (busyVisualState_ == BusyVisualState::Slow) return slowText.empty() ? busyText : slowText;
    if (!busyText.empty()) return busyText;
  }
  return idleLabelText_.value_or(busyLabel ? busyLabel->Text() : "");
}

// An idle target leaves its controls alone: their screen may have changed them while they were hidden.
void InlineBusyTarget::OnEnabled() {
  if (!IsBusy()) return;
  if (busyVisualState_ == BusyVisualState::Pressed) RestartSpinnerWait();
  SyncState();
}

bool InlineBusyTarget::HidesPrimaryLabel() const {
  // When one label serves as both, hiding it would hide the busy text too.
  return hidePrimaryLabelWhileBusy && primaryLabel && primaryLabel != busyLabel;
}

void InlineBusyTarget::RememberCaption() {
  // With no label to read, the caption remembered earlier stays.
  if (const Handle<Label> label = HidesPrimaryLabel() ? primaryLabel : busyLabel) idleLabelText_ = label->Text();
}

// A hidden target begins its wait when it is shown again.
void InlineBusyTarget::RestartSpinnerWait() {
  spinnerWait_.Stop();
  // This branch changes the state without a sync; SetBusy and OnEnabled both call SyncState right
  // after it.
  if (!allowDelayedSpinner) {
    busyVisualState_ = BusyVisualState::Busy;
  } else if (IsActiveAndEnabled()) {
    spinnerWait_ = StartRoutine(WaitForSpinner());
  }
}

Routine InlineBusyTarget::WaitForSpinner() {
  if (spinnerDelayOverride > 0) co_await RealSeconds(spinnerDelayOverride);
  // The state may have moved on to Slow or LongWait during the wait, and setting Busy then would
  // take it back a step.
  if (busyVisualState_ == BusyVisualState::Pressed) SetBusyVisualState(BusyVisualState::Busy);
}

void InlineBusyTarget::SyncFader() {
  if (!targetFadeGroup) return;
  targetFadeGroup->alpha = IsBusy() ? busyAlpha : idleAlpha_;
  targetFadeGroup->interactable = IsBusy() ? !hardLock : idleInteractable_;
  targetFadeGroup->blocksInput = IsBusy() ? !hardLock : idleBlocksRaycasts_;
}

// The busy text appears with the spinner; until then the caption stays, so that a button is never blank.
void InlineBusyTarget::SyncLabels() {
  if (busyLabel) busyLabel->SetText(GetCurrentLabelText());
  // Without a remembered colour the primary label is left as it is. Hiding by alpha 0 keeps its
  // node active, and the idle colour brings it back.
  if (HidesPrimaryLabel() && idlePrimaryLabelColor_) {
    primaryLabel->SetColor(ShouldShowSpinner() ? idlePrimaryLabelColor_->WithAlpha(0) : *idlePrimaryLabelColor_);
  }
}

void InlineBusyTarget::SyncControls() {
  for (std::size_t index = 0; index < disableWhileBusy.size(); ++index) {
    Control* control = disableWhileBusy[index].Get();
    if (control && IsBusy()) {
      control->SetInteractable(!hardLock);
    } else if (control && index < idleSelectableStates_.size()) {
      // Only controls with a remembered idle state are restored, so that state must be captured or
      // set before the busy spell begins.
      control->SetInteractable(idleSelectableStates_[index]);
    }
  }
}

}  // namespace wendle
