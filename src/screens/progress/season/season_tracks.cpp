/*
 * Takes one reading of both tracks from the catalogue, the account and the claim records, then
 * answers from those numbers which rewards can be claimed. A reading does not update itself, so
 * call Read again after a claim.
 */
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
  // The account record may be absent; OrEmpty then supplies the points and the pass flag from an
  // empty record.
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

// Order does not matter here: with 2 claimed, a reached 3 and a reached 5 both pass, though only 3
// shows a button on its card.
bool SeasonTracks::IsFreeClaimable(const QuestBaseObj& quest) const {
  return freeClaimed < quest.sequence && freeProgress >= quest.required;
}

bool SeasonTracks::IsPremiumClaimable(const QuestBaseObj& quest) const {
  return pass && premiumClaimed < quest.sequence && premiumProgress >= quest.required;
}

int SeasonTracks::CountClaimable() const { return static_cast<int>(ClaimableQuests().size()); }

std::vector<Ref<const QuestBaseObj>> SeasonTracks::ClaimableQuests() const {
  std::vector<Ref<const QuestBaseObj>> quests;
  // Without a wallet the list is empty, so CountClaimable gives 0 as well. Otherwise free rewards
  // come first, then premium ones.
  if (!ZiboSessionHelper::GetAccountWallet()) return quests;
  for (const auto& quest : freeQuests) {
    if (quest && IsFreeClaimable(*quest)) quests.push_back(quest);
  }
  for (const auto& quest : premiumQuests) {
    if (quest && IsPremiumClaimable(*quest)) quests.push_back(quest);
  }
  return quests;
}

}  // namespace wendle
