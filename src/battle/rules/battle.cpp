/*
 * Runs a battle as a queue of events that moves on a little in each tick. Start queues the first
 * two events; after that, one pass per tick drops finished events from the head and gives the next
 * one a single step. Close shuts the input and the board but lets the queue run on, while Stop
 * also changes the status that Tick asks for before a pass. An exception from an event leads
 * through Fail to Stop, and nothing can be queued after it.
 */
#include "battle/rules/battle.h"

#include <fmt/core.h>

#include "base/log.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/board_events.h"
#include "battle/rules/events/turn_events.h"

namespace wendle {

// host, presenter and motion may bind here to the defaults, which are declared last and so not
// built yet; nothing constructed in this list may call them.
Battle::Battle(const BattleSetup& setup, BattleLinks links)
    : host(links.host ? *links.host : defaultHost_),
      presenter(links.presenter ? *links.presenter : defaultPresenter_),
      motion(links.motion ? *links.motion : defaultMotion_),
      battleState(*this, setup),
      input1(*this, battleState.player1),
      input2(*this, battleState.player2) {}

void Battle::Start() {
  if (battleState.status != BattleStatus::NotStarted) return;
  battleState.status = BattleStatus::Started;
  BattleEventHelper::EnqueueEvent<InitializeBattleEvent>(*this);
  BattleEventHelper::EnqueueEvent<SpawnGemsEvent>(*this);
}

void Battle::Tick(float deltaTime) {
  motion.Advance(battleState.board, deltaTime);
  battleTimer.Advance(deltaTime);
  if (battleState.status == BattleStatus::Started) RunQueuePass();
  input1.Step(deltaTime);
  input2.Step(deltaTime);
}

void Battle::Close() {
  isEnded_ = true;
  battleState.board.isEnded = true;
  input1.SetActive(false);
  input2.SetActive(false);
}

void Battle::Stop() {
  battleState.status = BattleStatus::End;
  Close();
}

void Battle::InitiateEndGame(const PlayerState& loser) {
  if (isEnded_) return;
  loser_ = &loser;
  // Closed before the host is told, so a call back into this method returns at the guard above.
  Close();
  host.OnSideDefeated(loser);
}

void Battle::QueueEndGame() { BattleEventHelper::EnqueueEvent<BattleEndGameEvent>(*this); }

void Battle::EnqueueEvent(std::unique_ptr<BattleEvent> battleEvent) {
  if (!eventProcessingFailed_) eventQueue_.push_back(std::move(battleEvent));
}

void Battle::EnqueueImmediateEvent(std::unique_ptr<BattleEvent> battleEvent) {
  if (!eventProcessingFailed_) eventQueue_.push_front(std::move(battleEvent));
}

// A step may add events at both ends, which moves none. Only a failure removes any, and that after the step.
void Battle::RunQueuePass() {
  while (!eventQueue_.empty()) {
    BattleEvent& head = *eventQueue_.front();
    try {
      // With A finished and B pending, this pass logs and pops A, starts B and returns. B is
      // popped in a later tick at the earliest, even if it finished at once.
      if (!ProcessEvent(head)) return;
    } catch (const std::exception& error) {
      Fail(head.Name(), error.what());
    }
  }
}

// True when the event was completed and has left the queue.
bool Battle::ProcessEvent(BattleEvent& battleEvent) {
  if (battleEvent.Status() == BattleEventStatus::Completed) {
    if (auto log = battleEvent.ConvertToEventStateLog()) battleState.LogTurnEvent(std::move(*log));
    eventQueue_.pop_front();
    return true;
  }
  const bool isPending = battleEvent.Status() == BattleEventStatus::Pending;
  if (isPending ? battleEvent.StartEvent() : battleEvent.ProgressEvent()) battleEvent.EndEvent();
  return false;
}

void Battle::Fail(std::string_view eventName, std::string_view error) {
  // Logged before the queue is cleared, since clearing destroys the event that the name may point
  // into.
  Log::Error(fmt::format("Battle event failed: {}\n{}", eventName, error));
  eventProcessingFailed_ = true;
  eventQueue_.clear();
  battleTimer.running = false;
  battleState.board.isAnimating = false;
  Stop();
  host.OnEventFailed("Battle could not continue. Please return to the lobby and try again.");
}

}  // namespace wendle
