/*
 * Drives tweens, an Animator and self-removing effects through a simulated Stage, then checks the
 * nodes they changed. Advance moves time on by seconds and Step runs single frames. Each test
 * builds a Stage of its own, so no node carries over.
 */
#include <gtest/gtest.h>

#include "engine/motion/animator.h"
#include "engine/motion/burst.h"
#include "engine/motion/floating_text.h"
#include "engine/motion/tween.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

TEST(Motion, ATweenEndsExactlyOnItsTargetOrWithItsNode) {
  Stage stage;
  RoutineScope routines;
  Node& gem = stage.Root().AddChild("Gem");
  routines.Start(MoveTo(gem, {0.1f, -333.3f}, 0.5f, Ease::OutBounce));
  // A thousand seconds outlast the test, so this tween can end only with its node.
  const RoutineHandle endless = routines.Start(ScaleTo(gem, 2, 1000));
  stage.Advance(0.6f);
  EXPECT_EQ(gem.Position(), (Vec2{0.1f, -333.3f}));

  gem.Destroy();
  stage.Step();
  EXPECT_FALSE(endless.IsRunning());
}

TEST(Motion, ATriggerWaitsForItsAnimatorToBeEnabled) {
  Stage stage;
  Node& curtain = stage.Root().AddChild("Curtain");
  Animator& animator = curtain.Add<Animator>();
  animator.Define("Start", {.seconds = 1, .pose = [](Node& node, float progress) { node.At({100 * progress, 0}); }});
  animator.SetEnabled(false);
  animator.SetTrigger("Start");
  // Two seconds would finish the one-second motion if a disabled animator ran it.
  stage.Advance(2);
  EXPECT_EQ(curtain.Position().x, 0);

  animator.SetEnabled(true);
  stage.Advance(0.5f);
  // Playing what already plays must not restart it: 0.5 + 0.6 seconds reach the end, whereas a
  // restart would leave x at 60.
  animator.Play("Start");
  EXPECT_NEAR(curtain.Position().x, 50, 0.01);
  stage.Advance(0.6f);
  EXPECT_EQ(curtain.Position().x, 100);
  EXPECT_FALSE(animator.IsPlaying("Start"));
}

TEST(Motion, EffectsAppearAtAWorldPositionAndRemoveThemselves) {
  Stage stage;
  Node& field = stage.Root().AddChild("Field").Anchor(Align::TopLeft, {}, {500, 500}).AsColumn();
  const Node& text = SpawnFloatingText(field, {10, 20}, "CRIT!");
  const Node& burst = SpawnBurst(field, {-30, 40}, {});
  field.AddChild("Timed").DestroyAfter(1);
  Engine::LayOutNow();
  EXPECT_EQ(text.WorldPosition(), (Vec2{10, 20}));
  EXPECT_EQ(burst.WorldPosition(), (Vec2{-30, 40}));
  stage.Advance(0.5f);
  EXPECT_EQ(field.ChildCount(), 3);
  stage.Advance(1);
  EXPECT_EQ(field.ChildCount(), 0);
}

}  // namespace
}  // namespace wendle
