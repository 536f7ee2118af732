/*
 * Keeps the sign-in's values in memory and mirrors two of them to storage: the access token in
 * protected storage, the transaction id in the preferences. Setters write both copies, and getters
 * refresh the one in memory from storage first, so a stored value wins over it.
 */
#include "session/account/sign_in_state.h"

#include "platform/preferences.h"
#include "platform/protected_storage.h"
#include "session/local/session_stores.h"

namespace wendle {
namespace {

constexpr auto ACCESS_TOKEN_KEY = "accessToken";
constexpr auto TRANSACTION_ID_KEY = "transactionId";

ProtectedStorage& Secrets() { return SessionStores::GetProtectedStorage(); }
Preferences& Store() { return SessionStores::GetPreferences(); }

}  // namespace

std::string SignInState::GetAccessToken() {
  RetrieveAccessToken();
  return Instance().accessToken_;
}

void SignInState::SetAccessToken(std::string accessToken) {
  // Storing comes first because the move on the next line leaves the parameter without a
  // dependable value.
  StoreAccessToken(accessToken);
  Instance().accessToken_ = std::move(accessToken);
}

// Both copies must go: the getter falls back on the one in memory when storage has no token.
void SignInState::RemoveAccessToken() {
  Secrets().Delete(ACCESS_TOKEN_KEY);
  Instance().accessToken_.clear();
  ++Instance().signOutCount_;
}

void SignInState::StoreAccessToken(const std::string& accessToken) { Secrets().Set(ACCESS_TOKEN_KEY, accessToken); }

// A storage that could not keep the token still leaves this run its own copy.
void SignInState::RetrieveAccessToken() {
  if (auto stored = Secrets().Get(ACCESS_TOKEN_KEY)) Instance().accessToken_ = std::move(*stored);
}

std::string SignInState::GetTransactionId() {
  RetrieveTransactionId();
  return Instance().transactionId_;
}

void SignInState::SetTransactionId(std::string transactionId) {
  StoreTransactionId(transactionId);
  Instance().transactionId_ = std::move(transactionId);
}

void SignInState::RemoveTransactionId() {
  Store().DeleteKey(TRANSACTION_ID_KEY);
  Instance().transactionId_.clear();
}

void SignInState::StoreTransactionId(const std::string& transactionId) {
  Store().SetString(TRANSACTION_ID_KEY, transactionId);
}

void SignInState::RetrieveTransactionId() {
  // Without the key the copy in memory stays as it is, which is why RemoveTransactionId clears
  // that too.
  if (Store().HasKey(TRANSACTION_ID_KEY)) Instance().transactionId_ = Store().GetString(TRANSACTION_ID_KEY);
}

// Read from protected storage on every call; no copy is held in memory.
std::string SignInState::GetK() { return Secrets().Get(RESULT_KEY_ENTRY).value_or(""); }

}  // namespace wendle
