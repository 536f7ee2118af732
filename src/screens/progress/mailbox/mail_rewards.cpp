/*
 * Turns mail and server replies into amounts and popup entries. A single reply is first made into
 * a list of deferred entries, so that their number is known before the first slot is filled. The
 * reply for all messages goes to the popup whole.
 */
#include "screens/progress/mailbox/mail_rewards.h"

#include <functional>
#include <vector>

#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_item.h"
#include "data/records/account/account_mail.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {

Yield YieldOf(const AccountMailObj& mail) {
  Yield yield{.gems = mail.rewardGem, .shards = mail.rewardShard};
  for (const AccountMailRewardItemObj& reward : mail.GetRewardItems()) {
    // An item without a display name is left out of the yield.
    if (!reward.GetDisplayName().empty()) yield.items.push_back({reward.GetDisplayName(), reward.GetQuantity()});
  }
  return yield;
}

namespace {

constexpr int POPUP_ENTRIES = 3;

// Fills the popup's next slot.
using Entry = std::function<void(ObtainedController& popup)>;

Entry ItemEntry(const Ref<const ItemBaseObj>& item, int quantity) {
  // A core of this type takes the equipment slot, which is given no quantity.
  if (item->type == EnumName(ItemBaseType::PrimalCore)) return [=](auto& popup) { popup.SetEquipObtained(item, ""); };
  return [=](auto& popup) { popup.SetItemsObtained(item, quantity); };
}

std::vector<Entry> EntriesOf(const GenericItemResponseData& reward) {
  const int shards = reward.shardObtained;
  const int gems = reward.gemObtained;

  std::vector<Entry> entries;
  if (shards > 0) entries.push_back([=](auto& popup) { popup.SetShardObtained(shards); });
  if (gems > 0) entries.push_back([=](auto& popup) { popup.SetGemObtained(gems); });
  for (const Ref<AccountItemObj>& obtained : reward.obtainedItems) {
    if (!obtained) continue;
    // Must come before the lookup, which reads the item's base id. It changes the record in the
    // reply itself.
    obtained->NormalizeItemBaseId();
    const auto item = ZiboDatabaseHelper::GetItemBaseById(obtained->GetItemBaseId());
    if (item) entries.push_back(ItemEntry(item, obtained->quantity));
  }
  return entries;
}

}  // namespace

void DisplayMailReward(ObtainedController& popup, const Ref<GenericItemResponseData>& reward) {
  if (!reward) return;
  const std::vector<Entry> entries = EntriesOf(*reward);
  const int total = static_cast<int>(entries.size());
  // The line that counts the rest takes the place of an entry.
  const int shown = total > POPUP_ENTRIES ? POPUP_ENTRIES - 1 : total;

  // Entries go to the popup's next slot, so those of an earlier reward have to be cleared first.
  popup.ResetObtainedList();
  for (int index = 0; index < shown; ++index) entries[index](popup);
  if (shown < total) popup.SetAdditionalObtained(total - shown);
  popup.DisplayObtainedPanel();
}

void DisplayAllMailRewards(ObtainedController& popup, const Ref<GenericItemResponseData>& reward) {
  if (!reward || !reward->HoldsAnything()) return;
  popup.SetObtainedList(reward);
  popup.DisplayObtainedPanel();
}

}  // namespace wendle
