/*
 * Reduces each way of drawing to a small comparable value, and carries such values to text and
 * back. A texture contributes only traits, so textures of different sizes can give equal states.
 * Writer and parser share one line format, and the parser rebuilds a state from checked numbers
 * alone, so a stray line can give neither an unknown blend nor a textureless state with texture
 * traits.
 */
#include "platform/drawing_state.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace wendle {
namespace {

// The last of the modes.
constexpr int MOST_BLEND = static_cast<int>(BlendMode::Opaque);

// A power of two has one bit set, and subtracting one clears it: 64 & 63 is 0, while 96 & 95 is
// 64.
bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

}  // namespace

DrawingState DrawingState::Of(const Texture* texture, BlendMode blend, bool smooth) {
  // Drops `smooth`, so that all textureless batches of one blend compare equal.
  if (!texture) return {.blend = blend};
  const PixelSize size = texture->Size();
  return {.textured = true,
          .powerOfTwoWidth = IsPowerOfTwo(size.width),
          .powerOfTwoHeight = IsPowerOfTwo(size.height),
          .blend = blend,
          .smooth = smooth};
}

// Five numbers: textured, a power of two wide, a power of two high, the blend, smooth.
std::string DrawingStatesText(std::span<const DrawingState> states) {
  std::string text;
  for (const DrawingState& state : states) {
    for (const int number : {int{state.textured}, int{state.powerOfTwoWidth}, int{state.powerOfTwoHeight},
                             static_cast<int>(state.blend), int{state.smooth}}) {
      text += std::to_string(number);
      text += ' ';
    }
    // Replaces the space after the fifth number, as the parser wants exactly five words.
    text.back() = '\n';
  }
  return text;
}

std::vector<DrawingState> ParseDrawingStates(std::string_view text) {
  std::vector<DrawingState> states;
  for (const std::string& line : Split(text, '\n')) {
    const std::vector<std::string> words = Split(line, ' ');
    if (words.size() != 5) continue;
    std::vector<int> numbers;
    for (const std::string& word : words) {
      const auto number = ParseInt(word);
      // The blend's limit serves for all five here, and the flags get their tighter one below.
      // Breaking leaves fewer than five numbers, which drops the line.
      if (!number || *number < 0 || *number > MOST_BLEND) break;
      numbers.push_back(*number);
    }
    const auto isFlag = [](int number) { return number <= 1; };
    if (numbers.size() != 5 || !isFlag(numbers[0]) || !isFlag(numbers[1]) || !isFlag(numbers[2]) ||
        !isFlag(numbers[4])) {
      continue;
    }
    // Without a texture there is only the blend.
    const bool textured = numbers[0] == 1;
    const DrawingState state{.textured = textured,
                             .powerOfTwoWidth = textured && numbers[1] == 1,
                             .powerOfTwoHeight = textured && numbers[2] == 1,
                             .blend = static_cast<BlendMode>(numbers[3]),
                             .smooth = textured && numbers[4] == 1};
    if (std::ranges::find(states, state) == states.end()) states.push_back(state);
  }
  return states;
}

}  // namespace wendle
