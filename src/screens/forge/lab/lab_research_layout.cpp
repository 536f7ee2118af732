/*
 * Builds the lab window: three booster cards and one charm card in a row. The helpers store the
 * nodes they create in the controller's Card records, through which the controller later fills in
 * texts, pictures and button looks; until then those stay empty or at a default. Both card
 * builders put the same helpers together, and the booster one adds arrows for choosing a kind.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/lab/lab_research_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using Lab = LabResearchController;

constexpr float CARD_WIDTH = 380;
constexpr float CELL_SIZE = 170;

struct CardLook {
  std::string_view name;
  std::string_view title;
  std::string_view icon;
};

// Indexed by Family, so the order has to follow the enum: Zxp, ShardBoost, Exp.
constexpr CardLook BOOSTER_LOOKS[Lab::FAMILY_COUNT] = {
    {"Card_Zxp", "ZXP Boost", "Item/ZXP"},
    {"Card_Shard", "Shard Boost", "Item/Shard"},
    {"Card_Exp", "EXP Boost", "Item/Exp"},
};

Node& AddCell(Node& parent, Lab::Card& card) {
  Node& cell = AddPlate(parent, "Item", Plate::Well).Sized(CELL_SIZE, CELL_SIZE);
  // The rays measure 230 against a cell of 170, so they reach out past its edge. They start
  // hidden, until a refresh finds the effect running.
  card.activeEffect = &AddRays(cell, "ActiveEffect", CELL_SIZE + 60).GetNode().Hidden();
  card.itemBorderImage = &AddPicture(cell, "Frame").Stretch();
  card.itemImage = &AddIcon(cell, "Image", "", 124);
  Node& count = AddPlate(cell, "Count", Plate::Badge).Anchor(Align::BottomRight, {12, -10}, {84, 46});
  card.itemCountText = &AddLabel(count, "Text_ItemCount", "", Type::CAPTION).Stretch({6, 0});
  return cell;
}

Node& AddCardFrame(Node& row, const CardLook& look) {
  Node& frame = AddPlate(row, std::string(look.name), Plate::Card)
                    .AsColumn({.spacing = 14, .padding = {20, 22}, .align = Align::Center})
                    .Width(CARD_WIDTH);
  Node& head = AddRow(frame, "Head", {.spacing = 10, .align = Align::Center}).Height(56);
  AddIcon(head, "Icon", look.icon, 50);
  AddLabel(head, "Text_Title", look.title, Type::HEADING);
  return frame;
}

// Without the factor, card.factorText stays null; RefreshAuthCharmStatus accordingly leaves it
// alone.
void AddDetails(Node& frame, Lab::Card& card, bool withFactor) {
  card.itemNameText = &AddLabel(frame, "Text_ItemName", "", Type::Plain(26, Palette::MUTED)).Height(38);
  if (withFactor) card.factorText = &AddLabel(frame, "Text_Factor", "", Type::Outlined(46, Palette::GOLD)).Height(60);
  Node& duration = AddPlate(frame, "Duration", Plate::Pill).Sized(280, 54);
  AddIcon(duration, "Icon", "Icons/Clock", 40).Anchor(Align::Left, {10, 0});
  card.durationText = &AddLabel(duration, "Text_Duration", "", Type::NUMBER).Stretch({56, 0, 16, 0});
}

void AddActivate(Node& frame, Lab::Card& card, std::string name, Handler handler) {
  // Takes up the spare height, so the buttons line up at the bottom although the cards hold
  // different rows.
  AddColumn(frame, "Spacer").Flex();
  // 320 wide in a card of 380. The label is just a first value: SetLook replaces it on a refresh.
  card.activateButton = &AddTextButton(frame, std::move(name), "ACTIVATE", Tone::Confirm, std::move(handler))
                             .Sized(CARD_WIDTH - 60, Measure::BUTTON_HEIGHT)
                             .GetNode();
}

void AddBoosterCard(Node& row, Lab& lab, Lab::Family family) {
  const CardLook& look = BOOSTER_LOOKS[family];
  // A reference, not a copy: the helpers write their node pointers straight into the controller.
  Lab::Card& card = lab.boosters[family].card;
  Node& frame = AddCardFrame(row, look);
  Node& picker = AddRow(frame, "Picker", {.spacing = 8, .align = Align::Center});
  AddIconButton(picker, "Button_PrevKind", "Icons/ArrowLeft", Tone::Quiet, HANDLER(lab, PrevBoostItem, family), 64);
  AddCell(picker, card);
  AddIconButton(picker, "Button_NextKind", "Icons/ArrowRight", Tone::Quiet, HANDLER(lab, NextBoostItem, family), 64);
  AddDetails(frame, card, true);
  AddActivate(frame, card, "Button_Activate", HANDLER(lab, InitiateActivateBoost, family));
}

void AddCharmCard(Node& row, Lab& lab) {
  Lab::Card& card = lab.authCharmCard;
  Node& frame = AddCardFrame(row, {"Card_AuthCharm", "Auto Battle", "Icons/Auto"});
  AddCell(frame, card);
  AddDetails(frame, card, false);
  AddLabel(frame, "Text_Hint", "Your team fights on by itself.", Type::NOTE).Height(60);
  AddActivate(frame, card, "Button_ActivateAuthCharm", HANDLER(lab, ActivateAuthCharm));
}

}  // namespace

LabResearchController& BuildLabResearch(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("LabResearch");
  auto& lab = holder.Add<LabResearchController>();
  lab.lobby = &lobby;

  const PanelFrame window = AddWindow(holder, "LabResearchPanel", "Research Lab", HANDLER(lab, CloseLabResearch));
  lab.labResearchPanel = &window.root;
  window.body.AsRow({.spacing = 22, .padding = {20, 30}, .align = Align::Center});
  for (const Lab::Family family : {Lab::Zxp, Lab::ShardBoost, Lab::Exp}) AddBoosterCard(window.body, lab, family);
  AddCharmCard(window.body, lab);
  // Has to follow the four cards, since it reads each card's activateButton. The kinds are not
  // loaded here; InitiateLabResearch does that.
  lab.PrepareBusyLooks();
  return lab;
}

}  // namespace wendle
