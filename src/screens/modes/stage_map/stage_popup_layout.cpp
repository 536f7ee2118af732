/*
 * Builds the popup card as a row of three parts: summary, monsters and actions. The pointers to
 * its nodes go to three owners: the popup keeps what changes with the stage, the map keeps the
 * favourite and battle buttons, and the auto-retry controller keeps its own controls. Texts that
 * depend on the stage or the session start empty and are written by those controllers later.
 */
#include "engine/ui/fade_group.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/modes/stage_map/auto_retry_controller.h"
#include "screens/modes/stage_map/stage_popup_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float POPUP_HEIGHT = 320;
// Summary and actions share this width, so the monsters between them stay centred on the card.
constexpr float SIDE_WIDTH = 430;
constexpr float UNREADY_ALPHA = 0.45f;

void AddFavouriteButton(Node& row, ZiboStageSelectController& map) {
  Node& button = AddButton(row, "Button_Favourite", HANDLER(map, ToggleFavouriteSelectedStage)).Sized(76, 76);
  // The button is the parent of both stars, so hiding it removes them together. Both are active
  // when built, until RefreshFavouriteButton leaves just one showing.
  map.favouriteButtonRoot = &button;
  map.starOffRoot = &AddPicture(button, "StarOff", "Icons/StarOff").GetNode();
  map.starOnRoot = &AddPicture(button, "StarOn", "Icons/StarOn").GetNode();
}

StagePopupController::Reward AddReward(Node& row, std::string name, std::string_view icon) {
  // The counter is a local, but its amount refers to the label in the node tree, so the address
  // returned below stays good after this function ends.
  const Counter counter = AddCounter(row, std::move(name), icon, 190);
  Node& modifier = AddPlate(counter.root, "Modifier", Plate::Badge).Anchor(Align::TopRight, {8, 28}, {84, 44});
  // The values are matched by position, so they must follow the field order of Reward: amount,
  // badge, factor text.
  return {&counter.amount, &modifier, &AddLabel(modifier, "Text_Factor", "", Type::CAPTION).Stretch({8, 0})};
}

// Icon and text sit in one row, so PopulateStagePopup switches the whole badge through the single
// node returned here.
Node& AddUnlockBadge(Node& column) {
  Node& badge = AddRow(column, "UnlockZibo", {.spacing = Measure::SMALL_GAP}).Height(56);
  AddIcon(badge, "Icon", "Icons/Team", 56);
  AddLabel(badge, "Text", "Unlocks a new Zibo!", Type::Outlined(28, Palette::GOLD));
  return badge;
}

void AddSummary(Node& row, StagePopupController& popup, ZiboStageSelectController& map) {
  Node& column = AddColumn(row, "Summary", {.spacing = 22, .align = Align::Left}).Width(SIDE_WIDTH);
  Node& title = AddRow(column, "Title", {.spacing = Measure::SMALL_GAP}).Height(76);
  // The button is added before the name, which puts it first in the title row. The name then takes
  // the width that is left.
  AddFavouriteButton(title, map);
  popup.stageName = &AddLabel(title, "Text_StageName", "", Type::TITLE).SetAlign(Align::Left).Flex();

  Node& rewards = AddRow(column, "Rewards", {.spacing = 32, .padding = {16, 0, 0, 0}}).Height(Measure::CONTROL_HEIGHT);
  popup.exp = AddReward(rewards, "Reward_Exp", "Item/Exp");
  popup.shard = AddReward(rewards, "Reward_Shard", "Item/Shard");
  popup.unlockZiboReward = &AddUnlockBadge(column);
}

// Only the number label is returned, since the "Lv" beside it never changes.
Label& AddLevel(Node& frame) {
  Node& row = AddRow(frame, "Level", {.spacing = 4}).Anchor(Align::TopRight, {-14, -8}).Height(40);
  AddLabel(row, "Caption", "Lv", Type::CAPTION);
  return AddLabel(row, "Text_Level", "", Type::NUMBER);
}

// Initializers in braces run from first to last, so the figure, name, level and class icon join
// the frame in that order. Reordering the fields would also reorder the nodes.
StagePopupController::MonsterSlot AddMonster(Node& row) {
  Node& frame = AddPlate(row, "Monster", Plate::Well).Width(224);
  // This picture is tinted with the monster's base colour. The deeper inset on one side leaves
  // room for the name along the bottom of the frame.
  Picture& base = AddPicture(frame, "Base", "UI/RoundedRect").SetSlice(20).Stretch({6, 6, 6, 48});
  AddPicture(base, "Light", "UI/Glow");
  return {.frame = &frame,
          .frameBaseImage = &base,
          .mixer = &AddFigure(base, "ZiboMixer", 170).Anchor(Align::Bottom, {0, 8}).Scaled(-1, 1),
          .name = &AddLabel(frame, "Text_Name", "", Type::CAPTION).Dock(Edge::Bottom, 40, {10, 6}),
          .level = &AddLevel(frame),
          .classImage = &AddIcon(frame, "Class", "", 52).Anchor(Align::TopLeft, {8, -8})};
}

void AddActions(Node& row, ZiboStageSelectController& map) {
  Node& column = AddColumn(row, "Actions", {.spacing = 20, .align = Align::Center}).Width(SIDE_WIDTH);
  // Built before the battle button, so the control comes first in the column.
  map.autoRetry = &BuildAutoRetry(column);

  Button& battle =
      AddTextButton(column, "Button_Battle", "BATTLE", Tone::Main, HANDLER(map, InitiateBattle), "Icons/Spar");
  // The result is used without a check, so this relies on AddTextButton making a child called
  // "Icon" when it is given a picture.
  battle.GetNode().FindChild("Icon")->Anchor(Align::Left, {26, 6}, {80, 80});
  CaptionOf(battle.Sized(SIDE_WIDTH - 30, 124)).SetStyle(Type::TITLE);
  map.battleButtonCanvasGroup = &battle.GetNode().Add<FadeGroup>();
  // The button starts dim and takes no clicks, until RefreshStartButton finds a valid default
  // team.
  map.battleButtonCanvasGroup->alpha = UNREADY_ALPHA;
  map.battleButtonCanvasGroup->interactable = false;
}

}  // namespace

AutoRetryController& BuildAutoRetry(Node& column) {
  // Hidden from the start, so the control does not appear until RefreshAutoRetry has found energy
  // and the premium setting.
  Node& row = AddRow(column, "AutoRetry", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(82).Hidden();
  auto& control = row.Add<AutoRetryController>();
  // The group to hide is the very row that carries the controller, so one switch covers all three
  // buttons.
  control.autoRetryButtonGroup = &row;
  control.autoOffColor = Palette::TEXT;
  control.autoOnColor = Palette::GREEN;

  control.autoRetryMinusButton =
      &AddIconButton(row, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(control, MinusAutoRetry), 76).GetNode();
  Button& toggle = AddTextButton(row, "Button_Auto", "", Tone::Quiet, HANDLER(control, ToggleAutoRetry), "Icons/Auto");
  // The button's own caption serves as the changing text, "Off" or the count. The "AUTO" added
  // below is a separate label that stays fixed.
  control.autoText = &CaptionOf(toggle.Sized(224, 82));
  AddLabel(toggle, "Caption", "AUTO", Type::CAPTION).Dock(Edge::Top, 30, {0, -18, 0, 0});
  control.autoRetryAddButton =
      &AddIconButton(row, "Button_Add", "Icons/Plus", Tone::Quiet, HANDLER(control, AddAutoRetry), 76).GetNode();
  return control;
}

StagePopupController& BuildStagePopup(Node& parent, ZiboStageSelectController& map) {
  // The card stays hidden until a stage is selected and DisplayStagePopup shows it.
  Node& root = parent.AddChild("StagePopup").Dock(Edge::Bottom, POPUP_HEIGHT, {0, 24}).Hidden();
  auto& popup = root.Add<StagePopupController>();
  popup.popupRoot = &root;

  Node& row = AddPlate(root, "Popup", Plate::Window).AsRow({.spacing = Measure::GAP, .padding = {44, 34}});
  AddSummary(row, popup, map);
  Node& monsters = AddRow(row, "Monsters", {.spacing = 16, .align = Align::Center}).Flex();
  // One frame is built for each element of the array, so changing the array's size changes the
  // number of frames, and PopulateStagePopup follows it too.
  for (StagePopupController::MonsterSlot& slot : popup.monsterSlots) slot = AddMonster(monsters);
  AddActions(row, map);
  return popup;
}

}  // namespace wendle
