// Hangs accessories, one to a slot, on the bones of the figure above it in the tree.
#pragma once

#include <map>
#include <string_view>

#include "engine/nodes/node.h"
#include "engine/skeleton/rig_view.h"
#include "figure/dressing/accessory_alias.h"
#include "figure/genes/body_structure.h"

namespace wendle {

// A load that lacks the figure, its bone or the asset stops without a message.
class AccessoryHolder : public Component {
 public:
  // Resets, and sets the scale of the accessories that follow.
  AccessoryHolder& Init(float scale);
  // Finds the figure again and takes everything off.
  AccessoryHolder& Reset();

  AccessoryHolder& Equip(std::string_view accessoryName);
  // Equips every key whose value is "accessory".
  AccessoryHolder& EquipMarked(const AdultCombo& combo);
  AccessoryHolder& Load(ZiboAccessoryType accessoryType, std::string_view accessoryName);
  AccessoryHolder& Unload(ZiboAccessoryType accessoryType);

  // Null for an empty slot.
  RigView* Worn(ZiboAccessoryType accessoryType) const;

 protected:
  static constexpr float DEFAULT_SCALE = 0.001F;

  virtual RigView& AddView(Node& node, ZiboAccessoryType type, std::string_view alias) = 0;
  // Puts what is worn in its drawing order.
  virtual void Arrange() = 0;

  RigView* Figure() const { return figure_.Get(); }

 private:
  Handle<RigView> figure_;
  float scale_ = DEFAULT_SCALE;
  std::map<ZiboAccessoryType, Handle<RigView>> accessories_;
};

}  // namespace wendle
