/*
 * Runs the dojo challenge panel: its rows by level, the details of the selected dojo, and giving
 * up a dojo that is held. A refresh makes two server calls in turn, dojos and then holdings, under
 * one request key that is ended after the second or at the first failure. Opening the panel
 * replaces the list and rebuilds the rows, while a later refresh merges new values into the dojos
 * that the rows already hold and redraws them. selectedGymRef_ ties the rows, the trainer view and
 * the action buttons together.
 */
#include "screens/modes/dojo/dojo_challenge_controller.h"

#include "api/api_helper.h"
#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/enums/item_enums.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/actions/dojo_auto_collection.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/button_group.h"
#include "screens/modes/dojo/dojo_earnings.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/dojo_payout_popup.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float LOCKED_ALPHA = 0.5f;
constexpr std::string_view PENDING = "Pending";

// A holding runs while it is pending and has no end date; one with an end date above zero no
// longer counts, whatever its status.
bool IsRunningHolding(const GymOwnerSessionObj& session) { return session.status == PENDING && session.endDate <= 0; }

std::string EarningText(int rate) {
  return "+" + FormatCount(rate) + " / " + ZiboFormulaHelper::GetDojoEarningRateText();
}

void ShowEarning(const DojoChallengeNodeController::Earning& earning, int rate) {
  // A rate of zero or less hides the whole entry, icon and text alike.
  earning.root->SetActive(rate > 0);
  earning.text->SetText(rate > 0 ? EarningText(rate) : "");
}

bool IsOwnDojo(const GymObj& gym) {
  // A dojo without an owner is nobody's, so the ids are compared only once an owner is there.
  return gym.ownerAccount && gym.ownerAccount->id == ZiboSessionHelper::GetAccountWalletId();
}

// When each dojo opens to a challenge again, as the server gave it.
std::string DojoLocks(const std::vector<Ref<GymObj>>& gyms) {
  // The locks become one text that can be compared before and after a load. A dojo d1 with the
  // dates 100 and 200 gives "d1:100:200;", so a new date for it changes the text.
  std::string locks;
  for (const Ref<GymObj>& gym : gyms) {
    if (gym)
      locks += gym->id + ":" + std::to_string(gym->nextChallengeDate) + ":" + std::to_string(gym->nextRepeatDate) + ";";
  }
  return locks;
}

bool IsDefaultTeamValid() {
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetDefaultTeam();
  return team && team->isValid;
}

}  // namespace

// Rows.

void DojoChallengeNodeController::SetGym(DojoChallengeController& controller, Ref<GymObj> gym, int index) {
  controller_ = controller;
  // Must be set before RefreshGym, which reads the dojo without a check.
  gymRef = std::move(gym);
  gymIndex = index;
  RefreshGym();
}

// Can be called again at any time once the row has its dojo, since merging changes that same
// object. It also clears the selection frame, which is why RefreshDojoList selects the dojo anew
// afterwards.
void DojoChallengeNodeController::RefreshGym() {
  const GymObj& gym = *gymRef;
  SetSelected(false);
  dojoNameText->SetText(gym.name);
  const GymBaseObj& base = gym.gymBaseObj.OrEmpty();
  ShowEarning(shardEarning, base.shardEarnRate);
  ShowEarning(dojoPointEarning, base.dojoPointRate);
  ShowEarning(honorCoreEarning, base.honorCoreRate);
  RefreshLockTime();
  const bool hasMode = gym.mode && !gym.mode->name.empty();
  modeRoot->SetActive(hasMode);
  if (hasMode) {
    const std::string sprite = ResourceHelper::LoadModeSprite(gym.mode->type);
    // Without a sprite the picture keeps what it had; the background below does the same.
    if (!sprite.empty()) modeImage->SetPath(sprite);
    modeName->SetText(gym.mode->name);
    modeDesc->SetText(gym.mode->desc);
  }
  ownerNameText->SetLiteralText(gym.ownerAccount ? gym.ownerAccount->nickname : "");
  trainerZiboNameText->SetText(gym.trainer ? gym.trainer->name : "");
  trainerMasteryText->SetText(gym.trainer ? FormatCount(gym.trainer->mastery) : "");
  const std::string background = gym.image.empty() ? "" : ResourceHelper::LoadDojoSprite(gym.image);
  if (!background.empty()) dojoBackgroundImage->SetPath(background);
  ShowTrainerPrimal(*primalImage, gym);
  // Tells OnUpdate that the row is filled and its lock can be drawn.
  loaded = true;
}

// A dojo that is locked again after a refresh shows its lock again.
void DojoChallengeNodeController::RefreshLockTime() {
  const GymObj& gym = *gymRef;
  // The account that challenged last waits for the later of the two dates. With nextChallengeDate
  // 100 and nextRepeatDate 160, it waits until 160 and everyone else until 100.
  std::int64_t unlock = gym.nextChallengeDate;
  if (ZiboSessionHelper::GetAccountWalletId() == gym.lastChallengedByAccountId && gym.nextRepeatDate > 0 &&
      gym.nextChallengeDate < gym.nextRepeatDate) {
    unlock = gym.nextRepeatDate;
  }
  const TimeSpan left = DateUtil::TimeUntil(unlock);
  const bool locked = left.count() > 0;
  lockRoot->SetActive(locked);
  // The colour is read back first, so that the lock changes its alpha and leaves the tint alone.
  Color color = dojoBackgroundImage->GetColor();
  color.a = locked ? LOCKED_ALPHA : 1;
  dojoBackgroundImage->SetColor(color);
  if (locked) lockDurationText->SetText(DateUtil::GetDuration(left));
}

void DojoChallengeNodeController::SetSelected(bool selected) { selectedFrame->SetActive(selected); }

void DojoChallengeNodeController::DisplayNode() {
  if (gymRef->trainer) ziboMixer->Show(gymRef->trainer);
  // Tabs count from 0 and levels from 1, so selectedIndex 2 shows the dojos of level 3.
  rootPanel->SetActive(controller_ && gymRef->level == controller_->selectedIndex + 1);
}

void DojoChallengeNodeController::HideNode() { rootPanel->SetActive(false); }

void DojoChallengeNodeController::SelectGym() {
  PlayClick();
  if (controller_) controller_->SelectGym(gymRef);
}

// The panel.

void DojoChallengeController::OnCreated() {
  // Prepared once here and handed to each refresh by BeginRefresh.
  panelBusyTarget_ = LobbyBusyButtonUtility::PreparePanel(listRoot->Parent(), "Loading dojo...");
}

void DojoChallengeController::OnUpdate() {
  // The time left is worked out again from the stored dates at each update, so a lock opens by
  // itself without a call to the server. Rows out of sight are skipped.
  for (const Handle<DojoChallengeNodeController>& row : rows_) {
    if (row && row->loaded && row->GetNode().IsActiveInHierarchy()) row->RefreshLockTime();
  }
  RefreshChallengeButton();
}

void DojoChallengeController::LoadChallengeDojoMode() {
  PlayClick();
  InitializeDojoChallenge();
}

void DojoChallengeController::InitializeDojoChallenge() {
  trainer.Show(false);
  // With a list from before, its rows stay on show until the reply comes, without their selection.
  // Either way the reply then builds the rows anew, as this load does not merge.
  if (HasCachedDojoList()) {
    RemoveSelection();
  } else {
    RemoveAllNodes();
  }
  closeReturn_.Opening(*dojoChallengePanel);
  LobbyUiTransitionUtility::Show(dojoChallengePanel);
  // When no refresh can begin, no call is made and the panel stays open with what it has.
  if (!BeginRefresh()) return;
  APIHelper::GetGymListService({this, [this] { OnGymListLoaded(false); }});
}

void DojoChallengeController::CloseDojoChallengePanel() {
  PlayClick();
  HideDojoChallengePanel();
  closeReturn_.Closed();
}

void DojoChallengeController::HideDojoChallengePanel() {
  LobbyUiTransitionUtility::Hide(dojoChallengePanel);
  if (ziboSelect) ziboSelect->HidePanel();
}

void DojoChallengeController::RefreshDojoChallenge() {
  if (!BeginRefresh()) return;
  APIHelper::GetGymListService({this, [this] { OnGymListLoaded(true); }});
}

void DojoChallengeController::RefreshVisibleDojoChallenge() {
  if (!dojoChallengePanel->IsActiveInHierarchy()) return;
  // The dojos already held are drawn at once, and the server's values follow when they arrive.
  if (HasCachedDojoList()) RefreshDojoList();
  RefreshDojoChallenge();
}

// True means that the caller may call the server. The request then stays open until FailRefresh or
// the end of OnOwnerSessionsLoaded ends it, so a new way out of the loading steps has to end it
// too.
bool DojoChallengeController::BeginRefresh() {
  return lobby->BeginPanelRefreshRequest(DojoChallengeRefreshRequestKey, panelBusyTarget_);
}

void DojoChallengeController::FailRefresh(const std::string& message) {
  lobby->EndRequest(DojoChallengeRefreshRequestKey, false);
  lobby->DisplayErrorPanel(message);
}

void DojoChallengeController::OnGymListLoaded(bool merge) {
  const Ref<GetGymListResponse> reply = APIHelper::Instance().getGymListResponse;
  if (!reply || !reply->IsSuccess()) return FailRefresh(FailureMessage(reply));
  const std::vector<Ref<GymObj>> gyms = reply->GetGymList();
  // Merging keeps the objects that the rows and the selection refer to. Replacing leaves the rows
  // on the old objects until InitializeDojoList rebuilds them, after the second call. The cast
  // gives both branches the type void.
  merge ? MergeDojoList(gyms) : void(dojoList_ = gyms);
  APIHelper::GetGymOwnerSessionsService(ZiboSessionHelper::GetAccountWalletId(),
                                        {this, [this, merge] { OnOwnerSessionsLoaded(merge); }});
}

void DojoChallengeController::OnOwnerSessionsLoaded(bool merge) {
  const Ref<GetGymOwnerSessionsResponse> reply = APIHelper::Instance().getGymOwnerSessionsResponse;
  if (!reply || !reply->IsSuccess()) return FailRefresh(FailureMessage(reply));
  gymOwnerSessionList_ = reply->data;
  // The session gets the same holdings as the panel; AttemptAbandonGym later reads them back from
  // there.
  ZiboSessionHelper::SetGymOwnerSessionList(reply->data);
  merge ? RefreshDojoList() : InitializeDojoList();
  lobby->EndRequest(DojoChallengeRefreshRequestKey, true);
}

void DojoChallengeController::InitializeDojoList() {
  RemoveAllNodes();
  levelTabs.Relabel();
  int index = 0;
  for (const Ref<GymObj>& gym : dojoList_) {
    if (!gym) continue;
    DojoChallengeNodeController& row = listRoot->Spawn(BuildDojoChallengeNode);
    // Each row starts hidden, and the filter after the loop shows those of the selected level.
    // Empty entries get no row and use up no index.
    row.SetGym(*this, gym, index++);
    row.HideNode();
    rows_.emplace_back(row);
  }
  FilterListBasedOnIndex();
  RemoveSelection();
  trainer.Show(false);
}

void DojoChallengeController::RefreshDojoList() {
  for (const Handle<DojoChallengeNodeController>& row : rows_) {
    if (row) row->RefreshGym();
  }
  // Puts back the frame that the redraw cleared, and shows the merged values in the details.
  if (selectedGymRef_) SelectGym(selectedGymRef_);
}

// Dojos that are new on the server, or gone from it, wait for the next opening.
void DojoChallengeController::MergeDojoList(const std::vector<Ref<GymObj>>& incoming) {
  // With no list held there is nothing to merge into; the first load fills it.
  if (dojoList_.empty()) return;
  for (const Ref<GymObj>& gym : incoming) {
    if (!gym) continue;
    // Matched by id and changed in place, so that each row keeps its reference.
    const auto same = std::ranges::find_if(dojoList_, [&](const auto& held) { return held && held->id == gym->id; });
    if (same != dojoList_.end()) (*same)->mergeWith(gym);
  }
}

void DojoChallengeController::RemoveAllNodes() {
  for (const Handle<DojoChallengeNodeController>& row : rows_) {
    if (row) row->GetNode().Destroy();
  }
  rows_.clear();
  // The selection goes with the rows, so that the action buttons do not act on a dojo no longer
  // listed.
  selectedGymRef_ = nullptr;
}

void DojoChallengeController::SelectFilterIndex(int index) {
  // Set before the filter runs, because DisplayNode reads it from the controller.
  selectedIndex = index;
  RemoveSelection();
  FilterListBasedOnIndex();
}

void DojoChallengeController::FilterListBasedOnIndex() {
  bool any = false;
  for (const Handle<DojoChallengeNodeController>& row : rows_) {
    if (!row) continue;
    row->DisplayNode();
    // Asks for the row's own state, not the hierarchy's, so that the empty notice comes out right
    // even while the panel itself is hidden.
    any |= row->rootPanel->IsActiveSelf();
  }
  emptyNotice->SetActive(!any);
  levelTabs.Select(selectedIndex);
  // The selected dojo may not belong to this level, so a change of tab ends with none selected.
  selectedGymRef_ = nullptr;
}

void DojoChallengeController::RemoveSelection() {
  // Clears what is seen of the selection and leaves selectedGymRef_ alone; FilterListBasedOnIndex
  // and RemoveAllNodes are what reset it.
  for (const Handle<DojoChallengeNodeController>& row : rows_) {
    if (row) row->SetSelected(false);
  }
  ShowTrainerEnchant(trainer, nullptr);
  trainer.Show(false);
}

void DojoChallengeController::RefreshSelected(const Ref<GymObj>& gym) {
  for (const Handle<DojoChallengeNodeController>& row : rows_) {
    if (row) row->SetSelected(row->gymRef == gym);
  }
}

void DojoChallengeController::SelectGym(const Ref<GymObj>& gym) {
  if (!gym) return RemoveSelection();
  selectedGymRef_ = gym;
  // The session is told as well, so that code outside this panel can find the chosen dojo.
  ZiboSessionHelper::SetTrainingGym(gym);
  RefreshSelected(gym);
  trainer.Show(true);
  ShowDetails(*gym);
  RefreshChallengeButton();
}

void DojoChallengeController::ShowDetails(const GymObj& gym) {
  trainer.ShowTrainer(gym);
  ShowTrainerPrimal(*trainer.primalImage, gym);
  ShowTrainerEnchant(trainer, &gym);
  if (!gym.trainer) return;
  gym.trainer->SetSkill(TrainerSkillOf(gym));
  const std::vector<Ref<Part>>& parts = gym.trainer->parts;
  // Goes through the slots and not the parts, so that a trainer with fewer parts hides the slots
  // left over from the one before.
  for (std::size_t i = 0; i < DojoTrainerView::PART_COUNT; ++i) {
    const Ref<Part> part = i < parts.size() ? parts[i] : nullptr;
    if (!part) {
      trainer.parts[i].root->SetActive(false);
      continue;
    }
    const Ref<const ZiboSkillBase> skill = part->GetZiboSkillBase(gym.trainer->isMonster);
    // The part's own base record comes first, and the catalogue is asked by id when it has none.
    const Ref<const PartBase> base = part->partBase ? part->partBase : ZiboDatabaseHelper::GetPartBase(part->id);
    // The name and level of the skill go before those of the part, which serve when no skill is
    // found.
    trainer.ShowPart(i, base ? base->image : "", skill ? skill->partName : part->name,
                     skill ? skill->level : part->level);
  }
}

bool DojoChallengeController::IsOwningMaxDojo() const {
  const auto running = std::ranges::count_if(gymOwnerSessionList_,
                                             [](const auto& session) { return session && IsRunningHolding(*session); });
  // Reaching the limit counts as full: with a maxDojoCount of 3, three running holdings give true
  // and two give false.
  return running >= maxDojoCount;
}

void DojoChallengeController::SetActionButtonVisibility(bool challengeVisible, bool sparVisible, bool abandonVisible) {
  challengeButton->SetActive(challengeVisible);
  sparButton->SetActive(sparVisible);
  abandonButton->SetActive(abandonVisible);
}

// Runs at each update as well as on selection, so the button comes on by itself once the lock has
// run out.
void DojoChallengeController::RefreshChallengeButton() {
  if (!selectedGymRef_) return;
  const GymObj& gym = *selectedGymRef_;
  const int cost = gym.gymBaseObj ? gym.gymBaseObj->challengeCost : 0;
  spendCostText->SetText("CHALLENGE         " + FormatCount(cost));
  const int badges = ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::AuthBadge);
  // The player's own dojo cannot be challenged. It can be given up, and sparred in when the
  // default team is valid.
  if (IsOwnDojo(gym)) return SetActionButtonVisibility(false, IsDefaultTeamValid(), true);

  SetActionButtonVisibility(true, false, false);
  // Stays blocked unless each check below passes. The empty branches block without a word of their
  // own, while holding the most dojos also replaces the price. At a cost of 3, two badges block
  // and three do not.
  bool blocked = true;
  if (IsOwningMaxDojo()) {
    spendCostText->SetText("MAXED DOJO");
  } else if (DateUtil::TimeUntil(gym.nextChallengeDate).count() > 0) {
  } else if (badges < cost) {
  } else if (!IsDefaultTeamValid()) {
  } else {
    blocked = false;
  }
  SetButtonGroupEnabled(*challengeButtonGroup, !blocked);
}

// The loaded list is merged into the one on show, which the panel's refresh then draws.
ActionPlan::ShownList DojoChallengeController::ChallengesShown() {
  return {.name = "dojo locks",
          .held = [this] { return DojoLocks(dojoList_); },
          .load =
              [this](const Callback& done) {
                // The panel's own steps are not run here: the reply goes straight to `done`, and
                // `loaded` below reads it.
                APIHelper::GetGymListService({this, done});
              },
          .loaded = [this]() -> std::optional<std::string> {
            const Ref<GetGymListResponse>& reply = APIHelper::Instance().getGymListResponse;
            // A failed load gives no text at all, which sets it apart from a list without dojos,
            // whose text is empty.
            if (!reply || !reply->IsSuccess()) return std::nullopt;
            MergeDojoList(reply->GetGymList());
            return DojoLocks(dojoList_);
          }};
}

void DojoChallengeController::DisplayZiboSelectionPopup(std::string_view mode) {
  if (!ziboSelect) return;
  ziboSelect->SetMode(mode);
  ziboSelect->InitPanel();
  ziboSelect->DisplayPanel();
}

void DojoChallengeController::TryOpenSparPicker(bool& opened) {
  // The caller learns through `opened` whether there was a selected dojo on a visible panel;
  // otherwise nothing is shown.
  opened = selectedGymRef_ && dojoChallengePanel->IsActiveInHierarchy();
  if (opened) DisplayZiboSelectionPopup(DojoZiboSelectController::ModeSpar);
}

// The holding is named when the player is asked, so that a reply acts on the one that was meant.
void DojoChallengeController::AttemptAbandonGym() {
  // Without a holding id there is nothing to give up, so the player is not asked.
  if (!selectedGymRef_ || selectedGymRef_->gymOwnerSessionId.empty()) return;
  const std::string sessionId = selectedGymRef_->gymOwnerSessionId;
  constexpr LobbyUiScope earned = LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Season;
  ServerAction(*lobby, this, DojoChallengeAbandonRequestKey, &APIHelper::abandonGymResponse)
      .WithoutClick()
      .Confirm("Are you sure?")
      .Busy(LobbyBusyButtonUtility::Prepare(abandonButton, "..."))
      .Call(APIHelper::AbandonGym, ZiboSessionHelper::GetAccountWalletId(), sessionId)
      // A holding left shows in the list of holdings, which the account does not carry; what it paid in the account.
      .Touches(earned | LobbyUiScope::Items,
               [this](const Ref<GenericItemResponseData>& gained) {
                 gymOwnerSessionList_ = ZiboSessionHelper::GetGymOwnerSessionList();
                 ShowDojoGains(*lobby->obtainedController, gained, /*evenWhenEmpty=*/false);
               })
      .Gives(DojoPayout())
      .TouchesList(HeldDojosShown(*lobby))
      .Then([this, sessionId](const CollectGymEarningResponse& reply) {
        const CollectGymEarningResponseData& paid = reply.data.OrEmpty();
        // The earnings are booked, then the holding leaves both the session and the panel's own
        // list. IsOwningMaxDojo counts the latter, so with three running of at most three, the
        // next check finds two and other dojos can be challenged again.
        LobbyMutationHelper::ApplyDojoEarning(paid.shardEarned, paid.dojoPointEarned, paid.honorCoreEarned);
        ZiboSessionHelper::RemoveGymOwnerSession(sessionId);
        std::erase_if(gymOwnerSessionList_, [&](const auto& held) { return held && held->id == sessionId; });
      })
      .Refresh(earned)
      .Show([this] { lobby->hooks.populateDojoInfo(); })
      .CloseKey()
      .Show([this] { RefreshDojoChallenge(); })
      .Then([this](const CollectGymEarningResponse& reply) {
        ShowDojoEarnings(*lobby->obtainedController, reply.data.OrEmpty(), /*evenWhenEmpty=*/false);
      })
      .Run();
}

}  // namespace wendle
