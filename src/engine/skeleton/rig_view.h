// Shows and animates a rig, with its origin at the node's pivot. Masks and fades apply to it as to any drawable.
#pragma once

#include <memory>
#include <string_view>

#include "engine/drawing/drawable.h"
#include "engine/skeleton/motion_player.h"
#include "engine/skeleton/rig_material.h"
#include "engine/skeleton/rig_mesher.h"

namespace wendle {

class RigView : public Drawable {
 public:
  static constexpr float CANVAS_UNITS_PER_RIG_UNIT = 100;

  // Replaces the rig, and stops whatever was playing.
  void SetRig(std::shared_ptr<const Rig> rig);
  // Null until there is one.
  const Rig* GetRig() const { return rig_.get(); }

  // Without a material, each region is drawn with its page's.
  void SetMaterial(std::shared_ptr<const RigMaterial> material) { material_ = std::move(material); }
  const std::shared_ptr<const RigMaterial>& Material() const { return material_; }

  // Mirrors the rig about its origin, but not the node's children.
  void SetMirrored(bool mirrored) { mirrored_ = mirrored; }
  bool IsMirrored() const { return mirrored_; }

  // A motion that the rig lacks is logged and changes nothing.
  bool Play(int track, std::string_view motionName, Repeat repeat);
  MotionPlayer& Player() { return player_; }

  // See `Pose::SetAttachment`.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  // This frame's pose, worked out when first asked for. There must be a rig.
  const Pose& CurrentPose();
  // Maps the rig's space into the node's.
  Affine RigToNode() const;

  void Draw(Painter& painter) override;

 protected:
  void OnUpdate() override;

 private:
  void FitRasterScale(float pixelsPerDrawnUnit);
  void DrawPiece(Painter& painter, const RigMesher::Piece& piece);

  std::shared_ptr<const Rig> rig_;
  std::shared_ptr<const RigMaterial> material_;
  std::optional<Pose> pose_;
  bool poseIsStale_ = true;
  bool mirrored_ = false;
  float rasterScale_ = 0;
  // The raster scale before the canvas took another scale, whose pictures stand in until those of the new one are made.
  float standInScale_ = 0;
  float fittedAtCanvasScale_ = 0;
  bool drewStandIn_ = false;
  MotionPlayer player_;
  RigMesher mesher_;
  std::vector<MeshVertex> vertices_;
};

}  // namespace wendle
