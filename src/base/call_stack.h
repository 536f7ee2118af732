// The calls that led here, for a log line that must be traced afterwards.
#pragma once

#include <string>

namespace wendle {

// One frame per line, innermost first, as a program and an offset that addr2line resolves.
std::string CurrentCallStack();

}  // namespace wendle
