// The list of words that moderation masks, kept in the game's assets as one word a line. The stand-in moderation
// service and the friends chat's own check both read it.
#pragma once

#include "engine/engine.h"

namespace gorvanth {

inline constexpr const char* kModeratedWordsAsset = "text/moderated_words.txt";

/// The words, in the file's order. A missing file gives none.
List<std::string> readModeratedWords(const std::string& path);

}  // namespace gorvanth
