// One cell of the exploration map: picks its look from the cell's record, and sends a press to the map as a move.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class FadeGroup;
class Label;
class LandExploreMapController;
class Picture;
struct ExploreMapNodeObj;
struct ExploreMapObj;

class LandExploreMapNodeController final : public Component {
 public:
  static constexpr float OffAlpha = 0.6f;
  static constexpr float UsedAlpha = 0.8f;

  Node* lockRoot = nullptr;
  Node* exploreRoot = nullptr;
  Node* blockedExploreRoot = nullptr;
  Node* revealedLootRoot = nullptr;
  Picture* lootImage = nullptr;
  Label* lootQuantityText = nullptr;
  Node* revealedChimeraRoot = nullptr;
  Picture* revealedChimeraImage = nullptr;
  Node* revealedBossChimeraRoot = nullptr;
  Node* revealedBossThornberryRoot = nullptr;
  Node* revealedBossGhostRoot = nullptr;
  Node* revealedActiveTrapRoot = nullptr;
  Node* revealedVisitedTrapRoot = nullptr;
  Node* revealedActiveShrineRoot = nullptr;
  Node* revealedBlockedActiveShrineRoot = nullptr;
  Node* revealedVisitedShrineRoot = nullptr;
  FadeGroup* rootCanvasGroup = nullptr;

  void SetMapNode(LandExploreMapController& screen, Ref<ExploreMapNodeObj> node, Ref<ExploreMapObj> map);
  void RefreshNode();
  void LockNode();
  void MoveExplore();

  const Ref<ExploreMapNodeObj>& MapNode() const { return mapNodeRef_; }
  const Ref<ExploreMapObj>& Map() const { return mapRef_; }
  bool IsBlockedByChimeraNeighbour() const;

 private:
  std::array<Node*, 13> Looks() const;
  void ResetNodeRoots();
  void Show(Node* look, bool on);
  void ShowUnexplored(const ExploreMapNodeObj& node, const ExploreMapObj& map, bool canExplore);
  void ShowRevealed(const ExploreMapNodeObj& node, bool canResolve);
  void ShowBlocked(const ExploreMapNodeObj& node, bool canResolve);
  void SetSpecialBadge(std::string_view picture, std::string_view label, std::optional<Color> tint = {});
  void CacheTemplateLook();
  void TurnOver();

  Handle<LandExploreMapController> landExploreMapController_;
  Ref<ExploreMapNodeObj> mapNodeRef_;
  Ref<ExploreMapObj> mapRef_;
  int shownStatus_ = -1;
  // What the template's badge and monster look show before any cell dresses them.
  bool hasCachedPresentation_ = false;
  std::string defaultLootSprite_;
  Color defaultLootColor_{1, 1, 1, 1};
  Color defaultChimeraColor_{1, 1, 1, 1};
};

// A line of the loot gathered on the map: the item's picture and its amount.
class LandExploreLootNodeController final : public Component {
 public:
  Picture* lootImage = nullptr;
  Label* lootQuantityText = nullptr;

  void SetLoot(Ref<struct ExploreLootObj> loot);
  void AddLoot(int quantity);
  const Ref<ExploreLootObj>& Loot() const { return exploreLootRef_; }

 private:
  Ref<ExploreLootObj> exploreLootRef_;
};

// The picture and the amount by which a cell's badge and a loot line show an item.
std::string LootSpriteOf(std::string_view itemName);
std::string LootQuantityText(std::string_view itemName, int quantity);

}  // namespace wendle
