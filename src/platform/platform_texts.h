// The platform's short notices, each fixed in Chinese where it is shown: that Chinese when the game is in Chinese, and
// otherwise the interface name table's text of the notice in the game's language.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth {

std::string platformNotice(std::string_view interfaceKey, std::string_view phoneText);

/// One notice: the key of the desktop's text in the interface table, and the phone's fixed text.
struct PlatformNotice {
    std::string_view key;
    std::string_view phoneText;
};

std::string platformNotice(const PlatformNotice& notice);

/// The phone's first screens, which come before the game's controller, speak the edition's language: Chinese in the
/// Chinese edition, English otherwise.
void setStartWordsInChinese(bool chinese);
bool startWordsInChinese();

}  // namespace gorvanth
