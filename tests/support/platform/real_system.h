// What tests of the real adapters need of the system: its tools, its environment and its own time.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/linux/descriptor.h"

namespace wendle {

// What the shell command prints. Throws when it fails.
std::string RunCommand(const std::string& command);

// Sets an environment variable until the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const char* value);  // Null removes the variable.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable();

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// A socket that listens on the loopback interface, at a port that the system chooses and that it writes to `port`.
// `flags` are those of the socket's type.
Descriptor ListenOnLoopback(int& port, int flags = 0);

// For tests of real sockets and processes, which no virtual clock can hurry. False when the time runs out.
bool WaitUntil(const std::function<bool()>& isMet, int seconds = 30);

}  // namespace wendle
