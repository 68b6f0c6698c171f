#include "platform/platform_texts.h"

#include "engine/scene/frame.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

constexpr bool kChineseBeforeAnyStart = true;

bool chineseStartWords = kChineseBeforeAnyStart;

// The words belong to one start of the program: the next speaks its own edition's from the beginning.
const engine::PhaseHook kForget(engine::Phase::Reset, [] { chineseStartWords = kChineseBeforeAnyStart; });

}  // namespace

std::string platformNotice(std::string_view interfaceKey, std::string_view phoneText) {
    if (gameInChinese()) {
        return std::string(phoneText);
    }
    return fixedText(interfaceKey);
}

std::string platformNotice(const PlatformNotice& notice) {
    return platformNotice(notice.key, notice.phoneText);
}

void setStartWordsInChinese(bool chinese) {
    chineseStartWords = chinese;
}

bool startWordsInChinese() {
    return chineseStartWords;
}

}  // namespace gorvanth
