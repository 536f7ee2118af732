// The walker's moves, and how the server's answer to one is merged into the map.
#include <algorithm>

#include "api/api_helper.h"
#include "data/records/explore/scout_session.h"
#include "engine/ui/picture.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/map/land_explore_map_node_controller.h"
#include "screens/explore/map/map_pieces.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

using Cell = ExploreMapNodeObj;

constexpr std::string_view LOCKED_AREA = "This area is locked.";

bool HasItemName(const Cell& node, std::string_view name) { return !node.itemName.empty() && node.itemName == name; }
bool IsVisitedTrapPayload(const Cell& node) {
  return node.IsTrapBroken() || (node.HasDropType("None") && HasItemName(node, "Trap"));
}
bool IsVisitedShrinePayload(const Cell& node) { return node.HasDropType("None") && HasItemName(node, "Shrine"); }

// The third boss kind is not among them: the server sends its chest as a plain drop.
bool IsBossDropType(std::string_view normalised) {
  return normalised == "boss" || normalised == "bosschimera" || normalised == "bossthornberry";
}

bool IsBossFightBlockedByHealth(const Cell& node, const ExploreMapObj& map) {
  return node.IsBoss() && !node.IsUnexplored() && map.health < LandExploreMapController::BossChimeraRequiredHealth;
}

int CountBlocked(const ExploreMapObj& map) {
  return static_cast<int>(
      std::ranges::count_if(map.mapData, [](const auto& cell) { return cell && cell->IsBlocked(); }));
}

}  // namespace

struct LandExploreMapController::MergeOutcome {
  PendingMove sent;
  int healthLost = 0;
  int tilesExplored = 0;
  bool unblocked = false, trapHit = false, shrineUsed = false, bossRevealed = false, bossDefeated = false;
  bool monsterMet = false, treasureFound = false, monsterBeaten = false, bossChest = false;
  bool unlocked = false;

  // The clicked cell was revealed when it was sent: explored, blocked or pending.
  bool PendingResolve() const { return sent.status >= Cell::NODE_EXPLORED && sent.status <= Cell::NODE_PENDING; }
  bool IsPendingDropType(std::string_view type) const {
    const std::string given = Cell::Normalize(type);
    if (IsBossDropType(given)) return IsBossDropType(Cell::Normalize(sent.dropType));
    return given == Cell::Normalize(sent.dropType);
  }
  bool IsClicked(const Cell& node) const { return node.xPos == sent.x && node.yPos == sent.y; }
};

bool LandExploreMapController::IsTrapStepped(const ExploreMapNodeObj& node) const {
  return steppedTrapNodeKeys_.contains(GetMapNodeKey(node)) || IsVisitedTrapPayload(node);
}

bool LandExploreMapController::IsShrineVisited(const ExploreMapNodeObj& node) const {
  return (node.IsExplored() && node.IsShrine()) || visitedShrineNodeKeys_.contains(GetMapNodeKey(node)) ||
         IsVisitedShrinePayload(node);
}

bool LandExploreMapController::IsLockedMove(const LandExploreMapNodeController& cell) const {
  const auto& node = cell.MapNode();
  const auto& map = cell.Map();
  if (!node || !map) return true;
  if (node->IsBlocked()) return !node->IsChimera() && !node->IsBoss();
  if (!node->IsUnexplored()) return false;
  if (map->IsFirstTurn() && map->IsSideNode(*node)) return false;
  return !map->HasExploredNeighbourNode(*node) || map->HasBlockedNeighbourNode(*node);
}

void LandExploreMapController::MoveExplore(LandExploreMapNodeController& cell) {
  PlayClick();
  const Ref<Cell> node = cell.MapNode();
  if (!node) return IdleAnimationWithFeedback(LOCKED_AREA);
  const bool usedUp =
      node->IsTrap() || node->IsShrine() || IsVisitedTrapPayload(*node) || IsVisitedShrinePayload(*node);
  if (node->IsExplored() && usedUp) return;
  if (IsLockedMove(cell)) return IdleAnimationWithFeedback(LOCKED_AREA);
  const ExploreMapObj& map = cell.Map() ? *cell.Map() : *exploreMap_;
  if (IsBossFightBlockedByHealth(*node, map)) return IdleAnimationWithFeedback(BossChimeraHealthWarning);
  if (!session_ || !session_->exploreSession) return IdleAnimationWithFeedback(LOCKED_AREA);

  pending_ = {.status = node->status, .dropType = node->dropType, .x = node->xPos, .y = node->yPos};
  const bool fights = (node->IsChimera() || node->IsBoss()) && !node->IsUnexplored();
  fights ? AttackChimeraAnimation() : MoveExploreAnimation();
  WalkTo(*this, *walkerRoot, cell.GetNode());
  LockMap();
  MoveExploreRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                  .exploreSessionId = session_->exploreSession->id,
                  .xPos = node->xPos,
                  .yPos = node->yPos};
  // A step shows in the account's tallies of stamina, hearts and tiles; the cell itself only in the map.
  ServerAction(*lobby, this, ExploreMoveRequestKey, &APIHelper::moveExploreResponse)
      .WithoutClick()
      .Call(APIHelper::MoveExplore, request)
      .RequireData(
          [](const MoveExploreResponseData& data) { return data.exploreSession && data.exploreSession->cachedData; })
      .Touches(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Explore, [this] { ReloadMap(); })
      .Then([this, sentFor = exploreMap_, sent = pending_](const MoveExploreResponse& reply) {
        // The screen shows another exploration now: this reply is not about anything on it.
        if (sentFor == exploreMap_) ApplyMove(*reply.data, sent);
      })
      // The session's row beneath the map shows the walker's strength as the map now holds it.
      .Show([this] { landExploreController->RefreshLandExplore(); })
      // The walker never left: it stands and speaks as on the map's opening.
      .OnFailure([this, sentFor = exploreMap_] {
        if (sentFor != exploreMap_) return;
        ClearPendingMove();
        RefreshMap();
        PlaceWalker();
        IdleAnimationWithExplore();
      })
      .Run();
}

void LandExploreMapController::ApplyMove(const MoveExploreResponseData& reply, PendingMove sent) {
  const Ref<ExploreSessionObj> replySession = reply.exploreSession;
  const ExploreMapObj& replyMap = *replySession->cachedData;
  if (session_ && session_->exploreSession) session_->exploreSession = replySession;

  ExploreMapObj& map = *exploreMap_;
  const int oldStamina = map.stamina;
  const int oldHealth = map.health;
  const int oldBlocked = CountBlocked(map);
  map.turn = replyMap.turn;
  map.stamina = replyMap.stamina;
  map.health = replyMap.health;

  MergeOutcome outcome{.sent = std::move(sent), .healthLost = std::max(0, oldHealth - map.health)};
  for (const auto& node : reply.nodesExplored) {
    if (node) MergeNode(*node, outcome);
  }
  replySession->cachedData = exploreMap_;
  outcome.unlocked = CountBlocked(map) < oldBlocked || outcome.unblocked;

  const int staminaUsed = std::max(0, oldStamina - map.stamina);
  if (staminaUsed > 0) ZiboSessionHelper::UpdateStaminaUsed(staminaUsed);
  if (outcome.healthLost > 0) ZiboSessionHelper::UpdateHeartUsed(outcome.healthLost);
  if (outcome.tilesExplored > 0) ZiboSessionHelper::UpdateTilesExplored(outcome.tilesExplored);
  if (staminaUsed > 0 || outcome.healthLost > 0 || outcome.tilesExplored > 0) lobby->RefreshUi(LobbyUiScope::Quests);

  React(outcome);
  if (map.health != oldHealth) ShowHearts(*walkerRoot, map.health - oldHealth);
  UpdateStats();
  RefreshMap();
  RefreshHarvestButton();
  ClearPendingMove();
}

void LandExploreMapController::MergeNode(const ExploreMapNodeObj& sent, MergeOutcome& outcome) {
  LandExploreMapNodeController* cell = CellAt(sent.xPos, sent.yPos);
  if (!cell || !cell->MapNode()) return;
  Cell& node = *cell->MapNode();
  const bool wasUnexplored = node.IsUnexplored();
  const bool wasBlocked = node.IsBlocked();
  const bool wasTrap = node.IsTrap();
  const bool wasShrine = node.IsShrine();
  const bool clicked = outcome.IsClicked(node);
  node.status = sent.status;
  node.dropType = sent.dropType;
  node.itemName = sent.itemName;
  node.itemQuantity = sent.itemQuantity;

  const bool resolved = clicked && outcome.PendingResolve();
  if (resolved && node.IsExplored()) {
    if (outcome.IsPendingDropType("Chimera") && node.IsChimera()) {
      node = {.xPos = node.xPos,
              .yPos = node.yPos,
              .status = node.status,
              .dropType = "Item",
              .itemName = "ZXP",
              .itemQuantity = ZxpPerChimera()};
    } else if (outcome.IsPendingDropType("Boss") && node.IsBoss() && !node.itemName.empty()) {
      node.dropType = "Item";
    }
  }
  if (wasUnexplored && !node.IsUnexplored()) ++outcome.tilesExplored;
  if (wasBlocked && !node.IsBlocked()) outcome.unblocked = true;
  const bool isTrap = wasTrap || node.IsTrap() || IsVisitedTrapPayload(node) || outcome.IsPendingDropType("Trap");
  if (clicked && outcome.healthLost >= 1 && isTrap) {
    steppedTrapNodeKeys_.insert(GetMapNodeKey(node));
    node.dropType = "TrapBroken";
    node.itemName.clear();
    outcome.trapHit = true;
  }
  const bool isShrine =
      wasShrine || node.IsShrine() || IsVisitedShrinePayload(node) || outcome.IsPendingDropType("Shrine");
  if (resolved && isShrine) {
    visitedShrineNodeKeys_.insert(GetMapNodeKey(node));
    node.status = Cell::NODE_EXPLORED;
    node.dropType = "None";
    node.itemName = "Shrine";
    outcome.shrineUsed = true;
  }
  if (wasUnexplored && node.IsBoss() && !node.IsUnexplored()) outcome.bossRevealed = true;
  if (resolved && outcome.IsPendingDropType("Boss")) outcome.bossDefeated = node.IsExplored();
  if (node.IsChimera() && (node.IsBlocked() || (wasUnexplored && node.IsExplored()))) {
    outcome.monsterMet = true;
    return;
  }
  if (!node.IsItemDrop()) return;
  AddLoot(node, &cell->GetNode());
  outcome.treasureFound = true;
  if (resolved && outcome.IsPendingDropType("Chimera") && !node.itemName.empty()) {
    outcome.monsterBeaten = node.itemName == "ZXP";
  }
  if (resolved && outcome.IsPendingDropType("Boss")) outcome.bossChest = true;
}

void LandExploreMapController::AddLoot(const ExploreMapNodeObj& node, Node* from) {
  if (node.IsItemDrop()) {
    if (!node.itemName.empty()) MergeLoot(node.itemName, node.itemQuantity, from);
  } else if (node.IsChimera()) {
    MergeLoot("ZXP", ZxpPerChimera(), from);
  }
}

void LandExploreMapController::MergeLoot(const std::string& itemName, int quantity, Node* from) {
  Handle<LandExploreLootNodeController> target;
  for (const auto& row : lootRows_) {
    if (!row || row->Loot()->itemName != itemName) continue;
    row->AddLoot(quantity);
    target = row;
  }
  if (!target) {
    const auto loot = MakeRef<ExploreLootObj>(ExploreLootObj{itemName, quantity});
    exploreMap_->lootData.push_back(loot);
    LandExploreLootNodeController& row = lootNodeContentRoot->Spawn(BuildExploreLootRow);
    row.SetLoot(loot);
    lootRows_.emplace_back(row);
    target = row;
  }
  if (from) FlyLoot(*this, *landExploreMapPanel, *from, target->GetNode(), target->lootImage->Path());
}

void LandExploreMapController::React(const MergeOutcome& outcome) {
  const ExploreMapObj& map = *exploreMap_;
  if (outcome.trapHit) return IdleAnimationWithTrapDamage(outcome.healthLost);
  if (outcome.shrineUsed) return IdleAnimationWithShrineRecovery(0);
  if (outcome.bossChest) return IdleAnimationWithBossChestReward(outcome.unlocked);
  if (outcome.bossDefeated) return IdleAnimationWithBossDefeat(outcome.unlocked);
  if (outcome.bossRevealed) return IdleAnimationWithFeedback("YIKES! Should we run???");
  if (outcome.unlocked) return IdleAnimationWithFeedback("The path is open!");
  if (map.health <= 0) return IdleAnimationWithFeedback("I'm hurt, let's harvest and leave.");
  if (map.stamina <= 0) return IdleAnimationWithFeedback("I'm tired, let's harvest and leave.");
  if (outcome.monsterMet) return IdleAnimationWithFeedback("Watch out!");
  if (outcome.monsterBeaten) return IdleAnimationWithFeedback("That was easy!");
  if (outcome.treasureFound) return IdleAnimationWithFeedback("Look what I found!");
  IdleAnimationWithFeedback("Hmm.. nothing");
}

}  // namespace wendle
