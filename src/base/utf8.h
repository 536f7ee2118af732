// Walks UTF-8 text by characters. A byte that belongs to no valid sequence counts as one replacement character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wendle {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// The character at `position`, which must lie inside the text and is moved past it.
char32_t NextCharacter(std::string_view text, std::size_t& position);
void AppendCharacter(std::string& text, char32_t character);

std::size_t CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string WithoutLastCharacter(std::string_view text);

// Whether the text holds a character that is no letter to draw but an instruction: a line break, a tab, an escape, any
// other of the C0 and C1 controls, or the line and paragraph separators.
bool HasControlCharacter(std::string_view text);

}  // namespace wendle
