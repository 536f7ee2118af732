/*
 * Sets a view's layer and order, then restacks the siblings that share its layer by bringing their
 * nodes to the front from lowest order to highest.
 */
#include "engine/skeleton/world_rig_view.h"

#include <algorithm>

#include "engine/nodes/node.h"

namespace wendle {

void WorldRigView::SetSorting(std::string layerName, int order) {
  sortingLayerName_ = std::move(layerName);
  sortingOrder_ = order;

  std::vector<WorldRigView*> layer;
  for (const Node* sibling : GetNode().Parent()->Children()) {
    auto* view = sibling->Get<WorldRigView>();
    if (view && view->sortingLayerName_ == sortingLayerName_) layer.push_back(view);
  }
  // Views of equal order keep their present order among themselves.
  std::ranges::stable_sort(layer, {}, &WorldRigView::sortingOrder_);
  for (WorldRigView* view : layer) view->GetNode().BringToFront();
}

}  // namespace wendle
