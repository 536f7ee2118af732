/*
 * Runs the lab's loading as a chain of replies and owns the overlays and the ways out of the
 * scene. OnStart checks the session, then the settings are read, the catalogue is downloaded if
 * the loaded one is older, and FinishLoading reveals the home. Each step starts the next, and a
 * failed reply stops the chain at the error panel, whose reload begins again from the settings.
 * Leaving always goes through LeaveFor, which lets only the first request through.
 */
#include "screens/team/lab/zibo_craft_lab_controller.h"

#include <algorithm>
#include <utility>

#include "api/api_helper.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/time.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "screens/team/skill_index/skill_index_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// Kept outside the controller because the lobby sets it before the lab's controller exists.
LabScene::Landing requestedLanding = LabScene::Landing::Home;

}  // namespace

void LabScene::LandOn(Landing landing) { requestedLanding = landing; }

void ZiboCraftLabController::OnCreated() {
  Platform::Instance().window.SetKeepAwake(true);
  LobbyUiTransitionUtility::EnsureTransition(connectingPanel);
  LobbyUiTransitionUtility::EnsureTransition(errorPanel);
}

void ZiboCraftLabController::OnStart() {
  // The request is moved into the controller and reset at once, so that even a visit that ends at
  // the login does not pass it on to the next one.
  landing_ = std::exchange(requestedLanding, LabScene::Landing::Home);
  SetSafeArea();
  Time::SetScale(1);
  DisplayLoadingScreen();
  // Without a session the scene is left before any request is sent.
  if (!ZiboSessionHelper::LoggedIn()) return BackToLogin();
  InitiateLoading();
}

void ZiboCraftLabController::SetSafeArea() { safeArea->Stretch({Measure::SAFE_MARGIN, 0, Measure::SAFE_MARGIN, 0}); }
void ZiboCraftLabController::SetNoSafeArea() { safeArea->Stretch(); }

void ZiboCraftLabController::DisplayLoadingScreen() {
  loadingController->SetProgressTarget(CraftLoadStartProgress, /*finish=*/false, /*resetDisplayedIfLower=*/true);
}

void ZiboCraftLabController::InitiateLoading() {
  DisplayLoadingScreen();
  APIHelper::ListSettings({this, [this] { CheckListSettingsAndGetAll(); }});
}

// A failed read of the settings offers a reload, rather than leaving the loading bar up for good.
void ZiboCraftLabController::CheckListSettingsAndGetAll() {
  const auto reply = APIHelper::Instance().listSettingsResponse;
  if (!reply || !reply->IsSuccess()) return DisplayErrorPanel(FailureMessage(reply), /*isReload=*/true);
  ZiboSessionHelper::SetClientSettings(reply->data.OrEmpty().listClientSettings);
  // The gate is checked after the new settings are stored, since both questions are answered from
  // the session helper.
  if (ZiboSessionHelper::IsClientOutdated() || ZiboSessionHelper::IsUnderMaintenance()) return BackToLogin();
  InitiateGetAll();
}

void ZiboCraftLabController::InitiateGetAll() {
  // With version 3 loaded and version 3 in the settings nothing is downloaded; with version 2
  // loaded the whole catalogue is fetched.
  if (ZiboSessionHelper::GetBaseLoadedVersion() < ZiboSessionHelper::GetClientBaseVersion()) {
    loadingController->SetProgressTarget(CraftLoadDownloadStartProgress, false, false);
    APIHelper::GetAll({this, [this] { SaveBase(); }}, {this, [this](float share) { SetCraftDownloadProgress(share); }});
    return;
  }
  loadingController->SetProgressTarget(CraftLoadDownloadEndProgress, false, false);
  FinishLoading();
}

void ZiboCraftLabController::SetCraftDownloadProgress(float fraction) {
  loadingController->SetDownloadProgress(fraction);
  // The download fills the stretch of the bar from 0.18 to 0.82, so a half-finished one gives 0.18
  // + 0.64 * 0.5 = 0.5. The clamp keeps an odd fraction from leaving that stretch.
  const float share = std::clamp(fraction, 0.0f, 1.0f);
  loadingController->SetProgressTarget(
      CraftLoadDownloadStartProgress + (CraftLoadDownloadEndProgress - CraftLoadDownloadStartProgress) * share, false,
      false);
}

void ZiboCraftLabController::SaveBase() {
  const auto reply = APIHelper::Instance().getAllResponse;
  // The order of the tests matters: the data is read only from a reply that exists and succeeded,
  // and the catalogue can still refuse it.
  if (!reply || !reply->IsSuccess() || !ZiboDatabaseHelper::SetGetAllData(reply->data))
    return DisplayErrorPanel(CatalogueNotLoadedMessage(reply), /*isReload=*/true);
  // The version is recorded only once the catalogue has taken the data, so after a failure a
  // reload downloads it again.
  ZiboSessionHelper::SetBaseLoadedVersion(ZiboSessionHelper::GetClientBaseVersion());
  loadingController->HideProgress();
  FinishLoading();
}

void ZiboCraftLabController::FinishLoading() {
  // The index is prepared before the home appears, as a tile there or the landing below may open
  // it straight away.
  skillIndexController->InitiateSkillIndex();
  loadingController->SetProgressTarget(1, /*finish=*/true, false);
  home->SetActive(true);
  // The landing is used up only here, so a request for the skill index survives a failed load and
  // its reload.
  if (std::exchange(landing_, LabScene::Landing::Home) == LabScene::Landing::SkillIndex)
    skillIndexController->ShowSkillIndex();
  ready_ = true;
}

void ZiboCraftLabController::DisplayConnecting() { LobbyUiTransitionUtility::Show(connectingPanel); }
void ZiboCraftLabController::HideConnecting() { LobbyUiTransitionUtility::Hide(connectingPanel); }

void ZiboCraftLabController::DisplayErrorPanel(std::string_view message, bool isReload) {
  // The wait is over once there is an error, so the connecting panel must not stay up with it.
  HideConnecting();
  errorText->SetText(message);
  // Exactly one of the two is shown: the reload group when loading failed, else the button that
  // just closes the panel.
  errorReloadButton->SetActive(isReload);
  errorBackButton->SetActive(!isReload);
  LobbyUiTransitionUtility::Show(errorPanel);
}

void ZiboCraftLabController::HideErrorPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(errorPanel);
}

void ZiboCraftLabController::ReloadLab() {
  // Hiding the panel also plays the click, so none is played here.
  HideErrorPanel();
  InitiateLoading();
}

void ZiboCraftLabController::LeaveFor(std::string_view scene) {
  // The flag is set on the first call and not cleared again, so a second press during the
  // transition cannot load another scene.
  if (!std::exchange(leaving_, true)) ZiboTransitionController::LoadScene(scene);
}

void ZiboCraftLabController::BackToLogin() { LeaveFor(Scene::MAIN_MENU); }

void ZiboCraftLabController::BackToLobby() {
  PlayClick();
  LeaveFor(Scene::LOBBY);
}

bool ZiboCraftLabController::OpenUrl(const std::string& address) {
  if (!StartsWithIgnoreCase(address, "https://") && !StartsWithIgnoreCase(address, "http://")) return false;
  ZiboTransitionController::OpenUrl(address);
  return true;
}

}  // namespace wendle
