// The memory that the process holds, and the most that it has held since a mark, for benchmarks that report them.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace wendle {

// A field of /proc/self/status, such as "VmRSS:" or "VmHWM:", in MB.
inline double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// Lets the peak ("VmHWM:") start again from what the process holds now.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace wendle
