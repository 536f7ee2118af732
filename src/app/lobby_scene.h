// The lobby scene: the hub with every feature screen attached to it.
#pragma once

namespace wendle {

class Node;

void BuildLobbyScene(Node& root);

}  // namespace wendle
