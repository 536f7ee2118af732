// The roster of the team editor: one entry for each owned creature, and the recycled cards that show the entries in
// sight. A click on a card puts its creature into the first empty slot.
#pragma once

#include <vector>

#include "base/ref.h"
#include "battle/rules/state/zibo_state.h"
#include "engine/nodes/component.h"

namespace wendle {

class Button;
class EditTeamController;
class ZiboCard;
struct Zibo;

// One owned creature of the roster, kept from one build of the roster to the next.
class ZiboSelectionController {
 public:
  ZiboSelectionController(EditTeamController& owner, Ref<Zibo> zibo, int rosterPosition);

  const Ref<Zibo>& GetZibo() const { return ziboRef_; }
  // Its creature is a copy, as on the slot cards, made on first use so that a long roster builds quickly.
  const Ref<ZiboState>& GetZiboState() const;
  int GetZiboIndex() const { return ziboIndex_; }

  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }
  bool IsActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  bool IsSelectable() const { return selectable_; }
  void SetSelectable(bool selectable) { selectable_ = selectable; }

  // Takes the creature's new record after its data changed.
  void RefreshZibo(Ref<Zibo> zibo);

  // The card's two buttons. A card that cannot be selected ignores a click, without a sound.
  void SelectCharacter();
  void ViewDetail();

 private:
  EditTeamController* editTeamController_;
  Ref<Zibo> ziboRef_;
  mutable Ref<ZiboState> ziboStateRef_;
  int ziboIndex_;
  bool selected_ = false;
  bool active_ = true;
  bool selectable_ = true;
};

// The card that shows one entry while it is in sight.
class RosterCardView final : public Component {
 public:
  ZiboCard* card = nullptr;
  Button* rootButton = nullptr;
  Button* detailButton = nullptr;

  void Bind(EditTeamController& editor, int rosterPosition);
};

}  // namespace wendle
