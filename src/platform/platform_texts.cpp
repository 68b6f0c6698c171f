#include "platform/platform_texts.h"

#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

bool chineseStartWords = true;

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
