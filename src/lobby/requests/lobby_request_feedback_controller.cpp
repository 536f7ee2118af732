/*
 * Keeps a clock for each request in flight and turns its age into stronger feedback: first the
 * busy target, then slower hints, then for some modes an overlay. BeginRequest adds the entry,
 * OnUpdate advances it and EndRequest removes it. One overlay serves all requests, so each entry
 * records whether it claims the panel. ConfigureOverlay has to come before the overlay is first
 * used, since showing it goes through the stored pointers.
 */
#include "lobby/requests/lobby_request_feedback_controller.h"

#include <algorithm>
#include <utility>

#include "engine/motion/animator.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Mode = LobbyRequestVisualMode;

constexpr std::string_view CONNECTING = "Connecting";

}  // namespace

void LobbyRequestFeedbackController::ConfigureOverlay(Node& panel, Animator& animation, Label& titleText,
                                                      Label& bodyText) {
  connectingPanel_ = &panel;
  connectingAnimation_ = &animation;
  connectingTitleText_ = &titleText;
  connectingBodyText_ = &bodyText;
}

bool LobbyRequestFeedbackController::BeginRequest(std::string_view requestKey, const RequestOptions& options) {
  if (requestKey.empty()) return true;
  if (IsRequestActive(requestKey)) return false;

  // The entry starts with no claim on the overlay and an elapsed time of 0.
  RequestState& request = requestStates_[std::string(requestKey)] = {options};
  if (request.busyTarget) {
    request.busyTarget->allowDelayedSpinner = true;
    request.busyTarget->spinnerDelayOverride = SPINNER_DELAY;
    request.busyTarget->SetBusy(true);
  }
  // A scene transition claims the overlay at once whatever its two flags say; a blocking operation
  // does so only when asked.
  if (request.visualMode == Mode::SceneTransition) {
    request.showingOverlay = true;
    ShowOverlay(CONNECTING, "Preparing transition...", true);
  } else if (request.visualMode == Mode::BlockingOperation && request.showOverlayImmediately) {
    request.showingOverlay = true;
    ShowWaitOverlay();
  }
  return true;
}

void LobbyRequestFeedbackController::EndRequest(std::string_view requestKey, bool success) {
  const auto found = requestStates_.find(requestKey);
  if (found == requestStates_.end()) return;
  // The entry leaves the table before the overlay is looked at again; otherwise its own claim
  // would keep the panel up.
  const RequestState request = requestStates_.extract(found).mapped();

  if (request.busyTarget) {
    request.busyTarget->SetBusy(false);
    if (success) request.busyTarget->SetBusyVisualState(BusyVisualState::Idle);
  }
  if (request.showingOverlay) RefreshOverlayVisibility();
}

void LobbyRequestFeedbackController::CancelRequestsOwnedBy(const Tracked* owner) {
  if (!owner) return;
  // EndRequest erases from the table, which would invalidate the iterator of a loop over it. The
  // copy also keeps the key alive during the call.
  for (const auto snapshot = requestStates_; const auto& [key, request] : snapshot) {
    if (request.owner == owner) EndRequest(key, false);
  }
}

bool LobbyRequestFeedbackController::HasPendingRequests(LobbyRequestVisualMode visualMode) const {
  return std::ranges::any_of(requestStates_, [=](const auto& entry) { return entry.second.visualMode == visualMode; });
}

bool LobbyRequestFeedbackController::HasBlockingRequests() const {
  return HasPendingRequests(Mode::BlockingOperation) || HasPendingRequests(Mode::SceneTransition);
}

void LobbyRequestFeedbackController::ShowOverlay(std::string_view title, std::string_view body, bool showPanel) {
  if (!title.empty()) connectingTitleText_->SetText(title);
  if (!body.empty()) connectingBodyText_->SetText(body);
  if (showPanel) LobbyUiTransitionUtility::Show(connectingPanel_);
  connectingAnimation_->Play("LoadingSpin");
}

void LobbyRequestFeedbackController::ShowWaitOverlay() { ShowOverlay(CONNECTING, "Please wait a moment...", true); }

void LobbyRequestFeedbackController::HideOverlay() { LobbyUiTransitionUtility::Hide(connectingPanel_); }

void LobbyRequestFeedbackController::RefreshOverlayVisibility() {
  // When two requests claim the overlay and one ends, the other's claim keeps the panel shown.
  const bool needed =
      std::ranges::any_of(requestStates_, [](const auto& entry) { return entry.second.showingOverlay; });
  needed ? ShowWaitOverlay() : HideOverlay();
}

void LobbyRequestFeedbackController::OnUpdate() {
  for (auto& [key, request] : requestStates_) Advance(request, Time::UnscaledDelta());
}

void LobbyRequestFeedbackController::Advance(RequestState& request, float seconds) {
  // Each delay fires once, in the frame that crosses it: going from 0.98 to 1.01 reaches the delay
  // of 1, and the next frame starts at 1.01 and does not. One long frame from 0.9 to 4.2 crosses
  // all three, so the checks below run in order of delay and the last one already sees an overlay
  // claimed by the second.
  const float before = std::exchange(request.elapsed, request.elapsed + seconds);
  const auto justReached = [&](float delay) { return before < delay && request.elapsed >= delay; };
  const auto hint = [&](BusyVisualState state) {
    if (request.busyTarget) request.busyTarget->SetBusyVisualState(state);
  };
  const bool mayEscalate = request.visualMode == Mode::BlockingOperation && request.allowEscalation;

  if (justReached(SLOW_HINT_DELAY)) hint(BusyVisualState::Slow);
  if (justReached(OVERLAY_ESCALATION_DELAY) && mayEscalate && !request.showingOverlay) {
    request.showingOverlay = true;
    ShowWaitOverlay();
  }
  if (justReached(LONG_WAIT_COPY_DELAY)) {
    // A request without an overlay, such as an inline one, gets its long-wait notice on the busy
    // target instead.
    request.showingOverlay ? ShowOverlay("Still connecting", "This is taking longer than usual.", true)
                           : hint(BusyVisualState::LongWait);
  }
}

}  // namespace wendle
