/*
 * Checks the session in two requests: the settings, for the lowest version allowed, and then the
 * session itself. FinishCheck ends every round, either by setting the next due time or by going to
 * the sign-in. A failed settings reply is treated like a lapsed session. The flag
 * sessionRefreshInProgress_ stays up for the whole round, and the silent account reload raises it
 * too, so no check starts during either.
 */
#include "lobby/account/session_watch.h"

#include "api/api_helper.h"
#include "base/date_util.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/input/input.h"
#include "lobby/zibo_lobby_controller.h"
#include "platform/application.h"
#include "platform/platform.h"
#include "session/zibo_session_helper.h"

namespace wendle {

bool SessionWatch::HasSessionCredentials() {
  return !ZiboSessionHelper::GetSessionId().value_or("").empty() && !ZiboSessionHelper::GetAccessToken().empty();
}

bool SessionWatch::WasSessionActive() { return APIHelper::Instance().sessionCheckResponse.OrEmpty().IsActive(); }

std::string SessionWatch::DescribeSessionCheck() {
  const auto reply = APIHelper::Instance().sessionCheckResponse;
  const SessionCheckResponseObj& check = reply.OrEmpty();
  return Format("hasResponse={0} resultCode={1} resultMessage={2} authState={3} isActive={4}", reply ? "True" : "False",
                check.resultCode, check.resultMessage, check.authState, check.IsActive() ? "True" : "False");
}

// A version that cannot be parsed counts as 0, which is below any positive minimum and so fails
// the check.
int SessionWatch::ApplicationVersion() { return ParseInt(Platform::Instance().application.version).value_or(0); }

void SessionWatch::ScheduleSessionCheckAfter(std::int64_t unixMs) {
  // With the interval at 1 minute, 600000 ms becomes 660000 ms.
  nextSessionCheckDate_ = DateUtil::AddMinutesToUnixTimestamp(unixMs, sessionCheckMinutes);
}

void SessionWatch::WatchSession() {
  if (!IsCheckDue()) return;
  // Raised before the request goes out, or the next call would find the check still due and send
  // another.
  sessionRefreshInProgress_ = true;
  APIHelper::ListSettings({&lobby_, [this] { CheckVersion(); }});
}

bool SessionWatch::IsCheckDue() const {
  return Input::HasFocus() && !sessionRefreshInProgress_ && lobby_.ShouldTrackSession() &&
         DateUtil::GetCurrentUnixTimestamp() >= nextSessionCheckDate_;
}

void SessionWatch::CheckVersion() {
  const auto& reply = APIHelper::Instance().listSettingsResponse.OrEmpty();
  const int minVersion =
      reply.data.OrEmpty().listClientSettings.OrEmpty().GetIntValue(ClientSettingConstants::MIN_VERSION);
  if (!reply.IsSuccess() || ApplicationVersion() < minVersion || !HasSessionCredentials()) return FinishCheck(false);
  APIHelper::SessionCheck({&lobby_, [this] { FinishCheck(WasSessionActive()); }});
}

void SessionWatch::FinishCheck(bool passed) {
  sessionRefreshInProgress_ = false;
  // The next interval runs from the arrival of the reply, not from when the check began.
  passed ? ScheduleSessionCheckAfter(DateUtil::GetCurrentUnixTimestamp()) : lobby_.BackToLogin();
}

}  // namespace wendle
