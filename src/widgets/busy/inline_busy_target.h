// The busy look of one button or panel while a request is on its way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/nodes/node.h"
#include "engine/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"

namespace wendle {

enum class BusyVisualState { Idle, Pressed, Busy, Slow, LongWait };

// Every reference is optional. LobbyBusyButtonUtility sets one up for the usual cases.
class InlineBusyTarget final : public Component {
 public:
  // What the target returns to. An absent value stays as it was.
  struct IdleState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<std::string> labelText;
    std::optional<bool> selectableInteractable;
    std::optional<Color> primaryLabelColor;
  };

  Handle<FadeGroup> targetFadeGroup;
  Handle<Node> spinnerRoot;
  Handle<FadeGroup> spinnerGroup;
  Handle<Node> skeletonRoot;
  Handle<Label> busyLabel;
  Handle<Label> primaryLabel;
  bool hidePrimaryLabelWhileBusy = false;
  std::string busyText = "Working...";
  std::string slowText = "Still working...";
  std::string longWaitText = "Still syncing...";
  std::vector<Handle<Control>> disableWhileBusy;
  float busyAlpha = 0.65f;
  bool hardLock = true;
  bool allowDelayedSpinner = true;
  float spinnerDelayOverride = 0.15f;
  // True as the target turns busy, false as it turns idle again: for a look around the button that follows it.
  Signal<bool> busyChanged;

  // Calls nest: the target is busy until each `true` has had its `false`.
  void SetBusy(bool busy);
  // Only `Idle` applies to a target that is not busy.
  void SetBusyVisualState(BusyVisualState state);
  void ResetState();

  void CaptureCurrentIdleState(bool captureLabel, bool captureSelectables, bool capturePrimaryLabelColor);
  // While the target is busy, the new look waits for the end of that.
  void SetIdleState(IdleState state);
  void SyncState();

  bool IsBusy() const { return busyCount_ > 0; }
  BusyVisualState GetBusyVisualState() const { return busyVisualState_; }
  bool ShouldShowSpinner() const { return busyVisualState_ >= BusyVisualState::Busy; }
  std::string GetCurrentLabelText() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override { spinnerWait_.Stop(); }

  bool HidesPrimaryLabel() const;
  void RememberCaption();
  void RestartSpinnerWait();
  Routine WaitForSpinner();
  void SyncFader();
  void SyncLabels();
  void SyncControls();

  int busyCount_ = 0;
  BusyVisualState busyVisualState_ = BusyVisualState::Idle;
  std::optional<std::string> idleLabelText_;
  float idleAlpha_ = 1;
  bool idleInteractable_ = true;
  bool idleBlocksRaycasts_ = true;
  std::vector<bool> idleSelectableStates_;
  std::optional<Color> idlePrimaryLabelColor_;
  RoutineHandle spinnerWait_;
};

}  // namespace wendle
