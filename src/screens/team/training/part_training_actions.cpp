// The train action: the question before gems are spent, the request, and what its reply changes in the session.
#include <algorithm>

#include "api/api_helper.h"
#include "base/format.h"
#include "base/log.h"
#include "data/catalogue/progress_records.h"
#include "data/rules/training_helper.h"
#include "engine/sound.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/training/part_select_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

using Preview = PartTrainingUpgradePreview;
using Scope = LobbyUiScope;

constexpr auto TRAINING_FAILED = "Training failed";
constexpr auto TRAINING_ACTION = "part-training.train";
// `Scope::Team` is left out here and added in `Touches`, so the refresh at the end of
// `ApplyTraining` covers the header, the quests and the dojo but not the creatures.
constexpr Scope TRAINING_SCOPES = Scope::Header | Scope::Quests | Scope::Dojo;

// Empty for a preview that is not valid. `StartTrainingUpgrade` asks for the text when shards are
// missing and the gems cannot cover them, so there it ends with the gem balance.
std::string BuildTopUpText(const Preview& preview) {
  if (!preview.isValid) return {};
  if (preview.missingShardAmount <= 0) return "Missing Shards: 0";
  std::string text =
      Format("Need {0:N0} more Shards for Lv {1}. Top up {2:N0} Shards for {3:N0} Rainbow Gems.",
             preview.missingShardAmount, preview.targetLevel, preview.topUpShardAmount, preview.gemTopUpCost);
  if (preview.unusedTopUpShards > 0)
    text += Format(" {0:N0} unused Shards stay in your balance.", preview.unusedTopUpShards);
  if (!preview.CanAffordWithGemTopUp()) text += Format(" You have {0:N0} Rainbow Gems.", preview.currentGemBalance);
  return text;
}

}  // namespace

// Without a lobby there is no panel to open, so the words go to the log instead of being lost.
void PartSelectController::ShowMessage(std::string_view title, std::string_view body) const {
  if (lobby) return lobby->DisplayMessagePanel(title, body);
  Log::Warning(std::string(title) + ": " + std::string(body));
}

void PartSelectController::ShowError(std::string_view message) const {
  if (lobby) return lobby->DisplayErrorPanel(message);
  Log::Error(message);
}

// Makes the creature and part on show the session's training target and rebuilds the preview from
// the present wallet. `SubmitTrainingUpgrade` reads its target from the session and not from the
// selection, so this has to run before it. With nothing selected, the session and the preview stay
// as they were.
void PartSelectController::PrepareCurrentTrainingTarget() {
  const auto selection = CurrentSelection();
  if (!selection) return;
  ZiboSessionHelper::SetTrainingZibo(selection->zibo);
  ZiboSessionHelper::SetTrainingPart(selection->part);
  ZiboSessionHelper::SetTrainingGym(nullptr);
  RefreshTrainingUpgradeDisplay(*selection->zibo, selection->part);
}

void PartSelectController::OpenDojoTraining() {
  PlayClick();
  // The session has to hold the target before the hook below opens the dojo's selection.
  PrepareCurrentTrainingTarget();
  if (lobby) lobby->hooks.openDojoSelection();
}

void PartSelectController::ConfirmPartSelection() {
  PlayClick();
  PrepareCurrentTrainingTarget();
  StartTrainingUpgrade(nextTrainingPreview_);
}

void PartSelectController::InitiateNextPartTraining() { ConfirmPartSelection(); }

// Nothing ever fills the preview of a training to the maximum, so this can only say that there is nothing to do.
void PartSelectController::InitiateMaxPartTraining() {
  PlayClick();
  PrepareCurrentTrainingTarget();
  StartTrainingUpgrade(maxTrainingPreview_);
}

// Sorts out the cases that need no request, then submits directly or after the question about
// gems. A caller refreshes the preview first, as the checks here rely on its balances.
void PartSelectController::StartTrainingUpgrade(const std::optional<Preview>& preview) {
  if (trainingUpgradeRequestActive_) return;
  // Tested before `isValid`, because a locked preview can be invalid as well and would otherwise
  // be reported as fully trained.
  if (preview && preview->isSpiritGradeLocked)
    return ShowMessage("Spirit Grade Required", "Require Spirit Grade " + FormatNumber(RequiredGrade()));
  if (!preview || !preview->isValid) return ShowMessage("Part Training", "This training target is fully trained.");
  if (preview->missingShardAmount <= 0) return SubmitTrainingUpgrade(*preview, 0);
  if (!preview->CanAffordWithGemTopUp()) return ShowMessage("Not Enough Shards", BuildTopUpText(*preview));
  if (!lobby || !lobby->confirmationController) return ShowError("Training confirmation is unavailable.");
  // The question is answered later, and `nextTrainingPreview_` may be rebuilt by then. The copy
  // makes the request spend the amount that the player was asked about.
  const Preview asked = *preview;
  lobby->confirmationController->GetConfirmation(
      Format("Exchange {0:N0} Gem for Shards?", asked.gemTopUpCost),
      {this, [this, asked] { SubmitTrainingUpgrade(asked, asked.gemTopUpCost); }});
}

// The screen's own flag guards the request: it opens no key of the lobby, and its train button shows "..." meanwhile.
void PartSelectController::SubmitTrainingUpgrade(const Preview& preview, int gemTopUpCost) {
  // Tested again because time passes while the question is open, and another request may have
  // begun.
  if (!preview.isValid || trainingUpgradeRequestActive_) return;
  const auto wallet = ZiboSessionHelper::GetAccountWallet();
  const Ref<Zibo> zibo = ZiboSessionHelper::GetTrainingZibo();
  const Ref<Part> part = ZiboSessionHelper::GetTrainingPart();
  // All of these checks come before the flag is raised, so no early return can leave the screen
  // waiting for a reply.
  if (!lobby || !wallet || !zibo || !part || !part->partBase) return ShowError("Training target is unavailable.");

  // The flag and the pending gems are set before the refresh, which reads the flag to lock the
  // buttons and write "...".
  trainingUpgradeRequestActive_ = true;
  pendingTrainingGemTopUpCost_ = std::max(0, gemTopUpCost);
  RefreshTrainingUpgradeDisplay(*zibo, part);
  // Without gems the full price is sent in shards. With gems the shards held are sent and the gems
  // stand for the rest: at a price of 500 and a balance of 320, the request carries 320 shards
  // plus the gem cost.
  const int shardAmount = pendingTrainingGemTopUpCost_ == 0
                              ? preview.requiredShardSpend
                              : std::clamp(preview.currentShardBalance, 0, preview.requiredShardSpend);
  // Cleared so that a reply left from an earlier training cannot be taken for the answer to this
  // one.
  APIHelper::Instance().initiateTrainingResponse = nullptr;
  // Level and exp are copied now, because `ApplyTraining` changes the part in the session before
  // the result panel gets this state to compare with.
  const ZiboPartExtDataObj before{.ziboId = zibo->id, .partId = part->id, .level = part->level, .exp = part->exp};
  const InitiateTrainingRequest request{{.accountWalletId = wallet->id,
                                         .ziboId = zibo->id,
                                         .partId = part->partBase->partId,
                                         .shardAmount = shardAmount,
                                         .gemAmount = pendingTrainingGemTopUpCost_}};
  ServerAction(*lobby, this, TRAINING_ACTION, &APIHelper::initiateTrainingResponse)
      .WithoutClick()
      .WithoutKey()
      .Call(APIHelper::InitiateTraining, request)
      .RequireData()
      .WhenNoWords(TRAINING_FAILED)
      // The shards and gems spent and the part's experience show in the account, and the refresh of the creatures
      // shows the part as it now is.
      .Touches(TRAINING_SCOPES | Scope::Team, [this] { EndTrainingRequest(); })
      .Then([this](const InitiateTrainingResponse& reply) {
        const int gems = EndTrainingRequest();
        ApplyTraining(reply.data, gems);
      })
      .Success([this, before] { lobby->hooks.showDojoResult(before); })
      .OnFailure([this] { EndTrainingRequest(); })
      .Run();
}

// Ends the request after success and failure alike. The exchange sets the pending gems to zero, so
// a second call returns 0 and the same gems are not handed out twice. The flag drops before the
// refresh, which can then unlock the buttons.
int PartSelectController::EndTrainingRequest() {
  trainingUpgradeRequestActive_ = false;
  const int gems = std::exchange(pendingTrainingGemTopUpCost_, 0);
  RefreshTrainingUpgradeDisplayFromSelection();
  return gems;
}

void PartSelectController::ApplyTraining(const Ref<InitiateTrainingResponseData>& reply, int gems) {
  PlaySound("Positive");
  // Has to come before the reply is read, since it changes the reply's data in place.
  TrainingHelper::RemoveBonusExpFromTrainingResult(reply);
  const InitiateTrainingResponseData& data = *reply;
  if (data.trainingSession) {
    // The gems are first booked as spent and credited as shards, then the whole shard cost is
    // taken off. If a gem gave 100 shards, a balance of 320 with 2 gems would become 520, and a
    // cost of 500 would leave 20.
    if (gems > 0) {
      ZiboSessionHelper::UpdateGemSpent(gems);
      ZiboSessionHelper::UpdateShardAmount(gems * PartTrainingUpgradePreview::GemToShardRate);
    }
    ZiboSessionHelper::UpdateShardSpent(data.trainingSession->shardCost);
  }
  if (data.newZiboPartExtData) ZiboSessionHelper::UpdateZiboInList(data.newZiboPartExtData);
  lobby->RefreshUi(TRAINING_SCOPES);
}

}  // namespace wendle
