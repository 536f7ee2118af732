/*
 * Turns one slot at a time into a textured mesh in the rig's space, cut by the outline in force,
 * if there is one. An outline slot yields no piece itself but sets up the clipper for the slots
 * drawn after it. The pieces point into buffers that the next slot overwrites, so each must be
 * used before the next is made.
 */
#include "engine/skeleton/rig_mesher.h"

namespace wendle {

std::optional<RigMesher::Piece> RigMesher::MeshSlot(const Pose& pose, int slot) {
  const RigSlot& definition = pose.Definition().slots[slot];
  const auto& [attachment, color] = pose.Slot(slot);
  if (!attachment || pose.Definition().bones[definition.bone].skinRequired) return std::nullopt;
  const Affine& frame = pose.Frame(definition.bone);

  if (const auto* outline = std::get_if<ClippingOutline>(attachment)) {
    // Outlines do not nest: the first one holds until its last slot.
    if (clipping_) return std::nullopt;
    Place(outline->points, pose, frame);
    // The clipper copies the points, so later meshes can reuse `placed_` while the outline holds.
    clipper_.SetOutline(placed_);
    clipping_ = outline;
    return std::nullopt;
  }
  // Tested after the outline, which therefore clips even when its slot is fully transparent.
  if (color.a <= 0) return std::nullopt;

  const RigRegion* region = nullptr;
  if (const auto* quad = std::get_if<PictureQuad>(attachment)) {
    region = quad->region;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad->corners;
    whole_.vertices = {{frame * topLeft, {0, 0}},
                       {frame * topRight, {1, 0}},
                       {frame * bottomRight, {1, 1}},
                       {frame * bottomLeft, {0, 1}}};
    whole_.indices = {0, 1, 2, 0, 2, 3};
  } else {
    const auto& mesh = std::get<PictureMesh>(*attachment);
    region = mesh.region;
    Place(mesh.points, pose, frame);
    whole_.vertices.clear();
    for (std::size_t i = 0; i < placed_.size(); ++i) whole_.vertices.push_back({placed_[i], mesh.uvs[i]});
    whole_.indices = mesh.triangles;
  }
  if (clipping_) clipper_.Clip(whole_, clipped_);
  return Piece{region, color, definition.blend, clipping_ ? &clipped_ : &whole_};
}

void RigMesher::Place(const BoundPoints& points, const Pose& pose, const Affine& frame) {
  placed_.clear();
  for (const Vec2 position : points.positions) placed_.push_back(frame * position);

  // The influences of all points lie end to end. Counts of 2 and 1 mean that the first point
  // blends influences 0 and 1, and the second takes influence 2 alone.
  auto influence = points.influences.begin();
  for (const int count : points.influenceCounts) {
    Vec2 sum;
    for (const auto end = influence + count; influence != end; ++influence) {
      // Each influence holds the point's position in its own bone's space, so `frame` plays no
      // part here.
      sum += pose.Frame(influence->bone) * influence->position * influence->weight;
    }
    placed_.push_back(sum);
  }
}

}  // namespace wendle
