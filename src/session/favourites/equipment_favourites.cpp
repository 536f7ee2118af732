/*
 * Keeps an ordered list of starred item stack ids for each equipment type, stored as text in the
 * preferences. Queries read and parse that text afresh, so the preferences are the one state that
 * calls share. Changes build a new list and pass it to SaveFavouriteIds with a reason.
 * GetSanitizedFavouriteIds is the core: it drops ids missing from the owned pieces and trims to
 * the limit, and counting, cleanup, sorting and filtering build on it.
 */
#include "session/favourites/equipment_favourites.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "base/lists.h"
#include "session/favourites/favourite_store.h"

namespace wendle {
namespace {

using Ids = std::vector<std::string>;

// The primary template holds null names, so a new piece type needs its own specialization here,
// ahead of its first use.
template <class Piece>
constexpr FavouriteStore STORE{};
template <>
constexpr FavouriteStore STORE<PrimalCoreObj>{"PrimalCoreFavouriteHelper", "PRIMAL_CORE_FAVOURITES"};
template <>
constexpr FavouriteStore STORE<ManaCoreObj>{"ManaCoreFavouriteHelper", "MANA_CORE_FAVOURITES"};
template <>
constexpr FavouriteStore STORE<MetaObj>{"MetaCrystalFavouriteHelper", "META_CRYSTAL_FAVOURITES"};

template <class Piece>
bool HasId(const Ref<Piece>& piece) {
  return piece && piece->accountItemObj && !piece->accountItemObj->id.empty();
}

// The views point into the pieces' own id strings, so the set must not outlive the pieces.
template <class Piece>
std::unordered_set<std::string_view> OwnedIds(std::span<const Ref<Piece>> pieces) {
  std::unordered_set<std::string_view> ids;
  for (const auto& piece : pieces) {
    if (HasId(piece)) ids.insert(piece->accountItemObj->id);
  }
  return ids;
}

// Marking moves a favourite to the end of the list.
bool Mark(Ids& ids, const std::string& id) {
  // Erasing first lets a favourite be marked again while the list is full: 20 entries become 19,
  // then 20.
  std::erase(ids, id);
  if (ids.size() >= FavouriteStore::MAX_COUNT) return false;
  ids.push_back(id);
  return true;
}

}  // namespace

template <class Piece>
int EquipmentFavourites<Piece>::GetMaxFavouriteCount() {
  return FavouriteStore::MAX_COUNT;
}

template <class Piece>
std::string EquipmentFavourites<Piece>::GetPreferencesKey() {
  return STORE<Piece>.Key();
}

template <class Piece>
Ids EquipmentFavourites<Piece>::ParseFavouriteIds(std::string_view rawFavouriteIds) {
  return FavouriteStore::Parse(rawFavouriteIds);
}

template <class Piece>
Ids EquipmentFavourites<Piece>::GetFavouriteIds() {
  return ParseFavouriteIds(STORE<Piece>.Read());
}

template <class Piece>
bool EquipmentFavourites<Piece>::IsFavourite(const std::string& id) {
  return Contains(GetFavouriteIds(), id);
}

template <class Piece>
void EquipmentFavourites<Piece>::SetFavourite(const std::string& id, bool isFavourite) {
  if (id.empty()) return;
  Ids ids = GetFavouriteIds();
  std::erase(ids, id);
  // The limit is checked against the stored list, where ids no longer owned still take up places.
  // A mark that does not fit ends here without a save.
  if (isFavourite && !Mark(ids, id)) return;
  SaveFavouriteIds(ids, FavouriteStore::ChangeReason("SetFavourite", id, isFavourite));
}

template <class Piece>
bool EquipmentFavourites<Piece>::TrySetFavourite(const std::string& id, bool isFavourite, Available available) {
  if (id.empty()) return false;
  if (!isFavourite) {
    SetFavourite(id, false);
    return true;
  }
  // Sanitizing first frees the places of unowned ids: 20 stored with 3 unowned leave 17, and the
  // mark makes 18. The save below also removes those 3 from the preferences.
  Ids ids = GetSanitizedFavouriteIds(available);
  if (!Mark(ids, id)) return false;
  SaveFavouriteIds(ids, FavouriteStore::ChangeReason("TrySetFavourite", id, true));
  return true;
}

template <class Piece>
Ids EquipmentFavourites<Piece>::GetSanitizedFavouriteIds(Available available, bool persistChanges,
                                                         std::string_view persistReason) {
  const Ids previous = GetFavouriteIds();
  if (previous.empty()) return previous;
  Ids kept = previous;
  std::string detail = "TrimToMax:nullAvailableList";
  if (available) {
    const auto owned = OwnedIds(*available);
    std::erase_if(kept, [&](const std::string& id) { return !owned.contains(id); });
    detail = fmt::format("availableCount={}:validCount={}", available->size(), owned.size());
  }
  // New marks are added at the end, so trimming cuts the latest ones.
  if (kept.size() > FavouriteStore::MAX_COUNT) kept.resize(FavouriteStore::MAX_COUNT);
  // EquipmentCache asks for a cleanup each time a list is requested, so an unchanged list must not
  // be written again.
  if (persistChanges && IsFavouriteListChanged(previous, kept)) {
    SaveFavouriteIds(kept, fmt::format("{}:{}", persistReason, detail));
  }
  return kept;
}

template <class Piece>
int EquipmentFavourites<Piece>::GetValidFavouriteCount(Available available) {
  return static_cast<int>(GetSanitizedFavouriteIds(available).size());
}

template <class Piece>
Ids EquipmentFavourites<Piece>::CleanupUnavailableFavourites(Available available) {
  return GetSanitizedFavouriteIds(available, true, FavouriteStore::CLEANUP_REASON);
}

template <class Piece>
auto EquipmentFavourites<Piece>::SortForUi(const Pieces& list) -> Pieces {
  const Ids favourites = GetSanitizedFavouriteIds(list);
  // Pieces without an id are dropped here, which lets the predicate below read accountItemObj
  // unchecked.
  Pieces sorted = Filtered(list, HasId<Piece>);
  std::ranges::stable_partition(sorted,
                                [&](const auto& piece) { return Contains(favourites, piece->accountItemObj->id); });
  return sorted;
}

template <class Piece>
auto EquipmentFavourites<Piece>::FilterOutFavourites(const Pieces& list) -> Pieces {
  const Ids favourites = GetSanitizedFavouriteIds(list);
  return Filtered(list,
                  [&](const auto& piece) { return HasId(piece) && !Contains(favourites, piece->accountItemObj->id); });
}

template <class Piece>
void EquipmentFavourites<Piece>::SaveFavouriteIds(const Ids& favouriteIds, std::string_view reason) {
  STORE<Piece>.Save(favouriteIds, reason);
}

template <class Piece>
bool EquipmentFavourites<Piece>::IsFavouriteListChanged(const Ids& previousFavouriteIds, const Ids& newFavouriteIds) {
  return previousFavouriteIds != newFavouriteIds;
}

// The member definitions stand in this source file, so a piece type must be instantiated here for
// its callers to link.
template struct EquipmentFavourites<PrimalCoreObj>;
template struct EquipmentFavourites<ManaCoreObj>;
template struct EquipmentFavourites<MetaObj>;

}  // namespace wendle
