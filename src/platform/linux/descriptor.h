// Owns a file descriptor.
#pragma once

#include <unistd.h>

#include <utility>

namespace wendle {

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, NONE)) {}
  // The parameter is taken by value, so the descriptor held before leaves with `other` and is
  // closed when that is destroyed. Moving an object onto itself leaves its number as it was.
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  static constexpr int NONE = -1;

  int number_ = NONE;
};

}  // namespace wendle
