// A leaderboard that the hub fills, drawn by the shared board panel.
#pragma once

#include <utility>

#include "engine/nodes/component.h"
#include "engine/nodes/node.h"
#include "lobby/screens/board_loading.h"
#include "widgets/boards/board_panel.h"

namespace wendle {

// The hub fetches the rows and hands them over; a board never calls the server. A board writes `LoadLeaderboard`.
template <class Row>
class PanelBoard : public Component, public BoardScreen<Row> {
 public:
  BoardPanel* board = nullptr;

  void DisplayLeaderboard() override { board->DisplayLeaderboard(); }
  void SetLoading(bool loading) override { board->SetLoading(loading); }
  void HideLeaderboard() { board->HideLeaderboard(); }
  void ReturnOnClose(Callback back) override { board->closeReturn.Set(std::move(back)); }
};

// The panel on that layer, with the controller on its root.
template <class Controller>
Controller& BuildPanelBoard(Node& layer, const BoardDesign& design) {
  BoardPanel& board = BuildBoardPanel(layer, design);
  auto& controller = board.GetNode().Add<Controller>();
  controller.board = &board;
  return controller;
}

}  // namespace wendle
