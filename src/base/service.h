// The base of the single-instance services: plain objects, owned by the App or a test, reached through Instance().
#pragma once

#include <typeinfo>

#include "base/ref.h"

namespace wendle {

template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool Exists() { return instance_ != nullptr; }
  static T& Instance() {
    if (!instance_) ThrowAbsent(typeid(T*));
    return static_cast<T&>(*instance_);
  }

 protected:
  // The first instance serves; a later one stays unused.
  Service() {
    if (!instance_) instance_ = this;
  }
  ~Service() {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline Service* instance_ = nullptr;
};

}  // namespace wendle
