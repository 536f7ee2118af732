#include "support/platform/real_system.h"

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
  for (int character = 0; pipe && (character = fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  if (!pipe || pclose(pipe) != 0) throw std::runtime_error("This command failed: " + command);
  return output;
}

ScopedVariable::ScopedVariable(std::string name, const char* value) : name_(std::move(name)) {
  if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
  Assign(name_, value);
}

ScopedVariable::~ScopedVariable() { Assign(name_, previous_ ? previous_->c_str() : nullptr); }

bool WaitUntil(const std::function<bool()>& isMet, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!isMet()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace wendle
