#include "lobby/actions/dojo_auto_collection.h"

#include "base/date_util.h"
#include "lobby/requests/server_action.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/dojo_payout_popup.h"

namespace wendle {
namespace {

void RefreshDojoScreens(ZiboLobbyController& lobby) {
  lobby.screens[Screen::DojoMode].Refresh();
  lobby.screens.IsOpen(Screen::DojoManage) ? lobby.screens[Screen::DojoManage].Rebuild()
                                           : lobby.MarkDirty(LobbyUiScope::Dojo);
}

void ApplyEarning(const CollectGymEarningResponse& reply) {
  LobbyMutationHelper::ApplyDojoEarning(reply.data->shardEarned, reply.data->dojoPointEarned,
                                        reply.data->honorCoreEarned);
  LobbyMutationHelper::ApplyCollectAllDojoEarning(ZiboSessionHelper::GetLastCollectTimestamp());
}

}  // namespace

void TryAutoCollectDojoEarnings(ZiboLobbyController& lobby) {
  if (!ZiboSessionHelper::IsTimeToCollect() || lobby.IsRequestActive(COLLECT_ALL_DOJOS_KEY)) return;
  ZiboSessionHelper::SetLastCollectTimestamp(DateUtil::GetCurrentUnixTimestamp());

  ServerAction(lobby, &lobby, COLLECT_ALL_DOJOS_KEY, &APIHelper::collectAllGymEarningResponse)
      .WithoutClick()
      .Call(APIHelper::CollectAllGymEarning, ZiboSessionHelper::GetAccountWalletId())
      // A player who holds no dojo is not greeted with an empty reward.
      .Touches(LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Quests | LobbyUiScope::Season,
               [&lobby](const Ref<GenericItemResponseData>& gained) {
                 RefreshDojoScreens(lobby);
                 ShowDojoGains(*lobby.obtainedController, gained, /*evenWhenEmpty=*/false);
               })
      .RequireData()
      .RepeatAnswersAnew()
      .CloseKey()
      .Then(ApplyEarning)
      .Refresh(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Season)
      .Then([&lobby] { RefreshDojoScreens(lobby); })
      .Then([&lobby](const auto& reply) {
        ShowDojoEarnings(*lobby.obtainedController, *reply.data, /*evenWhenEmpty=*/false);
      })
      .ShowFailure(false)
      .Run();
}

}  // namespace wendle
