// The calls that list, hold and leave dojos, collect their earnings and train a part.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/replies/dojo_replies.h"
#include "data/records/requests/battle_requests.h"

namespace wendle {

struct DojoCalls {
  static void GetGymListService(const Callback& callback);
  static void GetGymOwnerSessionsService(const std::string& accountWalletId, const Callback& callback);
  static void AbandonGym(const std::string& accountWalletId, const std::string& gymOwnerSessionId,
                         const Callback& callback);
  static void CollectGymEarning(const std::string& accountWalletId, const std::string& gymOwnerSessionId,
                                const Callback& callback);
  // While one is under way, the progression and freebie reads hold back their requests.
  static void CollectAllGymEarning(const std::string& accountWalletId, const Callback& callback);
  static void SetDojoMaster(const SetDojoMasterRequest& request, const Callback& callback);
  static void InitiateTraining(const InitiateTrainingRequest& request, const Callback& callback);

  Ref<GetGymListResponse> getGymListResponse;
  Ref<GetGymOwnerSessionsResponse> getGymOwnerSessionsResponse;
  Ref<CollectGymEarningResponse> abandonGymResponse;
  Ref<CollectGymEarningResponse> collectGymEarningResponse;
  Ref<CollectGymEarningResponse> collectAllGymEarningResponse;
  Ref<SetDojoMasterResponse> setDojoMasterResponse;
  Ref<InitiateTrainingResponse> initiateTrainingResponse;

  int collectAllGymEarningRequestCount = 0;
};

}  // namespace wendle
