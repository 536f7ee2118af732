// One side's name, health, shield and stock of resources, in its upper corner.
#pragma once

#include <array>
#include <string_view>

#include "battle/scene/hud/side.h"

namespace wendle {

class Bar;
class Label;
class Node;
class Picture;

class PlayerPanel {
 public:
  PlayerPanel(Node& parent, Side side);

  void ShowPlayer(std::string_view name, std::string_view profileIcon);
  void SyncResourcesNumbers(const Resources& resources);
  void SyncHealthNumbers(int health, int maxHealth, int shield);

  Vec2 WorldPositionOfStock(int color) const;

 private:
  Label* name_;
  Picture* profileIcon_;
  Bar* healthSlider_;
  Label* healthAmount_;
  Node* shieldPanel_;
  Label* shieldText_;
  std::array<Label*, GemColor::RESOURCE_COUNT> resourceAmounts_;
};

}  // namespace wendle
