/*
 * Small wrappers around shell commands, loopback sockets, environment variables and real time.
 * Failures of commands and sockets are thrown, while `WaitUntil` reports a timeout by its result.
 */
#include "support/platform/real_system.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace wendle {
namespace {

void Assign(const std::string& name, const char* value) {
  value ? setenv(name.c_str(), value, /*replace=*/1) : unsetenv(name.c_str());
}

}  // namespace

std::string RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // The character stays an int until it is compared, as the byte 255 in a char could pass for the
  // end of the output. A final line break is kept.
  for (int character = 0; pipe && (character = fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  if (!pipe || pclose(pipe) != 0) throw std::runtime_error("This command failed: " + command);
  return output;
}

Descriptor ListenOnLoopback(int& port, int flags) {
  Descriptor listener(socket(AF_INET, SOCK_STREAM | flags, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr{htonl(INADDR_LOOPBACK)}};
  // `getsockname` reads the length as the room it may fill, then overwrites the address, whose
  // port 0 becomes the one chosen by `bind`.
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener.Number(), generic, length) != 0 || listen(listener.Number(), 1) != 0 ||
      getsockname(listener.Number(), generic, &length) != 0) {
    throw std::runtime_error("Cannot listen on the loopback interface.");
  }
  port = ntohs(address.sin_port);
  return listener;
}

ScopedVariable::ScopedVariable(std::string name, const char* value) : name_(std::move(name)) {
  // The old value is copied before the change, which may invalidate the pointer from `getenv`. A
  // variable that was unset stays distinct from an empty one and is removed again at the end.
  if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
  Assign(name_, value);
}

ScopedVariable::~ScopedVariable() { Assign(name_, previous_ ? previous_->c_str() : nullptr); }

bool WaitUntil(const std::function<bool()>& isMet, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The condition is tested before the clock, so it gets its chance even with a limit of zero
  // seconds.
  while (!isMet()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace wendle
