// What the game tells the server about the machine it runs on.
#pragma once

#include <string>

namespace wendle {

struct DeviceInfo {
  std::string operatingSystem;
  std::string model;
  std::string kind;  // "Unknown", "Handheld", "Console" or "Desktop".
};

}  // namespace wendle
