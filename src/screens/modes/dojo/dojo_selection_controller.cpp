/*
 * Lists the dojos that can teach the chosen part, a level at a time, and starts the training. A
 * list reply rebuilds the rows, and picking a row stores the dojo in the session, fills the
 * trainer view and decides whether the Train button is usable. InitiateTraining reads its target
 * back from the session, not from this controller, so a selection must go through SelectGym to
 * take effect. Level tabs count from 0 and dojo levels from 1. Redraws and reloads try to keep the
 * player's choice.
 */
#include "screens/modes/dojo/dojo_selection_controller.h"

#include "base/format.h"
#include "screens/modes/button_group.h"

#include "api/api_helper.h"
#include "data/catalogue/progress_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/training_helper.h"
#include "engine/sound.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float TRAIN_BUSY_ALPHA = 0.95f;
// What a training changes on screen. The request adds the team scope to these when it names what
// it touches, but not when it names what to refresh.
constexpr LobbyUiScope TRAINING_SCOPES = LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Dojo;

// The grade that the dojo's trainer would teach the session's part at; 1 when either is missing.
int GradeOf(const GymObj& gym) {
  const Ref<Zibo> zibo = ZiboSessionHelper::GetTrainingZibo();
  const Ref<Part> part = ZiboSessionHelper::GetTrainingPart();
  if (!zibo || !part || !gym.trainer) return 1;
  return TrainingHelper::GetTrainingGrade(*zibo, *part, *gym.trainer);
}

// Empty when the dojo has no owner.
std::string NicknameOf(const GymObj& gym) { return gym.ownerAccount ? gym.ownerAccount->nickname : ""; }

}  // namespace

// gym must not be null, since it is read without a test; InitializeDojoList skips empty entries.
// It is taken by value, so a redraw can pass the row its own gymRef. The row always ends up
// unselected, and the caller has to mark it again.
void DojoNodeController::SetGym(DojoSelectionController& controller, Ref<GymObj> gym, int index) {
  controller_ = controller;
  gymRef = std::move(gym);
  gymIndex = index;
  SetSelected(false);
  const GymObj& shown = *gymRef;
  const int grade = GradeOf(shown);
  dojoNameText->SetText(shown.name);
  dojoExpText->SetText("+" + FormatCount(shown.gymBaseObj ? shown.gymBaseObj->expReward : 0) + " EXP");
  // The grade is the number of lit stars: grade 2 lights the stars at index 0 and 1 and leaves the
  // rest off.
  for (std::size_t i = 0; i < trainerStarImages.size(); ++i)
    trainerStarImages[i]->SetPath(static_cast<int>(i) < grade ? "Icons/StarOn" : "Icons/StarOff");
  ownerNameText->SetLiteralText(NicknameOf(shown));
  trainerZiboNameText->SetText(shown.trainer ? shown.trainer->name : "");
  trainerMasteryText->SetText(shown.trainer ? FormatCount(shown.trainer->mastery) : "");
  const std::string background = shown.image.empty() ? "" : ResourceHelper::LoadDojoSprite(shown.image);
  // Without an image, or a sprite for it, the row keeps the background it already has.
  if (!background.empty()) dojoBackgroundImage->SetPath(background);
}

void DojoNodeController::DisplayNode() {
  if (gymRef->trainer) trainerMixer->Show(gymRef->trainer);
  // The tab index is one below the level, so tab 2 shows the dojos of level 3. A row whose
  // controller is gone hides itself.
  rootPanel->SetActive(controller_ && gymRef->level == controller_->selectedIndex + 1);
}

void DojoNodeController::HideNode() { rootPanel->SetActive(false); }

void DojoNodeController::SetSelected(bool selected) { selectedFrame->SetActive(selected); }

void DojoNodeController::SelectGym() {
  PlayClick();
  if (controller_) controller_->SelectGym(gymRef);
}

void DojoSelectionController::OnCreated() {
  // The busy look goes on the list's parent, which outlives the rows that each reload destroys.
  panelBusyTarget_ = LobbyBusyButtonUtility::PreparePanel(listRoot->Parent(), "Loading dojo...");
}

// A cached list is shown at once, with its rows as they are, and without one the panel opens
// empty. Either way a fresh list is requested, and its reply replaces the rows.
void DojoSelectionController::InitializeDojoSelection() {
  trainer.Show(false);
  if (HasCachedDojoList()) {
    RemoveSelection();
    LobbyUiTransitionUtility::Show(dojoSelectionPanel);
  } else {
    RemoveAllNodes();
    PlayClick();
    LobbyUiTransitionUtility::Show(dojoSelectionPanel);
  }
  RefreshDojoSelectionInBackground();
}

void DojoSelectionController::CloseDojoSelectionPanel() {
  PlayClick();
  HideDojoSelectionPanel();
}

// Silent, because a successful training also closes the panel this way and plays its own sound.
void DojoSelectionController::HideDojoSelectionPanel() { LobbyUiTransitionUtility::Hide(dojoSelectionPanel); }

// A redraw keeps the player's place: the level, the dojo chosen and the scroll stay as they were, and the rows, the
// trainer and the Train button show the shards and the creature that the account holds now.
void DojoSelectionController::RefreshVisibleDojoSelection() {
  // A hidden panel needs no redraw, as opening it requests the list anyway.
  if (!dojoSelectionPanel->IsActiveInHierarchy()) return;
  for (const Handle<DojoNodeController>& row : rows_) {
    if (row) row->SetGym(*this, row->gymRef, row->gymIndex);
  }
  // SetGym has just unmarked every row, so the choice is made again here; this also recomputes the
  // trainer's stars and the Train button.
  if (selectedGymRef_) SelectGym(selectedGymRef_);
  RefreshDojoSelectionInBackground();
}

void DojoSelectionController::RefreshDojoSelectionInBackground() {
  // A refusal means no request is sent. Once it is accepted, the key stays taken until the reply
  // calls EndRequest.
  if (!lobby->BeginPanelRefreshRequest(DojoSelectionRefreshRequestKey, panelBusyTarget_)) return;
  APIHelper::GetGymListService({this, [this] { CheckGetGymListResponseAndInitializeDojoList(); }});
}

void DojoSelectionController::CheckGetGymListResponseAndInitializeDojoList() {
  const Ref<GetGymListResponse> reply = APIHelper::Instance().getGymListResponse;
  // The request is ended before the result is examined, so a failure frees the key too. On failure
  // the old list and its rows stay in place.
  lobby->EndRequest(DojoSelectionRefreshRequestKey, reply && reply->IsSuccess());
  if (!reply || !reply->IsSuccess()) return lobby->DisplayErrorPanel(FailureMessage(reply));
  dojoList_ = reply->GetGymList();
  InitializeDojoList();
}

// A list loaded behind a redraw keeps the dojo chosen while it is still listed on the level shown.
void DojoSelectionController::InitializeDojoList() {
  // Copied before RemoveAllNodes clears the selection. The id is kept instead of the reference
  // because a reloaded list can hold new objects for the same dojos.
  const std::string chosen = selectedGymRef_ ? selectedGymRef_->id : "";
  RemoveAllNodes();
  levelTabs.Relabel();
  int index = 0;
  for (const Ref<GymObj>& gym : dojoList_) {
    if (!gym) continue;
    DojoNodeController& row = listRoot->Spawn(BuildDojoNode);
    // The index advances only for real entries: a list of A, null, B numbers A as 0 and B as 1.
    row.SetGym(*this, gym, index++);
    row.DisplayNode();
    rows_.emplace_back(row);
  }
  // Filtering and RemoveSelection both clear the choice, so ChooseAgain has to come last.
  FilterListBasedOnIndex();
  RemoveSelection();
  ChooseAgain(chosen);
}

// Finding no match is normal, when the dojo has left the list or moved to another level; the
// selection then stays empty.
void DojoSelectionController::ChooseAgain(const std::string& gymId) {
  if (gymId.empty()) return;
  for (const Handle<DojoNodeController>& row : rows_) {
    if (row && row->gymRef->id == gymId && row->gymRef->level == selectedIndex + 1) return SelectGym(row->gymRef);
  }
}

// Clears the selection along with the rows, since no row is left to carry its mark. The trainer
// view is not touched here.
void DojoSelectionController::RemoveAllNodes() {
  for (const Handle<DojoNodeController>& row : rows_) {
    if (row) row->GetNode().Destroy();
  }
  rows_.clear();
  selectedGymRef_ = nullptr;
}

// The new index is stored first because the filter and DisplayNode both read it. Changing level
// always drops the selection.
void DojoSelectionController::SelectFilterIndex(int index) {
  selectedIndex = index;
  RemoveSelection();
  FilterListBasedOnIndex();
  levelTabs.Select(index);
}

// Switches rows on or off without rebuilding them, so a change of level needs no request. The
// notice appears when no row matches, which includes an empty list.
void DojoSelectionController::FilterListBasedOnIndex() {
  bool any = false;
  for (const Handle<DojoNodeController>& row : rows_) {
    if (!row) continue;
    const bool shown = row->gymRef->level == selectedIndex + 1;
    row->GetNode().SetActive(shown);
    if (shown) row->DisplayNode();
    any |= shown;
  }
  emptyNotice->SetActive(!any);
  levelTabs.Select(selectedIndex);
  selectedGymRef_ = nullptr;
}

// Clears this panel's choice only; the dojo stored in the session as the training target stays.
void DojoSelectionController::RemoveSelection() {
  for (const Handle<DojoNodeController>& row : rows_) {
    if (row) row->SetSelected(false);
  }
  trainer.Show(false);
  selectedGymRef_ = nullptr;
}

void DojoSelectionController::RefreshSelected(const Ref<GymObj>& gym) {
  for (const Handle<DojoNodeController>& row : rows_) {
    // Compares references, not ids, so gym must be the very object that a row holds.
    if (row) row->SetSelected(row->gymRef == gym);
  }
}

// gym may refer to selectedGymRef_ itself, as it does in a redraw. Clearing the selection before
// the last use of gym would therefore empty the argument as well.
void DojoSelectionController::SelectGym(const Ref<GymObj>& gym) {
  if (!gym) return RemoveSelection();
  selectedGymRef_ = gym;
  // This is the handover to InitiateTraining, which asks the session for its dojo.
  ZiboSessionHelper::SetTrainingGym(gym);
  ziboRef_ = ZiboSessionHelper::GetTrainingZibo();
  partRef_ = ZiboSessionHelper::GetTrainingPart();
  RefreshSelected(gym);
  trainer.Show(true);
  trainer.ShowTrainer(*gym);
  trainer.ShowStars(GradeOf(*gym));
  if (gym->trainer) {
    const std::vector<Ref<Part>>& parts = gym->trainer->parts;
    // Walks the fixed slots of the view, not the trainer's parts: a trainer with two parts fills
    // slots 0 and 1, and the slots after them are hidden.
    for (std::size_t i = 0; i < DojoTrainerView::PART_COUNT; ++i) {
      const Ref<Part> part = i < parts.size() ? parts[i] : nullptr;
      if (!part) {
        trainer.parts[i].root->SetActive(false);
        continue;
      }
      // The part's own base comes first, then the catalogue. If both fail, the part's name is
      // shown with no image.
      const Ref<const PartBase> base = part->partBase ? part->partBase : ZiboDatabaseHelper::GetPartBase(part->id);
      trainer.ShowPart(i, base ? base->image : "", base ? base->partName : part->name, part->level);
      // Frames the trainer's part of the same type as the one in training.
      trainer.parts[i].selectedFrame->SetActive(partRef_ && partRef_->type == part->type);
    }
  }
  RefreshTrainButton(*gym);
}

// A training on its way keeps its busy look: its reply closes the panel, or gives the look back as it was.
void DojoSelectionController::RefreshTrainButton(const GymObj& gym) {
  if (lobby->IsRequestActive(DojoTrainingRequestKey)) return;
  // A creature cannot be taught by itself, so a dojo whose trainer is the chosen creature blocks
  // the button whatever the wallet holds.
  if (ziboRef_ && gym.trainer && gym.trainer->id == ziboRef_->id) {
    spendCostText->SetText("NOT POSSIBLE");
    return SetButtonGroupEnabled(*trainButtonRoot, false);
  }
  const int cost = gym.gymBaseObj ? gym.gymBaseObj->shardCost : 0;
  spendCostText->SetText("SPEND " + FormatCount(cost));
  const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
  // Having exactly the cost is enough: with a cost of 500, a wallet of 500 enables the button and
  // 499 does not. No wallet disables it.
  SetButtonGroupEnabled(*trainButtonRoot, wallet && wallet->shardAmount >= cost);
}

// Works from the session's dojo, creature and part. Without a dojo the training belongs to the
// hook, if one is set; an error shows only when nothing can take it.
void DojoSelectionController::InitiateTraining() {
  const Ref<GymObj> gym = ZiboSessionHelper::GetTrainingGym();
  if (!gym) {
    if (lobby->hooks.initiateNextPartTraining) return lobby->hooks.initiateNextPartTraining();
    return lobby->DisplayErrorPanel("Training target is unavailable.");
  }
  const Ref<Zibo> zibo = ZiboSessionHelper::GetTrainingZibo();
  const Ref<Part> part = ZiboSessionHelper::GetTrainingPart();
  if (!zibo || !part) return lobby->DisplayErrorPanel("Training target is unavailable.");

  Handle<InlineBusyTarget> busy = LobbyBusyButtonUtility::Prepare(trainButtonRoot, "...", spendCostText);
  if (busy) busy->busyAlpha = TRAIN_BUSY_ALPHA;
  // The catalogue id is sent where the part has its base, otherwise the part's own id. The shard
  // amount comes from the same field as the price on the button.
  const InitiateTrainingRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                                         .ziboId = zibo->id,
                                         .partId = part->partBase ? part->partBase->partId : part->id,
                                         .shardAmount = gym->gymBaseObj ? gym->gymBaseObj->shardCost : 0,
                                         .gemAmount = 0}};
  // The result panel reads this same field, so an earlier training's reply must not still be there
  // if this one brings none.
  APIHelper::Instance().initiateTrainingResponse = nullptr;
  // A snapshot by value, taken before the request, because the account's records change once the
  // training is done. The success step carries it to the result panel, which measures the gain
  // against it.
  const ZiboPartExtDataObj before{.ziboId = zibo->id, .partId = part->id, .level = part->level, .exp = part->exp};
  ServerAction(*lobby, this, DojoTrainingRequestKey, &APIHelper::initiateTrainingResponse)
      .Busy(busy)
      .Call(APIHelper::InitiateTraining, request)
      .RequireData([](const InitiateTrainingResponseData& data) { return data.trainingSession != nullptr; })
      // The shards spent and the part's experience show in the account: the creature is shown as it now is.
      .Touches(TRAINING_SCOPES | LobbyUiScope::Team)
      .Show([this] {
        // Closing the panel also ends the player's view of the busy button.
        PlaySound("Positive");
        HideDojoSelectionPanel();
      })
      .Then([](const InitiateTrainingResponse& reply) {
        // The session is read here without a test because RequireData has already turned away
        // replies that lack one.
        TrainingHelper::RemoveBonusExpFromTrainingResult(reply.data);
        // Applies the spending and the part's new state to the local session, using the cost the
        // server reports, not the one that was sent.
        ZiboSessionHelper::UpdateShardSpent(reply.data->trainingSession->shardCost);
        ZiboSessionHelper::UpdateZiboInList(reply.data->newZiboPartExtData);
      })
      .Refresh(TRAINING_SCOPES)
      .Success([this, before] { lobby->hooks.showDojoResult(before); })
      .Run();
}

}  // namespace wendle
