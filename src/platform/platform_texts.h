// The platform's short notices: the phone edition shows its fixed Chinese texts, the desktop an English text of ours
// from the interface name table.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace gorvanth {

std::string platformNotice(std::string_view interfaceKey, std::string_view phoneText);

/// A text that the game fixes in Chinese: the Chinese edition shows it as it stands, any other edition, the phone's
/// as well as the desktop's, the interface table's English under that key, with each marker of `filled` (such as
/// "[Num]") replaced by its value.
using FilledMarkers = std::initializer_list<std::pair<std::string_view, std::string_view>>;
std::string editionText(std::string_view interfaceKey, std::string_view chineseText, FilledMarkers filled = {});

/// Words of ours on the phone's start screens, which come before the game's name tables are read, in either language.
struct StartWords {
    std::string_view chinese;
    std::string_view english;
};

/// The start screens speak the edition's language: Chinese in the Chinese edition, English otherwise.
void setStartWordsInChinese(bool chinese);
std::string startWords(const StartWords& words);

}  // namespace gorvanth
