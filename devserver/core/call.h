// One request on its way through a handler, and the replies that handlers make of records.
#pragma once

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

class Call {
 public:
  Call(Realm& ownRealm, const Request& ownRequest) : realm(ownRealm), request(ownRequest) {}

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
    return Read<T>(ParseBody(request.body));
  }
  template <class T>
  T Data(std::string_view required = {}) const {
    return Read<T>(DataOf(request.body, required));
  }
  template <class T>
  T DecryptedData() const {
    return Read<T>(DataOf(DecryptedBody(), "result"));
  }

  // The text of an encrypted body; none when it was not made with this key.
  static std::optional<std::string> Decrypt(const Request& request, std::string_view key);

  Realm& realm;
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

  static Json ParseBody(std::string_view text);
  static Json DataOf(std::string_view text, std::string_view required);
  std::string DecryptedBody() const;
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
