// The return type of coroutines that wait across frames. `Routine` is one without a result.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace wendle {

class RoutineRun;

// What the promises of all tasks share, and all that the scheduler knows of them.
class TaskPromise {
 public:
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      self.promise().Return();
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { failure_ = std::current_exception(); }

  // Makes `self` the next to go on in `run`, and `caller`, if any, the one after it.
  void Enter(RoutineRun& run, std::coroutine_handle<> self, std::coroutine_handle<> caller);
  RoutineRun& Run() const { return *run_; }
  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void Return() noexcept;

  RoutineRun* run_ = nullptr;
  std::coroutine_handle<> caller_;
  std::exception_ptr failure_;
};

template <class Result>
class TaskResult {
 public:
  void return_value(Result value) { value_.emplace(std::move(value)); }
  Result Take() { return std::move(*value_); }

 private:
  std::optional<Result> value_;
};

template <>
class TaskResult<void> {
 public:
  void return_void() const {}
  void Take() const {}
};

// Does nothing until it is started or awaited. It outlives the call that made it, so write it as a function or method
// that takes its parameters by value, never as a capturing lambda.
template <class Result>
class [[nodiscard]] Task {
 public:
  struct promise_type : TaskPromise, TaskResult<Result> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) const {
    frame_.promise().Enter(caller.promise().Run(), frame_, caller);
  }
  Result await_resume() const {
    frame_.promise().RethrowFailure();
    return frame_.promise().Take();
  }

 private:
  friend class RoutineRun;

  explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

}  // namespace wendle
