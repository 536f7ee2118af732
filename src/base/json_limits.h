// What one JSON text may cost once parsed. A value takes some hundred bytes, so a small text of empty entries could
// otherwise grow many times over. The largest text that the game reads holds some forty thousand values, and its
// longest list under two thousand entries; beyond these limits `Json::Parse` throws JsonError.
#pragma once

#include <cstddef>

namespace wendle::json_limits {

inline constexpr std::size_t MAX_VALUES = std::size_t{1} << 20;
inline constexpr std::size_t MAX_ENTRIES = std::size_t{1} << 16;  // of one list or object

}  // namespace wendle::json_limits
