/*
 * Decodes the Base64 list into a tree with one level per UTF-16 unit and searches texts in it.
 * Insert and Contains convert their input the same way, so equal characters give equal units.
 * Until a load has succeeded, HasDirtyWord answers false for any text.
 */
#include "platform/moderation/dirty_word.h"

#include "engine/base/base64.h"
#include "engine/base/utf16.h"
#include "engine/io/files.h"
#include "platform/moderation/moderated_words.h"

namespace gorvanth {

void TrieTree::Insert(std::string_view word) {
    TrieNode* node = &root;
    for (const char16_t unit : toUtf16(word)) {
        std::unique_ptr<TrieNode>& child = node->Children[unit];
        if (!child) {
            child = std::make_unique<TrieNode>();
        }
        node = child.get();
    }
    // An empty word would mark the root itself, which Contains never tests, so it matches nothing.
    node->IsEndOfWord = true;
}

bool TrieTree::Contains(std::string_view text) const {
    return Contains(toUtf16(text));
}

// Tries each position as a word's start and stops at the first complete word: with "bc" listed,
// "abcd" fails at "a", then matches from "b".
bool TrieTree::Contains(std::u16string_view text) const {
    for (std::size_t startAt = 0; startAt < text.size(); ++startAt) {
        const TrieNode* node = &root;
        for (std::size_t at = startAt; at < text.size(); ++at) {
            const auto child = node->Children.find(text[at]);
            if (child == node->Children.end()) {
                break;
            }
            node = child->second.get();
            if (node->IsEndOfWord) {
                return true;
            }
        }
    }
    return false;
}

std::string DirtyWordComponent::ShippedWordFile() {
    // The separator must stay the one that LoadDirtyWord splits on.
    return encodeBase64(join(readModeratedWords(assetPath(kModeratedWordsAsset)), "|"));
}

void DirtyWordComponent::onStart() {
    if (!LoadDirtyWord()) {
        logError("敏感词库加载失败!");
    }
}

bool DirtyWordComponent::LoadDirtyWord() {
    if (DirtyWordFile.empty()) {
        return false;
    }
    const std::optional<std::string> text = decodeBase64Exactly(DirtyWordFile);
    if (!text || text->empty()) {
        return false;
    }
    // A successful load replaces the whole tree, while the failures above leave an earlier one in
    // place.
    dirtyWords = std::make_unique<TrieTree>();
    const List<std::string> words = split(*text, '|');
    for (const std::string word : words) {
        dirtyWords->Insert(word);
    }
    logInfo(fmt::format("敏感词库敏感字数量:{0}", words.size()));
    return true;
}

bool DirtyWordComponent::HasDirtyWord(std::optional<std::string_view> srcString) const {
    // Trimming only rules out blank texts; the search below runs on the text as given.
    if (!srcString || trim(*srcString).empty() || !dirtyWords) {
        return false;
    }
    return dirtyWords->Contains(*srcString);
}

}  // namespace gorvanth
