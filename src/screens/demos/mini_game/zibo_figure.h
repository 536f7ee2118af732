// The mini game's creature: a world figure that idles slowly and has a few moves.
#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/world_rig_view.h"

namespace wendle {

// The constructor merely keeps the id, the genes and the direction; the figure itself is made in
// `OnCreated`. The moves use the view without a check and so must not be called before that.
class ZiboFigure : public Component {
 public:
  ZiboFigure(std::string id, std::string genes, bool flipX = false)
      : id_(std::move(id)), genes_(std::move(genes)), flipX_(flipX) {}

  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flipX);

  void DoJumpAnim() { PlayMove(JUMP); }
  void DoAttackMeleeAnim() { PlayMove("attack/melee/tail-roll"); }
  void DoAttackRangedAnim() { PlayMove("attack/ranged/tail-roll"); }
  void DoBuffAnim() { DoAttackRangedAnim(); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Both played by `DoJumpAnim` and compared in `FigureEndHandler`, so the two have to share this
  // one name.
  static constexpr std::string_view JUMP = "action/move-forward";

  void PlayMove(std::string_view animationName);
  void Idle();
  void FigureEndHandler(const Playback& trackEntry);

  std::string id_;
  std::string genes_;
  bool flipX_;
  // Null until `OnCreated`.
  WorldRigView* view_ = nullptr;
};

}  // namespace wendle
