// Starting and stopping routines, and what they can wait for.
#pragma once

#include <memory>
#include <vector>

#include "engine/routines/task.h"
#include "engine/time.h"

namespace wendle {

// Names a started routine without keeping it alive. An empty handle is one that is not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  // A routine that stops itself goes on to its next `co_await` and ends there.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Owns routines and stops them when it dies. Every component has one; a service declares one as its last member.
class RoutineScope {
 public:
  RoutineScope() = default;
  RoutineScope(const RoutineScope&) = delete;
  RoutineScope& operator=(const RoutineScope&) = delete;
  ~RoutineScope() { StopAll(); }

  // Runs the routine up to its first wait before returning.
  RoutineHandle Start(Routine routine);
  void StopAll();

 private:
  std::vector<RoutineHandle> started_;
};

// Something to `co_await`. It is asked once a frame, from the next frame on.
class Wait {
 public:
  virtual bool IsOver() const = 0;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    Suspend(waiter.promise().Run(), waiter);
  }
  void await_resume() const {}

 protected:
  ~Wait() = default;

 private:
  void Suspend(RoutineRun& run, std::coroutine_handle<> waiter) const;
};

class [[nodiscard]] NextFrame final : public Wait {
 public:
  bool IsOver() const override { return true; }
};

// Game time, unless told otherwise.
class [[nodiscard]] Seconds final : public Wait {
 public:
  explicit Seconds(double seconds, TimeBase base = TimeBase::Scaled);
  bool IsOver() const override;

 private:
  TimeBase base_;
  double end_;
};

inline Seconds RealSeconds(double seconds) { return Seconds(seconds, TimeBase::Unscaled); }

// Does not wait at all when the condition already holds. The condition must be a named variable, because g++ 12 frees a
// lambda twice when it is written inside a `co_await` expression.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
 public:
  explicit Until(const Condition& condition) : condition_(condition) {}
  explicit Until(const Condition&&) = delete;

  bool IsOver() const override { return condition_(); }
  bool await_ready() const { return IsOver(); }

 private:
  const Condition& condition_;
};

// Waits for an HTTP transfer, or anything else that has `IsDone`.
template <class Work>
class [[nodiscard]] UntilDone final : public Wait {
 public:
  explicit UntilDone(const Work& work) : work_(work) {}

  bool IsOver() const override { return work_.IsDone(); }
  bool await_ready() const { return IsOver(); }

 private:
  const Work& work_;
};

// Waits for a routine that was started on its own. One that is not yet started is awaited directly.
Routine UntilEnded(RoutineHandle other);

}  // namespace wendle
