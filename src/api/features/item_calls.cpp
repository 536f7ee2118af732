/*
 * Turns each item action into one request. The simpler actions put their ids into a query sent by
 * Get, while merging, the meta actions, removing equips and disenchanting Post a request record
 * that the caller has filled. Nothing is checked here, so quantities, counts and ids go out as
 * given. Every endpoint has a slot of its own, so replies to different actions do not overwrite
 * each other.
 */
#include "api/features/item_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

// SPENDS is also what market_calls.cpp gives to calls that are not to be tried again once a reply
// is lost. Endpoints without it take the default options, so a new one needs a deliberate choice.
constexpr Endpoint USE_ITEM{"use-item", &APIHelper::useItemResponse, SPENDS};
constexpr Endpoint UPGRADE_ITEM{"upgrade-item", &APIHelper::upgradeItemResponse, SPENDS};
constexpr Endpoint ENCHANT_ITEM{"enchant-item", &APIHelper::enchantItemResponse, SPENDS};
constexpr Endpoint RESET_ITEM{"reset-item", &APIHelper::resetItemResponse};
// Goes with the default options, while the scroll salvage below has SPENDS.
constexpr Endpoint SALVAGE_ITEM{"salvage-item", &APIHelper::salvageItemResponse};
constexpr Endpoint SALVAGE_SCROLL{"salvage-scroll", &APIHelper::salvageScrollResponse, SPENDS};
constexpr Endpoint MERGE_SCROLL{"merge-scroll", &APIHelper::mergeScrollResponse, SPENDS};
constexpr Endpoint CRAFT_META{"craft-meta", &APIHelper::craftMetaResponse, SPENDS};
constexpr Endpoint UPGRADE_META{"upgrade-meta", &APIHelper::upgradeMetaResponse, SPENDS};
constexpr Endpoint SALVAGE_META{"salvage-meta", &APIHelper::salvageMetaResponse};
constexpr Endpoint REMOVE_EQUIP{"remove-equip", &APIHelper::removeEquipResponse};
constexpr Endpoint DISENCHANT_ITEM{"disenchant-item", &APIHelper::disenchantItemResponse};

}  // namespace

void ItemCalls::UseItem(const std::string& accountWalletId, const std::string& accountItemId, int quantity,
                        const Callback& callback) {
  // The item goes as "id" and the wallet under its own key; in gift_calls.cpp "id" carries the
  // wallet instead.
  Get(USE_ITEM, {{"id", accountItemId}, {"accountWalletId", accountWalletId}, {"quantity", quantity}}, callback);
}

void ItemCalls::UpgradeItem(const std::string& accountWalletId, const std::string& accountItemId,
                            const Callback& callback) {
  // Without a count, one upgrade is asked for, through the same endpoint and slot.
  UpgradeItem(accountWalletId, accountItemId, 1, callback);
}

void ItemCalls::UpgradeItem(const std::string& accountWalletId, const std::string& accountItemId, int count,
                            const Callback& callback) {
  Get(UPGRADE_ITEM, {{"id", accountItemId}, {"accountWalletId", accountWalletId}, {"count", count}}, callback);
}

void ItemCalls::EnchantItem(const std::string& accountWalletId, const std::string& accountItemId,
                            const std::string& enchantItemBaseId, const Callback& callback) {
  Get(ENCHANT_ITEM,
      {{"id", accountItemId}, {"accountWalletId", accountWalletId}, {"enchantItemBaseId", enchantItemBaseId}},
      callback);
}

void ItemCalls::ResetItem(const std::string& accountWalletId, const std::string& accountItemId,
                          const Callback& callback) {
  Get(RESET_ITEM, {{"id", accountItemId}, {"accountWalletId", accountWalletId}}, callback);
}

void ItemCalls::SalvageItem(const std::string& accountWalletId, const std::string& accountItemId,
                            const Callback& callback) {
  // Several ids joined as "a,b" travel as one "id" value, so one request and one reply cover them
  // all.
  Get(SALVAGE_ITEM, {{"id", accountItemId}, {"accountWalletId", accountWalletId}}, callback);
}

void ItemCalls::SalvageScroll(const std::string& accountWalletId, const std::string& accountItemId,
                              const Callback& callback) {
  Get(SALVAGE_SCROLL, {{"id", accountItemId}, {"accountWalletId", accountWalletId}}, callback);
}

void ItemCalls::MergeScroll(const GenericItemBaseRequest& request, const Callback& callback) {
  Post(MERGE_SCROLL, request, callback);
}

void ItemCalls::CraftMeta(const GenericItemBaseRequest& request, const Callback& callback) {
  Post(CRAFT_META, request, callback);
}

// This and the three calls after it take the same request type, and their slots hold the same
// reply type, so the compiler would not notice a swapped endpoint.
void ItemCalls::UpgradeMeta(const GenericItemRequest& request, const Callback& callback) {
  Post(UPGRADE_META, request, callback);
}

void ItemCalls::SalvageMeta(const GenericItemRequest& request, const Callback& callback) {
  Post(SALVAGE_META, request, callback);
}

void ItemCalls::RemoveEquip(const GenericItemRequest& request, const Callback& callback) {
  Post(REMOVE_EQUIP, request, callback);
}

void ItemCalls::DisenchantItem(const GenericItemRequest& request, const Callback& callback) {
  Post(DISENCHANT_ITEM, request, callback);
}

}  // namespace wendle
