/*
 * Settles which of a mail's overlapping reward fields count and whether the mail still shows.
 */
#include "data/records/account/account_mail.h"

#include "data/records/twin_keys.h"

#include "base/date_util.h"

namespace wendle {

std::string AccountMailRewardItemObj::GetDisplayName() const {
  return FirstFilled(itemName, FirstFilled(rewardItemName, name));
}

int AccountMailRewardItemObj::GetQuantity() const { return quantity > 0 ? quantity : rewardItemQuantity; }

// A mail is already hidden in the instant that equals `expiryDate`.
bool AccountMailObj::IsShown() const { return active == 1 && DateUtil::GetCurrentUnixTimestamp() < expiryDate; }

std::vector<AccountMailRewardItemObj> AccountMailObj::GetRewardItems() const {
  // A lone reward without a name or a positive quantity gives an empty list.
  if (!rewardItems.empty() || rewardItemName.empty() || rewardItemQuantity <= 0) return rewardItems;
  return {AccountMailRewardItemObj(rewardItemName, rewardItemQuantity)};
}

}  // namespace wendle
