/*
 * Builds the season's line as one button that fills the lobby's slot, with the pass picture, the
 * names and the level on a plate inside it. The lobby's seasonInfoSlot must be set before the
 * call. The controller sits on the slot and receives pointers to the parts, which
 * RefreshSeasonInfo fills.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/season/season_info_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {

SeasonInfoController& BuildSeasonInfo(ZiboLobbyController& lobby) {
  Node& slot = *lobby.seasonInfoSlot;
  auto& info = slot.Add<SeasonInfoController>();
  info.lobbyController = &lobby;

  Button& button = AddButton(slot, "Button_SeasonInfo", HANDLER(info, DisplaySeasonInfoImage));
  button.Stretch();
  // The root that gets hidden is the button below the slot, so the controller's own node stays
  // active. It starts hidden until a refresh finds a season.
  info.widgetRoot = &button.GetNode();
  info.widgetRoot->SetActive(false);
  Node& row = AddPlate(button, "Plate", Plate::Pill).Stretch().AsRow({.spacing = 14, .padding = {18, 8}});

  // Both pass pictures share this box of 84 by 84, as RefreshSeasonInfo shows one at a time.
  Node& pass = AddRow(row, "Pass").Sized(84, 84);
  info.passOnRoot = &AddRow(pass, "PassOn").Stretch().GetNode();
  // This picture and its "Off" counterpart stay until LoadPassImages finds those of the season's
  // type.
  info.passOnImage = &AddIcon(*info.passOnRoot, "Image_Pass", "Item/SeasonPass4", 84);
  info.passOffRoot = &AddRow(pass, "PassOff").Stretch().GetNode();
  info.passOffImage = &AddIcon(*info.passOffRoot, "Image_Pass", "Item/SeasonPass4Off", 84);

  Node& names = AddColumn(row, "Names", {.spacing = 2, .align = Align::Left}).Flex();
  info.seasonNameText = &AddLabel(names, "Text_Season", "", Type::Outlined(28)).SetAlign(Align::Left).Height(36);
  info.countdownText = &AddLabel(names, "Text_Countdown", "", Type::Plain(22, Palette::MUTED)).SetAlign(Align::Left);

  Node& level = AddColumn(row, "Level", {.spacing = 4}).Width(170);
  Node& heading = AddRow(level, "Heading", {.spacing = 6}).Height(34);
  AddLabel(heading, "Text_LevelCaption", "Lv", Type::Plain(22, Palette::MUTED)).Width(30);
  info.levelText = &AddLabel(heading, "Text_Level", "", Type::Outlined(28, Palette::GOLD)).Width(70);
  info.pointSlider = &AddBar(level, "Bar_Points", "UI/BarFillGold", 18).Width(160);
  info.pointText = &AddLabel(level, "Text_Points", "", Type::Plain(20)).Height(24);
  return info;
}

}  // namespace wendle
