/*
 * Runs handed-over work on one background thread, a job at a time and in the order given. The
 * first `Hand` starts the thread, and the returned piece is marked done once its work has run.
 * `mutex_` guards the queue and `working_`, while `changed_` signals both new work and finished
 * work. Places form a separate line, in which the lowest number still held is first.
 */
#include "engine/routines/off_frame.h"

#include <algorithm>

namespace wendle {

OffFrame::Place::~Place() {
  if (line_) line_->erase(std::ranges::find(*line_, number_));
}

bool OffFrame::Place::IsFirst() const { return !line_ || line_->front() == number_; }

OffFrame::~OffFrame() {
  {
    // The wait in `Work` goes on after a stop request while jobs are queued, so the queue is
    // emptied first. A job that is already running is still finished.
    const std::scoped_lock lock(mutex_);
    waiting_.clear();
  }
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
}

std::shared_ptr<const OffFrame::Piece> OffFrame::Hand(std::function<void()> work) {
  OffFrame& self = Instance();
  auto piece = std::make_shared<Piece>();
  {
    const std::scoped_lock lock(self.mutex_);
    self.waiting_.push_back({piece, std::move(work)});
    if (!self.thread_.joinable()) {
      self.thread_ = std::jthread([&self](const std::stop_token& stop) { self.Work(stop); });
    }
  }
  self.changed_.notify_all();
  return piece;
}

OffFrame::Place OffFrame::TakePlace() {
  OffFrame& self = Instance();
  const std::uint64_t number = self.nextPlace_++;
  self.line_.push_back(number);
  return {self.line_, number};
}

bool OffFrame::HasWork() const {
  const std::scoped_lock lock(mutex_);
  return working_ || !waiting_.empty();
}

void OffFrame::WaitUntilDone() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !working_ && waiting_.empty(); });
}

void OffFrame::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [&] { return !waiting_.empty(); })) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Set before unlocking, so that an empty queue does not pass for finished work.
    working_ = true;
    lock.unlock();
    job.work();
    // Frees what the work captured before the piece is reported done.
    job.work = nullptr;
    job.piece->done_.store(true, std::memory_order_release);
    job.piece = nullptr;
    lock.lock();
    working_ = false;
    changed_.notify_all();
  }
}

}  // namespace wendle
