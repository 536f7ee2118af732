/*
 * Searches the node tree for what the pointer meets, from the topmost node down. HitTest accepts
 * drawables that catch the pointer as well as handlers, and PressTarget climbs from there to a
 * node with an enabled handler.
 */
#include "engine/input/hit_test.h"

#include <algorithm>
#include <ranges>

#include "engine/input/input_handler.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/fade_group.h"

namespace wendle {
namespace {

bool HasHandler(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsEnabled() && dynamic_cast<const InputHandler*>(component.get());
  });
}

bool CatchesPointer(const Node& node) {
  return std::ranges::any_of(node.GetRoles().drawables, &Drawable::CatchesPointer) || HasHandler(node);
}

// Whether the pointer passes the node and all its descendants by.
bool IsOutOfReach(const Node& node, bool inside) {
  return std::ranges::any_of(node.GetRoles().effects, [inside](const DrawEffect* effect) {
    const auto* group = dynamic_cast<const FadeGroup*>(effect);
    // A fade group alone decides for its subtree, wherever the point lies; a clip mask shuts out
    // only points outside the node.
    return group ? !group->blocksInput : !inside && dynamic_cast<const ClipMask*>(effect);
  });
}

Node* Hit(Node& node, Vec2 point, const Rect& rect) {
  const bool inside = !rect.IsEmpty() && rect.Contains(point);
  if (IsOutOfReach(node, inside)) return nullptr;
  // Later children are drawn on top, so they are asked first. They are asked even when the point
  // is outside this node, because they may stick out of it.
  for (Node* child : node.ActiveChildren() | std::views::reverse) {
    const Placement& placement = child->GetPlacement();
    if (Node* hit = Hit(*child, placement.ToParent(rect).Inverse() * point, placement.RectIn(rect.Size()))) return hit;
  }
  return inside && CatchesPointer(node) ? &node : nullptr;
}

}  // namespace

Node* HitTest(Node& root, Vec2 position) {
  return root.IsActiveInHierarchy() ? Hit(root, root.ToLocal(position), root.LocalRect()) : nullptr;
}

Node* PressTarget(Node& root, Vec2 position) {
  Node* node = HitTest(root, position);
  while (node && !HasHandler(*node)) node = node->Parent();
  return node;
}

}  // namespace wendle
