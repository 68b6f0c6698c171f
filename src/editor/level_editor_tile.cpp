#include "editor/level_editor_tile.h"

#include <map>
#include <vector>

namespace gorvanth {
namespace {

/// Every text that a cell has held, found by its text and by its number. Its entries never move or go.
struct Pool {
    std::map<std::string, std::uint32_t, std::less<>> numbers;
    std::vector<const std::string*> byNumber;
};

Pool& pool() {
    static Pool made;
    return made;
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
    Pool& texts = pool();
    auto found = texts.numbers.find(text);
    if (found == texts.numbers.end()) {
        // The texts are the names of elements, layers and settings, and what a player typed: never 4 billion.
        found = texts.numbers.emplace(std::string(text), static_cast<std::uint32_t>(texts.byNumber.size()) + 1).first;
        texts.byNumber.push_back(&found->first);
    }
    entry_ = found->second;
}

const std::string& TileText::str() const {
    return entry_ != kNoEntry ? *pool().byNumber[entry_ - 1] : noText();
}

const LevelEditorTileElement LevelEditorTile::kNoElement;

void LevelEditorTile::emptyElement() {
    if (!element_) {
        return;
    }
    const LevelEditorTileElement& was = *element_;
    if (was.chunkID == 0 && was.chunkShape == 0 && !was.chunkMainTile && was.description.empty() && was.groupNum == 0) {
        // Nothing is kept, so the cell gives its element's room back.
        element_.reset();
        return;
    }
    *element_ = LevelEditorTileElement{.chunkID = was.chunkID,
                                       .chunkShape = was.chunkShape,
                                       .chunkMainTile = was.chunkMainTile,
                                       .description = was.description,
                                       .groupNum = was.groupNum};
}

}  // namespace gorvanth
