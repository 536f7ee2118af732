/*
 * Builds the exploration window's node tree and hands the parts that change later to the
 * controllers as pointers. BuildLandExploreMap makes the window and its map controller, then fills
 * the body with a side column of land, stats, loot and buttons, and with a board that has a walker
 * layer over it. Cells and loot rows are not made there: BuildExploreCell and BuildExploreLootRow
 * each produce one, wired to its own controller but without a record. Text that depends on the map
 * starts empty, so the controllers have to fill it before it means anything.
 */
#include "base/format.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/map/land_explore_map_node_controller.h"
#include "screens/explore/map/map_pieces.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float SIDE_WIDTH = 560;
constexpr float BOARD_SIDE = 1120;
// The monsters that stand on monster cells, chosen by place so that a map keeps its faces.
constexpr std::string_view MONSTERS[] = {"Mossling", "Bumblet", "Pebblit", "Puddlop", "Cinderpup", "Gloomoth"};

// One full-size layer of a cell, hidden from the start so that the controller can switch looks on
// and off. It lets the pointer through, because the press belongs to the cell's button underneath.
// A figure takes 74% of the cell, so a size of 100 gives 74; without a figure the size is not
// used.
Node& AddLook(Node& cell, std::string name, std::string_view tile, std::string_view figure = {}, float size = 0) {
  Node& look = AddPicture(cell, std::move(name), tile).PassPointer().Stretch().GetNode();
  if (!figure.empty()) AddIcon(look, "Figure", figure, size * 0.74f);
  return look.Hidden();
}

// The name, pictures and explored share are only placed here and kept in the map's fields;
// UpdateStats writes the share.
void AddLandCard(Node& side, LandExploreMapController& map) {
  Node& card = AddPlate(side, "Land", Plate::Card).AsRow({.spacing = 16, .padding = {18, 14}}).Height(150);
  map.landImage = &AddPicture(card, "LandImage").Sized(130, 122);
  Node& words = AddColumn(card, "Words", {.spacing = 4, .align = Align::Left}).Flex();
  map.landNameText = &AddLabel(words, "Text_LandName", "", Type::HEADING).SetAlign(Align::Left).Height(56);
  Node& explored = AddRow(words, "Explored", {.spacing = 8, .align = Align::Left}).Height(44);
  AddIcon(explored, "Icon", "Stats/MapSize", 40);
  map.exploredText = &AddLabel(explored, "Text_Explored", "", Type::NUMBER).SetAlign(Align::Left).Width(120);
  map.landIconImage = &AddPicture(card, "LandIcon").Sized(72, 72);
}

// Returns the value label so that the caller can keep it. Its left inset of 64 clears the icon,
// which starts 6 in and is 54 wide, ending at 60.
Label& AddStat(Node& row, std::string name, std::string_view icon) {
  Picture& pill = AddPlate(row, std::move(name), Plate::Pill);
  pill.Flex().Height(64);
  AddIcon(pill, "Icon", icon, 54).Anchor(Align::Left, {6, 0});
  return AddLabel(pill, "Text_Value", "", Type::NUMBER).Stretch({64, 0, 12, 0});
}

// Both buttons flex, so they share the row, and when the camp button is hidden the row still holds
// the harvest button. Each gets a FadeGroup, through which the controller dims and disables it.
void AddButtons(Node& side, LandExploreMapController& map) {
  Node& row = AddRow(side, "Actions", {.spacing = Measure::GAP}).Height(Measure::BUTTON_HEIGHT);
  Button& camp = AddTextButton(row, "Button_Camp", "Camp", Tone::Other, HANDLER(map, AttemptCampExplore), "Item/Gem");
  camp.Flex();
  map.campButtonRoot = &camp.GetNode();
  map.campButtonCanvasGroup = &camp.GetNode().GetOrAdd<FadeGroup>();
  // The clip's name has to match the one RefreshCampButton plays.
  map.campButtonAnimation = &camp.GetNode().Add<Animator>().Define("Pulse", AnimationClip::Pulse(1.2f, 1.06f));
  map.campExploreGemCostText = &AddCornerBadge(camp, "Cost", {64, 40});

  Button& harvest = AddTextButton(row, "Button_Harvest", "Harvest", Tone::Confirm, HANDLER(map, HarvestExplore));
  harvest.Flex();
  map.harvestButtonRoot = &harvest.GetNode();
  map.harvestButtonCanvasGroup = &harvest.GetNode().GetOrAdd<FadeGroup>();
}

// The loot list flexes and so takes the height that the fixed card, stats, caption and buttons
// leave over.
void AddSide(Node& body, LandExploreMapController& map) {
  Node& side = AddColumn(body, "Side", {.spacing = Measure::GAP}).Width(SIDE_WIDTH);
  AddLandCard(side, map);
  Node& stats = AddRow(side, "Stats", {.spacing = Measure::SMALL_GAP}).Height(64);
  map.staminaText = &AddStat(stats, "Stamina", "Stats/Stamina");
  map.healthText = &AddStat(stats, "Hearts", "Stats/Heart");
  AddLabel(side, "Text_Loot", "Loot", Type::CAPTION).SetAlign(Align::Left).Height(30);
  ScrollView& loot = AddScrollList(side, "Loot");
  loot.Flex();
  // Three columns of 160, two gaps of 10 and padding of 14 on both sides make 528, which fits the
  // side's width of 560. Widening the cells or adding a column has to keep within that.
  map.lootNodeContentRoot =
      &loot.Content().AsGrid({.cell = {160, 76}, .spacing = {10, 10}, .padding = {14, 14}, .columns = 3});
  AddButtons(side, map);
}

// The bubble is a child of the walker, so it travels along with every hop. It passes the pointer
// on, since it hangs over cells that must still take presses.
void AddWalker(Node& overlay, LandExploreMapController& map) {
  Node& walker = overlay.AddChild("Walker").Anchor(Align::Center, {}, {150, 150});
  map.walkerRoot = &walker;
  map.ziboMixer = &AddFigure(walker, "ZiboMixer", 150, FigureMotion::Idle);
  Picture& bubble = AddPlate(walker, "Dialog", Plate::Bubble);
  bubble.PassPointer().Anchor(Align::Bottom, {60, 150}, {400, 86});
  map.dialogRoot = &bubble.GetNode();
  map.dialogText = &AddLabel(bubble, "Text_Dialog", "", Type::Plain(26, Palette::INK)).Stretch({18, 8, 18, 14});
}

// The board and the walkers' layer have the same insets of 20, so a position means the same place
// in both. In a well 1120 wide that leaves 1080 for the cells. The layer is added second so that
// the walker stands in front of them.
void AddBoard(Node& body, LandExploreMapController& map) {
  Picture& well = AddPlate(body, "BoardWell", Plate::Well);
  well.Flex().Width(BOARD_SIDE);
  map.boardRoot = &well.GetNode().AddChild("Board").Stretch({20, 20, 20, 20});
  AddWalker(well.GetNode().AddChild("Walkers").Stretch({20, 20, 20, 20}), map);
}

}  // namespace

// Makes the cell for column x and row y, with every look it can take already in place as a hidden
// layer. The controller holds no record until SetMapNode gives it one; a press before that is
// treated as locked.
LandExploreMapNodeController& BuildExploreCell(Node& board, int x, int y, float size) {
  Button& button = AddButton(board, Format("Cell_{0}_{1}", x, y));
  Node& root = button.GetNode();
  auto& cell = root.Add<LandExploreMapNodeController>();
  button.Bind(HANDLER(cell, MoveExplore));
  cell.rootCanvasGroup = &root.Add<FadeGroup>();
  // Cell (2, 1) gives 14 + 3 = 17, and 17 % 6 = 5 picks Gloomoth. Along a row the six names follow
  // one another, while down a column only two alternate. Changing the list's length or order
  // changes the faces on maps already begun.
  const std::string_view monster = MONSTERS[static_cast<size_t>(x * 7 + y * 3) % std::size(MONSTERS)];
  // Bare ground, for a cell that was walked and holds nothing.
  AddPicture(root, "Ground", "Explore/TileOpen").PassPointer().Stretch();
  cell.lockRoot = &AddLook(root, "Locked", "Explore/TileLocked");
  cell.exploreRoot = &AddLook(root, "Explore", "Explore/Tile");
  cell.blockedExploreRoot = &AddLook(root, "Blocked", "Explore/TileBlocked");
  cell.revealedLootRoot = &AddLook(root, "RevealedLoot", "Explore/TileOpen");
  // The shard is a placeholder picture until the cell shows its real loot. For a cell of 100 the
  // icon is 60, shifted by 6 to make room for the amount in the bottom strip of 30.
  cell.lootImage = &AddIcon(*cell.revealedLootRoot, "LootImage", "Item/Shard", size * 0.6f).At({0, size * 0.06f});
  cell.lootQuantityText = &AddLabel(*cell.revealedLootRoot, "Text_Quantity", "", Type::Outlined(size * 0.24f))
                               .Dock(Edge::Bottom, size * 0.3f);
  cell.revealedChimeraRoot = &AddLook(root, "RevealedChimera", "Explore/TileDanger");
  cell.revealedChimeraImage =
      &AddIcon(*cell.revealedChimeraRoot, "ChimeraImage", "Monsters/" + std::string(monster), size * 0.78f);
  // The three bosses share one tile and differ only in their figure, each with its own root for
  // the controller to choose.
  cell.revealedBossChimeraRoot =
      &AddLook(root, "RevealedBossChimera", "Explore/TileBoss", "BossIcons/Bramblehorn", size);
  cell.revealedBossThornberryRoot =
      &AddLook(root, "RevealedBossThornberry", "Explore/TileBoss", "Item/BossThornberry", size);
  cell.revealedBossGhostRoot = &AddLook(root, "RevealedBossGhost", "Explore/TileBoss", "Item/BossGhost", size);
  cell.revealedActiveTrapRoot = &AddLook(root, "RevealedActiveTrap", "Explore/TileOpen", "Explore/Trap", size);
  cell.revealedVisitedTrapRoot = &AddLook(root, "RevealedVisitedTrap", "Explore/TileOpen", "Explore/TrapUsed", size);
  cell.revealedActiveShrineRoot = &AddLook(root, "RevealedActiveShrine", "Explore/TileOpen", "Explore/Shrine", size);
  // The same shrine figure as the active look, but on the blocked tile, so a shrine that can't be
  // reached yet still shows what it is.
  cell.revealedBlockedActiveShrineRoot =
      &AddLook(root, "RevealedBlockedActiveShrine", "Explore/TileBlocked", "Explore/Shrine", size);
  cell.revealedVisitedShrineRoot =
      &AddLook(root, "RevealedVisitedShrine", "Explore/TileOpen", "Explore/ShrineUsed", size);
  return cell;
}

// The row comes back without loot. MergeLoot calls SetLoot right after spawning it, and has to,
// since it later reads each row's Loot() without a check.
LandExploreLootNodeController& BuildExploreLootRow(Node& list) {
  Picture& plate = AddPlate(list, "Loot", Plate::Row);
  auto& row = plate.GetNode().Add<LandExploreLootNodeController>();
  row.lootImage = &AddIcon(plate, "LootImage", "Item/Shard", 60).Anchor(Align::Left, {8, 0});
  row.lootQuantityText = &AddLabel(plate, "Text_Quantity", "", Type::NUMBER).Stretch({72, 0, 10, 0});
  return row;
}

// Expects the lobby's window layer to exist already. The lobby and the scouting controller are set
// on the map first, because its requests go through both.
LandExploreMapController& BuildLandExploreMap(ZiboLobbyController& lobby, LandExploreController& scouting) {
  Node& holder = lobby.windowLayer->AddChild("LandExploreMap");
  auto& map = holder.Add<LandExploreMapController>();
  map.lobby = &lobby;
  map.landExploreController = &scouting;
  const PanelFrame window = AddWindow(holder, "LandExploreMapPanel", "Exploration",
                                      HANDLER(map, CloseLandExploreMapPanelAndRefreshLandExplore));
  map.landExploreMapPanel = &window.root;
  window.body.AsRow({.spacing = Measure::GAP});
  // The side is added before the board, which puts it first in the body's row.
  AddSide(window.body, map);
  AddBoard(window.body, map);
  return map;
}

}  // namespace wendle
