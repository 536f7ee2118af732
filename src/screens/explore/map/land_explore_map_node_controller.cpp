/*
 * Chooses what one cell of the map shows and whether it can be pressed, and fills the loot rows
 * beside the board. RefreshNode first switches every look off, then picks one from the node's
 * status, its payload and the map's health and stamina. What the node alone does not tell, such as
 * a trap already stepped on, it asks of the map controller. Presses go back to that controller
 * through MoveExplore. Looks that a template lacks are replaced by a picture with a short text.
 */
#include "screens/explore/map/land_explore_map_node_controller.h"

#include <string>

#include "base/format.h"
#include "base/numbers.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/explore/explore_map.h"
#include "engine/motion/tween.h"
#include "engine/routines/routine.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "session/resource_helper.h"

namespace wendle {
namespace {

using Cell = ExploreMapNodeObj;

// The time of one half; a whole turn takes 0.28 seconds.
constexpr float TURN_SECONDS = 0.14f;
constexpr std::string_view ZXP = "ZXP";
constexpr Color USED_TRAP_TINT{0.7f, 0.45f, 0.45f, 1};
constexpr Color ACTIVE_TRAP_TINT{1, 0.35f, 0.25f, 1};
constexpr Color ACTIVE_SHRINE_TINT{0.45f, 1, 0.65f, 1};
constexpr Color USED_SHRINE_TINT{0.55f, 0.75f, 0.6f, 1};
constexpr Color BOSS_TINT{1, 0.28f, 0.12f, 1};
constexpr Color OPENED_CHEST_TINT{0.85f, 0.85f, 0.85f, 1};

bool IsBeatenBossPayload(const Cell& node) {
  return node.HasDropType("None") &&
         (node.itemName == "BossChimera" || node.itemName == "BossThornberry" || node.itemName == "BossGhost");
}

// Half a turn to the edge, the new face, and back.
Routine TurnOverRoutine(Handle<Node> cell) {
  // The handle is tested on every frame because a redraw of the board can destroy the cell in the
  // middle of its turn.
  for (Tween tween(TURN_SECONDS, Ease::InQuad); cell && tween.Step(); co_await NextFrame()) {
    cell->SetScale(Vec2{1 - tween.Value(), 1});
  }
  for (Tween tween(TURN_SECONDS, Ease::OutBack); cell && tween.Step(); co_await NextFrame()) {
    cell->SetScale(Vec2{tween.Value(), 1});
  }
}

}  // namespace

// Shards, gems and ZXP are looked up by name; other names go through the item catalogue. An empty
// name returns early with no sprite.
std::string LootSpriteOf(std::string_view itemName) {
  if (itemName == "Shard" || itemName == "Gem" || itemName == ZXP) return ResourceHelper::LoadItemSprite(itemName);
  if (itemName.empty()) return "";
  return ResourceHelper::LoadItemSprite(ZiboDatabaseHelper::GetItemBaseByName(std::string(itemName)));
}

// 2500 shards read "2K", as the division drops the rest, and 999 are written out in full. Ordinary
// items carry a prefix, so three of them read "x3".
std::string LootQuantityText(std::string_view itemName, int quantity) {
  // Thousands are shortened, but a smaller amount would read as none.
  if (itemName == "Shard" && quantity >= 1000) return std::to_string(quantity / 1000) + "K";
  if (itemName == "Shard" || itemName == "Gem" || itemName == ZXP) return FormatCount(quantity);
  return "x" + FormatCount(quantity);
}

void LandExploreMapNodeController::SetMapNode(LandExploreMapController& screen, Ref<ExploreMapNodeObj> node,
                                              Ref<ExploreMapObj> map) {
  landExploreMapController_ = screen;
  mapNodeRef_ = std::move(node);
  mapRef_ = std::move(map);
  // No status has been shown yet, so the first refresh draws the cell without turning it over.
  shownStatus_ = -1;
  RefreshNode();
}

// ResetNodeRoots hides exactly these. A look left out of the list would stay visible beneath the
// next one, and the array's size has to grow with it. Entries may be null where a template lacks
// the look.
std::array<Node*, 13> LandExploreMapNodeController::Looks() const {
  return {lockRoot,
          exploreRoot,
          blockedExploreRoot,
          revealedLootRoot,
          revealedChimeraRoot,
          revealedBossChimeraRoot,
          revealedBossThornberryRoot,
          revealedBossGhostRoot,
          revealedActiveTrapRoot,
          revealedVisitedTrapRoot,
          revealedActiveShrineRoot,
          revealedBlockedActiveShrineRoot,
          revealedVisitedShrineRoot};
}

void LandExploreMapNodeController::CacheTemplateLook() {
  // Runs once, before the first change to the pictures. A later reading would take a boss's red or
  // a trap's tint for the template's own colour.
  if (hasCachedPresentation_) return;
  hasCachedPresentation_ = true;
  if (lootImage) {
    defaultLootSprite_ = lootImage->Path();
    defaultLootColor_ = lootImage->GetColor();
  }
  if (revealedChimeraImage) defaultChimeraColor_ = revealedChimeraImage->GetColor();
}

void LandExploreMapNodeController::ResetNodeRoots() {
  CacheTemplateLook();
  for (Node* look : Looks()) {
    if (look) look->SetActive(false);
  }
  // Unpressable is the starting point, and only Show turns presses on. Loot, traps and beaten
  // monsters never call it, so they stay unpressable at full or used opacity.
  rootCanvasGroup->interactable = false;
  rootCanvasGroup->alpha = 1;
  if (lootImage) lootImage->SetPath(defaultLootSprite_).SetColor(defaultLootColor_);
  if (revealedChimeraImage) revealedChimeraImage->SetColor(defaultChimeraColor_);
}

// On: pressable and clear. Off: neither.
void LandExploreMapNodeController::Show(Node* look, bool on) {
  if (look) look->SetActive(true);
  rootCanvasGroup->interactable = on;
  rootCanvasGroup->alpha = on ? 1 : OffAlpha;
}

void LandExploreMapNodeController::RefreshNode() {
  ResetNodeRoots();
  if (!mapRef_ || !mapNodeRef_) return;
  const Cell& node = *mapNodeRef_;
  const ExploreMapObj& map = *mapRef_;
  // A step needs both health and stamina, a fight only health. With health 2 and stamina 0 the
  // unexplored cells fade, while a revealed monster can still be pressed.
  const bool canExplore = map.health > 0 && map.stamina > 0;
  if (node.IsUnexplored()) {
    ShowUnexplored(node, map, canExplore);
  } else if (node.IsBlocked()) {
    ShowBlocked(node, map.health > 0);
  } else {
    // A shrine still waiting to be used stays pressable at zero health, when everything else on
    // the map is shut.
    const bool unusedShrine = node.IsPendingAction() && node.IsShrine() && landExploreMapController_ &&
                              !landExploreMapController_->IsShrineVisited(node);
    ShowRevealed(node, map.health > 0 || unusedShrine);
  }
  // Compares with what this cell last showed, as the node already holds its new status. The old
  // value is therefore overwritten only after the test.
  if (shownStatus_ == Cell::NODE_UNEXPLORED && !node.IsUnexplored()) TurnOver();
  shownStatus_ = node.status;
}

void LandExploreMapNodeController::ShowUnexplored(const Cell& node, const ExploreMapObj& map, bool canExplore) {
  // Comes before the neighbour test: on the first turn nothing has been explored yet, and the side
  // cells would otherwise all be locked.
  if (map.IsFirstTurn() && map.IsSideNode(node)) return Show(exploreRoot, canExplore);
  // A locked cell still takes a press, so that the creature can say why nothing happens.
  if (!map.HasExploredNeighbourNode(node)) return Show(lockRoot, canExplore);
  // A blocked neighbour changes the look only; the cell stays as pressable as any other open one.
  Show(map.HasBlockedNeighbourNode(node) ? blockedExploreRoot : exploreRoot, canExplore);
}

void LandExploreMapNodeController::ShowBlocked(const Cell& node, bool canResolve) {
  if (node.IsBoss()) {
    Node* look = node.IsBossGhost()        ? revealedBossGhostRoot
                 : node.IsBossThornberry() ? revealedBossThornberryRoot
                                           : revealedBossChimeraRoot;
    if (look) return Show(look, canResolve);
    // A template without the boss's own look shows a monster in the boss's red.
    if (revealedChimeraImage) revealedChimeraImage->SetColor(BOSS_TINT);
    return Show(revealedChimeraRoot, canResolve);
  }
  Show(node.IsChimera() ? revealedChimeraRoot : blockedExploreRoot, canResolve);
}

// The order of the cases matters, because each returns and a node is judged by the first that
// fits. The value canResolve counts only for unused shrines, bosses and monsters.
void LandExploreMapNodeController::ShowRevealed(const Cell& node, bool canResolve) {
  auto& screen = landExploreMapController_;
  // A look the template lacks falls back to the badge with an effect picture.
  const auto setUsed = [this](Node* look, std::string_view effect, Color tint) {
    if (look) {
      look->SetActive(true);
    } else {
      SetSpecialBadge(ResourceHelper::LoadEffectSprite(effect), "USED", tint);
    }
    rootCanvasGroup->alpha = UsedAlpha;
  };
  if (node.IsDefeatedChimera()) {
    // An amount stored on the node wins over the general one: a node holding 15 ZXP shows 15, one
    // without shows the controller's ZxpPerChimera, or 0 with no controller.
    const bool carriesZxp = node.itemName == ZXP && node.itemQuantity > 0;
    const int zxp = carriesZxp ? node.itemQuantity : (screen ? screen->ZxpPerChimera() : 0);
    return SetSpecialBadge(ResourceHelper::LoadItemSprite(ZXP), FormatCount(zxp));
  }
  if (node.IsItemDrop())
    return SetSpecialBadge(LootSpriteOf(node.itemName), LootQuantityText(node.itemName, node.itemQuantity));
  // A spent trap may be known from its node or, while the node still reads as a trap, only from
  // the controller's memory of the step. Either way it gets the used look.
  const bool trapPayload = node.IsTrapBroken() || (node.HasDropType("None") && node.itemName == "Trap");
  if (node.IsTrap() || trapPayload) {
    if (trapPayload || (screen && screen->IsTrapStepped(node))) {
      return setUsed(revealedVisitedTrapRoot, "StealHealth", USED_TRAP_TINT);
    }
    if (revealedActiveTrapRoot) return revealedActiveTrapRoot->SetActive(true);
    return SetSpecialBadge(ResourceHelper::LoadEffectSprite("StealHealth"), "-1", ACTIVE_TRAP_TINT);
  }
  if (node.IsShrine()) {
    if (!node.IsPendingAction() || (screen && screen->IsShrineVisited(node))) {
      return setUsed(revealedVisitedShrineRoot, "Heal", USED_SHRINE_TINT);
    }
    Node* look = IsBlockedByChimeraNeighbour() ? revealedBlockedActiveShrineRoot : revealedActiveShrineRoot;
    // Show is still called with a null look, since it also sets the cell's presses and opacity,
    // which the badge leaves alone.
    if (!look) SetSpecialBadge(ResourceHelper::LoadEffectSprite("Heal"), "+2", ACTIVE_SHRINE_TINT);
    return Show(look, canResolve);
  }
  if (node.IsBoss() || node.IsChimera()) return ShowBlocked(node, canResolve);
  if (node.HasDropType("None") && node.itemName == "Shrine") {
    return setUsed(revealedVisitedShrineRoot, "Heal", USED_SHRINE_TINT);
  }
  // The boss's name stays on the node after its type has become "None", and that pair is what
  // marks an opened chest.
  if (IsBeatenBossPayload(node)) {
    SetSpecialBadge(ResourceHelper::LoadItemSprite("MetaChest"), "OPEN", OPENED_CHEST_TINT);
    rootCanvasGroup->alpha = UsedAlpha;
  }
}

void LandExploreMapNodeController::SetSpecialBadge(std::string_view picture, std::string_view label,
                                                   std::optional<Color> tint) {
  revealedLootRoot->SetActive(true);
  // The template's colour is put back before the tint, so a badge without a tint never inherits
  // the previous one. An empty picture falls back to the template's sprite.
  lootImage->SetPath(picture.empty() ? std::string_view(defaultLootSprite_) : picture).SetColor(defaultLootColor_);
  if (tint) lootImage->SetColor(*tint);
  lootQuantityText->SetText(label);
}

void LandExploreMapNodeController::LockNode() {
  // Leaves the opacity alone, so the cell looks the same while locked; the next RefreshNode
  // decides anew whether it takes presses.
  if (rootCanvasGroup->interactable) rootCanvasGroup->interactable = false;
}

void LandExploreMapNodeController::MoveExplore() {
  if (landExploreMapController_) landExploreMapController_->MoveExplore(*this);
}

bool LandExploreMapNodeController::IsBlockedByChimeraNeighbour() const {
  return mapRef_ && mapNodeRef_ && mapRef_->HasBlockedNeighbourNode(*mapNodeRef_);
}

void LandExploreMapNodeController::TurnOver() { StartRoutine(TurnOverRoutine(GetNode())); }

void LandExploreLootNodeController::SetLoot(Ref<ExploreLootObj> loot) {
  exploreLootRef_ = std::move(loot);
  const std::string sprite = LootSpriteOf(exploreLootRef_->itemName);
  // With no sprite found, the row keeps the picture it already has.
  if (!sprite.empty()) lootImage->SetPath(sprite);
  lootQuantityText->SetText(LootQuantityText(exploreLootRef_->itemName, exploreLootRef_->quantity));
}

void LandExploreLootNodeController::AddLoot(int quantity) {
  // SetLoot must have run before, as the record is used without a check. The sum stops at the
  // largest value instead of wrapping round to a negative amount.
  exploreLootRef_->quantity = SaturatingAdd(exploreLootRef_->quantity, quantity);
  lootQuantityText->SetText(LootQuantityText(exploreLootRef_->itemName, exploreLootRef_->quantity));
}

}  // namespace wendle
