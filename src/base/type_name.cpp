/*
 * Demangles a type's runtime name through the C++ ABI and strips the project's namespace from it.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text.h"

namespace wendle {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free as the deleter; it gives null on failure, and
  // the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return ReplaceAll(name ? name.get() : type.name(), "wendle::", "");
}

}  // namespace wendle
