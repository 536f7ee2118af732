/*
 * Carries out the two boss raid actions that ask the server: starting an attack and claiming a
 * reward. Each checks its preconditions, raises an in-flight flag, opens a blocking request in the
 * lobby and sends a request object that is kept until its outcome is known. An attack that
 * succeeds puts the stage, raid context and battle session into the session, then loads the
 * battle. A claim that succeeds applies the reward, shows it, and refreshes the list or the detail
 * view, whichever it was pressed in.
 */
#include "api/boss_raid_api.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/requests/action_round.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boss_raid/boss_raid_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {
namespace {

using namespace BossRaidRules;
using namespace BossRaidUi;

constexpr LobbyUiScope REWARDED_SCOPES = LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Mailbox;

// The reward may come in any of three fields; the first one filled wins, in the order rewardData,
// reward, itemResponse. With none filled the result is null.
Ref<GenericItemResponseData> RewardOf(const BossRaidData& data) {
  if (data.rewardData) return data.rewardData;
  return data.reward ? data.reward : data.itemResponse;
}

}  // namespace

void BossRaidController::InitiateBossRaidAttack() {
  if (!selectedRaid_ || selectedRaid_->id.empty() || attackInFlight_) return;
  const std::string accountId = AccountId();
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetDefaultTeam();
  if (accountId.empty() || !team || !team->isValid) return SetActionMessage("A valid default team is required.");
  if (!lobbyController->BeginBlockingRequest(
          BossRaidBattleRequestKey, LobbyBusyButtonUtility::Prepare(detailView->battleButton->GetNode(), "..."), true,
          false)) {
    // Nothing has been marked in flight yet, so there is nothing to undo here.
    return;
  }
  attackInFlight_ = true;
  // The same attack, pressed again after its every reply was lost, asks under the same request id: the server gives
  // its first answer, rather than spend another of the week's attempts.
  if (!pendingAttackRequest_ || pendingAttackRequest_->data.accountWalletId != accountId ||
      pendingAttackRequest_->data.raidId != selectedRaid_->id || pendingAttackRequest_->data.teamSetupId != team->id) {
    pendingAttackRequest_ = MakeRef<BossRaidAttackRequest>(accountId, selectedRaid_->id, team->id);
  }
  Api().Initiate(*pendingAttackRequest_, {this, [this] { OnAttackInitiated(); }});
}

void BossRaidController::OnAttackInitiated() {
  const Ref<BossRaidInitiateAttackResponse> reply = Api().InitiateResponse();
  // The request is dropped once the reply settles the matter, so that the next press asks under a
  // new id.
  if (!MayHaveBeenMade(reply)) pendingAttackRequest_ = nullptr;
  const bool success = reply && reply->IsSuccess() && reply->data;
  if (!success) {
    attackInFlight_ = false;
    lobbyController->EndRequest(BossRaidBattleRequestKey, false);
    return SetActionMessage(GetResponseMessage(reply.Get(), "Unable to start Boss Raid battle."));
  }
  // Applied before the battle data is checked, so the attempts shown are up to date even if the
  // battle cannot be opened.
  ApplyAttemptSummary(reply->data);
  // PrepareBattleStage also stores the stage in the session, which has to happen before the battle
  // loads.
  if (!reply->data->battleSession || !PrepareBattleStage(*reply->data)) {
    attackInFlight_ = false;
    lobbyController->EndRequest(BossRaidBattleRequestKey, false);
    return SetActionMessage("Boss Raid battle data is incomplete.");
  }
  // The key stays open, and the battle button busy, until the battle scene replaces the lobby.
  ZiboSessionHelper::SetBossRaid();
  ZiboSessionHelper::SetBossRaidContext(reply->data);
  ZiboSessionHelper::SetBattleSession(reply->data->battleSession);
  // Comes last, after everything the battle is to find in the session has been stored.
  lobbyController->LoadBattle();
}

// Builds the stage from the reply and stores it only if it has a monster; otherwise it returns
// false and leaves the session's stage alone.
bool BossRaidController::PrepareBattleStage(const BossRaidData& data) {
  auto stage = MakeRef<ZiboStage>();
  if (data.stage && !data.stage->id.empty()) {
    stage->id = data.stage->id;
  } else {
    // Without a stage id one is made up: raid "7" gives "boss-raid-7", and no raid at all gives
    // "boss-raid-stage".
    stage->id = "boss-raid-" + (data.bossRaid ? data.bossRaid->id : std::string("stage"));
  }
  if (data.stage) {
    stage->stageNo = data.stage->stageNo;
    stage->totalExp = data.stage->totalExp;
    stage->shardReward = data.stage->shardReward;
    if (data.stage->StageMonsters && data.stage->StageMonsters->items) {
      for (const auto& entry : *data.stage->StageMonsters->items) {
        if (entry) AddBossMonster(*stage, entry->monsterID, data.bossRaidBase);
      }
    }
  }
  // The raid's base monster is used only when the stage's list gave none, be it absent, empty or
  // full of ids the catalogue does not know.
  if (stage->monsters.empty() && data.bossRaidBase)
    AddBossMonster(*stage, data.bossRaidBase->GetMonsterId(), data.bossRaidBase);
  if (stage->monsters.empty()) return false;
  ZiboSessionHelper::SetZiboStage(stage);
  return true;
}

void BossRaidController::AddBossMonster(ZiboStage& stage, const std::string& monsterId,
                                        const Ref<const BossRaidBaseObj>& base) {
  const Ref<Zibo> monster = ZiboDatabaseHelper::GetMonsterById(monsterId);
  // An unknown id adds nothing; the caller notices by finding the stage's monsters still empty.
  if (!monster) return;
  // The boss changes are made on a clone, so the catalogue's own monster stays an ordinary one.
  const Ref<Zibo> boss = monster->Clone();
  // The raid's core effect replaces the monster's, and the cores already attached are cleared so
  // that they do not stand beside the new id. An id of nothing but spaces counts as none.
  if (base && !Trim(base->manaCoreEffectBaseId).empty()) {
    boss->manaCoreEffectBaseId = base->manaCoreEffectBaseId;
    boss->manaCore = nullptr;
    boss->manaCoreAccountItem = nullptr;
  }
  boss->isBoss = true;
  boss->bossModifier = ZiboFormulaHelper::GetBossModifier();
  stage.monsters.push_back(boss);
}

void BossRaidController::ClaimBossRaidReward() {
  // The owner and the contributors have separate buttons, and the pressed one must be the one that
  // turns busy.
  const bool owner =
      selectedDetailData_ && selectedDetailData_->myParticipant && selectedDetailData_->myParticipant->IsOwner();
  BeginClaim(selectedRaid_, owner ? detailView->ownerClaimButton : detailView->contributorClaimButton,
             owner ? detailView->ownerClaimButtonText : detailView->contributorClaimButtonText, false);
}

// The request names just the account and the raid, so this claim differs from the one above only
// in the button it marks.
void BossRaidController::ClaimBossRaidMvpReward() {
  BeginClaim(selectedRaid_, detailView->mvpClaimButton, detailView->mvpClaimButtonText, false);
}

// The claim from the list: the row may have gone, or its claim may no longer be on offer, by the
// time the press arrives.
void BossRaidController::ClaimBossRaidReward(const Ref<BossRaidViewObj>& view, Handle<BossRaidNodeView> row) {
  if (!view || !row || !ShouldShowListClaimButton(selectedTab_, *view)) return;
  BeginClaim(view->bossRaid, row->claimButton, row->claimButtonText, true);
}

// Shared by the three claims. One claim runs at a time, and the button, its text and where it was
// pressed are remembered for the reply.
void BossRaidController::BeginClaim(const Ref<BossRaidObj>& raid, Button* button, Label* text, bool refreshList) {
  const std::string accountId = AccountId();
  if (!raid || raid->id.empty() || claimInFlight_ || accountId.empty()) return;
  claimInFlight_ = true;
  refreshListAfterClaim_ = refreshList;
  activeClaimButton_ = button;
  activeClaimButtonText_ = text;
  // Read before the text turns to "...", so that a failed claim can put the old words back.
  activeClaimButtonLabel_ = text ? text->Text() : "CLAIM";
  SetInteractable(button, false);
  SetText(text, "...");
  // The claim is sent whether or not the key opened; the result travels with the callback, so that
  // only a key opened here is ended.
  const bool opened = lobbyController->BeginBlockingRequest(BossRaidClaimRequestKey, {}, true, false);
  // As for an attack, a claim pressed again after its every reply was lost asks under the same request id.
  if (!pendingClaimRequest_ || pendingClaimRequest_->data.accountWalletId != accountId ||
      pendingClaimRequest_->data.raidId != raid->id) {
    pendingClaimRequest_ = MakeRef<BossRaidDetailRequest>(accountId, raid->id);
  }
  Api().Claim(*pendingClaimRequest_, {this, [this, opened] {
                                        claimKeyOpened_ = opened;
                                        OnRewardClaimed();
                                      }});
}

void BossRaidController::OnRewardClaimed() {
  // Copied first, because FinishClaimRequest resets the member before the choice at the end is
  // made.
  const bool fromList = refreshListAfterClaim_;
  const Ref<BossRaidClaimRewardResponse> reply = Api().ClaimResponse();
  if (!MayHaveBeenMade(reply)) pendingClaimRequest_ = nullptr;
  const bool success = reply && reply->IsSuccess() && reply->data;
  FinishClaimRequest(success);
  if (!success) {
    const std::string message = GetResponseMessage(reply.Get(), "Unable to claim Boss Raid reward.");
    // A claim from the list reports its failure in the lobby's error panel, one from the detail
    // view in that view's own message.
    return fromList ? lobbyController->DisplayErrorPanel(message) : SetActionMessage(message);
  }
  if (const Ref<GenericItemResponseData> reward = RewardOf(*reply->data)) {
    // The reward goes into the session before the refresh, so that the header, items and mailbox
    // are redrawn with it.
    LobbyMutationHelper::ApplyGenericItemResponse(reward);
    lobbyController->RefreshUi(REWARDED_SCOPES);
    lobbyController->obtainedController->SetObtainedList(reward);
    lobbyController->obtainedController->DisplayObtainedPanel();
  }
  // Runs even when the reply held no reward, since the claim itself has succeeded.
  fromList ? RefreshSelectedTab() : RefreshSelectedRaidDetail();
}

void BossRaidController::FinishClaimRequest(bool success) {
  claimInFlight_ = false;
  // After a success the button stays off and reads "...", and the refresh that follows brings the
  // view up to date.
  if (!success) {
    SetText(activeClaimButtonText_.Get(), activeClaimButtonLabel_.empty() ? "CLAIM" : activeClaimButtonLabel_);
    SetInteractable(activeClaimButton_.Get(), true);
  }
  // The flag is cleared in the same step as it is read, so one opened key is ended once.
  if (std::exchange(claimKeyOpened_, false)) lobbyController->EndRequest(BossRaidClaimRequestKey, success);
  activeClaimButton_ = nullptr;
  activeClaimButtonText_ = nullptr;
  activeClaimButtonLabel_.clear();
  refreshListAfterClaim_ = false;
}

}  // namespace wendle
