// The walker's moves, and how the server's answer to one is merged into the map.
#include <algorithm>

#include "api/api_helper.h"
#include "base/numbers.h"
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

// A cell without an item name matches nothing.
bool HasItemName(const Cell& node, std::string_view name) { return !node.itemName.empty() && node.itemName == name; }
// A used trap comes in two forms: marked as broken, or with the drop type None and only the item
// name left to tell what it was.
bool IsVisitedTrapPayload(const Cell& node) {
  return node.IsTrapBroken() || (node.HasDropType("None") && HasItemName(node, "Trap"));
}
bool IsVisitedShrinePayload(const Cell& node) { return node.HasDropType("None") && HasItemName(node, "Shrine"); }

// The third boss kind is not among them: the server sends its chest as a plain drop.
bool IsBossDropType(std::string_view normalised) {
  return normalised == "boss" || normalised == "bosschimera" || normalised == "bossthornberry";
}

// An unexplored boss is never held back, so the refusal can't reveal what lies under the cell.
bool IsBossFightBlockedByHealth(const Cell& node, const ExploreMapObj& map) {
  return node.IsBoss() && !node.IsUnexplored() && map.health < LandExploreMapController::BossChimeraRequiredHealth;
}

// ReactionTo compares this count with the one taken before the step, to see whether a path has
// opened.
int CountBlocked(const ExploreMapObj& map) {
  return static_cast<int>(
      std::ranges::count_if(map.mapData, [](const auto& cell) { return cell && cell->IsBlocked(); }));
}

// Relies on the order of the status constants: everything from NODE_EXPLORED up to and including
// NODE_PENDING passes, so a new status placed between them would pass too.
bool IsPendingResolve(int status) { return status >= Cell::NODE_EXPLORED && status <= Cell::NODE_PENDING; }

// All boss names count as one kind: asking for "Boss" matches a cell sent as a boss chimera. Other
// types must be equal once normalised.
bool IsDropType(std::string_view type, std::string_view sentType) {
  const std::string given = Cell::Normalize(type);
  if (IsBossDropType(given)) return IsBossDropType(Cell::Normalize(sentType));
  return given == Cell::Normalize(sentType);
}

// Leaves the position out, as the caller has already paired the cells by place.
bool SameContents(const Cell& one, const Cell& other) {
  return one.status == other.status && one.dropType == other.dropType && one.itemName == other.itemName &&
         one.itemQuantity == other.itemQuantity;
}

// What a cell holds for the walker to take: a drop, or the experience of a monster beaten, which the server leaves on
// the monster's cell and a reply's merge turns into a drop.
bool IsFind(const Cell& node) { return node.IsItemDrop() || (node.IsDefeatedChimera() && !node.itemName.empty()); }

}  // namespace

// What MergeNode needs to know about the whole step while it works through the reply cell by cell.
// The health lost is fixed before the first cell, and the explored tiles are counted along the
// way. The sent move keeps the clicked cell's old status and type, which the merge overwrites.
struct LandExploreMapController::MergeOutcome {
  PendingMove sent;
  int healthLost = 0;
  int tilesExplored = 0;

  // The clicked cell was revealed when it was sent: explored, blocked or pending.
  bool PendingResolve() const { return IsPendingResolve(sent.status); }
  bool IsPendingDropType(std::string_view type) const { return IsDropType(type, sent.dropType); }
  bool IsClicked(const Cell& node) const { return node.xPos == sent.x && node.yPos == sent.y; }
};

// The map as a step was sent from: its cells and loot are copies, which the reply's merge leaves as they were.
struct LandExploreMapController::StepBefore {
  // The clicked cell as it stood when pressed, so later checks still know whether it was a trap, a
  // shrine or a monster.
  PendingMove sent;
  std::string exploration;
  int health = 0;
  int blocked = 0;
  std::vector<Cell> cells;
  std::vector<ExploreLootObj> loot;

  // Returns null when no cell had that place. The pointer leads into the vector, so it holds only
  // as long as cells is not changed.
  const Cell* CellAt(int x, int y) const {
    const auto found = std::ranges::find_if(cells, [&](const Cell& cell) { return cell.xPos == x && cell.yPos == y; });
    return found == cells.end() ? nullptr : &*found;
  }
  // Adds up every row of the same name, so rows of 3 and 4 count as 7, and an item not yet held
  // counts as 0.
  int LootOf(const std::string& itemName) const {
    int held = 0;
    for (const ExploreLootObj& row : loot) {
      if (row.itemName == itemName) held = SaturatingAdd(held, row.quantity);
    }
    return held;
  }
};

// What the walker says of a step, told from the map before it and the map after it.
struct LandExploreMapController::Reaction {
  // Several of these can be true after one step; React decides which one the walker speaks of.
  int healthLost = 0;
  bool unlocked = false, trapHit = false, shrineUsed = false, bossRevealed = false, bossDefeated = false;
  bool monsterMet = false, treasureFound = false, monsterBeaten = false, bossChest = false;
};

// The key set remembers traps sprung on this screen, and the payload check recognises those the
// record itself already shows as used.
bool LandExploreMapController::IsTrapStepped(const ExploreMapNodeObj& node) const {
  return steppedTrapNodeKeys_.contains(GetMapNodeKey(node)) || IsVisitedTrapPayload(node);
}

// An explored shrine counts as visited even without a remembered key or a rewritten record.
bool LandExploreMapController::IsShrineVisited(const ExploreMapNodeObj& node) const {
  return (node.IsExplored() && node.IsShrine()) || visitedShrineNodeKeys_.contains(GetMapNodeKey(node)) ||
         IsVisitedShrinePayload(node);
}

// Tells whether a press must be refused for the cell's place on the map. Hearts are not considered
// here; MoveExplore checks those separately.
bool LandExploreMapController::IsLockedMove(const LandExploreMapNodeController& cell) const {
  const auto& node = cell.MapNode();
  const auto& map = cell.Map();
  if (!node || !map) return true;
  // A blocked cell can still be pressed if a monster or boss stands on it, because fighting it is
  // the move.
  if (node->IsBlocked()) return !node->IsChimera() && !node->IsBoss();
  if (!node->IsUnexplored()) return false;
  // The first step has no explored neighbour to start from, so any side cell will do. This has to
  // come before the neighbour test, which would otherwise refuse every opening move.
  if (map->IsFirstTurn() && map->IsSideNode(*node)) return false;
  // From then on, an unexplored cell needs an explored neighbour and must have no blocked one: a
  // single blocked cell beside it keeps it shut.
  return !map->HasExploredNeighbourNode(*node) || map->HasBlockedNeighbourNode(*node);
}

// Checks the press, starts the motion at once and then sends the move. The map's data is not
// touched until the reply arrives; ApplyMove then merges it and SettleMove shows the result.
void LandExploreMapController::MoveExplore(LandExploreMapNodeController& cell) {
  PlayClick();
  const Ref<Cell> node = cell.MapNode();
  if (!node) return IdleAnimationWithFeedback(LOCKED_AREA);
  const bool usedUp =
      node->IsTrap() || node->IsShrine() || IsVisitedTrapPayload(*node) || IsVisitedShrinePayload(*node);
  // Pressing a used trap or shrine is ignored without a word, whereas a locked cell gets an
  // answer. This comes before the lock test so that the two stay apart.
  if (node->IsExplored() && usedUp) return;
  if (IsLockedMove(cell)) return IdleAnimationWithFeedback(LOCKED_AREA);
  const ExploreMapObj& map = cell.Map() ? *cell.Map() : *exploreMap_;
  if (IsBossFightBlockedByHealth(*node, map)) return IdleAnimationWithFeedback(BossChimeraHealthWarning);
  if (!session_ || !session_->exploreSession) return IdleAnimationWithFeedback(LOCKED_AREA);

  // Copied out of the cell, because the merge writes the reply over the very record that was
  // pressed.
  pending_ = {.status = node->status, .dropType = node->dropType, .x = node->xPos, .y = node->yPos};
  // An unexplored monster or boss gets the plain walking animation, so the motion doesn't give
  // away what is there.
  const bool fights = (node->IsChimera() || node->IsBoss()) && !node->IsUnexplored();
  fights ? AttackChimeraAnimation() : MoveExploreAnimation();
  WalkTo(*this, *walkerRoot, cell.GetNode());
  LockMap();
  MoveExploreRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                  .exploreSessionId = session_->exploreSession->id,
                  .xPos = node->xPos,
                  .yPos = node->yPos};
  // The snapshot must be taken before the request goes out, since the merge alters exploreMap_ in
  // place. It is moved into the settling step, which compares the map with it.
  StepBefore before{.sent = pending_,
                    .exploration = session_->exploreSession->id,
                    .health = exploreMap_->health,
                    .blocked = CountBlocked(*exploreMap_)};
  // Copies the cells themselves and not their refs; shared refs would change together with the map
  // and every comparison would come out equal.
  for (const auto& held : exploreMap_->mapData) {
    if (held) before.cells.push_back(*held);
  }
  for (const auto& row : exploreMap_->lootData) {
    if (row) before.loot.push_back(*row);
  }
  // A step shows in the account's tallies of stamina, hearts and tiles, and in the map, which only the sessions carry:
  // a shrine's rest may change no tally at all.
  ServerAction(*lobby, this, ExploreMoveRequestKey, &APIHelper::moveExploreResponse)
      .WithoutClick()
      .Call(APIHelper::MoveExplore, request)
      .RequireData(
          [](const MoveExploreResponseData& data) { return data.exploreSession && data.exploreSession->cachedData; })
      .Touches(LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Explore,
               [this, sessionId = session_->id] { landExploreController->ShowReloadedMap(sessionId); })
      .TouchesList(landExploreController->MapShown(before.exploration))
      .Then([this, sentFor = exploreMap_, sent = pending_](const MoveExploreResponse& reply) {
        // The screen shows another exploration now: this reply is not about anything on it.
        if (sentFor == exploreMap_) ApplyMove(*reply.data, sent);
      })
      .Show([this, before = std::move(before)] { SettleMove(before); })
      // The session's row beneath the map shows the walker's strength as the map now holds it.
      .Show([this] { landExploreController->RefreshLandExplore(); })
      // The walker never left: it stands and speaks as on the map's opening.
      .OnFailure([this, sentFor = exploreMap_] {
        // The failure concerns only the map it was sent for; if the screen shows another by now,
        // its walker and pending move are left alone.
        if (sentFor != exploreMap_) return;
        // The walker has already hopped towards the cell, so after the pending move is dropped it
        // is placed again from the map.
        ClearPendingMove();
        RefreshMap();
        PlaceWalker();
        IdleAnimationWithExplore();
      })
      .Run();
}

// The map takes the reply's cells and strength, and the account's tallies the step's costs; what the walker makes of
// it is the settling's, which a reload that finds the step made runs too.
void LandExploreMapController::ApplyMove(const MoveExploreResponseData& reply, PendingMove sent) {
  const Ref<ExploreSessionObj> replySession = reply.exploreSession;
  const ExploreMapObj& replyMap = *replySession->cachedData;
  // The open session takes the reply's session object first; the map that object carries is
  // replaced further down, once the merge is done.
  if (session_ && session_->exploreSession) session_->exploreSession = replySession;

  ExploreMapObj& map = *exploreMap_;
  // The old figures have to be read before the reply's are written over them, as the step's costs
  // are the differences.
  const int oldStamina = map.stamina;
  const int oldHealth = map.health;
  map.turn = replyMap.turn;
  map.stamina = replyMap.stamina;
  map.health = replyMap.health;

  // Falling from 5 hearts to 3 is a loss of 2. Rising from 3 to 5 at a shrine would be -2, which
  // the limit turns into 0 so that healing never counts as damage.
  MergeOutcome outcome{.sent = std::move(sent), .healthLost = std::max(0, oldHealth - map.health)};
  // Only the cells named in nodesExplored are merged; all others stay as the map had them.
  for (const auto& node : reply.nodesExplored) {
    if (node) MergeNode(*node, outcome);
  }
  // Keeps the map on screen as the session's map, with the cell and loot records that the
  // controllers hold. replyMap must not be read after this, since the ref it was taken from now
  // points elsewhere.
  replySession->cachedData = exploreMap_;

  // Stamina regained on the step is likewise limited to 0, so the tally of stamina used never runs
  // backwards.
  const int staminaUsed = std::max(0, oldStamina - map.stamina);
  if (staminaUsed > 0) ZiboSessionHelper::UpdateStaminaUsed(staminaUsed);
  if (outcome.healthLost > 0) ZiboSessionHelper::UpdateHeartUsed(outcome.healthLost);
  if (outcome.tilesExplored > 0) ZiboSessionHelper::UpdateTilesExplored(outcome.tilesExplored);
  if (staminaUsed > 0 || outcome.healthLost > 0 || outcome.tilesExplored > 0) lobby->RefreshUi(LobbyUiScope::Quests);
}

// Writes one cell of the reply into the map, then corrects it where the reply alone doesn't say
// what the step did: a monster beaten, a chest opened, a trap sprung or a shrine used. A cell that
// the board doesn't have is passed over.
void LandExploreMapController::MergeNode(const ExploreMapNodeObj& sent, MergeOutcome& outcome) {
  LandExploreMapNodeController* cell = CellAt(sent.xPos, sent.yPos);
  if (!cell || !cell->MapNode()) return;
  Cell& node = *cell->MapNode();
  // These are read before the reply overwrites the record, because a used trap or shrine may no
  // longer name its old type.
  const bool wasUnexplored = node.IsUnexplored();
  const bool wasTrap = node.IsTrap();
  const bool wasShrine = node.IsShrine();
  const bool clicked = outcome.IsClicked(node);
  node.status = sent.status;
  node.dropType = sent.dropType;
  node.itemName = sent.itemName;
  node.itemQuantity = sent.itemQuantity;

  // True only for the pressed cell, and only if it was already revealed when pressed; the other
  // cells of the reply were merely uncovered.
  const bool resolved = clicked && outcome.PendingResolve();
  if (resolved && node.IsExplored()) {
    if (outcome.IsPendingDropType("Chimera") && node.IsChimera()) {
      // The beaten monster's cell becomes a drop of experience, which AddLoot then collects like
      // any other item. The whole record is built anew, so any field not named here goes back to
      // its default.
      node = {.xPos = node.xPos,
              .yPos = node.yPos,
              .status = node.status,
              .dropType = "Item",
              .itemName = "ZXP",
              .itemQuantity = ZxpPerChimera()};
    } else if (outcome.IsPendingDropType("Boss") && node.IsBoss() && !node.itemName.empty()) {
      // Only the type changes: the item name and quantity that came with the boss are what its
      // chest gave.
      node.dropType = "Item";
    }
  }
  if (wasUnexplored && !node.IsUnexplored()) ++outcome.tilesExplored;
  const bool isTrap = wasTrap || node.IsTrap() || IsVisitedTrapPayload(node) || outcome.IsPendingDropType("Trap");
  // A trap counts as sprung only if the pressed cell cost at least one heart. If health did not
  // fall, the cell keeps what the reply said.
  if (clicked && outcome.healthLost >= 1 && isTrap) {
    steppedTrapNodeKeys_.insert(GetMapNodeKey(node));
    node.dropType = "TrapBroken";
    node.itemName.clear();
  }
  const bool isShrine =
      wasShrine || node.IsShrine() || IsVisitedShrinePayload(node) || outcome.IsPendingDropType("Shrine");
  // A used shrine is written in the form that IsVisitedShrinePayload recognises, whatever the
  // reply called it, so it is known as visited from its record alone.
  if (resolved && isShrine) {
    visitedShrineNodeKeys_.insert(GetMapNodeKey(node));
    node.status = Cell::NODE_EXPLORED;
    node.dropType = "None";
    node.itemName = "Shrine";
  }
  // A monster that still waits to be fought gives nothing yet. One beaten on this step was turned
  // into an item above, so it is no longer a monster here and its experience is added.
  const bool monsterMet = node.IsChimera() && (node.IsBlocked() || (wasUnexplored && node.IsExplored()));
  if (!monsterMet && node.IsItemDrop()) AddLoot(node, &cell->GetNode());
}

// A drop without an item name adds nothing, and a monster gives its experience as ZXP.
void LandExploreMapController::AddLoot(const ExploreMapNodeObj& node, Node* from) {
  if (node.IsItemDrop()) {
    if (!node.itemName.empty()) MergeLoot(node.itemName, node.itemQuantity, from);
  } else if (node.IsChimera()) {
    MergeLoot("ZXP", ZxpPerChimera(), from);
  }
}

// Adds to the row that already shows the item, or starts a new one. Holding 3 of an item and
// finding 2 more changes one row to 5 and makes no second row.
void LandExploreMapController::MergeLoot(const std::string& itemName, int quantity, Node* from) {
  Handle<LandExploreLootNodeController> target;
  for (const auto& row : lootRows_) {
    if (!row || row->Loot()->itemName != itemName) continue;
    row->AddLoot(quantity);
    target = row;
  }
  if (!target) {
    // One record goes both to the map's loot list and to the row, so the two start from the same
    // data.
    const auto loot = MakeRef<ExploreLootObj>(ExploreLootObj{itemName, quantity});
    exploreMap_->lootData.push_back(loot);
    LandExploreLootNodeController& row = lootNodeContentRoot->Spawn(BuildExploreLootRow);
    row.SetLoot(loot);
    lootRows_.emplace_back(row);
    target = row;
  }
  // Without a starting node the loot is counted but nothing flies.
  if (from) FlyLoot(*this, *landExploreMapPanel, *from, target->GetNode(), target->lootImage->Path());
}

// Each cell that the step changed, against what it held before, tells a part of the story; the clicked one most.
LandExploreMapController::Reaction LandExploreMapController::ReactionTo(const StepBefore& before,
                                                                        const ExploreMapObj& map) {
  // Only reads the two maps, so it works equally on a merged reply and on a map loaded afresh
  // after the step.
  const auto& sent = before.sent;
  const bool pendingResolve = IsPendingResolve(sent.status);
  const auto sentAs = [&](std::string_view type) { return IsDropType(type, sent.dropType); };
  Reaction reaction{.healthLost = std::max(0, before.health - map.health)};
  reaction.unlocked = CountBlocked(map) < before.blocked;
  for (const auto& held : map.mapData) {
    const Cell* was = held ? before.CellAt(held->xPos, held->yPos) : nullptr;
    // Cells that were not on the map before, or that hold the same as before, have nothing to
    // tell.
    if (!was || SameContents(*was, *held)) continue;
    const Cell& node = *held;
    const bool clicked = node.xPos == sent.x && node.yPos == sent.y;
    const bool resolved = clicked && pendingResolve;
    // The total alone can miss this: if one cell opens while another becomes blocked, the count
    // stays at 3 and 3 although a path has opened.
    if (was->IsBlocked() && !node.IsBlocked()) reaction.unlocked = true;
    const bool isTrap = was->IsTrap() || node.IsTrap() || IsVisitedTrapPayload(node) || sentAs("Trap");
    if (clicked && reaction.healthLost >= 1 && isTrap) reaction.trapHit = true;
    const bool isShrine = was->IsShrine() || node.IsShrine() || IsVisitedShrinePayload(node) || sentAs("Shrine");
    if (resolved && isShrine) reaction.shrineUsed = true;
    if (was->IsUnexplored() && node.IsBoss() && !node.IsUnexplored()) reaction.bossRevealed = true;
    // Pressing a revealed boss is not enough; its cell must have ended up explored for the boss to
    // count as beaten.
    if (resolved && sentAs("Boss")) reaction.bossDefeated = node.IsExplored();
    if (node.IsChimera() && (node.IsBlocked() || (was->IsUnexplored() && node.IsExplored()))) {
      reaction.monsterMet = true;
      // A monster just met is not a find, so the treasure checks below are skipped for it.
      continue;
    }
    if (!IsFind(node)) continue;
    reaction.treasureFound = true;
    // The pressed monster counts as beaten only if its cell now holds ZXP.
    if (resolved && sentAs("Chimera")) reaction.monsterBeaten = node.itemName == "ZXP";
    if (resolved && sentAs("Boss")) reaction.bossChest = true;
  }
  return reaction;
}

// Shows the outcome of a step once the map holds it, and does nothing if another exploration is on
// screen. The chest comes first, because it may turn the boss's cell into a drop, and ReactionTo
// needs that drop to tell a chest from a plain victory.
void LandExploreMapController::SettleMove(const StepBefore& before) {
  if (!Shows(before.exploration)) return;
  ShowChestOpened(before);
  React(ReactionTo(before, *exploreMap_));
  if (exploreMap_->health != before.health) ShowHearts(*walkerRoot, exploreMap_->health - before.health);
  UpdateStats();
  RefreshMap();
  RefreshHarvestButton();
  // Cleared last, once everything shown for the step has been refreshed.
  ClearPendingMove();
}

// A beaten boss's cell shows what its chest gave, as its reply tells. The server's map keeps only the boss's name
// there, and its loot what the chest gave: after a reload the cell takes the one kind of loot that grew.
void LandExploreMapController::ShowChestOpened(const StepBefore& before) {
  if (!IsPendingResolve(before.sent.status) || !IsDropType("Boss", before.sent.dropType)) return;
  LandExploreMapNodeController* cell = CellAt(before.sent.x, before.sent.y);
  if (!cell || !cell->MapNode()) return;
  Cell& node = *cell->MapNode();
  // A cell the merge has already turned into an item is left as it is; only one still marked None
  // needs its contents worked out from the loot.
  if (!node.IsExplored() || !node.HasDropType("None")) return;
  std::vector<ExploreLootObj> grown;
  for (const auto& row : exploreMap_->lootData) {
    // With 5 held before and 8 now, the gain is 3. Unchanged rows give 0 and are dropped, as are
    // missing ones.
    const int gained = row ? SaturatingSubtract(row->quantity, before.LootOf(row->itemName)) : 0;
    if (gained > 0) grown.push_back({row->itemName, gained});
  }
  // With no growth, or with two kinds grown, the cell can't name a single find and stays
  // unchanged.
  if (grown.size() != 1) return;
  node.dropType = "Item";
  node.itemName = grown.front().itemName;
  node.itemQuantity = grown.front().quantity;
}

// The first match wins, so the order is the priority: what happened on the pressed cell, then what
// changed around it, then the walker's state, then smaller finds. A step that opens a path and
// uses the last stamina says that the path is open, not that the walker is tired.
void LandExploreMapController::React(const Reaction& reaction) {
  const ExploreMapObj& map = *exploreMap_;
  if (reaction.trapHit) return IdleAnimationWithTrapDamage(reaction.healthLost);
  if (reaction.shrineUsed) return IdleAnimationWithShrineRecovery(0);
  // Must come before the defeat, since an opened chest usually sets both flags and the reward is
  // the fuller story.
  if (reaction.bossChest) return IdleAnimationWithBossChestReward(reaction.unlocked);
  if (reaction.bossDefeated) return IdleAnimationWithBossDefeat(reaction.unlocked);
  if (reaction.bossRevealed) return IdleAnimationWithFeedback("YIKES! Should we run???");
  if (reaction.unlocked) return IdleAnimationWithFeedback("The path is open!");
  // Health is asked before stamina, so a walker out of both speaks of being hurt.
  if (map.health <= 0) return IdleAnimationWithFeedback("I'm hurt, let's harvest and leave.");
  if (map.stamina <= 0) return IdleAnimationWithFeedback("I'm tired, let's harvest and leave.");
  if (reaction.monsterMet) return IdleAnimationWithFeedback("Watch out!");
  if (reaction.monsterBeaten) return IdleAnimationWithFeedback("That was easy!");
  if (reaction.treasureFound) return IdleAnimationWithFeedback("Look what I found!");
  IdleAnimationWithFeedback("Hmm.. nothing");
}

}  // namespace wendle
