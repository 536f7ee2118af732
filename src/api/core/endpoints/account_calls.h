// The calls that load the server's settings, the catalogue and the account.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/catalogue/get_all_response.h"
#include "data/records/replies/account_replies.h"

namespace wendle {

struct AccountCalls {
  // Also hands the settings to the session and the formula factors to their helper.
  static void ListSettings(const Callback& callback);
  // `progress` receives the share that has arrived, from 0 to 1, every frame.
  static void GetAll(const Callback& callback, const CallbackOf<float>& progress = {});
  static void GetAccountWallet(const std::string& accountWalletId, bool full, const Callback& callback,
                               const CallbackOf<float>& progress = {});
  static void GetAccountWallet(const std::string& accountWalletId, bool full, bool forceRefresh,
                               const Callback& callback, const CallbackOf<float>& progress = {});
  static void GetAccountItems(const std::string& accountWalletId, const Callback& callback);
  static void UpdateProfileIconId(const std::string& walletId, const std::string& iconId, const Callback& callback);

  Ref<ListSettingsResponse> listSettingsResponse;
  Ref<GetAllResponse> getAllResponse;
  Ref<GetAccountWalletResponseWrapper> getAccountWalletResponseWrapper;
  Ref<GetAccountItemsResponseWrapper> getAccountItemsResponseWrapper;
  Ref<GenericResponse> updateProfileIconIdResponse;
};

}  // namespace wendle
