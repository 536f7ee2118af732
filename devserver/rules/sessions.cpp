/*
 * Finds accounts by token, opens and checks their sessions, and issues the short-lived tickets and
 * signed tokens that identify an account. Sessions and hand-off tickets are kept in the realm's
 * state; new ones go to the end, so the front holds the oldest and trimming starts there. A
 * hand-off runs from IssueHandoff through IssueTicket to RedeemHandoff, which takes the ticket out
 * of the list again. Service tokens are stored nowhere: their signature and expiry are checked
 * against the realm's key and clock.
 */
#include "devserver/rules/sessions.h"

#include <algorithm>
#include <cstdint>

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/text.h"
#include "devserver/core/refusal.h"

namespace wendle::devserver {
namespace {

// Hex takes two characters a byte, so a secret is 48 characters long.
constexpr size_t SECRET_BYTES = 24;
constexpr std::int64_t SESSION_LENGTH = 30 * MS_PER_DAY;
constexpr int SESSIONS_KEPT_PER_ACCOUNT = 16;
constexpr int HANDOFF_MINUTES = 5;
// Of each kind of ticket that is still open: far more than one player starts in the minutes that one lasts.
constexpr size_t MAX_TICKETS = 64;
constexpr auto SIGN_IN_AGAIN = "This sign-in is no longer valid. Please sign in again.";

std::string Signature(const Realm& realm, std::string_view signedText) {
  return Base64UrlEncode(HmacSha256(signedText, realm.signingKey));
}

}  // namespace

std::string NewSecret() { return HexEncode(RandomBytes(SECRET_BYTES)); }

// `kind` picks which token field of the account is compared, so one lookup serves several sorts of
// token. The check for an empty token matters: without it, an empty one would match an account
// whose field is still empty.
Account& AccountWithToken(const Realm& realm, std::string Account::*kind, std::string_view token) {
  for (const auto& account : realm.state.accounts) {
    if (!token.empty() && SecretsMatch((*account).*kind, token)) return *account;
  }
  throw Refusal(SIGN_IN_AGAIN, NOTHING_FOUND);
}

// The device carries over from the previous session when that is found; otherwise the sign-in
// counts as a new device. This decides below whether older sessions end as replaced or merely as
// expired.
Ref<GameSession> OpenSession(Realm& realm, const Account& account, std::string_view previousSessionId) {
  auto& sessions = realm.state.sessions;
  const auto previous = FindById(sessions, previousSessionId);
  const auto session = MakeRef<GameSession>(GameSession{.id = NewSecret(),
                                                        .accountId = account.id,
                                                        .device = previous ? previous->device : realm.NewId("device"),
                                                        .startDate = realm.Now(),
                                                        .expiryDate = realm.Now() + SESSION_LENGTH});
  // Gathered before the new session is added, so that it does not end itself.
  const auto earlier = Filtered(sessions, [&](const auto& other) { return other->accountId == account.id; });
  for (const auto& other : earlier) {
    // The minimum keeps the date of a session that had already run out; the others end at this
    // moment, as a session is live only while now is before its expiry.
    other->expiryDate = std::min(other->expiryDate, realm.Now());
    other->replaced = other->device != session->device;
  }
  // With 16 earlier sessions the oldest is dropped, so the new one makes 16 again.
  if (earlier.size() >= SESSIONS_KEPT_PER_ACCOUNT) std::erase(sessions, earlier.front());
  sessions.push_back(session);
  return session;
}

// The order of the two checks matters: a replaced session has had its expiry cut as well, so
// testing the expiry first would hide the sign-in elsewhere. A null session passes the first check
// and is refused as expired by the second.
void RequireLiveSession(const Realm& realm, const Ref<GameSession>& session) {
  Require(!session || !session->replaced, "This account has signed in on another device.",
          ResultCode::CONCURRENT_SESSION);
  Require(session && realm.Now() < session->expiryDate, "Your session has expired.", ResultCode::SESSION_EXPIRED);
}

Ref<Ticket> IssueTicket(Realm& realm, std::vector<Ref<Ticket>>& tickets, const std::string& accountId, int minutes) {
  // Run-out tickets go first, so that they do not push out open ones. If 64 are still open, the
  // erase below keeps the newest 63 and leaves room for one.
  std::erase_if(tickets, [&](const auto& ticket) { return ticket->expiresAt <= realm.Now(); });
  // Anyone may start a sign-in, so the oldest give way before they could fill the state.
  if (tickets.size() >= MAX_TICKETS) tickets.erase(tickets.begin(), tickets.end() - (MAX_TICKETS - 1));
  return tickets.emplace_back(MakeRef<Ticket>(
      Ticket{.id = NewSecret(), .accountId = accountId, .expiresAt = realm.Now() + minutes * MS_PER_MINUTE}));
}

Ref<Ticket> FindTicket(const Realm& realm, const std::vector<Ref<Ticket>>& tickets, std::string_view id) {
  const auto ticket = FindById(tickets, id);
  return ticket && realm.Now() < ticket->expiresAt ? ticket : nullptr;
}

Ref<Ticket> IssueHandoff(Realm& realm, const Account& account) {
  return IssueTicket(realm, realm.state.handoffs, account.id, HANDOFF_MINUTES);
}

Account& RedeemHandoff(Realm& realm, const std::string& code) {
  const auto ticket =
      Required(FindTicket(realm, realm.state.handoffs, code), "This code has been used or has expired.", NOTHING_FOUND);
  std::erase(realm.state.handoffs, ticket);
  return *realm.FindAccount(ticket->accountId);
}

// The signature covers the encoded header and claims with the dot between them. The Server
// constructor draws the signing key at random and does not load it from the data folder, so a
// restart ends the tokens issued before it.
std::string IssueServiceToken(const Realm& realm, const Account& account) {
  const Json header = Json::Object({{"alg", "HS256"}, {"typ", "JWT"}});
  const Json claims = Json::Object({{"iss", "Orvanta"},
                                    {"sub", account.id},
                                    {"exp", (realm.Now() + MS_PER_HOUR) / MS_PER_SECOND},
                                    {"tavrinAddress", account.tavrinAddress}});
  const std::string signedText = Base64UrlEncode(header.Dump()) + "." + Base64UrlEncode(claims.Dump());
  return signedText + "." + Signature(realm, signedText);
}

Account& AccountOfServiceToken(const Realm& realm, const std::string& token) {
  const auto parts = Split(token, '.');
  // The signature is checked before the claims are decoded, so the unchecked `value()` and the
  // parsing below meet only text signed with this realm's key. The header is not read; HMAC-SHA256
  // is used whatever it names.
  Require(parts.size() == 3 && SecretsMatch(parts[2], Signature(realm, parts[0] + "." + parts[1])), SIGN_IN_AGAIN,
          NOTHING_FOUND);
  const Json claims = Json::Parse(Base64UrlDecode(parts[1]).value());
  Require(realm.Now() / MS_PER_SECOND < claims["exp"].AsInt64(), SIGN_IN_AGAIN, NOTHING_FOUND);
  return *realm.FindAccount(claims["sub"].AsText());
}

}  // namespace wendle::devserver
