// The tournament's bracket, shown between its matches.
#pragma once

#include <array>
#include <vector>

#include "data/records/team/competition.h"
#include "engine/nodes/node.h"

namespace wendle {

class BattleVersusUIController;
class Label;
class LoadingController;
class Picture;

class CompetitionSimulationController final : public Component {
 public:
  struct TeamSlot {
    Picture* frame;
    Node* focus;
    Label* name;
    Label* rank;
  };

  std::array<std::vector<TeamSlot>, CompetitionObj::FINAL_ROUND + 1> roundSlots;
  TeamSlot champion{};
  Node* championIcon = nullptr;
  Node* testControls = nullptr;
  BattleVersusUIController* versusController = nullptr;
  LoadingController* loadingController = nullptr;
  Node* errorPanel = nullptr;
  Label* errorText = nullptr;

  // In seconds of game time.
  float delayBeforeVersus = 3;
  float delayBeforeMatch = 3;

  // Decides the current match without playing it: 0 for its first side.
  void TestUpdateMatch(int winner);
  void BackToStart();

 private:
  void OnStart() override;

  void LoadCatalogue();
  void CheckCatalogue();
  void Fail(const std::string& message);
  Routine InitiateLoadZibos();
  void InitiateVersus();
  Routine CountDownToMatch();

  void SyncUI();
  void LoadRoundTeams(int round);
  void LoadChampionTeam();

  Ref<CompetitionObj> competitionObj_;
  RoutineHandle countdown_;
};

}  // namespace wendle
