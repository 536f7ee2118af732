// The three creatures of the default team, who stand in the middle of the lobby.
#pragma once

#include <array>
#include <optional>
#include <vector>
#include "base/ref.h"
#include "lobby/hub_facet.h"

namespace wendle {

class Node;
class ZiboMixerController;
struct Zibo;

class TeamPreview : private HubFacet {
 public:
  using HubFacet::HubFacet;

  static constexpr std::size_t TEAM_SIZE = 3;

  std::array<ZiboMixerController*, TEAM_SIZE> ziboMixers{};
  std::array<Node*, TEAM_SIZE> ziboRoots{};
  Node* teamError = nullptr;

  // Also makes it the team being edited. Without one, the first three creatures stand in; a player who has fewer is
  // sent back to the sign-in.
  void LoadDefaultTeam();
  void RefreshTeamPreview();

 private:
  void LoadStandInTeam();

  std::optional<std::vector<Ref<Zibo>>> currZiboList_;
};

}  // namespace wendle
