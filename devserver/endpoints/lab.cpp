// Using one owned item: the booster lab's tonics and charm, and energy packs. Other kinds are refused until their
// screens ask for them.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "data/records/account/account_item.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

constexpr std::int64_t MS_PER_HOUR = 3'600'000;

float Factor(const ItemBaseObj& kind, ItemMetadataName name, float otherwise = 0) {
  const auto entry = kind.metadatas.OrEmpty().GetItemBaseMetadataByName(name);
  return entry ? entry->factor : otherwise;
}

// A new boost replaces a running one from now on.
void Boost(float& multiplier, std::int64_t& start, std::int64_t& end, float factor, std::int64_t now,
           std::int64_t length) {
  multiplier = factor;
  start = now;
  end = now + length;
}

// Answers whether the kind is one of the lab's.
bool Activate(Realm& realm, Account& account, const ItemBaseObj& kind) {
  AccountStatObj& stat = *account.AccountStat;
  const std::int64_t now = realm.Now();
  const std::int64_t length = TruncateToInt64(Factor(kind, ItemMetadataName::Duration)) * MS_PER_HOUR;
  if (kind.type == "ZxpBooster") {
    Boost(stat.zxpMultiplier, stat.zxpBoostStartDate, stat.zxpBoostEndDate, Factor(kind, ItemMetadataName::ZXP), now,
          length);
  } else if (kind.type == "ShardBooster") {
    Boost(stat.shardMultiplier, stat.shardBoostStartDate, stat.shardBoostEndDate, Factor(kind, ItemMetadataName::Shard),
          now, length);
  } else if (kind.type == "ExpBooster") {
    Boost(stat.expMultiplier, stat.expBoostStartDate, stat.expBoostEndDate, Factor(kind, ItemMetadataName::Experience),
          now, length);
  } else if (kind.type == "AuthCharm") {
    stat.autoBattleEnabled = 1;
    stat.autoBattleStartDate = now;
    stat.autoBattleEndDate = now + length;
  } else {
    return false;
  }
  return true;
}

// An energy pack gives back energy spent today, and never more than was spent.
int Restore(Account& account, float energy) {
  int& used = account.AccountStat->dailyEnergyCount;
  const int restored = energy >= static_cast<float>(used) ? used : std::max(0, TruncateToInt(energy));
  used -= restored;
  return restored;
}

Response UseItem(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  const auto stack = Required(FindById(account.accountItems, call.request.Query("id")), "That is not your item.");
  Require(call.Count("quantity") == 1, "One at a time, please.");
  const auto kind = Required(FindById(call.realm.world.items, stack->accountItemItemBaseId), "That item is unknown.");
  Require(stack->GetAvailableQuantity() >= 1, "You hold none of those that are not on sale.");
  GenericItemResponseData receipt;
  if (kind->type == "EnergyPack") {
    receipt.energyObtained = Restore(account, Factor(*kind, ItemMetadataName::Energy));
  } else {
    Require(Activate(call.realm, account, *kind), "That item cannot be used here.");
  }
  TakeItems(account, *kind, 1);
  return SuccessWith(receipt);
}

}  // namespace

Routes LabRoutes() { return {{Method::Get, "use-item", UseItem}}; }

}  // namespace wendle::devserver
