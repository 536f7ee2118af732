/*
 * Supplies the views and the drawing order for accessories that the base class loads. Interface
 * views take a material and are ordered as siblings; world views are ordered by numbers on a
 * sorting layer, which come from the figure or from a setting. `Load` calls `AddView` first, and
 * `Arrange` once the new view is on record.
 */
#include "figure/dressing/accessory_controllers.h"

#include "engine/skeleton/world_rig_view.h"
#include "figure/mixer.h"

namespace wendle {
namespace {

void SortInFrontOf(const AccessoryHolder& holder, const std::string& layerName, int order) {
  for (const ZiboAccessoryType type : EnumValues<ZiboAccessoryType>()) {
    // An empty slot gives null, which the cast passes on. On a figure at order 10, the slot with
    // number 3 gets 13.
    if (auto* view = dynamic_cast<WorldRigView*>(holder.Worn(type))) {
      view->SetSorting(layerName, order + static_cast<int>(type));
    }
  }
}

}  // namespace

RigView& AccessoryGraphicController::AddView(Node& node, ZiboAccessoryType type, std::string_view alias) {
  RigView& view = node.Add<RigView>();
  view.SetMaterial(Mixer::Assets().LoadMaterial(AccessoryAlias::MaterialPath(type, alias)));
  return view;
}

void AccessoryGraphicController::Arrange() {
  for (int position = 0; const ZiboAccessoryType type : EnumValues<ZiboAccessoryType>()) {
    // Counts worn slots only: Hip and Air alone become children 0 and 1.
    if (RigView* view = Worn(type)) view->GetNode().SetSiblingIndex(position++);
  }
}

void AccessoryController::OnUpdate() {
  const auto* figure = dynamic_cast<WorldRigView*>(Figure());
  if (!figure || (figure->SortingLayerName() == rootSortingLayerName_ && figure->SortingOrder() == rootSortingOrder_)) {
    return;
  }
  rootSortingLayerName_ = figure->SortingLayerName();
  rootSortingOrder_ = figure->SortingOrder();
  Arrange();
}

RigView& AccessoryController::AddView(Node& node, ZiboAccessoryType, std::string_view) {
  return node.Add<WorldRigView>();
}

void AccessoryController::Arrange() { SortInFrontOf(*this, rootSortingLayerName_, rootSortingOrder_); }

void ZiboAccessoryBehaviour::OnStart() {
  using enum ZiboAccessoryType;
  // `Init` must run first, as it finds the figure and sets the scale that `Load` uses. A blank
  // alias leaves its slot empty.
  Init(scale).Load(Cheek, cheek).Load(Hip, hip).Load(Neck, neck).Load(Air, air).Load(Ground, ground);
}

RigView& ZiboAccessoryBehaviour::AddView(Node& node, ZiboAccessoryType, std::string_view) {
  return node.Add<WorldRigView>();
}

void ZiboAccessoryBehaviour::Arrange() { SortInFrontOf(*this, std::string(WorldRigView::DEFAULT_LAYER), bodyLayer); }

}  // namespace wendle
