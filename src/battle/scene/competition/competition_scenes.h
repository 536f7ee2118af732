// The developers' tournament between saved teams, played by the computer on both sides. The game never opens it:
// wendle --scene AutoPVPLoader.
#pragma once

namespace wendle {

class Node;

void BuildAutoPVPLoaderScene(Node& root);
void BuildCompetitionSimulationScene(Node& root);
void BuildPVPBattleScene(Node& root);

}  // namespace wendle
