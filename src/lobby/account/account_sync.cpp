/*
 * Fetches the player's full account and moves it from the API client's reply slot into the
 * session, from which the lobby then follows. The callbacks get no reply as an argument: they read
 * the slot through AccountOfLastReply, so they work on whatever reply stands there when they run.
 * The paths that sync the lobby leave for the sign-in on an unusable reply, while the two Try
 * methods only return false and leave that choice to their caller.
 */
#include "lobby/account/account_sync.h"

#include "api/api_helper.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

constexpr std::string_view REFRESH_ACCOUNT_KEY = "lobby.refresh-account";

Ref<AccountWalletObj> AccountOfLastReply() {
  const auto& wrapper = APIHelper::Instance().getAccountWalletResponseWrapper.OrEmpty();
  const Ref<AccountWalletObj> account = wrapper.response.OrEmpty().data.OrEmpty().getAccountWallet;
  // Nothing in the lobby can be drawn without the counters.
  return wrapper.IsSuccess() && account && account->AccountStat ? account : nullptr;
}

}  // namespace

void AccountSync::RequestFullAccount(const Callback& done) {
  APIHelper::GetAccountWallet(ZiboSessionHelper::GetAccountWalletId(), /*full=*/true, done);
}

bool AccountSync::HasFullAccountReply() { return AccountOfLastReply() != nullptr; }

Ref<AccountWalletObj> AccountSync::LastFullAccount() { return AccountOfLastReply(); }

Ref<const Reply> AccountSync::LastAccountFailure() { return APIHelper::Instance().getAccountWalletResponseWrapper; }

bool AccountSync::TryApplyAccountWalletFullData() {
  const Ref<AccountWalletObj> account = AccountOfLastReply();
  if (!account) return false;
  // The list is replaced in the account object itself, before the session is given that object.
  account->accountZibos = APIHelper::GetZiboListFromAccount(account->accountZibos);
  ZiboSessionHelper::SetFullAccount(account);
  // AccountOfLastReply refuses an account without AccountStat, so it can be read here. A login
  // date further back than the check interval makes the next session check due at once.
  lobby_.ScheduleSessionCheckAfter(account->AccountStat->lastLoginDate);
  return true;
}

void AccountSync::RefreshAccountAndSyncLobby() {
  if (!lobby_.BeginBlockingRequest(REFRESH_ACCOUNT_KEY, nullptr, /*allowEscalation=*/true,
                                   /*showOverlayImmediately=*/false))
    return;
  // The callback has to end the key taken above, so it goes through
  // SetAccountWalletFullDataAndSyncLobby and not straight to SyncOrLeave.
  RequestFullAccount({&lobby_, [this] { SetAccountWalletFullDataAndSyncLobby(); }});
}

void AccountSync::RefreshAccountAndSyncLobbySilently() {
  lobby_.SetSessionRefreshInProgress(true);
  RequestFullAccount({&lobby_, [this] { SetAccountWalletFullDataAndSyncLobbySilently(); }});
}

void AccountSync::RefreshAccountAfterMorphExtraction(Callback onRefreshed) {
  const auto apply = [this, onRefreshed] {
    // On an unusable reply onRefreshed is never called, so a caller must not rely on it for
    // cleaning up.
    if (!TryApplyAccountWalletFullData()) return lobby_.BackToLogin();
    lobby_.LoadDefaultTeam();
    lobby_.RefreshZiboData();
    lobby_.RefreshUi(LobbyUiScope::Header | LobbyUiScope::Items);
    lobby_.MarkDirty(LobbyUiScope::Forge);
    onRefreshed();
  };
  RequestFullAccount({&lobby_, apply});
}

void AccountSync::SetAccountWalletFullDataAndSyncLobby() {
  lobby_.EndRequest(REFRESH_ACCOUNT_KEY, HasFullAccountReply());
  SyncOrLeave();
}

void AccountSync::SetAccountWalletFullDataAndSyncLobbySilently() {
  // Cleared whether or not the reply is usable, or SessionWatch would stay held off after the
  // reload.
  lobby_.SetSessionRefreshInProgress(false);
  SyncOrLeave();
}

bool AccountSync::TrySyncLobbyWithReply() {
  if (!TryApplyAccountWalletFullData()) return false;
  lobby_.RefreshUi(LobbyUiScope::All);
  lobby_.screens[Screen::TeamEditor].Hide();
  return true;
}

void AccountSync::SyncOrLeave() {
  TrySyncLobbyWithReply() ? lobby_.RefreshWeeklyFreebieEligibility() : lobby_.BackToLogin();
}

}  // namespace wendle
