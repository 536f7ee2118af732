/*
 * Passes control between tasks by naming the coroutine that the run resumes next: the callee on
 * entry, its caller on return.
 */
#include "engine/routines/task.h"

#include "engine/routines/scheduler.h"

namespace wendle {

void TaskPromise::Enter(RoutineRun& run, std::coroutine_handle<> self, std::coroutine_handle<> caller) {
  run_ = &run;
  caller_ = caller;
  run.ContinueWith(self);
}

void TaskPromise::Return() noexcept { run_->ContinueWith(caller_); }

}  // namespace wendle
