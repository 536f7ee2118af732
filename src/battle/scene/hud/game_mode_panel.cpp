/*
 * Shows the battle's modes twice: as small buttons in the control row, and as rows with name and
 * description in a popup. BuildGameModePanel comes first, since it fills the pointers that the
 * methods use, and it leaves the buttons' row hidden. RefreshGameModes then rebuilds both places
 * from the list it is given. Whichever button is pressed, the same popup opens with all the modes
 * shown.
 */
#include "battle/scene/hud/game_mode_panel.h"

#include <ranges>

#include "session/resource_helper.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

void AddModeRow(Node& rows, const ModeBaseObj& mode, std::string_view sprite) {
  Node& row = AddPlate(rows, "Mode", Plate::Well).Height(160).AsRow({.spacing = 24, .padding = {24, 16}});
  AddIcon(row, "Image", sprite, 112);
  Node& texts = AddColumn(row, "Texts").Flex();
  AddLabel(texts, "Text_Name", mode.name, Type::Outlined(36, Palette::GOLD)).SetAlign(Align::Left).Height(50);
  AddLabel(texts, "Text_Desc", mode.desc, Type::BODY).SetAlign(Align::Left).Wrap().Flex();
}

}  // namespace

void GameModePanel::RefreshGameModes(const GameModes& modeBaseList) {
  gameModesPanelRoot->SetActive(!modeBaseList.empty());
  // Both places are emptied first, so a repeated call replaces the modes instead of adding them
  // again.
  gameModesPanelRoot->DestroyChildren();
  gameModeRows->DestroyChildren();
  for (const ModeBaseObj& mode : modeBaseList | std::views::take(ROWS)) {
    // Looked up once for both places, so a button and its row carry the same picture.
    const std::string sprite = ResourceHelper::LoadModeSprite(mode.type);
    AddModeRow(*gameModeRows, mode, sprite);
    Button& button = AddButton(*gameModesPanelRoot, "Button_Mode", HANDLER(*this, DisplayGameModePopup)).Sized(68, 68);
    AddPicture(button, "Image", sprite);
  }
}

void GameModePanel::DisplayGameModePopup() {
  PlayClick();
  LobbyUiTransitionUtility::Show(gameModePopupRoot);
}

void GameModePanel::CloseModePopup() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(gameModePopupRoot);
}

GameModePanel& BuildGameModePanel(Node& controlRow, Node& popupLayer) {
  Node& root = popupLayer.AddChild("GameModes");
  auto& modes = root.Add<GameModePanel>();
  modes.gameModesPanelRoot = &AddRow(controlRow, "Modes", {.spacing = 6}).Hidden();

  const PanelFrame popup =
      AddPopup(root, "GameModePopup", "Battle Modes", {.width = 1040, .close = HANDLER(modes, CloseModePopup)});
  modes.gameModePopupRoot = &popup.root;
  modes.gameModeRows = &AddColumn(popup.body, "Rows", {.spacing = 16});
  return modes;
}

}  // namespace wendle
