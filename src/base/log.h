// The log, at three levels. Lines go to standard error unless a Log with another sink exists.
#pragma once

#include <functional>
#include <string_view>

#include "base/service.h"

namespace wendle {

enum class LogLevel { Info, Warning, Error };

class Log : public Service<Log> {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }

  static void WriteToStandardError(LogLevel level, std::string_view line);

 private:
  static void Write(LogLevel level, std::string_view line);

  Sink sink_;
};

}  // namespace wendle
