// The calls that check the session, and that carry it to and from the game's web pages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "data/records/replies/sign_in_replies.h"

namespace wendle {

struct WebSessionCalls {
  // One try, with the stored access token.
  static void SessionCheck(const Callback& callback);
  // One try. The callback receives the one-time code, or none; `webHandoffResponse` then holds the reason.
  static void CreateWebHandoff(const std::string& accountTokenId,
                               const CallbackOf<std::optional<std::string>>& callback);
  // A sign-in: its reply is `getAccountTokenResponse`.
  static void ConsumeWebHandoff(const std::string& code, const Callback& callback);

  // How a secret appears in the log: "<empty>", or "len=" and its length.
  static std::string DescribeDebugValue(std::string_view value);

  Ref<SessionCheckResponseObj> sessionCheckResponse;
  Ref<WebHandoffResponseObj> webHandoffResponse;
};

}  // namespace wendle
