#include "devserver/core/call.h"

#include <utility>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/json_limits.h"
#include "base/numbers.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/sessions.h"

namespace wendle::devserver {
namespace {

// A request costs what its body allows, and the listener holds the body to a size of its own. One text may run as long
// as the body, as the battle record in a long battle's report does; the counts of values and of a list's entries, by
// which a parse grows to many times the size of its text, keep the limits of a reply.
json_limits::Limits LimitsOfBody(std::string_view text) { return {.textBytes = text.size()}; }

}  // namespace

Call::Call(devserver::Realm& realm, std::recursive_mutex& realmLock, const Request& ownRequest)
    : world(realm.world),
      request(ownRequest),
      realm_(realm),
      held_(realmLock, std::defer_lock),
      body_(Json::TryParse(request.body, LimitsOfBody(request.body))) {}

devserver::Realm& Call::Realm() const {
  if (!held_.owns_lock()) held_.lock();
  return realm_;
}

Account& Call::Caller() const {
  devserver::Realm& realm = Realm();
  const auto session = FindById(realm.state.sessions, request.Header("sid"));
  RequireLiveSession(realm, session);
  Account& account = *realm.FindAccount(session->accountId);
  RollOver(realm, account);
  return account;
}

Account& Call::Caller(std::string_view claimedAccountId) const {
  Account& account = Caller();
  Require(account.id == claimedAccountId, "That is not your account.");
  return account;
}

size_t Call::Count(std::string_view queryName) const {
  const int count = ParseInt(request.Query(queryName)).value_or(-1);
  Require(count >= 0, MALFORMED);
  return count;
}

std::optional<std::string> Call::Decrypt(const Request& request, std::string_view key) {
  const auto cipher = Base64Decode(request.body);
  const auto iv = Base64Decode(request.Header("iv"));
  return cipher && iv ? AesDecrypt(*cipher, key, *iv) : std::nullopt;
}

std::optional<Json> Call::DecryptedBody() const {
  // The key is drawn or read as the server starts and never changes, so it is read without the realm's lock.
  const auto decrypted = Decrypt(request, realm_.resultKey);
  Require(decrypted.has_value(), "The battle report could not be decrypted.");
  return Json::TryParse(*decrypted, LimitsOfBody(*decrypted));
}

const Json& Call::Parsed(const std::optional<Json>& body) {
  Require(body && body->IsObject(), MALFORMED);
  return *body;
}

const Json& Call::DataOf(const Json& body, std::string_view required) {
  const Json* data = body.Find("data");
  Require(data && data->IsObject() && (required.empty() || !(*data)[required].IsNull()), MALFORMED);
  return *data;
}

Json WithClassKeys(Json json) {
  const bool isCreature = json.Has("newGenes");
  for (Json& item : json.Items()) item = WithClassKeys(std::move(item));
  for (auto& [key, value] : json.Members()) {
    if (isCreature && key == "type") key = "class";
    value = WithClassKeys(std::move(value));
  }
  return json;
}

Response JsonResponse(const Json& json) { return {.body = json.Dump()}; }

Response Success(Json fields) {
  Json reply = Json::Object({{"resultCode", ResultCode::SUCCESS}, {"resultMessage", "Success"}});
  for (auto& [key, value] : fields.Members()) reply.Set(key, std::move(value));
  return JsonResponse(reply);
}

Response Refused(const Refusal& refusal) {
  return JsonResponse(Json::Object({{"resultCode", refusal.code}, {"resultMessage", refusal.what()}}));
}

}  // namespace wendle::devserver
