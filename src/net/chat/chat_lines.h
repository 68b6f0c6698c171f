// What every chat line of the hub shares: the rule by which the log follows a new line, and the removal of the
// characters that would let a peer's text open rich-text tags of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvanth {

/// The log follows a new line while its reader stands at the newest one, or while its scroll bar is hidden.
bool chatShouldScroll();
/// The text without any '<' or '>'.
std::string withoutTags(std::string text);
/// A whole decimal number and nothing else, or none.
std::optional<int> wholeNumber(std::string_view text);
/// Adds a line to the chat log by the scroll rule; nothing before the log exists.
void addChatLine(const std::string& line);

}  // namespace gorvanth
