#include "editor/level_editor_tile.h"

#include <set>

namespace gorvanth {
namespace {

/// Every text that a cell has held. Its entries never move or go.
std::set<std::string, std::less<>>& pool() {
    static std::set<std::string, std::less<>> texts;
    return texts;
}

const std::string& noText() {
    static const std::string empty;
    return empty;
}

}  // namespace

TileText::TileText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    auto found = pool().find(text);
    if (found == pool().end()) {
        found = pool().emplace(text).first;
    }
    text_ = &*found;
}

const std::string& TileText::str() const {
    return text_ != nullptr ? *text_ : noText();
}

}  // namespace gorvanth
