/*
 * Starts and ends the lobby's requests in the feedback controller, with one entry point for each
 * visual mode. It also remembers an overlay put up without a request, which counts when deciding
 * whether the session should be tracked.
 */
#include "lobby/requests/request_gate.h"

#include "lobby/zibo_lobby_controller.h"

namespace wendle {

namespace {

using Mode = LobbyRequestVisualMode;

}  // namespace

bool RequestGate::BeginRequest(std::string_view requestKey, RequestOptions options) {
  // Replaces whatever owner the options carried, so cancelling by the lobby reaches every request
  // begun here.
  options.owner = &lobby_;
  return requestFeedback->BeginRequest(requestKey, options);
}

bool RequestGate::TryBeginInlineRequest(std::string_view requestKey, BusyTarget busyTarget) {
  return BeginRequest(requestKey, {Mode::InlineMutation, busyTarget});
}

bool RequestGate::BeginPanelRefreshRequest(std::string_view requestKey, BusyTarget busyTarget) {
  return BeginRequest(requestKey, {Mode::PanelRefresh, busyTarget});
}

bool RequestGate::BeginBlockingRequest(std::string_view requestKey, BusyTarget busyTarget, bool allowEscalation,
                                       bool showOverlayImmediately) {
  return BeginRequest(requestKey, {.visualMode = Mode::BlockingOperation,
                                   .busyTarget = busyTarget,
                                   .allowEscalation = allowEscalation,
                                   .showOverlayImmediately = showOverlayImmediately});
}

bool RequestGate::BeginImmediateBlockingRequest(std::string_view requestKey, BusyTarget busyTarget) {
  // This mode shows the overlay from the start, so it needs neither of the flags for blocking
  // operations.
  return BeginRequest(requestKey, {Mode::SceneTransition, busyTarget});
}

void RequestGate::EndRequest(std::string_view requestKey, bool success) {
  requestFeedback->EndRequest(requestKey, success);
  connectingDisplayed_ = false;
}

bool RequestGate::HasPendingInlineRequests() const { return requestFeedback->HasPendingRequests(Mode::InlineMutation); }

// The flag is asked as well because DisplayConnecting adds no entry to the request table, so the
// pending checks cannot see its overlay.
bool RequestGate::ShouldTrackSession() const {
  return !connectingDisplayed_ && !HasPendingBlockingRequests() && !HasPendingInlineRequests();
}

void RequestGate::DisplayConnecting() {
  requestFeedback->ShowWaitOverlay();
  connectingDisplayed_ = true;
}

void RequestGate::HideConnecting() {
  requestFeedback->HideOverlay();
  connectingDisplayed_ = false;
}

}  // namespace wendle
