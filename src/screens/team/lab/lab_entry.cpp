/*
 * Adds the entry to the lobby's own node, which is what lets Show fetch the lobby controller from
 * the node it sits on.
 */
#include "screens/team/lab/lab_entry.h"

#include "lobby/zibo_lobby_controller.h"
#include "screens/team/lab/zibo_craft_lab_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {

void LabEntry::Show() {
  PlayClick();
  ZiboLobbyController& lobby = *GetNode().Get<ZiboLobbyController>();
  // The landing is requested before leaving, because the lab reads it once as it starts.
  LabScene::LandOn(LabScene::Landing::SkillIndex);
  lobby.LeaveFor(LabScene::NAME);
}

LabEntry& BuildLabEntry(ZiboLobbyController& lobby) { return lobby.GetNode().Add<LabEntry>(); }

}  // namespace wendle
