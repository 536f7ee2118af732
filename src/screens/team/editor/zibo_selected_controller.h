// One of the team editor's three slot cards: empty, or its creature with the effects of the slot's primal core and
// mana rune, and buttons to remove the creature, see its details and open the slot's equipment.
#pragma once

#include <optional>
#include <vector>

#include "base/ref.h"
#include "battle/rules/state/zibo_state.h"
#include "engine/geometry.h"
#include "engine/nodes/component.h"

namespace wendle {

class EditTeamController;
class Label;
class Picture;
class ZiboCard;
struct ManaCoreObj;
struct MetaObj;
struct PrimalCoreObj;
struct Zibo;

class ZiboSelectedController final : public Component {
 public:
  struct EffectRow {
    Node* root = nullptr;
    Picture* icon = nullptr;
    Label* text = nullptr;
  };

  EditTeamController* editTeamController = nullptr;
  Node* ziboEmptyPanel = nullptr;
  Node* ziboRootPanel = nullptr;
  Node* removeButton = nullptr;
  Node* equipmentButton = nullptr;
  ZiboCard* card = nullptr;
  std::vector<EffectRow> primalEffectRows;
  std::vector<EffectRow> manaCoreEffectRows;
  Picture* manaCoreImage = nullptr;
  Node* manaCoreImageRoot = nullptr;
  EffectRow enchantRow;
  int slotIndex = 0;

  bool IsSelected() const { return selected_; }
  // The cached record, which the editor compares by identity.
  const Ref<Zibo>& GetZibo() const { return ziboRef_; }
  // Its creature is a copy of the cached one, so that showing a slot's skill choices leaves the account alone.
  const Ref<ZiboState>& GetZiboState() const { return ziboStateRef_; }
  int GetZiboIndex() const { return ziboIndex_; }

  void SetSelection(const Ref<Zibo>& zibo, int rosterPosition);
  void RemoveSelection();
  void SetPrimalCore(const Ref<PrimalCoreObj>& core);
  void SetManaCore(const Ref<ManaCoreObj>& core);
  void SetMeta(const Ref<MetaObj>& crystal) { metaRef_ = crystal; }
  const Ref<MetaObj>& GetMeta() const { return metaRef_; }
  void RefreshZibo();
  std::optional<Rect> GetGuidanceEquipmentTarget() const;

  // The buttons.
  void RemoveSelectedZibo();
  void ViewDetail();
  void ViewEquipment();

 private:
  void DrawPrimalCore();
  void DrawManaCore();
  void HideManaEffects();

  bool selected_ = false;
  Ref<Zibo> ziboRef_;
  Ref<ZiboState> ziboStateRef_ = MakeRef<ZiboState>();
  Ref<PrimalCoreObj> primalCoreRef_;
  Ref<ManaCoreObj> manaCoreRef_;
  Ref<MetaObj> metaRef_;
  int ziboIndex_ = -1;
};

}  // namespace wendle
