// What the cells of primal cores, mana runes and meta crystals have in common: a picture, a name, and one of four
// states.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "engine/nodes/node.h"

namespace wendle {

class Label;
class Picture;

// The picker that a cell's buttons lead to. A cell that only shows an item has none.
struct CellPicker {
  CallbackOf<int /*index*/> select;
  Callback deselectSlot;
};

class EquipmentCell : public Component {
 public:
  static constexpr int NO_INDEX = -1;
  static constexpr float WIDTH = 420;

  Picture* rankFrame = nullptr;
  Picture* image = nullptr;
  Picture* affinityImage = nullptr;
  Label* nameText = nullptr;
  Label* detailText = nullptr;
  Label* gradeText = nullptr;
  Node* effectRows = nullptr;
  Node* favouriteIcon = nullptr;
  Node* selectedFrame = nullptr;
  Node* equipButton = nullptr;
  Node* removeButton = nullptr;
  Node* inUseButton = nullptr;
  Node* onSaleButton = nullptr;
  bool showFavouriteIcon = true;

  // The item's position in the picker's list.
  int Index() const { return index_; }
  void ResetNode(CellPicker picker, int index);

  void SetSelected(bool isSelected) { selectedFrame->SetActive(isSelected); }
  void SetEquip(bool shown) { equipButton->SetActive(shown); }
  void SetRemove(bool shown) { removeButton->SetActive(shown); }
  void SetInUse(bool isUsed) { inUseButton->SetActive(isUsed); }
  void SetOnSale(bool shown) { onSaleButton->SetActive(shown); }
  void SetFavouriteIconActive(bool isFavourite) { favouriteIcon->SetActive(isFavourite && showFavouriteIcon); }

  void Equip() { picker_.select(index_); }
  void Remove() { picker_.deselectSlot(); }

 protected:
  void SetGrade(int grade);
  // Effects beyond the cell's rows are left out.
  void AddEffect(std::string_view icon, std::string_view name, std::string_view value);

 private:
  CellPicker picker_;
  int index_ = NO_INDEX;
};

// Builds the cell's look on its node.
void BuildEquipmentCell(EquipmentCell& cell);

template <class Cell>
Cell& AddEquipmentCell(Node& parent, std::string name) {
  Cell& cell = parent.AddChild(std::move(name)).Add<Cell>();
  BuildEquipmentCell(cell);
  return cell;
}

}  // namespace wendle
