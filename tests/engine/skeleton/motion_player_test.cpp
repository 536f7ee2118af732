/*
 * Plays motions on numbered tracks and checks the pose of a single bone and the order of the
 * events reported. Advance moves the tracks and fires events, which the listeners write to heard.
 * Bone then applies the tracks to a new pose, so nothing from an earlier reading remains in the
 * result.
 */
#include "engine/skeleton/motion_player.h"

#include <gmock/gmock.h>

#include "engine/skeleton/pose.h"

namespace wendle {
namespace {

using testing::ElementsAre;

class MotionPlayerTest : public testing::Test, public Tracked {
 protected:
  MotionPlayerTest() {
    player.started.Add(this, [this](const Playback& entry) { heard.push_back("start " + entry.motion->name); });
    player.completed.Add(this, [this](const Playback& entry) { heard.push_back("end " + entry.motion->name); });
    player.cueReached.Add(this, [this](const std::string& cue) { heard.push_back(cue); });
  }

  BonePlacement Bone() {
    auto rig = std::make_shared<Rig>();
    rig->bones.emplace_back();
    Pose pose(rig);
    player.Apply(pose);
    return pose.Placement(0);
  }

  using enum Motion::BoneProperty;
  // Declared before the player, which points to the motions it plays, so that they outlive it.
  const Motion walk{.name = "walk",
                    .duration = 1,
                    .bones = {{0, Position, {{0, {0, 0}}, {1, {8, 0}}}}, {0, Rotation, {{0, {10, 0}}}}},
                    .cues = {{0.5, "step"}}};
  const Motion nod{.name = "nod", .duration = 2, .bones = {{0, Rotation, {{0, {30, 0}}, {2, {50, 0}}}}}};
  MotionPlayer player;
  std::vector<std::string> heard;
};

TEST_F(MotionPlayerTest, AHigherTrackOverridesOnlyWhatItKeysAndHoldsUntilCleared) {
  player.timeScale = 2;
  player.Play(0, walk, Repeat::Loop);
  player.Play(1, nod, Repeat::Once);
  player.Advance(1.125);
  // 1.125 * 2 = 2.25 seconds: walk is a quarter into its third round, at 8 / 4 = 2, while nod is
  // past its end and stays at 50.
  EXPECT_FLOAT_EQ(Bone().position.x, 2);
  EXPECT_FLOAT_EQ(Bone().rotation, 50);
  player.Clear(1);
  EXPECT_FLOAT_EQ(Bone().rotation, 10);
}

TEST_F(MotionPlayerTest, ALoopCompletesEveryRoundAndWhatIsQueuedWaitsForTheNext) {
  player.Play(0, walk, Repeat::Loop);
  player.Advance(0.75);
  // From 0.75 to 1.625 this passes the end at 1 and the cue at 1.5, yet the cue is heard first.
  player.Advance(0.875);
  player.Queue(0, nod, Repeat::Once);
  for (int i = 0; i < 10; ++i) player.Advance(0.5);
  EXPECT_THAT(heard, ElementsAre("start walk", "step", "step", "end walk", "start nod", "end walk", "end nod"));
}

TEST_F(MotionPlayerTest, AFadingTrackHandsThePoseBack) {
  player.Play(0, walk, Repeat::Loop);
  player.Play(1, nod, Repeat::Loop);
  player.FadeOut(1, 0.1F);
  player.Advance(0.025F);
  // A quarter of the fade is over: 0.75 * 30 + 0.25 * 10 = 25.
  EXPECT_FLOAT_EQ(Bone().rotation, 25);
  player.Advance(0.1F);
  EXPECT_EQ(player.On(1), nullptr);
}

TEST_F(MotionPlayerTest, AListenerMayReplaceEveryTrackAndLeave) {
  player.completed.Add(this, [this](const Playback&) {
    player.completed.Remove(this);
    player.ClearAll();
    player.Play(5, nod, Repeat::Loop);
  });
  player.Play(0, walk, Repeat::Once);
  player.Play(5, walk, Repeat::Once);
  player.Queue(5, walk, Repeat::Once);
  // Both walks would end now; the listener clears them and the queued one, and the new nod takes
  // none of this second.
  player.Advance(1);
  EXPECT_EQ(player.On(0), nullptr);
  EXPECT_EQ(player.On(5)->motion, &nod);
  EXPECT_EQ(player.On(5)->time, 0);
}

}  // namespace
}  // namespace wendle
