/*
 * Turns an explosion from the rules into short-lived pictures on the board. ShowBlasts asks the
 * explosion which cells each kind of blast hit, then draws beams and bolts and marks those cells.
 * The burst and the fade of a single gem need only a layer, a place and a gem type. Nothing here
 * changes the explosion or the gems.
 */
#include "battle/scene/board/blast_effects.h"

#include "base/random.h"
#include "battle/scene/board/board_view.h"
#include "battle/scene/flash.h"
#include "battle/scene/gem_looks.h"
#include "engine/motion/burst.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr float CELL = BoardView::CELL_SIZE;
constexpr Vec2 GEM_SIZE{100, 100};

void MarkGems(const BoardView& board, CellSet cells, std::string_view mark) {
  for (const Cell cell : cells) {
    SpawnFlash(*board.effectLayer, board.WorldPositionOf(cell),
               {.picture = mark, .seconds = 0.55f, .fromScale = {1.3f, 1.3f}, .toScale = {0.85f, 0.85f}});
  }
}

// The beam is drawn lying down and then turned, so its length in cells is the width of the picture
// whatever the angle.
void ShowBeam(const BoardView& board, Vec2 middle, float cells, float degrees) {
  SpawnFlash(*board.effectLayer, middle,
             {.picture = "Battle/Beam",
              .size = {CELL * cells, CELL},
              .color = Palette::GOLD,
              .seconds = 0.5f,
              .fromScale = {0.3f, 1.4f},
              .toScale = {1.1f, 0.7f},
              .degrees = degrees});
}

// Slasher, cross slasher and bomber effects start from the cell the swap led to. They are tested
// one after another, so a single swap can show several of them.
void ShowSwapBlasts(const BoardView& board, const GemExplosion& explosion, GemSwap swap) {
  const Vec2 origin = board.WorldPositionOf(swap.to);
  if (const CellSet line = explosion.GemsHitBy(BlastKind::Slasher); !line.IsEmpty()) {
    // The direction of the swap picks the line: a swap within one column gives an upright beam,
    // any other a level one.
    const bool upright = swap.from.x == swap.to.x;
    const Vec2 centre = board.gemLayer->WorldPosition();
    // The beam runs through the swapped cell but is centred on the board along its length, so it
    // does not stick out at one end when the swap was near an edge.
    ShowBeam(board, upright ? Vec2{origin.x, centre.y} : Vec2{centre.x, origin.y}, BoardView::RULES.xCount,
             upright ? 90 : 0);
    MarkGems(board, line, upright ? "Battle/MarkColumn" : "Battle/MarkRow");
  }
  if (const CellSet cross = explosion.GemsHitBy(BlastKind::CrossSlasher); !cross.IsEmpty()) {
    for (const float degrees : {45.0f, -45.0f}) ShowBeam(board, origin, 6, degrees);
    MarkGems(board, cross, "Battle/MarkDiagonal");
  }
  if (const CellSet block = explosion.GemsHitBy(BlastKind::Bomber); !block.IsEmpty()) {
    SpawnFlash(*board.effectLayer, origin,
               {.picture = "Battle/Burst",
                .size = Vec2{CELL, CELL} * 3.4f,
                .color = Palette::GOLD,
                .seconds = 0.5f,
                .turn = 40});
    MarkGems(board, block, "Battle/MarkBomb");
  }
}

void ShowLightning(const BoardView& board, Cell cell) {
  constexpr Vec2 BOLT{96, 400};
  // Raised by half the bolt's length, 200, so that its end and not its middle meets the gem.
  SpawnFlash(
      *board.effectLayer, board.WorldPositionOf(cell) + Vec2{0, BOLT.y / 2},
      {.picture = "Battle/Lightning", .size = BOLT, .seconds = 0.4f, .fromScale = {1.5f, 1}, .toScale = {0.8f, 1}});
}

}  // namespace

// Without a swap there is no origin for beams and bomb bursts, so only the bolts and the marks
// that need none are shown.
void ShowBlasts(const BoardView& board, const GemExplosion& explosion, std::optional<GemSwap> swap) {
  if (swap) ShowSwapBlasts(board, explosion, *swap);
  for (const Cell cell : explosion.GemsHitBy(BlastKind::Thunderstrike)) ShowLightning(board, cell);
  MarkGems(board, explosion.GemsHitBy(BlastKind::Thunderstrike), "Battle/MarkBolt");
  // Joining the two sets gives a gem that both kinds hit a single cross.
  MarkGems(board, explosion.GemsHitBy(BlastKind::Enchant) | explosion.GemsHitBy(BlastKind::Crush), "Battle/MarkCross");
}

// Draws into the given layer and does not touch the gem's own node, so BoardView::Remove can
// destroy that node right afterwards.
void ShowGemBurst(Node& layer, Vec2 worldPosition, ZiboGemType gemType) {
  constexpr const char* PARTICLES[] = {"Battle/Splinter", "Battle/Spark"};
  const GemLook& look = LookOf(gemType);
  // A rainbow gem gets a ring of 320 where the others get 150.
  const float reach = gemType == ZiboGemType::Rainbow ? 3.2f : 1.5f;

  SpawnFlash(layer, worldPosition,
             {.picture = "Battle/Ring", .size = GEM_SIZE * reach, .color = look.color, .toScale = {1, 1}});
  SpawnFlash(
      layer, worldPosition,
      {.picture = look.picture, .size = GEM_SIZE, .seconds = 0.2f, .fromScale = {1, 1}, .toScale = {1.35f, 1.35f}});
  // One particle picture is picked for the whole burst, so its seven pieces look alike.
  SpawnBurst(layer, worldPosition,
             {.picture = PARTICLES[Chance::Effects().Int(0, std::ssize(PARTICLES))],
              .color = look.color,
              .count = 7,
              .size = 34});
}

void ShowGemFade(Node& layer, Vec2 worldPosition, ZiboGemType gemType) {
  SpawnFlash(layer, worldPosition,
             {.picture = LookOf(gemType).picture,
              .size = GEM_SIZE,
              .fromScale = {1, 1},
              .toScale = {0.1f, 0.1f},
              .turn = 120});
}

}  // namespace wendle
