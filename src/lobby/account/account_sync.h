// Loads the whole account again and has the lobby follow it.
#pragma once

#include "base/callback.h"
#include "data/records/account/account_wallet.h"
#include "lobby/hub_facet.h"

namespace wendle {

// A reload that fails leads back to the sign-in.
class AccountSync : private HubFacet {
 public:
  using HubFacet::HubFacet;

  static void RequestFullAccount(const Callback& done);
  // Both look at the API client's last full-account reply.
  static bool HasFullAccountReply();
  // That reply's account, as it came; null when it is unusable.
  static Ref<AccountWalletObj> LastFullAccount();
  // What failed when it is unusable: the client's own failure, or else the success that holds no account to draw. The
  // server's reply has no result code of its own.
  static Ref<const Reply> LastAccountFailure();
  bool TryApplyAccountWalletFullData();

  // Blocks the lobby meanwhile.
  void RefreshAccountAndSyncLobby();
  void RefreshAccountAndSyncLobbySilently();
  void RefreshAccountAfterMorphExtraction(Callback onRefreshed);

  // For a reply that has arrived already.
  void SetAccountWalletFullDataAndSyncLobby();
  void SetAccountWalletFullDataAndSyncLobbySilently();
  // Applies the reply and refreshes every area. False, with nothing changed, for an unusable reply.
  bool TrySyncLobbyWithReply();

  void RefreshAccountAndReloadLobby() { RefreshAccountAndSyncLobby(); }
  void SetAccountWalletFullDataAndReloadLobby() { SetAccountWalletFullDataAndSyncLobby(); }

 private:
  void SyncOrLeave();
};

}  // namespace wendle
