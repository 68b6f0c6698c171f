// The chat's profanity filter: whole words of the listed languages, in any case, become asterisks.
#pragma once

#include <string>

#include "core/game_controller.h"

namespace gorvanth {

class BadWordFilter {
public:
    static constexpr const char* kWordsAsset = "text/bad_words.txt";

    /// The text with every listed word of those languages masked; unchanged without the bad-words mask.
    static std::string ReplaceAll(const std::string& text, WordFilterMask mask, const List<std::string>& sources);
};

}  // namespace gorvanth
