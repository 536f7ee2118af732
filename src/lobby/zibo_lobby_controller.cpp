#include "lobby/zibo_lobby_controller.h"

#include "data/catalogue/zibo_database_helper.h"
#include "engine/input/input.h"
#include "engine/nodes/node.h"
#include "engine/routines/off_frame.h"
#include "engine/time.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr double SEASON_INFO_REFRESH_SECONDS = 1;
// So many records let go of at once are worth the walk through the free memory that hands them back. The walk takes
// longer than a frame after a large list, so the engine's own thread makes it.
constexpr std::size_t LARGE_LIST_RECORDS = 1'000;

}  // namespace

ZiboLobbyController::ZiboLobbyController()
    : LobbyStartup(*this),
      AccountSync(*this),
      SessionWatch(*this),
      RequestGate(*this),
      LobbyRefresh(*this),
      LobbyHeader(*this),
      TeamPreview(*this),
      LobbyEntries(*this),
      LobbyDialogs(*this),
      DailyBlessing(*this),
      BattleStarts(*this),
      BoardLoading(*this),
      WebStore(*this) {}

void ZiboLobbyController::SetSafeArea() { safeArea->Stretch({Measure::SAFE_MARGIN, 0}); }

void ZiboLobbyController::SetNoSafeArea() { safeArea->Stretch(); }

void ZiboLobbyController::OnCreated() {
  Platform::Instance().window.SetKeepAwake(true);
  Input::FocusChanged().Add(this, &ZiboLobbyController::OnFocusChanged);
}

void ZiboLobbyController::OnStart() {
  SetSafeArea();
  Time::SetScale(1);  // A battle may have left it faster.
  ZiboSessionHelper::LoggedIn() ? InitiateLoading() : BackToLogin();
}

void ZiboLobbyController::OnUpdate() {
  if (!IsAccountLoaded() || IsLeaving()) return;
  if (screens.LetGoOfClosed() >= LARGE_LIST_RECORDS) OffFrame::Hand(ReturnFreedMemory);
  WatchSession();
  TickBlessingCountdown();
  TickSeasonInfo();
}

void ZiboLobbyController::OnFocusChanged(bool focused) { NoteFocusForFreebie(focused); }

void ZiboLobbyController::TickSeasonInfo() {
  if (Time::UnscaledNow() < nextSeasonInfoRefreshAt_) return;
  nextSeasonInfoRefreshAt_ = Time::UnscaledNow() + SEASON_INFO_REFRESH_SECONDS;
  if (!ZiboDatabaseHelper::GetSeasonList().empty()) RefreshSeasonInfo();
}

}  // namespace wendle
