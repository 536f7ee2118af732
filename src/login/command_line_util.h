// Reads the values that a launcher passes on the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle::CommandLineUtil {

// The argument after the first one that equals `name`.
std::optional<std::string> GetArg(std::string_view name);

}  // namespace wendle::CommandLineUtil
