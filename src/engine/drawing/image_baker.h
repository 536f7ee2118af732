// Makes images on threads of their own, a few at a time, so that the window's thread draws on while they are made.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/drawing/atlas_key.h"
#include "platform/image.h"

namespace wendle {

class ImageBaker {
 public:
  using Make = std::function<Image()>;
  struct Baked {
    AtlasKey key;
    Image image;
  };

  explicit ImageBaker(unsigned threads = DefaultThreads());
  ImageBaker(const ImageBaker&) = delete;
  ImageBaker& operator=(const ImageBaker&) = delete;
  // Leaves what has not begun, and waits for the rest.
  ~ImageBaker();

  // `make` runs on another thread. An image of the same source that was asked for in an earlier frame and waits to
  // begin is not made: the sizes that a window passed through as it was dragged are of no use once it has a newer one.
  void Add(const AtlasKey& key, std::int64_t frame, Make make);
  // Whether it waits, is being made, or is made and not yet taken.
  bool IsBaking(const AtlasKey& key) const;
  bool HasWork() const;
  // What is made, taken out in the order in which it was done.
  std::vector<Baked> TakeBaked();
  // Until all that was asked for is made.
  void WaitUntilBaked();

  // Beside the window's thread and the software drawing's.
  static unsigned DefaultThreads();

 private:
  struct Job {
    AtlasKey key;
    std::int64_t frame = 0;
    Make make;
  };

  void Work(const std::stop_token& stop);

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_;
  std::vector<AtlasKey> making_;
  std::vector<Baked> baked_;
  std::vector<std::jthread> threads_;  // Last, so that they stop before what they use goes.
};

}  // namespace wendle
