// The cell that shows a mana rune with what it gives at each charge.
#pragma once

#include "data/records/enums/effect_enums.h"
#include "widgets/cells/equipment_cell.h"

namespace wendle {

struct ManaCoreObj;

class ManaCoreSelectNodeController final : public EquipmentCell {
 public:
  // Without an item the cell stays blank.
  void SetManaCore(CellPicker picker, const Ref<ManaCoreObj>& rune, int index);

  // The gem that charges the rune; for a colour that is no gem's, the effect's own picture.
  static std::string LoadManaIcon(std::string_view color, ManaCoreEffectType effectType);
};

inline ManaCoreSelectNodeController& BuildManaCoreCell(Node& parent) {
  return AddEquipmentCell<ManaCoreSelectNodeController>(parent, "ManaCoreCell");
}

}  // namespace wendle
