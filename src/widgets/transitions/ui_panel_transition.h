// Fades a panel in and out while its body moves. Screens use it through LobbyUiTransitionUtility.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class FadeGroup;

enum class UiTransitionMode { ModalPop, ModalSlideUp, PanelSlide, FadeOnly, OverlayFade };

class UiPanelTransition final : public Component {
 public:
  UiTransitionMode transitionMode = UiTransitionMode::PanelSlide;
  // Takes the mode from the node's name: "connecting" fades, "error" and "message" slide up, "popup", "select",
  // "settings" and "vote" pop, and all others slide in from the side.
  bool autoConfigureMode = true;
  bool animateOnEnable = true;
  bool deactivateOnHide = true;
  bool ignoreTimeScale = true;
  float showDuration = 0.2f;
  float hideDuration = 0.14f;
  // What moves. Left empty, it is the first child that is named like a body, or else the panel itself.
  Handle<Node> animatedTarget;

  void Show();
  void Hide();
  void ShowImmediate();
  void HideImmediate();
  void CaptureCurrentLayoutAsShownState();

  // As of the last change that ran to its end.
  bool IsVisible() const { return isVisible_; }
  bool IsTransitioning() const { return animation_.IsRunning(); }

 private:
  struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
  };

  void OnCreated() override { Initialize(); }
  void OnEnabled() override;

  void Initialize();
  Node& Target() const;
  Pose HiddenPose() const;
  void Play(bool show);
  Routine Animate(bool show);
  void ApplyPose(float shown);
  void Settle(bool shown);
  void FinishHiding();

  FadeGroup* fadeGroup_ = nullptr;  // Set by `Initialize`.
  RoutineHandle animation_;
  Pose shownPose_;
  bool isVisible_ = false;
  bool transitioningToVisible_ = false;
  bool suppressNextEnableAnimation_ = false;
};

}  // namespace wendle
