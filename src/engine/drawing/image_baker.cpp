/*
 * Makes queued images on worker threads and hands them back to whoever polls for them. A key moves
 * from `waiting_` to `making_` to `baked_`, each step under the one mutex, and `TakeBaked` empties
 * the last. Workers and `WaitUntilBaked` sleep on the same condition variable, so every change
 * wakes them all.
 */
#include "engine/drawing/image_baker.h"

#include <algorithm>
#include <exception>

namespace wendle {
namespace {

// The window's thread and the software drawing have cores of their own; a few more bake.
constexpr unsigned MOST_THREADS = 3;

}  // namespace

unsigned ImageBaker::DefaultThreads() {
  // The count may be 0 when unknown, and the test keeps the subtraction from wrapping: 0 to 3
  // cores give 1 thread, 4 give 2, 8 give 6, cut to 3.
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 2 ? cores - 2 : 1, 1u, MOST_THREADS);
}

ImageBaker::ImageBaker(unsigned threads) {
  for (unsigned thread = 0; thread < threads; ++thread) {
    threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

ImageBaker::~ImageBaker() {
  {
    const std::scoped_lock lock(mutex_);
    // A stopped worker's wait still returns true while jobs are queued, so they must go first.
    waiting_.clear();
  }
  // Stops and joins the workers, outside the lock because one that is baking needs it to finish.
  threads_.clear();
}

void ImageBaker::Add(const AtlasKey& key, std::int64_t frame, Make make) {
  {
    const std::scoped_lock lock(mutex_);
    std::erase_if(waiting_, [&](const Job& job) { return job.key.source == key.source && job.frame < frame; });
    waiting_.push_back({key, frame, std::move(make)});
  }
  changed_.notify_all();
}

bool ImageBaker::IsBaking(const AtlasKey& key) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::find(making_, key) != making_.end() ||
         std::ranges::find(waiting_, key, &Job::key) != waiting_.end() ||
         std::ranges::find(baked_, key, &Baked::key) != baked_.end();
}

bool ImageBaker::HasWork() const {
  const std::scoped_lock lock(mutex_);
  return !waiting_.empty() || !making_.empty() || !baked_.empty();
}

std::vector<ImageBaker::Baked> ImageBaker::TakeBaked() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(baked_, {});
}

void ImageBaker::WaitUntilBaked() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return waiting_.empty() && making_.empty(); });
}

void ImageBaker::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [&] { return !waiting_.empty(); })) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    making_.push_back(job.key);
    // Others can add and ask meanwhile; the key in `making_` keeps `IsBaking` true.
    lock.unlock();
    Image image;
    try {
      image = job.make();
    } catch (const std::exception&) {
      // Drawn as a picture that could not be read: nothing.
    }
    job.make = nullptr;  // What it holds goes on this thread, outside the lock.
    lock.lock();
    making_.erase(std::ranges::find(making_, job.key));
    baked_.push_back({job.key, std::move(image)});
    changed_.notify_all();
  }
}

}  // namespace wendle
