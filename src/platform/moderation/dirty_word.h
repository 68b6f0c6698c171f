// The offline check of the friends chat and the rename windows: does a text hold a word of the sensitive list? The
// list comes as Base64 of its UTF-8 words joined by "|", and is searched as a tree of UTF-16 characters.
#pragma once

#include <memory>
#include <unordered_map>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

struct TrieNode {
    std::unordered_map<char16_t, std::unique_ptr<TrieNode>> Children;
    bool IsEndOfWord = false;
};

class TrieTree {
public:
    void Insert(std::string_view word);
    /// Whether any word starts anywhere in the text. Characters match exactly.
    bool Contains(std::string_view text) const;
    bool Contains(std::u16string_view text) const;

    TrieNode root;
};

/// A reply of the list's service, which nothing fills.
struct DirtyWordResponse {
    int code = 0;
    std::string msg;
    std::string data;
};

class DirtyWordComponent : public Component {
public:
    /// The game's own list, in the form the component reads.
    static std::string ShippedWordFile();

    /// Base64 of the "|"-joined words, as the scene sets it.
    std::string DirtyWordFile;
    std::unique_ptr<TrieTree> dirtyWords;

    void onStart() override;
    bool LoadDirtyWord();
    bool HasDirtyWord(std::optional<std::string_view> srcString) const;
};

}  // namespace gorvanth
