// What the season tracks stand at for the signed-in account, read anew for every build and count.
#pragma once

#include <string>
#include <vector>

#include "data/catalogue/catalogue_list.h"
#include "data/catalogue/content_records.h"

namespace wendle {

struct SeasonTracks {
  Entries<QuestBaseObj> freeQuests;
  Entries<QuestBaseObj> premiumQuests;
  int freeProgress = 0;
  int premiumProgress = 0;
  int freeClaimed = 0;
  int premiumClaimed = 0;
  int seasonPoint = 0;
  bool pass = false;

  static SeasonTracks Read();

  // The premium track also wants the pass.
  bool IsFreeClaimable(const QuestBaseObj& quest) const;
  bool IsPremiumClaimable(const QuestBaseObj& quest) const;
  // Every reached reward, whether it is the next in turn or not.
  int CountClaimable() const;
  // Those rewards; a claim of them all advances each one's track by one.
  std::vector<Ref<const QuestBaseObj>> ClaimableQuests() const;
};

}  // namespace wendle
