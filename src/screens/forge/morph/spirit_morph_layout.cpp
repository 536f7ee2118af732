/*
 * Builds the spirit morph window as three columns, with the creature, its six parts, and the
 * scroll with its buttons, and puts the extraction card under the last. The builders store the
 * widgets they create in the controllers' pointer fields, through which the controllers later
 * draw. Buttons therefore have to exist before PrepareBusyLooks is called, which is why that call
 * closes both Build functions. Texts and pictures left empty here are filled by the controllers'
 * refreshes.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/morph/morph_extraction_controller.h"
#include "screens/forge/morph/spirit_morph_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using Morph = SpiritMorphController;

constexpr Vec2 PART_CELL{220, 124};
constexpr float MANAGE_WIDTH = 560;

// One index names the node, is passed to SelectPart and picks the slot in morph.parts, so a click
// and the drawing always mean the same cell.
void AddPartButton(Node& grid, Morph& morph, int index) {
  Button& button = AddButton(grid, "Part_" + std::to_string(index), HANDLER(morph, SelectPart, index));
  Node& root = button.GetNode();
  AddPlate(root, "Plate", Plate::Row).Stretch();
  Morph::PartView& view = morph.parts[static_cast<std::size_t>(index)];
  // Negative insets let the gold frame stand 4 units out past the plate.
  view.selectedMarker = &AddPlate(root, "Selected", Plate::SelectionGold).Stretch({-4, -4, -4, -4}).GetNode();
  view.morphEffect = &AddPicture(root, "MorphEffect", "UI/Glow").Stretch({-10, -10, 140, -10}).GetNode();
  view.partImage = &AddIcon(root, "Image_Part", "", 80).Anchor(Align::Left, {10, 0});
  view.levelText = &AddLabel(root, "Text_Level", "", Type::NUMBER).Anchor(Align::TopLeft, {96, -10}, {80, 40});
  Node& gems = AddRow(root, "Gems", {.spacing = 4}).Anchor(Align::BottomLeft, {96, 12}, {110, 34});
  // Bound by reference to the pointer, so the new icon lands in view.gems. With a plain copy the
  // slots would stay null and RefreshPartDisplay would dereference them.
  for (Picture*& gem : view.gems) gem = &AddIcon(gems, "Gem", "", 32);
  // Both scroll icons sit in the same corner; RefreshPartDisplay sets which are active.
  view.scrollOn = &AddIcon(root, "ScrollOn", "Icons/Morph", 48).Anchor(Align::TopRight, {-8, -8}).GetNode();
  view.scrollOff = &AddIcon(root, "ScrollOff", "Icons/EventScroll", 48).Anchor(Align::TopRight, {-8, -8}).GetNode();
}

void AddCreatureSide(Node& row, Morph& morph) {
  Node& column = AddColumn(row, "CreatureSide", {.spacing = Measure::SMALL_GAP, .align = Align::Center});
  morph.stand = AddCreatureStand(column, "Creature",
                                 {.prev = HANDLER(morph, PrevZibo),
                                  .next = HANDLER(morph, NextZibo),
                                  .details = HANDLER(morph, DisplayZiboDetail)},
                                 280);
  Node& info = AddRow(column, "MorphInfo", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(56);
  morph.affinityImage = &AddIcon(info, "Affinity", "", 48);
  Node& count = AddPlate(info, "MorphCount", Plate::Pill).Sized(260, 52);
  AddIcon(count, "Icon", "Icons/Morph", 40).Anchor(Align::Left, {8, 0});
  // The left inset clears the icon: it starts at 8 and is 40 wide, so it ends at 48, and the text
  // begins 8 further on.
  morph.morphCountText = &AddLabel(count, "Text_MorphCount", "", Type::NUMBER).Stretch({56, 0, 16, 0});
}

void AddParts(Node& row, Morph& morph) {
  // Three rows of 124 and the two gaps of 12 between them make 396. With two columns that holds
  // the six parts, so a change to PART_CELL, the spacing or PART_COUNT has to be carried over
  // here.
  Node& grid = AddColumn(row, "Parts", {.align = Align::Center}).Height(3 * 124 + 24);
  grid.AsGrid({.cell = PART_CELL, .spacing = {12, 12}, .columns = 2});
  for (int index = 0; index < Morph::PART_COUNT; ++index) AddPartButton(grid, morph, index);
}

// The row is kept as scrollSelectionRoot, so that the arrows, the scroll and its counter disappear
// together when no scroll fits.
void AddScrollPicker(Node& column, Morph& morph) {
  Node& picker = AddRow(column, "ScrollSelection", {.spacing = Measure::GAP, .align = Align::Center}).Height(120);
  morph.scrollSelectionRoot = &picker;
  AddIconButton(picker, "Button_PrevScroll", "Icons/ArrowLeft", Tone::Quiet, HANDLER(morph, PrevScroll), 72);
  Node& cell = AddPlate(picker, "Scroll", Plate::Well).Sized(120, 120);
  morph.scrollImage = &AddIcon(cell, "Image", "", 96);
  Node& counter = AddPlate(cell, "Counter", Plate::Badge).Anchor(Align::BottomRight, {14, -10}, {84, 42});
  morph.scrollCounterText = &AddLabel(counter, "Text_ScrollCounter", "", Type::CAPTION).Stretch({4, 0});
  AddIconButton(picker, "Button_NextScroll", "Icons/ArrowRight", Tone::Quiet, HANDLER(morph, NextScroll), 72);
}

// The card holds the picker, the notice and the skill preview at once. RefreshScrollDisplay shows
// either the notice or the other two.
void AddManageSide(Node& row, Morph& morph) {
  Node& column = AddColumn(row, "Manage", {.spacing = 12, .align = Align::Center}).Width(MANAGE_WIDTH);
  morph.manageRoot = &column;
  Node& card = AddPlate(column, "ScrollCard", Plate::Card).AsColumn({.spacing = 8, .padding = {20, 14}});
  card.Height(470);
  AddScrollPicker(card, morph);
  morph.noScrollRoot = &AddNotice(card, "No morph scroll fits this part", "Item/MorphScroll");
  Node& stats = AddColumn(card, "PartStat", {.spacing = 6});
  morph.partStatRoot = &stats;
  Node& preview = AddColumn(stats, "SkillPreview", {.spacing = 6});
  morph.skillPreviewRoot = &preview;
  morph.skillLevelText = &AddLabel(preview, "Text_SkillLevel", "", Type::Outlined(26, Palette::GOLD)).Height(34);
  morph.skillPreview = AddSkillPreview(preview);
  // A set height, so that the length of a skill's text doesn't decide the size of the preview.
  morph.skillPreview.descriptionRoot->Height(130);
  morph.morphButton =
      &AddTextButton(column, "Button_Morph", "MORPH", Tone::Main, HANDLER(morph, InitiateMorphPart), "Icons/Morph")
           .Sized(400, Measure::BUTTON_HEIGHT)
           .GetNode();
  // Stored on the morph controller, whose refreshes reach the card through this pointer.
  morph.extractionController = &BuildMorphExtraction(column, morph);
}

}  // namespace

// The card gets a pointer back to the morph controller, from which it can read the selected
// creature and part. Both live under the same window, the card inside the column that
// AddManageSide makes.
MorphExtractionController& BuildMorphExtraction(Node& parent, SpiritMorphController& spiritMorph) {
  Node& card = AddPlate(parent, "ExtractionCard", Plate::Card)
                   .AsRow({.spacing = 10, .padding = {14, 10}, .align = Align::Center})
                   .Height(120);
  auto& extraction = card.Add<MorphExtractionController>();
  extraction.spiritMorph = &spiritMorph;
  extraction.cardRoot = &card;
  Node& cell = AddPlate(card, "Scroll", Plate::Well).Sized(96, 96);
  extraction.scrollFrameImage = &AddPicture(cell, "Frame").Stretch();
  extraction.scrollImage = &AddIcon(cell, "Image", "", 76);
  extraction.infoButton =
      &AddIconButton(cell, "Button_ExtractInfo", "Icons/Info", Tone::Other, HANDLER(extraction, ShowScrollInfo), 44)
           .Anchor(Align::TopRight, {14, 14})
           .GetNode();
  // Takes the width left between the fixed scroll cell and the fixed button.
  Node& text = AddColumn(card, "Text", {.spacing = 2, .align = Align::Left}).Flex();
  extraction.itemNameText =
      &AddLabel(text, "Text_ExtractName", "", Type::Outlined(26)).SetAlign(Align::Left).Height(34);
  // Each amount takes the width it needs, so that a large purse of shards keeps the size of the scroll count.
  Node& costs = AddRow(text, "Costs", {.spacing = 6, .align = Align::Left}).Height(40);
  AddIcon(costs, "Icon_SpiritScroll", "Item/SpiritScroll", 32);
  extraction.spiritScrollText = &AddLabel(costs, "Text_ExtractScrolls", "", Type::CAPTION);
  AddIcon(costs, "Icon_Shard", "Item/Shard", 32);
  extraction.shardText = &AddLabel(costs, "Text_ExtractShards", "", Type::CAPTION);
  extraction.extractButton =
      &AddTextButton(card, "Button_Extract", "EXTRACT", Tone::Other, HANDLER(extraction, InitiateExtraction))
           .Sized(180, 72)
           .GetNode();
  // Starts hidden, as no creature or part is selected while the layout is being built.
  card.SetActive(false);
  // Has to follow the assignment of extractButton above.
  extraction.PrepareBusyLooks();
  return extraction;
}

SpiritMorphController& BuildSpiritMorph(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("SpiritMorph");
  // The controller sits on the holder, not on the window root that Show and Hide act on, so hiding
  // the panel leaves the controller's own node alone.
  auto& morph = holder.Add<SpiritMorphController>();
  // Set first, because the controller's handlers reach popups, hooks and refreshes through it.
  morph.lobby = &lobby;

  const PanelFrame window =
      AddWindow(holder, "SpiritMorphPanel", "Spirit Morph", HANDLER(morph, CloseSpiritMorphPanel));
  morph.spiritMorphPanel = &window.root;
  window.body.AsRow({.spacing = 30, .padding = {20, 10}, .align = Align::Center});
  AddCreatureSide(window.body, morph);
  AddParts(window.body, morph);
  AddManageSide(window.body, morph);
  // morphButton is made in AddManageSide, so this can't move up.
  morph.PrepareBusyLooks();
  return morph;
}

}  // namespace wendle
