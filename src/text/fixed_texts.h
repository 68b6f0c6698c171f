// Texts that a screen words in Chinese first (toasts, notices, the phone's start and cloud-archive screens). Each is a
// row of the interface name table, its Chinese column the wording as it stands, and shows by the one rule: Chinese
// when the game is in Chinese, otherwise the game's language, English where that language has no text.
#pragma once

#include <string>
#include <string_view>

namespace gorvanth {

/// True when the game speaks Chinese: the language "schinese", which the Chinese edition always has. Before the game's
/// controller and its name tables exist (the phone's first screens) the edition decides.
bool gameInChinese();

/// The interface row of `key` by the rule above, with "{0}", "{1}" ... replaced by `values` in order.
std::string fixedText(std::string_view key);
std::string fixedText(std::string_view key, std::initializer_list<std::string_view> values);

struct ColonOptions {
    bool blankAfter = true;          ///< a blank between the colon and the value
    bool fullWidthInChinese = true;  ///< the Chinese edition's own full-width colon, which takes no blank
};

/// The colon that joins a label to its value: French sets a no-break space before it, so that it never starts a line.
std::string labelColon(ColonOptions options = {});

}  // namespace gorvanth
