// The server's settings for the client, and the version of the catalogue that this run has loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/ref.h"
#include "base/service.h"
#include "data/rules/setting_list.h"

namespace wendle {

class ClientSettings : public Service<ClientSettings> {
 public:
  // Stands in for a version that the server did not name: newer than any client and any loaded catalogue.
  static constexpr int UNKNOWN_VERSION = 99999;
  static constexpr int NO_CATALOGUE_LOADED = -1;

  static void SetClientSettings(Ref<const SettingList> settingList);
  static int GetClientMinVersion();
  static int GetClientBaseVersion();
  static int GetMaintenanceFlag();
  static std::string GetMaintenanceMessage();
  // The two gates that a player must pass. The preference "BYPASS_MAINTENANCE" opens the second for developers.
  static bool IsClientOutdated();
  static bool IsUnderMaintenance();

  static std::int64_t GetEventStart();
  static std::int64_t GetEventEnd();
  static bool ShouldDisplayEvent();
  static bool ShouldDisplayValor();

  // These three outlast a later settings list that lacks them.
  static std::string GetTracker() { return Instance().tracker_; }
  static void SetTracker(std::string tracker) { Instance().tracker_ = std::move(tracker); }
  static std::string GetSSOClient() { return Instance().ssoClient_; }
  static void SetSSOClient(std::string ssoClient) { Instance().ssoClient_ = std::move(ssoClient); }
  static std::string GetAuthUrl() { return Instance().authUrl_; }
  static void SetAuthUrl(std::string authUrl) { Instance().authUrl_ = std::move(authUrl); }

  static int GetBaseLoadedVersion() { return Instance().baseLoadedVersion_; }
  static void SetBaseLoadedVersion(int baseLoadedVersion) { Instance().baseLoadedVersion_ = baseLoadedVersion; }

 private:
  static int GetIntOr(std::string_view name, int whenAbsent);

  SettingList clientSettings_;
  std::string tracker_;
  std::string ssoClient_;
  std::string authUrl_;
  int baseLoadedVersion_ = NO_CATALOGUE_LOADED;
};

}  // namespace wendle
