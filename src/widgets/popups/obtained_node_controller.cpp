/*
 * Fills one entry of the reward list with a picture, a name and a number. ObtainedController calls
 * one setter on each new entry. An entry whose item or icon cannot be found is logged and hidden,
 * so the rest of the list still shows.
 */
#include "widgets/popups/obtained_node_controller.h"

#include "base/format.h"
#include "base/log.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_item.h"
#include "data/records/progression/progression.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"

namespace wendle {

// The frame is not touched, so an amount keeps the one it was built with.
void ObtainedNodeController::SetAmount(std::string_view spriteName, std::string_view name, int amount) {
  itemImage->SetPath(ResourceHelper::LoadItemSprite(spriteName));
  itemNameText->SetText(name);
  itemQuantityText->SetText(FormatCount(amount));
}

void ObtainedNodeController::SetItem(const Ref<AccountItemObj>& accountItemRef) {
  if (!accountItemRef) return Withdraw("Obtained item response is missing the account item.");
  // Done before the id is read, so that the lookup and the log use the normalized one.
  accountItemRef->NormalizeItemBaseId();
  const std::string itemBaseId = accountItemRef->GetItemBaseId();
  // The record that came with the item wins; the catalogue is asked only when there is none.
  const auto itemBase =
      accountItemRef->ItemBase ? accountItemRef->ItemBase : ZiboDatabaseHelper::GetItemBaseById(itemBaseId);
  if (!itemBase) return Withdraw("Obtained item response contains an unknown itemBaseId: " + itemBaseId);

  // These two types show no number, whatever the quantity.
  const bool isSinglePiece = itemBase->type == "PrimalCore" || itemBase->type == "MetaCrystal";
  itemQuantityText->SetText(isSinglePiece ? "" : FormatCount(accountItemRef->quantity));
  ShowItemBase(itemBase);
}

void ObtainedNodeController::SetProfileIcon(const std::string& profileIconId) {
  const auto icon = ZiboDatabaseHelper::GetProfileIconById(profileIconId);
  if (!icon) return Withdraw("Obtained item response contains an unknown profileIconId: " + profileIconId);
  itemImage->SetPath(ResourceHelper::LoadProfileIconSprite(icon->profileIconId));
  // The icon's name goes where the number stands, as in SetProfileIconObtained, and the label
  // beneath stays empty.
  itemQuantityText->SetText(icon->name);
}

void ObtainedNodeController::SetProgressionReward(const ProgressionRewardBundleObj& reward) {
  itemQuantityText->SetText(FormatCount(reward.quantity));
  // A key that names a catalogue item is shown as that item, rank frame included. Any other uses
  // the reward's own name and sprite and keeps the frame as built.
  if (const auto itemBase = ZiboDatabaseHelper::GetItemBaseByName(reward.key)) return ShowItemBase(itemBase);
  itemNameText->SetText(reward.GetDisplayName());
  itemImage->SetPath(ResourceHelper::LoadItemSprite(reward.GetSpriteKey()));
}

// Needs a record that is not null; both callers test theirs first.
void ObtainedNodeController::ShowItemBase(const Ref<const ItemBaseObj>& itemBaseRef) {
  itemNameText->SetText(itemBaseRef->name);
  itemRankFrame->SetPath(ZiboDatabaseHelper::GetItemRankSprite(itemBaseRef->rank));
  itemImage->SetPath(ResourceHelper::LoadItemSprite(itemBaseRef));
}

// The node is hidden, not destroyed, and stays in the list until the next reset.
void ObtainedNodeController::Withdraw(const std::string& reason) {
  Log::Error(reason);
  GetNode().SetActive(false);
}

}  // namespace wendle
