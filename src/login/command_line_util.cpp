/*
 * Finds a name among the process arguments and hands back the one after it.
 */
#include "login/command_line_util.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/platform.h"

namespace wendle::CommandLineUtil {

std::optional<std::string> GetArg(std::string_view name) {
  const auto& arguments = Platform::Instance().application.arguments;
  const auto found = std::ranges::find(arguments, name);
  // Both no match (distance 0) and a name that comes last (distance 1) leave no value to return.
  if (arguments.end() - found < 2) return std::nullopt;
  return found[1];
}

}  // namespace wendle::CommandLineUtil
