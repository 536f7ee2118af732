/*
 * Builds the transfusion window as a row of three parts: the stand of the creature that gives, a
 * middle column with the crystal, the spirit stones and the button, and the stand of the creature
 * that receives. The component is created first because the button handlers refer to it, and the
 * helpers then store the nodes they make in its public fields. The labels for the crystal and the
 * stones start empty and are left to the controller.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/transfusion/transfusion_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Leaves room for the transfuse button, which at 420 is the widest part of the column with a set
// width.
constexpr float MIDDLE_WIDTH = 470;
constexpr float FIGURE_HEIGHT = 280;
constexpr int STAT_ROWS = 4;

// The card keeps no choice of its own: its arrows call the controller, and its pictures, labels
// and stat rows are handed over for the controller to fill.
void AddCrystalCard(Node& column, TransfusionController& transfusion) {
  Node& card = AddPlate(column, "CrystalCard", Plate::Card).AsColumn({.spacing = 10, .padding = {24, 18}});
  Node& picker = AddRow(card, "Picker", {.spacing = Measure::GAP, .align = Align::Center}).Height(150);
  AddIconButton(picker, "Button_PrevCrystal", "Icons/ArrowLeft", Tone::Quiet, HANDLER(transfusion, PrevTransCrystal),
                72);
  Node& cell = AddPlate(picker, "Crystal", Plate::Well).Sized(150, 150);
  transfusion.transCrystalBorderImage = &AddPicture(cell, "Frame").Stretch();
  transfusion.transCrystalImage = &AddIcon(cell, "Image", "", 110);
  Node& count = AddPlate(cell, "Count", Plate::Badge).Anchor(Align::BottomRight, {10, -10}, {76, 44});
  transfusion.transCrystalCountText = &AddLabel(count, "Text_CrystalCount", "", Type::CAPTION).Stretch({6, 0});
  AddIconButton(picker, "Button_NextCrystal", "Icons/ArrowRight", Tone::Quiet, HANDLER(transfusion, NextTransCrystal),
                72);
  transfusion.transCrystalNameText = &AddLabel(card, "Text_CrystalName", "", Type::Outlined(30)).Height(44);
  transfusion.statRows = AddDetailRows(card, "Stat", STAT_ROWS);
}

void AddMiddle(Node& row, TransfusionController& transfusion) {
  Node& column = AddColumn(row, "Middle", {.spacing = 18, .align = Align::Center}).Width(MIDDLE_WIDTH);
  AddIcon(column, "Direction", "Icons/Transfusion", 96);
  AddCrystalCard(column, transfusion);
  // Starts hidden, so that no empty stone count shows before the controller has a cost to display.
  Node& stones = AddPlate(column, "SpiritStonePanel", Plate::Pill).Sized(300, Measure::CONTROL_HEIGHT).Hidden();
  transfusion.spiritStonePanel = &stones;
  AddIcon(stones, "Icon", "Item/SpiritStone", 56).Anchor(Align::Left, {6, 0});
  // The left inset of 70 clears the icon, which starts at 6 and is 56 wide, so it ends at 62 and
  // leaves a gap of 8.
  transfusion.spiritStoneText = &AddLabel(stones, "Text_SpiritStone", "", Type::NUMBER).Stretch({70, 0, 20, 0});
  transfusion.transfuseButton =
      &AddTextButton(column, "Button_Transfuse", TransfusionController::DefaultTransfuseButtonLabel, Tone::Main,
                     HANDLER(transfusion, TransferExp), "Icons/Transfusion")
           .Sized(420, Measure::BUTTON_HEIGHT)
           .GetNode();
}

}  // namespace

// The holder sits in the lobby's window layer and owns the component; the returned reference is
// valid only as long as that node lives.
TransfusionController& BuildTransfusion(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("Transfusion");
  auto& transfusion = holder.Add<TransfusionController>();
  transfusion.lobby = &lobby;

  const PanelFrame window =
      AddWindow(holder, "TransfusionPanel", "Transfusion", HANDLER(transfusion, CloseTransfusion));
  transfusion.transfusionPanel = &window.root;
  window.body.AsRow({.spacing = 20, .padding = {20, 20}, .align = Align::Center});
  transfusion.fromStand = AddCreatureStand(window.body, "From",
                                           {.prev = HANDLER(transfusion, PrevFromZibo),
                                            .next = HANDLER(transfusion, NextFromZibo),
                                            .details = HANDLER(transfusion, DisplayFromZiboDetail)},
                                           FIGURE_HEIGHT);
  // Called between the two stands because the row places its children in the order in which they
  // are added.
  AddMiddle(window.body, transfusion);
  transfusion.toStand = AddCreatureStand(window.body, "To",
                                         {.prev = HANDLER(transfusion, PrevToZibo),
                                          .next = HANDLER(transfusion, NextToZibo),
                                          .details = HANDLER(transfusion, DisplayToZiboDetail)},
                                         FIGURE_HEIGHT);
  // Must follow AddMiddle, which sets transfuseButton; before that there is no button to prepare.
  transfusion.PrepareBusyLooks();
  return transfusion;
}

}  // namespace wendle
