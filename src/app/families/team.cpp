#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/lab/lab_entry.h"
#include "screens/team/training/part_select_controller.h"

namespace wendle {
namespace {

// Part training, and the hooks through which the dojo's training hands back to it.
void AttachPartTraining(ZiboLobbyController& lobby) {
  PartSelectController& training = BuildPartSelect(lobby);
  lobby.screens.Attach(Screen::PartTraining, training);
  lobby.hooks.initiateNextPartTraining = {&training, &PartSelectController::InitiateNextPartTraining};
  lobby.hooks.reloadZiboFromSession = {&training, &PartSelectController::ReloadZiboFromSession};
  lobby.hooks.readEvoLevelIndex = {&training, [&training](int& stage) { stage = training.EvoLevelIndex(); }};
}

}  // namespace

void AttachTeam(ZiboLobbyController& lobby) {
  AttachPartTraining(lobby);
  // The skill index lives in the creature lab.
  lobby.screens.Attach(Screen::SkillIndex, BuildLabEntry(lobby));
}

}  // namespace wendle
