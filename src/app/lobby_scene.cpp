#include "app/lobby_scene.h"

#include "lobby/zibo_lobby_controller.h"

namespace wendle {

void BuildLobbyScene(Node& root) { [[maybe_unused]] ZiboLobbyController& lobby = BuildLobby(root); }

}  // namespace wendle
