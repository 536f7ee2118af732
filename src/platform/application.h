// The running program: what it was started with, and the settings of its main loop.
#pragma once

#include <string>
#include <vector>

namespace wendle {

struct Application {
  static constexpr int DEFAULT_FRAME_RATE = 60;

  std::string version = "1";           // A whole number, which the server's minimum version is compared with.
  std::vector<std::string> arguments;  // Without the program's name. They may hold a token: never log them.
  int targetFrameRate = DEFAULT_FRAME_RATE;
  bool runInBackground = true;  // Whether the game goes on while its window is minimised.
};

}  // namespace wendle
