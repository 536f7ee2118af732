// A thread of the engine's own, to which the frames hand work that would hold them up, such as reading a large reply,
// and the order in which the frames take back what was done there.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "base/service.h"

namespace wendle {

class OffFrame : public Service<OffFrame> {
 public:
  // A piece of work handed over. Await it with `UntilDone`.
  class Piece {
   public:
    bool IsDone() const { return done_.load(std::memory_order_acquire); }

   private:
    friend class OffFrame;
    std::atomic<bool> done_ = false;
  };

  // A place in line, taken on the frame's thread: what is taken back in turn, whether it was made on the thread or on
  // the frame, is taken in the order in which the places were taken. Leaving the place lets the next one go on.
  class Place {
   public:
    Place() = default;
    Place(Place&& other) noexcept : line_(std::exchange(other.line_, nullptr)), number_(other.number_) {}
    Place& operator=(Place&&) = delete;
    ~Place();

    // Whether every place before it has been left.
    bool IsFirst() const;

   private:
    friend class OffFrame;
    Place(std::list<std::uint64_t>& line, std::uint64_t number) : line_(&line), number_(number) {}

    std::list<std::uint64_t>* line_ = nullptr;
    std::uint64_t number_ = 0;
  };

  OffFrame() = default;
  // The piece under way ends; those that wait are dropped.
  ~OffFrame();

  // `work` runs on the thread, after every piece handed over before it, and is let go of there, so that what it holds
  // is freed there too. It touches nothing that the frames use, and does not throw.
  static std::shared_ptr<const Piece> Hand(std::function<void()> work);
  static Place TakePlace();

  bool HasWork() const;
  // Until every piece handed over so far is done: for a frame that must find them done, as a test's steps do.
  void WaitUntilDone();

 private:
  struct Job {
    std::shared_ptr<Piece> piece;
    std::function<void()> work;
  };

  void Work(const std::stop_token& stop);

  std::list<std::uint64_t> line_;
  std::uint64_t nextPlace_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_;
  bool working_ = false;
  std::jthread thread_;  // Started with the first piece, and last, so that it stops before what it uses goes.
};

}  // namespace wendle
