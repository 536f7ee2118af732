// The arena's armory: the player's defence team, the choice of another saved team for it, and a practice battle of
// the default team against it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/transitions/close_return.h"

namespace wendle {

class Label;
class ZiboLobbyController;
class ZiboMixerController;
class ZiboTeamDetailsController;
struct TeamSetupObj;
struct Zibo;

class ArenaArmoryController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view ArenaArmoryTeamNameRequestKey = "arena-armory.team-name";
  static constexpr std::string_view ArenaArmoryDefTeamRequestKey = "arena-armory.def-team";
  static constexpr std::size_t TEAM_SIZE = 3;

  ZiboLobbyController* ziboLobbyController = nullptr;
  Node* arenaArmoryRoot = nullptr;
  std::array<ZiboMixerController*, TEAM_SIZE> ziboMixers{};
  Node* sparButtonGroup = nullptr;
  Node* changeTeamButton = nullptr;
  Label* teamName = nullptr;
  ZiboTeamDetailsController* teamDetailsController = nullptr;

  Node* Panel() const override { return arenaArmoryRoot; }
  void Show() override { DisplayArenaArmory(); }
  void Hide() override {
    closeReturn.Forget();
    HideArenaArmory();
  }
  void ReturnOnClose(Callback back) override { closeReturn.Set(std::move(back)); }
  void Rebuild() override { InitializeArenaArmory(); }
  // The defence team and the Spar button, and the team list open over them.
  void Refresh() override;
  LobbyUiScope Draws() const override { return LobbyUiScope::Header | LobbyUiScope::Team; }

  void DisplayArenaArmory();
  void CloseArenaArmory();
  void HideArenaArmory();
  void InitializeArenaArmory();
  void RefreshTeam();
  void RefreshSparButton();

  void ChangeTeam();
  // The team list's answers: the session's selected team, and a new name for a row of the list.
  void HandleChangeTeamSelected();
  void HandleSetTeamName(int teamIndex, const std::string& name);

 private:
  std::vector<Ref<Zibo>> ziboList_;
  CloseReturn closeReturn;
};

// The teams in the order that the team list shows them: by position, then by id.
std::vector<Ref<TeamSetupObj>> TeamsInListOrder();

// "ArenaArmoryPanel", with "Button_ChangeTeam" and "Button_Spar".
ArenaArmoryController& BuildArenaArmory(ZiboLobbyController& lobby);

}  // namespace wendle
