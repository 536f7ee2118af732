// The scene in which the battle that the lobby has prepared is played.
#pragma once

namespace wendle {

class Node;

void BuildBattleScene(Node& root);

}  // namespace wendle
