// Readable names of C++ types, for log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace wendle {

// The name as the source spells it, without the project's namespace: "SpawnGemsEvent".
std::string TypeName(const std::type_info& type);

}  // namespace wendle
