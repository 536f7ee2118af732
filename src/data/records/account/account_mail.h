// A message in the player's mailbox, with its rewards.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/record.h"
#include "data/records/envelopes.h"

namespace wendle {

// The server names the item and its quantity under several keys; read them through the getters.
struct AccountMailRewardItemObj {
  std::string itemName;
  std::string rewardItemName;
  std::string name;
  int quantity = 0;
  int rewardItemQuantity = 0;
  RECORD_FIELDS(itemName, rewardItemName, name, quantity, rewardItemQuantity)

  AccountMailRewardItemObj() = default;
  AccountMailRewardItemObj(std::string item, int count) : itemName(std::move(item)), quantity(count) {}

  std::string GetDisplayName() const;
  int GetQuantity() const;
};

struct AccountMailObj {
  std::string id;
  std::string accountWalletID;
  std::int64_t timestamp = 0;
  std::int64_t expiryDate = 0;
  std::string sender;
  std::string subject;
  std::string body;
  int rewardShard = 0;
  int rewardGem = 0;
  std::string rewardItemName;
  int rewardItemQuantity = 0;
  std::vector<AccountMailRewardItemObj> rewardItems;
  int active = 0;
  int collected = 0;
  RECORD_FIELDS(id, accountWalletID, timestamp, expiryDate, sender, subject, body, rewardShard, rewardGem,
                rewardItemName, rewardItemQuantity, rewardItems, active, collected)

  // Live and not yet expired.
  bool IsShown() const;
  bool IsClaimable() const { return IsShown() && collected == 0; }
  // `rewardItems`, or else the single item of `rewardItemName`.
  std::vector<AccountMailRewardItemObj> GetRewardItems() const;
};
using AccountMailObjList = ItemList<AccountMailObj>;

}  // namespace wendle
