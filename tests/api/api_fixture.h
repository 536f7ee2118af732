// The API client on virtual time, before a server that gives scripted answers.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <vector>

#include "api/api_helper.h"
#include "session/zibo_session_helper.h"
#include "support/base/test_environment.h"
#include "support/engine/stage.h"

namespace wendle {

// Must agree with the host in the default settings below, because Sent cuts this prefix off.
inline constexpr auto BASE_URL = "https://api.test/game-services/";
// Base64 text: the client is given it as it stands, and the tests decode it to read the encrypted
// reports.
inline constexpr auto RESULT_KEY = "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=";
// A sign-in's reply, whose session id and user id should show up in the headers of the calls after
// it.
inline constexpr auto SIGNED_IN =
    R"({"resultCode": "0", "data": {"id": "w", "userId": "u"}, "token": "new-token", "session": {"id": "new-sid"}})";

inline HttpResponse Ok(std::string body) { return HttpResponse::Answered(200, std::move(body)); }
inline HttpResponse Code(const std::string& code) {
  return Ok(R"({"resultCode": ")" + code + R"(", "resultMessage": "Said the server"})");
}
inline HttpResponse Unreachable() { return HttpResponse::Failed(HttpOutcome::ConnectionError, "refused"); }

// Joins code and message for a single comparison; a reply that was never stored reads as "absent".
template <class Response>
std::string Outcome(const Ref<Response>& reply) {
  return reply ? reply->resultCode + " " + reply->resultMessage : "absent";
}

// Being Tracked lets the tests bind callbacks to the fixture, which are dropped once their owner
// is gone.
class ApiTest : public testing::Test, public Tracked {
 protected:
  explicit ApiTest(ApiSettings settings = {.host = "api.test",
                                           .resourceUrl = "https://content.test/resources/",
                                           .trackingUrl = "https://events.test/track",
                                           .siteUrl = "https://site.test",
                                           .resultKey = RESULT_KEY})
      : api(std::move(settings)) {
    http.handler = [this](const HttpRequest&) {
      // Copied before the pop, which would destroy the answer. The last one stays in the queue, so
      // a script of one answer serves all tries.
      const HttpResponse answer = answers_.front();
      if (answers_.size() > 1) answers_.pop_front();
      return answer;
    };
  }

  // Forgets the earlier traffic. The last answer is repeated.
  void Script(std::deque<HttpResponse> answers) {
    answers_ = std::move(answers);
    http.requests.clear();
    callbacks = 0;
  }

  // Long enough for three tries with a renewal each.
  void Settle() { stage.Advance(30); }

  // Targets under the base address lose that prefix; others, such as a picture's, stay whole and
  // so show where they went.
  std::vector<std::string> Sent() const {
    std::vector<std::string> targets;
    for (const auto& request : http.requests) {
      targets.push_back(request.url.starts_with(BASE_URL) ? request.url.substr(std::string_view(BASE_URL).size())
                                                          : request.url);
    }
    return targets;
  }

  // A header that was not sent gives nullopt, unlike one sent empty. An index beyond the requests
  // throws and fails the test.
  std::optional<std::string> Header(std::size_t request, std::string_view name) const {
    return FindHeader(http.requests.at(request).headers, name);
  }

  // The order matters: the session and the client rely on the stage's platform, so the stage is
  // built before them and destroyed after them.
  Stage stage;
  FakeHttpClient& http = stage.platform.http;
  ZiboSessionHelper session{stage.platform.preferences, stage.platform.protectedStorage};
  APIHelper api;
  int callbacks = 0;
  const Callback done{this, [this] { ++callbacks; }};

 private:
  // A test that scripts nothing gets a plain success each time.
  std::deque<HttpResponse> answers_{Code("0")};
};

}  // namespace wendle
