// A creature's search for a land, and the exploration of the land it found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/explore/explore_map.h"

namespace wendle {

// Knows its scouting by the text in `scoutSessionID`, while `ScoutSessionObj` holds a Ref to this
// record, so the Refs between the two run one way.
struct ExploreSessionObj {
  std::string id;
  std::string accountWalletID;
  std::string scoutSessionID;
  std::int64_t timestamp = 0;
  std::int64_t endDate = 0;
  std::string landKey;
  int status = 0;
  // Stays one text here; `GetAccessoryList` splits the field of the same name in
  // `ScoutSessionObj`, not this one.
  std::string scoutAccessories;
  Ref<ExploreMapObj> cachedData;
  // Of these names `FindIntField` finds `status` alone, as it is the one `int`; `timestamp` is an
  // `std::int64_t` and gives null.
  RECORD_FIELDS(id, accountWalletID, scoutSessionID, timestamp, endDate, landKey, status, scoutAccessories, cachedData)
};

struct ScoutSessionObj {
  std::string id;
  std::string accountWalletID;
  std::int64_t timestamp = 0;
  std::int64_t completeDate = 0;
  std::int64_t expiryDate = 0;
  std::string landKeys;
  // As an `int` it can be found by name with `FindIntField`, which would give null for a `bool`.
  int explored = 0;
  std::string scoutZiboId;
  std::string scoutAccessories;  // accessory keys joined by ","
  Ref<ExploreSessionObj> exploreSession;
  RECORD_FIELDS(id, accountWalletID, timestamp, completeDate, expiryDate, landKeys, explored, scoutZiboId,
                scoutAccessories, exploreSession)

  std::vector<std::string> GetAccessoryList() const;
};

}  // namespace wendle
