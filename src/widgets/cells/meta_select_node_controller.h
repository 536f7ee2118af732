// The cell that shows a meta crystal with its traits and specials.
#pragma once

#include "widgets/cells/equipment_cell.h"

namespace wendle {

struct MetaObj;
struct MetaTraitObj;

class MetaSelectNodeController final : public EquipmentCell {
 public:
  // Without an item the cell stays blank.
  void SetMeta(CellPicker picker, const Ref<MetaObj>& crystal, int index);

 private:
  void AddTraits(const MetaObj& crystal, const std::vector<MetaTraitObj>& traits, std::string_view icon);
};

inline MetaSelectNodeController& BuildMetaCell(Node& parent) {
  return AddEquipmentCell<MetaSelectNodeController>(parent, "MetaCell");
}

}  // namespace wendle
