// The replies of the sign-in paths, the session check and the hand-off to the web store.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "base/ref.h"
#include "data/records/account/account_wallet.h"
#include "data/records/envelopes.h"
#include "data/records/requests/tracking_event.h"

namespace wendle {

struct Session {
  std::string id;
  int status = 0;
  std::int64_t startDate = 0;
  std::int64_t expiryDate = 0;
  std::string accountWalletID;
  std::string userAgent;
  std::string clientType;
  std::string deviceModel;
  std::string platformOS;
  RECORD_FIELDS(id, status, startDate, expiryDate, accountWalletID, userAgent, clientType, deviceModel, platformOS)
};

// What every sign-in path ends with.
struct GetAccountTokenResponse : Reply {
  Ref<AccountWalletObj> data;
  std::string token;  // the access token, with which the session is renewed
  Ref<Session> session;
  Ref<EventHolder> eventHolder;
  RECORD_FIELDS_AFTER(Reply, data, token, session, eventHolder)
};

struct WalletLoginChallengeResponseObj : Reply {
  std::string tavrinAddress;
  std::string nonce;
  std::string message;
  std::string redirect;
  std::string domain;
  std::string uri;
  int chainId = 0;
  std::string issuedAt;
  std::string expirationTime;
  RECORD_FIELDS_AFTER(Reply, tavrinAddress, nonce, message, redirect, domain, uri, chainId, issuedAt, expirationTime)
};

struct MobileWalletLoginStartResponseObj : Reply {
  std::string sessionId;
  std::string pollToken;
  std::string launchUrl;
  std::int64_t expiresAt = 0;
  RECORD_FIELDS_AFTER(Reply, sessionId, pollToken, launchUrl, expiresAt)
};

struct MobileWalletLoginPollResponseObj : Reply {
  std::string status;
  std::string accountTokenId;
  std::int64_t expiresAt = 0;
  RECORD_FIELDS_AFTER(Reply, status, accountTokenId, expiresAt)
};

struct WebHandoffResponseObj : Reply {
  std::string code;
  std::int64_t expiresAt = 0;
  RECORD_FIELDS_AFTER(Reply, code, expiresAt)
};

struct SessionCheckResponseObj : Reply {
  std::string authState;
  std::int64_t graceUntil = 0;
  Ref<Session> session;
  RECORD_FIELDS_AFTER(Reply, authState, graceUntil, session)

  // True for result code "0" as well, whatever the state says.
  bool IsActive() const;
  bool RequiresReauth() const;
  bool RequiresLogin() const;
};

}  // namespace wendle
