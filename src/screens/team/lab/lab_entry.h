// The lobby's skill index button: it leads into the creature lab, a scene of its own, opened on its skill index.
#pragma once

#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class ZiboLobbyController;

class LabEntry final : public Component, public LobbyScreen {
 public:
  void Show() override;
};

LabEntry& BuildLabEntry(ZiboLobbyController& lobby);

}  // namespace wendle
