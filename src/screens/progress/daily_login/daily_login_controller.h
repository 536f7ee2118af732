// The login streak's rewards, one cell a day: the next one is claimed once the streak reaches it.
#pragma once

#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class InlineBusyTarget;
class ZiboLobbyController;
struct QuestBaseObj;

class DailyLoginController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view ClaimQuestRequestKey = "daily-login.claim";
  static constexpr std::string_view LOGIN_STREAK = "DailyLoginStreak";

  ZiboLobbyController* lobbyController = nullptr;
  Node* dailyLoginPanel = nullptr;
  Node* dailyLoginListContentRoot = nullptr;

  Node* Panel() const override { return dailyLoginPanel; }
  void Show() override { DisplayDailyLoginPanel(); }
  void Hide() override { HideDailyLoginPanel(); }
  void Rebuild() override { InitializeDailyLogin(); }
  void Refresh() override { InitializeDailyLogin(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::DailyLogin; }
  void RefreshBadge() override { RefreshNotificationOnly(); }

  void DisplayDailyLoginPanel();
  void CloseDailyLoginPanel();
  void HideDailyLoginPanel();

  void InitializeDailyLogin();
  void RefreshNotificationOnly();
  void ClaimQuest(const Ref<const QuestBaseObj>& quest, Handle<InlineBusyTarget> busyTarget);

  // Every reward that the streak covers and that is not claimed yet, though only the next can be claimed.
  static int CountClaimable();
};

// "DailyLoginPanel", with a "Day" for each reward.
DailyLoginController& BuildDailyLogin(ZiboLobbyController& lobby);

}  // namespace wendle
