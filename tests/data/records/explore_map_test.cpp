/*
 * Builds small grids of cells and checks what an explore map answers about the surroundings of a
 * position. Cells are changed in place after the map is built, and the map sees the change because
 * it holds them by reference.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/records/explore/explore_map.h"

namespace wendle {
namespace {

using Cell = ExploreMapNodeObj;

ExploreMapObj Unexplored(int columns, int rows) {
  ExploreMapObj map;
  map.xCount = columns;
  map.yCount = rows;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) map.mapData.push_back(MakeRef<Cell>(Cell{x, y}));
  }
  return map;
}

TEST(ExploreMap, ComparesDropTypesLoosely) {
  EXPECT_TRUE(Cell{.dropType = "trap_broken"}.IsTrapBroken());
  EXPECT_FALSE(Cell{.dropType = "trap_broken"}.IsTrap());
  EXPECT_TRUE(Cell{.dropType = "Boss Chimera"}.IsBoss());
}

TEST(ExploreMap, AnUnbeatenBossBlocksFurtherThanAMonster) {
  const auto map = Unexplored(5, 4);
  Cell& foe = *map.GetNodeMap().At(0, 0);
  foe = {0, 0, Cell::NODE_BLOCKED, "Chimera"};
  EXPECT_TRUE(map.HasBlockedNeighbourNode({1, 1}));
  EXPECT_FALSE(map.HasBlockedNeighbourNode({2, 0}));
  EXPECT_FALSE(map.HasExploredNeighbourNode({1, 1}));

  foe.dropType = "BossGhost";
  // A boss blocks two cells away, diagonals included, where the monster reached one; column 3 is
  // beyond it.
  EXPECT_TRUE(map.HasBlockedNeighbourNode({2, 2}));
  EXPECT_FALSE(map.HasBlockedNeighbourNode({3, 2}));

  foe.status = Cell::NODE_EXPLORED;
  EXPECT_FALSE(map.HasBlockedNeighbourNode({1, 1}));
  EXPECT_TRUE(map.HasExploredNeighbourNode({1, 1}));
  EXPECT_FLOAT_EQ(map.GetExploredPercentage(), 0.05F);
  // A corner has three cells around it, so the 4 includes the position's own cell.
  EXPECT_EQ(map.GetNeighbourNodes({4, 3}).size(), 4U);
  EXPECT_TRUE(map.IsSideNode({2, 3}));
  EXPECT_FALSE(map.IsSideNode({3, 2}));
}

TEST(ExploreMap, SurvivesWhateverSizeAndCellsTheServerClaims) {
  auto map = Unexplored(2, 2);
  map.xCount = INT_MAX;
  // Row 2 lies past yCount and column -1 before the grid, so neither of these cells nor the null
  // one joins the 2 by 2 block counted below.
  map.mapData.push_back(MakeRef<Cell>(Cell{1, 2}));
  map.mapData.push_back(MakeRef<Cell>(Cell{-1, 0}));
  map.mapData.push_back(nullptr);
  EXPECT_EQ(map.GetNeighbourNodes({0, 1}).size(), 4U);
  EXPECT_FALSE(map.HasBlockedNeighbourNode({INT_MAX, INT_MIN}));
  EXPECT_EQ(ExploreMapObj().GetExploredPercentage(), 0);
}

}  // namespace
}  // namespace wendle
