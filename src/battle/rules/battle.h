// A whole battle, with or without a screen: its state, the queue of events that changes it, and both sides' input.
#pragma once

#include <deque>
#include <memory>

#include "battle/rules/battle_host.h"
#include "battle/rules/battle_input.h"
#include "battle/rules/battle_presenter.h"
#include "battle/rules/battle_setup.h"
#include "battle/rules/board/gem_motion.h"
#include "battle/rules/events/battle_event.h"
#include "battle/rules/events/battle_timer.h"
#include "battle/rules/state/battle_state.h"

namespace wendle {

// What a battle talks to. Each must outlive the battle's last tick; one left out does nothing and takes no time.
struct BattleLinks {
  BattleHost* host = nullptr;
  BattlePresenter* presenter = nullptr;
  GemMotion* motion = nullptr;
};

class Battle {
 public:
  using EventQueue = std::deque<std::unique_ptr<BattleEvent>>;

  // Fills both sides, and calls none of the links. Throws std::invalid_argument when a side has no usable creature.
  explicit Battle(const BattleSetup& setup, BattleLinks links = {});
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;

  // Queues the first events. The sides' numbers are worked out in the next tick.
  void Start();
  // One frame of scaled time: gems move, the timer runs, one event takes one step, and the computer players act.
  void Tick(float deltaTime);

  BattleInput& InputOf(const PlayerState& side) { return &side == &battleState.player1 ? input1 : input2; }

  // Stops the play, as when the player gives up. The queue still runs, but its events change nothing.
  void Close();
  // Stops the play and the queue, as when the deadline passes.
  void Stop();
  // Closes the battle with this side as the loser, and tells the host. Ignored once the battle has ended.
  void InitiateEndGame(const PlayerState& loser);
  // Has the host's OnShowEnd called once the waiting events have drained.
  void QueueEndGame();

  // At the back of the queue, or at its head. Both are ignored after a failure.
  void EnqueueEvent(std::unique_ptr<BattleEvent> battleEvent);
  void EnqueueImmediateEvent(std::unique_ptr<BattleEvent> battleEvent);
  const EventQueue& Events() const { return eventQueue_; }

  bool IsEnded() const { return isEnded_; }
  bool HasFailed() const { return eventProcessingFailed_; }
  // Null unless a hit has decided the battle.
  const PlayerState* Loser() const { return loser_; }

  BattleHost& host;
  BattlePresenter& presenter;
  GemMotion& motion;
  BattleState battleState;
  ZiboBattleTimer battleTimer;
  BattleInput input1;
  BattleInput input2;

 private:
  void RunQueuePass();
  bool ProcessEvent(BattleEvent& battleEvent);
  void Fail(std::string_view eventName, std::string_view error);

  BattleHost defaultHost_;
  BattlePresenter defaultPresenter_;
  GemMotion defaultMotion_;
  EventQueue eventQueue_;
  const PlayerState* loser_ = nullptr;
  bool isEnded_ = false;
  bool eventProcessingFailed_ = false;
};

}  // namespace wendle
