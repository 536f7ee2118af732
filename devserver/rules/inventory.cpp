/*
 * Moves items, currencies and points into and out of an account. The functions that take or spend
 * trust their caller to have checked the balance. Grant changes the account and its receipt side
 * by side, and its item methods all end in AddTo, which keeps the two in step. Equipment gets a
 * stack for each piece, while other goods gather in the first stack of their kind.
 */
#include "devserver/rules/inventory.h"

#include <cstdint>
#include <utility>

#include "data/records/progression/json_array.h"
#include "data/records/progression/progression.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

constexpr std::int64_t MAIL_LIFETIME = 30 * MS_PER_DAY;

// Finds the first stack only, or null when the account has none of the kind.
Ref<AccountItemObj> StackOf(const Account& account, const ItemBaseObj& kind) {
  return FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, kind.id);
}

bool IsCore(const ItemBaseObj& kind) {
  return kind.type == EnumName(ItemBaseType::PrimalCore) || kind.type == EnumName(ItemBaseType::ManaCore);
}

bool IsEquipment(const ItemBaseObj& kind) { return IsCore(kind) || kind.type == EnumName(ItemBaseType::MetaCrystal); }

}  // namespace

int AvailableQuantity(const Account& account, const ItemBaseObj& kind) {
  return StackOf(account, kind).OrEmpty().GetAvailableQuantity();
}

void TakeItems(Account& account, const ItemBaseObj& kind, int quantity) {
  // The test also protects the lookup: a cost of 0 is fine for an account with no such stack. A
  // stack that is used up stays in the list with quantity 0.
  if (quantity > 0) StackOf(account, kind)->quantity -= quantity;
}

void SpendShards(Account& account, int shards) {
  account.shardAmount -= shards;
  Tally(account, "SpendShard", shards);
}

void SpendGems(Account& account, int gems) {
  account.gemAmount -= gems;
  Tally(account, "SpendGem", gems);
}

void Grant::Shards(int amount) {
  Increase(account_.shardAmount, amount);
  Increase(receipt_.shardObtained, amount);
}

void Grant::Gems(int amount) {
  Increase(account_.gemAmount, amount);
  Increase(receipt_.gemObtained, amount);
}

void Grant::HunterPoints(int amount) {
  AddHunterPoints(realm_, account_, amount);
  Increase(receipt_.hunterPointsObtained, amount);
}

// The saved points are progress within the current level, and each table entry is the price of
// leaving that level. With a table of 100 and 200, a player at level 0 with 50 points who gains
// 300 has 350, pays 100 and then 200, and ends at level 2 with 50.
void Grant::SeasonPoints(int amount) {
  if (amount <= 0) return;
  AccountStatObj& stat = *account_.AccountStat;
  const std::vector<int>& table = realm_.world.tables.seasonExpRequiredMap;
  const int maxLevel = realm_.world.limits.maxSeasonLevel;
  int points = SaturatingAdd(stat.seasonPoint, amount);
  // The range tests stand before the table lookup, so a level outside the table stops the climb
  // instead of reading past it.
  while (stat.seasonLevel < maxLevel && stat.seasonLevel >= 0 && static_cast<size_t>(stat.seasonLevel) < table.size() &&
         points >= table[stat.seasonLevel]) {
    points -= table[stat.seasonLevel];
    ++stat.seasonLevel;
  }
  // Points left over at the top level are dropped, though the receipt still reports the full
  // amount.
  stat.seasonPoint = stat.seasonLevel >= maxLevel ? 0 : points;
  Increase(receipt_.seasonPointsObtained, amount);
}

// The season and the arena profile each keep their own count, so both must be raised together.
void Grant::Valor(int amount) {
  if (amount <= 0) return;
  Increase(account_.AccountStat->seasonValor, amount);
  Increase(account_.ArenaProfile->valorPoints, amount);
  Increase(receipt_.valorObtained, amount);
}

void Grant::ProfileIcon(const std::string& iconId) {
  // The early return also keeps an icon that is already owned off the receipt.
  if (iconId.empty() || FindBy(account_.accountProfileIcons, &AccountProfileIconObj::profileIconId, iconId)) return;
  account_.accountProfileIcons.push_back(MakeRef<AccountProfileIconObj>(AccountProfileIconObj{
      .id = realm_.NewId("icon"), .accountWalletID = account_.id, .profileIconId = iconId, .timestamp = realm_.Now()}));
  receipt_.profileIconsObtained.push_back(iconId);
}

void Grant::Item(const Ref<const ItemBaseObj>& kind, int quantity) {
  if (!kind || quantity <= 0) return;
  if (IsEquipment(*kind)) {
    // Metadata belongs to a stack, so three cores become three stacks of one, each able to change
    // alone.
    for (int piece = 0; piece < quantity; ++piece) AddTo(*NewStack(*kind), 1);
    return;
  }
  const auto stack = StackOf(account_, *kind);
  AddTo(stack ? *stack : *NewStack(*kind), quantity);
}

// Without metadata there is nothing to preserve, and the ordinary path may merge the goods.
// Otherwise the whole quantity goes into one new stack.
void Grant::ItemAsHeld(const AccountItemObj& held, const Ref<const ItemBaseObj>& kind, int quantity) {
  if (!held.ItemMetadatas || held.ItemMetadatas->items.empty()) return Item(kind, quantity);
  if (!kind || quantity <= 0) return;
  const auto stack = NewStack(*kind);
  // A fresh list replaces the Grade entry that NewStack gives a core, which would otherwise stand
  // beside the copied one.
  stack->ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
  for (const auto& entry : held.ItemMetadatas->items) {
    if (!entry) continue;
    // The entry is copied so that later changes to this piece do not reach the piece it came from.
    auto copy = MakeRef<AccountItemMetadataObj>(*entry);
    copy->id = realm_.NewId("metadata");
    copy->accountitemID = stack->id;
    stack->ItemMetadatas->items.push_back(std::move(copy));
  }
  AddTo(*stack, quantity);
}

void Grant::ItemNamed(std::string_view name, int quantity) {
  Item(FindBy(realm_.world.items, &ItemBaseObj::name, name), quantity);
}

// Currency keys other than the two named here give nothing, as do item names that the world does
// not know.
void Grant::Bundle(std::string_view bundle) {
  for (const auto& reward : ProgressionJsonHelper::FromJsonArray<ProgressionRewardBundleObj>(bundle)) {
    if (reward.IsItem()) {
      ItemNamed(reward.key, reward.quantity);
    } else if (reward.key == "Shard") {
      Shards(reward.quantity);
    } else if (reward.key == "RainbowGem") {
      Gems(reward.quantity);
    }
  }
}

// The quantity is left for AddTo to fill in. The account's item list grows here, so do not grant
// while looping over it.
Ref<AccountItemObj> Grant::NewStack(const ItemBaseObj& kind) {
  const auto stack = MakeRef<AccountItemObj>(AccountItemObj{
      .id = realm_.NewId("item"), .accountItemItemBaseId = kind.id, .accountItemAccountWalletId = account_.id});
  if (IsCore(kind)) {
    stack->ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
    stack->ItemMetadatas->items.push_back(MakeRef<AccountItemMetadataObj>(AccountItemMetadataObj{.name = "Grade"}));
  }
  return account_.accountItems.emplace_back(stack);
}

void Grant::AddTo(AccountItemObj& stack, int quantity) {
  Increase(stack.quantity, quantity);
  auto gain = FindById(receipt_.obtainedItems, stack.id);
  if (!gain) {
    gain = receipt_.obtainedItems.emplace_back(ItemView(realm_.world, stack));
    // The view shows the whole stack, but the receipt counts gains only. A stack of 10 that gains
    // 3 and then 2 holds 15, and its one receipt line says 5.
    gain->quantity = 0;
  }
  Increase(gain->quantity, quantity);
}

void SendMail(Realm& realm, Account& account, AccountMailObj mail) {
  mail.id = realm.NewId("mail");
  mail.accountWalletID = account.id;
  mail.timestamp = realm.Now();
  mail.expiryDate = realm.Now() + MAIL_LIFETIME;
  mail.active = 1;
  // New mail goes to the front, so the list runs from newest to oldest.
  account.accountMails.insert(account.accountMails.begin(), MakeRef<AccountMailObj>(std::move(mail)));
}

}  // namespace wendle::devserver
