// The forges: upgrading, resetting, enchanting and salvaging cores, crafting and upgrading crystals, merging scrolls,
// and taking equipment out of the teams.
#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "base/lists.h"
#include "base/text.h"
#include "data/records/requests/forge_requests.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/forging.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

// The refusal in EnchantItem spells this number out in its text, so both must change together.
constexpr int ENCHANT_CRYSTALS = 3;
constexpr int FRAGMENTS_PER_ESSENCE = 10;
constexpr int SHARDS_PER_ESSENCE = 1000;
// Also written into the refusal text in CraftMeta. The limit keeps the products small: 99 essences
// take 990 fragments and 99000 shards.
constexpr int LONGEST_ESSENCE_CRAFT = 99;
constexpr int SCROLL_SALVAGE_DUST = 2;

// Joins two sources into one answer: what the grant has handed out, and pieces made or changed
// outside it. The views are built in Send, so they show each piece as it stands at that moment.
// With no pieces, the receipt goes out alone.
struct Reply {
  Grant grant;
  std::vector<Ref<AccountItemObj>> pieces;

  Response Send(const World& world) {
    GenericItemResponseData data = grant.Receipt();
    for (const auto& piece : pieces) data.obtainedItems.push_back(ItemView(world, *piece));
    return SuccessWith(data);
  }
};

// Kinds carry their type as text, so it is compared with the enum names. After the Require only
// two types are left, which is why the last line may treat everything that is not primal as a mana
// core.
ItemBaseType CoreTypeOf(const Realm& realm, const AccountItemObj& stack) {
  const std::string& type = KindOf(realm, stack).type;
  Require(type == EnumName(ItemBaseType::PrimalCore) || type == EnumName(ItemBaseType::ManaCore),
          "Only cores can be upgraded here.");
  return type == EnumName(ItemBaseType::PrimalCore) ? ItemBaseType::PrimalCore : ItemBaseType::ManaCore;
}

int MaxGrade(const Realm& realm, ItemBaseType core) {
  return core == ItemBaseType::PrimalCore ? realm.world.limits.maxPrimalGrade : realm.world.limits.maxManaCoreGrade;
}

ItemBaseType DustOf(ItemBaseType core) {
  return core == ItemBaseType::PrimalCore ? ItemBaseType::PrimalDust : ItemBaseType::ManaDust;
}

// Adds up the price of each single step, where entry n of the table is the step from grade n to n
// + 1. Raising grade 2 by 3 adds entries 2, 3 and 4. A step outside the table refuses the request.
// Both kinds of core use this table, despite its name.
int DustToRaise(const Realm& realm, int grade, int count) {
  const auto& table = realm.world.tables.primalGradeDustRequiredMap;
  int dust = 0;
  for (int step = grade; step < grade + count; ++step) {
    Require(step >= 0 && step < static_cast<int>(table.size()), "That grade cannot be reached.");
    dust += table[static_cast<std::size_t>(step)];
  }
  return dust;
}

// OwnPiece has to be told which type to expect, but the request gives just an id. The stack is
// therefore looked up first to learn its type, then passed through OwnPiece for the remaining
// checks.
AccountItemObj& OwnCore(Call& call, Account& account) {
  auto& stack = *Required(FindById(account.accountItems, call.request.Query("id")), "You do not own that item.");
  OwnPiece(call.Realm(), account, stack.id, CoreTypeOf(call.Realm(), stack));
  return stack;
}

// Raises a core by one or more grades in a single payment. The grade limit, the table and the dust
// are all checked before anything is taken.
Response UpgradeItem(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  AccountItemObj& core = OwnCore(call, account);
  const ItemBaseType type = CoreTypeOf(call.Realm(), core);
  // A count of zero or less is read as 1.
  const int count = std::max(1, static_cast<int>(call.Count("count")));
  const int grade = GradeOf(core);
  // Reaching the highest grade exactly is allowed: with a limit of 6, grade 4 may rise by 2 but
  // not by 3.
  Require(grade + count <= MaxGrade(call.Realm(), type), "That core cannot rise so far.");
  const int dust = DustToRaise(call.Realm(), grade, count);
  Require(call.Realm(), account, DustOf(type), dust);
  Take(call.Realm(), account, DustOf(type), dust);
  // The grade is stored both as text and as a number, and the two must agree.
  SetMetadata(core, "Grade", FormatNumber(grade + count), static_cast<float>(grade + count));
  if (type == ItemBaseType::PrimalCore) {
    // Keeps the best grade ever reached. ResetItem leaves it alone, and max keeps a weaker core
    // from lowering it.
    int& highest = account.AccountStat->highestPrimalGrade;
    highest = std::max(highest, grade + count);
  }
  Reply reply{Grant(call.Realm(), account), {FindById(account.accountItems, core.id)}};
  return reply.Send(call.world);
}

// Puts a core back to grade 0 and returns dust. The grade must be read before the metadata is
// overwritten, since the refund depends on it.
Response ResetItem(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  AccountItemObj& core = OwnCore(call, account);
  const ItemBaseType type = CoreTypeOf(call.Realm(), core);
  const int grade = GradeOf(core);
  Require(grade > 0, "That core is at its first grade.");
  const auto& refunds = call.world.tables.primalGradeDustObtainedMap;
  // The refund is one entry, not a sum over the steps: grade 3 pays entry 3. A grade past the end
  // of the table pays 0 instead of failing.
  const int refund = grade < static_cast<int>(refunds.size()) ? refunds[static_cast<std::size_t>(grade)] : 0;
  SetMetadata(core, "Grade", "0", 0);
  Grant grant(call.Realm(), account);
  grant.Item(call.world.ItemOfType(EnumName(DustOf(type))), refund);
  return SuccessWith(grant.Receipt());
}

// One or several cores, joined by commas, each the caller's own, unworn, not on sale.
Response SalvageItem(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  const std::vector<std::string> ids = Split(call.request.Query("id"), ',');
  Require(!ids.empty() && !ids.front().empty(), "Nothing to salvage.");
  // The first pass only checks. A core that is refused, even the last one named, stops the request
  // before any other has been destroyed.
  for (const std::string& id : ids) {
    auto& stack = *Required(FindById(account.accountItems, id), "You do not own that item.");
    OwnPiece(call.Realm(), account, id, CoreTypeOf(call.Realm(), stack));
    Require(!IsWorn(account, id), "Take that core out of its teams first.");
  }
  Grant grant(call.Realm(), account);
  for (const std::string& id : ids) {
    const auto stack = FindById(account.accountItems, id);
    if (!stack) continue;  // Named twice.
    const ItemBaseType type = CoreTypeOf(call.Realm(), *stack);
    const std::string& name = KindOf(call.Realm(), *stack).name;
    if (type == ItemBaseType::PrimalCore) {
      const auto kind = Required(FindBy(call.world.primalCores, &PrimalCoreBaseObj::name, name), "Unknown core.");
      Increase(account.AccountStat->salvagePrimalCount);  // A quest counts them.
      grant.Item(call.world.ItemOfType(EnumName(ItemBaseType::PrimalDust)), kind->salvageDustQuantity);
      // Cores of rank 6 give a named item on top of their dust.
      if (KindOf(call.Realm(), *stack).rank == 6) grant.ItemNamed(kind->salvageItemName, kind->salvageItemQuantity);
    } else {
      const auto kind = Required(FindBy(call.world.manaCores, &ManaCoreBaseObj::name, name), "Unknown core.");
      grant.Item(call.world.ItemOfType(EnumName(ItemBaseType::ManaDust)), kind->salvageDustQuantity);
    }
    // Comes last, since the type, the kind and the rank are all read from the stack.
    RemoveStack(account, id);
  }
  return SuccessWith(grant.Receipt());
}

// Spends crystals on an enchant drawn from those the crystal offers. A core that already carries
// one is accepted.
Response EnchantItem(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  AccountItemObj& core = OwnPiece(call.Realm(), account, call.request.Query("id"), ItemBaseType::PrimalCore);
  const auto crystal =
      Required(FindById(call.world.items, call.request.Query("enchantItemBaseId")), "That crystal is unknown.");
  // A crystal and its enchants are joined by the crystal's type, which equals the key of each
  // enchant it can give.
  std::vector<Ref<const PrimalEnchantBaseObj>> choices;
  for (const auto& enchant : call.world.enchants) {
    if (enchant && enchant->key == crystal->type) choices.push_back(enchant);
  }
  // Tested before the crystals are taken, so an item that gives no enchant costs nothing, and
  // PickFrom gets a list with at least one entry.
  Require(!choices.empty(), "That crystal gives no enchant.");
  Require(AvailableQuantity(account, *crystal) >= ENCHANT_CRYSTALS, "You need 3 prime crystals.");
  TakeItems(account, *crystal, ENCHANT_CRYSTALS);
  const PrimalEnchantBaseObj& enchant = *call.Realm().PickFrom(choices);
  SetMetadata(core, "Enchant", enchant.type, enchant.factor);
  Reply reply{Grant(call.Realm(), account), {FindById(account.accountItems, core.id)}};
  return reply.Send(call.world);
}

// Removes the enchant without a price and without giving crystals back.
Response DisenchantItem(Call& call) {
  const auto request = call.Data<GenericItemRequestData>("accountItemId");
  Account& account = call.Caller(request.accountWalletId);
  AccountItemObj& core = OwnPiece(call.Realm(), account, request.accountItemId, ItemBaseType::PrimalCore);
  Require(static_cast<bool>(core.FindMetadata("Enchant")), "That core carries no enchant.");
  DropMetadata(core, "Enchant");
  Reply reply{Grant(call.Realm(), account), {FindById(account.accountItems, core.id)}};
  return reply.Send(call.world);
}

// Accepts any item the caller owns, whatever its type, and does not ask whether it is worn.
Response RemoveEquip(Call& call) {
  const auto request = call.Data<GenericItemRequestData>("accountItemId");
  Account& account = call.Caller(request.accountWalletId);
  const auto piece = Required(FindById(account.accountItems, request.accountItemId), "You do not own that item.");
  TakeOffEverywhere(account, request.accountItemId);
  // The piece comes back in the reply, so that the screen can show what came out of the teams.
  Reply reply{Grant(call.Realm(), account), {piece}};
  return reply.Send(call.world);
}

// An item and its crafting record are tied together by name alone. The result is null for items
// without such a record, so callers wrap it in Required.
Ref<const MetaBaseObj> MetaKindNamed(const Realm& realm, std::string_view name) {
  return FindBy(realm.world.metaBases, &MetaBaseObj::name, name);
}

// The type with "Essence" added must spell a name of ItemBaseType. A kind whose own type is
// "Essence" does not fit this rule, so CraftMeta deals with those before it calls here.
ItemBaseType EssenceOf(const MetaBaseObj& kind) { return ParseEnum<ItemBaseType>(kind.type + "Essence"); }

// Serves two recipes: essences, made in bulk from fragments and shards, and crystals, made one at
// a time from essence and shards. The requested quantity counts for essences alone.
Response CraftMeta(Call& call) {
  const auto request = call.Data<GenericItemBaseRequestData>("itemBaseId");
  Account& account = call.Caller(request.accountWalletId);
  const auto item = Required(FindById(call.world.items, request.itemBaseId), "That kind is unknown.");
  const auto kind = Required(MetaKindNamed(call.Realm(), item->name), "That cannot be crafted.");
  Require(kind->craftable > 0, "That cannot be crafted.");
  Reply reply{Grant(call.Realm(), account), {}};
  if (kind->type == "Essence") {
    const int quantity = request.quantity;
    Require(quantity >= 1 && quantity <= LONGEST_ESSENCE_CRAFT, "Choose between 1 and 99.");
    // Both prices are checked before either is taken, so a lack of shards does not cost the
    // fragments. Five essences need 50 fragments and 5000 shards.
    Require(call.Realm(), account, ItemBaseType::MetaFragment, FRAGMENTS_PER_ESSENCE * quantity);
    RequireShards(account, SHARDS_PER_ESSENCE * quantity);
    Take(call.Realm(), account, ItemBaseType::MetaFragment, FRAGMENTS_PER_ESSENCE * quantity);
    SpendShards(account, SHARDS_PER_ESSENCE * quantity);
    reply.grant.Item(item, quantity);
    return reply.Send(call.world);
  }
  Require(call.Realm(), account, EssenceOf(*kind), kind->essenceRequired);
  RequireShards(account, kind->shardRequired);
  Take(call.Realm(), account, EssenceOf(*kind), kind->essenceRequired);
  SpendShards(account, kind->shardRequired);
  const auto crystal = NewPiece(call.Realm(), account, *item);
  RollTraits(call.Realm(), *crystal, *kind);
  // The crystal was made outside the grant and has to be added here, or the reply would not show
  // it.
  reply.pieces.push_back(crystal);
  return reply.Send(call.world);
}

// Pays first and rolls afterwards, so a failed attempt costs as much as a successful one. On
// success the crystal is changed in place and keeps its id.
Response UpgradeMeta(Call& call) {
  const auto request = call.Data<GenericItemRequestData>("accountItemId");
  Account& account = call.Caller(request.accountWalletId);
  AccountItemObj& crystal = OwnPiece(call.Realm(), account, request.accountItemId, ItemBaseType::MetaCrystal);
  const auto kind = Required(MetaKindNamed(call.Realm(), KindOf(call.Realm(), crystal).name), "Unknown crystal.");
  Require(kind->upgradable > 0, "That crystal cannot be upgraded.");
  Ref<const MetaBaseObj> next;
  // The next grade is the record of the same type whose grade is one higher. If none exists, next
  // stays null and the request is refused below.
  for (const auto& other : call.world.metaBases) {
    if (other && other->type == kind->type && other->grade == kind->grade + 1) next = other;
  }
  const auto nextItem = next ? FindBy(call.world.items, &ItemBaseObj::name, next->name) : nullptr;
  Require(static_cast<bool>(nextItem), "That crystal is at its last grade.");
  Require(call.Realm(), account, EssenceOf(*kind), kind->upgradeEssenceRequired);
  RequireShards(account, kind->upgradeShardRequired);
  Take(call.Realm(), account, EssenceOf(*kind), kind->upgradeEssenceRequired);
  account.shardAmount -= kind->upgradeShardRequired;
  Reply reply{Grant(call.Realm(), account), {}};
  // With a rate of 0.3, a roll of 0.5 fails and one of 0.2 succeeds. The failed reply holds no
  // piece.
  if (call.Realm().random.Float01() > kind->upgradeRate) return reply.Send(call.world);  // A paid roll that failed.
  // Two fields name the item kind and must move together, or the crystal would belong to two
  // grades at once.
  crystal.accountItemItemBaseId = nextItem->id;
  crystal.itemBaseID = nextItem->id;
  RollTraits(call.Realm(), crystal, *next);
  reply.pieces.push_back(FindById(account.accountItems, crystal.id));
  return reply.Send(call.world);
}

// A worn crystal is refused, so no team is left pointing at a piece that is gone.
Response SalvageMeta(Call& call) {
  const auto request = call.Data<GenericItemRequestData>("accountItemId");
  Account& account = call.Caller(request.accountWalletId);
  AccountItemObj& crystal = OwnPiece(call.Realm(), account, request.accountItemId, ItemBaseType::MetaCrystal);
  const auto kind = Required(MetaKindNamed(call.Realm(), KindOf(call.Realm(), crystal).name), "Unknown crystal.");
  Require(kind->salvagable > 0, "That crystal cannot be salvaged.");
  Require(!IsWorn(account, crystal.id), "Take that crystal out of its teams first.");
  Grant grant(call.Realm(), account);
  grant.Item(call.world.ItemOfType(EnumName(EssenceOf(*kind))), kind->salvageReturn);
  // The id is taken from the request because crystal refers to the very stack being removed; it
  // must not be used after this call.
  RemoveStack(account, request.accountItemId);
  return SuccessWith(grant.Receipt());
}

// Makes one scroll whose part is drawn by weight. Several records may share the scroll's name,
// each with its own part and rate.
Response MergeScroll(Call& call) {
  const auto request = call.Data<GenericItemBaseRequestData>("itemBaseId");
  Account& account = call.Caller(request.accountWalletId);
  const auto item = Required(FindById(call.world.items, request.itemBaseId), "That scroll is unknown.");
  Require(item->type == EnumName(ItemBaseType::MorphScroll), "That is not a scroll.");
  std::vector<Ref<const ScrollBaseObj>> results;
  for (const auto& result : call.world.scrolls) {
    // Records with a rate of 0 cannot be drawn. A scroll that has no others is refused before dust
    // or shards are spent.
    if (result && result->name == item->name && result->rate > 0) results.push_back(result);
  }
  Require(!results.empty(), "That scroll is made with a creature.");
  const int dust = call.world.limits.scrollMergeSpiritDustRequired;
  const int shards = call.world.limits.scrollMergeShardRequired;
  Require(call.Realm(), account, ItemBaseType::SpiritDust, dust);
  RequireShards(account, shards);
  Take(call.Realm(), account, ItemBaseType::SpiritDust, dust);
  SpendShards(account, shards);

  const int total =
      std::accumulate(results.begin(), results.end(), 0, [](int sum, const auto& r) { return sum + r->rate; });
  int roll = call.Realm().random.Int(0, total);
  // The last result stands in if the loop ends without a choice, as it would for a roll equal to
  // the total.
  const ScrollBaseObj* chosen = results.back().Get();
  // Each rate is taken off the roll until it falls below zero. With rates 50, 30 and 20, a roll of
  // 60 drops to 10, then to -20, and picks the second.
  for (const auto& result : results) {
    if ((roll -= result->rate) < 0) {
      chosen = result.Get();
      break;
    }
  }
  const auto scroll = NewPiece(call.Realm(), account, *item);
  SetMetadata(*scroll, "Part", chosen->partId, 0);
  Reply reply{Grant(call.Realm(), account), {scroll}};
  return reply.Send(call.world);
}

// Pays the same dust for any scroll, whichever part it carries.
Response SalvageScroll(Call& call) {
  Account& account = call.CallerIn("accountWalletId");
  const std::string id = call.request.Query("id");
  OwnPiece(call.Realm(), account, id, ItemBaseType::MorphScroll);
  Grant grant(call.Realm(), account);
  grant.Item(call.world.ItemOfType(EnumName(ItemBaseType::SpiritDust)), SCROLL_SALVAGE_DUST);
  RemoveStack(account, id);
  return SuccessWith(grant.Receipt());
}

}  // namespace

// The Get entries are not mere reads: they spend dust or crystals and destroy pieces, so repeating
// a call acts again. Their handlers take arguments from the query, those under Post from the
// request data, so a handler moved to the other method needs its reading changed too.
Routes ForgeRoutes() {
  return {
      {Method::Get, "upgrade-item", UpgradeItem},        {Method::Get, "reset-item", ResetItem},
      {Method::Get, "salvage-item", SalvageItem},        {Method::Get, "enchant-item", EnchantItem},
      {Method::Post, "disenchant-item", DisenchantItem}, {Method::Post, "remove-equip", RemoveEquip},
      {Method::Post, "craft-meta", CraftMeta},           {Method::Post, "upgrade-meta", UpgradeMeta},
      {Method::Post, "salvage-meta", SalvageMeta},       {Method::Post, "merge-scroll", MergeScroll},
      {Method::Get, "salvage-scroll", SalvageScroll},
  };
}

}  // namespace wendle::devserver
