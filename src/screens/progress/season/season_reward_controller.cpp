/*
 * Draws the season panel: the free and premium tracks, the level markers, the pass, the countdown
 * and the claim-all button, along with the lobby's badge. BuildTracks replaces all nodes from one
 * reading of SeasonTracks and answers the level to scroll to, which InitializeSeasonReward follows
 * and RedrawSeasonReward drops. RefreshNotificationOnly brings the counts up to date and leaves
 * the nodes alone. OnCreated has to run before any of these, because they set the look of the
 * claim-all button through the busy target prepared there.
 */
#include "screens/progress/season/season_reward_controller.h"

#include <algorithm>

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/bar.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/season/season_info_controller.h"
#include "screens/progress/season/season_reward_node_controller.h"
#include "screens/progress/season/season_tracks.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float CLAIM_ALL_BUSY_ALPHA = 0.95f;
constexpr float CLAIM_ALL_OFF_ALPHA = 0.5f;
// Start value for finding the lowest level with std::min; BuildTracks answers the result only when
// something is claimable.
constexpr int NO_FOCUS = 999;
// The track shows about three levels before the one in focus; the last position lies just past the end.
constexpr int LEVELS_BEFORE_FOCUS = 3;
constexpr int LAST_FOCUS_STEP = 146;
constexpr float POSITION_PER_LEVEL = 0.006858f;

// The widget's season when it knows one, else the one that runs now.
Ref<const SeasonEntryObj> SeasonOf(const SeasonInfoController* widget) {
  if (widget) {
    if (const CurrentSeason current = SeasonInfoController::GetCurrentSeasonEntry(); current.entry)
      return current.entry;
  }
  return ZiboDatabaseHelper::GetActiveSeason();
}

// The pass's own picture for the season on show; none when it has none.
std::string PassPicture(const SeasonInfoController* widget) {
  const Ref<const SeasonEntryObj> season = SeasonOf(widget);
  return season && !season->type.empty() ? ResourceHelper::LoadItemSprite(season->type) : "";
}

}  // namespace

void SeasonRewardController::OnCreated() {
  // Prepared once and kept: ClaimAllSeasonQuests hands this target to its round, and
  // SetClaimAllState sets its idle look.
  claimAllBusyTarget_ = LobbyBusyButtonUtility::Prepare(claimAllRoot, "...");
  claimAllBusyTarget_->busyAlpha = CLAIM_ALL_BUSY_ALPHA;
}

void SeasonRewardController::DisplaySeasonRewardPanel() {
  PlayClick();
  // Pending changes are drawn before the panel shows. The countdown is refreshed in any case,
  // since it moves on with time even when nothing else has changed.
  lobbyController->RefreshIfDirty(LobbyUiScope::Season);
  RefreshPassAndCountdown();
  LobbyUiTransitionUtility::Show(seasonRewardPanel);
}

void SeasonRewardController::CloseSeasonRewardPanel() {
  PlayClick();
  HideSeasonRewardPanel();
}

// Hides without a click, for callers other than the close button.
void SeasonRewardController::HideSeasonRewardPanel() { LobbyUiTransitionUtility::Hide(seasonRewardPanel); }

// The shop sells the pass; until it is attached the hook does nothing.
void SeasonRewardController::DisplayPurchaseSeasonPass() {
  PlayClick();
  lobbyController->hooks.directShowOfferByType(ZiboFormulaHelper::GetSeasonPassType(), 1);
}

void SeasonRewardController::RemoveAllNodes() {
  for (Node* root : {freeContentRoot, premiumContentRoot, markerContentRoot}) root->DestroyChildren();
  // The lists go together with the nodes, as the count of displayed claims walks them.
  freeNodes.clear();
  premiumNodes.clear();
}

void SeasonRewardController::InitializeSeasonReward() { FocusNode(BuildTracks()); }

// A redraw leaves the tracks where the player has scrolled them.
void SeasonRewardController::RedrawSeasonReward() { static_cast<void>(BuildTracks()); }

// Answers the lowest required level among the claimable quests, or the player's level when there
// are none. Due quests at levels 4 and 9 give 4; with nothing due at level 12 the answer is 12.
int SeasonRewardController::BuildTracks() {
  RemoveAllNodes();
  // A single reading serves the whole build, so the nodes, labels and counts agree with each
  // other.
  const SeasonTracks tracks = SeasonTracks::Read();
  int claimable = 0;
  int focus = NO_FOCUS;
  for (const auto& quest : tracks.freeQuests) {
    if (!quest) continue;
    auto& node = BuildSeasonRewardNode(*freeContentRoot, "FreeReward");
    node.SetQuest(*this, quest, tracks.freeProgress, tracks.freeClaimed, false);
    freeNodes.emplace_back(node);
    if (tracks.IsFreeClaimable(*quest)) {
      ++claimable;
      focus = std::min(focus, quest->required);
    }
  }
  for (const auto& quest : tracks.premiumQuests) {
    if (!quest) continue;
    auto& node = BuildSeasonRewardNode(*premiumContentRoot, "PremiumReward");
    node.SetQuest(*this, quest, tracks.premiumProgress, tracks.premiumClaimed, !tracks.pass);
    premiumNodes.emplace_back(node);
    if (tracks.IsPremiumClaimable(*quest)) {
      ++claimable;
      focus = std::min(focus, quest->required);
    }
    // Markers come from the premium loop alone, so a level with a reward on both tracks is not
    // marked twice.
    BuildSeasonLevelMarker(*markerContentRoot, quest->required);
  }
  RefreshPassAndCountdown();

  const int levels = static_cast<int>(tracks.premiumQuests.size());
  // The slider counts the steps between levels: 50 premium quests give a range of 0 to 49, where
  // level 1 stands at 0 and level 20 at 19. The lower bounds keep a range when there are fewer
  // than two quests, and keep level 0 from going below the start.
  trackSlider->SetRange(0, static_cast<float>(std::max(levels - 1, 1)));
  trackSlider->SetValue(static_cast<float>(std::max(tracks.freeProgress - 1, 0)));
  const int required = ZiboDatabaseHelper::GetSeasonExpRequired(tracks.freeProgress);
  levelText->SetText(FormatNumber(tracks.freeProgress));
  pointSlider->SetRange(0, static_cast<float>(std::max(required, 1))).SetValue(static_cast<float>(tracks.seasonPoint));
  pointText->SetText(FormatCountOf(tracks.seasonPoint, required));
  purchasePassRoot->SetActive(!tracks.pass);
  const std::string passIcon = tracks.pass ? PassPicture(seasonInfoController) : "";
  // The free icon serves players without the pass, and also a pass whose picture is not found.
  levelIcon->SetPath(passIcon.empty() ? FREE_LEVEL_ICON : passIcon);

  ShowBadge(claimable);
  // Counts the claims shown on the new nodes, so it must follow both loops. ClaimAllSeasonQuests
  // checks this number before it sends anything.
  currentClaimableSeasonQuestCount = GetDisplayedClaimableSeasonRewardCount();
  SetClaimAllState(currentClaimableSeasonQuestCount > 0);
  return claimable > 0 ? focus : tracks.freeProgress;
}

void SeasonRewardController::RefreshNotificationOnly() {
  // Counted from the tracks, because the nodes are not rebuilt here and may still show an earlier
  // state.
  const int claimable = SeasonTracks::Read().CountClaimable();
  RefreshPassAndCountdown();
  currentClaimableSeasonQuestCount = claimable;
  ShowBadge(claimable);
  SetClaimAllState(claimable > 0);
}

void SeasonRewardController::ShowBadge(int claimable) {
  lobbyController->seasonRewardAlarm.SetCount(claimable);
  claimHintRoot->SetActive(claimable > 0);
}

void SeasonRewardController::RefreshPassAndCountdown() {
  const Ref<const SeasonEntryObj> season = SeasonOf(seasonInfoController);
  if (season && !season->type.empty()) {
    // When no path is found, the pictures already there stay.
    if (const std::string on = ResourceHelper::LoadItemSprite(season->type); !on.empty()) {
      premiumPassImage->SetPath(on);
      purchasePassIcon->SetPath(on);
    }
    if (const std::string off = ResourceHelper::LoadItemSprite(season->type + "Off"); !off.empty()) {
      freePassImage->SetPath(off);
    }
  }
  countdownText->SetText(season ? DateUtil::GetDuration(DateUtil::TimeUntil(season->endDate)) : "");
}

void SeasonRewardController::FocusNode(int nodeIndex) {
  // Level 10 gives step 7 and a position of about 0.048; levels up to 3 stay at the start. Step
  // 146 comes to about 1.001, which the clamp below brings to 1, the end of the track.
  const int step = std::clamp(nodeIndex - LEVELS_BEFORE_FOCUS, 0, LAST_FOCUS_STEP);
  // The position is a share of the content's width, so nodes that were just built must be laid out
  // first.
  scrollView->GetNode().LayOutNow();
  scrollView->SetHorizontalPosition(std::clamp(static_cast<float>(step) * POSITION_PER_LEVEL, 0.0f, 1.0f));
}

int SeasonRewardController::GetDisplayedClaimableSeasonRewardCount() const {
  int count = 0;
  for (const auto* nodes : {&freeNodes, &premiumNodes}) {
    // A handle is tested before use, since its node may be gone.
    for (const auto& node : *nodes) count += node && node->IsClaimShown() ? 1 : 0;
  }
  return count;
}

// While a claim-all runs, the new look waits for its end.
void SeasonRewardController::SetClaimAllState(bool canClaim) {
  // With nothing to claim, the button stays visible at half alpha but takes no press.
  claimAllBusyTarget_->SetIdleState({.alpha = canClaim ? 1 : CLAIM_ALL_OFF_ALPHA,
                                     .interactable = canClaim,
                                     .blocksRaycasts = canClaim,
                                     .selectableInteractable = canClaim});
}

}  // namespace wendle
