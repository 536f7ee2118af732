/*
 * Draws the grid, loot and walker of one exploration and opens or closes the panel around them.
 * Both public entry points go through Draw, which checks the session, adopts it, and then rebuilds
 * the screen from its map. The cells it spawns are kept in cells_, through which RefreshMap,
 * LockMap and CellAt reach them later. While the panel is shown, the scouting list behind it is
 * told to stop refreshing.
 */
#include "screens/explore/map/land_explore_map_controller.h"

#include <algorithm>

#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/explore/scout_session.h"
#include "engine/layout/layout.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/map/land_explore_map_node_controller.h"
#include "screens/explore/map/map_pieces.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// What the board can hold; a bigger map than this cannot be a real one.
constexpr int MAX_CELLS = 400;
constexpr Vec2 BOARD_ROOM{1020, 660};
constexpr float MAX_CELL = 124;
constexpr float CELL_GAP = 6;

// Takes the tightest of three limits: the width, the height and MAX_CELL. Ten columns by ten rows
// give 96 across and 60 down, so cells are 60; five by four give 198 and 159, so the cap of 124
// holds. Both counts must be above zero, which IsReadable has checked.
float CellSizeFor(int columns, int rows) {
  const float across = (BOARD_ROOM.x - CELL_GAP * static_cast<float>(columns)) / static_cast<float>(columns);
  const float down = (BOARD_ROOM.y - CELL_GAP * static_cast<float>(rows)) / static_cast<float>(rows);
  return std::min({MAX_CELL, across, down});
}

bool IsReadable(const ExploreMapObj& map) {
  // One factor is widened before multiplying, so that two huge sizes cannot overflow and slip
  // under the limit.
  return map.xCount > 0 && map.yCount > 0 && std::int64_t{map.xCount} * map.yCount <= MAX_CELLS;
}

}  // namespace

std::string GetMapNodeKey(const ExploreMapNodeObj& node) { return Format("{0}:{1}", node.xPos, node.yPos); }

bool LandExploreMapController::InitializeLandExploreMap(Ref<ScoutSessionObj> session) {
  return Draw(std::move(session), true);
}

bool LandExploreMapController::RedrawLandExploreMap(Ref<ScoutSessionObj> session) {
  return Draw(std::move(session), false);
}

bool LandExploreMapController::Draw(Ref<ScoutSessionObj> session, bool placesWalker) {
  const Ref<ExploreSessionObj> exploration = session ? session->exploreSession : nullptr;
  const Ref<ExploreMapObj> map = exploration ? exploration->cachedData : nullptr;
  // The checks come before any member changes, so a refusal leaves the map on show and its session
  // untouched.
  if (!map || !IsReadable(*map)) return false;
  session_ = std::move(session);
  exploreMap_ = map;
  // Keys name only a position, so a trap remembered at "3:0" would mark that cell as used on the
  // next map too. They are cleared before BuildCells, because cells ask about visited shrines and
  // stepped traps as they are drawn.
  steppedTrapNodeKeys_.clear();
  visitedShrineNodeKeys_.clear();
  ClearPendingMove();
  pendingMapBusyTarget_ = {};

  const auto land = ZiboDatabaseHelper::GetLandBaseByKey(exploration->landKey);
  landNameText->SetText(land ? land->name : exploration->landKey);
  // Both pictures start hidden, so a land that is unknown or has no image does not keep the
  // picture of the land before it.
  landImage->GetNode().SetActive(false);
  landIconImage->GetNode().SetActive(false);
  if (land && !land->imageUrl.empty()) {
    landImage->SetPath(ResourceHelper::LoadLandSprite(land->imageUrl));
    landImage->GetNode().SetActive(true);
  }
  if (land && !land->iconUrl.empty()) {
    landIconImage->SetPath(ResourceHelper::LoadLandIconsSprite(land->iconUrl));
    landIconImage->GetNode().SetActive(true);
  }
  BuildCells();
  BuildLoot();
  UpdateStats();
  // Must follow BuildCells, since PlaceWalker passes over every node for which CellAt finds no
  // cell.
  if (placesWalker) PlaceWalker();
  if (const auto zibo = ZiboSessionHelper::GetZiboById(session_->scoutZiboId)) ziboMixer->Show(zibo);
  IdleAnimationWithExplore();
  return true;
}

void LandExploreMapController::BuildCells() {
  boardRoot->DestroyChildren();
  cells_.clear();
  const ExploreMapObj& map = *exploreMap_;
  const float size = CellSizeFor(map.xCount, map.yCount);
  boardRoot->SetLayout(GridOptions{
      .cell = {size, size}, .spacing = {CELL_GAP, CELL_GAP}, .align = Align::Center, .columns = map.xCount});
  cells_.assign(static_cast<size_t>(map.xCount),
                std::vector<Handle<LandExploreMapNodeController>>(static_cast<size_t>(map.yCount)));
  const ExploreNodeMap& grid = map.GetNodeMap();
  // Cells are spawned row by row but stored column first: cell (2, 0) is the third child of the
  // board and sits at cells_[2][0].
  for (int y = 0; y < map.yCount; ++y) {
    for (int x = 0; x < map.xCount; ++x) {
      LandExploreMapNodeController& cell = boardRoot->Spawn(BuildExploreCell, x, y, size);
      cell.SetMapNode(*this, grid.At(x, y), exploreMap_);
      cells_[static_cast<size_t>(x)][static_cast<size_t>(y)] = cell;
    }
  }
}

// A map walked before has the walker on ground it has explored, the nearest to the corner where a new map has it
// come in.
void LandExploreMapController::PlaceWalker() {
  const ExploreMapObj& map = *exploreMap_;
  // Counts steps from the corner at x 0 in the last row. With four rows, node (1, 2) scores 1 + (3
  // - 2) = 2. On a tie the node that comes first in mapData stays, and with no explored node the
  // corner itself is used.
  const auto fromCorner = [&](const ExploreMapNodeObj& node) { return node.xPos + (map.yCount - 1 - node.yPos); };
  const ExploreMapNodeObj* standing = nullptr;
  for (const auto& node : map.mapData) {
    if (!node || node->status != ExploreMapNodeObj::NODE_EXPLORED || !CellAt(node->xPos, node->yPos)) continue;
    if (!standing || fromCorner(*node) < fromCorner(*standing)) standing = &*node;
  }
  const int x = standing ? standing->xPos : 0;
  const int y = standing ? standing->yPos : map.yCount - 1;
  // The last argument is the distance from one cell to the next, so it includes the gap and has to
  // follow the same sizes as BuildCells.
  StandWalkerOn(*walkerRoot, x, y, map.xCount, map.yCount, CellSizeFor(map.xCount, map.yCount) + CELL_GAP);
}

void LandExploreMapController::BuildLoot() {
  lootNodeContentRoot->DestroyChildren();
  lootRows_.clear();
  for (const auto& loot : exploreMap_->lootData) {
    if (!loot) continue;
    LandExploreLootNodeController& row = lootNodeContentRoot->Spawn(BuildExploreLootRow);
    row.SetLoot(loot);
    lootRows_.emplace_back(row);
  }
}

// Gives null outside the grid, so callers can pass coordinates unchecked but must test the result.
LandExploreMapNodeController* LandExploreMapController::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= std::ssize(cells_) || y >= std::ssize(cells_[static_cast<size_t>(x)])) return nullptr;
  return cells_[static_cast<size_t>(x)][static_cast<size_t>(y)].Get();
}

void LandExploreMapController::DisplayLandExploreMapPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Show(landExploreMapPanel);
  // Paired with HideLandExploreMapPanel, which clears it. Hiding the panel node in another way
  // would leave the list frozen.
  landExploreController->stopRefreshing = true;
}

void LandExploreMapController::CloseLandExploreMapPanel() {
  PlayClick();
  HideLandExploreMapPanel();
}

void LandExploreMapController::CloseLandExploreMapPanelAndRefreshLandExplore() {
  // Closing comes first, so that stopRefreshing is already cleared when the list is loaded again.
  CloseLandExploreMapPanel();
  landExploreController->InitializeLandExplore(false);
}

void LandExploreMapController::HideLandExploreMapPanel() {
  LobbyUiTransitionUtility::Hide(landExploreMapPanel);
  landExploreController->stopRefreshing = false;
}

bool LandExploreMapController::IsShown() const { return landExploreMapPanel->IsActiveInHierarchy(); }

int LandExploreMapController::ZxpPerChimera() const { return landExploreController->zxpPerChimera; }

void LandExploreMapController::RefreshMap() {
  for (const auto& column : cells_) {
    for (const auto& cell : column) {
      if (cell) cell->RefreshNode();
    }
  }
}

// Takes away presses without changing any look. RefreshMap is the way back, because every cell
// then works out from its node whether it can be pressed.
void LandExploreMapController::LockMap() {
  for (const auto& column : cells_) {
    for (const auto& cell : column) {
      if (cell) cell->LockNode();
    }
  }
}

}  // namespace wendle
