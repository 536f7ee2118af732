// What a battle needs from whoever runs it, and the turning points it reports.
// As it stands, this class hosts a battle that nobody watches.
#pragma once

#include <string_view>

namespace wendle {

class PlayerState;

// How long an event that shows something holds up the queue, in seconds.
struct EventDurations {
  float shortEvent = 0;
  float mediumEvent = 0;
};

class BattleHost {
 public:
  virtual ~BattleHost() = default;

  // Asked when an event is made, so a change of speed spares the events that wait already.
  virtual EventDurations GetEventDurations() const { return {}; }

  // Comes at most once, during the deciding hit, with the battle closed already. The record is final now.
  virtual void OnSideDefeated(const PlayerState& /*loser*/) {}
  // The queue has reached the event of Battle::QueueEndGame: time to show the result.
  virtual void OnShowEnd() {}
  // The battle has stopped for good, and the cause has been logged. The message is for the player.
  virtual void OnEventFailed(std::string_view /*message*/) {}
  virtual void OnInputChanged(const PlayerState& /*side*/, bool /*isActive*/) {}
};

}  // namespace wendle
