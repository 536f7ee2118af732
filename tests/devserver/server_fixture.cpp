/*
 * Carries the tests' calls to the server in the form that a client uses. SignIn must come first,
 * as it stores the session and account id that the other helpers put into each request.
 */
#include "server_fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/json.h"
#include "base/record_json.h"
#include "base/text.h"

namespace wendle {

devserver::Account& ServerFixture::SignIn(const std::string& username) {
  // This call still carries the previous session, if there was one; the reply's session then
  // replaces it.
  const Json reply = Get("get-account-by-access-token?accessToken=" + server.LauncherToken(username));
  sid = reply["session"]["id"].AsText();
  accountId = reply["data"]["id"].AsText();
  return server.Account(username);
}

devserver::Response ServerFixture::GetRaw(const std::string& endpointAndQuery) {
  return server.Handle(
      {.target = "/game-services/" + ReplaceAll(endpointAndQuery, "{id}", accountId), .headers = {{"sid", sid}}});
}

// The iv is empty for a plain body; Report passes the one that it encrypted with.
Json ServerFixture::PostText(const std::string& endpoint, const std::string& body, const std::string& iv) {
  return Json::Parse(server
                         .Handle({devserver::Method::Post,
                                  "/game-services/" + endpoint,
                                  {{"sid", sid}, {"iv", iv}, {"Content-Type", "application/json"}},
                                  body})
                         .body);
}

Json ServerFixture::Post(const std::string& endpoint, std::vector<Json::Member> data) {
  return PostText(endpoint, Envelope(std::move(data)));
}

Json ServerFixture::Report(const std::string& endpoint, const Json& startReply, int result,
                           std::vector<Json::Member> more) {
  more.push_back({"battleSessionId", startReply["data"]["battleSession"]["id"]});
  more.push_back({"result", result});
  // The same bytes must encrypt the report and go along in the header, or the server could not
  // decrypt it.
  const std::string iv = RandomBytes(AES_BLOCK_BYTES);
  return PostText(endpoint, Base64Encode(*AesEncrypt(Envelope(more), server.Realm().resultKey, iv)), Base64Encode(iv));
}

// Writes the whole state as text, so two equal snapshots show that nothing in it changed.
std::string ServerFixture::Snapshot() { return WriteRecord(server.Realm().state, {.omitAbsent = true}); }

std::string ServerFixture::Envelope(std::vector<Json::Member> data) const {
  data.insert(data.begin(), {"accountWalletId", accountId});
  return Json::Object({{"data", Json::Object(std::move(data))}}).Dump();
}

}  // namespace wendle
