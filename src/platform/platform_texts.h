// The platform's short notices: the phone edition shows its fixed Chinese texts, the desktop an English text of ours
// from the interface name table.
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

/// Words of ours on the phone's start screens, which come before the game's name tables are read, in either language.
struct StartWords {
    std::string_view chinese;
    std::string_view english;
};

/// The start screens speak the edition's language: Chinese in the Chinese edition, English otherwise.
void setStartWordsInChinese(bool chinese);
bool startWordsInChinese();
std::string startWords(const StartWords& words);

}  // namespace gorvanth
