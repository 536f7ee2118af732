#include "base/format.h"
#include "engine/ui/fade_group.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/skills/skill_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float LEVEL_BUTTON_SIZE = 76;

void AddLevelRow(Node& body, SkillSelectController& popup) {
  Node& row = AddRow(body, "LevelFilter", {.spacing = 10, .align = Align::Center}).Height(LEVEL_BUTTON_SIZE + 8);
  AddLabel(row, "Level", "Skill Level", Type::CAPTION).Width(170);
  for (int index = 0; index < SkillSelectController::LEVEL_BUTTON_COUNT; ++index) {
    const int level = index + 1;
    Button& button = AddTextButton(row, "ButtonLevel" + std::to_string(level), FormatNumber(level), Tone::Other,
                                   HANDLER(popup, SelectLevel, level));
    button.Sized(LEVEL_BUTTON_SIZE, LEVEL_BUTTON_SIZE);
    popup.levelSelectedRoots[index] = &AddPlate(button, "Selected", Plate::SelectionGold).Stretch(-8).GetNode();
    popup.levelButtons[index] = &button.GetNode();
    popup.levelCanvasGroups[index] = &button.GetNode().Add<FadeGroup>();
  }
}

}  // namespace

SkillSelectController& BuildSkillSelect(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("SkillSelect");
  auto& popup = holder.Add<SkillSelectController>();
  const PanelFrame frame = AddPopup(holder, "SkillSelectPanel", "Choose a Skill",
                                    {.width = 1560, .close = HANDLER(popup, CloseSkillSelect)});
  popup.skillSelectRoot = &frame.root;
  AddLevelRow(frame.body, popup);

  ScrollView& list = AddScrollList(frame.body, "Skills", Axes::Horizontal).Height(520);
  popup.scrollView = &list;
  popup.skillSelectContentRoot =
      &list.Content().AsRow({.spacing = Measure::GAP, .padding = {20, 16}, .align = Align::Center});
  return popup;
}

}  // namespace wendle
