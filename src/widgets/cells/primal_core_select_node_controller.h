// The cell that shows a primal core with its effects and its enchant.
#pragma once

#include "widgets/cells/equipment_cell.h"

namespace wendle {

struct PrimalCoreObj;

class PrimalCoreSelectNodeController final : public EquipmentCell {
 public:
  // Without an item the cell stays blank.
  void SetPrimalCore(CellPicker picker, const Ref<PrimalCoreObj>& core, int index);
};

inline PrimalCoreSelectNodeController& BuildPrimalCoreCell(Node& parent) {
  return AddEquipmentCell<PrimalCoreSelectNodeController>(parent, "PrimalCoreCell");
}

}  // namespace wendle
