// The lobby's way into the creature lab, which is a scene of its own.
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
