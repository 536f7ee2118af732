/*
 * Takes a piece of equipment out of every team through one server action, and tells how much
 * energy a pack can give back. The removal patches the teams from the reply, has the items
 * reloaded, closes the key and then shows the piece. The same closing lambda serves an uncertain
 * outcome, where it works without a reply.
 */
#include "lobby/requests/item_actions.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {

namespace {

// The piece that came out: as the reply lists it, or else as the cache holds it now, which the server's word or the
// reload brought out of the teams. Nothing when neither knows it.
Ref<GenericItemResponseData> TakenOut(const Ref<GenericItemResponseData>& reply, const std::string& id) {
  // The reload path passes a null reply, so the popup's data is then built here around the cached
  // piece.
  if (FirstObtained(reply)) return reply;
  const Ref<AccountItemObj> held = ZiboSessionHelper::GetAccountItemById(id);
  if (!held || !IsObtainedItem(*held)) return nullptr;
  auto data = MakeRef<GenericItemResponseData>();
  data->obtainedItems.push_back(held);
  return data;
}

}  // namespace

Yield EnergyPackYield(const ItemBaseObj& kind) {
  if (kind.type != "EnergyPack") return {};
  const auto energy = kind.metadatas.OrEmpty().GetItemBaseMetadataByName(ItemMetadataName::Energy);
  // The bound is checked before the conversion, so a factor too large for the result becomes ANY,
  // as a missing entry does. A factor of -3 gives 0.
  const bool finite = energy && std::isfinite(energy->factor) && energy->factor < static_cast<float>(Yield::ANY);
  return {.energy = finite ? std::max(0, TruncateToInt(energy->factor)) : Yield::ANY};
}

void RemoveFromAllTeams(ZiboLobbyController& lobby, const Tracked* owner, Unequip unequip) {
  if (!unequip.item || unequip.item->id.empty()) return;
  const Ref<AccountItemObj> item = unequip.item;
  GenericItemRequest request{{ZiboSessionHelper::GetAccountWalletId(), item->id}};
  const auto patchTeams = [item](const GenericItemResponse& reply) {
    LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(reply.data);
    LobbyMutationHelper::ApplyItemUnequipped(item);
  };
  const auto show = [&lobby, id = item->id,
                     after = std::move(unequip.after)](const Ref<GenericItemResponseData>& reply) {
    // `after` runs even when neither source knows the piece and no popup is shown.
    if (const auto takenOut = TakenOut(reply, id)) ShowRewards(*lobby.obtainedController, takenOut, Unequip::TITLE);
    if (after) after();
  };
  // The popup step stands behind the item reload because TakenOut may read the piece from the
  // cache.
  ReloadItemsAfter(ServerAction(lobby, owner, unequip.key, &APIHelper::removeEquipResponse)
                       .Busy(unequip.busy)
                       .Confirm(unequip.question)
                       .Call(APIHelper::RemoveEquip, std::move(request))
                       .Touches(unequip.reload.refresh | unequip.reload.markOnFailure | LobbyUiScope::Team,
                                [show] { show(nullptr); })
                       .Then(patchTeams),
                   lobby, unequip.reload)
      .CloseKey()
      .Then([show](const GenericItemResponse& reply) { show(reply.data); })
      .Run();
}

}  // namespace wendle
