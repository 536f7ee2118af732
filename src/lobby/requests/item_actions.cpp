#include "lobby/requests/item_actions.h"

#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {

void RemoveFromAllTeams(ZiboLobbyController& lobby, const Tracked* owner, Unequip unequip) {
  if (!unequip.item || unequip.item->id.empty()) return;
  const Ref<AccountItemObj> item = unequip.item;
  GenericItemRequest request{{ZiboSessionHelper::GetAccountWalletId(), item->id}};
  const auto patchTeams = [item](const GenericItemResponse& reply) {
    LobbyMutationHelper::ApplyGenericItemResponseWithoutItems(reply.data);
    LobbyMutationHelper::ApplyItemUnequipped(item);
  };
  const auto finish = [after = std::move(unequip.after)](const GenericItemResponse& reply) {
    if (after) after(reply);
  };
  ReloadItemsAfter(ServerAction(lobby, owner, unequip.key, &APIHelper::removeEquipResponse)
                       .Busy(unequip.busy)
                       .Confirm(unequip.question)
                       .Call(APIHelper::RemoveEquip, std::move(request))
                       .Touches(unequip.reload.refresh | unequip.reload.markOnFailure | LobbyUiScope::Team)
                       .Then(patchTeams),
                   lobby, unequip.reload)
      .CloseKey()
      .Then(finish)
      .Run();
}

Ref<AccountItemObj> ShowRemovedFromTeams(ObtainedController& popup, const Ref<GenericItemResponseData>& data) {
  const Ref<AccountItemObj> first = FirstObtained(data);
  ShowRewards(popup, data, Unequip::TITLE);
  return first;
}

}  // namespace wendle
