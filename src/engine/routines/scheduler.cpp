/*
 * Drives started routines from frame to frame. `Step` advances each run, and a run resumes one
 * coroutine after another until one of them waits or the outermost finishes. Tasks do not resume
 * each other here; they leave the next handle in `next_`.
 */
#include "engine/routines/scheduler.h"

#include "engine/guarded.h"

namespace wendle {

RoutineRun::RoutineRun(Routine routine) : routine_(std::move(routine)) {
  routine_->frame_.promise().Enter(*this, routine_->frame_, nullptr);
}

void RoutineRun::Advance() {
  // A wait that began in this frame is not asked until a later one, so even `NextFrame`, which is
  // always over, holds for a frame.
  if (ended_ || (wait_ && waitingSinceFrame_ == Time::FrameCount())) return;
  executing_ = true;
  try {
    RunUntilWaiting();
  } catch (...) {
    LogCaughtException("a routine", nullptr);
    ended_ = true;
  }
  executing_ = false;
  if (ended_) routine_.reset();
}

void RoutineRun::RunUntilWaiting() {
  if (wait_ && !wait_->IsOver()) return;
  wait_ = nullptr;
  while (next_ && !wait_ && !ended_) std::exchange(next_, nullptr).resume();
  // The outermost task has no caller, so its return leaves `next_` empty and ends the loop.
  if (!routine_->frame_.done()) return;
  ended_ = true;
  routine_->frame_.promise().RethrowFailure();
}

void RoutineRun::Stop() {
  if (std::exchange(ended_, true)) return;
  // A frame that is executing is freed by `Advance`, once it has left the stack.
  if (!executing_) routine_.reset();
}

void RoutineRun::WaitFor(const Wait& wait, std::coroutine_handle<> waiter) {
  wait_ = &wait;
  next_ = waiter;
  waitingSinceFrame_ = Time::FrameCount();
}

std::shared_ptr<RoutineRun> Scheduler::Add(Routine routine) {
  return runs_.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
}

void Scheduler::Step() {
  // By index, because a routine may start others.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) runs_[i]->Advance();
  std::erase_if(runs_, [](const auto& run) { return !run->IsRunning(); });
}

void Scheduler::StopAll() {
  for (std::size_t i = 0; i < runs_.size(); ++i) runs_[i]->Stop();
}

}  // namespace wendle
