#include "net/chat/chat_lines.h"

#include <algorithm>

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

void addChatLine(const std::string& line) {
    if (gc->chatLog) {
        gc->chatLog->AddChatlogText_MulCheck(line, chatShouldScroll());
    }
}

}  // namespace gorvanth
