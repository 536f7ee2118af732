// Turns a pose into textured triangles, slot by slot.
#pragma once

#include <optional>
#include <vector>

#include "engine/skeleton/polygon_clipper.h"
#include "engine/skeleton/pose.h"

namespace wendle {

// Keeps its buffers between poses, so that meshing allocates nothing once they have grown.
class RigMesher {
 public:
  struct Piece {
    const RigRegion* region = nullptr;
    Color color;
    BlendMode blend = BlendMode::Normal;
    const TriangleMesh* mesh = nullptr;  // In the rig's space; valid during the visit only.
  };

  // Calls `visit(const Piece&)` for each slot that shows something, from back to front.
  template <typename Visit>
  void ForEachPiece(const Pose& pose, Visit visit) {
    clipping_ = nullptr;
    for (const int slot : pose.DrawOrder()) {
      if (const auto piece = MeshSlot(pose, slot)) visit(*piece);
      if (clipping_ && clipping_->lastSlot == slot) clipping_ = nullptr;
    }
  }

 private:
  std::optional<Piece> MeshSlot(const Pose& pose, int slot);
  void Place(const BoundPoints& points, const Pose& pose, const Affine& frame);

  std::vector<Vec2> placed_;
  TriangleMesh whole_;
  TriangleMesh clipped_;
  PolygonClipper clipper_;
  const ClippingOutline* clipping_ = nullptr;
};

}  // namespace wendle
