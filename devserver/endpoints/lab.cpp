// Using one owned item: the booster lab's tonics and charm, energy packs, and chests, up to 500 at once. Other kinds
// are refused until their screens ask for them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "data/records/account/account_item.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

constexpr std::int64_t MS_PER_HOUR = 3'600'000;
constexpr int MAX_CHESTS_AT_ONCE = 500;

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

// What a chest holds: a primal core for a primal chest (tier II or better for the gilded one), a mana rune for a mana
// chest.
Ref<const ItemBaseObj> ChestContent(Realm& realm, const ItemBaseObj& chest) {
  const bool mana = chest.type == "ManaChest";
  const bool gilded = chest.type == "PrimalChest2";
  std::vector<Ref<const ItemBaseObj>> choices;
  for (const auto& kind : realm.world.items) {
    if (kind->type != (mana ? "ManaCore" : "PrimalCore")) continue;
    if (gilded && !kind->name.ends_with("II") && !kind->name.ends_with("III")) continue;
    choices.push_back(kind);
  }
  return choices.empty() ? nullptr : realm.PickFrom(choices);
}

bool IsChest(const ItemBaseObj& kind) { return kind.type.find("Chest") != std::string::npos; }

Response OpenChests(Call& call, Account& account, const ItemBaseObj& chest, int count) {
  Require(count >= 1 && count <= MAX_CHESTS_AT_ONCE, "Open between 1 and 500 at once.");
  Require(AvailableQuantity(account, chest) >= count, "You hold fewer of those that are not on sale.");
  TakeItems(account, chest, count);
  Grant grant(call.Realm(), account);
  for (int opened = 0; opened < count; ++opened) grant.Item(ChestContent(call.Realm(), chest), 1);
  return SuccessWith(grant.Receipt());
}

Response UseItem(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  const auto stack = Required(FindById(account.accountItems, call.request.Query("id")), "That is not your item.");
  const auto kind = Required(FindById(call.world.items, stack->accountItemItemBaseId), "That item is unknown.");
  if (IsChest(*kind))
    return OpenChests(call, account, *kind, static_cast<int>(std::min<size_t>(call.Count("quantity"), 1000)));
  Require(call.Count("quantity") == 1, "One at a time, please.");
  Require(stack->GetAvailableQuantity() >= 1, "You hold none of those that are not on sale.");
  GenericItemResponseData receipt;
  if (kind->type == "EnergyPack") {
    receipt.energyObtained = Restore(account, Factor(*kind, ItemMetadataName::Energy));
  } else {
    Require(Activate(call.Realm(), account, *kind), "That item cannot be used here.");
  }
  TakeItems(account, *kind, 1);
  return SuccessWith(receipt);
}

}  // namespace

Routes LabRoutes() { return {{Method::Get, "use-item", UseItem}}; }

}  // namespace wendle::devserver
