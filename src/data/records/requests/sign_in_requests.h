// The bodies of the sign-in and session calls, which have no envelope.
#pragma once

#include <string>

#include "base/record.h"

namespace wendle {

struct TrevaneLoginRequestObj {
  std::string idToken;
  RECORD_FIELDS(idToken)
};

struct BrumfellQrLoginRequestObj {
  std::string accessToken;
  RECORD_FIELDS(accessToken)
};

// Holds no signature: `message` and `signature` appear only in WalletLoginCompleteRequestObj,
// which repeats `tavrinAddress` so that each body names the address by itself.
struct WalletLoginChallengeRequestObj {
  std::string tavrinAddress;
  std::string requestUrl;
  std::string redirect;
  RECORD_FIELDS(tavrinAddress, requestUrl, redirect)
};

struct WalletLoginCompleteRequestObj {
  std::string tavrinAddress;
  std::string message;
  std::string signature;
  RECORD_FIELDS(tavrinAddress, message, signature)
};

struct MobileWalletLoginStartRequestObj {
  std::string state;
  RECORD_FIELDS(state)
};

// Both members start as empty strings, and nothing in the type checks that the pair was filled.
struct MobileWalletLoginPollRequestObj {
  std::string sessionId;
  std::string pollToken;
  RECORD_FIELDS(sessionId, pollToken)
};

// Has the same single field as SessionCheckRequestObj but is a type of its own, so the compiler
// keeps the two bodies apart.
struct WebHandoffRequestObj {
  std::string accountTokenId;
  RECORD_FIELDS(accountTokenId)
};

struct WebHandoffConsumeRequestObj {
  std::string code;
  RECORD_FIELDS(code)
};

struct SessionCheckRequestObj {
  std::string accountTokenId;
  RECORD_FIELDS(accountTokenId)
};

}  // namespace wendle
