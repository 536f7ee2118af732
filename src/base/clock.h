// The one source of the time of day. Frame time is the engine's.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/service.h"

namespace wendle {

class Clock : public Service<Clock> {
 public:
  virtual ~Clock() = default;

  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t NowMs() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t NowMs() const override;
};

// Stands still until it is moved. It may be read from another thread, such as a server's in a test over real sockets.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t nowMs) : nowMs_(static_cast<double>(nowMs)) {}

  std::int64_t NowMs() const override { return static_cast<std::int64_t>(nowMs_); }
  void Set(std::int64_t nowMs) { nowMs_ = static_cast<double>(nowMs); }
  void Advance(double seconds) { nowMs_.fetch_add(seconds * 1000); }

 private:
  std::atomic<double> nowMs_;
};

}  // namespace wendle
