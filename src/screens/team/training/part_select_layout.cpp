/*
 * Builds the node tree of the part training window and hands the controller pointers to the nodes
 * that it later fills, shows or hides. `BuildPartSelect` adds the controller before the helpers
 * run, because they write into its fields and bind their buttons to its methods. The left column
 * takes the creature, the grid of parts and the dojo button; the right one takes the stage
 * filters, the target skill, the level row and the training controls. Texts and icons that depend
 * on the selection start empty or hidden, and the refresh methods of the controller give them
 * their content.
 */
#include "base/format.h"
#include "engine/ui/fade_group.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/skills/level_buttons.h"
#include "screens/team/training/part_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float LEFT_WIDTH = 700;
// Three columns of this width and the two gaps of 14 between them take 3 * 216 + 2 * 14 = 676,
// which fits into `LEFT_WIDTH`. A wider card or gap has to stay within those 700.
constexpr float PART_WIDTH = 216;
constexpr float PART_HEIGHT = 128;
constexpr float LEVEL_BUTTON_SIZE = 66;

// The well with the figure is the flexible child of the first row, so it takes the width that the
// two arrow buttons of 76 and the gaps leave. The class and affinity icons hang in the well's top
// corners, their offsets signed so that both move inwards.
void AddCreature(Node& column, PartSelectController& screen) {
  Node& row = AddRow(column, "InfoGroup", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(250);
  AddIconButton(row, "Button_PrevZibo", "Icons/ArrowLeft", Tone::Other, HANDLER(screen, PrevZibo), 76);
  Picture& well = AddPlate(row, "Figure", Plate::Well).Flex();
  AddPicture(well, "Light", "UI/Glow").Stretch(20);
  screen.ziboMixer = &AddFigure(well, "ZiboMixer", 220).Anchor(Align::Bottom, {0, 10});
  screen.ziboClassImage = &AddIcon(well, "Class", "", 56).Anchor(Align::TopLeft, {12, -12});
  screen.ziboBaseAffinityImage = &AddIcon(well, "Affinity", "", 52).Anchor(Align::TopRight, {-12, -12});
  AddIconButton(row, "Button_NextZibo", "Icons/ArrowRight", Tone::Other, HANDLER(screen, NextZibo), 76);

  Node& names = AddRow(column, "Names", {.spacing = Measure::GAP, .align = Align::Center}).Height(56);
  screen.ziboNameText = &AddLabel(names, "Text_Name", "", Type::HEADING).Flex();
  Node& level = AddRow(names, "Level", {.spacing = 6}).Width(120);
  AddLabel(level, "Caption", "Lv", Type::CAPTION);
  screen.ziboLevelText = &AddLabel(level, "Text_Level", "", Type::NUMBER);
  Node& grade = AddRow(names, "SpiritGrade", {.spacing = 6}).Width(120);
  AddIcon(grade, "Icon", "Stats/Grade", 44);
  screen.ziboSpiritGradeText = &AddLabel(grade, "Text_SpiritGrade", "", Type::NUMBER);
}

void AddParts(Node& column, PartSelectController& screen) {
  // Six parts in three columns make two rows, so the grid is 2 * 128 + 14 = 270 high.
  Node& grid = AddGrid(column, "Parts", {.cell = {PART_WIDTH, PART_HEIGHT}, .spacing = {14, 14}, .columns = 3});
  for (int index = 0; index < PartSelectController::PART_COUNT; ++index) {
    PartSelectController::PartSlot& slot = screen.parts[index];
    // The index bound to the button is also the slot's place in `screen.parts`, so `SelectPart`
    // and the slot it concerns agree as long as both come from this loop.
    Button& button = AddButton(grid, "Part_" + std::to_string(index), HANDLER(screen, SelectPart, index));
    slot.button = &button.GetNode();
    AddPlate(button, "Plate", Plate::Card).Stretch();
    // The negative margin lets the gold frame stand out 6 beyond the button on each side. It is
    // added after the plate and before the image and the texts, so it lies between them.
    slot.selectedRoot = &AddPlate(button, "Selected", Plate::SelectionGold).Stretch(-6).GetNode();
    slot.image = &AddPicture(button, "PartImage").Anchor(Align::Left, {16, 8}, {88, 88});
    slot.levelText = &AddLabel(button, "Text_Level", "", Type::CAPTION).Anchor(Align::TopRight, {-14, -12}, {90, 34});
    Node& gems = AddRow(button, "Gems", {.spacing = 4}).Anchor(Align::BottomRight, {-14, 14}, {90, 28});
    // Three icons of 26 with two gaps of 4 need 86 of the 90 that the row is given.
    for (std::size_t gem = 0; gem < slot.gems.size(); ++gem)
      slot.gems[gem] = &AddIcon(gems, "Gem" + std::to_string(gem + 1), "", 26);
    slot.scrollOnRoot = &AddIcon(button, "ScrollOn", "Icons/EventScroll", 40).Anchor(Align::TopLeft, {8, -8}).GetNode();
  }
}

// Makes two tabs with the same caption: a selected one that takes no input, and one that carries
// the handler. Each is as wide as the row that holds them, so the pair has room for one of the two
// at a time.
PartSelectController::FilterPair AddFilter(Node& row, std::string_view name, std::string_view caption, Handler select) {
  Node& pair = AddRow(row, std::string(name), {}).Sized(200, Measure::CONTROL_HEIGHT);
  Button& focused = AddTab(pair, std::string(name) + "Focused", caption).Sized(200, Measure::CONTROL_HEIGHT);
  SetTabSelected(focused, true);
  focused.SetInteractable(false);
  // Keeps the selected tab at full strength although it takes no input, since here that marks the
  // current choice and not something unavailable.
  focused.GetNode().Get<Control>()->SetDims(false);
  Button& choose = AddTab(pair, std::string(name) + "Select", caption, std::move(select));
  choose.Sized(200, Measure::CONTROL_HEIGHT);
  // The order follows the fields of `FilterPair`, first `focused` and then `select`. Both are
  // plain `Node*`, so a swap would still compile.
  return {&focused.GetNode(), &choose.GetNode()};
}

void AddLevelRow(Node& column, PartSelectController& screen) {
  Node& row = AddRow(column, "LevelFilter", {.spacing = 8, .align = Align::Center}).Height(LEVEL_BUTTON_SIZE + 8);
  AddLabel(row, "Level", "Target", Type::CAPTION).Width(110);
  // The callback turns a level into the handler for its button. `RefreshLevelFilter` reads slot 0
  // as level 1 and slot 9 as level 10, so the buttons have to be stored in ascending order.
  const LevelButtons levels = AddLevelButtons(
      row, LEVEL_BUTTON_SIZE, [&screen](int level) { return HANDLER(screen, SelectTrainingTargetLevel, level); });
  for (int index = 0; index < PartSelectController::LEVEL_BUTTON_COUNT; ++index) {
    screen.targetLevelButtons[index] = levels.buttons[index];
    screen.targetLevelSelectedRoots[index] = levels.selected[index];
    // `RefreshLevelFilter` checks the button for null but not its group, so a slot that gets a
    // button has to get a group too.
    screen.targetLevelButtonGroups[index] = &levels.buttons[index]->GetNode().Add<FadeGroup>();
  }
  // The arrow goes into the row of the level buttons because `RefreshLevelFilter` places it by
  // sibling index, which means something just among children of one parent.
  screen.levelArrow = &AddIcon(row, "Arrow", "Icons/ArrowRight", 36).GetNode();
}

void AddTargetSkill(Node& column, PartSelectController& screen) {
  screen.targetSkill = AddSkillCard(column, "TargetSkillLevel", 0);
  screen.targetSkill.root->Flex();
  // The group on the card lets input through, as the card has nothing of its own to press here.
  screen.targetSkill.root->Add<FadeGroup>().blocksInput = false;
  // The card gives access to the gem images, so their row is reached through the parent of the
  // first one and hidden as a whole.
  Node& gemsRow = *screen.targetSkill.skillEvoGemImages[0]->GetNode().Parent();
  gemsRow.SetActive(false);
  // The footer holds only the bar here: the room goes to the effects, which a part with a passive and a trigger fills.
  screen.targetSkill.footer->Height(44);
  // The bar sits inside the card's footer, so it disappears together with the card when
  // `RefreshTargetSkillDisplay` finds no skill to show.
  Bar& bar = AddBar(*screen.targetSkill.footer, "LevelExp", "UI/BarFillBlue", 44).Flex();
  screen.targetSkillExpSlider = &bar;
  screen.targetSkillExpText = &AddLabel(bar, "Text_Exp", "", Type::CAPTION).Stretch();
}

// The exp bar here and the one in the skill card are filled from the same preview by the same
// function, so they show the same numbers.
void AddTraining(Node& column, PartSelectController& screen) {
  Node& bar = AddRow(column, "SkillExpBar", {.spacing = Measure::SMALL_GAP}).Height(44);
  AddIcon(bar, "Icon", "Stats/Experience", 44);
  screen.trainingSkillExpSlider = &AddBar(bar, "LevelExp", "UI/BarFillGreen", 40).Flex();
  screen.trainingSkillExpText = &AddLabel(*screen.trainingSkillExpSlider, "Text_Exp", "", Type::CAPTION).Stretch();

  Node& group = AddRow(column, "TrainingGroup", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(100);
  Node& required = AddColumn(group, "Required", {.spacing = 4, .align = Align::Left}).Width(300);
  // The column is kept as a root of its own so that both costs can be hidden at once. Two rows of
  // 46 and the gap of 4 take 96 of the group's height of 100.
  screen.trainingRequiredRoot = &required;
  screen.trainingShard = AddCostRow(required, "ShardCount", "Item/Shard", 300);
  screen.trainingGem = AddCostRow(required, "GemCount", "Item/Gem", 300);
  screen.trainingShard.root->Height(46);
  screen.trainingGem.root->Height(46);
  // Takes up the free width, which pushes the target and train buttons to the right edge.
  AddSpacer(group);
  screen.trainingTargetMinusButton = &AddIconButton(group, "Button_Minus", "Icons/Minus", Tone::Quiet,
                                                    HANDLER(screen, PreviousTrainingTargetLevel), 72);
  // The caption of this button changes: it also has to hold the spirit grade that is required, and
  // "..." while a request runs.
  screen.trainButton = &AddTextButton(group, "Button_Train", "TRAIN", Tone::Confirm,
                                      HANDLER(screen, ConfirmPartSelection), "Icons/Upgrade")
                            .Width(340);
  screen.trainButtonText = &CaptionOf(*screen.trainButton);
  screen.trainingTargetPlusButton =
      &AddIconButton(group, "Button_Plus", "Icons/Plus", Tone::Quiet, HANDLER(screen, NextTrainingTargetLevel), 72);
  screen.trainMaxButton =
      &AddTextButton(group, "Button_TrainMax", "MAX", Tone::Main, HANDLER(screen, InitiateMaxPartTraining)).Hidden();
  screen.trainMaxButtonText = &CaptionOf(*screen.trainMaxButton);

  // As tall as the note that shows, and nothing without one.
  Node& notes = AddColumn(column, "Notes", {.spacing = 4}).FitContent(Axes::Vertical);
  // The three notes start hidden because the display code shows a note when it gets a text and
  // hides it when the text is empty.
  screen.trainingTopUpText = &AddLabel(notes, "Text_TopUp", "", Type::Plain(26, Palette::GOLD)).Hidden();
  screen.trainingQuoteText = &AddLabel(notes, "Text_Quote", "", Type::NOTE).Hidden();
  screen.trainingMaxReachText = &AddLabel(notes, "Text_MaxReach", "", Type::NOTE).Hidden();
}

}  // namespace

// Needs a lobby whose `windowLayer` already exists. The controller is a component of the holder
// node, so the reference returned is good for as long as that node lives.
PartSelectController& BuildPartSelect(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("PartTraining");
  auto& screen = holder.Add<PartSelectController>();
  screen.lobby = &lobby;
  const PanelFrame window =
      AddWindow(holder, "PartSelectPanel", "Skill Training", HANDLER(screen, ClosePartSelectPanel));
  screen.partSelectPanel = &window.root;
  // The notice and the content are separate children of the window's body, so the one can be shown
  // without the other.
  screen.emptyNotice = &AddNotice(window.body, "No Zibos to train yet", "Icons/Team");
  Node& content = window.body.AddChild("Content").Stretch().AsRow({.spacing = Measure::GAP});
  screen.contentRoot = &content;

  Node& left = AddColumn(content, "Group_Left", {.spacing = Measure::SMALL_GAP}).Width(LEFT_WIDTH);
  AddCreature(left, screen);
  AddParts(left, screen);
  screen.dojoTrainingButton = &AddTextButton(left, "Button_DojoTraining", "Train at a Dojo", Tone::Other,
                                             HANDLER(screen, OpenDojoTraining), "Icons/Dojo")
                                   .Width(LEFT_WIDTH - 120)
                                   .GetNode();

  Node& right = AddPlate(content, "Group_Right", Plate::Well)
                    .AsColumn({.spacing = Measure::SMALL_GAP, .padding = {24, 20}})
                    .Flex();
  Node& filters =
      AddRow(right, "EvoFilter", {.spacing = Measure::SMALL_GAP, .align = Align::Left}).Height(Measure::CONTROL_HEIGHT);
  screen.evoLevel1Filter = AddFilter(filters, "EvoLevel1Filter", "Stage 1", HANDLER(screen, SelectPart1EvoFilter));
  screen.evoLevel2Filter = AddFilter(filters, "EvoLevel2Filter", "Stage 2", HANDLER(screen, SelectPart2EvoFilter));
  screen.evoLevelMorphFilter =
      AddFilter(filters, "EvoLevelMorphFilter", "Morph", HANDLER(screen, SelectPartMorphFilter));
  // The order of these calls is the order from top to bottom in the right column.
  AddTargetSkill(right, screen);
  AddLevelRow(right, screen);
  AddTraining(right, screen);
  return screen;
}

}  // namespace wendle
