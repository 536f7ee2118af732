/*
 * Runs the start of the lobby as a chain of callbacks: settings, the catalogue if the loaded
 * version is behind, the account, and a frame later the screens. The steps read their replies from
 * the API client's slots and start the next one themselves, so a step that returns early ends the
 * chain. Ways out of the scene pass through LeaveFor, whose leaving_ flag lets a single scene
 * change through. InitiatePlayerZibos reads the same flag to see whether the lobby may still be
 * built.
 */
#include "lobby/account/lobby_startup.h"

#include <utility>

#include "api/api_helper.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/nodes/node.h"
#include "lobby/actions/dojo_auto_collection.h"
#include "lobby/requests/action_round.h"
#include "lobby/zibo_lobby_controller.h"
#include "platform/memory.h"
#include "platform/preferences.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/loading_controller.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

// Where the loading bar stands at each step.
constexpr float START_PROGRESS = 0.04f;
// The catalogue download has the stretch from 0.12 to 0.72, which is 0.60 of the bar. When no
// download is needed, the target goes from 0.04 straight to 0.86.
constexpr float BASE_DOWNLOAD_START_PROGRESS = 0.12f;
constexpr float BASE_DOWNLOAD_END_PROGRESS = 0.72f;
constexpr float ACCOUNT_SYNC_PROGRESS = 0.86f;

// Takes the version from the settings that CheckSettings stored, so it must not run before them.
void NoteCatalogueLoaded() { ZiboSessionHelper::SetBaseLoadedVersion(ZiboSessionHelper::GetClientBaseVersion()); }

}  // namespace

void LobbyStartup::InitiateLoading() {
  loadingController->SetProgressTarget(START_PROGRESS, /*finish=*/false, /*resetDisplayedIfLower=*/true);
  APIHelper::ListSettings({&lobby_, [this] { CheckSettings(); }});
}

void LobbyStartup::CheckSettings() {
  const auto reply = APIHelper::Instance().listSettingsResponse;
  // A failure here ends the chain with a fatal error: neither the catalogue nor the account is
  // asked for.
  if (!reply || !reply->IsSuccess()) return lobby_.DisplayFatalError(FailureMessage(reply));
  // Stored ahead of the checks below, because they ask the session helper and not the reply.
  ZiboSessionHelper::SetClientSettings(reply->data.OrEmpty().listClientSettings);

  // The sign-in scene explains both.
  if (ZiboSessionHelper::IsClientOutdated() || ZiboSessionHelper::IsUnderMaintenance()) return BackToLogin();

  // With version 7 loaded and 9 on offer, 7 < 9 downloads the catalogue. NoteCatalogueLoaded then
  // records 9, and on the next start 9 < 9 is false, so the account is loaded directly.
  ZiboSessionHelper::GetBaseLoadedVersion() < ZiboSessionHelper::GetClientBaseVersion() ? LoadCatalogue()
                                                                                        : LoadAccount();
}

void LobbyStartup::LoadCatalogue() {
  const auto showProgress = [this](float share) {
    loadingController->SetDownloadProgress(share);
    loadingController->SetRangedProgress(BASE_DOWNLOAD_START_PROGRESS, BASE_DOWNLOAD_END_PROGRESS, share,
                                         /*finish=*/false);
  };
  loadingController->SetProgressTarget(BASE_DOWNLOAD_START_PROGRESS, /*finish=*/false, /*resetDisplayedIfLower=*/true);
  APIHelper::GetAll({&lobby_, [this] { ApplyCatalogue(); }}, {&lobby_, showProgress});
}

void LobbyStartup::ApplyCatalogue() {
  // The index holds what it keeps of the catalogue: the reply is let go of, at once, and all of it when it is refused.
  Ref<GetAllResponse> reply = std::exchange(APIHelper::Instance().getAllResponse, nullptr);
  // The order matters: SetGetAllData is reached only with a successful reply, and its own refusal
  // counts as a failed download too.
  if (!reply || !reply->IsSuccess() || !ZiboDatabaseHelper::SetGetAllData(reply->data)) {
    FailLoading(CatalogueNotLoadedMessage(reply));
    // The message above still needed the reply. It has to be dropped before ReturnFreedMemory,
    // which cannot give back memory that a reference still holds.
    reply = nullptr;
    ReturnFreedMemory();
    return;
  }
  // Recorded only once the index has accepted the data, so a failed download leaves the old
  // version standing and the next start tries again.
  NoteCatalogueLoaded();
  LoadAccount();
}

void LobbyStartup::LoadAccount() {
  loadingController->HideProgress();
  loadingController->SetProgressTarget(ACCOUNT_SYNC_PROGRESS, /*finish=*/false, /*resetDisplayedIfLower=*/false);
  AccountSync::RequestFullAccount({&lobby_, [this] { FinishLoading(); }});
}

void LobbyStartup::FinishLoading() {
  if (!lobby_.TryApplyAccountWalletFullData()) {
    return FailLoading(AccountNotLoadedMessage(AccountSync::LastAccountFailure()));
  }
  loadingController->SetProgressTarget(1, /*finish=*/true, /*resetDisplayedIfLower=*/false);
  NoteCatalogueLoaded();
  lobby_.StartRoutine(InitiatePlayerZibosNextFrame());
}

// Filling the session with a large account and building the screens from it each take a frame's time and more, so they
// go on two frames, and the loading sign moves between them.
Routine LobbyStartup::InitiatePlayerZibosNextFrame() {
  co_await NextFrame();
  InitiatePlayerZibos();
}

void LobbyStartup::InitiatePlayerZibos() {
  lobby_.LoadDefaultTeam();
  // Without a team to show, the lobby cannot be built from this account.
  if (leaving_) return ZiboSessionHelper::LeaveSignInNotice({.text = AccountNotLoadedMessage(nullptr)});
  // Set after the check on leaving_, so IsAccountLoaded stays false when the lobby is being left
  // instead of built.
  accountLoaded_ = true;

  lobby_.LoadProfileIcon();
  PrepareScreens();
  lobby_.SyncLobbyUI();
  lobby_.DisplayButtonBasedOnStage();
  lobby_.RefreshWeeklyFreebieEligibility();
  lobby_.SetSideButtonImages();
  TryAutoCollectDojoEarnings(lobby_);
  lobby_.CheckDisplayVoteUs();

  const std::string raidId = ZiboSessionHelper::ConsumeBossRaidLobbyReturn();
  // The routine may run on after this function has returned, so raidId is captured by value.
  if (!raidId.empty()) lobby_.StartRoutine(OnceUncovered([this, raidId] { lobby_.hooks.showRaid(raidId); }));
  if (ZiboSessionHelper::ConsumeUnopenedStartNotice()) {
    lobby_.StartRoutine(OnceUncovered(
        [this] { lobby_.DisplayMessagePanel(BattleStarts::UNOPENED_TITLE, BattleStarts::UNOPENED_MESSAGE); }));
  }
}

void LobbyStartup::PrepareScreens() {
  using enum Screen;
  // TeamEditor and PartTraining are rebuilt first and then hidden with the rest. StageMap is not
  // among the hidden ones. Lab is hidden before its own rebuild below.
  lobby_.screens.Rebuild({StageMap, TeamEditor, PartTraining});
  lobby_.screens.Hide({TeamEditor, Profile, Details, PartTraining, DojoMode, Shop, Inventory, MetaForge, PrimalForge,
                       SpiritForge, ScrollForge, Morph, MarketSell, MarketBuy, ForgeChoice, Lab, BossRaid, GemQuests});
  lobby_.screens.Rebuild({Lab, Transfusion, Temple});
}

// Taking show by value keeps it in the coroutine's frame across the waits. A reference would
// dangle, as callers pass a temporary.
Routine LobbyStartup::OnceUncovered(std::function<void()> show) {
  while (loadingController->loadingPanel->IsActiveInHierarchy()) co_await NextFrame();
  show();
}

void LobbyStartup::LeaveFor(std::string_view scene) {
  // The exchange sets the flag and returns its old value: the first call gets false and loads its
  // scene, a second gets true and does nothing. Nothing in this class sets the flag back.
  if (!std::exchange(leaving_, true)) ZiboTransitionController::LoadScene(scene);
}

void LobbyStartup::BackToLogin() { LeaveFor(Scene::MAIN_MENU); }

void LobbyStartup::FailLoading(std::string why) {
  // The notice is left before the scene change is asked for, and it is stored even if another way
  // out has already been taken.
  ZiboSessionHelper::LeaveSignInNotice({.text = std::move(why)});
  BackToLogin();
}

void LobbyStartup::ReloadLobby() {
  PlayClick();
  // Makes the comparison in CheckSettings choose the download at the next start. This needs
  // NO_CATALOGUE_LOADED to be lower than the version the server offers.
  ZiboSessionHelper::SetBaseLoadedVersion(ClientSettings::NO_CATALOGUE_LOADED);
  LeaveFor(Scene::LOBBY);
}

}  // namespace wendle
