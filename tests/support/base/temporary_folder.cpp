/*
 * Makes a uniquely named folder under the system's temporary one and removes it with the object.
 */
#include "support/base/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace wendle {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "wendle-XXXXXX") {
  // mkdtemp writes the unique name over the six X's in place.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace wendle
