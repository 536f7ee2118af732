/*
 * Builds the team list popup and the rows in it. BuildTeamSelect makes the frame with an empty
 * scrolling column, and the controller later spawns a row into it with BuildTeamSelectNode for
 * each team it shows. The builders only lay out nodes, bind handlers and store pointers; names,
 * figures and button states are filled in by the row's SetTeam.
 */
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/team_list/team_select_controller.h"
#include "screens/team/team_list/team_select_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ROW_HEIGHT = 150;
constexpr float FIGURE_SIZE = 118;
constexpr float LIST_HEIGHT = 640;

// Each of the three stands gets both a figure and a warning icon. SetTeam then shows one of the
// two, depending on whether the team has a creature for that slot.
void AddFigures(Node& row, TeamSelectNodeController& node) {
  Picture& well = AddPlate(row, "Figures", Plate::Well);
  // The 28 covers two gaps of 4 between the figures and a padding of 10 at each end, so the well
  // is 3 * 118 + 28 = 382 wide.
  well.Width(3 * FIGURE_SIZE + 28).AsRow({.spacing = 4, .padding = {10, 8}});
  for (std::size_t slot = 0; slot < node.ziboMixers.size(); ++slot) {
    Node& stand = well.GetNode().AddChild("Stand").Width(FIGURE_SIZE);
    node.ziboMixers[slot] = &AddFigure(stand, "ZiboMixer", FIGURE_SIZE, FigureMotion::Still).Anchor(Align::Bottom);
    node.errorRoots[slot] = &AddIcon(stand, "Missing", "Icons/Warning", 56).GetNode();
  }
}

}  // namespace

TeamSelectNodeController& BuildTeamSelectNode(Node& parent) {
  Picture& plate = AddPlate(parent, "TeamRow", Plate::Card);
  plate.Height(ROW_HEIGHT).AsRow({.spacing = Measure::SMALL_GAP, .padding = {18, 14}});
  auto& node = plate.GetNode().Add<TeamSelectNodeController>();
  AddFigures(plate, node);

  Node& names = AddColumn(plate, "Names", {.spacing = 8}).Flex();
  node.teamName = &AddLabel(names, "Text_TeamName", "", Type::HEADING).SetAlign(Align::Left).Height(52);
  AddTextButton(names, "Button_Rename", "Rename", Tone::Quiet, HANDLER(node, UpdateTeamName), "Icons/Edit")
      .Sized(220, Measure::CONTROL_HEIGHT);

  // The pick button and the gold "In use" plate share this cell and have the same size, 190 by 80.
  // The cell's fixed width keeps the columns in place when one or both are hidden.
  Node& pick = plate.GetNode().AddChild("Pick").Width(200);
  node.selectButtonRoot =
      &AddTextButton(pick, "Button_Select", "Pick", Tone::Confirm, HANDLER(node, SelectTeam)).Sized(190, 80).GetNode();
  Picture& current = AddPlate(pick, "Current", Plate::SelectionGold);
  current.Sized(190, 80);
  AddLabel(current, "Text", "In use", Type::Outlined(30, Palette::GOLD));
  node.selectedFrame = &current.GetNode();

  Node& moves = AddColumn(plate, "Moves", {.spacing = 6}).Width(72);
  node.moveUpButton =
      &AddIconButton(moves, "Button_MoveUp", "Icons/ArrowUp", Tone::Other, HANDLER(node, MoveTeamUp), 56);
  node.moveDownButton =
      &AddIconButton(moves, "Button_MoveDown", "Icons/ArrowDown", Tone::Other, HANDLER(node, MoveTeamDown), 56);
  // The wrapper keeps its 80 of width while the delete button inside is inactive, so the rows stay
  // aligned whether or not their team can be deleted.
  Node& remove = plate.GetNode().AddChild("Remove").Width(80);
  node.deleteButton =
      &AddIconButton(remove, "Button_Delete", "Icons/Delete", Tone::Danger, HANDLER(node, DeleteTeam), 72);
  return node;
}

// The component comes before the frame because the close handler binds to it. Opening and closing
// switch frame.root on and off, while the holder stays as it is.
TeamSelectController& BuildTeamSelect(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("TeamSelect");
  auto& popup = holder.Add<TeamSelectController>();
  popup.lobby = &lobby;
  const PanelFrame frame =
      AddPopup(holder, "TeamSelectPopup", "YOUR TEAMS", {.width = 1240, .close = HANDLER(popup, CloseTeamSelect)});
  popup.teamSelectRoot = &frame.root;
  popup.teamSelectTitle = &frame.title;
  ScrollView& list = AddScrollList(frame.body, "Teams");
  list.Height(LIST_HEIGHT);
  // Content is aligned to the top, so a short list starts under the title. Rebuild destroys all
  // children of this node, so nothing permanent may be placed in it.
  list.Content().AsColumn({.spacing = Measure::SMALL_GAP, .padding = {16, 16}, .align = Align::Top});
  popup.scrollView = &list;
  return popup;
}

}  // namespace wendle
