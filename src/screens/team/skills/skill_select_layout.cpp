/*
 * Builds the skill popup's node tree and hands its nodes to the controller. The controller
 * component is created first, because the close button and the level buttons bind handlers to it.
 * The skill list starts empty; only its content row is made here.
 */
#include "engine/ui/fade_group.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/skills/level_buttons.h"
#include "screens/team/skills/skill_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Also sets the row's height: 76 plus 8 gives 84.
constexpr float LEVEL_BUTTON_SIZE = 76;

void AddLevelRow(Node& body, SkillSelectController& popup) {
  Node& row = AddRow(body, "LevelFilter", {.spacing = 10, .align = Align::Center}).Height(LEVEL_BUTTON_SIZE + 8);
  AddLabel(row, "Level", "Skill Level", Type::CAPTION).Width(170);
  const LevelButtons levels =
      AddLevelButtons(row, LEVEL_BUTTON_SIZE, [&popup](int level) { return HANDLER(popup, SelectLevel, level); });
  // Index i in all three arrays means the same button, so they must be filled together. Each
  // button gets a fade group of its own, which lets one level be dimmed without the others.
  for (int index = 0; index < SkillSelectController::LEVEL_BUTTON_COUNT; ++index) {
    popup.levelButtons[index] = &levels.buttons[index]->GetNode();
    popup.levelSelectedRoots[index] = levels.selected[index];
    popup.levelCanvasGroups[index] = &levels.buttons[index]->GetNode().Add<FadeGroup>();
  }
}

}  // namespace

SkillSelectController& BuildSkillSelect(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("SkillSelect");
  auto& popup = holder.Add<SkillSelectController>();
  const PanelFrame frame = AddPopup(holder, "SkillSelectPanel", "Choose a Skill",
                                    {.width = POPUP_CLEAR_WIDTH, .close = HANDLER(popup, CloseSkillSelect)});
  // The frame's root, not the holder, is what the controller knows as the popup's root.
  popup.skillSelectRoot = &frame.root;
  AddLevelRow(frame.body, popup);

  ScrollView& list = AddScrollList(frame.body, "Skills", Axes::Horizontal).Height(520);
  popup.scrollView = &list;
  popup.skillSelectContentRoot =
      &list.Content().AsRow({.spacing = Measure::GAP, .padding = {20, 16}, .align = Align::Center});
  return popup;
}

}  // namespace wendle
