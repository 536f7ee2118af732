/*
 * Indexes the server's list of cells by position and answers questions about a cell's
 * surroundings. The map record builds this index once, on the first query that needs it, so cells
 * added to the list afterwards are not found. The neighbour checks all go through one block
 * search, which skips positions without a cell.
 */
#include "data/records/explore/explore_map.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace wendle {

std::string ExploreMapNodeObj::Normalize(std::string_view value) {
  std::string normal = ToLower(value);
  // "Boss_Chimera", "boss-chimera" and "Boss Chimera" all become "bosschimera".
  std::erase_if(normal, [](char c) { return c == '_' || c == '-' || c == ' '; });
  return normal;
}

bool ExploreMapNodeObj::HasDropType(std::string_view expected) const {
  return Normalize(dropType) == Normalize(expected);
}

int ExploreMapNodeObj::GetBlockingRadius() const {
  if (IsBoss()) return BOSS_CHIMERA_BLOCKING_RADIUS;
  return IsChimera() ? CHIMERA_BLOCKING_RADIUS : 0;
}

ExploreNodeMap::ExploreNodeMap(const std::vector<Ref<ExploreMapNodeObj>>& nodes, int xCount, int yCount) {
  for (const auto& node : nodes) {
    if (!node) continue;  // a null entry in the server's list
    const bool isInside = node->xPos >= 0 && node->xPos < xCount && node->yPos >= 0 && node->yPos < yCount;
    // When two cells claim the same position, the later one in the list replaces the earlier.
    if (isInside) cells_[{node->xPos, node->yPos}] = node;
  }
}

Ref<ExploreMapNodeObj> ExploreNodeMap::At(std::int64_t x, std::int64_t y) const {
  const auto found = cells_.find({x, y});
  return found == cells_.end() ? nullptr : found->second;
}

std::vector<Ref<ExploreMapNodeObj>> ExploreNodeMap::Around(const ExploreMapNodeObj& centre, int radius) const {
  std::vector<Ref<ExploreMapNodeObj>> block;
  // The 64-bit offsets widen the sums below, so a centre near the limits of int can't overflow.
  for (std::int64_t dx = -radius; dx <= radius; ++dx) {
    for (std::int64_t dy = -radius; dy <= radius; ++dy) {
      if (const auto cell = At(centre.xPos + dx, centre.yPos + dy)) block.push_back(cell);
    }
  }
  return block;
}

int ExploreNodeMap::CountUnexplored() const {
  return static_cast<int>(std::ranges::count_if(cells_, [](const auto& cell) { return cell.second->IsUnexplored(); }));
}

const ExploreNodeMap& ExploreMapObj::GetNodeMap() const {
  if (!nodeMap_) nodeMap_.emplace(mapData, xCount, yCount);
  return *nodeMap_;
}

float ExploreMapObj::GetExploredPercentage() const {
  if (mapData.empty()) return 0;
  // With 12 cells of which 3 are unexplored, this gives 1 - 3 / 12 = 0.75.
  return 1 - static_cast<float>(GetNodeMap().CountUnexplored()) / static_cast<float>(mapData.size());
}

bool ExploreMapObj::IsSideNode(const ExploreMapNodeObj& node) const {
  return node.xPos == 0 || node.yPos == 0 || node.xPos == std::int64_t{xCount} - 1 ||
         node.yPos == std::int64_t{yCount} - 1;
}

std::vector<Ref<ExploreMapNodeObj>> ExploreMapObj::GetNeighbourNodes(const ExploreMapNodeObj& node) const {
  return GetNodeMap().Around(node, 1);
}

bool ExploreMapObj::HasExploredNeighbourNode(const ExploreMapNodeObj& node) const {
  return std::ranges::any_of(GetNeighbourNodes(node), [](const auto& cell) { return cell->IsExplored(); });
}

bool ExploreMapObj::HasBlockedNeighbourNode(const ExploreMapNodeObj& node) const {
  // Searches as far as the widest blocker reaches; the test below then narrows this to the reach
  // of each cell.
  const auto inReach = GetNodeMap().Around(node, ExploreMapNodeObj::BOSS_CHIMERA_BLOCKING_RADIUS);
  return std::ranges::any_of(inReach, [&](const auto& cell) {
    // The larger of the two offsets, so a diagonal step counts as 1. A blocked chimera two columns
    // away doesn't cover the node, but a blocked boss there does. The node itself is at distance 0
    // and so is covered by its own blocker.
    const int distance = std::max(std::abs(cell->xPos - node.xPos), std::abs(cell->yPos - node.yPos));
    return cell->BlocksNeighbourNodes() && distance <= cell->GetBlockingRadius();
  });
}

}  // namespace wendle
