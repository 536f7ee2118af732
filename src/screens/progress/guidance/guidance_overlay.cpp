// The overlay's pieces, and the searches that find the controls the steps point at.
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/guidance/quest_guidance_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Color BLOCKER_COLOR{0, 0, 0, 0.72f};
constexpr Color FRAME_COLOR{1, 0.82f, 0.25f, 1};
constexpr Color CLOSE_COLOR{0.06f, 0.08f, 0.12f, 0.92f};
constexpr float CLOSE_CORNER = 20;
constexpr float CLOSE_ICON_SIZE = 56;
constexpr float HAND_SIZE = 112;

// Blockers catch the pointer, so the dimmed area swallows presses; frames let it through, so a
// border lying over the target does not stop a press on it.
Node& AddPiece(Node& overlay, std::string name, Color color, bool catchesPointer) {
  Picture& picture = overlay.AddChild(std::move(name)).Add<Picture>();
  picture.SetSolid().SetColor(color);
  if (!catchesPointer) picture.PassPointer();
  return picture.GetNode();
}

// At the right edge, below the lobby's header, whose last control is the settings button.
void AddCloseButton(Node& overlay, QuestGuidanceController& guidance) {
  Node& node = overlay.AddChild("Button_CloseGuidance");
  // Anchor and pivot share the top right corner, so the negative offsets move the button 26 to the
  // left and one header height down. PlaceCloseAndHand switches both to the centre once it has a
  // spot.
  node.SetAnchors({1, 1}, {1, 1});
  node.SetPivot({1, 1});
  node.SetPosition({-26, -Measure::HEADER_HEIGHT});
  node.SetSizeDelta({86, 86});
  node.Add<Picture>().SetPath("UI/RoundedRect").SetSlice(CLOSE_CORNER).SetColor(CLOSE_COLOR);
  guidance.closeButton = &node.Add<Button>();
  AddIcon(node, "Icon", "Icons/Close", CLOSE_ICON_SIZE);
}

}  // namespace

QuestGuidanceController& BuildQuestGuidance(ZiboLobbyController& lobby) {
  // An existing guidance is used again: it only gets the new lobby here, and its overlay moves
  // there at the next EnsureOverlay.
  if (auto* existing = Engine::Find<QuestGuidanceController>()) {
    existing->lobbyController = &lobby;
    return *existing;
  }
  Node& holder = lobby.safeArea->AddChild("QuestGuidanceController");
  auto& guidance = holder.Add<QuestGuidanceController>();
  guidance.lobbyController = &lobby;
  guidance.EnsureOverlay();
  return guidance;
}

// The safe area's parent is preferred, so that the stretched overlay also covers what lies outside
// the safe area. Without a lobby or a safe area the controller's own node stands in, so the result
// is never null.
Node* QuestGuidanceController::OverlayParent() const {
  if (lobbyController && lobbyController->safeArea) {
    Node* parent = lobbyController->safeArea->Parent();
    return parent ? parent : lobbyController->safeArea;
  }
  return &GetNode();
}

// Builds the overlay on the first call. Later calls keep the nodes and only renew parent, order,
// size, pointer flags and the close listener, so it can be called repeatedly.
void QuestGuidanceController::EnsureOverlay() {
  Node* parent = OverlayParent();
  if (!overlayRoot) {
    overlayRoot = &parent->AddChild("QuestGuidanceOverlay");
    overlayRoot->SetActive(false);
    topBlocker = &AddPiece(*overlayRoot, "TopBlocker", BLOCKER_COLOR, true);
    bottomBlocker = &AddPiece(*overlayRoot, "BottomBlocker", BLOCKER_COLOR, true);
    leftBlocker = &AddPiece(*overlayRoot, "LeftBlocker", BLOCKER_COLOR, true);
    rightBlocker = &AddPiece(*overlayRoot, "RightBlocker", BLOCKER_COLOR, true);
    topFrame = &AddPiece(*overlayRoot, "TopFrame", FRAME_COLOR, false);
    bottomFrame = &AddPiece(*overlayRoot, "BottomFrame", FRAME_COLOR, false);
    leftFrame = &AddPiece(*overlayRoot, "LeftFrame", FRAME_COLOR, false);
    rightFrame = &AddPiece(*overlayRoot, "RightFrame", FRAME_COLOR, false);
    AddCloseButton(*overlayRoot, *this);
    Picture& pointer = AddIcon(*overlayRoot, "GuidanceHand", "Icons/Hand", HAND_SIZE);
    pointer.PassPointer();
    hand = &pointer.GetNode();
    hand->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  if (parent && parent != overlayRoot && overlayRoot->Parent() != parent) overlayRoot->SetParent(*parent);
  overlayRoot->BringToFront();
  overlayRoot->Stretch();
  // With a stretched rectangle and a centred pivot, the overlay's local origin is its middle. The
  // hand and the moved close button are anchored there, so PlaceCloseAndHand can use the centres
  // of its local rectangles as their positions.
  overlayRoot->SetPivot({0.5f, 0.5f});
  for (Node* blocker : {topBlocker, bottomBlocker, leftBlocker, rightBlocker}) {
    if (auto* picture = blocker ? blocker->Get<Picture>() : nullptr) picture->SetCatchesPointer(true);
  }
  for (Node* frame : {topFrame, bottomFrame, leftFrame, rightFrame}) {
    if (auto* picture = frame ? frame->Get<Picture>() : nullptr) picture->PassPointer();
  }
  if (!closeButton) {
    Node* close = FindOverlayRect("Button_CloseGuidance");
    if (!close) close = FindOverlayRect("Button_Close");
    if (close) closeButton = close->Get<Button>() ? close->Get<Button>() : close->FindInChildren<Button>();
  }
  if (closeButton) {
    const Handler stop = HANDLER(*this, StopGuidance);
    // Removed before it is added, so that repeated calls leave one listener and a press stops the
    // guidance once.
    closeButton->RemoveListener(stop);
    closeButton->AddListener(stop);
  }
}

std::shared_ptr<const QuestGuidanceController::Steps> QuestGuidanceController::MakeSteps(
    std::vector<GuidanceStep> stepParts) {
  // A step without ResolveTarget cannot find its control and is dropped: three steps with one such
  // become two. When none is left the result is null, not an empty list, so callers must test it.
  std::erase_if(stepParts, [](const GuidanceStep& step) { return !step.ResolveTarget; });
  if (stepParts.empty()) return nullptr;
  return std::make_shared<const Steps>(std::move(stepParts));
}

// Searches depth first: a child is compared before its descendants, and its whole subtree before
// the next sibling, so among duplicate names the first in that order wins. The parent itself is
// never a match.
Node* QuestGuidanceController::FindDeepChild(const Node* parent, std::string_view childName,
                                             bool requireActiveInHierarchy) {
  if (!parent) return nullptr;
  for (Node* child : parent->Children()) {
    if (child->Name() == childName && (!requireActiveInHierarchy || child->IsActiveInHierarchy())) return child;
    if (Node* found = FindDeepChild(child, childName, requireActiveInHierarchy)) return found;
  }
  return nullptr;
}

// The whole lobby, since a popup that a press opens lies in a layer beside the safe area.
Node* QuestGuidanceController::SearchRoot() const {
  if (lobbyController && lobbyController->safeArea) return OverlayParent();
  return &GetNode();
}

Node* QuestGuidanceController::FindNamedRect(std::string_view childName) const {
  // An active match wins over a hidden one that comes earlier in the tree; hidden nodes count only
  // when no active one has the name.
  if (Node* active = FindActiveNamedRect(childName)) return active;
  return FindDeepChild(SearchRoot(), childName, false);
}

Node* QuestGuidanceController::FindActiveNamedRect(std::string_view childName) const {
  return FindDeepChild(SearchRoot(), childName, true);
}

Node* QuestGuidanceController::FindOverlayRect(std::string_view childName) const {
  return FindDeepChild(overlayRoot, childName, false);
}

Node* QuestGuidanceController::FindHookedTarget(const GuidanceTarget& hook) const {
  std::optional<Rect> rect;
  hook(rect);
  if (!rect) return nullptr;
  Node* root = SearchRoot();
  Node* hit = HitBelowOverlay(rect->Center());
  if (!hit) return nullptr;
  // The element that the hook named, when the hit lies inside it; else the button that the press reaches, when one of
  // the two rectangles holds the other. Anything else under the spot is not what the hook meant.
  const auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
  // Edges may be off by less than 0.5, so rounding does not spoil a match: an outer left edge of
  // 100.3 still holds an inner one of 100, while 100.6 does not.
  const auto holds = [&near](const Rect& outer, const Rect& inner) {
    return (outer.min.x < inner.min.x || near(outer.min.x, inner.min.x)) &&
           (outer.min.y < inner.min.y || near(outer.min.y, inner.min.y)) &&
           (outer.max.x > inner.max.x || near(outer.max.x, inner.max.x)) &&
           (outer.max.y > inner.max.y || near(outer.max.y, inner.max.y));
  };
  for (Node* node = hit; node && node != root; node = node->Parent()) {
    const Rect own = node->WorldRect();
    if (holds(own, *rect) && holds(*rect, own)) return node;
  }
  Button* button = hit->FindInParents<Button>();
  if (!button) return nullptr;
  const Rect own = button->GetNode().WorldRect();
  // Along one axis: a hook naming 120 to 180 accepts a button from 100 to 200, but not one from
  // 150 to 250, which merely overlaps.
  return holds(own, *rect) || holds(*rect, own) ? &button->GetNode() : nullptr;
}

}  // namespace wendle
