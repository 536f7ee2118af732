/*
 * Runs the bracket scene from loading to the start of the next match. OnStart takes the tournament
 * from the session and fetches the catalogue if it is missing; InitiateLoadZibos then prepares the
 * creatures, fills the bracket and starts the countdown that leads to the battle scene. The
 * tournament object lives in the session, so a result recorded there by the battle shows when this
 * scene starts again.
 */
#include "battle/scene/competition/competition_simulation_controller.h"

#include "api/api_helper.h"
#include "base/format.h"
#include "battle/scene/competition/battle_versus_ui_controller.h"
#include "data/catalogue/zibo_database_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

void ShowTeam(const CompetitionSimulationController::TeamSlot& slot, const TeamObj& team, bool hasWon, bool inFocus) {
  slot.name->SetLiteralText(team.accountWalletObj.OrEmpty().nickname);
  slot.focus->SetActive(inFocus);
  slot.frame->SetPath(hasWon ? "UI/TabOn" : "UI/TabOff");
}

}  // namespace

void CompetitionSimulationController::TestUpdateMatch(int winner) {
  PlayClick();
  // The result goes in first, because both the bracket and the new countdown read the current
  // match from the tournament.
  competitionObj_->UpdateMatchResult(winner);
  SyncUI();
  InitiateVersus();
}

void CompetitionSimulationController::BackToStart() { ZiboTransitionController::LoadScene(Scene::AUTO_PVP_LOADER); }

void CompetitionSimulationController::OnStart() {
  competitionObj_ = ZiboSessionHelper::Instance().competition;
  if (!competitionObj_) return BackToStart();

  loadingController->SetLoadCount(0, 1);
  if (ZiboDatabaseHelper::IsLoaded()) {
    StartRoutine(InitiateLoadZibos());
  } else {
    APIHelper::ListSettings({this, &CompetitionSimulationController::LoadCatalogue});
  }
}

// No lobby has come before this scene to fetch the classes and skills that the teams are made of.
void CompetitionSimulationController::LoadCatalogue() {
  const auto settings = APIHelper::Instance().listSettingsResponse;
  if (!settings || !settings->IsSuccess()) return Fail(FailureMessage(settings));
  APIHelper::GetAll({this, &CompetitionSimulationController::CheckCatalogue});
}

void CompetitionSimulationController::CheckCatalogue() {
  const auto reply = APIHelper::Instance().getAllResponse;
  // The checks run in this order so that the data is touched only once the reply exists and has
  // succeeded. Data that the helper turns down counts as a failure too.
  if (!reply || !reply->IsSuccess() || !ZiboDatabaseHelper::SetGetAllData(reply->data)) {
    return Fail(CatalogueNotLoadedMessage(reply));
  }
  StartRoutine(InitiateLoadZibos());
}

void CompetitionSimulationController::Fail(const std::string& message) {
  errorText->SetText(message);
  LobbyUiTransitionUtility::Show(errorPanel);
}

Routine CompetitionSimulationController::InitiateLoadZibos() {
  std::vector<Ref<Zibo>> zibos;
  // Gathers references to the teams' own creatures, not clones, so what is done to the list
  // reaches the teams.
  for (const auto& team : competitionObj_->teamList) zibos.insert(zibos.end(), team->zibos.begin(), team->zibos.end());
  ZiboDatabaseHelper::FetchDatabase(zibos);
  APIHelper::SetZiboList(zibos);
  ZiboSessionHelper::SetBaseLoadedVersion(ZiboSessionHelper::GetClientBaseVersion());
  SyncUI();

  loadingController->BypassLoading();
  while (loadingController->loadingPanel->IsActiveSelf()) co_await NextFrame();
  InitiateVersus();
}

void CompetitionSimulationController::InitiateVersus() {
  // A test button can decide a match during a countdown. Stopping the old one keeps two countdowns
  // from each loading the battle scene. Once the tournament has ended, none is started and the
  // bracket stays.
  countdown_.Stop();
  if (!competitionObj_->end) countdown_ = StartRoutine(CountDownToMatch());
}

Routine CompetitionSimulationController::CountDownToMatch() {
  co_await Seconds(delayBeforeVersus);
  versusController->DisplayMatch(*competitionObj_->GetCurrentMatch());
  versusController->DisplayVersus();
  co_await Seconds(delayBeforeMatch);
  ZiboTransitionController::LoadScene(Scene::PVP_BATTLE);
}

void CompetitionSimulationController::SyncUI() {
  for (int round = CompetitionObj::FIRST_ROUND; round <= CompetitionObj::FINAL_ROUND; ++round) LoadRoundTeams(round);
  LoadChampionTeam();
  testControls->SetActive(!competitionObj_->end);
}

void CompetitionSimulationController::LoadRoundTeams(int round) {
  const CompetitionRound& standing = competitionObj_->rounds[round];
  // Only the round being played has a match to highlight; the others get null and no focus.
  const auto match = competitionObj_->round == round ? competitionObj_->GetCurrentMatch() : nullptr;
  for (std::size_t place = 0; place < std::min(standing.teamList.size(), roundSlots[round].size()); ++place) {
    const Ref<TeamObj>& team = standing.teamList[place];
    const TeamSlot& slot = roundSlots[round][place];
    const std::optional<int> wins = standing.GetWins(team);
    // An empty optional compares less than any number, so a team without a score is not shown as a
    // winner.
    ShowTeam(slot, *team, wins >= CompetitionObj::WINS_TO_ADVANCE,
             match && (team == match->player1 || team == match->player2));
    // This tests whether a score exists, not its value: zero wins are still printed, and only a
    // missing score is blank.
    slot.rank->SetText(wins ? FormatNumber(*wins) : "");
  }
}

void CompetitionSimulationController::LoadChampionTeam() {
  if (!competitionObj_->end || !competitionObj_->championTeam) return;
  ShowTeam(champion, *competitionObj_->championTeam, /*hasWon=*/true, /*inFocus=*/true);
  championIcon->SetActive(true);
}

}  // namespace wendle
