// Owns an object of a C library and gives it back through that library's own function.
#pragma once

#include <memory>

namespace wendle {

template <auto Release>
struct CReleaser {
  template <typename T>
  void operator()(T* object) const {
    Release(object);
  }
};

template <typename T, auto Release>
using CHandle = std::unique_ptr<T, CReleaser<Release>>;

}  // namespace wendle
