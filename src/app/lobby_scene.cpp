#include "app/lobby_scene.h"

#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"

namespace wendle {

// The order is the order in which the screens' windows lie on one another.
void BuildLobbyScene(Node& root) {
  ZiboLobbyController& lobby = BuildLobby(root);
  AttachTeam(lobby);
  AttachModes(lobby);
  AttachForge(lobby);
  AttachExplore(lobby);
  AttachProgress(lobby);
  AttachMarket(lobby);
}

}  // namespace wendle
