/*
 * Carries a battle from a defeat, an expired deadline or a surrender to a result panel or another
 * scene. Unless the battle is a spar, a defeat goes through Report, which runs the step it was
 * handed once the server has accepted the result. That step, PrepareResult, stores the server's
 * session, fills the end panels and queues the end event, and EndGame then shows them. The scene's
 * own view of who won is what gets reported; the sound and the victory flag come from the session
 * that the server sent back.
 */
#include "battle/scene/flow/battle_ending.h"

#include "api/api_helper.h"
#include "api/boss_raid_api.h"
#include "base/lists.h"
#include "battle/scene/flow/battle_restart.h"
#include "battle/scene/flow/zibo_battle_controller.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "battle/scene/results/end_panels.h"
#include "data/catalogue/bases.h"
#include "engine/sound.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// These values travel both ways: they are sent as the result in a report and compared with the
// result in the stored session.
constexpr int LOST = 0;
constexpr int WON = 1;

bool IsSpar() { return ZiboSessionHelper::IsSparDojo() || ZiboSessionHelper::IsSparArena(); }

// A spar is practice and costs nothing; any other battle given up is reported as lost.
std::string_view GiveUpQuestion() {
  return IsSpar() ? "Leave this spar?" : "Give up this battle? It counts as a loss.";
}

// Level and exp are overwritten, not added to, so applying the same reply twice changes nothing
// more. A team member without a record keeps what it had.
void UpdateZiboExtData(const std::vector<Ref<ZiboExtDataObj>>& progress) {
  for (const Ref<Zibo>& zibo : ZiboSessionHelper::GetDefaultTeamZibos()) {
    const auto record = FindBy(progress, &ZiboExtDataObj::ziboId, zibo->id);
    if (!record) continue;
    zibo->level = record->level;
    zibo->exp = record->exp;
  }
}

// False when the reply holds none, and so does not say who won.
bool StoreBattleSession(const auto& data) {
  if (!data || !data->battleSession) return false;
  ZiboSessionHelper::SetBattleSession(data->battleSession);
  return true;
}

}  // namespace

bool IsVictory() { return ZiboSessionHelper::GetBattleSession().OrEmpty().result == WON; }

void BattleEnding::InitiateEndGame(const PlayerState& loser) {
  // The sides are told apart by address, so `loser` must be the battle's own PlayerState. A copy
  // of player1 would be taken for the opponent and count as a win.
  const bool won = &loser != &controller_.GetBattle().battleState.player1;
  controller_.Hud().ShowOutcome(loser);
  if (IsSpar()) return controller_.Hud().endPanels->DisplayEndSpar(won);
  Report(won ? WON : LOST, [this] { PrepareResult(); });
}

void BattleEnding::EndExpiredGame() {
  controller_.GetBattle().Stop();
  // Shared by both branches below. In a raid it runs after Report has put up the connecting panel,
  // which is why it takes that panel down first.
  const auto showExpired = [this] {
    controller_.Hud().HideConnectingPanel();
    controller_.Hud().ClosePopups();
    controller_.Hud().endPanels->DisplayExpiredEndGame();
  };
  // An expired raid is reported as lost, and its panel waits for the server to accept that. Other
  // battles show the panel at once and send nothing from here.
  ZiboSessionHelper::IsBossRaid() ? Report(LOST, showExpired) : showExpired();
}

void BattleEnding::EndGame() {
  // Cleared first, so that an event failing from now on does not make NoteQueueFailed show the
  // result a second time.
  awaitsQueue_ = false;
  controller_.Hud().HideConnectingPanel();
  // A question to give up that is still open has been overtaken by the end.
  controller_.Hud().confirmationController->HideConfirmationPanel();
  Platform::Instance().audio.StopPlaylist();
  const int result = ZiboSessionHelper::GetBattleSession().OrEmpty().result;
  if (result == WON || result == LOST) PlaySound(result == WON ? "Victory" : "Defeat");

  const bool mayRepeat = ZiboSessionHelper::IsWildHunt() || ZiboSessionHelper::IsArena();
  const AutoRetryState autoRetry = mayRepeat ? BattleRestart::GetAutoRetryState() : AutoRetryState();
  controller_.Hud().endPanels->DisplayResult(autoRetry);
  if (autoRetry.hasResource && autoRetry.isEnabled) controller_.restart->ActivateAutoRetry();
}

void BattleEnding::NoteQueueFailed() {
  // The flag is set between PrepareResult and EndGame. An event that fails earlier in the battle
  // must not bring up a result that has not been prepared yet.
  if (awaitsQueue_) EndGame();
}

void BattleEnding::EndAndLoadLobby() {
  PlayClick();
  // With a report on its way the outcome is already being settled, so there is nothing left to
  // give up.
  if (report_ == ReportState::UnderWay) return;
  controller_.Hud().confirmationController->GetConfirmation(GiveUpQuestion(),
                                                            {this, &BattleEnding::GiveUpAndLoadLobby});
}

void BattleEnding::GiveUpAndLoadLobby() {
  GiveUp([this] { controller_.LoadLobby(); });
}

void BattleEnding::AttemptEndAndRetry() { controller_.restart->AskUnlessRewarded({this, &BattleEnding::EndAndRetry}); }

void BattleEnding::EndAndRetry() {
  GiveUp([this] { ZiboSessionHelper::IsWildHunt() ? controller_.restart->RetryBattle() : controller_.LoadLobby(); });
}

// While a report is under way `then` is dropped. A spar, or a battle whose report was accepted,
// closes and goes straight on; otherwise a loss is reported first, and `then` waits for its
// acceptance.
void BattleEnding::GiveUp(Step then) {
  if (report_ == ReportState::UnderWay) return;
  controller_.GetBattle().Close();
  IsSpar() || report_ == ReportState::Accepted ? then() : Report(LOST, std::move(then));
}

// Reads the reply that the accepted report left in the API singletons, so it must run as Report's
// step. A story, arena or dojo reply without a session ends at the sign-in, before any result is
// queued.
void BattleEnding::PrepareResult() {
  const APIHelper& api = APIHelper::Instance();
  bool complete = true;
  switch (ZiboSessionHelper::GetBattleType()) {
    case BattleType::WildHunt: complete = PrepareStoryResult(api.endBattleResponse->data); break;
    case BattleType::Arena: complete = PrepareArenaResult(api.endArenaResponse->data); break;
    case BattleType::ChallengeDojo: complete = PrepareDojoResult(api.endChallengeResponse->data); break;
    default: controller_.Hud().endPanels->PrepareBossRaidEndGame(BossRaidApiProvider::Current().EndResponse()->data);
  }
  if (!complete) return controller_.BackToLogin();

  // Set before the end event is queued, so that a failure while the queue runs still leads to the
  // result. A battle that has already failed skips the queue and shows the result directly.
  awaitsQueue_ = true;
  Battle& battle = controller_.GetBattle();
  battle.HasFailed() ? EndGame() : battle.QueueEndGame();
}

bool BattleEnding::PrepareStoryResult(const Ref<EndBattleResponseData>& data) {
  // Must come before the panels are filled: IsVictory reads the session stored here, and the lines
  // below use data->battleSession without a check of their own.
  if (!StoreBattleSession(data)) return false;
  UpdateZiboExtData(data->ziboExtDataList);
  controller_.Hud().endPanels->PrepareEndGame(
      controller_.GetBattle().battleState.player1,
      {.isVictory = IsVictory(),
       .newZiboExtDataList = data->ziboExtDataList,
       .totalExpGain = data->battleSession->expReward,
       .shardReward = data->battleSession->shardReward,
       .stageNo = ZiboSessionHelper::GetZiboStage()->stageNo,
       .latestClearedStageNo = ZiboSessionHelper::GetAccountStat().OrEmpty().latestStageCleared,
       .multiplier = data->battleSession->hasEnergy});
  return true;
}

bool BattleEnding::PrepareArenaResult(const Ref<EndArenaResponseData>& data) {
  if (!StoreBattleSession(data)) return false;
  controller_.Hud().endPanels->PrepareEndArena(IsVictory(), *data);
  return true;
}

bool BattleEnding::PrepareDojoResult(const Ref<EndChallengeResponseData>& data) {
  if (!StoreBattleSession(data)) return false;
  // Taken from the player's own side, which must hold at least one creature.
  const Ref<Zibo> master = controller_.GetBattle().battleState.player1.zibos[0].zibo;
  controller_.Hud().endPanels->PrepareChallengeEndGame(IsVictory(), *ZiboSessionHelper::GetTrainingGym(), master,
                                                       data->zxpInfo);
  return true;
}

}  // namespace wendle
