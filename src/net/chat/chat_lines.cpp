#include "net/chat/chat_lines.h"

#include <algorithm>
#include <charconv>

#include "core/game_controller.h"
#include "engine/ui/widgets/slider.h"
#include "hud/widgets/chatlog.h"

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
    for (int number = 1; number <= 4; ++number) {
        if (message == "/kick " + std::to_string(number)) {
            return NumberedKick{.number = number, .ban = false};
        }
        if (message == "/ban " + std::to_string(number)) {
            return NumberedKick{.number = number, .ban = true};
        }
    }
    return std::nullopt;
}

}  // namespace gorvanth
