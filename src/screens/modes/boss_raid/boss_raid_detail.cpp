/*
 * Loads one raid and draws it in the detail popup. OpenRaidDetail makes a raid the selected one
 * and asks the service for it; OnDetailLoaded takes the reply only if that raid is still selected
 * and hands it to RenderDetail, which fills the boss, the rewards, the ranking and lastly the
 * buttons. The selected raid, its last reply and the in-flight flags are shared with the attack
 * and claim code, so the buttons are drawn from those flags as well as from the reply. The views
 * must have been built before any of this runs.
 */
#include "api/boss_raid_api.h"
#include "base/format.h"
#include "base/log.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/progression/json_array.h"
#include "data/records/progression/progression.h"
#include "engine/time.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/modes/boss_raid/boss_raid_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using namespace BossRaidRules;
using namespace BossRaidUi;

// The smallest of this, the slots in the row and the rewards in the bundle decides how many are
// drawn, so a fourth reward is not shown even if a row has room for it.
constexpr std::size_t SHOWN_REWARDS = 3;

std::string ProfileIcon(const std::string& iconId) {
  return iconId.empty() ? "" : ResourceHelper::LoadProfileIconSprite(iconId);
}

// The bundle is JSON text and is parsed anew on each call, so a caller that needs the entries more
// than once should keep the result.
std::vector<ProgressionRewardBundleObj> RewardsOf(const std::string& bundle) {
  return ProgressionJsonHelper::FromJsonArray<ProgressionRewardBundleObj>(bundle);
}

// Judged by the parsed entries rather than by the text, so "[]" counts as no bundle although the
// string is not empty.
bool HasRewardBundle(const std::string& bundle) { return !RewardsOf(bundle).empty(); }

// Gives null for a currency or an entry without a key. The key is tried as an id first, so an id
// match wins over another item whose name happens to be the same text.
Ref<const ItemBaseObj> ItemOf(const ProgressionRewardBundleObj& entry) {
  if (entry.IsCurrency() || entry.key.empty()) return nullptr;
  if (Ref<const ItemBaseObj> byId = ZiboDatabaseHelper::GetItemBaseById(entry.key)) return byId;
  return ZiboDatabaseHelper::GetItemBaseByName(entry.key);
}

// Entries that resolve to no item, currencies among them, get rank 1, and an item whose rank is 0
// or less is raised to 1, so there is always a frame to ask for.
int ResolveRewardRank(const ProgressionRewardBundleObj& entry) {
  const Ref<const ItemBaseObj> item = ItemOf(entry);
  return item ? std::max(item->rank, 1) : 1;
}

// The item's own picture comes first; a currency, an unknown item or an item without a picture
// falls back to the sprite key of the entry.
std::string RewardSprite(const ProgressionRewardBundleObj& entry) {
  if (entry.IsItem() && !entry.key.empty()) {
    const Ref<const ItemBaseObj> item = ZiboDatabaseHelper::GetItemBaseByName(entry.key);
    if (item && !item->imageUrl.empty()) return ResourceHelper::LoadItemSprite(item->imageUrl);
  }
  return ResourceHelper::LoadItemSprite(entry.GetSpriteKey());
}

}  // namespace

// Ranks below 1 are treated as 1. If no sprite belongs to the rank, the frame keeps the picture it
// had and a warning is logged with the rank as it was passed in.
void SetRewardFrame(Picture* frame, int rank) {
  if (!frame) return;
  const std::string sprite = ZiboDatabaseHelper::GetItemRankSprite(std::max(rank, 1));
  if (sprite.empty())
    return Log::Warning("Boss Raid could not resolve reward rarity frame: rank " + std::to_string(rank));
  frame->SetPath(sprite);
}

// Needs only the raid's id. If a request for another raid is still running, the refresh at the end
// returns at once, and the reply to that older request sets off the one for this raid.
void BossRaidController::OpenRaidDetail(Ref<BossRaidViewObj> view) {
  if (!view || !view->bossRaid) return;
  // Taken before the popup covers the list; CloseDetailPopup restores it.
  SaveScrollPosition();
  selectedRaid_ = view->bossRaid;
  selectedDetailData_ = nullptr;
  detailView->SetRequestState(true, "");
  // Shown before the request goes out, because OnDetailLoaded draws only into an active panel.
  LobbyUiTransitionUtility::Show(detailView->panel);
  RefreshSelectedRaidDetail();
}

// A reply that comes back for a raid that is no longer the selected one is dropped, and the selected one is asked
// for, so that an attack or a claim never goes to a raid that the player has left.
void BossRaidController::RefreshSelectedRaidDetail() {
  // Nothing is queued while a request runs. Say raid A is loading and the player opens B: this
  // returns, then A's reply finds B selected and calls here again for B. If the popup was closed
  // instead, selectedRaid_ is null and the chain ends here.
  if (detailInFlight_ || !selectedRaid_ || selectedRaid_->id.empty()) return;
  const std::string accountId = AccountId();
  if (accountId.empty()) return detailView->SetRequestState(false, "Account data is not ready.");
  detailInFlight_ = true;
  detailRequestedFor_ = selectedRaid_->id;
  detailView->SetRequestState(true, "");
  // A copy, because selectedRaid_ can point to another raid by the time the reply arrives; the
  // callback needs the id that was asked for to tell the two apart.
  const std::string raidId = selectedRaid_->id;
  Api().RefreshDetail(accountId, raidId, {this, [this, raidId] { OnDetailLoaded(raidId); }});
}

void BossRaidController::OnDetailLoaded(std::string raidId) {
  // Cleared before the check below, since the refresh called from there would otherwise stop at
  // its own in-flight guard.
  detailInFlight_ = false;
  if (!selectedRaid_ || selectedRaid_->id != raidId) return RefreshSelectedRaidDetail();
  const Ref<BossRaidDetailResponse> reply = Api().DetailResponse();
  if (!reply || !reply->IsSuccess() || !reply->data) {
    return detailView->SetRequestState(false, GetResponseMessage(reply.Get(), "Unable to load raid details."));
  }
  selectedDetailData_ = reply->data;
  ApplyAttemptSummary(selectedDetailData_);
  // Replaces the raid from the list, or the bare one made after an attack, with the full one from
  // the reply.
  if (selectedDetailData_->bossRaid) selectedRaid_ = selectedDetailData_->bossRaid;
  if (detailView->panel->IsActiveInHierarchy()) RenderDetail(selectedDetailData_);
}

void BossRaidController::RenderDetail(const Ref<BossRaidData>& data) {
  if (!data || !data->bossRaid) return detailView->SetRequestState(false, "Raid details were not returned.");
  detailView->SetRequestState(false, "");
  const BossRaidObj& raid = *data->bossRaid;
  // The base can still be null after this lookup, so each later use of it has a fallback.
  const Ref<const BossRaidBaseObj> base =
      data->bossRaidBase ? data->bossRaidBase : ResolveBossBase(nullptr, data->bossRaid);
  const BossRaidVisualMapping* visual = FindVisual(raid.bossKey);
  SetImage(detailView->artworkImage, visual ? visual->detailArtwork : "");
  SetText(detailView->bossNameText, base ? base->GetDisplayName() : raid.bossKey);

  // The reply's own time is preferred, and the local clock is read with it, so later countdowns
  // start from the same moment as this drawing.
  renderedServerTime_ = data->serverTime > 0 ? data->serverTime : CurrentServerTime();
  renderedRealtime_ = Now();
  SetText(detailView->timerText, FormatRaidTimer(data->bossRaid, renderedServerTime_));

  const int max = data->GetMaxHp();
  const int left = data->GetRemainingHp();
  // Divided as floats, because whole numbers would give 0 for any raid below full health: 250 of
  // 1,000 gives 0.25. A maximum of 0 gives an empty bar and no text instead of a division by zero.
  detailView->hpFillImage->SetValue(max > 0 ? std::clamp(static_cast<float>(left) / static_cast<float>(max), 0.f, 1.f)
                                            : 0);
  SetText(detailView->hpText, max > 0 ? Format("{0:N0} / {1:N0}", left, max) : "");

  detailView->ownerNameText->SetLiteralText(data->ownerDisplayName.empty() ? "Player" : data->ownerDisplayName);
  SetImage(detailView->ownerProfileImage, ProfileIcon(data->ownerProfileIconId));
  SetText(detailView->minDamageText, base ? FormatCount(base->minDamage) : "--");
  // The raid's own capacity wins, capped at MaxParticipants; without one the boss's normalised
  // capacity is used, and without a base the maximum. The same number goes to RenderDetailActions,
  // so the count on screen and the test for a full raid agree.
  const int capacity = raid.maxParticipants > 0 ? std::min(raid.maxParticipants, MaxParticipants)
                                                : (base ? NormalizeCapacity(base->maxParticipants) : MaxParticipants);
  SetText(detailView->participantCountText, Format("{0:N0} / {1:N0}", raid.participantCount, capacity));
  SetText(detailView->weeklyAttemptsText,
          Format("{0:N0} / {1:N0}", data->weeklyAttemptsRemaining, data->weeklyAttemptsMax));

  RenderRewardSlots(detailView->ownerRewardSlots, base ? base->ownerRewardBundle : "");
  RenderRewardSlots(detailView->contributorRewardSlots, base ? base->contributorRewardBundle : "");
  // Only the MVP line disappears when its bundle is empty; the other two lines stay, with their
  // slots hidden.
  SetActive(detailView->mvpRewardRoot, RenderRewardSlots(detailView->mvpRewardSlots, raid.mvpRewardBundle));
  RenderRanking(data->GetParticipants());
  RenderDetailActions(*data, base, capacity);
}

bool BossRaidController::RenderRewardSlots(const std::vector<BossRaidRewardSlotView>& slots,
                                           const std::string& bundle) {
  const std::vector<ProgressionRewardBundleObj> rewards = RewardsOf(bundle);
  // Visits every slot, not just those with a reward, so that nothing of the raid shown before
  // stays behind. With two rewards and three slots, slots 0 and 1 are filled and slot 2 is hidden.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const BossRaidRewardSlotView& slot = slots[i];
    const bool shown = i < SHOWN_REWARDS && i < rewards.size();
    slot.SetVisible(shown);
    if (!shown) continue;
    const ProgressionRewardBundleObj& entry = rewards[i];
    SetText(slot.quantityText, entry.quantity > 0 ? FormatCount(entry.quantity) : "");
    SetImage(slot.iconImage, RewardSprite(entry));
    SetRewardFrame(slot.frameImage, ResolveRewardRank(entry));
  }
  return !rewards.empty();
}

// Draws participants in the order they come, without sorting. Rows are reused: after a raid with
// five participants, one with two fills rows 0 and 1 and clears rows 2 to 4.
void BossRaidController::RenderRanking(const std::vector<Ref<BossRaidParticipantObj>>& participants) {
  const std::size_t count = std::min<std::size_t>(participants.size(), MaxParticipants);
  while (rankingRows_.size() < count) {
    const int index = static_cast<int>(rankingRows_.size());
    rankingRows_.emplace_back(detailView->rankingContentRoot->Spawn(BuildRaidRankNode, index));
  }
  for (std::size_t i = 0; i < rankingRows_.size(); ++i) {
    if (!rankingRows_[i]) continue;
    RaidRankNodeView& row = *rankingRows_[i];
    // The bound must be tested first: the pool can be longer than the list, and participants[i]
    // would then read past its end.
    if (i >= count || !participants[i]) {
      row.Clear();
      continue;
    }
    const BossRaidParticipantObj& participant = *participants[i];
    row.GetNode().SetActive(true);
    // Without a rank from the server the position in the list stands in, so the entry at index 0
    // shows 1.
    SetText(row.rankText, std::to_string(participant.rank > 0 ? participant.rank : static_cast<int>(i) + 1));
    row.displayNameText->SetLiteralText(GetParticipantName(participant));
    SetActive(row.mvpRoot, participant.mvp);
    SetText(row.damageText, FormatCount(participant.totalDamage));
    SetImage(row.profileImage, ProfileIcon(participant.profileIconId));
  }
  SetActive(detailView->noBattlesState, count == 0);
}

// Works out from the reply, the default team and the in-flight flags which buttons show, which can
// be pressed and what they say. A null participant means that the player has not joined this raid.
void BossRaidController::RenderDetailActions(const BossRaidData& data, const Ref<const BossRaidBaseObj>& base,
                                             int capacity) {
  const BossRaidObj& raid = data.bossRaid.OrEmpty();
  const Ref<BossRaidParticipantObj>& me = data.myParticipant;
  const bool owner = me && me->IsOwner();
  const bool claimed = me && me->HasClaimed();
  const bool expired = raid.IsExpired(CurrentServerTime());
  const bool cleared = data.derivedCleared || raid.IsCleared();
  // Only newcomers are shut out: at 20 of 20 places a participant can still attack, while a player
  // who has not joined cannot.
  const bool full = !me && raid.participantCount >= capacity;
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetDefaultTeam();
  const bool teamOk = team && team->isValid;
  // Running decides whether the battle button is seen, the stricter tests only whether it can be
  // pressed. A player without attempts or a valid team therefore sees a locked button, with the
  // reason in the message.
  const bool running = raid.IsOpen() && !expired && !cleared;
  const bool canAttack = running && data.weeklyAttemptsRemaining > 0;

  SetActive(&detailView->battleButton->GetNode(), running);
  SetInteractable(detailView->battleButton, canAttack && teamOk && !full && !attackInFlight_);
  SetText(detailView->battleButtonText, "BATTLE");
  SetActive(&detailView->endedButton->GetNode(), expired || cleared);
  SetInteractable(detailView->endedButton, false);
  // A raid that was cleared and has since expired reads as cleared.
  SetText(detailView->endedButtonText, cleared ? "CLEARED" : "EXPIRED");

  // Damage equal to the minimum is enough. The summoner is left out, having a reward line of their
  // own, and without a base there is no minimum to compare with.
  const bool contributorOk = me && base && !owner && data.myTotalDamage >= base->minDamage;
  // False only for a participant who has not claimed while the claim is still pending; the claim
  // buttons are then locked and show the countdown in place of their usual caption.
  const bool settled = !me || !data.claimPending || claimed;
  const std::string countdown = settled ? "" : FormatClaimCountdown(raid.claimTimestamp, CurrentServerTime());
  const bool mvpBundle = HasRewardBundle(raid.mvpRewardBundle);
  SetActive(detailView->ownerEligibleFrame, owner);
  SetActive(detailView->contributorEligibleFrame, contributorOk);
  SetActive(detailView->mvpEligibleFrame, settled && mvpBundle && data.mvpEligible);

  Button* shown = owner ? detailView->ownerClaimButton : detailView->contributorClaimButton;
  Label* shownText = owner ? detailView->ownerClaimButtonText : detailView->contributorClaimButtonText;
  SetActive(&detailView->ownerClaimButton->GetNode(), owner);
  SetActive(&detailView->contributorClaimButton->GetNode(), !owner);
  // During a claim the buttons belong to the claim code, so their state and captions are left as
  // they are.
  if (!claimInFlight_) {
    SetInteractable(shown, settled && data.claimable && !claimed);
    SetText(shownText, !settled ? countdown : !me ? "NOT JOINED" : claimed ? "CLAIMED" : "CLAIM");
    SetActive(&detailView->mvpClaimButton->GetNode(), mvpBundle);
    SetInteractable(detailView->mvpClaimButton, settled && data.mvpEligible && data.claimable && !claimed);
    SetText(detailView->mvpClaimButtonText, !settled           ? countdown
                                            : claimed          ? "CLAIMED"
                                            : data.mvpEligible ? "CLAIM"
                                                               : "MVP ONLY");
  }

  // The first reason that applies is kept, but a contributor short of the minimum damage replaces
  // it below: with a minimum of 1,000 and 400 dealt, the message asks for 600 more even if the
  // attempts are used up.
  std::string message;
  if (full) {
    message = "Raid is full. Existing participants can continue attacking.";
  } else if (data.weeklyAttemptsRemaining <= 0) {
    message = "Weekly attempts exhausted.";
  } else if (!teamOk && running) {
    message = "A valid default team is required.";
  }
  if (me && !owner && !contributorOk && base && base->minDamage - data.myTotalDamage > 0)
    message = FormatCount(base->minDamage - data.myTotalDamage) + " more damage required for ranking and rewards.";
  SetActionMessage(message);
}

void BossRaidController::SetActionMessage(const std::string& message) {
  SetText(detailView->actionMessageText, message);
}

// Clearing the selection is what discards a late reply: OnDetailLoaded finds no selected raid, and
// the refresh it then calls returns without a request.
void BossRaidController::CloseDetailPopup() {
  LobbyUiTransitionUtility::Hide(detailView->panel);
  selectedDetailData_ = nullptr;
  selectedRaid_ = nullptr;
  RestoreScrollPosition();
}

// Does nothing for an empty id or a player who is not eligible. The panel opens first, so that
// closing the detail leaves the player in the raid lists.
void BossRaidController::DisplayBossRaidAfterAttack(const std::string& raidId) {
  if (raidId.empty() || !IsCurrentPlayerEligible()) return;
  DisplayBossRaidPanel();
  auto view = MakeRef<BossRaidViewObj>();
  view->bossRaid = MakeRef<BossRaidObj>();
  view->bossRaid->id = raidId;
  OpenRaidDetail(view);
}

}  // namespace wendle
