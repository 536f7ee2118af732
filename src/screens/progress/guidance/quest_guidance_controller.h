// The quest guidance: darkens the lobby but for a hole around the one control a quest needs, and follows the player's
// presses from screen to screen until the quest's last control has been pressed.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/node.h"
#include "lobby/screens/lobby_hooks.h"

namespace wendle {

class Button;
class Picture;
class ZiboLobbyController;

// An extra key that points at one fixed element.
struct QuestGuidanceTargetBinding {
  std::string ctaTarget;
  Handle<Node> target;  // a control that is gone since matches no key
};

class QuestGuidanceController final : public Component {
 public:
  static constexpr float StepResolveTimeout = 10.0f;
  static constexpr int StepResolveInitialFrameDelay = 2;

  // One control to press. A step without a completion test is done only by a press on its target.
  struct GuidanceStep {
    std::function<Node*()> ResolveTarget;
    std::function<bool()> IsComplete;
  };
  using Steps = std::vector<GuidanceStep>;

  ZiboLobbyController* lobbyController = nullptr;
  std::vector<QuestGuidanceTargetBinding> targetBindings;

  Node* overlayRoot = nullptr;
  Node* topBlocker = nullptr;
  Node* bottomBlocker = nullptr;
  Node* leftBlocker = nullptr;
  Node* rightBlocker = nullptr;
  Node* topFrame = nullptr;
  Node* bottomFrame = nullptr;
  Node* leftFrame = nullptr;
  Node* rightFrame = nullptr;
  Node* hand = nullptr;
  Button* closeButton = nullptr;
  float focusPadding = 18;
  float frameThickness = 7;

  // True when the first step's control is shown in the hole. A first control that is not there to press is explained
  // to the player.
  bool StartGuidance(const std::string& ctaTarget);
  void StopGuidance();
  void HandleTargetClicked();
  void SetLobbyController(ZiboLobbyController* controller) { lobbyController = controller; }
  void HideOverlay();

  bool IsGuiding() const { return activeGuidanceSteps_ != nullptr; }
  int CurrentStepIndex() const { return activeGuidanceStepIndex_; }
  int StepCount() const { return activeGuidanceSteps_ ? static_cast<int>(activeGuidanceSteps_->size()) : 0; }
  Node* ActiveTarget() const { return activeTarget_.Get(); }
  bool IsAdvancing() const { return isAdvancingGuidance_; }

  // The step catalogue: the steps of a key, none for an unknown one.
  std::shared_ptr<const Steps> ResolveGuidanceSteps(const std::string& ctaTarget);
  Node* ResolveSingleTarget(const std::string& ctaTarget);
  Node* GetConfirmationYesTarget() const;
  bool IsSpeedUpConfirmationVisible() const;

  // For the catalogue.
  static std::shared_ptr<const Steps> MakeSteps(std::vector<GuidanceStep> stepParts);
  static Node* FindDeepChild(const Node* parent, std::string_view childName, bool requireActiveInHierarchy = false);
  Node* FindNamedRect(std::string_view childName) const;
  Node* FindActiveNamedRect(std::string_view childName) const;
  Node* FindOverlayRect(std::string_view childName) const;
  // The control that a hook of another screen points at: the element under the middle of its rectangle that holds a
  // button, found below the lobby's root and never in the overlay.
  Node* FindHookedTarget(const GuidanceTarget& hook) const;
  // The button that a press on the target reaches.
  static Button* FindTargetButton(Node& target);

  void EnsureOverlay();
  void RefreshFocusLayout();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnLateUpdate() override;

  Node* SearchRoot() const;
  Node* OverlayParent() const;
  bool FocusCurrentStep();
  void ExplainUnreachable(const Node* target) const;
  bool SkipCompletedSteps();
  Node* ResolveCurrentTarget() const;
  bool IsCurrentStepComplete() const;
  bool IsStill(const std::shared_ptr<const Steps>& steps, int index) const;
  static bool IsFocusable(Node* target);
  void BeginAdvanceToStep(int nextStepIndex);
  Routine AdvanceToStep(int nextStepIndex);
  Routine WatchCompletion(int watchedIndex);
  Routine RelayoutForFrames();
  void QueueDeferredRelayout();
  void AttachTargetListener(Node& target);
  void DetachTargetListener();
  void SetRect(Node* piece, float left, float bottom, float right, float top) const;
  // The topmost piece of the lobby at a point, as a press would find it with the overlay away.
  Node* HitBelowOverlay(Vec2 point) const;
  // The controls and texts below `node` that overlap one of the spots and are not hidden by what lies over them.
  void CollectInSight(const Node& node, const std::vector<Rect>& spots, std::vector<Rect>& inSight) const;
  void PlaceCloseAndHand(const Rect& hole);
  void StopRoutine(RoutineHandle& routine);

  Handle<Node> activeTarget_;
  bool hadActiveTarget_ = false;
  // The hole and the overlay's size for which the close button and the hand were last placed; a new focus and each
  // re-layout place them again, since what lies beneath may have settled.
  Rect placedHole_{};
  Rect placedBounds_{};
  bool placeAgain_ = true;
  Handle<Button> activeTargetButton_;
  std::array<Vec2, 4> targetCorners_{};
  RoutineHandle deferredRelayout_;
  RoutineHandle advance_;
  RoutineHandle completionWatch_;
  // Shared, so that a routine or a test that runs while the guidance is stopped or replaced reads the steps it began
  // with.
  std::shared_ptr<const Steps> activeGuidanceSteps_;
  int activeGuidanceStepIndex_ = -1;
  bool isStartingGuidance_ = false;
  bool isAdvancingGuidance_ = false;
};

// The lobby's guidance: the scene's own controller when it has one, else a new one under the safe area, with its
// overlay.
QuestGuidanceController& BuildQuestGuidance(ZiboLobbyController& lobby);

}  // namespace wendle
