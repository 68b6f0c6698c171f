/*
 * Reads the word file line by line, leaving out blank lines and those that start with "#" once
 * trimmed.
 */
#include "platform/moderation/moderated_words.h"

#include "engine/io/files.h"

namespace gorvanth {

List<std::string> readModeratedWords(const std::string& path) {
    List<std::string> words;
    if (!fileExists(path)) {
        return words;
    }
    for (const std::string line : split(readFile(path), '\n')) {
        const std::string_view word = trim(line);
        if (!word.empty() && !word.starts_with("#")) {
            // The view points into this pass's line, so the list needs its own copy.
            words.add(std::string(word));
        }
    }
    return words;
}

}  // namespace gorvanth
