#include "screens/progress/season/season_tracks.h"

#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_stat.h"
#include "data/rules/quest_helper.h"
#include "screens/progress/season/season_reward_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle {

SeasonTracks SeasonTracks::Read() {
  const std::string freeTrack(SeasonRewardController::FREE_TRACK);
  const std::string premiumTrack(SeasonRewardController::PREMIUM_TRACK);
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  return {.freeQuests = ZiboDatabaseHelper::GetQuestBaseListByType(freeTrack),
          .premiumQuests = ZiboDatabaseHelper::GetQuestBaseListByType(premiumTrack),
          .freeProgress = QuestHelper::GetCurrentProgress(freeTrack, stat.Get()),
          .premiumProgress = QuestHelper::GetCurrentProgress(premiumTrack, stat.Get()),
          .freeClaimed = ZiboSessionHelper::GetSequenceClaimByType(freeTrack),
          .premiumClaimed = ZiboSessionHelper::GetSequenceClaimByType(premiumTrack),
          .seasonPoint = stat.OrEmpty().seasonPoint,
          .pass = stat.OrEmpty().seasonPassEnabled > 0};
}

bool SeasonTracks::IsFreeClaimable(const QuestBaseObj& quest) const {
  return freeClaimed < quest.sequence && freeProgress >= quest.required;
}

bool SeasonTracks::IsPremiumClaimable(const QuestBaseObj& quest) const {
  return pass && premiumClaimed < quest.sequence && premiumProgress >= quest.required;
}

int SeasonTracks::CountClaimable() const { return static_cast<int>(ClaimableTypes().size()); }

std::vector<std::string> SeasonTracks::ClaimableTypes() const {
  std::vector<std::string> types;
  if (!ZiboSessionHelper::GetAccountWallet()) return types;
  for (const auto& quest : freeQuests) {
    if (quest && IsFreeClaimable(*quest)) types.emplace_back(SeasonRewardController::FREE_TRACK);
  }
  for (const auto& quest : premiumQuests) {
    if (quest && IsPremiumClaimable(*quest)) types.emplace_back(SeasonRewardController::PREMIUM_TRACK);
  }
  return types;
}

}  // namespace wendle
