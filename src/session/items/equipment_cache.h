// The owned primal cores, mana cores and meta crystals as equipment records, best first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/records/equipment/mana_core.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"

namespace wendle {

class EquipmentCache : public Service<EquipmentCache> {
 public:
  // Asking for a list also drops the favourites that are no longer in it.
  static std::vector<Ref<PrimalCoreObj>> GetPrimalCoreList();
  static std::vector<Ref<ManaCoreObj>> GetManaCoreList();
  static std::vector<Ref<MetaObj>> GetMetaList();
  static std::vector<Ref<ManaCoreObj>> ReloadManaCoreList();
  static std::vector<Ref<MetaObj>> ReloadMetaList();
  static void SortMetaList();

  // By the id of the piece's item stack.
  static Ref<PrimalCoreObj> GetPrimalCoreById(const std::string& primalCoreId);
  static Ref<ManaCoreObj> GetManaCoreById(const std::string& manaCoreId);
  static Ref<MetaObj> GetMetaById(const std::string& metaId);

  // What salvage-all may take: the cores of that rank and of grade 0 that no team wears.
  static std::vector<Ref<PrimalCoreObj>> GetRawPrimalCoresByRarity(int rankIndex);
  static std::vector<Ref<ManaCoreObj>> GetRawManaCoresByRarity(int rankIndex);

 private:
  friend class ItemCache;
  static void AdoptItemsForCurrentAccount();
  static void RebuildEquipmentLists();

  // Until the signed-in account's own items have come, the lists say nothing about which of its favourites it owns.
  static bool HasItemsOfCurrentAccount();

  std::optional<std::string> itemOwnerId_;
  std::vector<Ref<PrimalCoreObj>> fullPrimalCoreList_;
  std::vector<Ref<ManaCoreObj>> fullManaCoreList_;
  std::vector<Ref<MetaObj>> fullMetaList_;
};

}  // namespace wendle
