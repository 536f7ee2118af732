/*
 * Runs coroutines frame by frame on a Stage and checks when they start, wait, end and fail.
 * Worker's coroutines leave their progress in steps, which the tests read between frames.
 * StartRoutine runs a routine up to its first wait before it returns, and the rest runs as frames
 * pass.
 */
#include "engine/routines/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/base/test_environment.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

class Worker final : public Component {
 public:
  Routine Count() {
    for (;; co_await NextFrame()) ++steps;
  }
  Routine Sleep(TimeBase base) { co_await Seconds(1, base); }
  Routine StopItself() {
    // Without this wait the body would run inside StartRoutine, before the test has stored handle.
    co_await NextFrame();
    const auto kept = std::make_shared<int>(1);
    handle.Stop();
    // Stop leaves the running stretch and its locals alive until the next wait, so kept can still
    // be read here.
    steps += *kept;
    co_await NextFrame();
    ++steps;
  }
  Task<int> Twice(int number, bool slowly) {
    if (slowly) co_await NextFrame();
    if (number < 0) throw std::runtime_error("negative");
    co_return 2 * number;
  }
  Routine AddUp(int number, int times, bool slowly) {
    for (int i = 0; i < times; ++i) steps += co_await Twice(number, slowly);
  }
  Routine Fetch() {
    const auto ready = [this] { return steps > 0; };
    co_await Until(ready);
    const HttpRequest request{.url = "https://example.test/"};
    const auto transfer = Platform::Instance().http.Send(request);
    co_await UntilDone(*transfer);
    steps = transfer->Response().status;
  }

  RoutineHandle handle;
  int steps = 0;
};

class RoutineTest : public testing::Test {
 protected:
  Stage stage;
  Worker& worker = stage.Root().AddChild("Worker").Add<Worker>();
};

TEST_F(RoutineTest, TakesAStepAtOnceAndOneEachFrameUntilItsNodeIsDeactivated) {
  const RoutineHandle handle = worker.StartRoutine(worker.Count());
  EXPECT_EQ(worker.steps, 1);
  worker.SetEnabled(false);
  // A disabled component's routine goes on: 1 + 2 = 3. An inactive node ends it, and waking the
  // node does not bring it back.
  stage.Step(2);
  EXPECT_EQ(worker.steps, 3);

  stage.Root().SetActive(false);
  EXPECT_FALSE(worker.StartRoutine(worker.Count()).IsRunning());
  stage.Root().SetActive(true);
  stage.Step();
  EXPECT_EQ(worker.steps, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsOnGameTimeOrOnRealTime) {
  Time::SetScale(3);
  const RoutineHandle game = worker.StartRoutine(worker.Sleep(TimeBase::Scaled));
  const RoutineHandle real = worker.StartRoutine(worker.Sleep(TimeBase::Unscaled));
  const RoutineHandle follower = worker.StartRoutine(UntilEnded(real));
  // A frame is 1/60 second. At scale 3 a scaled second takes 20 frames and an unscaled one 60; the
  // follower ends in the same frame as the routine it awaits.
  stage.Step(19);
  EXPECT_TRUE(game.IsRunning());
  stage.Step();
  EXPECT_FALSE(game.IsRunning());
  stage.Step(39);
  EXPECT_TRUE(follower.IsRunning());
  stage.Step();
  EXPECT_FALSE(follower.IsRunning());
}

TEST_F(RoutineTest, OneThatStopsItselfEndsAtItsNextWait) {
  worker.handle = worker.StartRoutine(worker.StopItself());
  stage.Step(3);
  EXPECT_EQ(worker.steps, 1);
}

TEST_F(RoutineTest, TasksPassResultsAndFailuresToTheirCaller) {
  // None of these tasks waits, so all 100,000 finish inside StartRoutine; resuming the caller by
  // ever deeper calls would risk the stack.
  worker.StartRoutine(worker.AddUp(1, 100'000, false));
  EXPECT_EQ(worker.steps, 200'000);

  worker.steps = 0;
  RoutineHandle slow = worker.StartRoutine(worker.AddUp(5, 3, true));
  const RoutineHandle failing = worker.StartRoutine(worker.AddUp(-1, 3, true));
  ExpectError("negative");
  // Each frame adds 10 until slow is stopped after two; the failure in the first frame ends its
  // own routine and not slow.
  stage.Step(2);
  slow.Stop();
  stage.Step();
  EXPECT_EQ(worker.steps, 20);
  EXPECT_FALSE(failing.IsRunning());
}

TEST_F(RoutineTest, AwaitsARequestAndAbortsItWhenItsScopeDies) {
  stage.platform.http.handler = [](const HttpRequest&) { return HttpResponse::Answered(204, ""); };
  std::optional<RoutineScope> scope(std::in_place);
  scope->Start(worker.Fetch());
  stage.Step(2);
  EXPECT_TRUE(stage.platform.http.requests.empty());
  worker.steps = 1;
  stage.Step(2);
  EXPECT_EQ(worker.steps, 204);

  scope->Start(worker.Fetch());
  // steps is still 204, so Fetch passes its first wait at once and sends the request inside Start.
  EXPECT_EQ(stage.platform.http.Pending(), 1);
  scope.reset();
  EXPECT_EQ(stage.platform.http.Pending(), 0);
}

}  // namespace
}  // namespace wendle
