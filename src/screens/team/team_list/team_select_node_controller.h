// One row of the team list: the team's name and its three creatures, with buttons to pick, rename, move and delete it.
#pragma once

#include <array>

#include "base/ref.h"
#include "data/records/team/team_setup.h"
#include "engine/nodes/component.h"

namespace wendle {

class Button;
class Label;
class TeamSelectController;
class ZiboMixerController;

class TeamSelectNodeController final : public Component {
 public:
  std::array<ZiboMixerController*, 3> ziboMixers{};
  std::array<Node*, 3> errorRoots{};
  Label* teamName = nullptr;
  Node* selectButtonRoot = nullptr;
  Node* selectedFrame = nullptr;
  Button* moveUpButton = nullptr;
  Button* moveDownButton = nullptr;
  Button* deleteButton = nullptr;

  void SetTeam(TeamSelectController& popup, Ref<TeamSetupObj> team, int index, bool selected, bool disableInvalid);
  void RefreshButtons();
  const Ref<TeamSetupObj>& GetTeam() const { return teamRef_; }

  // The buttons. A move or a delete whose rule no longer holds only brings the buttons up to date.
  void SelectTeam();
  void UpdateTeamName();
  void MoveTeamUp() { Move(-1); }
  void MoveTeamDown() { Move(1); }
  void DeleteTeam();

 private:
  void Move(int direction);

  Ref<TeamSetupObj> teamRef_;
  Handle<TeamSelectController> teamSelectController_;
  int index_ = -1;
};

TeamSelectNodeController& BuildTeamSelectNode(Node& parent);

}  // namespace wendle
