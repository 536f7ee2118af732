/*
 * Spawns programs without waiting for them and keeps their ids until they are collected.
 * Collecting moves an ended child from the list of running ones to a stored outcome, which stays
 * until it is taken or its id is used again. Starting a child and asking for an outcome both
 * collect first, so no separate call is needed before either.
 */
#include "platform/linux/child_processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <string_view>

#include "platform/c_handle.h"
#include "platform/linux/descriptor.h"

namespace wendle {
namespace {

// The game's own variables hold its keys and a launcher's token, and no other program reads them.
constexpr std::string_view OWN_VARIABLES = "WENDLE_";

// The pointers lead into `environ` itself, so the list serves only for an immediate spawn.
std::vector<char*> ChildEnvironment() {
  std::vector<char*> kept;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with(OWN_VARIABLES)) kept.push_back(*variable);
  }
  kept.push_back(nullptr);
  return kept;
}

}  // namespace

std::optional<pid_t> ChildProcesses::Start(std::vector<std::string> command, const Descriptor* channel) {
  CollectEnded();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const CHandle<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> ownedActions(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) {
    channel ? posix_spawn_file_actions_adddup2(&actions, channel->Number(), stream)
            : posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  }
  // The actions run in the order they were added, so the channel is duplicated before its original
  // number is closed.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  std::vector<char*> arguments;
  // `command` must name at least the program. The pointers are into its strings, which have to
  // stay unchanged until the spawn.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  std::vector<char*> environment = ChildEnvironment();
  if (posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environment.data()) != 0) {
    return std::nullopt;
  }
  children_.push_back(child);
  outcomes_.erase(child);  // Of an earlier child that had the same id.
  return child;
}

void ChildProcesses::Stop(pid_t child) {
  // A child keeps its id until it is collected, so this never hits a stranger.
  if (std::ranges::count(children_, child) > 0) kill(child, SIGTERM);
}

void ChildProcesses::CollectEnded() {
  std::erase_if(children_, [this](pid_t child) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    // Zero means still running. Only a normal exit with status 0 is a success, so a child ended by
    // a signal is stored as failed.
    if (ended != 0) outcomes_[child] = ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ended != 0;
  });
}

std::optional<bool> ChildProcesses::TakeOutcome(pid_t child) {
  CollectEnded();
  const auto found = outcomes_.find(child);
  // An id that was never started, or whose outcome was already taken, looks the same as a running
  // child.
  if (found == outcomes_.end()) return std::nullopt;
  const bool succeeded = found->second;
  outcomes_.erase(found);
  return succeeded;
}

}  // namespace wendle
