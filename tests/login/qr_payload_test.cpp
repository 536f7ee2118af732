/*
 * Feeds scanned texts to the payload parser and checks which kind of login code it takes each for,
 * or that it takes it for none. The good and the bad texts mostly come in pairs on either side of
 * one rule, so a changed limit or key shows up in one of the two tables. Service tokens are built
 * here, with one claim spoilt at a time.
 */
#include <gtest/gtest.h>

#include "base/encoding.h"
#include "base/json.h"
#include "login/qr/qr_login_payload_parser.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using enum QrLoginPayloadType;

constexpr std::int64_t NOW_SECONDS = TestEnvironment::START_MS / 1000;
const std::string WALLET_DIGITS(40, 'A');

// A token of the account service that is good but for one claim.
std::string ServiceToken(const char* claim = "sub", const Json& value = "player") {
  // An exp one second ahead of the test clock's start is still good; NOW_SECONDS itself is among
  // the refused ones below.
  Json claims = Json::Object(
      {{"iss", "Orvanta"}, {"sub", "player"}, {"exp", NOW_SECONDS + 1}, {"tavrinAddress", "tavrin:" + WALLET_DIGITS}});
  // With the default arguments this sets sub to the value it already has, so the token stays good.
  claims.Set(claim, value);
  return "head." + Base64UrlEncode(claims.Dump()) + ".signature";
}

TEST(QrPayloads, AreToldApartByTheirShape) {
  // A bare token may have 16 to 4096 characters once trimmed. Keys match whatever their case or
  // underscores, and the first value that isn't blank wins. An account token goes before a
  // hand-off code, even when that one stands in the fragment.
  const std::vector<std::pair<std::string, QrLoginPayload>> cases{
      {" 0123456789abcdef\n", {AccountToken, "0123456789abcdef"}},
      {std::string(4096, 'x'), {AccountToken, std::string(4096, 'x')}},
      {"?ACCOUNTTOKENID=a+b%20c&handoffCode=h", {AccountToken, "a b c"}},
      {"token=last&account_token_id=&account_token_id=first&account_token_id=second", {AccountToken, "first"}},
      {"accountTokenId=+&token=unread&handoff_code=h", {HandoffCode, "h"}},
      {"https://site.example/login?page=1#handoffCode=h", {HandoffCode, "h"}},
      {"wendle://auth/callback?token=t#handoffCode=h", {AccountToken, "t"}},
      {ServiceToken(), {BrumfellAccessToken, ServiceToken()}},
      {"token=" + ServiceToken(), {BrumfellAccessToken, ServiceToken()}},
  };
  for (const auto& [text, payload] : cases) EXPECT_EQ(QrLoginPayloadParser::TryParse(text), payload) << text;
}

TEST(QrPayloads, AnythingElseIsNoLoginCode) {
  // The umlauts are 15 characters in 30 bytes, so length is counted in characters. A token that is
  // present but bad spoils the whole text: the hand-off code beside it is not taken instead.
  const std::vector<std::string> texts{
      "",
      "0123456789abcde",
      "äöüäöüäöüäöüäöü",
      std::string(4097, 'x'),
      "token=" + std::string(8192, 'x'),
      "two words of some length",
      "a-no-break\u00A0space-inside",
      "https://site.example/a-long-enough-page",
      "0x" + WALLET_DIGITS,
      "token=tavrin:" + WALLET_DIGITS + "&handoffCode=h",
      "https://site.example/?token=a.b.c#handoffCode=h",
      "token=" + ServiceToken("iss", "orvanta"),
      ServiceToken("sub", ""),
      ServiceToken("exp", NOW_SECONDS),
      ServiceToken("exp", "99999999999"),
      ServiceToken("exp", 1e300),
      ServiceToken("tavrinAddress", "0x1234"),
  };
  for (const std::string& text : texts) EXPECT_FALSE(QrLoginPayloadParser::TryParse(text).IsValid()) << text;
}

}  // namespace
}  // namespace wendle
