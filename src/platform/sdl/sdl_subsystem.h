// Keeps one of SDL's subsystems running for as long as an adapter needs it.
#pragma once

#include <cstdint>

namespace wendle {

class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool IsRunning() const { return running_; }

 private:
  std::uint32_t flag_;
  bool running_;
};

}  // namespace wendle
