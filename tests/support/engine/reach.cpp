/*
 * Tries presses against the canvas's own hit testing to find a spot that reaches a node's input
 * handler. ReachOf answers for the layout as it stands, and ScrollIntoReach first lays out and
 * scrolls, then asks ReachOf.
 */
#include "support/engine/reach.h"

#include <array>

#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "support/engine/inspection.h"

namespace wendle {
namespace {

// The middle first; the rest find a backdrop around a popup, or a card beside its own buttons.
constexpr std::array<Vec2, 9> SPOTS{{{0.5f, 0.5f},
                                     {0.25f, 0.5f},
                                     {0.75f, 0.5f},
                                     {0.5f, 0.8f},
                                     {0.5f, 0.2f},
                                     {0.02f, 0.5f},
                                     {0.98f, 0.5f},
                                     {0.5f, 0.98f},
                                     {0.5f, 0.02f}}};

}  // namespace

Reach ReachOf(Node& node) {
  if (!node.IsActiveInHierarchy()) return {.obstacle = "it is hidden"};
  InputHandler* handler = node.FindInChildren<InputHandler>(Search::ActiveOnly);
  // Taken before the search moves up to the parents: if the handler is above, the press must still
  // land on the node itself and not just somewhere on that ancestor.
  const Rect rect = VisibleRect(handler ? handler->GetNode() : node);
  if (!handler) handler = node.FindInParents<InputHandler>();
  if (!handler) return {.obstacle = "nothing there takes presses"};

  const Node& target = handler->GetNode();
  const Control* control = target.Get<Control>();
  if (control && !control->IsUsable()) return {.obstacle = "it is off"};
  if (rect.IsEmpty()) return {.obstacle = "it is off the screen or has no size"};
  for (const Vec2 spot : SPOTS) {
    // The press must arrive at this very node, so a button lying on top of a card rules out the
    // spots it covers.
    if (PressTarget(Engine::Canvas(), rect.PointAt(spot)) == &target) return {.position = rect.PointAt(spot)};
  }
  // Names what lies at the centre only, though all nine spots have failed.
  const Node* cover = HitTest(Engine::Canvas(), rect.Center());
  return {.obstacle = "the press goes to " + (cover ? cover->Path() : "nothing")};
}

Reach ScrollIntoReach(Node& node) {
  Engine::LayOutNow();
  // Scrolling may recycle the row that the node is in.
  const Handle<Node> handle = node;
  // A node that shows even in part is left where it is.
  if (node.IsActiveInHierarchy() && VisibleRect(node).IsEmpty()) {
    // Goes from the innermost view outwards, and stops once the node is gone.
    for (const Node* above = node.Parent(); above && handle; above = above->Parent()) {
      if (ScrollView* view = above->Get<ScrollView>()) view->Reveal(node);
    }
  }
  return handle ? ReachOf(node) : Reach{.obstacle = "scrolling to it destroyed it"};
}

}  // namespace wendle
