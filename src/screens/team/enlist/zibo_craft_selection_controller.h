// One creature on the enlisting screen: a card that toggles its place on the edited list, and opens its preview.
#pragma once

#include "base/ref.h"
#include "data/records/creature/zibo.h"
#include "engine/nodes/component.h"

namespace wendle {

class EnlistZiboController;
class ZiboCard;

class ZiboCraftSelectionController final : public Component {
 public:
  void SetZibo(EnlistZiboController& owner, const Ref<Zibo>& zibo, int position, bool selected);
  void SetSelected(bool selected);
  void SelectZibo();
  void ViewDetail();

  bool IsSelected() const { return selected_; }

  ZiboCard* card = nullptr;
  Node* selectedFrame = nullptr;

 private:
  EnlistZiboController* enlistZiboController_ = nullptr;
  Ref<Zibo> ziboRef_;
  int ziboIndex_ = 0;
  bool selected_ = false;
};

ZiboCraftSelectionController& BuildZiboCraftSelection(Node& parent);

}  // namespace wendle
