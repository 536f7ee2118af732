/*
 * Builds the board's nodes: a frame, the chequered cells, the two marker boxes, and separate
 * layers for gems and effects. The BoardView on the frame gets pointers to the boxes and layers,
 * which its methods use unchecked.
 */
#include "battle/scene/board/board_view.h"
#include "engine/ui/clip_mask.h"
#include "widgets/theme/kit.h"

namespace wendle {

BoardView& BuildBoard(Node& parent) {
  constexpr float CELL = BoardView::CELL_SIZE;
  constexpr float RIM = 24;
  constexpr Cell LAST{BoardView::RULES.xCount - 1, BoardView::RULES.yCount - 1};
  // LAST is the last cell itself, hence the added one.
  constexpr Vec2 SIZE{CELL * (LAST.x + 1) + 2 * RIM, CELL * (LAST.y + 1) + 2 * RIM};

  Node& frame = AddPicture(parent, "Board", "Battle/BoardFrame").SetSlice(48).Anchor(Align::Center, {}, SIZE);
  auto& board = frame.Add<BoardView>();

  Node& cells = frame.AddChild("Cells");
  for (const Cell cell : CellSet::Block({0, 0}, LAST)) {
    AddIcon(cells, "Cell", (cell.x + cell.y) % 2 ? "Battle/Cell" : "Battle/CellDark", CELL)
        .At(BoardView::PositionOf(cell));
  }
  board.cursorBox = &AddIcon(frame, "Cursor", "Battle/Cursor", CELL + 4).Hidden().GetNode();
  board.selectedBox = &AddIcon(frame, "Selection", "Battle/Selection", CELL + 12).SetSlice(34).Hidden().GetNode();

  // The even inset keeps this layer centred on the frame, so PositionOf fits cells and gems alike.
  board.gemLayer = &frame.AddChild("Gems").Stretch(RIM - 8);
  board.gemLayer->Add<ClipMask>();
  board.effectLayer = &frame.AddChild("Effects");
  return board;
}

}  // namespace wendle
