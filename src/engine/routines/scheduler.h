// Holds the running routines and moves them on once a frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/service.h"
#include "engine/routines/routine.h"

namespace wendle {

// One started routine, with the chain of tasks that it is awaiting.
class RoutineRun {
 public:
  explicit RoutineRun(Routine routine);

  bool IsRunning() const { return !ended_; }
  // Runs it up to its next wait, if the present one is over.
  void Advance();
  void Stop();

  // Control passes from task to task through a loop in `Advance`, so that no chain of them deepens the stack.
  void ContinueWith(std::coroutine_handle<> task) { next_ = task; }
  void WaitFor(const Wait& wait, std::coroutine_handle<> waiter);

 private:
  void RunUntilWaiting();

  std::optional<Routine> routine_;
  std::coroutine_handle<> next_;
  const Wait* wait_ = nullptr;
  std::int64_t waitingSinceFrame_ = 0;
  bool executing_ = false;
  bool ended_ = false;
};

class Scheduler : public Service<Scheduler> {
 public:
  ~Scheduler() { StopAll(); }

  // It has not taken its first step yet.
  std::shared_ptr<RoutineRun> Add(Routine routine);
  void Step();
  void StopAll();

 private:
  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace wendle
