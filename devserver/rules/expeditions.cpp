/*
 * Runs an expedition from the choice of a land to the end of its map. StatsOf gives the stamina
 * and health that MakeMap writes into a new map, and Move then changes that map one cell at a
 * time. A cell's status decides what a move does: entering it first, then fighting or praying if
 * the entry left it blocked or pending. The stored map knows every cell's content, so replies go
 * through ViewOf, which hides what is unexplored.
 */
#include "devserver/rules/expeditions.h"

#include <algorithm>
#include <string_view>

#include "base/numbers.h"
#include "base/record_json.h"
#include "base/text.h"
#include "devserver/core/refusal.h"

namespace wendle::devserver {
namespace {

using Node = ExploreMapNodeObj;

constexpr std::string_view BOSS_KINDS[] = {"BossChimera", "BossThornberry", "BossGhost"};
constexpr int BOSS_FALLBACK_GEMS = 10;

bool IsBossKey(std::string_view key) {
  const std::string trimmed(Trim(key));
  return std::ranges::any_of(BOSS_KINDS, [&](std::string_view boss) { return EqualsIgnoreCase(trimmed, boss); });
}

// Copies through JSON, so nested objects are new as well. Copying the record alone would share its
// cells, and blanking them for a view would wipe the stored map.
template <class T>
Ref<T> DeepCopy(const T& record) {
  return MakeRef<T>(FromJson<T>(ToJson(record)));
}

// A negative rate counts as 0, so it cannot lower the total or distort the draw.
int Weight(int rate) { return std::max(0, rate); }

std::vector<Ref<LandDropRateObj>> DropsOf(const LandBaseObj& land) {
  return Filtered(land.landDropRates.OrEmpty().items.value_or(std::vector<Ref<LandDropRateObj>>{}),
                  [](const auto& drop) { return drop != nullptr; });
}

// Weighted draw: with rates 3, 0 and 7 the total is 10, and a roll of 4 becomes 1, 1, then -6,
// which picks the third. A rate of 0 is never picked, and when no rate is positive the result is
// null, which Fill turns into an empty cell.
const LandDropRateObj* PickDrop(Realm& realm, const std::vector<Ref<LandDropRateObj>>& drops) {
  int total = 0;
  for (const auto& drop : drops) total = SaturatingAdd(total, Weight(drop->rate));
  if (total <= 0) return nullptr;
  int roll = realm.random.Int(0, total);
  for (const auto& drop : drops) {
    roll -= Weight(drop->rate);
    if (roll < 0) return drop.Get();
  }
  return nullptr;
}

// A cell's content as the map keeps it: item drops of every form become "Item".
void Fill(Node& cell, const LandDropRateObj* drop) {
  cell.dropType = "None";
  if (!drop) return;
  const std::string type = Node::Normalize(drop->dropType);
  if (type.empty() || type == "none" || type == "empty") return;
  // A drop that names an item is an item whatever its type says, unless the type is a boss: that
  // one stays a boss despite the name.
  const bool isItem = type == "item" || type == "loot" || !drop->itemName.empty();
  if (isItem && !IsBossKey(drop->dropType)) {
    cell.dropType = "Item";
    cell.itemName = drop->itemName.empty() ? drop->dropType : drop->itemName;
    cell.itemQuantity = std::max(1, drop->itemQuantity);
    return;
  }
  cell.dropType = drop->dropType;
}

void AddLoot(ExploreMapObj& map, const std::string& itemName, int quantity) {
  if (itemName.empty() || quantity <= 0) return;
  for (const auto& loot : map.lootData) {
    if (loot->itemName == itemName) {
      loot->quantity = SaturatingAdd(loot->quantity, quantity);
      return;
    }
  }
  map.lootData.push_back(MakeRef<ExploreLootObj>(ExploreLootObj{itemName, quantity}));
}

// On the first turn a side node is open without explored neighbours. Otherwise a cell needs an
// explored neighbour, and a blocked one closes it even then.
bool IsLockedStep(const ExploreMapObj& map, const Node& cell) {
  if (map.IsFirstTurn() && map.IsSideNode(cell)) return false;
  return !map.HasExploredNeighbourNode(cell) || map.HasBlockedNeighbourNode(cell);
}

void Hurt(ExploreMapObj& map, int damage) { map.health = std::max(0, map.health - damage); }

// What a beaten boss leaves: the first drop of the land that stands for its reward.
void BossReward(const World& world, const Node& boss, std::string& itemName, int& quantity) {
  // Normalized names must match, but a chimera boss also accepts the land "BossChimera". Without a
  // land or drops, the reward is 10 gems.
  const auto land = std::ranges::find_if(world.lands, [&](const auto& land) {
    return Node::Normalize(land->key) == Node::Normalize(boss.dropType) ||
           (boss.IsBossChimera() && EqualsIgnoreCase(land->key, "BossChimera"));
  });
  const auto drops = land == world.lands.end() ? std::vector<Ref<LandDropRateObj>>{} : DropsOf(**land);
  if (!drops.empty()) {
    const LandDropRateObj& drop = *drops.front();
    itemName = drop.itemName;
    quantity = std::max(1, drop.itemQuantity);
    return;
  }
  itemName = "Gem";
  quantity = BOSS_FALLBACK_GEMS;
}

std::string BossName(const Node& boss) {
  if (boss.IsBossThornberry()) return "BossThornberry";
  return boss.IsBossGhost() ? "BossGhost" : "BossChimera";
}

Ref<Node> Enter(ExploreMapObj& map, Node& cell) {
  Require(map.stamina > 0 && map.health > 0, "Your explorer is worn out.");
  Require(!IsLockedStep(map, cell), "This area is locked.");
  // Both checks come before this, so a refused step costs nothing.
  map.stamina -= 1;
  // Entering just uncovers the enemy and costs one stamina. The fight is a second move on the same
  // cell, which takes hearts but no stamina.
  if (cell.IsChimera() || cell.IsBoss()) {
    cell.status = Node::NODE_BLOCKED;
  } else if (cell.IsShrine()) {
    cell.status = Node::NODE_PENDING;
  } else if (cell.IsTrap()) {
    Hurt(map, TRAP_DAMAGE);
    cell.status = Node::NODE_EXPLORED;
    // Marks the trap as sprung; it has done its damage.
    cell.dropType = "TrapBroken";
  } else {
    cell.status = Node::NODE_EXPLORED;
    if (cell.IsItemDrop()) AddLoot(map, cell.itemName, cell.itemQuantity);
  }
  return MakeRef<Node>(cell);
}

Ref<Node> Fight(const World& world, ExploreMapObj& map, Node& cell) {
  Require(cell.IsChimera() || cell.IsBoss(), "This area is locked.");
  Require(map.health > 0, "Your explorer has no hearts left.");
  if (cell.IsChimera()) {
    // Any health above 0 is enough to win; the damage can bring it down to 0 but not below.
    Hurt(map, CHIMERA_DAMAGE);
    cell.status = Node::NODE_EXPLORED;
    cell.itemName = "ZXP";
    cell.itemQuantity = ZXP_PER_CHIMERA;
    AddLoot(map, "ZXP", ZXP_PER_CHIMERA);
    return MakeRef<Node>(cell);
  }
  Require(map.health >= BOSS_REQUIRED_HEALTH, "The boss can only be fought with at least 5 hearts.");
  Hurt(map, BOSS_DAMAGE);
  // The reply shows the boss with its reward, while the map keeps a cleared cell, so the two
  // differ from here on.
  Node shown = cell;
  shown.status = Node::NODE_EXPLORED;
  BossReward(world, cell, shown.itemName, shown.itemQuantity);
  // The client turns the first two kinds into a drop by itself; the third it does not know as a boss.
  if (cell.IsBossGhost()) shown.dropType = "Item";
  AddLoot(map, shown.itemName, shown.itemQuantity);
  // The new value is complete before it is assigned, so BossName still sees the boss in the old
  // cell.
  cell = {.xPos = cell.xPos,
          .yPos = cell.yPos,
          .status = Node::NODE_EXPLORED,
          .dropType = "None",
          .itemName = BossName(cell)};
  return MakeRef<Node>(shown);
}

Ref<Node> Pray(ExploreMapObj& map, Node& cell) {
  Require(cell.IsShrine(), "There is nothing to do there.");
  // The upper bound is the larger of the current value and the total, so health of 12 with a total
  // of 10 stays 12 instead of being cut to 10.
  map.health = std::min(std::max(map.health, map.totalHealth), SaturatingAdd(map.health, SHRINE_RECOVERY));
  map.stamina = std::min(std::max(map.stamina, map.totalStamina), SaturatingAdd(map.stamina, SHRINE_RECOVERY));
  cell = {
      .xPos = cell.xPos, .yPos = cell.yPos, .status = Node::NODE_EXPLORED, .dropType = "None", .itemName = "Shrine"};
  return MakeRef<Node>(cell);
}

bool HasRevealedBoss(const ExploreMapObj& map) {
  return std::ranges::any_of(map.mapData, [](const auto& cell) { return cell->IsBoss() && !cell->IsUnexplored(); });
}

}  // namespace

// The largest of three values, not their sum: with a base of 2, a limit of 3 and 2 added slots,
// the result is 4.
int ScoutingSlots(const Account& account) {
  return std::max({BASE_SCOUTING_SLOTS, account.scoutingLimit,
                   SaturatingAdd(BASE_SCOUTING_SLOTS, std::max(0, account.addScoutSlots))});
}

// Spent energy is a daily counter, so RollOver in the counters gives it back with each new day.
int EnergyLeft(const Account& account) {
  return std::max(0, account.energyLimit - account.AccountStat->dailyEnergyCount);
}

ExploreStats StatsOf(const World& world, const Zibo& zibo, const std::vector<std::string>& accessories) {
  ExploreStats stats;
  const auto kind = FindBy(world.ziboBases, &ZiboBaseObj::ziboClass, zibo.type);
  if (kind) {
    stats.stamina = kind->baseStamina;
    stats.health = kind->baseHeart;
  }
  for (const EquipmentInstance& worn : zibo.equipmentInstances) {
    const auto accessory = FindBy(world.accessories, &AccessoryBaseObj::key, worn.alias);
    // Equipment counts if it is a known accessory and also listed by the caller; the rest is
    // passed over.
    if (!accessory || std::ranges::count(accessories, worn.alias) == 0) continue;
    stats.energy -= accessory->reduceEnergy;
    stats.stamina = SaturatingAdd(stats.stamina, accessory->addStamina);
    stats.health = SaturatingAdd(stats.health, accessory->addHealth);
  }
  stats.energy = std::max(0, stats.energy);
  return stats;
}

std::string PickLand(Realm& realm) {
  // Boss lands are left out of the search; they serve as the source of boss rewards.
  const auto found =
      Filtered(realm.world.lands, [](const auto& land) { return land->rate > 0 && !IsBossKey(land->key); });
  int total = 0;
  for (const auto& land : found) total = SaturatingAdd(total, land->rate);
  Require(total > 0, "There is no land to find.");
  int roll = realm.random.Int(0, total);
  for (const auto& land : found) {
    roll -= land->rate;
    if (roll < 0) return land->key;
  }
  return found.back()->key;
}

// One boss at most, and one for sure: in the middle when chance placed none.
Ref<ExploreMapObj> MakeMap(Realm& realm, const LandBaseObj& land, const ExploreStats& stats) {
  const auto map = MakeRef<ExploreMapObj>();
  // At least one cell each way, so that there is always a middle for the boss below.
  map->xCount = std::max(1, land.xCount);
  map->yCount = std::max(1, land.yCount);
  map->stamina = map->totalStamina = stats.stamina;
  map->health = map->totalHealth = stats.health;
  const std::vector<Ref<LandDropRateObj>> drops = DropsOf(land);
  std::string bossKind;
  for (int y = 0; y < map->yCount; ++y) {
    for (int x = 0; x < map->xCount; ++x) {
      Node& cell = *map->mapData.emplace_back(MakeRef<Node>(Node{.xPos = x, .yPos = y}));
      Fill(cell, PickDrop(realm, drops));
      if (!cell.IsBoss()) continue;
      // The first boss in reading order stays, and any later one becomes an empty cell.
      if (bossKind.empty())
        bossKind = cell.dropType;
      else
        cell.dropType = "None";
    }
  }
  const bool hasBoss = std::ranges::any_of(map->mapData, [](const auto& cell) { return cell->IsBoss(); });
  if (!hasBoss) {
    const auto boss = std::ranges::find_if(drops, [](const auto& drop) { return IsBossKey(drop->dropType); });
    // Cells lie row by row, so a map 5 wide and 4 high gives index 2 * 5 + 2 = 12, which is x 2, y
    // 2. Whatever chance put there is replaced.
    Node& middle = *map->mapData[static_cast<size_t>(map->yCount / 2 * map->xCount + map->xCount / 2)];
    middle = {
        .xPos = middle.xPos, .yPos = middle.yPos, .dropType = boss == drops.end() ? "BossChimera" : (*boss)->dropType};
  }
  return map;
}

Ref<ScoutSessionObj> ViewOf(const Realm& realm, const Scouting& scouting) {
  auto view = DeepCopy<ScoutSessionObj>(scouting);
  // The found lands appear once the scouting time has passed; until then the view leaves landKeys
  // empty.
  if (view->landKeys.empty() && realm.Now() > scouting.completeDate) view->landKeys = scouting.foundLand;
  // Replaces the plain copy, which would still carry the contents of unexplored cells.
  if (scouting.exploreSession) view->exploreSession = ViewOf(*scouting.exploreSession);
  return view;
}

Ref<ExploreSessionObj> ViewOf(const ExploreSessionObj& exploration) {
  auto view = DeepCopy(exploration);
  if (!view->cachedData) return view;
  for (const auto& cell : view->cachedData->mapData) {
    if (cell->IsUnexplored()) *cell = {.xPos = cell->xPos, .yPos = cell->yPos, .dropType = "None"};
  }
  return view;
}

std::vector<Ref<ExploreMapNodeObj>> Move(const World& world, ExploreMapObj& map, int x, int y) {
  const Ref<Node> cell = map.GetNodeMap().At(x, y);
  Require(cell != nullptr, "There is no such place on this map.");
  Ref<Node> changed;
  switch (cell->status) {
    case Node::NODE_UNEXPLORED: changed = Enter(map, *cell); break;
    case Node::NODE_BLOCKED: changed = Fight(world, map, *cell); break;
    case Node::NODE_PENDING: changed = Pray(map, *cell); break;
    default: throw Refusal("There is nothing more to do there.");
  }
  // Reached when the move succeeded, since a refusal throws first. Entering must still see the old
  // turn, because the rule for the first turn depends on it.
  map.turn = SaturatingAdd(map.turn, 1);
  return {changed};
}

bool MayCamp(const ExploreMapObj& map) {
  // An explorer whose full health is below what the boss needs does not count as too weak, since
  // losing hearts did not cause it. The boss must also have been uncovered and not yet beaten.
  const bool tooWeakForBoss =
      map.health < BOSS_REQUIRED_HEALTH && map.totalHealth >= BOSS_REQUIRED_HEALTH && HasRevealedBoss(map);
  const bool wornOut = map.GetExploredPercentage() < 1 && (map.stamina <= 0 || map.health <= 0);
  return tooWeakForBoss || wornOut;
}

}  // namespace wendle::devserver
