#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class LevelEditorSprites;

/// The entries a level's cell can hold in place of a chunk of a file: an empty or a randomised space of one by one,
/// one by two or two by two chunks, in the order the load list offers them.
inline constexpr std::string_view kPlaceholderChunks[] = {"Empty11",      "Empty12",      "Empty22",
                                                          "Randomized11", "Randomized12", "Randomized22"};

inline bool isPlaceholderChunk(std::string_view name) {
    return std::ranges::find(kPlaceholderChunks, name) != std::end(kPlaceholderChunks);
}

/// A text of a cell. A level's canvas holds 614,500 cells, nearly all of them empty, so a text is the number of its
/// entry in a pool of the texts in use: the same text is one entry, and equal texts are equal numbers. A number takes
/// half the room of a pointer, which the level's records, made afresh whenever the editor enters its level mode, are
/// the smaller and the quicker for. The pool lives as long as the program, so a text never dangles.
class TileText {
public:
    TileText() = default;
    TileText(std::string_view text);
    TileText(const std::string& text) : TileText(std::string_view(text)) {}
    TileText(const char* text) : TileText(std::string_view(text)) {}

    const std::string& str() const;
    operator const std::string&() const { return str(); }
    bool empty() const { return entry_ == kNoEntry; }
    void clear() { entry_ = kNoEntry; }

    bool operator==(const TileText& other) const { return entry_ == other.entry_; }
    bool operator==(const std::string& other) const { return str() == other; }
    bool operator==(std::string_view other) const { return str() == other; }
    bool operator==(const char* other) const { return str() == other; }

private:
    static constexpr std::uint32_t kNoEntry = 0;
    /// The pool's entries count from 1.
    std::uint32_t entry_ = kNoEntry;
};

/// What one cell of one editor layer holds: the element drawn there and every property it is saved with. On the
/// "Level" layer a cell stands for a chunk placed on the level.
class LevelEditorTile : public Record {
public:
    // A cell holds no image or text of its own: nothing would ever set them, and each of a level's 614,500 records
    // would carry five empty handles, memory that entering level mode pays for page by page.

    // Where the cell is
    bool tileFilled = false;
    TileText tileType;          ///< the layer's kind: "Floors" for all three floor layers
    TileText tileTypeSpecific;  ///< the layer's own name
    float posX = 0;
    float posY = 0;
    int totalNum = 0;  ///< row * columns + column: the record's index in its layer's list
    Ref<TileMap> tileMap;
    const LevelEditorSprites* spriteCollectionData = nullptr;

    // The element
    TileText tileName;
    int spawnChance = 0;  ///< percent, for difficulties 1, 2 and 3
    int spawnChance2 = 0;
    int spawnChance3 = 0;
    int important = 0;
    int ownedByID = 0;
    int ownerID = 0;
    int extraVar = 0;
    TileText extraVarString;
    TileText extraVarString2;
    TileText extraVarString3;
    TileText extraVarString4;
    int multipleInChunk = 0;
    int prison = 0;
    int floorLayer = 0;
    int protectsProperty = 0;
    int patrolNum = 0;
    int pointNum = 0;
    int objectCount = 0;
    TileText oneOfEachScene;
    TileText direction;  ///< a compass letter
    TileText defaultGoal;
    int lightSize = 0;
    int lightSizeMedX = 0;
    int lightSizeMedY = 0;
    int onlyFull = 0;
    int onlyMed = 0;

    // A chunk placed on the level
    int rotation = 0;
    int directionX = 0;
    int directionY = 0;
    TileText scenarioChunk;
    TileText scenarioChoice;
    bool spawnDifficulty1 = false;
    int chunkID = 0;  ///< 0 for none
    int chunkShape = 0;
    bool chunkMainTile = false;
    TileText description;
    TileText specificQuest;

    /// For the chunk saver's merging of like neighbours.
    int groupNum = 0;
};

}  // namespace gorvanth
