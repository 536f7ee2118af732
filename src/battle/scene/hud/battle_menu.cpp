/*
 * Builds two popups in the layer they are given, each under a root node of its own that carries
 * the PanelController closing it. The menu's controller also opens it, from a button placed in
 * another row, and the menu's setting rows reload the music or the sound effects after a toggle.
 * The tip gets no opening button here; its popup is handed to a TipsController instead. The root
 * that each function returns is the node that the controller's `panel` points to.
 */
#include "battle/scene/hud/battle_menu.h"

#include "battle/scene/battle_commands.h"
#include "widgets/popups/panel_controller.h"
#include "widgets/settings/setting_controllers.h"
#include "widgets/settings/zibo_setting_button_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

void AddHint(Node& column, std::initializer_list<std::string_view> icons, std::string_view text) {
  Node& row = AddPlate(column, "Hint", Plate::Well).Height(124).AsRow({.spacing = 20, .padding = {24, 8}});
  Node& pictures = AddRow(row, "Pictures", {.align = Align::Center}).Width(228);
  for (const std::string_view icon : icons) AddIcon(pictures, "Icon", icon, 76);
  AddLabel(row, "Text", text, Type::BODY).SetAlign(Align::Left).Wrap().Flex();
}

}  // namespace

Node& AddBattleMenu(Node& buttonRow, Node& popupLayer, const BattleCommands& commands) {
  Node& root = popupLayer.AddChild("Menu");
  auto& menu = root.Add<PanelController>();
  Node& corner = buttonRow.AddChild("MenuPlace").Sized(160, 74);
  AddIconButton(corner, "Button_Menu", "Icons/Settings", Tone::Quiet, HANDLER(menu, DisplayPanel), 68)
      .Anchor(Align::Left);

  const PanelFrame popup =
      AddPopup(root, "BattleSettingsPopup", "Menu", {.width = 780, .close = HANDLER(menu, ClosePanel)});
  // The popup's close handler needs the controller and the controller needs the popup, so the
  // controller is made first and this pointer is filled in afterwards.
  menu.panel = &popup.root;

  const SceneAudio audio = AddSceneAudio(root);
  Node& choices = AddColumn(popup.body, "Choices", {.spacing = 16});
  AddSettingRow(choices, {SettingKey::MUSIC, "Music", "Icons/Music"})
      .afterToggleEvent.Add(&audio.music, &BGMController::Reload);
  AddSettingRow(choices, {SettingKey::SOUND_EFFECTS, "Sound effects", "Icons/Sound"})
      .afterToggleEvent.Add(&audio.effects, &SFXController::Reload);

  Node& buttons = AddButtonRow(popup.body);
  // Without a handler the battle offers no restart, and the button is left out instead of being
  // shown disabled. Give Up has no such test, so the menu is to be built only when `giveUp` is
  // set.
  if (commands.giveUpAndRetry)
    AddTextButton(buttons, "Button_Restart", "Restart", Tone::Other, commands.giveUpAndRetry, "Icons/Retry");
  AddTextButton(buttons, "Button_GiveUp", "Give Up", Tone::Danger, commands.giveUp, "Icons/Flag");
  return popup.root;
}

Node& AddBattleTip(Node& popupLayer) {
  Node& root = popupLayer.AddChild("Tip");
  auto& closer = root.Add<PanelController>();
  // No close handler is passed, unlike for the menu; the Got It button below calls ClosePanel.
  const PanelFrame popup = AddPopup(root, "TipPopup", "How to Play", {.width = 1120});
  closer.panel = &popup.root;

  Node& hints = AddColumn(popup.body, "Hints", {.spacing = 14});
  AddHint(hints, {"Icons/Swap"}, "Swap two neighbouring gems to line up three or more of a kind.");
  AddHint(hints, {"Gems/Power"}, "Power gems strike the other team at once.");
  AddHint(hints, {"Gems/Moon", "Gems/Star", "Gems/Sun"},
          "These pay for skills. Press READY when it shows on a creature's card.");
  AddTextButton(AddButtonRow(popup.body), "Button_Ok", "Got It", Tone::Confirm, HANDLER(closer, ClosePanel));

  auto& tips = root.Add<TipsController>();
  tips.tipsKey = "TIP_BATTLE";
  tips.timesToShow = 1;
  tips.tipsObjects = {&popup.root};
  return popup.root;
}

}  // namespace wendle
