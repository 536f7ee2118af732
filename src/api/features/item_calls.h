// The calls that use, upgrade, craft and salvage items.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/account/account_item.h"
#include "data/records/requests/forge_requests.h"

namespace wendle {

// Declares the item calls and one reply slot for each action. The calls are static and return
// nothing; the reply is left in the slot named after the action, for the caller to read once its
// callback runs. The slots share one reply type but are separate, so a caller must read the slot
// of the call that it made.
struct ItemCalls {
  // The caller must keep quantity in range, as it is sent unchecked.
  static void UseItem(const std::string& accountWalletId, const std::string& accountItemId, int quantity,
                      const Callback& callback);
  // Asks for one upgrade; the overload with a count can ask for more in a single request.
  static void UpgradeItem(const std::string& accountWalletId, const std::string& accountItemId,
                          const Callback& callback);
  static void UpgradeItem(const std::string& accountWalletId, const std::string& accountItemId, int count,
                          const Callback& callback);
  static void EnchantItem(const std::string& accountWalletId, const std::string& accountItemId,
                          const std::string& enchantItemBaseId, const Callback& callback);
  static void ResetItem(const std::string& accountWalletId, const std::string& accountItemId, const Callback& callback);
  // Takes one id, or several joined by ",".
  static void SalvageItem(const std::string& accountWalletId, const std::string& accountItemId,
                          const Callback& callback);
  static void SalvageScroll(const std::string& accountWalletId, const std::string& accountItemId,
                            const Callback& callback);
  static void MergeScroll(const GenericItemBaseRequest& request, const Callback& callback);
  static void CraftMeta(const GenericItemBaseRequest& request, const Callback& callback);
  static void UpgradeMeta(const GenericItemRequest& request, const Callback& callback);
  static void SalvageMeta(const GenericItemRequest& request, const Callback& callback);
  static void RemoveEquip(const GenericItemRequest& request, const Callback& callback);
  static void DisenchantItem(const GenericItemRequest& request, const Callback& callback);

  Ref<GenericItemResponse> useItemResponse;
  // Filled by both forms of UpgradeItem, so a later upgrade replaces the reply of an earlier one.
  Ref<GenericItemResponse> upgradeItemResponse;
  Ref<GenericItemResponse> enchantItemResponse;
  Ref<GenericItemResponse> resetItemResponse;
  Ref<GenericItemResponse> salvageItemResponse;
  Ref<GenericItemResponse> salvageScrollResponse;
  Ref<GenericItemResponse> mergeScrollResponse;
  Ref<GenericItemResponse> craftMetaResponse;
  Ref<GenericItemResponse> upgradeMetaResponse;
  Ref<GenericItemResponse> salvageMetaResponse;
  Ref<GenericItemResponse> removeEquipResponse;
  Ref<GenericItemResponse> disenchantItemResponse;
};

}  // namespace wendle
