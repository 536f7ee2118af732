// Graphics and sound drivers never free what they set up. While this exists, the leak checker looks the other way.
#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace wendle {

class IgnoreDriverLeaks {
 public:
#ifdef __SANITIZE_ADDRESS__
  IgnoreDriverLeaks() { __lsan_disable(); }
  ~IgnoreDriverLeaks() { __lsan_enable(); }
#else
  IgnoreDriverLeaks() {}
#endif
};

}  // namespace wendle
