/*
 * Turns the item stacks of ItemCache into sorted lists of equipment records and caches them. A
 * list is built when it is requested while empty, and each request also cleans up the matching
 * favourites, provided the items belong to the signed-in account. ItemCache drives the refresh: it
 * adopts the account when a full item list arrives and calls RebuildEquipmentLists after
 * rebuilding its own indexes. Lookups by id and the raw core queries go through the same list
 * getters.
 */
#include "session/items/equipment_cache.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

#include "base/lists.h"
#include "data/records/enums/item_enums.h"
#include "session/account/account_cache.h"
#include "session/favourites/equipment_favourites.h"
#include "session/items/item_cache.h"
#include "session/teams/team_draft.h"
#include "session/teams/team_equipment.h"

namespace wendle {
namespace {

template <class Piece>
int RankOf(const Ref<Piece>& piece) {
  return piece->accountItemObj->ItemBase->rank;
}

// Reads each piece's strength once: a core's tier is parsed from its name.
template <class Piece, class Strength>
void SortStrongestFirst(std::vector<Ref<Piece>>& pieces, Strength strengthOf) {
  // The map's descending keys give the order, and pieces of equal strength keep their relative
  // order within a group.
  std::map<decltype(strengthOf(pieces[0])), std::vector<Ref<Piece>>, std::greater<>> groups;
  for (auto& piece : pieces) groups[strengthOf(piece)].push_back(std::move(piece));
  pieces.clear();
  for (auto& [strength, group] : groups) std::ranges::move(group, std::back_inserter(pieces));
}

template <class Core>
std::vector<Ref<Core>> BuildCores(ItemBaseType type) {
  std::vector<Ref<Core>> cores;
  for (const auto& stack : ItemCache::GetAccountItemsByType(type)) {
    if (stack->quantity <= 0) continue;
    auto core = MakeRef<Core>();
    core->ConvertFromAccountItem(stack);
    // A core whose conversion set no accountItemObj is left out, since sorting aside, the lookups
    // and filters below read that field unchecked.
    if (core->accountItemObj) cores.push_back(std::move(core));
  }
  // Tier decides first and grade breaks ties, so tier 3 grade 0 comes before tier 2 grade 9.
  SortStrongestFirst(cores, [](const Ref<Core>& core) { return std::pair(core->GetTierInt(), core->grade); });
  return cores;
}

// The result is in stack order; GetMetaList sorts it once it is in the cache.
std::vector<Ref<MetaObj>> BuildCrystals() {
  std::vector<Ref<MetaObj>> crystals;
  for (const auto& stack : ItemCache::GetAccountItemsByType(ItemBaseType::MetaCrystal)) {
    if (stack->quantity > 0) crystals.push_back(MakeRef<MetaObj>(stack));
  }
  return crystals;
}

template <class Piece>
Ref<Piece> FindPiece(const std::vector<Ref<Piece>>& pieces, const std::string& id) {
  const auto found = std::ranges::find_if(pieces, [&](const auto& piece) { return piece->accountItemObj->id == id; });
  return found == pieces.end() ? nullptr : *found;
}

template <class Core>
std::vector<Ref<Core>> RawCores(const std::vector<Ref<Core>>& cores, int rank, const std::vector<std::string>& saved,
                                const std::vector<std::string>& edited) {
  return Filtered(cores, [&](const Ref<Core>& core) {
    const std::string& id = core->accountItemObj->id;
    // The ids of the team being edited are tested besides the equipped ones, so a core named in
    // either list is held back.
    return core->grade == 0 && RankOf(core) == rank && !Contains(saved, id) && !Contains(edited, id);
  });
}

}  // namespace

void EquipmentCache::AdoptItemsForCurrentAccount() { Instance().itemOwnerId_ = AccountCache::GetAccountWalletId(); }

bool EquipmentCache::HasItemsOfCurrentAccount() {
  // Before the first adoption the owner is an empty optional, which differs from any id, even an
  // empty one.
  return Instance().itemOwnerId_ == AccountCache::GetAccountWalletId();
}

void EquipmentCache::RebuildEquipmentLists() {
  EquipmentCache& self = Instance();
  // All three lists are cleared, but the two core lists alone are refilled here, with their
  // favourites cleaned up on the way. The crystals wait for the next GetMetaList call.
  self.fullPrimalCoreList_.clear();
  self.fullManaCoreList_.clear();
  self.fullMetaList_.clear();
  GetPrimalCoreList();
  GetManaCoreList();
}

std::vector<Ref<PrimalCoreObj>> EquipmentCache::GetPrimalCoreList() {
  auto& cores = Instance().fullPrimalCoreList_;
  // Empty doubles as the sign for "not built", so an account without such cores goes through the
  // build on each request.
  if (cores.empty()) cores = BuildCores<PrimalCoreObj>(ItemBaseType::PrimalCore);
  // The cleanup deletes stored ids missing from this list. Without the ownership check, signing in
  // to another account would test its favourites against the previous account's cores.
  if (HasItemsOfCurrentAccount()) PrimalCoreFavouriteHelper::CleanupUnavailableFavourites(cores);
  return cores;
}

std::vector<Ref<ManaCoreObj>> EquipmentCache::GetManaCoreList() {
  auto& cores = Instance().fullManaCoreList_;
  if (cores.empty()) cores = BuildCores<ManaCoreObj>(ItemBaseType::ManaCore);
  if (HasItemsOfCurrentAccount()) ManaCoreFavouriteHelper::CleanupUnavailableFavourites(cores);
  return cores;
}

std::vector<Ref<MetaObj>> EquipmentCache::GetMetaList() {
  auto& crystals = Instance().fullMetaList_;
  if (crystals.empty()) {
    crystals = BuildCrystals();
    // SortMetaList works on the cached member, so the crystals must be assigned to it first.
    SortMetaList();
  }
  if (HasItemsOfCurrentAccount()) MetaCrystalFavouriteHelper::CleanupUnavailableFavourites(crystals);
  return crystals;
}

std::vector<Ref<ManaCoreObj>> EquipmentCache::ReloadManaCoreList() {
  // Clearing is what forces the rebuild, because a filled list is returned as it stands.
  Instance().fullManaCoreList_.clear();
  return GetManaCoreList();
}

std::vector<Ref<MetaObj>> EquipmentCache::ReloadMetaList() {
  Instance().fullMetaList_.clear();
  return GetMetaList();
}

void EquipmentCache::SortMetaList() { SortStrongestFirst(Instance().fullMetaList_, RankOf<MetaObj>); }

Ref<PrimalCoreObj> EquipmentCache::GetPrimalCoreById(const std::string& primalCoreId) {
  return FindPiece(GetPrimalCoreList(), primalCoreId);
}

Ref<ManaCoreObj> EquipmentCache::GetManaCoreById(const std::string& manaCoreId) {
  // An owned mana core that is not equipped gives null here, unlike the lookups for primal cores
  // and crystals.
  return TeamEquipment::IsEquippedId(manaCoreId) ? FindPiece(GetManaCoreList(), manaCoreId) : nullptr;
}

Ref<MetaObj> EquipmentCache::GetMetaById(const std::string& metaId) { return FindPiece(GetMetaList(), metaId); }

std::vector<Ref<PrimalCoreObj>> EquipmentCache::GetRawPrimalCoresByRarity(int rankIndex) {
  return RawCores(GetPrimalCoreList(), rankIndex, TeamEquipment::GetAllEquippedPrimalCoreIds(),
                  TeamDraft::GetCurrentEditTeamPrimalCoreIds());
}

std::vector<Ref<ManaCoreObj>> EquipmentCache::GetRawManaCoresByRarity(int rankIndex) {
  return RawCores(GetManaCoreList(), rankIndex, TeamEquipment::GetAllEquippedManaCoreIds(),
                  TeamDraft::GetCurrentEditTeamManaCoreIds());
}

}  // namespace wendle
