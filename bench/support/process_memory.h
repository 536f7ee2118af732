// The memory that a program holds, for benchmarks that report it.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/types.h>

#include <map>
#include <string>
#include <string_view>

namespace wendle {

// A field of a program's status, such as "VmRSS:" (what it holds now) or "VmHWM:" (the most that it has held), in MB.
// This program's unless another is named.
double StatusMegabytes(std::string_view field, pid_t program = 0);

// The bytes that this program's heap hands out now, large blocks included: unlike what it holds, this does not wait
// for the allocator to give freed memory back.
double HeapBytesInUse();

// What a piece of work costs this program in memory, in MB: what it held before, the most that it held during and what
// it holds after, as the program itself leaves it. Nothing is handed back to the system here: what the allocator keeps
// of what was freed counts, as it does for the player.
class MemoryCost {
 public:
  // Marks the start: the peak starts again from what is held now.
  void Start();
  void Stop();
  // What is held now, as the counter `rss_<name>`: after a later step, such as leaving the screen that the work opened.
  void Note(const std::string& name);
  // As the counters `rss_before`, `rss_peak` and `rss_after`, with those noted.
  void Report(benchmark::State& state) const;

 private:
  double before_ = 0;
  double peak_ = 0;
  double after_ = 0;
  std::map<std::string, double> noted_;
};

}  // namespace wendle
