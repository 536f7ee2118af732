/*
 * Turns presses and drags into swap requests for input1, and marks the cursor and the chosen gem
 * on the board each frame. TrySwapWith leaves the verdict to the battle's input and only shows the
 * refusal. Until Attach has supplied a battle, MayMove is false and presses do nothing.
 */
#include "battle/scene/board/zibo_battle_input_controller.h"

#include <algorithm>

#include "battle/rules/battle.h"
#include "battle/scene/board/board_view.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "engine/input/input.h"

namespace wendle {

void ZiboBattleInputController::OnPointerDown(const Pointer& pointer) {
  const std::optional<Cell> cell = board_.CellAt(pointer.position);
  if (!cell || !MayMove()) return;
  if (selectedGem_) {
    TrySwapWith(*cell);
    // The second press ends the choice even when the swap was refused.
    return RemoveSelection();
  }
  selectedGem_ = draggedOver_ = *cell;
  mouseDown_ = true;
}

void ZiboBattleInputController::OnDrag(const Pointer& pointer) {
  const std::optional<Cell> cell = board_.CellAt(pointer.position);
  if (!mouseDown_ || !selectedGem_ || !cell || cell == draggedOver_ || !MayMove()) return;
  // Noted before the attempt, so a refused cell is not tried again on each drag event while the
  // pointer stays over it. The gem stays picked, and the drag can go on to another cell.
  draggedOver_ = *cell;
  if (TrySwapWith(*cell)) RemoveSelection();
}

void ZiboBattleInputController::OnUpdate() {
  if (!battle_) return;
  if (!MayMove()) RemoveSelection();
  board_.ShowCursor(MayMove() ? board_.CellAt(Input::GetPointer().position) : std::nullopt);

  const std::optional<Cell> marked = MarkedGem();
  board_.ShowSelection(marked ? battle_->battleState.board.GemAt(*marked) : nullptr);
}

bool ZiboBattleInputController::MayMove() const {
  return battle_ && battle_->input1.IsActive() && !battle_->input1.isAuto && !uiController_.IsPopup();
}

bool ZiboBattleInputController::TrySwapWith(Cell cell) {
  if (battle_->input1.TrySwap({*selectedGem_, cell})) return true;

  const GemState* moved = battle_->battleState.board.GemAt(*selectedGem_);
  const GemState* other = battle_->battleState.board.GemAt(cell);
  // Only neighbours lean towards each other; a refused swap with a distant cell shows nothing.
  if (moved && other && std::ranges::count(selectedGem_->Neighbours(), cell) > 0)
    board_.ShowRefusedSwap(*moved, *other);
  return false;
}

// The player's own choice, or the one that a computer player is about to move.
std::optional<Cell> ZiboBattleInputController::MarkedGem() const {
  if (selectedGem_) return selectedGem_;
  return battle_->input1.MarkedGem() ? battle_->input1.MarkedGem() : battle_->input2.MarkedGem();
}

}  // namespace wendle
