/*
 * Logs the exception that is being handled, with the activity and, if known, the type that failed.
 */
#include "engine/guarded.h"

#include <fmt/core.h>

#include <exception>
#include <string>

#include "base/log.h"
#include "base/type_name.h"

namespace wendle {
namespace {

std::string CaughtMessage() {
  try {
    // Rethrows the current exception to learn its type; outside a catch block this would end the
    // program.
    throw;
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void LogCaughtException(std::string_view activity, const std::type_info* owner) {
  const std::string of = owner ? " of " + TypeName(*owner) : "";
  Log::Error(fmt::format("Exception in {}{}: {}", activity, of, CaughtMessage()));
}

}  // namespace wendle
