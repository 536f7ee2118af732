/*
 * Checks and edits the pieces that the forges work on. A piece is an item stack of an account; its
 * grade and rolled traits sit in named metadata entries, while teams refer to it by id in
 * comma-separated slot texts. OwnPiece and the Require functions change nothing, and Take and the
 * metadata functions do no checking of their own, so a caller finishes all its checks before its
 * first change. Counts and payments of materials go through the inventory rules.
 */
#include "devserver/rules/forging.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "devserver/core/refusal.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

const ItemBaseObj& FirstOfType(const Realm& realm, ItemBaseType type) {
  return *Required(realm.world.ItemOfType(EnumName(type)), "That material is unknown.");
}

// Compares whole ids, because a plain text search would find "item-1" inside "item-12".
bool SlotsHold(const std::string& slots, std::string_view stackId) {
  const auto ids = Split(slots, ',');
  return std::ranges::find(ids, stackId) != ids.end();
}

// The slot is overwritten, not erased, so that the slots after it keep their positions: "a,b,c"
// without "b" becomes "a,null,c".
std::string WithoutPiece(const std::string& slots, std::string_view stackId) {
  auto ids = Split(slots, ',');
  for (auto& id : ids) {
    if (id == stackId) id = "null";
  }
  return Join(ids, ",");
}

}  // namespace

const ItemBaseObj& KindOf(const Realm& realm, const AccountItemObj& stack) {
  return *Required(FindById(realm.world.items, stack.GetItemBaseId()), "That item is unknown.");
}

// The quantity is tested as well as the id, since TakeItems can leave a stack of zero in the list.
// The result is the account's own object, so edits through it change the account at once.
AccountItemObj& OwnPiece(const Realm& realm, Account& account, std::string_view stackId, ItemBaseType type) {
  const auto stack = Required(FindById(account.accountItems, stackId), "You do not own that item.");
  Require(stack->quantity > 0, "You do not own that item.");
  Require(KindOf(realm, *stack).type == EnumName(type), "That item cannot be used here.");
  // A single unit on sale blocks the whole stack, so that a listed piece cannot change under its
  // bidders.
  Require(stack->quantityOnSale <= 0, "That item is on sale.");
  return *stack;
}

bool IsWorn(const Account& account, std::string_view stackId) {
  return std::ranges::any_of(account.accountTeams, [stackId](const auto& team) {
    return team && (SlotsHold(team->primalCoreIds, stackId) || SlotsHold(team->metaIds, stackId) ||
                    SlotsHold(team->manaCoreIds, stackId));
  });
}

void TakeOffEverywhere(Account& account, std::string_view stackId) {
  for (const auto& team : account.accountTeams) {
    if (!team) continue;
    team->primalCoreIds = WithoutPiece(team->primalCoreIds, stackId);
    team->metaIds = WithoutPiece(team->metaIds, stackId);
    team->manaCoreIds = WithoutPiece(team->manaCoreIds, stackId);
  }
}

// The grade is kept as a float, so it is rounded and not cut off: 2.9999 reads as 3.
int GradeOf(const AccountItemObj& piece) { return RoundToInt(piece.FindMetadata("Grade").OrEmpty().factor); }

void SetMetadata(AccountItemObj& piece, std::string_view name, std::string value, float factor) {
  if (!piece.ItemMetadatas) piece.ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
  if (const auto entry = piece.FindMetadata(name)) {
    entry->value = std::move(value);
    entry->factor = factor;
    return;
  }
  piece.ItemMetadatas->items.push_back(MakeRef<AccountItemMetadataObj>(
      AccountItemMetadataObj{.name = std::string(name), .value = std::move(value), .factor = factor}));
}

// Removes every entry of that name, where SetMetadata touches just one; RollTraits needs this
// because it writes several entries under the same name.
void DropMetadata(AccountItemObj& piece, std::string_view name) {
  if (!piece.ItemMetadatas) return;
  std::erase_if(piece.ItemMetadatas->items, [name](const auto& entry) { return entry && entry->name == name; });
}

// Counts only the first stack of the kind, less what is on sale. Take draws on that same stack, so
// a passed check covers the payment.
int Held(const Realm& realm, const Account& account, ItemBaseType type) {
  return AvailableQuantity(account, FirstOfType(realm, type));
}

void Take(const Realm& realm, Account& account, ItemBaseType type, int quantity) {
  TakeItems(account, FirstOfType(realm, type), quantity);
}

void Require(const Realm& realm, const Account& account, ItemBaseType type, int quantity) {
  Require(Held(realm, account, type) >= quantity, "You do not have enough materials.");
}

void RequireShards(const Account& account, int shards) {
  Require(account.shardAmount >= shards, "You do not have enough shards.");
}

// Makes a separate stack even if the account already holds that kind, because metadata belongs to
// the stack. Unlike Grant, it keeps no receipt and adds no starting Grade entry.
Ref<AccountItemObj> NewPiece(Realm& realm, Account& account, const ItemBaseObj& kind) {
  return account.accountItems.emplace_back(
      MakeRef<AccountItemObj>(AccountItemObj{.id = realm.NewId("item"),
                                             .quantity = 1,
                                             .accountItemItemBaseId = kind.id,
                                             .accountItemAccountWalletId = account.id}));
}

// Drops the whole stack whatever its quantity. A reference from OwnPiece may dangle afterwards
// unless another Ref still holds the piece.
void RemoveStack(Account& account, std::string_view stackId) {
  std::erase_if(account.accountItems, [stackId](const auto& stack) { return stack && stack->id == stackId; });
}

void RollTraits(Realm& realm, AccountItemObj& crystal, const MetaBaseObj& kind) {
  DropMetadata(crystal, "Traits");
  DropMetadata(crystal, "Specials");
  std::vector<Ref<const MetaTraitBaseObj>> traits, specials;
  // The value_or call yields a copy that lives as long as the loop, and a kind without traits
  // gives an empty one.
  for (const auto& trait : kind.metaTraitBases.OrEmpty().items.value_or(std::vector<Ref<MetaTraitBaseObj>>{})) {
    if (trait) (trait->category == "Specials" ? specials : traits).push_back(trait);
  }
  // Draws without replacement, so one trait entry cannot come up twice. A short pool ends the draw
  // early: asking 4 of a pool of 3 gives 3.
  const auto roll = [&](std::vector<Ref<const MetaTraitBaseObj>>& pool, int count, const char* category) {
    for (int slot = 0; slot < count && !pool.empty(); ++slot) {
      const int pick = realm.random.Int(0, static_cast<int>(pool.size()));
      const MetaTraitBaseObj& trait = *pool[static_cast<std::size_t>(pick)];
      crystal.ItemMetadatas->items.push_back(MakeRef<AccountItemMetadataObj>(AccountItemMetadataObj{
          .name = category, .value = trait.type, .factor = realm.random.Float(trait.minFactor, trait.maxFactor)}));
      pool.erase(pool.begin() + pick);
    }
  };
  // The roll writes through this list without a test, so it must exist first.
  if (!crystal.ItemMetadatas) crystal.ItemMetadatas = MakeRef<AccountItemMetadataObjList>();
  roll(traits, kind.traitsNo, "Traits");
  roll(specials, kind.specialsNo, "Specials");
}

}  // namespace wendle::devserver
