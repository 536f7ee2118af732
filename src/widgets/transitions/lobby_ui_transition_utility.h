// Shows and hides panels and popups, giving each its transition when it first needs one.
#pragma once

#include "engine/nodes/node.h"

namespace wendle {

class UiPanelTransition;

// The operations that take a handle ignore a panel that is gone.
namespace LobbyUiTransitionUtility {

void Show(Handle<Node> root);
void Hide(Handle<Node> root);
void ShowImmediate(Handle<Node> root);
void HideImmediate(Handle<Node> root);
void EnsureTransition(Handle<Node> root);
// After a screen has moved its popup.
void CaptureCurrentShownLayout(Handle<Node> root);

// A panel that is on screen neither moves nor fades when it receives its transition.
UiPanelTransition& GetOrCreateTransition(Node& root);
UiPanelTransition* GetExistingTransition(const Node& root);

}  // namespace LobbyUiTransitionUtility

}  // namespace wendle
