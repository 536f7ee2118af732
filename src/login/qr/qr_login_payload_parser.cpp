/*
 * Sorts scanned text into an account token, a handoff code, a signed access token or nothing.
 * TryParse first looks for named credentials in the address's query, in its fragment and in the
 * text as a whole, and takes the bare text for a token only when none is named. The checks cover
 * form, issuer and expiry, and work without asking the server.
 */
#include "login/qr/qr_login_payload_parser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "base/clock.h"
#include "base/encoding.h"
#include "base/record.h"
#include "base/record_json.h"
#include "base/text.h"
#include "base/utf8.h"
#include "login/query_parameters.h"
#include "platform/url.h"

namespace wendle::QrLoginPayloadParser {
namespace {

using enum QrLoginPayloadType;

constexpr std::array ACCOUNT_TOKEN_KEYS{"accountTokenId", "account_token_id", "token"};
constexpr std::array HANDOFF_CODE_KEYS{"handoffCode", "handoff_code"};
constexpr const char* BRUMFELL_ISSUER = "Orvanta";
constexpr std::size_t MAX_PAYLOAD_LENGTH = 8192;
constexpr std::size_t MIN_RAW_TOKEN_LENGTH = 16;
constexpr std::size_t MAX_RAW_TOKEN_LENGTH = 4096;
constexpr std::size_t ADDRESS_DIGITS = 40;

struct BrumfellJwtClaims {
  std::string iss;
  std::string sub;
  std::int64_t exp = 0;  // Unix seconds.
  std::string tavrinAddress;
  RECORD_FIELDS(iss, sub, exp, tavrinAddress)
};

bool IsBlankOrControl(char32_t character) {
  constexpr std::u32string_view OTHER_BLANKS = U"\u1680\u2028\u2029\u202F\u205F\u3000";
  return character <= U' ' || (character >= U'\x7F' && character <= U'\u00A0') ||
         (character >= U'\u2000' && character <= U'\u200A') || OTHER_BLANKS.find(character) != OTHER_BLANKS.npos;
}

bool IsOneWord(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    if (IsBlankOrControl(NextCharacter(text, position))) return false;
  }
  return true;
}

// Takes either prefix followed by exactly 40 hex digits in upper or lower case, so 42 characters
// with 0x and 47 with the longer prefix.
bool IsValidTavrinAddress(std::string_view text) {
  const std::string address = ToLower(Trim(text));
  return std::ranges::any_of(std::array<std::string_view, 2>{"0x", "tavrin:"}, [&](std::string_view prefix) {
    return address.starts_with(prefix) && address.size() == prefix.size() + ADDRESS_DIGITS &&
           address.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
  });
}

bool LooksLikeJwt(std::string_view text) { return std::ranges::count(text, '.') == 2 && IsOneWord(text); }

// An exp of 0, the default, counts as expired. The token ends at the very second: with exp 1000, a
// clock at 999999 ms is still in time and one at 1000000 ms is not.
bool IsExpired(std::int64_t exp) { return exp <= 0 || Clock::Instance().NowMs() / 1000 >= exp; }

// The claims only choose the call to make; it is the server that checks the signature.
bool LooksLikeBrumfellAccessToken(std::string_view text) {
  // Must come first, because index 1 below relies on the two dots.
  if (!LooksLikeJwt(text)) return false;
  const auto json = Json::TryParse(Base64UrlDecode(Split(text, '.')[1]).value_or(""));
  if (!json) return false;
  BrumfellJwtClaims claims;
  try {
    claims = FromJson<BrumfellJwtClaims>(*json);
  } catch (const UnfitValue&) {
    return false;
  }
  return claims.iss == BRUMFELL_ISSUER && !claims.sub.empty() && !IsExpired(claims.exp) &&
         IsValidTavrinAddress(claims.tavrinAddress);
}

bool LooksLikeRawAccountToken(std::string_view text) {
  const std::size_t length = CharacterCount(text);
  return length >= MIN_RAW_TOKEN_LENGTH && length <= MAX_RAW_TOKEN_LENGTH && !Contains(text, "://") &&
         !Contains(text, "=") && !LooksLikeJwt(text) && !IsValidTavrinAddress(text) && IsOneWord(text);
}

// The first of the names that is present decides, even when its value is blank.
std::string ValueUnder(const QueryParameters& parameters, std::span<const char* const> names) {
  // FirstNonEmpty passes over empty values but not blank ones: accountTokenId=%20&token=abc yields
  // an empty string here, and token is not looked at.
  for (const char* name : names) {
    if (const auto value = parameters.FirstNonEmpty(name)) return Trim(*value);
  }
  return {};
}

// A JWT that fails the first test, such as an expired one, is refused and not passed off as an
// account token. Other text is accepted without the length limits for bare text, since the
// parameter's name already tells what it is.
QrLoginPayload ClassifyToken(const std::string& token) {
  if (LooksLikeBrumfellAccessToken(token)) return {BrumfellAccessToken, token};
  if (IsValidTavrinAddress(token) || LooksLikeJwt(token)) return {};
  return {AccountToken, token};
}

// Nothing when the query names no credential; a payload that is not valid when it names a wrong one.
std::optional<QrLoginPayload> TryParseQueryPayload(std::string_view query) {
  if (query.starts_with('?') || query.starts_with('#')) query.remove_prefix(1);
  const QueryParameters parameters(query);
  // A token wins over a handoff code in the same query.
  if (const std::string token = ValueUnder(parameters, ACCOUNT_TOKEN_KEYS); !token.empty()) return ClassifyToken(token);
  if (const std::string code = ValueUnder(parameters, HANDOFF_CODE_KEYS); !code.empty()) return {{HandoffCode, code}};
  return std::nullopt;
}

}  // namespace

QrLoginPayload TryParse(std::string_view rawPayload) {
  const std::string text = Trim(rawPayload);
  if (CharacterCount(text) > MAX_PAYLOAD_LENGTH) return {};

  const Url url = Url::Parse(text).value_or(Url{});
  // With a=1 in the query and handoffCode=X7 in the fragment, the first pass finds nothing and the
  // second returns X7. The whole text comes last, for a code that holds pairs without an address.
  for (const std::string& query : {url.query, url.fragment, text}) {
    // Asks whether there is a payload, not whether it is valid: a named token that was refused
    // ends the search, so the text is not tried as another kind.
    if (const auto payload = TryParseQueryPayload(query)) return *payload;
  }
  if (LooksLikeBrumfellAccessToken(text)) return {BrumfellAccessToken, text};
  if (LooksLikeRawAccountToken(text)) return {AccountToken, text};
  return {};
}

}  // namespace wendle::QrLoginPayloadParser
