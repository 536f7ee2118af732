
#include "lobby/popups/info_panel_controller.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/kit.h"

namespace wendle {

InfoPanelController& BuildInfoPanel(Node& parent, ZiboLobbyController& lobby) {
  Node& root = parent.AddChild("Info");
  auto& info = root.Add<InfoPanelController>();
  info.lobby = &lobby;

  // Narrow enough that its close button stands clear of the info button beside the close button of the window that
  // opened it.
  const PanelFrame popup =
      AddPopup(root, "InfoPopup", "Guide", {.width = 1180, .close = HANDLER(info, CloseInfoPanel)});
  info.infoPanelPopup = &popup.root;

  Node& well = AddPlate(popup.body, "Page", Plate::Well).Height(656);
  info.infoImage = &AddPicture(well, "Image_Info").Stretch(8);
  info.failureNotice = &AddNotice(well, "This guide could not be loaded.", "Icons/Warning");
  info.panelBusyTarget = LobbyBusyButtonUtility::PreparePanel(well);
  return info;
}

}  // namespace wendle
