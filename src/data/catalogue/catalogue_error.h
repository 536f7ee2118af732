// The error raised for catalogue data that cannot be used, and for an index outside one of its tables.
#pragma once

#include <stdexcept>

namespace wendle {

class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wendle
