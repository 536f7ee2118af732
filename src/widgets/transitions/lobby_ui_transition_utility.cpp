/*
 * Finds or adds the transition on a panel's node and passes the request on to it. Showing creates
 * one when needed, whereas hiding does so just for a panel that is still active.
 */
#include "widgets/transitions/lobby_ui_transition_utility.h"

#include "widgets/transitions/ui_panel_transition.h"

namespace wendle::LobbyUiTransitionUtility {
namespace {

// A panel that is hidden already is given no transition just to be hidden.
UiPanelTransition* TransitionForHiding(const Handle<Node>& root) {
  if (!root) return nullptr;
  // A hidden panel that has a transition is still handed on, so that HideImmediate can settle its
  // pose and flags.
  return root->IsActiveSelf() ? &GetOrCreateTransition(*root) : GetExistingTransition(*root);
}

}  // namespace

void Show(Handle<Node> root) {
  if (root) GetOrCreateTransition(*root).Show();
}

void Hide(Handle<Node> root) {
  if (UiPanelTransition* transition = TransitionForHiding(root)) transition->Hide();
}

void ShowImmediate(Handle<Node> root) {
  if (root) GetOrCreateTransition(*root).ShowImmediate();
}

void HideImmediate(Handle<Node> root) {
  if (UiPanelTransition* transition = TransitionForHiding(root)) transition->HideImmediate();
}

void EnsureTransition(Handle<Node> root) {
  if (root) GetOrCreateTransition(*root);
}

void CaptureCurrentShownLayout(Handle<Node> root) {
  if (root) GetOrCreateTransition(*root).CaptureCurrentLayoutAsShownState();
}

UiPanelTransition& GetOrCreateTransition(Node& root) {
  if (UiPanelTransition* existing = GetExistingTransition(root)) return *existing;
  auto& transition = root.Add<UiPanelTransition>();
  // Settles the new transition as shown, so that it counts as visible and a Hide that follows
  // plays from there.
  if (root.IsActiveInHierarchy()) transition.ShowImmediate();
  return transition;
}

UiPanelTransition* GetExistingTransition(const Node& root) { return root.Get<UiPanelTransition>(); }

}  // namespace wendle::LobbyUiTransitionUtility
