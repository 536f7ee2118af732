/*
 * Builds the node trees of the three index popups and of their rows. Each popup builder adds a
 * holder to the lobby's popup layer, puts the controller on it, builds the panel around that
 * controller's close handler and then stores in the controller the nodes that it updates later.
 * Rows are appended to a list's content whenever a controller refills it. Land drop rows come back
 * as a set of pointers for the caller to fill, while scout and accessory rows are filled as they
 * are built.
 */
#include "screens/explore/index/index_layout.h"

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/index/accessories_index_popup_controller.h"
#include "screens/explore/index/land_drop_index_popup_controller.h"
#include "screens/explore/index/land_scout_index_popup_controller.h"
#include "session/resource_helper.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float POPUP_WIDTH = 1180;
constexpr float LIST_HEIGHT = 600;
constexpr float ROW_HEIGHT = 120;
// The side of the square picture frame. It has to stay below ROW_HEIGHT; the pictures inside are
// scaled from it.
constexpr float PICTURE = 96;

Node& AddListRow(Node& list, std::string name) {
  return AddPlate(list, std::move(name), Plate::Row).AsRow({.spacing = 18, .padding = {16, 10}}).Height(ROW_HEIGHT);
}

// An icon with its value, as the rows show a figure.
struct StatPill {
  // Borrowed pointers into the row's tree, valid until the row is destroyed. The root is there so
  // that the whole pill can be hidden.
  Node* root;
  Picture* image;
  Label* value;
};

// The value starts empty and the caller sets its text through the returned pill.
StatPill AddStatPill(Node& row, std::string name, std::string_view icon, float width = 170) {
  Picture& pill = AddPlate(row, std::move(name), Plate::Pill);
  pill.Sized(width, 64);
  Picture& image = AddIcon(pill, "Image", icon, 52).Anchor(Align::Left, {6, 0});
  // The icon begins at 6 and is 52 wide, so it ends at 58; the inset of 62 keeps the number clear
  // of it. A larger icon needs a larger inset.
  Label& value = AddLabel(pill, "Text_Value", "", Type::NUMBER).Stretch({62, 0, 10, 0});
  return {&pill.GetNode(), &image, &value};
}

// The fixed height belongs to the list's own node, and the column layout to its content, where the
// rows are added.
ScrollView& AddList(Node& body) {
  ScrollView& list = AddScrollList(body, "List");
  list.GetNode().Height(LIST_HEIGHT);
  list.Content().AsColumn({.spacing = Measure::SMALL_GAP, .padding = {14, 14}});
  return list;
}

}  // namespace

// The row joins the list at once, with empty texts and no drop picture. Its pointers hold until
// RefreshDropList next destroys the list's children, so they must not be kept longer.
LandDropIndexPopupController::Row LandDropIndexPopupController::AddRow() {
  Row row;
  Node& node = AddListRow(scrollView->Content(), std::string(TemplateName));
  row.root = &node;
  Node& framed = node.AddChild("Framed").Sized(PICTURE, PICTURE);
  row.rarityFrame = &AddPicture(framed, "RarityFrame").Stretch();
  // 0.72 of 96 is about 69, which leaves a margin inside the frame.
  row.dropImage = &AddIcon(framed, "DropImage", "", PICTURE * 0.72f);
  row.quantity = &AddLabel(framed, "Quantity", "", Type::CAPTION).Dock(Edge::Bottom, 30);
  row.dropName = &AddLabel(node, "DropName", "", Type::HEADING).SetAlign(Align::Left).Wrap().Ellipsis();
  row.dropName->GetNode().Flex();
  const StatPill rate = AddStatPill(node, "StatRate", "Stats/Dice");
  row.statRate = rate.root;
  row.statRateText = rate.value;
  // This pill's image is kept as well, because the drop list replaces the heart with another icon
  // for some drops. The dice of the rate pill stay, so only its root and text are kept.
  const StatPill hearts = AddStatPill(node, "Stat", "Stats/Heart", 130);
  row.stat = hearts.root;
  row.statImage = hearts.image;
  row.statText = hearts.value;
  return row;
}

// `land.landBase` must not be null, as the premium flag is read from it. The handler is taken by
// value and moved into the info button.
void BuildLandScoutRow(Node& list, const LandScoutDisplayData& land, Handler info) {
  Node& row = AddListRow(list, "LandNode");
  AddPicture(row, "LandImage", land.landSprite)
      .Sized(PICTURE * 1.2f, PICTURE)
      .GetNode()
      .SetActive(!land.landSprite.empty());
  Node& words = AddColumn(row, "Words", {.spacing = 2, .align = Align::Left});
  // The words take the spare width, which pushes the figures and the info button to the end of the
  // row.
  words.Flex();
  AddLabel(words, "LandName", land.displayName, Type::HEADING).SetAlign(Align::Left).Height(50);
  Node& premium = AddRow(words, "PremiumHolder", {.spacing = 6, .align = Align::Left}).Height(40);
  AddIcon(premium, "Premium", "Icons/Crown", 36);
  AddLabel(premium, "Text_Premium", "Premium", Type::Plain(24, Palette::GOLD)).SetAlign(Align::Left).Width(160);
  premium.SetActive(land.landBase->premium);
  Node& stats = AddRow(row, "StatGroup", {.spacing = Measure::SMALL_GAP});
  AddStatPill(stats, "MapSizeGroup", "Stats/MapSize").value->SetText(land.mapSizeText);
  AddStatPill(stats, "RateGroup", "Stats/Dice").value->SetText(land.rateText);
  AddIconButton(row, "Info", "Icons/Info", Tone::Other, std::move(info), 72);
}

// Uses the node names of a land row and its title, with the message in place of the land's name.
void BuildLandScoutMessageRow(Node& list, std::string_view message) {
  Node& row = AddListRow(list, "LandNode");
  AddLabel(row, "LandName", message, Type::BODY).Flex();
}

// Needs a non-null accessoryBase, which ListAccessories ensures by passing over null entries.
void BuildAccessoryRow(Node& list, const AccessoryDisplayData& data) {
  const AccessoryBaseObj& accessory = *data.accessoryBase;
  Node& row = AddListRow(list, "AccessoryInfoNode");
  Node& framed = row.AddChild("Framed").Sized(PICTURE, PICTURE);
  const std::string frame = ZiboDatabaseHelper::GetItemRankSprite(data.displayRank);
  // A rank without a frame sprite falls back to the first rank's frame, so the picture still has
  // one.
  AddPicture(framed, "RarityFrame", frame.empty() ? "UI/Rank1" : frame).Stretch();
  AddIcon(framed, "AccessoryImage", ResourceHelper::LoadAccessorySprite(accessory.key), PICTURE * 0.74f);
  // The key stands in for a missing name: key "hat12", type "Hat" and rarity "Rare" give "hat12 -
  // Hat / Rare".
  const std::string title =
      (accessory.name.empty() ? accessory.key : accessory.name) + " - " + data.typeName + " / " + data.rarityName;
  AddLabel(row, "TextAccessoryName", title, Type::Plain(30)).SetAlign(Align::Left).Flex();
  const auto addBonus = [&](std::string name, std::string_view stat, int amount, std::string_view sign) {
    // An amount of zero or less adds no pill, so a row shows just the bonuses that the accessory
    // gives.
    if (amount <= 0) return;
    AddStatPill(row, std::move(name), ResourceHelper::LoadStatSprite(stat), 130)
        .value->SetText(std::string(sign) + FormatCount(amount));
  };
  addBonus("StatHeart", "AddHealth", accessory.addHealth, "+");
  addBonus("StatStamina", "AddStamina", accessory.addStamina, "+");
  // The reduction is stored as a positive amount and the minus is added here; a negative amount
  // would show no pill at all.
  addBonus("StatEnergy", "EnergyReduction", accessory.reduceEnergy, "-");
}

void BuildAccessoryMessageRow(Node& list, std::string_view message) {
  Node& row = AddListRow(list, "AccessoryInfoNode");
  AddLabel(row, "TextAccessoryName", message, Type::BODY).Flex();
}

LandDropIndexPopupController& BuildLandDropIndexPopup(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("LandDropIndex");
  // The controller has to exist before the panel, because the close handler is bound to it.
  auto& popup = holder.Add<LandDropIndexPopupController>();
  const PanelFrame frame =
      AddPopup(holder, "LandDropIndexPopup", "Land Drop Rates",
               {.width = POPUP_WIDTH, .close = HANDLER(popup, ClosePopup), .frameName = "PopupPanel"});
  // The frame is a local, but its members refer to nodes in the tree, so the stored addresses
  // outlive this function.
  popup.popupRoot = &frame.root;
  popup.titleText = &frame.title;
  popup.scrollView = &AddList(frame.body);
  return popup;
}

// The drop popup must be built first, as this popup keeps a pointer to it.
LandScoutIndexPopupController& BuildLandScoutIndexPopup(ZiboLobbyController& lobby,
                                                        LandDropIndexPopupController& drops) {
  Node& holder = lobby.popupLayer->AddChild("LandScoutIndex");
  auto& popup = holder.Add<LandScoutIndexPopupController>();
  popup.landDropIndexPopupController = &drops;
  const PanelFrame frame =
      AddPopup(holder, "LandScoutIndexPopup", popup.popupTitle,
               {.width = POPUP_WIDTH, .close = HANDLER(popup, ClosePopup), .frameName = "PopupPanel"});
  popup.popupRoot = &frame.root;
  popup.scrollView = &AddList(frame.body);
  return popup;
}

AccessoriesIndexPopupController& BuildAccessoriesIndexPopup(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("AccessoriesIndex");
  auto& popup = holder.Add<AccessoriesIndexPopupController>();
  const PanelFrame frame =
      AddPopup(holder, "AccessoriesIndexPopup", popup.popupTitle,
               {.width = POPUP_WIDTH, .close = HANDLER(popup, ClosePopup), .frameName = "PopupPanel"});
  popup.popupRoot = &frame.root;
  popup.titleText = &frame.title;
  // Added before the list, so the filters come first in the panel's body.
  Node& filters = AddRow(frame.body, "Filters", {.spacing = Measure::GAP}).Height(Measure::CONTROL_HEIGHT + 8);
  popup.typeFilterText =
      AddCyclicStepper(filters, "TypeFilter", HANDLER(popup, PrevTypeFilter), HANDLER(popup, NextTypeFilter), 330).text;
  popup.rarityFilterText =
      AddCyclicStepper(filters, "RarityFilter", HANDLER(popup, PrevRarityFilter), HANDLER(popup, NextRarityFilter), 330)
          .text;
  // The two steppers have a fixed width of 330 each, and the search group flexes into what remains
  // of the row.
  Node& search = AddRow(filters, "NameFilterGroup", {.spacing = 8});
  search.Flex();
  // Has to be set before the controller's OnCreated runs, since that subscribes to the field's
  // changes.
  popup.filterNameInput = &AddInput(search, "Input_Name", "Search");
  popup.filterNameInput->GetNode().Flex();
  AddIconButton(search, "ResetFilterButton", "Icons/Retry", Tone::Quiet, HANDLER(popup, ResetFilters), 64);
  popup.scrollView = &AddList(frame.body);
  return popup;
}

}  // namespace wendle
