// The scene in which the battle that the lobby has prepared is played.
#pragma once

#include "battle/scene/flow/start_check.h"

namespace wendle {

class Node;

// `startCheck` tells whether a battle started again from its result was made, when the reply left that uncertain.
void BuildBattleScene(Node& root, StartCheck startCheck = {});

}  // namespace wendle
