// One request on its way through a handler, and the replies that handlers make of records.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/record_json.h"
#include "devserver/core/account.h"
#include "devserver/core/http.h"
#include "devserver/core/realm.h"
#include "devserver/core/refusal.h"
#include "devserver/core/understood.h"

namespace wendle::devserver {

// Its body is parsed as it is made, and the realm is held from the first time that the handler asks for it until the
// call ends, so that what a handler does before it reaches the realm, such as reading a large body, holds up no other
// request. A call that never asks for the realm can have changed nothing of it.
class Call {
 public:
  Call(devserver::Realm& realm, std::recursive_mutex& realmLock, const Request& ownRequest);

  // Takes the realm's lock on the first call, and waits for it while another request holds it.
  devserver::Realm& Realm() const;
  bool HasTakenRealm() const { return held_.owns_lock(); }

  // The account of the request's session. Refused when the session is over, or when the request names another account.
  Account& Caller() const;
  Account& Caller(std::string_view claimedAccountId) const;
  Account& CallerIn(std::string_view queryName) const { return Caller(request.Query(queryName)); }

  // A number of the query; refused unless it is whole and not negative.
  size_t Count(std::string_view queryName) const;

  // Each refuses a body that is not a JSON object, or in which a field has another type than the record's. An absent
  // field keeps its default; where that would wipe something, the handler names it as `required`.
  template <class T>
  T Body() const {
    return Read<T>(ParsedBody());
  }
  // As it was sent, without a copy; refused unless it is a JSON object.
  const Json& ParsedBody() const { return Parsed(body_); }
  template <class T>
  T Data(std::string_view required = {}) const {
    return Read<T>(DataOf(ParsedBody(), required));
  }
  template <class T>
  T DecryptedData() const {
    return Read<T>(DataOf(Parsed(DecryptedBody()), "result"));
  }

  // The text of an encrypted body; none when it was not made with this key.
  static std::optional<std::string> Decrypt(const Request& request, std::string_view key);

  const World& world;  // Fixed from the start, so it is read without the realm's lock.
  const Request& request;

 private:
  template <class T>
  static T Read(const Json& sent) {
    T record{};
    try {
      record = FromJson<T>(sent);
    } catch (const UnfitValue&) {
      throw Refusal(MALFORMED);
    }
    Require(WasUnderstood(sent, ToJson(record)), MALFORMED);
    return record;
  }

  // Refused unless it is a JSON object.
  static const Json& Parsed(const std::optional<Json>& body);
  static const Json& DataOf(const Json& body, std::string_view required);
  std::optional<Json> DecryptedBody() const;

  devserver::Realm& realm_;
  mutable std::unique_lock<std::recursive_mutex> held_;
  std::optional<Json> body_;  // None when the body is not JSON within the limits.
};

struct Route {
  Method method;
  std::string_view path;  // One that ends in "/" takes everything below it.
  Response (*handle)(Call&);
};
using Routes = std::vector<Route>;

template <class T>
Json Wire(const T& record) {
  return ToJson(record, {.omitAbsent = true});
}

// The calls that list creatures send each one's class under "class" rather than "type".
Json WithClassKeys(Json json);

Response JsonResponse(const Json& json);
// Result "0", then the given fields.
Response Success(Json fields = Json::Object());
Response Refused(const Refusal& refusal);

template <class T>
Response SuccessWith(const T& data) {
  return Success(Json::Object({{"data", Wire(data)}}));
}

}  // namespace wendle::devserver
