/*
 * Builds the trainer details and returns a struct of plain pointers into the new nodes, which
 * DojoTrainerView's methods then fill. The details and the prompt to choose a dojo are siblings
 * under the parent, so that one can replace the other. The withStars flag picks either a row of
 * stars or the spirit grade and mastery facts, and the pointers of the variant not built stay
 * null.
 */
#include "figure/zibo_mixer_controller.h"
#include "screens/modes/dojo/dojo_trainer_view.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float FIGURE_HEIGHT = 250;
constexpr float PART_ROW_HEIGHT = 64;

void AddPartRows(Node& column, DojoTrainerView& view) {
  // Two cells of 300 and a gap of 10 make 610, the width of the stage and the facts. Six parts
  // fill three rows.
  Node& grid = AddGrid(column, "Parts", {.cell = {300, PART_ROW_HEIGHT}, .spacing = {10, 8}, .columns = 2});
  for (std::size_t i = 0; i < DojoTrainerView::PART_COUNT; ++i) {
    Picture& plate = AddPlate(grid, "Part_" + std::to_string(i), Plate::Row);
    Node& row = plate.GetNode().AsRow({.spacing = 10, .padding = {10, 2}}).Sized(300, PART_ROW_HEIGHT);
    DojoTrainerView::PartRow& part = view.parts[i];
    part.root = &row;
    part.selectedFrame = &AddPlate(row, "Selected", Plate::SelectionGold).Stretch({-4, -4, -4, -4}).GetNode();
    // Outside the layout the frame surrounds the row without pushing its contents aside. It starts
    // hidden, so no part looks selected at first.
    part.selectedFrame->IgnoreLayout();
    part.selectedFrame->SetActive(false);
    part.image = &AddIcon(row, "Image_Part", "", 52);
    // A long part name takes a second line rather than a smaller size than its neighbours.
    part.nameText = &AddLabel(row, "Text_PartName", "", Type::Plain(24)).SetAlign(Align::Left).Wrap().Flex();
    part.levelText = &AddLabel(row, "Text_PartLevel", "", Type::Outlined(24, Palette::GOLD)).Width(70);
  }
}

Label& AddFact(Node& row, std::string name, std::string_view caption) {
  Node& fact = AddColumn(row, std::move(name), {.spacing = 2, .align = Align::Center}).Width(110);
  AddLabel(fact, "Caption", caption, Type::Plain(22, Palette::MUTED)).Height(30);
  return AddLabel(fact, "Text", "", Type::NUMBER).Height(38);
}

}  // namespace

DojoTrainerView AddDojoTrainerView(Node& parent, bool withStars) {
  DojoTrainerView view;
  Node& column = AddColumn(parent, "DojoMaster", {.spacing = 10, .align = Align::Center});
  view.root = &column;

  // The 30 above the figure's height gives it room: it stands 12 above the bottom edge, which
  // leaves 18 over its head.
  Node& stage = AddPlate(column, "Stage", Plate::Well).Sized(610, FIGURE_HEIGHT + 30);
  view.trainerMixer = &AddFigure(stage, "TrainerMixer", FIGURE_HEIGHT).Anchor(Align::Bottom, {0, 12});
  view.classImage = &AddIcon(stage, "Image_Class", "", 56).Anchor(Align::TopLeft, {12, -12}, {56, 56});
  // The class icon ends at 12 + 56 = 68, so starting at 76 leaves a gap of 8. The enchant pill
  // keeps the same gap from the primal picture: 90 against 12 + 70.
  view.affinityImage = &AddIcon(stage, "Image_Affinity", "", 56).Anchor(Align::TopLeft, {76, -12}, {56, 56});
  view.primalImage = &AddIcon(stage, "Image_Primal", "", 70).Anchor(Align::TopRight, {-12, -12}, {70, 70});
  view.primalEnchantRoot =
      &AddPlate(stage, "PrimalEnchant", Plate::Pill).Anchor(Align::TopRight, {-90, -16}, {130, 60}).GetNode();
  view.primalEnchantImage =
      &AddIcon(*view.primalEnchantRoot, "Image_Enchant", "", 44).Anchor(Align::Left, {8, 0}, {44, 44});
  view.primalEnchantText = &AddLabel(*view.primalEnchantRoot, "Text_Enchant", "", Type::CAPTION).Stretch({56, 0, 8, 0});
  if (withStars) {
    Node& stars = AddRow(stage, "Stars", {.spacing = 4}).Anchor(Align::BottomLeft, {14, 12});
    for (Picture*& star : view.stars) star = &AddIcon(stars, "Star", "Icons/StarOff", 40);
  }

  Node& facts = AddRow(column, "Facts", {.spacing = 8, .align = Align::Center}).Height(72);
  view.nameText = &AddLabel(facts, "Text_TrainerName", "", Type::HEADING).SetAlign(Align::Left).Ellipsis().Flex();
  view.levelText = &AddFact(facts, "Level", "Level");
  // The name flexes over what the facts leave of 610: 492 beside the level alone, 256 beside all
  // three facts with their gaps.
  if (!withStars) {
    view.spiritGradeText = &AddFact(facts, "SpiritGrade", "Spirit");
    view.masteryText = &AddFact(facts, "Mastery", "Mastery");
  }
  facts.Width(610);
  AddPartRows(column, view);
  // Belongs to the parent, since inside the column it would be hidden together with the trainer.
  view.choosePrompt = &AddNotice(parent, "Choose a dojo", "Icons/Dojo");
  return view;
}

}  // namespace wendle
