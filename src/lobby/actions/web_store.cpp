/*
 * Opens the store through the handoff and uses the window's focus to notice the player's return. A
 * visit goes from None to Opened when the address is opened, to Away when the lobby loses focus,
 * and back to None when focus returns. That return checks the freebie first, then reloads the
 * whole account, under one blocking request.
 */
#include "lobby/actions/web_store.h"

#include "api/api_helper.h"
#include "engine/nodes/node.h"
#include "lobby/actions/store_handoff.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/web_panel_controller.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

constexpr std::string_view FREEBIE_RETURN_KEY = "lobby.weekly-freebie-return";

std::string SessionId() { return ZiboSessionHelper::GetSessionId().value_or(""); }

}  // namespace

// Gems bought on the web are as much a change to the account as a claimed freebie, so both visits end in a reload.
void WebStore::BuyGem() {
  LogStoreErrand(StoreErrand::BuyGem);
  const auto open = [this](const std::string& url) {
    // Set before the browser opens, because a loss of focus counts only for a visit that is
    // already Opened.
    storeVisit_ = StoreVisit::Opened;
    ZiboTransitionController::OpenUrl(url, {&lobby_, [this] { ReportStoreNotOpened(); }});
  };
  RequestStoreHandoff(lobby_, StoreErrand::BuyGem, {&lobby_, open});
}

void WebStore::OpenWeeklyFreebieStore() {
  LogStoreErrand(StoreErrand::WeeklyFreebie);
  if (SessionId().empty()) return SetWeeklyFreebieEntryState(false);
  const auto open = [this](const std::string& url) {
    storeVisit_ = StoreVisit::Opened;
    DisplayWebUrl(url);
  };
  RequestStoreHandoff(lobby_, StoreErrand::WeeklyFreebie, {&lobby_, open});
}

void WebStore::DisplayWebUrl(const std::string& url) {
  lobby_.webPanelController->DisplayWebPanel(url, {&lobby_, [this] { ReportStoreNotOpened(); }});
}

// Without a browser the player would otherwise press and see nothing happen.
void WebStore::ReportStoreNotOpened() {
  // Ends the visit, so that a later change of focus does not start a reload.
  storeVisit_ = StoreVisit::None;
  lobby_.DisplayMessagePanel(BROWSER_MISSING_TITLE, BROWSER_MISSING_MESSAGE);
}

void WebStore::RefreshWeeklyFreebieEligibility() {
  const std::string sid = SessionId();
  // One check per session runs at a time. With none running the optional is empty and equals no
  // id, not even an empty one.
  if (weeklyFreebieEligibilitySid_ == sid) return;
  const auto startOverIfStale = [this, sid] {
    if (SessionId() != sid) RefreshWeeklyFreebieEligibility();
  };
  CheckEligibility(sid, {&lobby_, startOverIfStale});
}

void WebStore::SetWeeklyFreebieEntryState(bool visible) { freebieButton->SetActive(visible); }

// Without a session id the API client fails at once, which hides the entry.
void WebStore::CheckEligibility(const std::string& sid, const Callback& done) {
  const auto apply = [this, sid, done] {
    // A newer check for another session may have taken over the marker, which must then stay.
    if (weeklyFreebieEligibilitySid_ == sid) weeklyFreebieEligibilitySid_.reset();
    const auto reply = APIHelper::Instance().weeklyFreebieEligibilityResponse;
    // A reply for a session that has since changed hides the entry instead of showing another
    // session's freebie.
    SetWeeklyFreebieEntryState(SessionId() == sid && reply.OrEmpty().HasClaimableFreebie());
    done();
  };
  weeklyFreebieEligibilitySid_ = sid;
  APIHelper::GetEligibleFreebies(sid, {&lobby_, apply});
}

void WebStore::NoteFocusForFreebie(bool focused) {
  if (!focused && storeVisit_ == StoreVisit::Opened) storeVisit_ = StoreVisit::Away;
  if (focused && storeVisit_ == StoreVisit::Away) BeginFreebieReturn();
}

void WebStore::BeginFreebieReturn() {
  // The visit ends even if the blocking request is refused; no reload follows then.
  storeVisit_ = StoreVisit::None;
  if (!lobby_.BeginImmediateBlockingRequest(FREEBIE_RETURN_KEY, nullptr)) return;
  const auto reloadAccount = [this] { AccountSync::RequestFullAccount({&lobby_, [this] { FinishFreebieReturn(); }}); };
  CheckEligibility(SessionId(), {&lobby_, reloadAccount});
}

void WebStore::FinishFreebieReturn() {
  // Closes the request that BeginFreebieReturn opened, before either way out below.
  lobby_.EndRequest(FREEBIE_RETURN_KEY, AccountSync::HasFullAccountReply());
  if (!lobby_.TrySyncLobbyWithReply()) return lobby_.BackToLogin();

  // What was claimed on the web arrives as mail.
  LobbyScreen& mailbox = lobby_.screens[Screen::Mailbox];
  if (mailbox.PendingCount() > 0) mailbox.Show();
}

}  // namespace wendle
