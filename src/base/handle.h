// Pointers that know when their object is gone.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "base/ref.h"

namespace wendle {

// The base of everything that a Handle or a Callback may outlive.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  std::weak_ptr<const void> Lifetime() const { return lifetime_; }

 protected:
  ~Tracked() = default;

  // Makes every handle read as gone from now on, for objects whose memory is freed later than they die.
  void EndLifetime() { lifetime_.reset(); }

 private:
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : Handle(&object) {}
  Handle(T* object) : object_(object) {
    if (object) lifetime_ = object->Lifetime();
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return lifetime_.expired() ? nullptr : object_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (lifetime_.expired()) ThrowAbsent(typeid(T*));
    return *object_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace wendle
