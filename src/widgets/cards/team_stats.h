// The combined battle numbers of a team's creatures, worked out by the battle rules as a battle would.
// The team editor and the arena armory show it.
#pragma once

#include <vector>

#include "base/ref.h"
#include "battle/rules/state/player_state.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
struct Zibo;

class ZiboTeamDetailsController final : public Component {
 public:
  Label* teamMaxHealth = nullptr;
  Label* teamDamage = nullptr;
  Label* teamDodgeRate = nullptr;
  Label* teamAccRate = nullptr;
  Label* teamCritRate = nullptr;
  Label* teamDefenseRate = nullptr;
  Node* teamPowerRoot = nullptr;
  Node* emptyTeamRoot = nullptr;

  // One entry per slot, absent for an empty one. The skills and crystals always come from the team being edited,
  // whichever screen asks. The creatures are worked on as copies, so the account's records stay as they are.
  void PopulateTeamDetails(const std::vector<Ref<Zibo>>& zibos);

  const PlayerState& GetPlayerState() const { return playerState_; }
  const std::vector<Ref<Zibo>>& GetZibos() const { return zibos_; }

 private:
  PlayerState playerState_;
  std::vector<Ref<Zibo>> zibos_;
};

// A strip of six numbers with their icons, "TeamStats", in a parent that is a row or stretches it.
ZiboTeamDetailsController& AddTeamStats(Node& parent);

}  // namespace wendle
