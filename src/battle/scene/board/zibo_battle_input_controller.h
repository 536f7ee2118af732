// The player's hand on the board: a gem is picked by a press, and swapped by a second press or by dragging it.
#pragma once

#include <optional>

#include "battle/rules/board/cell.h"
#include "engine/input/input_handler.h"

namespace wendle {

class Battle;
class BoardView;
class ZiboBattleUIController;

class ZiboBattleInputController final : public InputHandler {
 public:
  ZiboBattleInputController(BoardView& board, const ZiboBattleUIController& uiController)
      : board_(board), uiController_(uiController) {}

  void Attach(Battle& battle) { battle_ = &battle; }
  void RemoveSelection() { selectedGem_.reset(); }

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { mouseDown_ = false; }
  bool TakesDrag(Vec2) const override { return true; }
  void OnDrag(const Pointer& pointer) override;
  void OnUpdate() override;

  bool MayMove() const;
  bool TrySwapWith(Cell cell);
  std::optional<Cell> MarkedGem() const;

  BoardView& board_;
  const ZiboBattleUIController& uiController_;
  Battle* battle_ = nullptr;
  std::optional<Cell> selectedGem_;
  // The press that picked the gem is still held, and which gem it was last dragged over.
  bool mouseDown_ = false;
  Cell draggedOver_;
};

}  // namespace wendle
