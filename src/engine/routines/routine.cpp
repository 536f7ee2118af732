#include "engine/routines/routine.h"

#include "engine/routines/scheduler.h"

namespace wendle {
namespace {

// Frames whose lengths add up to a wait must end it, whichever way they were rounded.
constexpr double ROUNDING_ALLOWANCE = 1e-5;

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->Stop();
}

RoutineHandle RoutineScope::Start(Routine routine) {
  std::erase_if(started_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  const auto run = Scheduler::Instance().Add(std::move(routine));
  // Listed before its first step, which may stop this scope or end its life.
  started_.emplace_back(run);
  run->Advance();
  return RoutineHandle(run);
}

void RoutineScope::StopAll() {
  for (RoutineHandle& handle : std::exchange(started_, {})) handle.Stop();
}

void Wait::Suspend(RoutineRun& run, std::coroutine_handle<> waiter) const { run.WaitFor(*this, waiter); }

Seconds::Seconds(double seconds, TimeBase base) : base_(base), end_(Time::Now(base) + seconds - ROUNDING_ALLOWANCE) {}

bool Seconds::IsOver() const { return !(Time::Now(base_) < end_); }

Routine UntilEnded(RoutineHandle other) {
  while (other.IsRunning()) co_await NextFrame();
}

}  // namespace wendle
