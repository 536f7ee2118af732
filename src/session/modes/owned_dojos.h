// The dojos that the player holds. A reply may bring only part of such a record; the rest is kept from the cache.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/records/creature/zibo.h"
#include "data/records/dojo/gym.h"

namespace wendle {

class OwnedDojos : public Service<OwnedDojos> {
 public:
  static std::vector<Ref<GymOwnerSessionObj>> GetGymOwnerSessionList() { return Instance().gymOwnerSessionList_; }
  static void SetGymOwnerSessionList(std::vector<Ref<GymOwnerSessionObj>> gymOwnerSessionList);
  static void UpsertGymOwnerSession(const Ref<GymOwnerSessionObj>& gymOwnerSession);
  static void RemoveGymOwnerSession(std::string gymOwnerSessionId);
  // Whether a record that is not cached yet says enough to be shown.
  static bool ShouldAddGymOwnerSessionToCache(const Ref<GymOwnerSessionObj>& gymOwnerSession);

  // Each fills the gaps of the incoming record from the cached one and returns the incoming record.
  static Ref<GymOwnerSessionObj> MergeGymOwnerSessionForCache(const Ref<GymOwnerSessionObj>& cached,
                                                              const Ref<GymOwnerSessionObj>& incoming);
  static Ref<GymObj> MergeGymForCache(const Ref<GymObj>& cached, const Ref<GymObj>& incoming);
  static Ref<Zibo> MergeZiboForCache(const Ref<Zibo>& cached, const Ref<Zibo>& incoming);

 private:
  std::vector<Ref<GymOwnerSessionObj>> gymOwnerSessionList_;
};

}  // namespace wendle
