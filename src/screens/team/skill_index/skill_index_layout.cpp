/*
 * Builds the skill index window and hands its nodes to the controller: the filters on one side,
 * and the level row, card and pager on the other. The buttons and the search box call the
 * controller's handlers, which in turn write into the nodes stored here. Nothing is filled in yet;
 * the texts and the first skill come with InitiateSkillIndex, which therefore has to follow
 * BuildSkillIndex.
 */
#include "engine/ui/text_field.h"
#include "screens/team/skill_index/skill_index_controller.h"
#include "screens/team/skills/level_buttons.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float FILTER_WIDTH = 470;

// One captioned line of the filter column. The returned stepper is what the controller later
// writes the current label to, so each caller has to store it.
CyclicStepper AddFilter(Node& column, std::string name, std::string_view caption, Handler prev, Handler next) {
  Node& row = AddRow(column, name + "Row", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  AddLabel(row, "Caption", caption, Type::Plain(24, Palette::MUTED)).SetAlign(Align::Left).Width(150);
  // The stepper gets what the caption leaves: 470 - 150 - 12 = 308.
  return AddCyclicStepper(row, std::move(name), std::move(prev), std::move(next), FILTER_WIDTH - 150 - 12);
}

void AddFilters(Node& parent, SkillIndexController& index) {
  Node& column = AddPlate(parent, "Filters", Plate::Well)
                     .AsColumn({.spacing = 8, .padding = {20, 18}, .align = Align::Top})
                     .Width(FILTER_WIDTH + 40);
  index.filterNameInput = &AddInput(column, "Input_SkillName", "Search by part name");
  // The new text is ignored, because the controller reads the box itself each time it filters.
  // This runs on every change, so the list narrows while the user types.
  index.filterNameInput->changed.Add(&index, [&index](const std::string&) { index.FilterNameValueChanged(); });
  index.classFilter =
      AddFilter(column, "ClassFilter", "Class", HANDLER(index, PrevClassFilter), HANDLER(index, NextClassFilter));
  index.partTypeFilter =
      AddFilter(column, "TypeFilter", "Part", HANDLER(index, PrevTypeFilter), HANDLER(index, NextTypeFilter));
  index.stageFilter =
      AddFilter(column, "StageFilter", "Stage", HANDLER(index, PrevStageFilter), HANDLER(index, NextStageFilter));
  index.activeFilter =
      AddFilter(column, "ActiveFilter", "Active", HANDLER(index, PrevActiveFilter), HANDLER(index, NextActiveFilter));
  index.passiveFilter = AddFilter(column, "PassiveFilter", "Passive", HANDLER(index, PrevPassiveFilter),
                                  HANDLER(index, NextPassiveFilter));
  index.triggerEventFilter = AddFilter(column, "TriggerEventFilter", "Trigger", HANDLER(index, PrevTriggerEventFilter),
                                       HANDLER(index, NextTriggerEventFilter));
  index.triggerEffectFilter = AddFilter(column, "TriggerEffectFilter", "Does", HANDLER(index, PrevTriggerEffectFilter),
                                        HANDLER(index, NextTriggerEffectFilter));
  AddSpacer(column);
  AddTextButton(column, "Button_ResetFilters", "Reset", Tone::Quiet, HANDLER(index, ResetFilters), "Icons/Retry")
      .Width(300);
}

void AddLevels(Node& column, SkillIndexController& index) {
  Node& row = AddRow(column, "LevelFilter", {.spacing = 8, .align = Align::Center}).Height(76);
  AddLabel(row, "Level", "Level", Type::CAPTION).Width(90);
  // The handler is made once for each button and carries that button's level, counted from 1.
  const LevelButtons levels =
      AddLevelButtons(row, 68, [&index](int level) { return HANDLER(index, SelectLevel, level); });
  // Slot 0 holds level 1. The controller's arrays and the shared row both have ten places, and the
  // two counts must stay equal for this copy to remain in bounds.
  for (int slot = 0; slot < SkillIndexController::LEVEL_BUTTON_COUNT; ++slot) {
    index.levelButtons[slot] = &levels.buttons[slot]->GetNode();
    index.levelSelectedRoots[slot] = levels.selected[slot];
  }
}

void AddViewer(Node& parent, SkillIndexController& index) {
  Node& column = AddColumn(parent, "Viewer", {.spacing = Measure::GAP}).Flex();
  AddLevels(column, index);
  Node& pager = AddRow(column, "Pager", {.spacing = Measure::GAP, .align = Align::Center}).Flex();
  AddIconButton(pager, "Button_PrevPart", "Icons/ArrowLeft", Tone::Other, HANDLER(index, PrevPart), 84);
  Node& holder = AddColumn(pager, "SkillIndexContent", {.align = Align::Center}).Sized(620, 560);
  // The controller hides this holder, and not the card itself, while it rebuilds the list or has
  // nothing to show.
  index.skillIndexContentRoot = &holder;
  index.card = AddSkillCard(holder, "SkillIndexNode", 620);
  index.card.root->Flex();
  // The counter sits in the card's footer, so it can only be added once the card exists, and it
  // disappears with the card when the list is empty.
  index.skillCountText = &AddLabel(*index.card.footer, "Text_Count", "", Type::NUMBER);
  AddIconButton(pager, "Button_NextPart", "Icons/ArrowRight", Tone::Other, HANDLER(index, NextPart), 84);
  // A sibling of the card's holder, so it can be visible while the holder is hidden;
  // RefreshSkillIndex switches the two.
  index.emptyNotice = &AddNotice(pager, "No skill fits these filters", "Icons/Search");
}

}  // namespace

// The holder node carries the controller and stays apart from the window, so showing or hiding the
// window's root leaves the controller's own node alone.
SkillIndexController& BuildSkillIndex(Node& parent) {
  Node& holder = parent.AddChild("SkillIndex");
  auto& index = holder.Add<SkillIndexController>();
  const PanelFrame window = AddWindow(holder, "SkillIndexPanel", "Skill Index", HANDLER(index, CloseSkillIndex));
  index.skillIndexRoot = &window.root;
  window.body.AsRow({.spacing = Measure::GAP});
  AddFilters(window.body, index);
  AddViewer(window.body, index);
  return index;
}

}  // namespace wendle
