
/*
 * Builds the whole lobby under one root node and returns its hub. The layers are made first and
 * stored in the hub, since the sections and screens built after them hang their nodes there. The
 * order of the root's children is also the order in which they cover each other.
 */
#include "lobby/layout/sections.h"
#include "lobby/popups/info_panel_controller.h"
#include "lobby/profile/profile_controller.h"
#include "lobby/settings/zibo_setting_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/input_text_controller.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/popups/web_panel_controller.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"

namespace wendle {
namespace {

void AddSharedPopups(Node& parent, ZiboLobbyController& lobby) {
  AddVotePopup(parent, lobby);
  lobby.infoPanelController = &BuildInfoPanel(parent, lobby);
  lobby.inputTextController = &BuildInputText(parent, "Team Name");
  lobby.obtainedController = &BuildObtained(parent);
  lobby.confirmationController = &BuildConfirmation(parent);
  lobby.webPanelController = &parent.Add<WebPanelController>();
}

}  // namespace

ZiboLobbyController& BuildLobby(Node& root) {
  auto& lobby = root.Add<ZiboLobbyController>();
  lobby.requestFeedback = &root.Add<LobbyRequestFeedbackController>();

  // From the back to the front. An error must show even over the loading screen.
  AddBackdrop(root, "Backdrops/Lobby");
  Node& home = AddSafeArea(root);
  lobby.safeArea = &home;
  lobby.windowLayer = &root.AddChild("Windows");
  // Over the windows but under the popups, so an open window does not cover the header.
  Node& header = AddSafeArea(root).Named("Header");
  lobby.popupLayer = &root.AddChild("Popups");
  // Over `popupLayer`, so that a question or a reward can show on top of a screen's own popup.
  AddSharedPopups(root.AddChild("SharedPopups"), lobby);
  lobby.loadingController = &BuildLoadingScreen(root);
  AddStatusPopups(root.AddChild("Status"), lobby);

  AddTeamPreview(home, lobby);
  AddBoosts(home, lobby);
  lobby.seasonInfoSlot = &home.AddChild("SeasonInfoSlot").Anchor(Align::Top, {0, -200}, {560, 96});
  AddEntries(home, lobby);
  // Works from the inside out: the settings need the tip's controller, and the header's button is
  // bound to the settings.
  AddHeader(header, lobby, BuildSettings(lobby, AddNewcomerTip(home, lobby)));
  // Needs `popupLayer`, where the profile hangs its popup. An entry may name a screen before it is
  // attached, as `EntryBuilder::To` looks for it only when its test runs.
  lobby.screens.Attach(Screen::Profile, BuildProfile(lobby));
  return lobby;
}

}  // namespace wendle
