// The replies about dojos, their earnings and training.
#pragma once

#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/progress_records.h"
#include "data/records/dojo/gym.h"
#include "data/records/envelopes.h"

namespace wendle {

struct SetDojoMasterResponseData {
  Ref<GymObj> gymObj;
  RECORD_FIELDS(gymObj)
};
using SetDojoMasterResponse = DataReply<SetDojoMasterResponseData>;

struct InitiateTrainingResponseData {
  Ref<TrainingSessionObj> trainingSession;
  Ref<ZiboPartExtDataObj> oldZiboPartExtData;
  Ref<ZiboPartExtDataObj> newZiboPartExtData;
  RECORD_FIELDS(trainingSession, oldZiboPartExtData, newZiboPartExtData)
};
using InitiateTrainingResponse = DataReply<InitiateTrainingResponseData>;

struct CollectGymEarningResponseData {
  Ref<GymOwnerSessionObj> gymOwnerSession;
  int shardEarned = 0;
  int dojoPointEarned = 0;
  int honorCoreEarned = 0;
  RECORD_FIELDS(gymOwnerSession, shardEarned, dojoPointEarned, honorCoreEarned)
};
using CollectGymEarningResponse = DataReply<CollectGymEarningResponseData>;

struct GetGymListResponse : ListReply<GymObj> {
  std::vector<Ref<GymObj>> GetRawGymList() const { return data; }
  // The same dojos, with their catalogue links attached.
  std::vector<Ref<GymObj>> GetGymList() const;
};

struct GetGymOwnerSessionsResponse : ListReply<GymOwnerSessionObj> {
  std::vector<Ref<GymOwnerSessionObj>> GetRawGymOwnerSessionList() const { return data; }
  // The same sessions, with their catalogue links attached.
  std::vector<Ref<GymOwnerSessionObj>> GetGymOwnerSessionList() const;
};

}  // namespace wendle
