/*
 * Moves a panel between a shown and a hidden pose, with alpha following the same progress. Show
 * and Hide look at the node's activity and at any running animation, then either play or settle at
 * once. Both ways end in Settle, which fixes the pose, the input flags and the visible state;
 * hiding may then deactivate the node. Initialize runs first in each public operation, because the
 * poses and the fade group depend on it.
 */
#include "widgets/transitions/ui_panel_transition.h"

#include <algorithm>

#include "base/text.h"
#include "engine/motion/tween.h"
#include "engine/ui/fade_group.h"

namespace wendle {
namespace {

bool IsNamedLike(const Node& node, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return ContainsIgnoreCase(node.Name(), word); });
}

// The first match wins, so an "ErrorPopup" slides up and does not pop.
UiTransitionMode ModeByName(const Node& panel) {
  if (IsNamedLike(panel, {"connecting"})) return UiTransitionMode::OverlayFade;
  if (IsNamedLike(panel, {"error", "message"})) return UiTransitionMode::ModalSlideUp;
  if (IsNamedLike(panel, {"popup", "select", "settings", "vote"})) return UiTransitionMode::ModalPop;
  return UiTransitionMode::PanelSlide;
}

Node* FindBody(const Node& panel) {
  for (Node* child : panel.Children()) {
    // A child whose name holds "dim" is passed over even if it also says "popup", so the backdrop
    // behind a body stays still.
    if (!IsNamedLike(*child, {"dim"}) && IsNamedLike(*child, {"popup", "panel", "confirm", "message", "error"})) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

void UiPanelTransition::Show() {
  Initialize();
  // Activation leads to OnEnabled, which plays or settles the panel, so nothing more is started
  // here.
  if (!GetNode().IsActiveSelf()) return GetNode().SetActive(true);
  // Active itself but not in effect, as under an inactive parent, the panel cannot play and is
  // settled instead.
  if (!IsActiveAndEnabled()) return ShowImmediate();
  if (IsTransitioning() && transitioningToVisible_) return;
  !IsTransitioning() && isVisible_ ? Settle(true) : Play(true);
}

void UiPanelTransition::Hide() {
  Initialize();
  if (!GetNode().IsActiveSelf()) return;
  if (IsTransitioning() && !transitioningToVisible_) return;
  // An interrupted showing is played out as a hiding; a panel that never became visible just
  // finishes.
  IsActiveAndEnabled() && (IsTransitioning() || isVisible_) ? Play(false) : FinishHiding();
}

void UiPanelTransition::ShowImmediate() {
  Initialize();
  Settle(true);
  // Only an activation that is still to come is kept from animating.
  suppressNextEnableAnimation_ = !IsActiveAndEnabled();
  GetNode().SetActive(true);
}

void UiPanelTransition::HideImmediate() {
  Initialize();
  FinishHiding();
}

void UiPanelTransition::CaptureCurrentLayoutAsShownState() {
  Initialize();
  // Call it while the panel is at rest, since a pose caught in mid-animation would become the
  // place where showing ends.
  shownPose_ = {Target().Position(), Target().Scale()};
}

void UiPanelTransition::OnEnabled() {
  // The flag is used up here, so it holds back one activation and the next animates again.
  const bool suppressed = std::exchange(suppressNextEnableAnimation_, false);
  animateOnEnable && !suppressed ? Play(true) : Settle(true);
}

void UiPanelTransition::Initialize() {
  // The fade group doubles as the mark of a finished set-up. A second run would capture whatever
  // pose the panel has by then as the shown one.
  if (fadeGroup_) return;
  fadeGroup_ = &GetNode().GetOrAdd<FadeGroup>();
  if (autoConfigureMode) transitionMode = ModeByName(GetNode());
  if (!animatedTarget) animatedTarget = FindBody(GetNode());
  CaptureCurrentLayoutAsShownState();
}

Node& UiPanelTransition::Target() const { return animatedTarget ? *animatedTarget : GetNode(); }

// Positions are offsets from the shown position, while the scales are fixed values.
UiPanelTransition::Pose UiPanelTransition::HiddenPose() const {
  switch (transitionMode) {
    case UiTransitionMode::ModalPop: return {shownPose_.position, {0.92f, 0.92f}};
    case UiTransitionMode::ModalSlideUp: return {shownPose_.position + Vec2{0, -48}, {0.98f, 0.98f}};
    case UiTransitionMode::PanelSlide: return {shownPose_.position + Vec2{36, 0}};
    case UiTransitionMode::FadeOnly:
    case UiTransitionMode::OverlayFade: break;
  }
  return {shownPose_.position};
}

void UiPanelTransition::Play(bool show) {
  animation_.Stop();
  transitioningToVisible_ = show;
  // Input follows the direction from the first frame: a panel on its way out takes no more
  // presses.
  fadeGroup_->interactable = fadeGroup_->blocksInput = show;
  animation_ = StartRoutine(Animate(show));
}

// It always runs the whole way, so a change that interrupts another begins with a jump.
Routine UiPanelTransition::Animate(bool show) {
  Tween tween(show ? showDuration : hideDuration, show ? Ease::OutCubic : Ease::InCubic,
              ignoreTimeScale ? TimeBase::Unscaled : TimeBase::Scaled);
  while (tween.Step()) {
    ApplyPose(show ? tween.Value() : 1 - tween.Value());
    co_await NextFrame();
  }
  show ? Settle(true) : FinishHiding();
}

// Half way through a pop to full scale, the scale is 0.96 and alpha is 0.5.
void UiPanelTransition::ApplyPose(float shown) {
  const Pose hidden = HiddenPose();
  Target().SetPosition(Lerp(hidden.position, shownPose_.position, shown));
  Target().SetScale(Lerp(hidden.scale, shownPose_.scale, shown));
  fadeGroup_->alpha = shown;
}

void UiPanelTransition::Settle(bool shown) {
  animation_.Stop();
  ApplyPose(shown ? 1 : 0);
  fadeGroup_->interactable = fadeGroup_->blocksInput = shown;
  isVisible_ = transitioningToVisible_ = shown;
}

void UiPanelTransition::FinishHiding() {
  Settle(false);
  if (deactivateOnHide) GetNode().SetActive(false);
}

}  // namespace wendle
