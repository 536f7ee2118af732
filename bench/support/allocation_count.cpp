/*
 * Replaces the program's global `operator new` and `operator delete` with malloc and free, and
 * counts the calls of `new` for each thread apart, failed ones included.
 */
#include "support/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

std::int64_t wendle::AllocationCount() { return allocationCount; }
