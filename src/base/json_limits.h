// What one JSON text may cost once parsed. A value takes some hundred bytes, and the record that it is read into up to
// some thousand, so a small text of empty entries could otherwise grow many times over. The largest text that the game
// reads holds some forty thousand values, its longest list under two thousand entries and its longest text a few
// hundred bytes, and no screen could show a name of much more; beyond these limits `Json::Parse` throws JsonError.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wendle::json_limits {

inline constexpr std::size_t MAX_VALUES = std::size_t{1} << 18;
inline constexpr std::size_t MAX_ENTRIES = std::size_t{1} << 13;     // of one list or object
inline constexpr std::size_t MAX_TEXT_BYTES = std::size_t{1} << 16;  // of one text or key

// What one parse allows. A text from outside gets the limits above. A text that the program wrote itself, such as a
// saved world that grows as it is played, gets none: refusing it would lose what it holds.
struct Limits {
  std::size_t values = MAX_VALUES;
  std::size_t entries = MAX_ENTRIES;
  std::size_t textBytes = MAX_TEXT_BYTES;
};
inline constexpr Limits OWN_TEXT{.values = SIZE_MAX, .entries = SIZE_MAX, .textBytes = SIZE_MAX};

}  // namespace wendle::json_limits
