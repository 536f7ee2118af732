// Sessions, and the tokens and tickets that lead to one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"
#include "devserver/core/state.h"

namespace wendle::devserver {

// Unguessable, and free of anything that an address or a login QR code would read as something else.
std::string NewSecret();
// The account whose token this is; refused for an unknown one.
Account& AccountWithToken(const Realm& realm, std::string Account::*kind, std::string_view token);

// Ends the account's other sessions: as expired on the device of `previousSessionId`, as replaced on any other.
Ref<GameSession> OpenSession(Realm& realm, const Account& account, std::string_view previousSessionId);
void RequireLiveSession(const Realm& realm, const Ref<GameSession>& session);

Ref<Ticket> IssueTicket(Realm& realm, std::vector<Ref<Ticket>>& tickets, const std::string& accountId, int minutes);
// Absent when it is unknown or has run out.
Ref<Ticket> FindTicket(const Realm& realm, const std::vector<Ref<Ticket>>& tickets, std::string_view id);

// A hand-off code works once.
Ref<Ticket> IssueHandoff(Realm& realm, const Account& account);
Account& RedeemHandoff(Realm& realm, const std::string& code);

// The account service's access token: a signed JSON web token that lasts for an hour.
std::string IssueServiceToken(const Realm& realm, const Account& account);
Account& AccountOfServiceToken(const Realm& realm, const std::string& token);

}  // namespace wendle::devserver
