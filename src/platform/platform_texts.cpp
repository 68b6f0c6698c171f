#include "platform/platform_texts.h"

#include "core/game_controller.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

bool chineseStartWords = true;

}  // namespace

std::string platformNotice(std::string_view interfaceKey, std::string_view phoneText) {
    if (!gc || gc->phoneVersion || !gc->nameDB) {
        return std::string(phoneText);
    }
    return gc->nameDB->GetName(interfaceKey, "Interface");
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

std::string startWords(const StartWords& words) {
    return std::string(chineseStartWords ? words.chinese : words.english);
}

}  // namespace gorvanth
