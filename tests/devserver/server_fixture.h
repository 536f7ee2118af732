// A server and the least client that can talk to it, so that the tests read the wire format itself.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/json.h"
#include "base/text.h"
#include "support/base/test_environment.h"
#include "support/server/test_server.h"

namespace wendle {

class ServerFixture : public testing::Test {
 protected:
  // Signs in with the launcher token; later calls carry that session and, in their data, that account's id.
  devserver::Account& SignIn(const std::string& username);

  // "{id}" in a query stands for the account's id.
  devserver::Response GetRaw(const std::string& endpointAndQuery);
  Json Get(const std::string& endpointAndQuery) { return Json::Parse(GetRaw(endpointAndQuery).body); }
  Json PostText(const std::string& endpoint, const std::string& body, const std::string& iv = "");
  Json Post(const std::string& endpoint, std::vector<Json::Member> data = {});
  Json Report(const std::string& endpoint, const Json& startReply, int result, std::vector<Json::Member> more = {});

  std::string Snapshot();

  FakeHttpClient http;
  TestServer server{http};
  std::string sid;
  std::string accountId;

 private:
  std::string Envelope(std::vector<Json::Member> data) const;
};

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump().substr(0, 300); }

MATCHER_P(HasCode, code, "") { return arg["resultCode"] == Json(code); }
MATCHER(Succeeds, "") { return arg["resultCode"] == Json("0"); }
MATCHER_P(IsRefused, words, "") {
  return arg["resultCode"] == Json("1") && Contains(arg["resultMessage"].AsText(), words);
}

}  // namespace wendle
