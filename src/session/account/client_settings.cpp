/*
 * Answers questions about the client's version, maintenance and events from the latest settings
 * list. Nothing is worked out in advance: each getter reads the stored list anew, so a new list
 * takes effect at the next call.
 */
#include "session/account/client_settings.h"

#include "base/date_util.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "platform/application.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace wendle {

// The list is copied and replaces the old one whole. A null list clears every setting, after which
// the versions read as UNKNOWN_VERSION and the maintenance flag as 0.
void ClientSettings::SetClientSettings(Ref<const SettingList> settingList) {
  Instance().clientSettings_ = settingList ? *settingList : SettingList{};
}

int ClientSettings::GetIntOr(std::string_view name, int whenAbsent) {
  const int value = Instance().clientSettings_.GetIntValue(name);
  return value == SettingList::MISSING ? whenAbsent : value;
}

int ClientSettings::GetClientMinVersion() { return GetIntOr(ClientSettingConstants::MIN_VERSION, UNKNOWN_VERSION); }
int ClientSettings::GetClientBaseVersion() { return GetIntOr(ClientSettingConstants::BASE_VERSION, UNKNOWN_VERSION); }
int ClientSettings::GetMaintenanceFlag() { return GetIntOr(ClientSettingConstants::MAINTENANCE, 0); }

std::string ClientSettings::GetMaintenanceMessage() {
  return Instance().clientSettings_.GetStringValue(ClientSettingConstants::MAINTENANCE_MSG).value_or("");
}

bool ClientSettings::IsClientOutdated() {
  // An equal version passes. A version text that is not a number counts as 0, and an unnamed
  // minimum as 99999, so either tends towards outdated.
  return ParseInt(Platform::Instance().application.version).value_or(0) < GetClientMinVersion();
}

bool ClientSettings::IsUnderMaintenance() {
  return GetMaintenanceFlag() == 1 && Platform::Instance().preferences.GetInt("BYPASS_MAINTENANCE") != 1;
}

std::int64_t ClientSettings::GetEventStart() {
  return Instance().clientSettings_.GetLongValue(ClientSettingConstants::EVENT_START);
}

std::int64_t ClientSettings::GetEventEnd() {
  return Instance().clientSettings_.GetLongValue(ClientSettingConstants::EVENT_END);
}

bool ClientSettings::ShouldDisplayEvent() {
  const std::int64_t start = GetEventStart();
  const std::int64_t end = GetEventEnd();
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  // The start is included and the end is not: from 100 to 200, the event shows at 100 and 199 but
  // not at 200. A negative start or end hides it.
  return start >= 0 && end >= 0 && start <= now && now < end;
}

bool ClientSettings::ShouldDisplayValor() {
  const auto season = ZiboDatabaseHelper::GetActiveSeason();
  return season && season->type.starts_with("SeasonPass");
}

}  // namespace wendle
