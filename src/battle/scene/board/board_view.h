// The gem board on screen. The rules say where each gem goes; this takes it there and reports when it has landed.
#pragma once

#include <map>
#include <optional>

#include "battle/rules/board/board_rules.h"
#include "battle/rules/board/gem_motion.h"
#include "battle/scene/board/gem_sprite.h"

namespace wendle {

class BoardView final : public Component, public GemMotion {
 public:
  static constexpr BoardRules RULES{};
  static constexpr float CELL_SIZE = 111;

  Node* gemLayer = nullptr;
  Node* effectLayer = nullptr;
  Node* cursorBox = nullptr;
  Node* selectedBox = nullptr;

  // None outside the board.
  std::optional<Cell> CellAt(Vec2 worldPosition) const;
  Vec2 WorldPositionOf(Cell cell) const { return gemLayer->ToWorld(PositionOf(cell)); }

  void ShowCursor(std::optional<Cell> cell) { Mark(*cursorBox, cell); }
  void ShowSelection(const GemState* gem);
  void ShowRefusedSwap(const GemState& moved, const GemState& other);

  void Advance(BoardState& board, float deltaTime) override;
  void Drop(const GemState& gem, int startHeight) override;
  void Swap(const GemState& moved, const GemState& other) override;
  void Loosen(const GemState& gem) override;
  void Explode(const GemExplosion& explosion, std::optional<GemSwap> swap) override;
  void Remove(const GemState& gem, bool exploded) override;

  // In the coordinates of the layers.
  static Vec2 PositionOf(Cell cell);

 private:
  void OnLateUpdate() override;
  static void Mark(Node& box, std::optional<Cell> cell);

  std::map<GemId, GemSprite> sprites_;
  std::optional<GemId> pickedGem_;
};

// Centred in its parent.
BoardView& BuildBoard(Node& parent);

}  // namespace wendle
