// The pieces of equipment that the player has starred, named by the ids of their item stacks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"

namespace wendle {

template <class Piece>
struct EquipmentFavourites {
  using Ids = std::vector<std::string>;
  using Pieces = std::vector<Ref<Piece>>;
  // The pieces that the player owns. Absent means not known, and spares every favourite; empty spares none.
  using Available = std::optional<std::span<const Ref<Piece>>>;

  static int GetMaxFavouriteCount();
  static std::string GetPreferencesKey();
  static Ids ParseFavouriteIds(std::string_view rawFavouriteIds);
  static Ids GetFavouriteIds();
  static bool IsFavourite(const std::string& id);

  static void SetFavourite(const std::string& id, bool isFavourite);
  // False when the list is full. Favourites that are no longer owned do not count against the limit.
  static bool TrySetFavourite(const std::string& id, bool isFavourite, Available available);

  static Ids GetSanitizedFavouriteIds(Available available, bool persistChanges = false,
                                      std::string_view persistReason = "");
  static int GetValidFavouriteCount(Available available);
  static Ids CleanupUnavailableFavourites(Available available);

  // Favourites first, each group in the given order.
  static Pieces SortForUi(const Pieces& list);
  static Pieces FilterOutFavourites(const Pieces& list);

  static void SaveFavouriteIds(const Ids& favouriteIds, std::string_view reason);
  static bool IsFavouriteListChanged(const Ids& previousFavouriteIds, const Ids& newFavouriteIds);
};

using PrimalCoreFavouriteHelper = EquipmentFavourites<PrimalCoreObj>;
using ManaCoreFavouriteHelper = EquipmentFavourites<ManaCoreObj>;
using MetaCrystalFavouriteHelper = EquipmentFavourites<MetaObj>;

}  // namespace wendle
