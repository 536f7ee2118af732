// Reads a value that the server sends under one key in some replies and under another in the rest.
#pragma once

#include <string>

namespace wendle {

inline std::string FirstFilled(const std::string& preferred, const std::string& other) {
  return preferred.empty() ? other : preferred;
}

}  // namespace wendle
