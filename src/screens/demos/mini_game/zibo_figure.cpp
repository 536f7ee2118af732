/*
 * Creates the creature's view below its own node and plays motions on it. A move runs once at full
 * speed; when the jump has ended, the view's `completed` signal leads back to the slow idle loop.
 */
#include "screens/demos/mini_game/zibo_figure.h"

#include "figure/mixer.h"
#include "screens/demos/demo_kit.h"

namespace wendle {
namespace {

constexpr float FIGURE_SCALE = 0.0016F;
constexpr Vec2 FIGURE_OFFSET{0, -0.32F};
constexpr float IDLE_TIME_SCALE = 0.5F;

}  // namespace

void ZiboFigure::OnCreated() {
  view_ = &AddWorldNode(GetNode(), "Figure", FIGURE_OFFSET).Add<WorldRigView>();
  Mixer::Init();
  // Without a skeleton there is nothing to mirror or to play, yet `view_` is already set.
  if (!Mixer::SpawnSkeletonAnimation(*view_, id_, genes_, FIGURE_SCALE)) return;
  view_->SetMirrored(flipX_);
  view_->SetAttachment("shadow", "");
  Idle();
}

// Needs `view_`, so `OnCreated` has to come first. `OnDisabled` takes the handler off again by the
// same owner.
void ZiboFigure::OnEnabled() { view_->Player().completed.Add(this, &ZiboFigure::FigureEndHandler); }

void ZiboFigure::OnDisabled() { view_->Player().completed.Remove(this); }

void ZiboFigure::SetFlipX(bool flipX) {
  flipX_ = flipX;
  // Before the view exists the wish is just stored, and `OnCreated` applies it.
  if (view_) view_->SetMirrored(flipX);
}

void ZiboFigure::PlayMove(std::string_view animationName) {
  // `Idle` leaves the player at half speed, which would slow the move down.
  view_->Player().timeScale = 1;
  view_->Play(0, animationName, Repeat::Once);
}

void ZiboFigure::Idle() {
  view_->Player().timeScale = IDLE_TIME_SCALE;
  view_->Play(0, IDLE_ANIMATION, Repeat::Loop);
}

void ZiboFigure::FigureEndHandler(const Playback& trackEntry) {
  if (trackEntry.motion->name == JUMP) Idle();
}

}  // namespace wendle
