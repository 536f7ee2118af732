// Lets each server action run only once at a time. Most actions pass it by way of ServerAction.
#pragma once

#include <string_view>
#include "lobby/hub_facet.h"
#include "lobby/requests/lobby_request_feedback_controller.h"

namespace wendle {

class RequestGate : private HubFacet {
 public:
  using HubFacet::HubFacet;
  using BusyTarget = Handle<InlineBusyTarget>;

  LobbyRequestFeedbackController* requestFeedback = nullptr;

  // False means that the key is in flight: send nothing and do not end it. After true, end it once on every path.
  [[nodiscard]] bool BeginRequest(std::string_view requestKey, RequestOptions options);
  [[nodiscard]] bool TryBeginInlineRequest(std::string_view requestKey, BusyTarget busyTarget);
  [[nodiscard]] bool BeginPanelRefreshRequest(std::string_view requestKey, BusyTarget busyTarget);
  [[nodiscard]] bool BeginBlockingRequest(std::string_view requestKey, BusyTarget busyTarget, bool allowEscalation,
                                          bool showOverlayImmediately);
  [[nodiscard]] bool BeginImmediateBlockingRequest(std::string_view requestKey, BusyTarget busyTarget);

  void EndRequest(std::string_view requestKey, bool success);
  void EndInlineRequest(std::string_view requestKey) { EndRequest(requestKey, true); }

  bool IsRequestActive(std::string_view requestKey) const { return requestFeedback->IsRequestActive(requestKey); }
  bool HasPendingBlockingRequests() const { return requestFeedback->HasBlockingRequests(); }
  bool HasPendingInlineRequests() const;
  // Whether a session check would get in nobody's way. Lists that are loading do not count.
  bool ShouldTrackSession() const;

  void DisplayConnecting();
  void HideConnecting();

 private:
  bool connectingDisplayed_ = false;
};

}  // namespace wendle
