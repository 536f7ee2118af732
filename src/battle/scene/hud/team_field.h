// One side's creatures where they stand beside the board, and all that plays out over them.
#pragma once

#include <array>
#include <string_view>

#include "battle/rules/battle_presenter.h"
#include "battle/scene/hud/side.h"
#include "battle/scene/hud/text_column.h"
#include "engine/nodes/node.h"

namespace wendle {

class TeamField {
 public:
  // Where the creatures of a side stand.
  enum class Formation { Team, Solo, RaidBoss };

  // Texts and effects go to `effects`, which lies over the board.
  TeamField(Node& parent, Node& effects, Side side);

  void ShowCreatures(const PlayerState& player, Formation formation);
  void MarkTurn(const ZiboState& currentZibo);

  void Animate(const ZiboState& creature, CreatureAnimation animation);
  void ShowEffect(const ZiboState& slot, SlotEffect effect);
  void DisplayAction(std::string_view text);
  void DisplaySideText(std::string_view text, SideTextStyle style);

  void Celebrate();
  void Faint();

 private:
  struct Place {
    const ZiboState* creature = nullptr;  // None for an empty slot, which has nothing else either.
    Node* root = nullptr;
    Node* turnIndicator = nullptr;
    ZiboMixerController* figure = nullptr;
  };

  Place AddPlace(const ZiboState& creature, Vec2 feet, float height);

  Node& root_;
  Node& effects_;
  Side side_;
  std::array<Place, PlayerState::SLOT_COUNT> places_;
  TextColumn actions_;
  TextColumn outcomes_;
};

}  // namespace wendle
