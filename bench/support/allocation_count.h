// Counts heap allocations, for benchmarks of code that must make none.
#pragma once

#include <cstdint>

namespace wendle {

// How often this thread has called `operator new` so far.
std::int64_t AllocationCount();

}  // namespace wendle
