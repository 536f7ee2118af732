// The arena's entry: today's battles and the player's points, the ranked battle and its automatic retries.
#pragma once

#include "base/color.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Label;
class ZiboLobbyController;

class ArenaModeSelectController final : public Component, public LobbyScreen {
 public:
  ZiboLobbyController* ziboLobbyController = nullptr;
  Node* arenaModeSelectPanel = nullptr;
  Label* arenaLimitText = nullptr;
  Label* arenaPointText = nullptr;
  Label* hintText = nullptr;
  Node* rankedBattleButtonGroup = nullptr;
  Node* autoRetryButtonGroup = nullptr;
  Label* autoText = nullptr;
  Node* autoRetryAddButton = nullptr;
  Node* autoRetryMinusButton = nullptr;
  Color autoOffColor;
  Color autoOnColor;

  Node* Panel() const override { return arenaModeSelectPanel; }
  void Show() override { DisplayArenaModeSelect(); }
  void Hide() override { HideArenaModeSelect(); }
  void Refresh() override { PopulateArenaInfo(); }
  // Today's battles and the points stand in the account, the plates among its items, and the ranked battle needs a
  // valid default team.
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Items | LobbyUiScope::Team; }

  void DisplayArenaModeSelect();
  void CloseArenaModeSelect();
  void HideArenaModeSelect();
  void PopulateArenaInfo();
  void InitiateBattle();
  void OpenArmory();
  void OpenBoard();
  void OpenHistory();
  void Reopen();

  void AddAutoRetry();
  void MinusAutoRetry();
  void ToggleAutoRetry();
  void RefreshAutoRetry(int count);
  static void ConsumeAutoRetry();

 private:
  static int Cap();
  void UpdateAutoRetry(bool hasResource, bool belowLimit, bool isAutoRetryEnabled, bool isAutoRetry, int count);
};

// "ArenaModeSelectPopup", with "Button_RankedBattle", "AutoRetry" and "Button_Armory".
ArenaModeSelectController& BuildArenaModeSelect(ZiboLobbyController& lobby);

}  // namespace wendle
