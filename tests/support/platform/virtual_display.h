// An X display without a screen. While it exists, the programs that the test starts open their windows on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/image.h"
#include "platform/linux/child_processes.h"
#include "support/base/temporary_folder.h"
#include "support/platform/real_system.h"

namespace wendle {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(PixelSize size = {1280, 800});
  ~VirtualDisplay();

  // What one line of the display shows at this very moment.
  std::span<const std::uint32_t> Row(int y) const;

 private:
  PixelSize size_;
  TemporaryFolder folder_;
  ChildProcesses children_;
  pid_t server_ = 0;
  std::span<const char> memory_;
  std::optional<ScopedVariable> display_;
  ScopedVariable gtkBackend_{"GDK_BACKEND", "x11"};
  ScopedVariable sdlBackend_{"SDL_VIDEODRIVER", "x11"};
};

// Starts a program and waits for the first line that it prints; empty when it ends without one.
std::pair<pid_t, std::string> StartAndReadLine(ChildProcesses& children, std::vector<std::string> command);

}  // namespace wendle
