/*
 * Throws the logic_error for using an absent record, naming its type without the pointer star.
 */
#include "base/ref.h"

#include <stdexcept>

#include "base/text.h"
#include "base/type_name.h"

namespace wendle {

void ThrowAbsent(const std::type_info& type) {
  throw std::logic_error("An absent " + ReplaceAll(TypeName(type), "*", "") + " was used");
}

}  // namespace wendle
