/*
 * Fills the reward popup's fixed slots and shows or hides the panel. Each setter claims the next
 * slot of its kind through NextSlot, and a reward that finds none raises the count on the extra
 * line. Claiming a slot also switches the popup from the scrolling list to the slots. Call
 * ResetObtainedList before a new reward, or it is added after the last one.
 */
#include "widgets/popups/obtained_controller.h"

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/market/marketplace.h"
#include "data/rules/skill_desc_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "session/resource_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void ObtainedController::DisplayObtainedPanel() {
  PlayClick();
  ShowObtainedPanel();
}

void ObtainedController::ShowObtainedPanel() { LobbyUiTransitionUtility::Show(obtainedPanel); }

void ObtainedController::CloseObtainedPanel() {
  PlayClick();
  HideObtainedPanel();
}

void ObtainedController::HideObtainedPanel() { LobbyUiTransitionUtility::Hide(obtainedPanel); }

void ObtainedController::ResetObtainedList() {
  obtainedItemIndex_ = obtainedZiboIndex_ = obtainedEquipIndex_ = 0;
  withoutSlot_ = 0;
  // The slots are only hidden and keep their old contents, so whatever shows one again must write
  // all its pictures and texts.
  for (const ItemSlot& slot : itemSlots) slot.itemRoot->SetActive(false);
  for (const ZiboSlot& slot : ziboSlots) slot.ziboRoot->SetActive(false);
  for (const EquipSlot& slot : equipSlots) {
    slot.equipRoot->SetActive(false);
    slot.equipShineRoot->SetActive(false);
  }
  SetTitle("OBTAINED");
  additionalRoot->SetActive(false);
  // List entries, unlike slots, are made anew for each reward, so they are destroyed here.
  scrollItemListRoot->Content().DestroyChildren();
}

void ObtainedController::SetTitle(std::string_view title) { obtainedTitleText->SetText(title); }

void ObtainedController::ActivateShine() {
  // Hidden slots are lit too, but the shine lies beneath the slot's root, so it shows only on
  // filled ones. A reset turns it off again.
  for (const EquipSlot& slot : equipSlots) slot.equipShineRoot->SetActive(true);
}

// Many slots of several kinds shrink to fit side by side.
void ObtainedController::OnLateUpdate() {
  if (!slotRow->IsActiveInHierarchy()) return;
  // The row only ever shrinks: a row 1375 wide in a space of 1100 is scaled to 0.8, while one of
  // 500 would give 2.2 and is held at 1. The inner max avoids dividing by zero when the row is
  // empty.
  slotRow->SetScale(std::min(1.0f, normalItemListRoot->Size().x / std::max(1.0f, slotRow->Size().x)));
}

// Hands out the next slot and moves `index` on, or returns null when the kind is full. The
// overflow count is shared by all kinds: with four slots each, six pieces of equipment and five
// items end at "+ 3 More".
template <class Slot>
const Slot* ObtainedController::NextSlot(const std::vector<Slot>& slots, std::size_t& index) {
  ShowSlots();
  if (index < slots.size()) return &slots[index++];
  SetAdditionalObtained(++withoutSlot_);
  return nullptr;
}

void ObtainedController::SetItemsObtained(const Ref<const ItemBaseObj>& item, int quantity) {
  SetItemsObtained(item, FormatCount(quantity));
}

void ObtainedController::SetItemsObtained(const Ref<const ItemBaseObj>& item, std::string_view text) {
  FillItemSlot(ResourceHelper::LoadItemSprite(item), text);
}

void ObtainedController::SetItemMetadataObtained(const ItemBaseMetadataObj& metadata) {
  FillItemSlot(ResourceHelper::LoadStatSprite(metadata.imageUrl), metadata.value);
}

void ObtainedController::SetDojoPointObtained(int quantity) { FillItemSlot(dojoPointSprite, FormatCount(quantity)); }

void ObtainedController::SetHonorCoreObtained(int quantity) { FillItemSlot(honorCoreSprite, FormatCount(quantity)); }

void ObtainedController::SetProfileIconObtained(const ProfileIconBaseObj& icon) {
  FillItemSlot(ResourceHelper::LoadProfileIconSprite(icon.profileIconId), icon.name);
}

void ObtainedController::SetZiboLevelObtained(const Ref<Zibo>& zibo, std::string_view text) {
  const ZiboSlot* slot = NextSlot(ziboSlots, obtainedZiboIndex_);
  if (!slot) return;
  slot->ziboRoot->SetActive(true);
  slot->ziboMixer->Show(zibo);
  slot->ziboDescText->SetText(text);
}

void ObtainedController::SetEquipObtained(const Ref<const ItemBaseObj>& item, std::string_view gradeValue) {
  // A null item is allowed for here: its rank and name then come from an empty record.
  FillEquipSlot(item.OrEmpty().rank, ResourceHelper::LoadItemSprite(item), item.OrEmpty().name, gradeValue);
}

void ObtainedController::SetEnchantObtained(const PrimalEnchantBaseObj& primalEnchantBase) {
  // A type that the enum lacks is shown by its raw text.
  const auto type = TryParseEnum<PrimalEnchantType>(primalEnchantBase.type);
  FillEquipSlot(primalEnchantBase.rank, ResourceHelper::LoadEnchantSprite(primalEnchantBase.type),
                type ? SkillDescHelper::GetEnchantTypeName(*type) : primalEnchantBase.type,
                Format("{0}", primalEnchantBase.factor));
}

// The quantity is not added to `withoutSlot_`, so a later setter that finds no slot replaces this
// text with its own count.
void ObtainedController::SetAdditionalObtained(int quantity) {
  additionalText->SetText("+ " + FormatCount(quantity) + " More");
  additionalRoot->SetActive(true);
  ShowSlots();
}

void ObtainedController::SetMarketplaceItemSale(const MarketplaceItemObj& marketplaceItem) {
  ResetObtainedList();
  // Only fills the popup, which the caller still has to open. The title comes last because the
  // reset restores "OBTAINED".
  SetEquipObtained(marketplaceItem.ItemBase, "ON SALE");
  SetTitle("LISTED");
}

void ObtainedController::SetMarketplaceItemBid(const MarketplaceItemObj& marketplaceItem, int price) {
  ResetObtainedList();
  // The text that elsewhere holds a grade carries the price here.
  SetEquipObtained(marketplaceItem.ItemBase, FormatCount(price) + " GEMS");
  SetTitle("BID PLACED");
}

void ObtainedController::SetAmountObtained(std::string_view spriteName, int quantity) {
  FillItemSlot(ResourceHelper::LoadItemSprite(spriteName), FormatCount(quantity));
}

void ObtainedController::FillItemSlot(std::string_view sprite, std::string_view text) {
  const ItemSlot* slot = NextSlot(itemSlots, obtainedItemIndex_);
  if (!slot) return;
  slot->itemRoot->SetActive(true);
  slot->itemImage->SetPath(sprite);
  slot->itemQuantityText->SetText(text);
}

// Leaves the shine alone; that is up to ActivateShine.
void ObtainedController::FillEquipSlot(int rank, std::string_view sprite, std::string_view name,
                                       std::string_view grade) {
  const EquipSlot* slot = NextSlot(equipSlots, obtainedEquipIndex_);
  if (!slot) return;
  slot->equipRoot->SetActive(true);
  slot->equipRankFrame->SetPath(ZiboDatabaseHelper::GetItemRankSprite(rank));
  slot->equipImage->SetPath(sprite);
  slot->equipNameText->SetText(name);
  slot->equipGradeText->SetText(grade);
}

// The counterpart of ShowList. NextSlot calls it even when no slot is free, because the extra line
// lies inside the slot view and would otherwise stay hidden with it.
void ObtainedController::ShowSlots() {
  scrollItemListRoot->SetActive(false);
  normalItemListRoot->SetActive(true);
}

}  // namespace wendle
