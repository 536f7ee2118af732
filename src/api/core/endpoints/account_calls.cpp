/*
 * Describes the settings, catalogue and account endpoints as constants and sends them through Get,
 * or through Download where progress is reported. The settings and catalogue readers insist on a
 * payload, while the account and item readers wrap whatever record came, even none. Only the
 * settings reply has a further step, which hands its values to ClientSettings and
 * ZiboFormulaHelper.
 */
#include "api/core/endpoints/account_calls.h"

#include "api/core/calls/endpoint.h"
#include "data/rules/zibo_formula_helper.h"
#include "session/account/client_settings.h"

namespace wendle {
namespace {

constexpr int SETTINGS_TIMEOUT_SECONDS = 20;
constexpr CallOptions ACCOUNT_LOAD{.renewsSession = false, .pollsProgress = true, .onlyReads = true};

// These replies need not carry a result code: the payload decides. Without one, a refusal stays a refusal.
template <class Response>
Ref<Response> ReadPayload(std::string_view body) {
  const auto reply = ReadRequired<Response>(body);
  // Data outweighs the code: a reply that holds data is marked as a success even if it came with
  // another code.
  if (reply->data) return MarkSuccess(reply);
  // No data together with no code, or with a success code, contradicts itself and fails the try. A
  // refusal with its own code passes on unchanged, so the caller still sees the server's code and
  // message.
  if (reply->resultCode.empty() || reply->IsSuccess()) throw BadReply("The reply holds no data");
  return reply;
}

// The wrapper is marked as a success even when the body was empty and `response` is null. Its own
// code therefore says nothing about the server's verdict, which has to be read from the wrapped
// reply, as ServerCode does.
template <class Response>
Ref<ResponseWrapper<Response>> ReadWrapped(std::string_view body) {
  const auto wrapper = MakeRef<ResponseWrapper<Response>>();
  wrapper->response = ReadRecord<Response>(body);
  return MarkSuccess(wrapper);
}

// Each setter runs only for a value that the list holds, so a setting missing from the reply
// leaves the earlier one in place.
void StoreClientSettings(const SettingList& settings) {
  if (const auto value = settings.GetStringValue(ClientSettingConstants::TRACKER)) ClientSettings::SetTracker(*value);
  if (const auto value = settings.GetStringValue(ClientSettingConstants::SSO_CLIENT))
    ClientSettings::SetSSOClient(*value);
  if (const auto value = settings.GetStringValue(ClientSettingConstants::AUTH_URL)) ClientSettings::SetAuthUrl(*value);
}

Ref<ListSettingsResponse> ReadSettings(std::string_view body) {
  const auto reply = ReadPayload<ListSettingsResponse>(body);
  // KeepSettings dereferences this list without a check of its own, so data without the list has
  // to be turned away here.
  if (reply->data && !reply->data->listClientSettings) throw BadReply("The reply holds no client settings");
  return reply;
}

// A refusal that ReadSettings lets through has no data, so it stores nothing and the earlier
// settings and formula factors stay.
void KeepSettings(const Ref<ListSettingsResponse>& reply) {
  if (!reply->data) return;
  StoreClientSettings(*reply->data->listClientSettings);
  ZiboFormulaHelper::SetFormula(reply->data->listFormulaFactors);
}

// Builds the call itself because the progress callback has to be attached before the call is
// started. Call::Start is given the call by move, so `call` must not be used after it.
template <class Response>
void Download(const Endpoint<Response>& endpoint, const Query& query, const Callback& callback,
              const CallbackOf<float>& progress) {
  auto call = std::make_unique<EndpointCall<Response>>(endpoint, query, callback);
  call->ReportProgressTo(progress);
  Call::Start(std::move(call));
}

constexpr Endpoint LIST_SETTINGS{"list-settings",
                                 &APIHelper::listSettingsResponse,
                                 {.timeoutSeconds = SETTINGS_TIMEOUT_SECONDS,
                                  .renewsSession = false,
                                  .explainsConnectionError = true,
                                  .onlyReads = true},
                                 ReadSettings,
                                 Failure<ListSettingsResponse>,
                                 KeepSettings};
// The catalogue is by far the largest reply, and a slow connection gets the longest time for it.
constexpr Endpoint GET_ALL{"get-all",
                           &APIHelper::getAllResponse,
                           {.timeoutSeconds = HttpClient::WHOLE_LIMIT_SECONDS,
                            .renewsSession = false,
                            .pollsProgress = true,
                            .onlyReads = true},
                           ReadPayload<GetAllResponse>};
// The short and the full account load share one reply member, so a later reply of either kind
// takes the place of the earlier one.
constexpr Endpoint GET_ACCOUNT{"get-account", &APIHelper::getAccountWalletResponseWrapper, ACCOUNT_LOAD,
                               ReadWrapped<GetAccountWalletResponse>};
constexpr Endpoint GET_ACCOUNT_FULL{"get-account-full", &APIHelper::getAccountWalletResponseWrapper, ACCOUNT_LOAD,
                                    ReadWrapped<GetAccountWalletResponse>};
constexpr Endpoint GET_ACCOUNT_ITEMS{"get-account-items", &APIHelper::getAccountItemsResponseWrapper, READ,
                                     ReadWrapped<GetAccountItemsResponse>};
// This changes the account although it is sent through Get, so it takes the default options and
// not READ.
constexpr Endpoint UPDATE_PROFILE_ICON_ID{"update-profile-icon-id", &APIHelper::updateProfileIconIdResponse};

}  // namespace

void AccountCalls::ListSettings(const Callback& callback) { Get(LIST_SETTINGS, {}, callback); }

void AccountCalls::GetAll(const Callback& callback, const CallbackOf<float>& progress) {
  Download(GET_ALL, {}, callback, progress);
}

void AccountCalls::GetAccountWallet(const std::string& accountWalletId, bool full, const Callback& callback,
                                    const CallbackOf<float>& progress) {
  GetAccountWallet(accountWalletId, full, false, callback, progress);
}

void AccountCalls::GetAccountWallet(const std::string& accountWalletId, bool full, bool forceRefresh,
                                    const Callback& callback, const CallbackOf<float>& progress) {
  Query query{{"id", accountWalletId}};
  // `forceRefresh` counts only for the full load; with `full` false it has no effect and the key
  // is not sent.
  if (full && forceRefresh) query.push_back({"force", "true"});
  Download(full ? GET_ACCOUNT_FULL : GET_ACCOUNT, query, callback, progress);
}

void AccountCalls::GetAccountItems(const std::string& accountWalletId, const Callback& callback) {
  Get(GET_ACCOUNT_ITEMS, {{"id", accountWalletId}}, callback);
}

void AccountCalls::UpdateProfileIconId(const std::string& walletId, const std::string& iconId,
                                       const Callback& callback) {
  Get(UPDATE_PROFILE_ICON_ID, {{"id", walletId}, {"iconId", iconId}}, callback);
}

}  // namespace wendle
