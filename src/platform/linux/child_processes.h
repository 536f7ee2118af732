// Starts other programs, never through a shell, and collects them once they have ended.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wendle {

class Descriptor;

class ChildProcesses {
 public:
  ChildProcesses() = default;
  ChildProcesses(const ChildProcesses&) = delete;
  ChildProcesses& operator=(const ChildProcesses&) = delete;
  ~ChildProcesses() { CollectEnded(); }

  // The child reads and writes `channel`; without one its input and output lead nowhere. It inherits no other file but
  // the error stream, and the environment without the game's own variables, among which are its secrets.
  std::optional<pid_t> Start(std::vector<std::string> command, const Descriptor* channel = nullptr);

  // Asks a child to end, unless it has already.
  void Stop(pid_t child);

  void CollectEnded();

  // Whether the child has ended well; none while it runs. Each answer is given once.
  std::optional<bool> TakeOutcome(pid_t child);

 private:
  std::vector<pid_t> children_;
  std::map<pid_t, bool> outcomes_;
};

}  // namespace wendle
