/*
 * Runs the summon popup, from choosing a boss to opening the raid it yields. summonBase_ holds the
 * chosen boss, and RenderSummon redraws the whole popup from it, so a new choice is made by
 * setting it and rendering again. OpenBossRaid repeats the checks that the render made, raises
 * summonInFlight_ and sends pendingSummonRequest_. OnSummonCompleted lowers the flag, and on
 * success takes the price from the session's cache and moves on to the detail popup.
 */
#include "api/boss_raid_api.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/enums/item_enums.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "lobby/requests/action_round.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boss_raid/boss_raid_controller.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

void SetRewardFrame(Picture* frame, int rank);

namespace {

using namespace BossRaidRules;
using namespace BossRaidUi;

}  // namespace

std::vector<Ref<const BossRaidBaseObj>> BossRaidController::GetEnabledBosses() {
  return BossRaidRules::GetEnabledBosses(ZiboDatabaseHelper::GetBossRaidBaseList());
}

// Takes the first boss in list order whose stone the player holds, so that the popup opens on one
// within reach. With bosses A and B and a stone for B alone, B is returned; with no stones it is
// A, and with no bosses null.
Ref<const BossRaidBaseObj> BossRaidController::GetDefaultSummonBoss(
    const std::vector<Ref<const BossRaidBaseObj>>& bosses) const {
  for (const Ref<const BossRaidBaseObj>& boss : bosses) {
    const Ref<const ItemBaseObj> stone = GetSummonStoneItemBase(boss);
    if (stone && GetOwnedSummonStoneCount(stone->id) > 0) return boss;
  }
  return bosses.empty() ? nullptr : bosses.front();
}

// Null stands both for no boss and for a boss whose stone is not found, so callers check the
// result before they read its id.
Ref<const ItemBaseObj> BossRaidController::GetSummonStoneItemBase(const Ref<const BossRaidBaseObj>& base) {
  return base ? FindSummonStone(ZiboDatabaseHelper::GetItemBaseList(), *base) : nullptr;
}

int BossRaidController::GetOwnedSummonStoneCount(const std::string& itemBaseId) const {
  if (itemBaseId.empty()) return 0;
  // Without a wallet in the session, the counts that came with the raid lists stand in, my raids
  // before the lobby's. The first entry for the stone decides, even when it is zero; the entries
  // are not added up.
  if (!ZiboSessionHelper::GetAccountWallet()) {
    for (const Ref<BossRaidData>& data : {myRaidsData_, lobbyData_}) {
      if (!data) continue;
      for (const BossRaidSummonStoneCountObj& count : data->summonStoneCounts) {
        if (EqualsIgnoreCase(count.itemBaseId, itemBaseId)) return std::max(count.quantity, 0);
      }
    }
    return 0;
  }
  int owned = 0;
  for (const Ref<AccountItemObj>& item : ZiboSessionHelper::GetAccountItemsList()) {
    if (!item || !EqualsIgnoreCase(item->GetItemBaseId(), itemBaseId)) continue;
    const int available = item->GetAvailableQuantity();
    // Stacks of the same stone add up and negative ones are passed over: 2, -1 and 3 give 5.
    if (available >= 0) owned = SaturatingAdd(owned, available);
  }
  return owned;
}

bool BossRaidController::HasActiveOwnedRaid() const {
  // Until both the wallet and the list of my raids are there, the answer is false, so this check
  // holds no summon back before then.
  if (!ZiboSessionHelper::GetAccountWallet() || !myRaidsData_ || !myRaidsData_->myRaids) return false;
  // Read once, so that all the raids are judged at the same moment.
  const std::int64_t now = CurrentServerTime();
  return std::ranges::any_of(*myRaidsData_->myRaids,
                             [now](const auto& view) { return view && IsActiveOwnedRaid(*view, now); });
}

std::string BossRaidController::GetSummonValidationError(const Ref<const BossRaidBaseObj>& base,
                                                         const Ref<AccountWalletObj>& wallet) {
  // The first check that fails gives the text, and an empty string means that the boss can be
  // summoned. The order matters: the later checks read the boss and its stone, which the earlier
  // ones have shown to exist. Faults in the configuration come before what the player lacks.
  if (!base) return "No summonable boss is configured.";
  if (base->maxHp <= 0 || base->durationHours <= 0) return "Boss configuration is invalid.";
  if (!FindVisual(base->bossKey)) return "Boss artwork is not configured.";
  if (base->GetSummonStoneItemBaseType().empty()) return "Summon Stone configuration is missing.";
  const Ref<const ItemBaseObj> stone = GetSummonStoneItemBase(base);
  if (!stone) return "Summon Stone ItemBase is missing.";
  if (HasActiveOwnedRaid()) return "A summoned raid must expire or be completed first.";
  if (GetOwnedSummonStoneCount(stone->id) <= 0) return "One Summon Stone is required.";
  // Holding exactly the price is enough: at a cost of 50, 50 shards pass and 49 do not.
  if (!wallet || wallet->shardAmount < base->shardCost) return "Not enough Shards.";
  return "";
}

void BossRaidController::ShowSummonPopup() {
  // Opening again during a request would replace the chosen boss and hide the loading state while
  // the reply is still due.
  if (summonInFlight_) return;
  summonBase_ = GetDefaultSummonBoss(GetEnabledBosses());
  summonView->SetRequestState(false, "");
  LobbyUiTransitionUtility::Show(summonView->panel);
  RenderSummon();
}

void BossRaidController::CloseSummonPopup() { LobbyUiTransitionUtility::Hide(summonView->panel); }

void BossRaidController::RenderSummon() {
  const std::vector<Ref<const BossRaidBaseObj>> bosses = GetEnabledBosses();
  // The list is read afresh at each render, so the choice is carried over by its key and
  // summonBase_ then points at the current record. A boss that has left the list gives way to the
  // default one.
  const auto kept = std::ranges::find_if(bosses, [this](const auto& boss) {
    return summonBase_ && EqualsIgnoreCase(boss->bossKey, summonBase_->bossKey);
  });
  summonBase_ = kept != bosses.end() ? *kept : GetDefaultSummonBoss(bosses);
  RenderBossChoices(bosses);
  const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
  const std::string error = GetSummonValidationError(summonBase_, wallet);
  SetText(summonView->bossNameText, summonBase_ ? summonBase_->GetDisplayName() : "BOSS RAID");
  SetText(summonView->durationText, summonBase_ ? FormatDuration(summonBase_->durationHours) : "");
  // A summoned boss is shown unhurt: the bar is full and maxHp stands on both sides of the slash.
  summonView->hpFillImage->SetValue(summonBase_ ? 1 : 0);
  SetText(summonView->hpText, summonBase_ ? Format("{0:N0} / {0:N0}", summonBase_->maxHp) : "");
  RenderRewardSlots(summonView->ownerRewardSlots, summonBase_ ? summonBase_->ownerRewardBundle : "");
  RenderRewardSlots(summonView->contributorRewardSlots, summonBase_ ? summonBase_->contributorRewardBundle : "");
  // What RenderRewardSlots returns for the MVP slots decides whether their block is shown.
  SetActive(summonView->mvpRewardRoot,
            RenderRewardSlots(summonView->mvpRewardSlots, summonBase_ ? summonBase_->mvpRewardBundle : ""));
  RenderRequirements(summonBase_, wallet);
  SetText(summonView->validationText, error);
  SetInteractable(summonView->summonButton, error.empty() && !summonInFlight_);
}

void BossRaidController::RenderBossChoices(const std::vector<Ref<const BossRaidBaseObj>>& bosses) {
  SetText(summonView->bossChoicesLabel, Format("CHOOSE BOSS  •  {0} AVAILABLE", bosses.size()));
  // Choices are built when there are too few and kept afterwards; those left over are hidden. With
  // five built and three bosses, the last two are switched off.
  while (bossChoices_.size() < bosses.size())
    bossChoices_.emplace_back(summonView->bossChoicesContent->Spawn(BuildBossRaidChoice));
  for (std::size_t i = 0; i < bossChoices_.size(); ++i) {
    if (!bossChoices_[i]) continue;
    BossRaidChoiceView& choice = *bossChoices_[i];
    choice.GetNode().SetActive(i < bosses.size());
    if (i >= bosses.size()) continue;
    const Ref<const BossRaidBaseObj> boss = bosses[i];
    const BossRaidVisualMapping* visual = FindVisual(boss->bossKey);
    SetText(choice.label, boss->GetDisplayName());
    SetImage(choice.icon, visual ? visual->detailArtwork : "");
    SetActive(choice.selectedFrame, summonBase_ && EqualsIgnoreCase(summonBase_->bossKey, boss->bossKey));
    choice.button->SetInteractable(!summonInFlight_);
    // Set at each render, as a kept choice may now stand for another boss. The listener holds its
    // own reference to the boss, because the list it came from does not outlive the render.
    choice.button->SetListener({this, [this, boss] {
                                  if (summonInFlight_) return;
                                  summonBase_ = boss;
                                  // The error of the last attempt belonged to the boss chosen
                                  // before.
                                  summonView->SetRequestState(false, "");
                                  RenderSummon();
                                }});
  }
}

void BossRaidController::RenderRequirements(const Ref<const BossRaidBaseObj>& base,
                                            const Ref<AccountWalletObj>& wallet) {
  // Hidden first, so that without a boss, or with fewer than two slots, no old price stays on
  // show.
  for (const BossRaidRewardSlotView& slot : summonView->requirementSlots) slot.SetVisible(false);
  if (!base || summonView->requirementSlots.size() < 2) return;
  const Ref<const ItemBaseObj> stone = GetSummonStoneItemBase(base);
  const BossRaidRewardSlotView& stoneSlot = summonView->requirementSlots[0];
  stoneSlot.SetVisible(true);
  // The price is one stone, the same amount that OnSummonCompleted takes from the cache.
  SetText(stoneSlot.quantityText, "1");
  SetImage(stoneSlot.iconImage,
           stone && !stone->imageUrl.empty() ? ResourceHelper::LoadItemSprite(stone->imageUrl) : "");
  SetRewardFrame(stoneSlot.frameImage, stone ? stone->rank : BaseMaterialRank);

  const BossRaidRewardSlotView& shardSlot = summonView->requirementSlots[1];
  shardSlot.SetVisible(true);
  SetText(shardSlot.quantityText, FormatCount(std::max(base->shardCost, 0)));
  SetImage(shardSlot.iconImage, ResourceHelper::LoadItemSprite("Shard"));
  SetRewardFrame(shardSlot.frameImage, BaseMaterialRank);
  // This frame tells just whether the stone and the shards are there. A raid still running blocks
  // the summon button but not this frame.
  SetActive(summonView->requirementsEligibleFrame,
            stone && GetOwnedSummonStoneCount(stone->id) > 0 && wallet && wallet->shardAmount >= base->shardCost);
}

void BossRaidController::SetChoicesInput(bool on) {
  for (const Handle<BossRaidChoiceView>& choice : bossChoices_) {
    if (choice) choice->button->SetInteractable(on);
  }
}

void BossRaidController::OpenBossRaid() {
  if (summonInFlight_ || !summonBase_) return;
  // Checked again at the press, since the wallet, the stones or the running raids may have changed
  // after the last render.
  if (const std::string error = GetSummonValidationError(summonBase_, ZiboSessionHelper::GetAccountWallet());
      !error.empty()) {
    SetText(summonView->validationText, error);
    return SetInteractable(summonView->summonButton, false);
  }
  const std::string accountId = AccountId();
  // A kept request is sent again as it is for the same account and boss. A change of either is a
  // different summons and gets a new request.
  if (!pendingSummonRequest_ || pendingSummonRequest_->data.accountWalletId != accountId ||
      pendingSummonRequest_->data.bossKey != summonBase_->bossKey) {
    pendingSummonRequest_ = MakeRef<BossRaidOpenRequest>(accountId, summonBase_->bossKey);
  }
  summonInFlight_ = true;
  SetChoicesInput(false);
  summonView->SetRequestState(true, "");
  SetInteractable(summonView->summonButton, false);
  // The call below goes out whatever this returns; the result is kept so that EndRequest answers
  // only a request that was begun here.
  const bool opened = lobbyController->BeginBlockingRequest(
      BossRaidOpenRequestKey, LobbyBusyButtonUtility::Prepare(summonView->summonButton->GetNode(), "..."), true, false);
  // The completion charges for the boss that was sent, even if a render has replaced summonBase_
  // by then.
  const Ref<const BossRaidBaseObj> base = summonBase_;
  Api().Open(*pendingSummonRequest_, {this, [this, base, opened] {
                                        if (opened) {
                                          const Ref<BossRaidOpenResponse> reply = Api().OpenResponse();
                                          lobbyController->EndRequest(BossRaidOpenRequestKey,
                                                                      reply && reply->IsSuccess());
                                        }
                                        OnSummonCompleted(base);
                                      }});
}

// The server takes the stone and the shards; the cache follows, so that the counts and the next check agree. A
// summons left unanswered may have been made: its request id is kept, so that the next press is given the server's
// first answer rather than asking for a second raid.
void BossRaidController::OnSummonCompleted(Ref<const BossRaidBaseObj> base) {
  summonInFlight_ = false;
  SetChoicesInput(true);
  const Ref<BossRaidOpenResponse> reply = Api().OpenResponse();
  if (!MayHaveBeenMade(reply)) pendingSummonRequest_ = nullptr;
  // A success without data takes this path too: there is no raid to show, and nothing is taken
  // from the cache.
  if (!reply || !reply->IsSuccess() || !reply->data) {
    const std::string error = GetResponseMessage(reply.Get(), "Unable to summon this boss.");
    summonView->SetRequestState(false, error);
    SetText(summonView->validationText, error);
    // Switched on without a new render, so that the player can try again; OpenBossRaid makes the
    // checks at that press.
    SetInteractable(summonView->summonButton, true);
    return;
  }
  ZiboSessionHelper::ReduceAccountItemQuantityByItemBase(GetSummonStoneItemBase(base), 1);
  ZiboSessionHelper::UpdateShardSpent(base->shardCost);
  lobbyController->RefreshUi(LobbyUiScope::Header | LobbyUiScope::Items);
  summonView->SetRequestState(false, "");
  selectedDetailData_ = reply->data;
  selectedRaid_ = reply->data->bossRaid;
  CloseSummonPopup();
  // The detail popup needs a raid in the reply, while the refresh below is asked for either way.
  if (selectedRaid_) {
    LobbyUiTransitionUtility::Show(detailView->panel);
    RenderDetail(selectedDetailData_);
  }
  RefreshBossRaid();
}

}  // namespace wendle
