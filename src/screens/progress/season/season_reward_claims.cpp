/*
 * Starts the claims of season quests, one or all that are due, through the claim rounds. Neither
 * round gets a refreshScreen, so the season panel redraws through the lobby's refresh of the
 * scopes below.
 */
#include "data/catalogue/content_records.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/rewards/claim_rounds.h"
#include "screens/progress/season/season_reward_controller.h"
#include "screens/progress/season/season_tracks.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

// The same scopes as QUEST_REWARD_SCOPES, with the quests added.
constexpr Scope REWARDED_SCOPES = Scope::Header | Scope::DailyLogin | Scope::Quests | Scope::Items | Scope::Shop |
                                  Scope::Forge | Scope::Profile | Scope::Season;

}  // namespace

void SeasonRewardController::ClaimQuest(const Ref<const QuestBaseObj>& quest, Handle<InlineBusyTarget> busyTarget) {
  if (!quest) return;
  ClaimOneRound{.lobby = *lobbyController,
                .owner = this,
                .key = ClaimSeasonQuestRequestKey,
                .busyTarget = busyTarget,
                .scopes = REWARDED_SCOPES}
      .Run(*quest);
}

void SeasonRewardController::ClaimAllSeasonQuests() {
  // The count dates from the last build or notification refresh; when it found nothing due, no
  // request goes out.
  if (currentClaimableSeasonQuestCount <= 0) return;
  // `claimable` reads the tracks anew at each call, so the round sees the cache of that moment and
  // not of the press.
  ClaimAllRound{.lobby = *lobbyController,
                .owner = this,
                .key = ClaimAllSeasonQuestRequestKey,
                .reply = &APIHelper::claimAllSeasonQuestsResponse,
                .call = APIHelper::ClaimAllSeasonQuests,
                .busyTarget = claimAllBusyTarget_,
                .claimable = [] { return SeasonTracks::Read().ClaimableQuests(); },
                .scopes = REWARDED_SCOPES}
      .Run();
}

}  // namespace wendle
