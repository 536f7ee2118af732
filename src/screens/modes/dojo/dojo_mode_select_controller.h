// The dojo's entry: today's challenges and the player's dojo points, and the ways into the dojo's panels.
#pragma once

#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Label;
class ZiboLobbyController;

class DojoModeSelectController final : public Component, public LobbyScreen {
 public:
  ZiboLobbyController* lobby = nullptr;
  Node* dojoModeSelectPanel = nullptr;
  Label* challengeLimitText = nullptr;
  Label* dojoPointText = nullptr;
  Node* trainingButtonRoot = nullptr;

  Node* Panel() const override { return dojoModeSelectPanel; }
  void Show() override { DisplayDojoModeSelect(); }
  void Hide() override { HideDojoModeSelect(); }
  void Refresh() override { PopulateDojoInfo(); }

  void PopulateDojoInfo();
  void DisplayDojoModeSelect();
  void CloseDojoModeSelect();
  void HideDojoModeSelect();

  // The panels that its buttons open.
  void OpenChallenge();
  void OpenManage();
  void OpenTraining();
  void OpenBoard();
  void Reopen();

 private:
  void OpenOverMenu(Screen screen);
};

// "DojoModeSelectPopup", with "ButtonChallengeDojo", "ButtonManageDojo", "ButtonDojoTraining" and "ButtonDojoBoard".
DojoModeSelectController& BuildDojoModeSelect(ZiboLobbyController& lobby);

}  // namespace wendle
