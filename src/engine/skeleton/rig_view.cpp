/*
 * Plays motions on a rig and draws the resulting pose with pictures baked at a size that suits the
 * screen. Updating only advances the player and marks the pose stale; the pose is worked out when
 * something asks for it. Drawing first settles the raster scale, then meshes the pose and looks up
 * or bakes a picture for each visible piece. While pictures for a new canvas scale are being made,
 * those of the previous scale may stand in.
 */
#include "engine/skeleton/rig_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/nodes/node.h"
#include "engine/skeleton/rig_atlas.h"
#include "engine/time.h"

namespace wendle {
namespace {

constexpr float MIN_RASTER_SCALE = 0.125F;
constexpr float MAX_RASTER_SCALE = 2;
constexpr float RASTER_STEPS_PER_DOUBLING = 2;
constexpr int MAX_RASTER_SIDE = 2048;

// How far a picture may be stretched or shrunk on screen before it is drawn anew.
constexpr float MAX_STRETCH = 1.1F;
constexpr float MAX_SHRINK = 2;

PixelSize RasterSize(const PixelRect& box, float scale) {
  // The lower bound keeps a thin box at one pixel or more, and the upper one lets each side fit
  // into the 16 bits it has in the atlas key.
  const auto side = [scale](int length) { return std::clamp(CeilToInt(length * scale), 1, MAX_RASTER_SIDE); };
  return {side(box.width), side(box.height)};
}

}  // namespace

void RigView::SetRig(std::shared_ptr<const Rig> rig) {
  player_.ClearAll();
  rig_ = std::move(rig);
  pose_.reset();
  // A new pose is already at rest and solved, so it can be used even when `poseIsStale_` is false.
  if (rig_) pose_.emplace(rig_);
}

bool RigView::Play(int track, std::string_view motionName, Repeat repeat) {
  const Motion* motion = rig_ ? rig_->FindMotion(motionName) : nullptr;
  if (!motion) {
    Log::Warning(fmt::format("{} has no animation \"{}\"", GetNode().Path(), motionName));
    return false;
  }
  poseIsStale_ = true;
  player_.Play(track, *motion, repeat);
  return true;
}

bool RigView::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  return pose_ && pose_->SetAttachment(slotName, attachmentName);
}

const Pose& RigView::CurrentPose() {
  Pose& pose = pose_.value();
  // Clearing the flag here means that further calls before the next update or Play return the same
  // pose without solving again.
  if (std::exchange(poseIsStale_, false)) {
    pose.Rest();
    player_.Apply(pose);
    pose.Solve();
  }
  return pose;
}

Affine RigView::RigToNode() const {
  // When mirrored, the rig's point (2, 1) lands at (-200, 100).
  return {{mirrored_ ? -CANVAS_UNITS_PER_RIG_UNIT : CANVAS_UNITS_PER_RIG_UNIT, 0}, {0, CANVAS_UNITS_PER_RIG_UNIT}};
}

void RigView::OnUpdate() {
  // A listener may replace the rig while others have yet to hear of its motions.
  const auto playing = rig_;
  player_.Advance(Time::Delta());
  // Set after Advance, because a listener that asks for the pose meanwhile clears the flag and the
  // pose would miss the rest of the advance.
  poseIsStale_ = true;
}

void RigView::Draw(Painter& painter) {
  if (!rig_) return;
  const float before = rasterScale_;
  FitRasterScale(painter.PixelsPerUnit() * CANVAS_UNITS_PER_RIG_UNIT * rig_->scale);
  // While a dragged window passes through sizes, the pictures last drawn whole go on standing in.
  if (rasterScale_ != before && standInScale_ == 0 && fittedAtCanvasScale_ != painter.CanvasScale()) {
    standInScale_ = before;
  }
  fittedAtCanvasScale_ = painter.CanvasScale();
  drewStandIn_ = false;
  mesher_.ForEachPiece(CurrentPose(), [&](const RigMesher::Piece& piece) { DrawPiece(painter, piece); });
  // The old scale is kept until a whole draw has managed without it.
  if (!drewStandIn_) standInScale_ = 0;
}

// Figures of about one size share their pictures, and one that pulses keeps them.
void RigView::FitRasterScale(float pixelsPerDrawnUnit) {
  const float wanted = std::clamp(std::abs(pixelsPerDrawnUnit), MIN_RASTER_SCALE, MAX_RASTER_SCALE);
  // A raster scale of 1 stays while the wanted one is between 0.5 and 1.1. The initial 0 fails
  // this test, so the first draw picks a scale.
  if (wanted <= rasterScale_ * MAX_STRETCH && wanted * MAX_SHRINK >= rasterScale_) return;
  // Rounds up to a half step of a doubling: 1.2 has a logarithm of about 0.26, which becomes 0.5
  // and gives about 1.41.
  rasterScale_ = std::exp2(std::ceil(std::log2(wanted) * RASTER_STEPS_PER_DOUBLING) / RASTER_STEPS_PER_DOUBLING);
}

void RigView::DrawPiece(Painter& painter, const RigMesher::Piece& piece) {
  // A piece that was clipped away has no indices and may have no vertices, and `front` below needs
  // one.
  if (piece.mesh->indices.empty()) return;
  const Affine toNode = RigToNode();
  vertices_ = piece.mesh->vertices;
  Rect bounds = Rect::Around(toNode * vertices_.front().position, {});
  for (MeshVertex& vertex : vertices_) {
    vertex.position = toNode * vertex.position;
    bounds = bounds.Including(vertex.position);
  }
  if (!painter.IsVisible(bounds)) return;

  const RigRegion& region = *piece.region;
  const RigMaterial& material = material_ ? *material_ : *region.page;
  const RigShader::Coloring coloring = material.shader->Choose(material, region, piece.color);
  const PixelSize size = RasterSize(region.box, rasterScale_);
  const auto keyOf = [&](PixelSize of) {
    // Variant 0 at 64 by 32 pixels gives 64 * 65536 + 32. The variant sits above both sides, so
    // the three cannot overlap.
    return AtlasKey{region.id, std::uint64_t{coloring.variant} << 32 | of.width << 16 | of.height};
  };
  const AtlasKey key = keyOf(size);
  if (standInScale_ > 0 && !painter.GetAtlas().Find(key)) {
    // The thread that bakes it keeps what it reads, which the view may let go of meanwhile.
    const auto bakeApart = [shared = material_ ? material_ : region.page, region, variant = coloring.variant, size] {
      return shared->shader->Bake(*shared, region, variant, size);
    };
    const AtlasRegion* standIn = painter.StandIn(key, keyOf(RasterSize(region.box, standInScale_)), bakeApart);
    if (standIn) {
      drewStandIn_ = true;
      return painter.Triangles(*standIn, vertices_, piece.mesh->indices, coloring.tint, piece.blend);
    }
  }
  const auto bake = [&] { return material.shader->Bake(material, region, coloring.variant, size); };
  painter.Triangles(painter.Baked(key, bake), vertices_, piece.mesh->indices, coloring.tint, piece.blend);
}

}  // namespace wendle
