/*
 * Moves obstacles to the left at a steady speed and sends out a new one at intervals, at a random
 * height around the spawner.
 */
#include "screens/demos/mini_game/obstacles.h"

#include "base/random.h"
#include "screens/demos/demo_kit.h"

namespace wendle {
namespace {

constexpr float OBSTACLE_SPEED = 2;
// At 2 units a second an obstacle covers 20 units before it is removed.
constexpr float OBSTACLE_SECONDS = 10;

}  // namespace

void Obstacle::OnUpdate() {
  GetNode().SetPosition(GetNode().Position() - WorldToCanvas({OBSTACLE_SPEED * Time::Delta(), 0}));
}

void Spawner::OnUpdate() {
  // Time counts from zero, so the first obstacle too waits for `queueTime`. With 1.5 seconds,
  // obstacles follow about 3 units apart.
  if (time_ > queueTime) {
    Node& copy = GetNode().Spawn(obstacle);
    copy.SetPosition(WorldToCanvas({0, Chance::Game().Float(-height, height)}));
    copy.DestroyAfter(OBSTACLE_SECONDS);
    time_ = 0;
  }
  time_ += Time::Delta();
}

}  // namespace wendle
