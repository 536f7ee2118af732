// A creature's card at the foot of the screen: who it is, what its skill still needs, its equipment, its skill button.
#pragma once

#include <array>
#include <optional>

#include "battle/scene/hud/mana_core_indicator.h"
#include "battle/scene/hud/side.h"
#include "engine/ui/handler.h"

namespace wendle {

class Bar;
class Button;
class Label;
class Node;
class Picture;

class CreatureCard {
 public:
  static constexpr Vec2 SIZE{156, 312};

  // A press on the card calls `showInfo`. Only the player's own cards have a skill to cast.
  CreatureCard(Node& row, const ZiboState& creature, Handler showInfo, Handler castSkill);

  void MarkTurn(const ZiboState& currentZibo);
  void Sync(bool canCast);
  const ZiboState& Creature() const { return creature_; }

 private:
  struct Requirement {
    Bar* slider;
    Label* amount;
  };

  void AddPortrait(Node& card);
  void AddRequirements(Node& card);
  void AddPrimalEffects(Node& card);
  void AddSkillButton(Node& card, Handler castSkill);
  void SyncSkillReqNumbers();

  const ZiboState& creature_;
  Node* turnIndicator_;
  std::array<Requirement, GemColor::RESOURCE_COUNT> requirements_;
  std::optional<ManaCoreIndicator> manaCore_;
  Button* skillCastButton_ = nullptr;
};

}  // namespace wendle
