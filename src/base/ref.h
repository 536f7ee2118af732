// A shared, nullable reference to a record that throws instead of crashing when an absent one is used.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace wendle {

[[noreturn]] void ThrowAbsent(const std::type_info& type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> shared) : shared_(std::move(shared)) {}
  template <class Other>
  requires std::convertible_to<Other*, T*> Ref(const Ref<Other>& other) : shared_(other.Shared()) {}

  explicit operator bool() const { return shared_ != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!shared_) ThrowAbsent(typeid(T*));
    return *shared_;
  }

  // The record, or one with default fields: for reading where absent and empty mean the same.
  const T& OrEmpty() const {
    static const T empty{};
    return shared_ ? *shared_ : empty;
  }

  T* Get() const { return shared_.get(); }
  const std::shared_ptr<T>& Shared() const { return shared_; }

  // References are equal when they name the same record, not an equal one.
  bool operator==(const Ref&) const = default;
  bool operator==(std::nullptr_t) const { return !shared_; }

 private:
  std::shared_ptr<T> shared_;
};

template <class T, class... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
  return Ref<T>(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

// A reference that does not keep its record alive, and reads as absent once the record is gone.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(const Ref<T>& ref) : weak_(ref.Shared()) {}

  Ref<T> Lock() const { return Ref<T>(weak_.lock()); }

 private:
  std::weak_ptr<T> weak_;
};

}  // namespace wendle
