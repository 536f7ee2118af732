/*
 * Keeps one sprite per gem, found by the gem's id, and moves it as the board's rules report drops,
 * swaps, falls and removals. Advance moves the sprites on and tells the board which gems have
 * landed; OnLateUpdate then places them on screen. Cells and positions are converted in one pair
 * of functions, PositionOf and CellAt.
 */
#include "battle/scene/board/board_view.h"

#include "base/numbers.h"
#include "battle/rules/board/board_state.h"
#include "battle/scene/board/blast_effects.h"
#include "battle/scene/gem_looks.h"
#include "engine/sound.h"
#include "widgets/theme/surfaces.h"

namespace wendle {
namespace {

constexpr float GEM_SIZE = 100;
// The gems above a burst hang for a moment, so that the eye can follow what happened.
constexpr float HANG_SECONDS = 0.16f;
// New gems come in as a wave from the left.
constexpr float COLUMN_DELAY_SECONDS = 0.018f;

}  // namespace

// Measured from the middle of the board: with eight columns, column 0 lies 3.5 cells to the left
// and column 7 as far to the right.
Vec2 BoardView::PositionOf(Cell cell) {
  return Vec2{static_cast<float>(2 * cell.x + 1 - RULES.xCount), static_cast<float>(2 * cell.y + 1 - RULES.yCount)} *
         (CELL_SIZE / 2);
}

// Undoes PositionOf and rounds to the nearest cell; a point beyond the edge cells gives no cell.
std::optional<Cell> BoardView::CellAt(Vec2 worldPosition) const {
  const Vec2 place = (gemLayer->ToLocal(worldPosition) - PositionOf({0, 0})) / CELL_SIZE;
  const Cell cell{RoundToInt(place.x), RoundToInt(place.y)};
  const bool inside = cell.x >= 0 && cell.x < RULES.xCount && cell.y >= 0 && cell.y < RULES.yCount;
  return inside ? std::optional(cell) : std::nullopt;
}

void BoardView::ShowSelection(const GemState* gem) {
  // The id is kept and not the pointer, so a gem that is removed later leaves nothing dangling.
  pickedGem_ = gem ? std::optional(gem->id) : std::nullopt;
  Mark(*selectedBox, gem ? std::optional(gem->GetCell()) : std::nullopt);
}

void BoardView::ShowRefusedSwap(const GemState& moved, const GemState& other) {
  // For neighbours this is a step of length one, and the two gems are nudged towards each other.
  const Vec2 direction = (PositionOf(other.GetCell()) - PositionOf(moved.GetCell())) / CELL_SIZE;
  sprites_.at(moved.id).Nudge(direction);
  sprites_.at(other.id).Nudge(-direction);
  PlaySound("SwapRefused");
}

void BoardView::Advance(BoardState& board, float deltaTime) {
  for (auto& [id, sprite] : sprites_) {
    if (sprite.Advance(deltaTime)) board.Land(id);
  }
}

void BoardView::Drop(const GemState& gem, int startHeight) {
  const Cell cell = gem.GetCell();
  const auto column = static_cast<float>(cell.x);
  Node& node = AddIcon(*gemLayer, "Gem", LookOf(gem.gemObject.gemType).picture, GEM_SIZE);
  GemSprite& sprite = sprites_.try_emplace(gem.id, node, Vec2{column, static_cast<float>(startHeight)}).first->second;
  // Column 5 waits 0.16 + 5 * 0.018 = 0.25 seconds.
  sprite.FallTo(cell, HANG_SECONDS + COLUMN_DELAY_SECONDS * column);
}

// Both gems must already hold their new cells, since the sprites slide to wherever GetCell says.
void BoardView::Swap(const GemState& moved, const GemState& other) {
  sprites_.at(other.id).SlideTo(other.GetCell());
  sprites_.at(moved.id).SlideTo(moved.GetCell());
  sprites_.at(moved.id).GetNode().BringToFront();
  PlaySound("Swap");
}

void BoardView::Loosen(const GemState& gem) { sprites_.at(gem.id).FallTo(gem.GetCell(), HANG_SECONDS); }

void BoardView::Explode(const GemExplosion& explosion, std::optional<GemSwap> swap) {
  if (explosion.Gems().IsEmpty()) return;
  ShowBlasts(*this, explosion, swap);
  PlaySound("Burst");
}

// Taking the entry out first means a second call for the same gem finds nothing and does nothing.
// The position has to be read before the node is destroyed.
void BoardView::Remove(const GemState& gem, bool exploded) {
  const auto entry = sprites_.extract(gem.id);
  if (!entry) return;
  Node& node = entry.mapped().GetNode();
  (exploded ? ShowGemBurst : ShowGemFade)(*effectLayer, node.WorldPosition(), gem.gemObject.gemType);
  node.Destroy();
}

void BoardView::OnLateUpdate() {
  // With nothing picked, the empty optional equals no id, so no sprite is posed as picked.
  for (const auto& [id, sprite] : sprites_) sprite.Pose(PositionOf({0, 0}), CELL_SIZE, id == pickedGem_);
}

void BoardView::Mark(Node& box, std::optional<Cell> cell) {
  box.SetActive(cell.has_value());
  if (cell) box.SetPosition(PositionOf(*cell));
}

}  // namespace wendle
