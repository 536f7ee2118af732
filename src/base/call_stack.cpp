/*
 * Collects at most 24 frames, this function's own included, and joins their names into lines.
 */
#include "base/call_stack.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "base/text.h"

namespace wendle {

std::string CurrentCallStack() {
  constexpr int MAX_FRAMES = 24;
  void* frames[MAX_FRAMES];
  const int count = backtrace(frames, MAX_FRAMES);
  // One free releases the array and its strings together.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
  return names ? Join(std::vector<std::string>(names.get(), names.get() + count), "\n") : "";
}

}  // namespace wendle
