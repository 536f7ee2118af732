/*
 * Reads and writes one comma-separated list under a preferences key that depends on the signed-in
 * account. The key is worked out again on each access, so a change of account switches lists
 * without any reset.
 */
#include "session/favourites/favourite_store.h"

#include <fmt/format.h>

#include <utility>

#include "base/call_stack.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/preferences.h"
#include "session/account/account_cache.h"
#include "session/local/session_stores.h"

namespace wendle {
namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// Reads the stored text as the previous value, so it must run before the write or delete it
// reports. Text in moreLines has to end with its own line break.
void Warn(const FavouriteStore& store, std::string_view event, std::string_view reason, std::string_view moreLines) {
  const std::string key = store.Key();
  Log::Warning(fmt::format("[{}] {}\nReason: {}\nKey: {}\nWalletScopedKey: {}\nPreviousValue: {}\n{}StackTrace:\n{}",
                           store.owner, event, reason, key, FlagText(key != store.keyPrefix), store.Read(), moreLines,
                           CurrentCallStack()));
}

}  // namespace

std::vector<std::string> FavouriteStore::Parse(std::string_view text) {
  std::vector<std::string> entries;
  for (const std::string& piece : Split(text, ',')) {
    std::string entry = Trim(piece);
    // The first of several equal entries keeps its place: "b, a,,b" gives b, a.
    if (!entry.empty() && !Contains(entries, entry)) entries.push_back(std::move(entry));
  }
  return entries;
}

std::string FavouriteStore::ChangeReason(std::string_view operation, std::string_view entry, bool isFavourite) {
  return fmt::format("{}:{}:{}", operation, entry, FlagText(isFavourite));
}

std::string FavouriteStore::Key() const {
  const std::string accountId = AccountCache::GetAccountWalletId();
  return accountId.empty() ? keyPrefix : fmt::format("{}_{}", keyPrefix, accountId);
}

std::string FavouriteStore::Read() const { return SessionStores::GetPreferences().GetString(Key()); }

void FavouriteStore::Save(const std::vector<std::string>& entries, std::string_view reason) const {
  Preferences& preferences = SessionStores::GetPreferences();
  // An empty list is stored as a missing key, and the warning is kept for when there was something
  // to delete.
  if (entries.empty()) {
    if (preferences.HasKey(Key())) Warn(*this, "Deleting the favourites key.", reason, "");
    preferences.DeleteKey(Key());
  } else {
    const std::string value = Join(entries, ",");
    // Tests the prefix because callers append details after the reason.
    if (reason.starts_with(CLEANUP_REASON)) {
      Warn(*this, "Saving favourites during a cleanup.", reason, fmt::format("NewValue: {}\n", value));
    }
    preferences.SetString(Key(), value);
  }
  preferences.Save();
}

}  // namespace wendle
