/*
 * Builds the nodes of the arena history window and of its rows, and hands their pointers to the
 * controllers. BuildArenaHistory runs once for a lobby and makes the window with its scroll list,
 * empty notice and busy cover; BuildArenaHistoryNode makes a single row and is called by the
 * controller for each entry it loads. The controllers use most of these pointers without testing
 * them, so a part left out here has to be left out there too.
 */
#include "engine/ui/offscreen_skip.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boards/arena_history_controller.h"
#include "widgets/boards/whole_rows.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Used both for the row's own height and for WholeRows, which must agree for rows to be fitted
// whole.
constexpr float ROW_HEIGHT = 210;
constexpr float FIGURE_HEIGHT = 120;
// Three figures with two gaps of 8 take 3 * 112 + 2 * 8 = 352 across, which each side of the row
// needs as its least width.
constexpr float FIGURE_WIDTH = 112;
constexpr float ACTION_WIDTH = 210;
constexpr float POINTS_WIDTH = 170;

using Figures = std::array<ZiboMixerController*, ArenaHistoryNodeController::TEAM_SIZE>;

// Both teams face the action between them.
Label& AddSide(Node& row, std::string name, Figures& figures, float facing) {
  // The sides flex while the time, action and points have fixed widths, so the teams share what
  // those leave over.
  Node& side = AddColumn(row, std::move(name), {.spacing = 6, .align = Align::Center}).Flex();
  Label& nickname = AddLabel(side, "Text_Name", "", Type::Outlined(30)).Ellipsis().Height(44);
  Node& team = AddRow(side, "Team", {.spacing = 8, .align = Align::Center}).Height(FIGURE_HEIGHT + 20);
  // Taken by reference to the pointer, so that each new figure is written into the controller's
  // own array.
  for (ZiboMixerController*& figure : figures) {
    Node& stand = team.AddChild("Stand").Sized(FIGURE_WIDTH, FIGURE_HEIGHT + 20);
    // A facing of -1 mirrors the figure left to right; the height is not changed.
    figure = &AddFigure(stand, "ZiboMixer", FIGURE_HEIGHT).Scaled(facing, 1);
  }
  return nickname;
}

// Gain and loss are separate labels because their colours differ; SetNode shows at most one of
// them.
void AddPoints(Node& row, ArenaHistoryNodeController& node) {
  Node& points = AddColumn(row, "Points", {.spacing = 4, .align = Align::Center}).Width(POINTS_WIDTH);
  node.pointGainText = &AddLabel(points, "Text_PointGain", "", Type::Outlined(30, Palette::GREEN)).Height(40);
  node.pointLossText = &AddLabel(points, "Text_PointLoss", "", Type::Outlined(30, Palette::RED)).Height(40);
  Node& total = AddRow(points, "Final", {.spacing = 8, .align = Align::Center}).Height(52);
  AddIcon(total, "Icon", "Item/ArenaPoint", 44);
  node.finalPointText = &AddLabel(total, "Text_FinalPoint", "", Type::NUMBER);
}

}  // namespace

ArenaHistoryNodeController& BuildArenaHistoryNode(Node& parent) {
  Node& row = AddPlate(parent, "ArenaHistoryRow", Plate::Card)
                  .AsRow({.spacing = Measure::GAP, .padding = {28, 14}, .align = Align::Center})
                  .Height(ROW_HEIGHT);
  row.Add<OffscreenSkip>();
  auto& node = row.Add<ArenaHistoryNodeController>();
  // The children are added in reading order: time, attacker, action, defender, points.
  node.timestampText = &AddLabel(row, "Text_Timestamp", "", Type::NOTE).Wrap().Width(150);
  node.offPlayerNameText = &AddSide(row, "Attacker", node.offPlayerZiboMixers, 1);
  node.actionText = &AddLabel(row, "Text_Action", "", Type::Outlined(30, Palette::GOLD)).Width(ACTION_WIDTH);
  node.defPlayerNameText = &AddSide(row, "Defender", node.defPlayerZiboMixers, -1);
  AddPoints(row, node);
  return node;
}

ArenaHistoryController& BuildArenaHistory(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("ArenaHistory");
  // The controller is made before the window, because the window's close handler is bound to it.
  auto& history = holder.Add<ArenaHistoryController>();
  history.lobby = &lobby;

  const PanelFrame window = AddWindow(holder, "ArenaHistoryPanel", "Arena History", HANDLER(history, HideArenaHistory));
  history.arenaHistoryPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});
  Node& well = AddColumn(window.body, "History").Flex();
  history.scrollView = &AddScrollList(well, "Entries").Flex();
  // Rows are spawned into the list's content node, while the notice and the row fitting belong to
  // the list itself.
  history.arenaHistoryContentRoot = &history.scrollView->Content();
  history.arenaHistoryContentRoot->AsColumn({.spacing = Measure::SMALL_GAP, .padding = {16, 14}});
  history.wholeRows = &history.scrollView->GetNode().Add<WholeRows>(*history.scrollView, ROW_HEIGHT);
  history.emptyNotice = &AddNotice(*history.scrollView, "No arena battles yet", "Icons/History");
  history.panelBusyTarget = LobbyBusyButtonUtility::PreparePanel(well, "Loading...");
  return history;
}

}  // namespace wendle
