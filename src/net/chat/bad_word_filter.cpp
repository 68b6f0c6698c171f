/*
 * Masks listed words in a chat text with asterisks. The word list is read from its asset once, on
 * first use, and then kept. Each call copies the text and passes over the copy once for each
 * listed word whose language was asked for, so the masks of earlier words are already in place for
 * later ones.
 */
#include "net/chat/bad_word_filter.h"

#include <algorithm>
#include <cctype>

#include "engine/io/files.h"

namespace gorvanth {

namespace {

struct ListedWord {
    std::string language;
    std::string word;
};

const List<ListedWord>& listedWords() {
    static const List<ListedWord> words = [] {
        List<ListedWord> read;
        const std::string path = engine::assetPath(BadWordFilter::kWordsAsset);
        // Without the asset the empty list is what is kept, and nothing is masked.
        if (!fileExists(path)) {
            return read;
        }
        for (const std::string line : split(readFile(path), '\n')) {
            const std::string_view entry = trim(line);
            const std::size_t gap = entry.find(' ');
            // The first blank ends the language, so "english two words" lists "two words" for
            // "english".
            if (entry.empty() || entry.starts_with("#") || gap == std::string_view::npos) {
                continue;
            }
            read.add({std::string(entry.substr(0, gap)), std::string(trim(entry.substr(gap + 1)))});
        }
        return read;
    }();
    return words;
}

char lower(char c) {
    // std::tolower is undefined for negative values, hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool wordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) >= 0x80);
}

/// Masks each whole-word occurrence of `word`, comparing ASCII letters without case.
void maskWord(std::string& text, const std::string& word) {
    // An empty word would mask zero characters, and the step of -1 below would hold the loop in
    // place for good.
    if (word.empty() || word.size() > text.size()) {
        return;
    }
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) {
            same = lower(text[at + i]) == lower(word[i]);
        }
        const bool startsWord = at == 0 || !wordCharacter(text[at - 1]);
        const bool endsWord = at + word.size() == text.size() || !wordCharacter(text[at + word.size()]);
        if (same && startsWord && endsWord) {
            // One asterisk for each character, however many bytes it takes.
            const auto characters = std::count_if(
                word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
            text.replace(at, word.size(), std::string(characters, '*'));
            // A five-byte word of four characters shrinks the text by one; three here and one from
            // the loop reach the byte after the mask.
            at += characters - 1;
        }
    }
}

}  // namespace

std::string BadWordFilter::ReplaceAll(const std::string& text, WordFilterMask mask, const List<std::string>& sources) {
    if (mask != WordFilterMask::BadWords) {
        return text;
    }
    std::string masked = text;
    for (const ListedWord& listed : listedWords()) {
        if (sources.contains(listed.language)) {
            maskWord(masked, listed.word);
        }
    }
    return masked;
}

}  // namespace gorvanth
