// Lines of the log that work on another thread keeps, for the frame to write where they belong among its own.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"

namespace wendle {

struct HeldLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

// While it lives, what its thread writes to the log goes into `lines` in the place of the log's sink, which belongs to
// the frame's thread.
class HoldingLog {
 public:
  explicit HoldingLog(std::vector<HeldLine>& lines);
  HoldingLog(const HoldingLog&) = delete;
  HoldingLog& operator=(const HoldingLog&) = delete;
  ~HoldingLog();

 private:
  std::vector<HeldLine>* outer_;
};

// Writes them, in their order, as if they were written now.
void WriteHeld(const std::vector<HeldLine>& lines);

}  // namespace wendle
