
/*
 * Builds the settings popup and the QR popup under one root and hands their nodes to the
 * controller that runs them. BuildSettings makes the controller first, then the choices, the
 * buttons and the QR popup, each of which stores or binds what the controller later uses. A
 * changed choice reaches the component that applies it through its toggle's afterToggleEvent.
 */
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "lobby/settings/zibo_setting_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/settings/setting_controllers.h"
#include "widgets/settings/zibo_setting_button_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Under the caption of a choice, shown while the account lacks what the choice needs.
Label& AddNeed(ZiboSettingButtonController& toggle, std::string_view need) {
  // Relies on the toggle lying directly in its row, and on the row having a child named "Text";
  // both results are dereferenced untested.
  Node& row = *toggle.GetNode().Parent();
  Node& caption = *row.FindChild("Text");
  Node& column = AddColumn(row, "Caption", {.padding = {0, 12}}).Flex();
  // The column takes the caption's place in the row before the caption moves into it. After the
  // move, the caption's index would be its place within the column.
  column.SetSiblingIndex(caption.SiblingIndex());
  caption.SetParent(column);
  Label& note = AddLabel(column, "Text_Need", need, Type::Plain(24, Palette::GOLD)).SetAlign(Align::Left);
  // Starts hidden; RefreshSetting decides on each opening whether it shows.
  note.Height(30).Hidden();
  return note;
}

void AddChoices(Node& parent, ZiboSettingController& settings, TipsController& tips) {
  const SceneAudio audio = AddSceneAudio(settings.GetNode());
  auto& starters = settings.GetNode().Add<StarterZiboController>();
  // The lambda copies the lobby pointer as it is now, so settings.lobby must be set before
  // AddChoices runs.
  starters.syncLobby = {settings.lobby, [lobby = settings.lobby] { lobby->SyncLobbyUI(); }};

  // Two cells and the gap take 2 * 508 + 20 = 1036 of the popup's width of 1140. The six choices
  // make three rows, 3 * 104 + 2 * 20 = 352 high.
  Node& grid = AddGrid(parent, "Choices", {.cell = {508, 104}, .spacing = {20, 20}, .columns = 2});
  const auto add = [&](const SettingChoice& choice) -> auto& {
    // Each row made here also joins the list that ReloadToggleValues walks. A toggle added to the
    // grid by other means would not be read again when the popup opens.
    return *settings.settingButtonControllers.emplace_back(&AddSettingRow(grid, choice));
  };
  add({SettingKey::MUSIC, "Music", "Icons/Music"}).afterToggleEvent.Add(&audio.music, &BGMController::Reload);
  add({SettingKey::SOUND_EFFECTS, "Sound effects", "Icons/Sound"})
      .afterToggleEvent.Add(&audio.effects, &SFXController::Reload);

  // The battle scene reads these two when it starts.
  settings.fastModeNeed =
      &AddNeed(add({SettingKey::FAST_MODE, "Fast battles", "Icons/Speed", false}), "Needs the season pass");
  add({SettingKey::SHAKE, "Screen shake", "Icons/Swap"});

  auto& starterToggle = add({SettingKey::STARTER_ZIBOS, "Starter creatures", "Icons/Team"});
  starterToggle.afterToggleEvent.Add(&starters, &StarterZiboController::Reload);
  // Sits on the toggle's own node, not on the row, and is what RefreshSetting switches when the
  // starters cannot be spared.
  settings.starterZiboToggleGroup = &starterToggle.GetNode().Add<FadeGroup>();
  add({SettingKey::HIDE_TIPS, "Hide tips", "Icons/Question", false})
      .afterToggleEvent.Add(&tips, &TipsController::RefreshTips);
}

void AddLoginQrPopup(Node& parent, ZiboSettingController& settings) {
  // Closing goes through CloseLoginQr and not just a hide, so that the code is cleared and the
  // session checked.
  const PanelFrame popup = AddPopup(parent, "LoginQrPopup", "Login QR", {.close = HANDLER(settings, CloseLoginQr)});
  settings.qrCodePanel = &popup.root;

  Node& well = AddPlate(popup.body, "Code", Plate::Well).Sized(560, 560);
  // Hidden until DrawLoginQr has a code to show.
  settings.qrCodeImage = &AddPicture(well, "Image_Qr").Stretch(24).Hidden();
  AddParagraph(popup.body, "Text_Help", "Scan this on another device to sign in there.");
  AddLabel(popup.body, "Text_Warning", "Keep it to yourself: it opens your account.", Type::Plain(30, Palette::GOLD));
}

}  // namespace

ZiboSettingController& BuildSettings(ZiboLobbyController& lobby, TipsController& tips) {
  Node& root = lobby.popupLayer->AddChild("Settings");
  // The controller sits on the root above both popups, so hiding either one does not deactivate
  // the node that it lives on.
  auto& settings = root.Add<ZiboSettingController>();
  // Must come before AddChoices, which reads it.
  settings.lobby = &lobby;

  const PanelFrame popup =
      AddPopup(root, "SettingsPopup", "Settings", {.width = 1140, .close = HANDLER(settings, CloseSettingsPopup)});
  settings.settingRootObject = &popup.root;
  AddChoices(popup.body, settings, tips);

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_LoginQr", "Login QR", Tone::Other, HANDLER(settings, ShowLoginQr), "Icons/QR").Flex();
  AddTextButton(buttons, "Button_Reload", "Reload", Tone::Quiet, HANDLER(lobby, ReloadLobby), "Icons/Retry").Flex();
  AddTextButton(buttons, "Button_Logout", "Log Out", Tone::Danger, HANDLER(settings, Logout), "Icons/Logout").Flex();

  AddLoginQrPopup(root, settings);
  return settings;
}

}  // namespace wendle
