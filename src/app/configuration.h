// Reads where the game's servers are from the configuration file and the environment.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "api/api_settings.h"

namespace wendle {

// The message names the key or variable at fault, never its value, which may be a secret.
class ConfigurationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Environment = std::function<std::optional<std::string>(const std::string& variable)>;

// The file is a JSON object of texts, keyed like the fields of ApiSettings; a blank one configures nothing. A variable
// overrides its key: WENDLE_RESULT_KEY stands for "resultKey".
ApiSettings ParseConfiguration(std::string_view fileText, const Environment& environment);

// The same from a file, which need not exist, and the process's environment. A file that holds the result key is
// made the owner's alone. A link in the file's place is set aside, and the game is configured as without a file; so is
// a link in the place of its folder, or of a folder of the game's above it.
ApiSettings LoadConfiguration(const std::string& path);

}  // namespace wendle
