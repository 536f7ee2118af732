// The grid of cells on which a land is explored.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "base/ref.h"

namespace wendle {

struct ExploreMapNodeObj {
  int xPos = 0;
  int yPos = 0;
  int status = 0;
  std::string dropType;
  std::string itemName;  // under drop type "None", the kind of special that was used up here
  int itemQuantity = 0;
  RECORD_FIELDS(xPos, yPos, status, dropType, itemName, itemQuantity)

  static constexpr int NODE_UNEXPLORED = 0;
  static constexpr int NODE_EXPLORED = 1;
  static constexpr int NODE_BLOCKED = 2;  // revealed, but it can at most be fought
  static constexpr int NODE_PENDING = 3;  // revealed, with an action still open
  static constexpr int CHIMERA_BLOCKING_RADIUS = 1;
  static constexpr int BOSS_CHIMERA_BLOCKING_RADIUS = 2;

  // Lower case, without "_", "-" and spaces: the form in which drop types are compared.
  static std::string Normalize(std::string_view value);

  bool IsUnexplored() const { return status == NODE_UNEXPLORED; }
  bool IsExplored() const { return status == NODE_EXPLORED; }
  bool IsBlocked() const { return status == NODE_BLOCKED; }
  bool IsPendingAction() const { return status == NODE_PENDING; }

  bool HasDropType(std::string_view expected) const;
  bool IsChimera() const { return HasDropType("Chimera"); }
  bool IsTrap() const { return HasDropType("Trap"); }
  bool IsTrapBroken() const { return HasDropType("TrapBroken"); }
  bool IsShrine() const { return HasDropType("Shrine"); }
  bool IsBossChimera() const { return HasDropType("BossChimera") || HasDropType("Boss"); }
  bool IsBossThornberry() const { return HasDropType("BossThornberry"); }
  bool IsBossGhost() const { return HasDropType("BossGhost"); }
  bool IsBoss() const { return IsBossChimera() || IsBossThornberry() || IsBossGhost(); }
  bool IsItemDrop() const { return HasDropType("Item") || HasDropType("Loot"); }
  bool IsDefeatedChimera() const { return IsExplored() && IsChimera(); }
  bool IsSpecialDrop() const { return IsChimera() || IsTrap() || IsTrapBroken() || IsShrine() || IsBoss(); }

  bool BlocksNeighbourNodes() const { return IsBlocked() && (IsChimera() || IsBoss()); }
  int GetBlockingRadius() const;
};

struct ExploreLootObj {
  std::string itemName;
  int quantity = 0;
  RECORD_FIELDS(itemName, quantity)
};

// The cells by position. It stores only those that exist, so the size that the server claims costs no memory.
class ExploreNodeMap {
 public:
  ExploreNodeMap(const std::vector<Ref<ExploreMapNodeObj>>& nodes, int xCount, int yCount);

  // Absent outside the grid and where the server sent no cell.
  Ref<ExploreMapNodeObj> At(std::int64_t x, std::int64_t y) const;
  // The cells at most `radius` columns and rows from `centre`, column by column.
  std::vector<Ref<ExploreMapNodeObj>> Around(const ExploreMapNodeObj& centre, int radius) const;
  int CountUnexplored() const;

 private:
  std::map<std::array<std::int64_t, 2>, Ref<ExploreMapNodeObj>> cells_;
};

struct ExploreMapObj {
  std::vector<Ref<ExploreMapNodeObj>> mapData;
  std::vector<Ref<ExploreLootObj>> lootData;
  int stamina = 0;
  int health = 0;
  int totalStamina = 0;
  int totalHealth = 0;
  int xCount = 0;
  int yCount = 0;
  int turn = 0;
  RECORD_FIELDS(mapData, lootData, stamina, health, totalStamina, totalHealth, xCount, yCount, turn)

  // Built from `mapData` on first use and never again; both hold the same cells.
  const ExploreNodeMap& GetNodeMap() const;
  // From 0 to 1; 0 for a map without cells.
  float GetExploredPercentage() const;
  bool IsFirstTurn() const { return turn <= 0; }
  bool IsSideNode(const ExploreMapNodeObj& node) const;
  // The three-by-three block around `node`, itself included.
  std::vector<Ref<ExploreMapNodeObj>> GetNeighbourNodes(const ExploreMapNodeObj& node) const;
  bool HasExploredNeighbourNode(const ExploreMapNodeObj& node) const;
  // Whether an unbeaten monster or boss covers `node`.
  bool HasBlockedNeighbourNode(const ExploreMapNodeObj& node) const;

 private:
  mutable std::optional<ExploreNodeMap> nodeMap_;
};

}  // namespace wendle
