// One gem on screen, and how it travels. Places are in cells, from the lower left one.
#pragma once

#include "battle/rules/board/cell.h"
#include "engine/nodes/node.h"

namespace wendle {

class GemSprite {
 public:
  GemSprite(Node& node, Vec2 place) : node_(node), place_(place) {}

  void SlideTo(Cell cell);
  void FallTo(Cell cell, float delay);
  // Leans towards a neighbour and springs back.
  void Nudge(Vec2 direction);

  // True at the moment that a slide or a fall arrives.
  bool Advance(float seconds);
  // `origin` is the middle of the lower left cell.
  void Pose(Vec2 origin, float cellSize, bool picked) const;

  Node& GetNode() const { return node_; }

 private:
  enum class Motion { Rest, Slide, Fall };

  bool AdvanceSlide();
  bool AdvanceFall(float seconds);

  Node& node_;
  Vec2 place_;
  Vec2 start_;
  Vec2 target_;
  Motion motion_ = Motion::Rest;
  float elapsed_ = 0;  // Since the motion began or ended; negative while a fall is held back.
  float speed_ = 0;
  // What plays out at rest, and changes nothing for the rules.
  float impact_ = 0;
  Vec2 nudge_;
};

}  // namespace wendle
