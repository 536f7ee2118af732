// The two popups that belong to a battle that a person plays. Each function answers its popup's root.
#pragma once

namespace wendle {

class Node;
struct BattleCommands;

// Sound, and the ways of giving up. Its button goes into `buttonRow`. The battle's clock runs on behind it.
Node& AddBattleMenu(Node& buttonRow, Node& popupLayer, const BattleCommands& commands);
// How to play, shown before the first battle on this device.
Node& AddBattleTip(Node& popupLayer);

}  // namespace wendle
