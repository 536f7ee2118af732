/*
 * Dresses the figure found above this node, with at most one accessory to a slot. An alias leads
 * through its slot to a bone and a skeleton, and the view made for it sits on a child node tied to
 * that bone. `Init` or `Reset` has to come before `Load`, since they find the figure, and without
 * one nothing is put on.
 */
#include "figure/dressing/accessory_holder.h"

#include <fmt/format.h>

#include "base/text.h"
#include "engine/skeleton/bone_tether.h"
#include "figure/mixer.h"

namespace wendle {

AccessoryHolder& AccessoryHolder::Init(float scale) {
  scale_ = scale;
  return Reset();
}

AccessoryHolder& AccessoryHolder::Reset() {
  figure_ = GetNode().FindInParents<RigView>();
  // `Unload` leaves the map's entries in place, so the loop can go on while nodes are destroyed.
  for (const auto& [type, view] : accessories_) Unload(type);
  accessories_.clear();
  return *this;
}

AccessoryHolder& AccessoryHolder::Equip(std::string_view accessoryName) {
  const auto type = AccessoryAlias::TryInferAccessorySlot(accessoryName);
  return type ? Load(*type, accessoryName) : *this;
}

AccessoryHolder& AccessoryHolder::EquipMarked(const AdultCombo& combo) {
  for (const auto& [key, value] : combo) {
    if (value == ACCESSORY_META_VALUE) Equip(key);
  }
  return *this;
}

AccessoryHolder& AccessoryHolder::Load(ZiboAccessoryType accessoryType, std::string_view accessoryName) {
  // The old accessory goes first, so a blank name, a missing bone or a rig that fails to load
  // leaves the slot bare.
  Unload(accessoryType);
  const std::string bone = AccessoryAlias::BoneName(accessoryType);
  const Rig* figureRig = figure_ ? figure_->GetRig() : nullptr;
  if (!figureRig || !figureRig->FindBone(bone) || IsWhiteSpace(accessoryName)) return *this;
  const auto rig = Mixer::Assets().LoadRig(AccessoryAlias::SkeletonPath(accessoryType, accessoryName), scale_);
  if (!rig) return *this;

  Node& node = GetNode().AddChild(fmt::format("{0}-{1}", EnumName(accessoryType), accessoryName));
  RigView& view = AddView(node, accessoryType, accessoryName);
  view.SetRig(rig);
  if (!rig->motions.empty()) view.Player().Play(0, rig->motions.front(), Repeat::Loop);
  node.Add<BoneTether>(*figure_, bone);
  // Recorded before `Arrange`, which finds the views through `Worn`.
  accessories_[accessoryType] = view;
  Arrange();
  return *this;
}

AccessoryHolder& AccessoryHolder::Unload(ZiboAccessoryType accessoryType) {
  if (RigView* view = Worn(accessoryType)) view->GetNode().Destroy();
  return *this;
}

RigView* AccessoryHolder::Worn(ZiboAccessoryType accessoryType) const {
  const auto found = accessories_.find(accessoryType);
  return found == accessories_.end() ? nullptr : found->second.Get();
}

}  // namespace wendle
