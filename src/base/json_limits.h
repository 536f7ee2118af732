// What one JSON text may cost once parsed. A value takes some hundred bytes, and a row (an object or a list) is read
// into a record of up to some thousand, so a small text of empty rows could otherwise swell many times over; the
// limits are set from the largest replies that the development server sends a player of long standing.
//
//   reply                               bytes  values   rows  longest list  bytes a value  bytes a row
//   an account of 50,000 items         28.3 M  1.57 M   306 K       50,000             18           92
//   a market of 50,000 listings        59.2 M  2.85 M   250 K       50,000             21          237
//   the catalogue                       675 K    41 K  9,946         1,640             16           68
//   the board of 200 players             42 K   2,406    204           200             17          205
//
// Its longest text is 153 bytes, and no screen could show a name of much more. So a reply holds at most 8 M values
// and a list 256 K entries, some three and five times these, and a text 64 KiB. A reply of many values or rows pays
// for them with its bytes: past a first 256 K values and 64 K rows, each value takes four bytes of the text and each
// row sixteen, a quarter of the least that an honest reply spends. Empty rows, of three bytes each, and bare numbers,
// of two, would swell thirty times and more; they are refused long before they could take a record each. Beyond these
// limits `Json::Parse` throws JsonError.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wendle::json_limits {

inline constexpr std::size_t MAX_VALUES = std::size_t{1} << 23;
inline constexpr std::size_t MAX_ENTRIES = std::size_t{1} << 18;     // of one list or object
inline constexpr std::size_t MAX_TEXT_BYTES = std::size_t{1} << 16;  // of one text or key
inline constexpr std::size_t FREE_VALUES = std::size_t{1} << 18;
inline constexpr std::size_t BYTES_PER_VALUE = 4;  // past FREE_VALUES
inline constexpr std::size_t FREE_ROWS = std::size_t{1} << 16;
inline constexpr std::size_t BYTES_PER_ROW = 16;  // past FREE_ROWS

// What one parse allows. A text from outside gets the limits above. A text that the program wrote itself, such as a
// saved world that grows as it is played, gets none: refusing it would lose what it holds.
struct Limits {
  std::size_t values = MAX_VALUES;
  std::size_t entries = MAX_ENTRIES;
  std::size_t textBytes = MAX_TEXT_BYTES;
  std::size_t freeValues = FREE_VALUES;
  std::size_t bytesPerValue = BYTES_PER_VALUE;  // 0: each is free
  std::size_t freeRows = FREE_ROWS;
  std::size_t bytesPerRow = BYTES_PER_ROW;
};
inline constexpr Limits OWN_TEXT{
    .values = SIZE_MAX, .entries = SIZE_MAX, .textBytes = SIZE_MAX, .bytesPerValue = 0, .bytesPerRow = 0};

}  // namespace wendle::json_limits
