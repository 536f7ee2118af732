// The spirit work on one creature: refining its grade, crafting a scroll from it, morphing and unmorphing its parts,
// and trading its training with another creature.
#include <algorithm>
#include <string>

#include "base/text.h"
#include "data/records/replies/creature_replies.h"
#include "data/records/requests/forge_requests.h"
#include "data/rules/morph_extraction_helper.h"
#include "data/rules/skill_desc_helper.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/spirit_work.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

// Each handler first finds the account and creature and checks every condition and cost, and only
// then takes the payment and changes records. Keep that order: nothing here gives back what was
// taken, so a refusal halfway would leave a half-paid account. CraftScroll and ExtractMorphPart
// both make their scroll through NewScroll, which writes the part into the item's metadata;
// MorphPart reads it back and sets morphPartId, which extraction clears again. RefineSpirit raises
// the grade, and TransferExp swaps progress between two creatures of one account.
constexpr int SPIRIT_DUST_PER_CRAFT = 5;
// Looked up by item name, not by type, so it has to match the catalogue's name exactly. Crafted
// scrolls all share this kind and differ only in their metadata.
constexpr auto GENERIC_SCROLL = "Morph Scroll";

// Turns a missing kind into a refusal, so callers get a reference they need not test. Call it
// before any payment.
const ItemBaseObj& KindOfType(const World& world, std::string_view type) {
  return *Required(world.ItemOfType(type), "That item is not sold in this world.");
}

// Searches the given account alone, so another player's creature is refused just like an unknown
// id. The reference is to the stored creature, and changes through it last.
Zibo& OwnZibo(const Account& account, const std::string& ziboId) {
  return *Required(account.FindZibo(ziboId), "That is not your Zibo.");
}

// A stack of one that carries the part it teaches.
Ref<AccountItemObj> NewScroll(Realm& realm, Account& account, const ItemBaseObj& kind, const std::string& partId) {
  auto metadata = MakeRef<AccountItemMetadataObjList>();
  // MorphPart looks for this entry by the same name, "Part"; change both together.
  metadata->items.push_back(MakeRef<AccountItemMetadataObj>(AccountItemMetadataObj{.name = "Part", .value = partId}));
  // A scroll gets a stack of its own even if the account holds others of that kind, because they
  // may teach different parts.
  const auto stack = MakeRef<AccountItemObj>(AccountItemObj{.id = realm.NewId("item"),
                                                            .quantity = 1,
                                                            .accountItemItemBaseId = kind.id,
                                                            .accountItemAccountWalletId = account.id,
                                                            .ItemMetadatas = metadata});
  account.accountItems.push_back(stack);
  return ItemView(realm.world, *stack);
}

// An item without the entry gives an empty text instead of a refusal, so the caller has to check
// what it gets.
std::string MetadataValue(const AccountItemObj& item, std::string_view name) {
  const auto entry = item.ItemMetadatas.OrEmpty().GetMetadataByName(std::string(name));
  return entry ? entry->value : std::string();
}

// The grade goes up by one while level and experience start over, so the creature must climb to
// the highest level again before the next refinement.
Response RefineSpirit(Call& call) {
  const World& world = call.world;
  const auto request = call.Data<GenericZiboRequestData>();
  Account& account = call.Caller(request.accountWalletId);
  Zibo& zibo = OwnZibo(account, request.ziboId);
  Require(zibo.spiritGrade < world.limits.maxSpiritGrade, "That Zibo's spirit is already at its peak.");
  Require(zibo.level >= world.limits.maxLevel, "That Zibo has not reached the highest level yet.");
  const ItemBaseObj& stone = KindOfType(world, "SpiritStone");
  // Both prices are worked out from the grade before it is raised: a step from 2 to 3 is priced
  // with 2.
  const int stones = StonesToRefine(world, zibo.spiritGrade, zibo.tier);
  const int shards = ShardsToRefine(world, zibo.spiritGrade);
  Require(AvailableQuantity(account, stone) >= stones, "Not enough Spirit Stones.");
  Require(account.shardAmount >= shards, "Not enough Shards.");

  TakeItems(account, stone, stones);
  account.shardAmount -= shards;  // The temple's spending counts toward no quest.
  zibo.spiritGrade += 1;
  zibo.level = 1;
  zibo.exp = 0;
  return Success();
}

// The creature is only read: it is not used up and its parts stay as they are. What is paid is
// essences, Spirit Scrolls and shards, for one scroll with a part picked from the creature and
// five Spirit Dust.
Response CraftScroll(Call& call) {
  const World& world = call.world;
  const auto request = call.Data<GenericZiboRequestData>();
  Realm& realm = call.Realm();
  Account& account = call.Caller(request.accountWalletId);
  const Zibo& zibo = OwnZibo(account, request.ziboId);
  Require(!world.IsStarter(zibo.id), "A starter Zibo cannot be crafted into a scroll.");
  Require(zibo.spiritGrade >= 1, "That Zibo needs spirit grade 1.");
  const auto essences = EssencesToCraft(world, zibo);
  for (const auto& [type, amount] : essences) {
    Require(AvailableQuantity(account, KindOfType(world, type)) >= amount, "Not enough essence.");
  }
  const ItemBaseObj& spiritScroll = KindOfType(world, "SpiritScroll");
  const int scrolls = world.limits.scrollCraftSpiritScrollRequired;
  const int shards = world.limits.scrollCraftShardRequired;
  Require(AvailableQuantity(account, spiritScroll) >= scrolls, "Not enough Spirit Scrolls.");
  Require(account.shardAmount >= shards, "Not enough Shards.");
  const auto kind = Required(FindBy(world.items, &ItemBaseObj::name, std::string(GENERIC_SCROLL)),
                             "No scroll can be crafted in this world.");
  Require(!zibo.parts.empty(), "That Zibo has no parts to teach.");
  // Picked before the payment, so that a failed pick costs nothing.
  const auto taught = Required(realm.PickFrom(zibo.parts), "That Zibo has no parts to teach.");

  for (const auto& [type, amount] : essences) TakeItems(account, KindOfType(world, type), amount);
  TakeItems(account, spiritScroll, scrolls);
  SpendShards(account, shards);
  Grant grant(realm, account);
  GenericItemResponseData receipt;
  // The scroll holds the id that GetPartId gives for 1, not necessarily the id as the creature
  // carries it.
  receipt.obtainedItems.push_back(NewScroll(realm, account, *kind, SkillDescHelper::GetPartId(taught->id, 1)));
  grant.Item(world.ItemOfType("SpiritDust"), SPIRIT_DUST_PER_CRAFT);
  // The scroll was added without the grant, so the grant's receipt lists only the dust. The two
  // are joined here, scroll first.
  for (const auto& dust : grant.Receipt().obtainedItems) receipt.obtainedItems.push_back(dust);
  return SuccessWith(receipt);
}

Response MorphPart(Call& call) {
  const World& world = call.world;
  const auto request = call.Data<MorphPartRequestData>();
  Account& account = call.Caller(request.accountWalletId);
  Zibo& zibo = OwnZibo(account, request.ziboId);
  const auto scroll = Required(FindById(account.accountItems, request.accountItemId), "That is not your scroll.");
  const auto kind = FindById(world.items, scroll->accountItemItemBaseId);
  Require(kind && kind->type == "MorphScroll", "That is not a morph scroll.");
  // The account can hold a scroll of which no copy is free to use, so owning the stack is not
  // enough.
  Require(scroll->GetAvailableQuantity() > 0, "That scroll is on sale.");
  const std::string partId = MetadataValue(*scroll, "Part");
  const auto taught = Required(PartBaseOf(world, partId), "That scroll teaches no known part.");
  // The scroll decides which part is changed: the request names only the creature and the scroll,
  // and the part is found by the taught part's type.
  const auto part = Required(PartAt(zibo, EnumName(taught->partType)), "That Zibo has no such part.");
  const int allowed = MorphAllowance(world, zibo.spiritGrade, zibo.tier);
  const int morphed = MorphedParts(zibo);
  const bool replaces = !Trim(part->morphPartId).empty();
  // With an allowance of 2 and 2 parts morphed, a third part is refused but one of the two may be
  // morphed anew. With 3 morphed, over the allowance, even a replacement is refused.
  Require(morphed <= allowed && (morphed < allowed || replaces), "That Zibo cannot take another morph.");

  scroll->quantity -= 1;
  // An empty stack is removed, not kept at zero. The local reference keeps the scroll alive while
  // its id is being used.
  if (scroll->quantity <= 0) EraseById(account.accountItems, scroll->id);
  // A morph that was there before is overwritten, and no scroll is given back for it.
  part->morphPartId = partId;
  return Success();
}

Response ExtractMorphPart(Call& call) {
  const World& world = call.world;
  const auto request = call.Data<ExtractMorphPartRequestData>();
  Realm& realm = call.Realm();
  Account& account = call.Caller(request.accountWalletId);
  Zibo& zibo = OwnZibo(account, request.ziboId);
  const auto part = Required(PartWithId(zibo, request.sourcePartId), "That Zibo has no such part.");
  Require(!Trim(part->morphPartId).empty(), "That part carries no morph.");
  // The client says which morph it believes is there, so that a stale screen cannot pull out a
  // different one.
  Require(part->morphPartId == request.expectedMorphId, "That part's morph has changed. Refresh your account.");
  const auto scrollName = MorphExtractionHelper::ResolveScrollName(PartBaseOf(world, part->morphPartId), world.scrolls);
  const auto kind = scrollName ? FindBy(world.items, &ItemBaseObj::name, *scrollName) : nullptr;
  // The scroll must be of the type that MorphPart accepts, or the extracted morph could not be
  // applied again.
  Require(kind && kind->type == "MorphScroll", "Matching scroll unavailable");
  const ItemBaseObj& spiritScroll = KindOfType(world, "SpiritScroll");
  Require(AvailableQuantity(account, spiritScroll) >= 1, "Requires 1 Spirit Scroll");
  Require(account.shardAmount >= MorphExtractionHelper::ShardCost, "Insufficient Shards");

  TakeItems(account, spiritScroll, 1);
  SpendShards(account, MorphExtractionHelper::ShardCost);
  ExtractMorphPartResponseData receipt;
  receipt.obtainedItems.push_back(NewScroll(realm, account, *kind, part->morphPartId));
  receipt.ziboId = zibo.id;
  receipt.sourcePartId = part->id;
  receipt.morphPartId = part->morphPartId;
  // Cleared last, because the new scroll and the receipt both read it above.
  part->morphPartId.clear();
  return SuccessWith(receipt);
}

// A crystal without a level entry counts as 0, which TransferExp finds too weak for creatures of
// level 1 and up.
float CrystalLevel(const ItemBaseObj& crystal) {
  const auto level = crystal.metadatas.OrEmpty().GetItemBaseMetadataByName(ItemMetadataName::Level);
  return level ? level->factor : 0;
}

// The two creatures trade their level, experience and spirit grade; the stones make up the difference of the grades.
Response TransferExp(Call& call) {
  const World& world = call.world;
  const auto request = call.Data<TransferExpRequestData>();
  Realm& realm = call.Realm();
  Account& account = call.Caller(request.accountWalletId);
  Zibo& from = OwnZibo(account, request.fromZiboId);
  Zibo& to = OwnZibo(account, request.toZiboId);
  Require(from.id != to.id, "Choose two different Zibos.");
  const auto crystal = Required(FindById(world.items, request.itemBaseId), "That crystal is unknown.");
  Require(crystal->type == "TransCrystal", "That is not a transfusion crystal.");
  Require(AvailableQuantity(account, *crystal) >= 1, "You hold no such crystal.");
  const bool spirited = from.spiritGrade > 0 || to.spiritGrade > 0;
  const float reach = CrystalLevel(*crystal);
  // For ungraded creatures of levels 30 and 12 the crystal must reach 30. If either has a spirit
  // grade, it must also reach the world's highest level, however low the two stand now.
  Require(reach >= static_cast<float>(std::max(from.level, to.level)) &&
              (!spirited || reach >= static_cast<float>(world.limits.maxLevel)),
          "That crystal is too weak for these Zibos.");
  const ItemBaseObj& stone = KindOfType(world, "SpiritStone");
  // Worked out before the swap, while each grade is still with its own tier. A positive number is
  // a price, a negative one is a refund granted at the end, and without any grades it is 0.
  const int stones = spirited ? StonesToTrade(world, from.spiritGrade, to.spiritGrade, from.tier, to.tier) : 0;
  Require(stones <= 0 || AvailableQuantity(account, stone) >= stones, "Not enough Spirit Stones.");

  TakeItems(account, *crystal, 1);
  TakeItems(account, stone, stones);
  std::swap(from.level, to.level);
  std::swap(from.exp, to.exp);
  std::swap(from.spiritGrade, to.spiritGrade);
  // Taken after the swaps, so the client gets the new state of both.
  TransferExpResponseData receipt{.fromZiboExtData = ProgressOf(account, from),
                                  .toZiboExtData = ProgressOf(account, to)};
  if (stones < 0) {
    // The client adds returned stones to a stack it holds; only a new stack needs telling.
    const bool hadStack = FindBy(account.accountItems, &AccountItemObj::accountItemItemBaseId, stone.id) != nullptr;
    // hadStack has to be read before this grant, which may itself create the stack.
    Grant grant(realm, account);
    grant.Item(world.ItemOfType("SpiritStone"), -stones);
    if (!hadStack) receipt.obtainedItems = grant.Receipt().obtainedItems;
  }
  return SuccessWith(receipt);
}

}  // namespace

Routes SpiritRoutes() {
  return {{Method::Post, "refine-spirit", RefineSpirit},
          {Method::Post, "craft-scroll", CraftScroll},
          {Method::Post, "morph-part", MorphPart},
          {Method::Post, "extract-morph-part", ExtractMorphPart},
          {Method::Post, "transfer-exp", TransferExp}};
}

}  // namespace wendle::devserver
