/*
 * Builds the lab's node tree and hands the lab's controller the nodes and controllers that it
 * drives. The controller is added first, since later parts take it by reference, and the home
 * comes after the screens that its tiles open. Sibling order decides what covers what: windows lie
 * over the home, then come the pop-ups, the loading screen and last the status panels, so that an
 * error can be read while the loading screen is still up. Moving a call can therefore change what
 * the player sees.
 */
#include "screens/team/enlist/enlist_zibo_controller.h"
#include "screens/team/lab/zibo_craft_details_controller.h"
#include "screens/team/lab/zibo_craft_lab_controller.h"
#include "screens/team/lab/zibo_search_controller.h"
#include "screens/team/skill_index/skill_index_controller.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/settings/setting_controllers.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/loading_controller.h"

namespace wendle {
namespace {

void AddHome(Node& safeArea, ZiboCraftLabController& lab, ZiboSearchController& search, EnlistZiboController& enlist,
             SkillIndexController& index) {
  // The home starts hidden and is switched on by the lab's controller once loading has finished,
  // so no tile can be pressed before the catalogue is there.
  Node& home = safeArea.AddChild("LabHome").Stretch().Hidden();
  lab.home = &home;
  Node& title = AddRow(home, "Title", {.spacing = Measure::GAP}).Dock(Edge::Top, 120, {0, 30, 0, 0});
  AddIcon(title, "Icon", "Icons/Lab", 96);
  AddLabel(title, "Text_Title", "Creature Lab", Type::TITLE).SetAlign(Align::Left).Flex();
  AddTextButton(title, "Button_Lobby", "Lobby", Tone::Quiet, HANDLER(lab, BackToLobby), "Icons/Back").Width(280);

  Node& tiles =
      AddRow(home, "Tiles", {.spacing = 60, .align = Align::Center}).Anchor(Align::Center, {0, -20}, {1400, 320});
  // The lobby's tile, grown: its picture and caption grow with it, so that they fill it as they fill the small one.
  const auto tile = [&tiles](std::string name, std::string_view icon, std::string_view caption, Handler open) {
    // Three tiles of 300 with two gaps of 60 take 1020 of the row's 1400, so a fourth, at 1380,
    // would still fit.
    Button& button = AddTile(tiles, std::move(name), icon, caption, std::move(open)).Sized(300, 300);
    button.GetNode().FindChild("Icon")->Sized(190, 190).At({0, 24});
    CaptionOf(button).SetStyle(Type::HEADING).Dock(Edge::Bottom, 64, {-10, 0, -10, 14});
  };
  tile("Button_LookUp", "Icons/Search", "Look Up", HANDLER(search, DisplayZiboCraftPanel));
  tile("Button_Enlist", "Icons/Team", "Enlist", HANDLER(enlist, InitializeEnlistZibo));
  tile("Button_SkillIndex", "Icons/SkillIndex", "Skill Index", HANDLER(index, DisplaySkillIndex));
}

void AddStatus(Node& parent, ZiboCraftLabController& lab) {
  const PanelFrame connecting =
      AddPopup(parent, "ConnectingPanel", "Connecting", {.width = 620, .frameName = "PopupConnecting"});
  AddSpinner(connecting.body, "Spinner", 128);
  lab.connectingPanel = &connecting.root;

  const ErrorPopup error = AddErrorPopup(parent, HANDLER(lab, HideErrorPanel));
  lab.errorPanel = &error.root;
  lab.errorText = &error.message;
  // The OK button is found by its node name, so renaming it in the error popup would leave this
  // pointer null, and DisplayErrorPanel uses it without a check.
  lab.errorBackButton = error.buttons.FindChild("Button_Ok");
  // While the lab cannot load, the way back to the lobby stands beside the reload.
  Node& reload = error.buttons.AddChild("Reload").AsRow({.spacing = Measure::GAP});
  AddTextButton(reload, "Button_Lobby", "Lobby", Tone::Quiet, HANDLER(lab, BackToLobby), "Icons/Back");
  AddTextButton(reload, "Button_Reload", "Reload", Tone::Main, HANDLER(lab, ReloadLab), "Icons/Retry");
  // The whole group is stored rather than the reload button, so one switch shows or hides both
  // ways out together.
  lab.errorReloadButton = &reload;
}

}  // namespace

void BuildCreatureLabScene(Node& root) {
  AddSceneAudio(root);
  auto& lab = root.Add<ZiboCraftLabController>();
  AddBackdrop(root, "Backdrops/Lab");
  Node& safeArea = AddSafeArea(root).Named("LabSafeArea");
  lab.safeArea = &safeArea;
  Node& windows = root.AddChild("Windows");
  Node& popups = root.AddChild("Popups");

  // The preview is built first because the enlisting screen and the look-up both take a reference
  // to it; its place among the windows is put right below.
  ZiboCraftDetailsController& details = BuildZiboCraftDetails(windows);
  SkillIndexController& index = BuildSkillIndex(windows);
  lab.skillIndexController = &index;
  EnlistZiboController& enlist = BuildEnlistZibo(windows, lab, details);
  // The preview opens over the enlisting screen.
  details.GetNode().SetSiblingIndex(windows.ChildCount() - 1);
  ZiboSearchController& search = BuildZiboSearch(popups, lab, details);
  AddHome(safeArea, lab, search, enlist, index);

  lab.confirmationController = &BuildConfirmation(root.AddChild("SharedPopups"));
  lab.loadingController = &BuildLoadingScreen(root);
  // Status is added last so that the connecting and error panels lie over everything else, the
  // loading screen included.
  AddStatus(root.AddChild("Status"), lab);
}

}  // namespace wendle
