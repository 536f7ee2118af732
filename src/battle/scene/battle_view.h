// One battle on screen: owns the rules' Battle, gives it its time, and joins it to the HUD and the board.
#pragma once

#include <memory>

#include "battle/rules/battle.h"
#include "engine/nodes/node.h"

namespace wendle {

class BoardView;
class ZiboBattleInputController;
class ZiboBattleUIController;
struct BattleCommands;

// The host of a battle that is watched, whose events pause as the chosen speed says.
class WatchedBattleHost : public BattleHost {
 public:
  EventDurations GetEventDurations() const override;
};

class BattleView final : public Component {
 public:
  ZiboBattleUIController* uiController = nullptr;
  BoardView* board = nullptr;
  ZiboBattleInputController* input = nullptr;

  // Shows the two sides; the caller then starts the battle. Throws when a side has no usable creature.
  Battle& Prepare(const BattleSetup& setup, BattleHost& host);
  // Null until then.
  Battle* GetBattle() const { return battle_.get(); }

 private:
  void OnUpdate() override;

  std::unique_ptr<Battle> battle_;
};

BattleView& BuildBattleView(Node& root, BattleType battleType, const BattleCommands& commands);

}  // namespace wendle
