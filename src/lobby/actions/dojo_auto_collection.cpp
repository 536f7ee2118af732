#include "lobby/actions/dojo_auto_collection.h"

#include "base/date_util.h"
#include "lobby/requests/server_action.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/dojo_payout_popup.h"

namespace wendle {
namespace {

// The earnings in the account, and the dojo panels on show, which draw the shards and the holdings.
constexpr LobbyUiScope COLLECTED =
    LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Season | LobbyUiScope::Dojo;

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
      .Touches(COLLECTED | LobbyUiScope::Items,
               [&lobby](const Ref<GenericItemResponseData>& gained) {
                 ShowDojoGains(*lobby.obtainedController, gained, /*evenWhenEmpty=*/false);
               })
      .Gives(DojoPayout())
      .RequireData()
      .RepeatAnswersAnew()
      .CloseKey()
      .Then(ApplyEarning)
      .Refresh(COLLECTED)
      .Then([&lobby](const auto& reply) {
        ShowDojoEarnings(*lobby.obtainedController, *reply.data, /*evenWhenEmpty=*/false);
      })
      .ShowFailure(false)
      .Run();
}

}  // namespace wendle
