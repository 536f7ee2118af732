// The table of requests in flight, and the feedback that grows the longer one of them takes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include "engine/nodes/component.h"

namespace wendle {

class Animator;
class InlineBusyTarget;
class Label;

enum class LobbyRequestVisualMode { InlineMutation, PanelRefresh, BlockingOperation, SceneTransition };

struct RequestOptions {
  LobbyRequestVisualMode visualMode = LobbyRequestVisualMode::InlineMutation;
  Handle<InlineBusyTarget> busyTarget;
  const Tracked* owner = nullptr;
  // These two apply to a blocking operation.
  bool allowEscalation = false;
  bool showOverlayImmediately = false;
};

class LobbyRequestFeedbackController final : public Component {
 public:
  // In unscaled seconds from the start of a request.
  static constexpr float SPINNER_DELAY = 0.15f;
  static constexpr float SLOW_HINT_DELAY = 1;
  static constexpr float OVERLAY_ESCALATION_DELAY = 1.6f;
  static constexpr float LONG_WAIT_COPY_DELAY = 4;

  void ConfigureOverlay(Node& panel, Animator& animation, Label& titleText, Label& bodyText);

  // False when the key is in flight already. An empty key is accepted and not tracked.
  bool BeginRequest(std::string_view requestKey, const RequestOptions& options);
  void EndRequest(std::string_view requestKey, bool success);
  // As failures.
  void CancelRequestsOwnedBy(const Tracked* owner);

  bool IsRequestActive(std::string_view requestKey) const { return requestStates_.contains(requestKey); }
  bool HasPendingRequests() const { return !requestStates_.empty(); }
  bool HasPendingRequests(LobbyRequestVisualMode visualMode) const;
  bool HasBlockingRequests() const;

  // An empty text leaves its label as it is.
  void ShowOverlay(std::string_view title, std::string_view body, bool showPanel);
  void ShowWaitOverlay();
  void HideOverlay();
  void RefreshOverlayVisibility();

 private:
  struct RequestState : RequestOptions {
    bool showingOverlay = false;
    float elapsed = 0;
  };

  void OnUpdate() override;
  void Advance(RequestState& request, float seconds);

  Node* connectingPanel_ = nullptr;
  Animator* connectingAnimation_ = nullptr;
  Label* connectingTitleText_ = nullptr;
  Label* connectingBodyText_ = nullptr;
  std::map<std::string, RequestState, std::less<>> requestStates_;
};

}  // namespace wendle
