/*
 * Reads gym lists and owner sessions, abandons gyms, collects their earnings, and posts dojo
 * masters and trainings. Most of the calls only pass their endpoint, values and callback on;
 * collecting all earnings also counts its requests under way in APIHelper.
 */
#include "api/core/endpoints/dojo_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

constexpr Endpoint GET_GYM_LIST{"get-gym-list", &APIHelper::getGymListResponse, CREATURE_READ};
constexpr Endpoint GET_GYM_OWNER_SESSIONS{"get-gym-owner-sessions", &APIHelper::getGymOwnerSessionsResponse, READ};
// Abandoning and collecting change the account although they are sent through Get, so they do not
// take READ.
constexpr Endpoint ABANDON_GYM{"abandon-gym", &APIHelper::abandonGymResponse};
constexpr Endpoint COLLECT_GYM_EARNING{"collect-gym-earning", &APIHelper::collectGymEarningResponse};
constexpr Endpoint COLLECT_ALL_GYM_EARNING{
    "collect-all-gym-earning", &APIHelper::collectAllGymEarningResponse, {.retriesConcurrentSession = true}};
constexpr Endpoint SET_DOJO_MASTER{"set-dojo-master", &APIHelper::setDojoMasterResponse};
constexpr Endpoint INITIATE_TRAINING{"initiate-training", &APIHelper::initiateTrainingResponse, SPENDS};

}  // namespace

void DojoCalls::GetGymListService(const Callback& callback) { Get(GET_GYM_LIST, {}, callback); }

void DojoCalls::GetGymOwnerSessionsService(const std::string& accountWalletId, const Callback& callback) {
  Get(GET_GYM_OWNER_SESSIONS, {{"id", accountWalletId}}, callback);
}

void DojoCalls::AbandonGym(const std::string& accountWalletId, const std::string& gymOwnerSessionId,
                           const Callback& callback) {
  // Here "id" is the owner session, and the wallet has its own key; in GetGymOwnerSessionsService
  // "id" is the wallet.
  Get(ABANDON_GYM, {{"id", gymOwnerSessionId}, {"accountWalletId", accountWalletId}}, callback);
}

void DojoCalls::CollectGymEarning(const std::string& accountWalletId, const std::string& gymOwnerSessionId,
                                  const Callback& callback) {
  Get(COLLECT_GYM_EARNING, {{"id", gymOwnerSessionId}, {"accountWalletId", accountWalletId}}, callback);
}

void DojoCalls::CollectAllGymEarning(const std::string& accountWalletId, const Callback& callback) {
  APIHelper& api = APIHelper::Instance();
  // Counted before the request is sent, so that it is included from the start. It is a count and
  // not a flag because calls may overlap: two of them take it from 0 to 2, and it is back at 0
  // only when both have finished.
  ++api.collectAllGymEarningRequestCount;
  // The count goes down before the caller's callback runs, so with a single request under way the
  // callback already reads 0. `callback` is captured by copy because the reply arrives after this
  // function has returned.
  const auto finish = [&api, callback] {
    --api.collectAllGymEarningRequestCount;
    callback();
  };
  Get(COLLECT_ALL_GYM_EARNING, {{"accountWalletId", accountWalletId}}, Callback(&api, finish));
}

void DojoCalls::SetDojoMaster(const SetDojoMasterRequest& request, const Callback& callback) {
  Post(SET_DOJO_MASTER, request, callback);
}

void DojoCalls::InitiateTraining(const InitiateTrainingRequest& request, const Callback& callback) {
  Post(INITIATE_TRAINING, request, callback);
}

}  // namespace wendle
