// The player's choices on this device. They are shared by every account that signs in on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/service.h"

namespace wendle {

class LocalPreferences : public Service<LocalPreferences> {
 public:
  static constexpr int AUTO_COLLECT_DELAY_MINS = 240;
  static constexpr int MANUAL_COLLECT_DELAY_MINS = 5;

  static bool GetAutoBattle();
  static void SetAutoBattle(bool autoBattle);
  static int GetAutoRetry();
  static void SetAutoRetry(int autoRetry);
  static bool GetFastMode();
  static void SetFastMode(bool fastMode);
  static bool GetShakeMode();
  static bool GetResolveDNS();
  static int GetNewsSequence();
  static void SetNewsSequence(int newsSequence);

  // When all dojo earnings were last collected, and whether the button or the lobby may collect again.
  static std::int64_t GetLastCollectTimestamp();
  static void SetLastCollectTimestamp(std::int64_t timestamp);
  static bool IsAllowedToCollect();
  static bool IsTimeToCollect();

  // Turns itself back on when the account has too few other creatures to make a team.
  static bool GetShowStarterZibos();
  static void SetShowStarterZibos(bool showStarterZibos);

  // The three creatures that stand in for a missing default team; none unless all three are stored.
  static std::vector<std::string> GetPreferenceZiboIds();
  static void SetPreferenceZiboIds(const std::vector<std::string>& ziboIds);
  static void RetrievePreferenceZiboIds();

  // The account's icon or, without an account, the one last chosen here.
  static std::string GetProfileIconId();
  static void SetProfileIconId(const std::optional<std::string>& iconId);
  static std::string RetrievePreferenceProfileIconId();
  static void SetProfileZiboId(const std::optional<std::string>& ziboId);
  static std::string RetrievePreferenceProfileZiboId();

 private:
  std::vector<std::string> preferenceZiboIds_;
};

}  // namespace wendle
