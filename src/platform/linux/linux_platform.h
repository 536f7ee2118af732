// Owns the real adapters of a Linux desktop. While it exists, `Platform::Instance()` leads to them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/drawing_state.h"

namespace wendle {

class LinuxPlatform {
 public:
  struct Settings {
    Application application;
    std::string profileFolder;  // Holds the preferences, and tells this profile's secrets from another's.
    std::string walletScheme;
    // For a program that only draws: a window that nobody sees, and rasterised pictures kept in this folder rather
    // than in the user's cache beside those installed with the game.
    bool offscreen = false;
    std::string pictureFolder;
  };

  // When the arguments hold a deep link and a game is running, passes the link on: this copy then has nothing to do.
  static bool HandOverDeepLink(const std::vector<std::string>& arguments);

  // Settles what the adapters read from the process's environment: the first thing a program does, before any thread.
  static void PrepareProcess();

  // Opens the window. Throws `std::runtime_error` when that cannot be done.
  explicit LinuxPlatform(Settings settings);
  ~LinuxPlatform();

  // Installed beside the title's pictures: the drawing states of the title's first frame, which a first start has
  // the graphics driver prepare while that frame is being made.
  static constexpr std::string_view FIRST_FRAME_STATES = "first-frame-states";
  // Once the first frame is shown.
  const std::vector<DrawingState>& FirstFrameStates() const;

 private:
  struct Adapters;

  std::unique_ptr<Adapters> adapters_;
};

}  // namespace wendle
