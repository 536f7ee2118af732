// The team list popup: the account's saved teams in their order, each to pick, rename, move or delete, and a row that
// starts a new team while the account has room for one. Picking, creating and renaming go back to the opener.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/team/team_setup.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_hooks.h"

namespace wendle {

class Label;
class ScrollView;
class TeamSelectNodeController;
class ZiboLobbyController;

class TeamSelectController final : public Component {
 public:
  static constexpr std::string_view TeamReorderRequestKey = "team.reorder";
  static constexpr std::string_view TeamDeleteRequestKey = "team.delete";
  static constexpr float DISABLED_MOVE_ALPHA = 0.35f;

  ZiboLobbyController* lobby = nullptr;
  Node* teamSelectRoot = nullptr;
  ScrollView* scrollView = nullptr;
  Label* teamSelectTitle = nullptr;

  void DisplayTeamSelectionPopup(TeamListOpening opening);
  void DisplayTeamSelect();
  void HideTeamSelect();
  // While it is on show: the teams, their names and order and which of them can move or go, as the cache now has them.
  void Refresh();
  void CloseTeamSelect();

  // What the rows ask of it, by their index in the shown order.
  void SelectTeam(int row);
  void UpdateTeamName(int row);
  void ReorderTeam(int row, int direction);
  void DeleteTeam(int row);
  void CreateTeam();

  bool CanReorderTeam(int row, int direction) const;
  bool CanDeleteTeam(int row) const;
  Ref<TeamSetupObj> GetAdjacentTeam(const Ref<TeamSetupObj>& team, int direction) const;
  const std::vector<Ref<TeamSetupObj>>& GetTeamList() const { return teamList_; }

  // The shown order: by position number, then by id, byte by byte; absent teams last.
  static bool CompareTeamOrder(const Ref<TeamSetupObj>& a, const Ref<TeamSetupObj>& b);
  static std::vector<Ref<TeamSetupObj>> SortedTeams(std::vector<Ref<TeamSetupObj>> teams);
  // The account's team limit for moves: 3 below 4 or without an account.
  static int ResolveTeamLimit();
  // "Team " and its number only for a team that has no name at all.
  static std::string DisplayName(const TeamSetupObj& team);

 private:
  void RemoveAllNodes();
  void Rebuild();
  void SubmitReorderTeam(Ref<TeamSetupObj> team, Ref<TeamSetupObj> swapTeam);
  void SubmitDeleteTeam(Ref<TeamSetupObj> team);
  void DisplayTeamError(std::string_view message) const;

  TeamListOpening opening_;
  std::vector<Ref<TeamSetupObj>> teamList_;
  std::vector<TeamSelectNodeController*> rows_;
};

// "TeamSelectPopup", with a "TeamRow" for each team ("Button_Select", "Button_Rename", "Button_MoveUp",
// "Button_MoveDown", "Button_Delete") and "Button_CreateTeam" under them.
TeamSelectController& BuildTeamSelect(ZiboLobbyController& lobby);

}  // namespace wendle
