/*
 * Runs one slot card: it holds the slot's creature and equipment and draws the effect rows to
 * match. Equipment is remembered even while the slot is empty, and drawn once a creature arrives.
 * Each draw hides the old rows first and then fills them from the top. The buttons pass the slot's
 * creature or its state on to the editor.
 */
#include "screens/team/editor/zibo_selected_controller.h"

#include "base/format.h"
#include "base/text.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/primal_core.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/editor/preview_copy.h"
#include "screens/team/guidance/button_search.h"
#include "session/resource_helper.h"
#include "widgets/cards/zibo_card.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// What a slot without a primal core deals with its power gems.
constexpr float BARE_DAMAGE_FACTOR = 0.3f;

void ShowRow(const ZiboSelectedController::EffectRow& row, std::string_view icon, std::string_view text) {
  row.icon->SetPath(icon);
  row.text->SetText(text);
  row.root->SetActive(true);
}

}  // namespace

// Fills the slot. The state gets a copy of the creature, while the card and ziboRef_ keep the
// cached record. The selected_ flag must be set before the equipment is drawn, because both draw
// methods show nothing without it.
void ZiboSelectedController::SetSelection(const Ref<Zibo>& zibo, int rosterPosition) {
  ziboStateRef_->zibo = PreviewCopy(zibo);
  ziboStateRef_->hasZibo = zibo != nullptr;
  ziboStateRef_->ziboIndex = rosterPosition;
  ziboRef_ = zibo;
  ziboIndex_ = rosterPosition;
  selected_ = true;
  ziboEmptyPanel->SetActive(false);
  card->SetZibo(zibo);
  ziboRootPanel->SetActive(true);
  removeButton->SetActive(true);
  // Equipment that came while the slot stood empty shows now.
  if (primalCoreRef_ && primalCoreRef_->primalCoreBase && !primalCoreRef_->primalCoreBase->id.empty()) {
    // Both branches end in DrawPrimalCore, so a slot without a core still gets its bare damage
    // row.
    SetPrimalCore(primalCoreRef_);
  } else {
    DrawPrimalCore();
  }
  if (manaCoreRef_ && manaCoreRef_->manaCoreBase && !manaCoreRef_->manaCoreBase->id.empty()) {
    SetManaCore(manaCoreRef_);
  }
}

// Clears what is seen, not what is held: the creature, the cores and the crystal stay in their
// fields. Callers must therefore check IsSelected before they rely on GetZibo.
void ZiboSelectedController::RemoveSelection() {
  selected_ = false;
  ziboEmptyPanel->SetActive(true);
  ziboRootPanel->SetActive(false);
  removeButton->SetActive(false);
  enchantRow.root->SetActive(false);
  for (const EffectRow& row : primalEffectRows) row.root->SetActive(false);
  HideManaEffects();
}

void ZiboSelectedController::RefreshZibo() {
  if (!selected_) return;
  card->RefreshZibo();
}

void ZiboSelectedController::SetPrimalCore(const Ref<PrimalCoreObj>& core) {
  primalCoreRef_ = core;
  DrawPrimalCore();
}

void ZiboSelectedController::DrawPrimalCore() {
  // All rows are hidden first, or a core with fewer effects would leave rows of the previous one
  // in sight.
  for (const EffectRow& row : primalEffectRows) row.root->SetActive(false);
  enchantRow.root->SetActive(false);
  // The check for an empty list also guards the front() call below.
  if (!selected_ || primalEffectRows.empty()) return;
  if (!primalCoreRef_) {
    // The factor 0.3 is shown as 30% in the first row.
    ShowRow(primalEffectRows.front(), ResourceHelper::LoadEffectSprite(EnumName(PrimalEffectType::Damage)),
            FormatNumber(BARE_DAMAGE_FACTOR, "0%"));
    return;
  }
  std::size_t row = 0;
  for (const auto& effect : primalCoreRef_->GetPrimalEffectBases()) {
    // An absent effect uses up no row, and effects beyond the last row are dropped. With two rows
    // and the effects A, none, B, C, the rows show A and B.
    if (!effect || row == primalEffectRows.size()) continue;
    const PrimalEffectType type = effect->GetEffectType();
    ShowRow(primalEffectRows[row++], ResourceHelper::LoadEffectSprite(EnumName(type)),
            Format(PrimalCoreDescHelper::GetPrimalEffectFactorFormat(type), effect->factor));
  }
  // A core without an enchantment gives an empty record, whose blank id keeps the row hidden.
  if (const PrimalEnchantBaseObj& enchant = primalCoreRef_->primalEnchantBase.OrEmpty();
      StringUtil::IsNotBlank(enchant.id)) {
    ShowRow(enchantRow, ResourceHelper::LoadEnchantSprite(enchant.type), Format("{0}", enchant.factor));
  }
}

void ZiboSelectedController::SetManaCore(const Ref<ManaCoreObj>& core) {
  manaCoreRef_ = core;
  DrawManaCore();
}

// Works like the primal rows, but a slot without a mana core shows nothing at all.
void ZiboSelectedController::DrawManaCore() {
  HideManaEffects();
  if (!manaCoreRef_ || !selected_) return;
  std::size_t row = 0;
  for (const auto& effect : manaCoreRef_->GetManaCoreEffectBases()) {
    if (!effect || row == manaCoreEffectRows.size()) continue;
    ShowRow(manaCoreEffectRows[row++], ResourceHelper::LoadEffectSprite(EnumName(effect->GetEffectType())),
            ManaCoreDescHelper::FormatTier(effect));
  }
  // The picture and its root are optional on a card, so both are checked. A core whose item has no
  // base clears the path, so that no earlier picture remains.
  if (manaCoreImage && manaCoreImageRoot && manaCoreRef_->manaCoreBase) {
    const AccountItemObj& item = manaCoreRef_->accountItemObj.OrEmpty();
    manaCoreImage->SetPath(item.ItemBase ? ResourceHelper::LoadItemSprite(item.ItemBase) : "");
    manaCoreImageRoot->SetActive(true);
  }
}

void ZiboSelectedController::HideManaEffects() {
  for (const EffectRow& row : manaCoreEffectRows) row.root->SetActive(false);
  if (manaCoreImageRoot) manaCoreImageRoot->SetActive(false);
}

// The place of the equipment button for the guidance to point at, or nothing while the slot is
// empty or out of sight. The button is found by its method, even if it is inactive itself.
std::optional<Rect> ZiboSelectedController::GetGuidanceEquipmentTarget() const {
  if (!selected_ || !ziboRootPanel->IsActiveInHierarchy()) return std::nullopt;
  const Button* button = FindButtonWithMethod(GetNode(), "ViewEquipment", this, Search::IncludeInactive);
  if (!button) return std::nullopt;
  return button->GetNode().WorldRect();
}

void ZiboSelectedController::RemoveSelectedZibo() {
  PlayClick();
  // Passes the cached record and not the copy, since the editor compares creatures by identity.
  if (selected_) editTeamController->RemoveZibo(ziboRef_, true);
}

void ZiboSelectedController::ViewDetail() {
  PlayClick();
  if (selected_) editTeamController->OpenZiboDetailSelected(ziboStateRef_);
}

void ZiboSelectedController::ViewEquipment() {
  PlayClick();
  if (selected_) editTeamController->OpenZiboEquipment(ziboStateRef_);
}

}  // namespace wendle
