// What every chat line of the hub shares: the rule by which the log follows a new line, the removal of the characters
// that would let a peer's text open rich-text tags of its own, and whom the host's kicks and bans name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The log follows a new line while its reader stands at the newest one, or while its scroll bar is hidden.
bool chatShouldScroll();
/// The text without any '<' or '>'.
std::string withoutTags(std::string text);
/// A whole decimal number and nothing else, or none.
std::optional<int> wholeNumber(std::string_view text);
/// Adds a line to the chat log by the scroll rule; nothing before the log exists.
void addChatLine(const std::string& line);

/// A kick or ban by the number of a player's colour.
struct NumberedKick {
    int number = 0;
    bool ban = false;
};
/// The numbered form, "/kick 1" to "/kick 8" or "/ban 1" to "/ban 8", that the message is exactly; none otherwise.
std::optional<NumberedKick> numberedKick(std::string_view message);
/// The player that a named kick or ban ("/kick Bob") names: the one whose whole name, in any case, is the text after
/// the command word; failing that, the last of the list whose name the message holds anywhere. None if no name fits.
Ref<Agent> playerNamedIn(std::string_view message);
/// The same among these players.
Ref<Agent> playerNamedIn(std::string_view message, const List<Ref<Agent>>& players);

}  // namespace gorvanth
