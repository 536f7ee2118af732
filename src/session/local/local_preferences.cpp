/*
 * Reads and writes the device's settings through the preferences store, with flags kept as 1 and 0
 * and the collection time as text. Two settings have a second home: the three fallback creature
 * ids stay in memory once loaded, and the profile icon comes from the account's wallet when there
 * is one. The collection time decides when dojo earnings may be collected again.
 */
#include "session/local/local_preferences.h"

#include <array>
#include <utility>

#include "base/date_util.h"
#include "base/numbers.h"
#include "platform/preferences.h"
#include "session/account/account_cache.h"
#include "session/local/session_stores.h"
#include "session/teams/creature_cache.h"

namespace wendle {
namespace {

constexpr auto AUTO_BATTLE_KEY = "AUTOBATTLE";
constexpr auto AUTO_RETRY_KEY = "AUTORETRY";
constexpr auto FAST_MODE_KEY = "FASTMODE";
constexpr auto SHAKE_KEY = "SHAKE";
constexpr auto RESOLVE_DNS_KEY = "RESOLVEDNS";
constexpr auto NEWS_SEQUENCE_KEY = "NEWS_SEQ";
constexpr auto LAST_COLLECT_KEY = "LAST_COLLECT_TIMESTAMP";
constexpr auto STARTER_ZIBO_KEY = "STARTERZIBO";
constexpr auto PROFILE_ICON_KEY = "profileIcon";
constexpr auto PROFILE_ZIBO_KEY = "profileZibo";
// The order is the slot order, and the array's size is the number of creatures that the checks
// below ask for.
constexpr std::array FALLBACK_TEAM_KEYS{"zibo1", "zibo2", "zibo3"};

Preferences& Store() { return SessionStores::GetPreferences(); }

// Only a stored 1 reads as true. The default applies to a missing key, not to some other stored
// number.
bool GetFlag(const char* key, bool whenAbsent) { return Store().HasKey(key) ? Store().GetInt(key) == 1 : whenAbsent; }

void SetFlag(const char* key, bool on) { Store().SetInt(key, on ? 1 : 0); }

// The limit is inclusive: after a collection at 12:00, the 5-minute delay ends at 12:05 and the
// 240-minute one at 16:00.
bool HavePassedSinceLastCollect(int minutes) {
  return DateUtil::GetCurrentUnixTimestamp() >=
         DateUtil::AddMinutesToUnixTimestamp(LocalPreferences::GetLastCollectTimestamp(), minutes);
}

}  // namespace

bool LocalPreferences::GetAutoBattle() { return GetFlag(AUTO_BATTLE_KEY, false); }
void LocalPreferences::SetAutoBattle(bool autoBattle) { SetFlag(AUTO_BATTLE_KEY, autoBattle); }
int LocalPreferences::GetAutoRetry() { return Store().GetInt(AUTO_RETRY_KEY); }
void LocalPreferences::SetAutoRetry(int autoRetry) { Store().SetInt(AUTO_RETRY_KEY, autoRetry); }
bool LocalPreferences::GetFastMode() { return GetFlag(FAST_MODE_KEY, false); }
void LocalPreferences::SetFastMode(bool fastMode) { SetFlag(FAST_MODE_KEY, fastMode); }
bool LocalPreferences::GetShakeMode() { return GetFlag(SHAKE_KEY, true); }
bool LocalPreferences::GetResolveDNS() { return GetFlag(RESOLVE_DNS_KEY, true); }
int LocalPreferences::GetNewsSequence() { return Store().GetInt(NEWS_SEQUENCE_KEY); }
void LocalPreferences::SetNewsSequence(int newsSequence) { Store().SetInt(NEWS_SEQUENCE_KEY, newsSequence); }

std::int64_t LocalPreferences::GetLastCollectTimestamp() {
  // The first read stores 0, so this getter also writes. Text that cannot be parsed gives 0 too,
  // and 0 lies so far back that both delays have passed.
  if (!Store().HasKey(LAST_COLLECT_KEY)) SetLastCollectTimestamp(0);
  return ParseInt64(Store().GetString(LAST_COLLECT_KEY)).value_or(0);
}

void LocalPreferences::SetLastCollectTimestamp(std::int64_t timestamp) {
  Store().SetString(LAST_COLLECT_KEY, std::to_string(timestamp));
}

bool LocalPreferences::IsAllowedToCollect() { return HavePassedSinceLastCollect(MANUAL_COLLECT_DELAY_MINS); }
bool LocalPreferences::IsTimeToCollect() { return HavePassedSinceLastCollect(AUTO_COLLECT_DELAY_MINS); }

bool LocalPreferences::GetShowStarterZibos() {
  if (GetFlag(STARTER_ZIBO_KEY, false)) return true;
  const bool canDoWithout = CreatureCache::GetZiboListWithoutStarterZibos().size() >= FALLBACK_TEAM_KEYS.size();
  // A stored "off" is honoured only with at least three other creatures. With two, or with no
  // stored choice, the setting is switched on and saved, and it stays on after the account gains a
  // third.
  if (canDoWithout && Store().HasKey(STARTER_ZIBO_KEY)) return false;
  SetShowStarterZibos(true);
  return true;
}

void LocalPreferences::SetShowStarterZibos(bool showStarterZibos) { SetFlag(STARTER_ZIBO_KEY, showStarterZibos); }

std::vector<std::string> LocalPreferences::GetPreferenceZiboIds() {
  // Empty means not loaded or incomplete, so each call reads the store again until all three ids
  // are there.
  if (Instance().preferenceZiboIds_.empty()) RetrievePreferenceZiboIds();
  return Instance().preferenceZiboIds_;
}

void LocalPreferences::SetPreferenceZiboIds(const std::vector<std::string>& ziboIds) {
  if (ziboIds.size() < FALLBACK_TEAM_KEYS.size()) return;
  for (size_t slot = 0; slot < FALLBACK_TEAM_KEYS.size(); ++slot) {
    Store().SetString(FALLBACK_TEAM_KEYS[slot], ziboIds[slot]);
  }
  RetrievePreferenceZiboIds();
}

void LocalPreferences::RetrievePreferenceZiboIds() {
  std::vector<std::string> ids;
  for (const char* key : FALLBACK_TEAM_KEYS) {
    if (Store().HasKey(key)) ids.push_back(Store().GetString(key));
  }
  // Two stored ids out of three count as none, so callers get either a full set or an empty list.
  if (ids.size() < FALLBACK_TEAM_KEYS.size()) ids.clear();
  Instance().preferenceZiboIds_ = std::move(ids);
}

std::string LocalPreferences::GetProfileIconId() {
  const auto wallet = AccountCache::GetAccountWallet();
  return wallet ? wallet->profileIconId : RetrievePreferenceProfileIconId();
}

void LocalPreferences::SetProfileIconId(const std::optional<std::string>& iconId) {
  if (!iconId) return;
  Store().SetString(PROFILE_ICON_KEY, *iconId);
  // The getter prefers the wallet, so a choice written to the store alone would not show while an
  // account is loaded.
  if (const auto wallet = AccountCache::GetAccountWallet()) wallet->profileIconId = *iconId;
}

std::string LocalPreferences::RetrievePreferenceProfileIconId() { return Store().GetString(PROFILE_ICON_KEY); }

void LocalPreferences::SetProfileZiboId(const std::optional<std::string>& ziboId) {
  if (ziboId) Store().SetString(PROFILE_ZIBO_KEY, *ziboId);
}

std::string LocalPreferences::RetrievePreferenceProfileZiboId() { return Store().GetString(PROFILE_ZIBO_KEY); }

}  // namespace wendle
