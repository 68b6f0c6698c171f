#include "net/chat/chat_lines.h"

#include <algorithm>
#include <charconv>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/ui/widgets/slider.h"
#include "hud/widgets/chatlog.h"
#include "net/object_mult.h"

namespace gorvanth {

bool chatShouldScroll() {
    const Ref<Chatlog> log = gc->chatLog;
    if (!log || !log->scrollBar || log->scrollBar->value() == 0) {
        return true;
    }
    return !log->scrollBarGo || !log->scrollBarGo->activeSelf();
}

std::string withoutTags(std::string text) {
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    return text;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void addChatLine(const std::string& line) {
    if (gc->chatLog) {
        gc->chatLog->AddChatlogText_MulCheck(line, chatShouldScroll());
    }
}

std::optional<NumberedKick> numberedKick(std::string_view message) {
    // A room or a LAN game of more than four players has colours up to eight, and "/kick" lists them all.
    constexpr int kLastColour = 8;
    for (int number = 1; number <= kLastColour; ++number) {
        if (message == "/kick " + std::to_string(number)) {
            return NumberedKick{.number = number, .ban = false};
        }
        if (message == "/ban " + std::to_string(number)) {
            return NumberedKick{.number = number, .ban = true};
        }
    }
    return std::nullopt;
}

namespace {

std::string lowered(std::string_view text) {
    std::string low(text);
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    return low;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The text after the first "/kick " or "/ban " of the message.
std::string_view namedText(std::string_view message) {
    for (const std::string_view command : {"/kick ", "/ban "}) {
        if (const std::size_t at = message.find(command); at != std::string_view::npos) {
            return trimmed(message.substr(at + command.size()));
        }
    }
    return {};
}

}  // namespace

Ref<Agent> playerNamedIn(std::string_view message) {
    return playerNamedIn(message, gc->playerAgentList);
}

Ref<Agent> playerNamedIn(std::string_view message, const List<Ref<Agent>>& players) {
    const std::string low = lowered(message);
    const std::string wanted = lowered(namedText(message));
    Ref<Agent> named;
    for (const Ref<Agent> player : players) {
        const std::string name = player && player->objectMult ? lowered(player->objectMult->playerUniqueID()) : "";
        if (name.empty()) {
            continue;
        }
        // A name that is the named text itself wins over names that the command word or another name holds, as
        // "a" in "/ban bob" does.
        if (name == wanted) {
            return player;
        }
        if (low.find(name) != std::string::npos) {
            named = player;
        }
    }
    return named;
}

}  // namespace gorvanth
