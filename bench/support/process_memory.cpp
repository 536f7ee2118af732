/*
 * Reads the process's memory from the kernel's status file and the heap's from malloc, and gathers
 * the readings of one measured step. Start comes first, as it marks the level before and resets
 * the peak; Stop and Note then read against that mark, and Report hands over the last values.
 */
#include "support/process_memory.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace wendle {

double StatusMegabytes(std::string_view field, pid_t program) {
  std::ifstream status(program == 0 ? std::string("/proc/self/status")
                                    : "/proc/" + std::to_string(program) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives these fields in kB, and strtod skips the blanks before the number: 204800
    // kB becomes 200 MB.
    if (line.starts_with(field)) return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
  }
  return 0;
}

double HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted only in `hblkhd`, so both are added.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void MemoryCost::Start() {
  before_ = StatusMegabytes("VmRSS:");
  // Sets the peak back to what is held now.
  std::ofstream("/proc/self/clear_refs") << "5";
}

void MemoryCost::Stop() {
  peak_ = StatusMegabytes("VmHWM:");
  after_ = StatusMegabytes("VmRSS:");
}

void MemoryCost::Note(const std::string& name) {
  noted_[name] = StatusMegabytes("VmRSS:");
  peak_ = StatusMegabytes("VmHWM:");
}

void MemoryCost::Report(benchmark::State& state) const {
  state.counters["rss_before"] = before_;
  state.counters["rss_peak"] = peak_;
  state.counters["rss_after"] = after_;
  for (const auto& [name, megabytes] : noted_) state.counters["rss_" + name] = megabytes;
}

}  // namespace wendle
