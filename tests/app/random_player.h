// A player who presses, drags and types at random, and a server that misbehaves at random. One seed gives one run.
#pragma once

#include <cstdint>
#include <iterator>

#include "base/random.h"
#include "support/game/game.h"

namespace wendle {

// It knows no screen: whatever a press would reach, it may press.
class RandomPlayer {
 public:
  RandomPlayer(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

  // One gesture, and the pause after it.
  void Act();
  // Now and then: a delayed, lost, garbled or refused reply, or the end of the session.
  void MaybeUpsetServer();

 private:
  template <class List>
  const auto& Pick(const List& list) {
    return list[random_.Int(0, static_cast<int>(std::size(list)))];
  }
  bool OneIn(int count) { return random_.Int(0, count) == 0; }
  Vec2 Anywhere();

  void PressControl(int times);
  void PressTwiceInOneFrame();
  void Swipe();
  void Hold();
  void Wheel();
  void Type();
  void AnswerSignInPage();
  void LeaveAWhile();
  void Pause();

  Game& game_;
  Random random_;
};

}  // namespace wendle
