// Reading and writing UTF-8. Text comes from files, chat and other players, so no input is trusted to be valid.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth::engine {

/// Stands for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character from a text that is not empty, and returns it.
char32_t takeCharacter(std::string_view& text);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// True when the bytes are UTF-8 throughout: no stray, cut, overlong or surrogate sequence.
bool isValidUtf8(std::string_view text);

/// Whether the character is white space in Unicode's sense: the ASCII blanks and controls \t to \r, the no-break
/// spaces, the typographic spaces, the line and paragraph separators and the full-width space of CJK input.
bool isWhiteSpace(char32_t code);
/// Nothing, or only white space: what a player means by leaving a name blank.
bool isWhiteSpaceOnly(std::string_view text);

}  // namespace gorvanth::engine
