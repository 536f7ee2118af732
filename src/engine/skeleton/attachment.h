// What a slot of a rig can hold: a picture on a quad, a picture on a mesh, or an outline that clips other slots.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace wendle {

struct RigRegion;

// Points that move with their slot's bone or, when weighted, each with several bones.
struct BoundPoints {
  struct Influence {
    int bone = 0;
    Vec2 position;  // In that bone's space.
    float weight = 1;
  };

  bool IsWeighted() const { return !influenceCounts.empty(); }
  std::size_t Count() const { return IsWeighted() ? influenceCounts.size() : positions.size(); }

  std::vector<Vec2> positions;
  std::vector<int> influenceCounts;  // How many of `influences` each point takes, in order.
  std::vector<Influence> influences;
};

struct PictureQuad {
  // The picture's upper edge lies towards +y until it is turned anticlockwise.
  static PictureQuad Centred(const RigRegion& region, Vec2 centre, Vec2 size, float degrees);

  const RigRegion* region = nullptr;
  std::array<Vec2, 4> corners;  // Top left, top right, bottom right, bottom left.
};

struct PictureMesh {
  const RigRegion* region = nullptr;
  BoundPoints points;
  std::vector<Vec2> uvs;  // One for each point: 0 to 1 across the region, from its top left corner.
  std::vector<std::uint32_t> triangles;
};

struct ClippingOutline {
  BoundPoints points;
  std::optional<int> lastSlot;  // Without one it clips everything that is drawn after it.
};

using Attachment = std::variant<PictureQuad, PictureMesh, ClippingOutline>;

}  // namespace wendle
