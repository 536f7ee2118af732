/*
 * Runs a trip to the web store as a chain of callbacks. RequestStoreHandoff tests the local
 * credentials and the store address, then starts the session check; a live session leads to a
 * request for a one-time code, and the code to the finished address, which goes to the caller's
 * open callback. A step that fails ends the chain, either with an error panel or at the sign-in,
 * and open is then not called.
 */
#include "lobby/actions/store_handoff.h"

#include <algorithm>

#include "api/api_helper.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/error_popup.h"

namespace wendle {
namespace {

constexpr std::string_view STORE_PATH = "/store";
constexpr std::string_view NO_STORE_URL = "Store URL is not ready. Please try again later.";

std::string SessionId() { return ZiboSessionHelper::GetSessionId().value_or(""); }

std::string Masked(std::string_view secret) { return APIHelper::DescribeDebugValue(secret); }

template <class... Values>
void LogHandoff(std::string_view text, const Values&... values) {
  Log::Info("[web-handoff:game] " + Format(text, values...));
}

// One trip to the store, of which each callback holds a copy.
struct Handoff {
  // The callbacks hold copies of the struct but share this one lobby, so it has to outlive the
  // chain.
  ZiboLobbyController& lobby;
  StoreErrand errand;
  CallbackOf<const std::string&> open;

  std::string_view LogTag() const { return errand == StoreErrand::BuyGem ? "BuyGem " : ""; }

  void OnSessionChecked() const {
    LogHandoff("{0}SessionCheck completed {1}", LogTag(), SessionWatch::DescribeSessionCheck());
    const std::string token = ZiboSessionHelper::GetAccessToken();
    // Tested after the check has answered, since its outcome decides here. An active session
    // without a token cannot ask for a code, so it ends at the sign-in too.
    if (!SessionWatch::WasSessionActive() || token.empty()) {
      if (errand == StoreErrand::WeeklyFreebie) lobby.SetWeeklyFreebieEntryState(false);
      return lobby.BackToLogin();
    }
    LogHandoff("Creating {0}web handoff accountTokenId={1} sid={2}", LogTag(), Masked(token), Masked(SessionId()));
    APIHelper::CreateWebHandoff(token,
                                {&lobby, [*this](std::optional<std::string> code) { OnCode(code.value_or("")); }});
  }

  void OnCode(const std::string& code) const {
    const WebHandoffResponseObj reply = APIHelper::Instance().webHandoffResponse.OrEmpty();
    LogHandoff("{0}CreateWebHandoff callback code={1} resultCode={2} resultMessage={3} expiresAt={4}", LogTag(),
               Masked(code), reply.resultCode, reply.resultMessage, reply.expiresAt);
    // A missing code and an empty one look alike here, because OnSessionChecked turns both into an
    // empty string.
    if (code.empty()) {
      return lobby.DisplayErrorPanel(FailureMessage(reply, "Unable to prepare Store login. Please try again."));
    }
    // The session id and the address are read anew, as either may have changed while the requests
    // ran.
    const std::string url = BuildStoreHandoffUrl(SessionId(), code);
    if (url.empty()) return lobby.DisplayErrorPanel(NO_STORE_URL);
    LogHandoff("Opening {0}Store handoff URL url={1} sid={2} code={3}", LogTag(), RedactHandoffUrl(url),
               Masked(SessionId()), Masked(code));
    open(url);
  }
};

}  // namespace

std::string BuildStoreUrl() {
  std::string url = Trim(ZiboSessionHelper::GetAuthUrl());
  if (url.empty()) return url;
  while (url.ends_with('/')) url.pop_back();
  // The test ignores case: "host/Store/" loses its slash and stays "host/Store", while "host"
  // becomes "host/store".
  return ToLower(url).ends_with(STORE_PATH) ? url : url.append(STORE_PATH);
}

std::string BuildStoreHandoffUrl(std::string_view sid, std::string_view code) {
  const std::string store = BuildStoreUrl();
  if (store.empty()) return store;
  // Escaping keeps a "&" inside either value from starting another parameter.
  return Format("{0}{1}from=ingame&sid={2}&handoffCode={3}", store, Contains(store, "?") ? "&" : "?", EscapeUri(sid),
                EscapeUri(code));
}

std::string RedactHandoffUrl(std::string url) {
  for (const std::string_view key : {"handoffCode=", "accountTokenId=", "sid="}) {
    // Matches the keys in any letter case and goes on after each hit, so repeated keys are covered
    // as well.
    for (std::size_t at = 0; (at = ToLower(url).find(ToLower(key), at)) != std::string::npos;) {
      at += key.size();
      // The value runs to the next "&" or to the end: "sid=ab&x=1" becomes "sid=<redacted>&x=1".
      url.replace(at, std::min(url.find('&', at), url.size()) - at, "<redacted>");
    }
  }
  return url;
}

void LogStoreErrand(StoreErrand errand) {
  LogHandoff("{0} sid={1} accountTokenId={2} authUrl={3}",
             errand == StoreErrand::BuyGem ? "BuyGem start" : "OpenWeeklyFreebieStore start hidden=False",
             Masked(SessionId()), Masked(ZiboSessionHelper::GetAccessToken()), ZiboSessionHelper::GetAuthUrl());
}

void RequestStoreHandoff(ZiboLobbyController& lobby, StoreErrand errand, CallbackOf<const std::string&> open) {
  // Both tests here come before any request, so a trip that cannot succeed costs no call to the
  // server.
  if (!SessionWatch::HasSessionCredentials()) {
    return lobby.DisplayErrorPanel("Store login is not ready. Please log in again and try once more.");
  }
  if (BuildStoreUrl().empty()) return lobby.DisplayErrorPanel(NO_STORE_URL);
  APIHelper::SessionCheck({&lobby, [handoff = Handoff{lobby, errand, open}] { handoff.OnSessionChecked(); }});
}

}  // namespace wendle
