// The queue of events and the timer that paces it.
#include <functional>

#include "battle/rules/events/action_events.h"
#include "battle/rules/events/battle_event_helper.h"
#include "staged_battle.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

using testing::ElementsAre;

// Does one thing, and is logged under its name.
class Step : public BattleEvent {
 public:
  Step(
      Battle& battle, std::string_view name, std::function<void()> action = [] {})
      : BattleEvent(battle, name), action_(std::move(action)) {}

  // The name is shown before the action runs, so a step appears even if its action throws. It
  // completes at once, which leaves only the order and pace of the queue to be tested.
  bool StartEvent() override {
    battle_.presenter.DisplayAction(Name(), battle_.battleState.player1);
    action_();
    return Complete();
  }
  std::optional<EventStateLog> ConvertToEventStateLog() const override { return EventStateLog{std::string(Name())}; }

 private:
  std::function<void()> action_;
};

using EventQueue = StagedBattle;

TEST_F(EventQueue, TakesOneStepATickAndLogsAnEventWhenItLeaves) {
  Begin();
  BattleEventHelper::EnqueueEvent<Step>(*battle, "outer", [this] {
    BattleEventHelper::EnqueueEvent<Step>(*battle, "appended");
    BattleEventHelper::EnqueueImmediateEvent<Step>(*battle, "a");
    BattleEventHelper::EnqueueImmediateEvent<Step>(*battle, "b");
  });
  BattleEventHelper::EnqueueEvent<Step>(*battle, "waiting");
  for (int tick = 0; tick < 4; ++tick) battle->Tick(0);
  // outer puts a and then b at the front, so b, the later one, runs first; appended goes behind
  // waiting and gets no tick. outer is logged last because it stays in the queue until both are
  // gone, and waiting has started but not yet left.
  EXPECT_THAT(shown, ElementsAre("1:outer", "1:b", "1:a", "1:waiting"));
  using testing::StartsWith;
  EXPECT_THAT(Logged(), ElementsAre(StartsWith("b "), StartsWith("a "), StartsWith("outer ")));
}

TEST_F(EventQueue, AnEventHoldsItUpForLongerThanTheDurationItWasMadeWith) {
  Begin();
  durations = {.shortEvent = 1, .mediumEvent = 2};
  BattleEventHelper::EnqueueEvent<BattleActionEvent>(
      *battle, MakeRef<BattleActionResult>(BattleActionResult{.attackDamage = 1, .healAmount = 1}));
  RunUntil("DamageEvent");
  EXPECT_EQ(battle->battleTimer.timerDuration, 1);
  // HealEvent was made while the medium duration was 2, so clearing the durations does not shorten
  // it. Neither does the timer started by hand at 0.1: a tick of exactly 2 leaves it in progress,
  // and 0.01 more ends it.
  durations = {};
  RunUntil("HealEvent");

  battle->battleTimer.StartTimer(0.1f);
  battle->Tick(2);
  EXPECT_EQ(battle->Events().front()->Status(), BattleEventStatus::Progressing);
  battle->Tick(0.01f);
  EXPECT_EQ(battle->Events().front()->Name(), "TriggerEvent");
}

TEST_F(EventQueue, AFailedEventStopsTheBattleForGood) {
  ExpectError("Battle event failed: FaultyEvent\nout of order");
  Begin();
  // The running timer and the waiting step are there to show that a failure clears both.
  // QueueEndGame afterwards must add nothing to the queue.
  battle->battleTimer.StartTimer(9);
  BattleEventHelper::EnqueueEvent<Step>(*battle, "FaultyEvent", [] { throw std::runtime_error("out of order"); });
  BattleEventHelper::EnqueueEvent<Step>(*battle, "never");
  battle->Tick(0);
  battle->QueueEndGame();

  EXPECT_THAT(reported, ElementsAre("Battle could not continue. Please return to the lobby and try again."));
  EXPECT_TRUE(battle->Events().empty() && battle->HasFailed() && battle->IsEnded() && Board().isEnded);
  EXPECT_FALSE(battle->battleTimer.running || battle->input1.IsActive());
  EXPECT_EQ(State().status, BattleStatus::End);
}

TEST_F(EventQueue, ClosingMidMoveEndsTheCascadeAndStoppingEndsTheQueue) {
  Begin();
  Stage(TWO_MOVES);
  battle->input1.TrySwap(MOON_SWAP);
  // The swap is under way but its gems are not yet counted, so no moon match may turn up in the
  // twenty ticks after Close.
  battle->Close();
  for (int tick = 0; tick < 20; ++tick) battle->Tick(1);
  EXPECT_EQ(Hero().playerMatchMoon, 0);

  battle->Stop();
  // After Stop even a requested end is not played out, so no result is reported.
  battle->QueueEndGame();
  battle->Tick(1);
  EXPECT_THAT(reported, testing::IsEmpty());
}

}  // namespace
}  // namespace wendle
