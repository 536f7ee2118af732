// Asks the server now and then whether the session still holds and the client is recent enough.
#pragma once

#include <cstdint>
#include <string>
#include "lobby/hub_facet.h"

namespace wendle {

class SessionWatch : private HubFacet {
 public:
  using HubFacet::HubFacet;

  int sessionCheckMinutes = 1;

  static bool HasSessionCredentials();
  // Both tell of the API client's last session check.
  static bool WasSessionActive();
  static std::string DescribeSessionCheck();
  static int ApplicationVersion();

  void ScheduleSessionCheckAfter(std::int64_t unixMs);
  // A silent reload of the account keeps the check away too.
  void SetSessionRefreshInProgress(bool inProgress) { sessionRefreshInProgress_ = inProgress; }

 protected:
  void WatchSession();

 private:
  bool IsCheckDue() const;
  void CheckVersion();
  void FinishCheck(bool passed);

  std::int64_t nextSessionCheckDate_ = 0;
  bool sessionRefreshInProgress_ = false;
};

}  // namespace wendle
