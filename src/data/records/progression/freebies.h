// The weekly gifts that the web store hands out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/envelopes.h"

namespace wendle {

struct WeeklyFreebieObj {
  std::string freebieId;
  std::string rewardBundle;
  bool isClaimable = false;
  bool claimed = false;
  RECORD_FIELDS(freebieId, rewardBundle, isClaimable, claimed)

  bool IsClaimable() const { return isClaimable && !claimed; }
  bool HasIdentifier() const { return !freebieId.empty(); }
};

struct WeeklyFreebieEligibilityData {
  std::vector<WeeklyFreebieObj> freebies;
  RECORD_FIELDS(freebies)
};

struct WeeklyFreebieEligibilityResponse : Reply {
  std::optional<std::vector<WeeklyFreebieObj>> freebies;  // when present, even empty, it wins over the list in `data`
  Ref<WeeklyFreebieEligibilityData> data;
  RECORD_FIELDS_AFTER(Reply, freebies, data)

  std::vector<WeeklyFreebieObj> GetFreebies() const;
  bool HasClaimableFreebie() const;
  bool HasEligibleFreebie() const { return HasClaimableFreebie(); }
};

}  // namespace wendle
