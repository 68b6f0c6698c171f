#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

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

/// The shape of a placeholder by the size its name ends in: one by one, one by two, or two by two chunks.
inline int placeholderChunkShape(std::string_view name) {
    return name.ends_with("12") ? 5 : name.ends_with("22") ? 6 : 0;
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

/// What every cell of one layer draws with. The editor keeps one for each layer, and the layer's cells point to it.
struct LevelEditorTileLayer {
    Ref<TileMap> tileMap;
    const LevelEditorSprites* spriteCollectionData = nullptr;
};

/// What a cell's element is drawn and saved with, and on the "Level" layer the chunk placed there. Every value starts
/// at zero, false or empty.
struct LevelEditorTileElement {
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
    /// The layer's map and sprite collection, which its cells share; none on "Level".
    const LevelEditorTileLayer* layer = nullptr;
    Ref<TileMap> tileMap() const { return layer != nullptr ? layer->tileMap : Ref<TileMap>(); }
    const LevelEditorSprites* spriteCollectionData() const {
        return layer != nullptr ? layer->spriteCollectionData : nullptr;
    }

    // The element. A level's canvas is 614,500 cells, nearly all of which never hold one, so a cell keeps its
    // element's values apart and makes room for them only when one is first set to anything but zero or empty; until
    // then each reads as zero or empty.
    const TileText& tileName() const { return element().tileName; }
    void setTileName(TileText value) { setElement(&LevelEditorTileElement::tileName, value); }
    int spawnChance() const { return element().spawnChance; }
    void setSpawnChance(int value) { setElement(&LevelEditorTileElement::spawnChance, value); }
    int spawnChance2() const { return element().spawnChance2; }
    void setSpawnChance2(int value) { setElement(&LevelEditorTileElement::spawnChance2, value); }
    int spawnChance3() const { return element().spawnChance3; }
    void setSpawnChance3(int value) { setElement(&LevelEditorTileElement::spawnChance3, value); }
    int important() const { return element().important; }
    void setImportant(int value) { setElement(&LevelEditorTileElement::important, value); }
    int ownedByID() const { return element().ownedByID; }
    void setOwnedByID(int value) { setElement(&LevelEditorTileElement::ownedByID, value); }
    int ownerID() const { return element().ownerID; }
    void setOwnerID(int value) { setElement(&LevelEditorTileElement::ownerID, value); }
    int extraVar() const { return element().extraVar; }
    void setExtraVar(int value) { setElement(&LevelEditorTileElement::extraVar, value); }
    const TileText& extraVarString() const { return element().extraVarString; }
    void setExtraVarString(TileText value) { setElement(&LevelEditorTileElement::extraVarString, value); }
    const TileText& extraVarString2() const { return element().extraVarString2; }
    void setExtraVarString2(TileText value) { setElement(&LevelEditorTileElement::extraVarString2, value); }
    const TileText& extraVarString3() const { return element().extraVarString3; }
    void setExtraVarString3(TileText value) { setElement(&LevelEditorTileElement::extraVarString3, value); }
    const TileText& extraVarString4() const { return element().extraVarString4; }
    void setExtraVarString4(TileText value) { setElement(&LevelEditorTileElement::extraVarString4, value); }
    int multipleInChunk() const { return element().multipleInChunk; }
    void setMultipleInChunk(int value) { setElement(&LevelEditorTileElement::multipleInChunk, value); }
    int prison() const { return element().prison; }
    void setPrison(int value) { setElement(&LevelEditorTileElement::prison, value); }
    int floorLayer() const { return element().floorLayer; }
    void setFloorLayer(int value) { setElement(&LevelEditorTileElement::floorLayer, value); }
    int protectsProperty() const { return element().protectsProperty; }
    void setProtectsProperty(int value) { setElement(&LevelEditorTileElement::protectsProperty, value); }
    int patrolNum() const { return element().patrolNum; }
    void setPatrolNum(int value) { setElement(&LevelEditorTileElement::patrolNum, value); }
    int pointNum() const { return element().pointNum; }
    void setPointNum(int value) { setElement(&LevelEditorTileElement::pointNum, value); }
    int objectCount() const { return element().objectCount; }
    void setObjectCount(int value) { setElement(&LevelEditorTileElement::objectCount, value); }
    const TileText& oneOfEachScene() const { return element().oneOfEachScene; }
    void setOneOfEachScene(TileText value) { setElement(&LevelEditorTileElement::oneOfEachScene, value); }
    const TileText& direction() const { return element().direction; }
    void setDirection(TileText value) { setElement(&LevelEditorTileElement::direction, value); }
    const TileText& defaultGoal() const { return element().defaultGoal; }
    void setDefaultGoal(TileText value) { setElement(&LevelEditorTileElement::defaultGoal, value); }
    int lightSize() const { return element().lightSize; }
    void setLightSize(int value) { setElement(&LevelEditorTileElement::lightSize, value); }
    int lightSizeMedX() const { return element().lightSizeMedX; }
    void setLightSizeMedX(int value) { setElement(&LevelEditorTileElement::lightSizeMedX, value); }
    int lightSizeMedY() const { return element().lightSizeMedY; }
    void setLightSizeMedY(int value) { setElement(&LevelEditorTileElement::lightSizeMedY, value); }
    int onlyFull() const { return element().onlyFull; }
    void setOnlyFull(int value) { setElement(&LevelEditorTileElement::onlyFull, value); }
    int onlyMed() const { return element().onlyMed; }
    void setOnlyMed(int value) { setElement(&LevelEditorTileElement::onlyMed, value); }

    // A chunk placed on the level
    int rotation() const { return element().rotation; }
    void setRotation(int value) { setElement(&LevelEditorTileElement::rotation, value); }
    int directionX() const { return element().directionX; }
    void setDirectionX(int value) { setElement(&LevelEditorTileElement::directionX, value); }
    int directionY() const { return element().directionY; }
    void setDirectionY(int value) { setElement(&LevelEditorTileElement::directionY, value); }
    const TileText& scenarioChunk() const { return element().scenarioChunk; }
    void setScenarioChunk(TileText value) { setElement(&LevelEditorTileElement::scenarioChunk, value); }
    const TileText& scenarioChoice() const { return element().scenarioChoice; }
    void setScenarioChoice(TileText value) { setElement(&LevelEditorTileElement::scenarioChoice, value); }
    bool spawnDifficulty1() const { return element().spawnDifficulty1; }
    void setSpawnDifficulty1(bool value) { setElement(&LevelEditorTileElement::spawnDifficulty1, value); }
    int chunkID() const { return element().chunkID; }
    void setChunkID(int value) { setElement(&LevelEditorTileElement::chunkID, value); }
    int chunkShape() const { return element().chunkShape; }
    void setChunkShape(int value) { setElement(&LevelEditorTileElement::chunkShape, value); }
    bool chunkMainTile() const { return element().chunkMainTile; }
    void setChunkMainTile(bool value) { setElement(&LevelEditorTileElement::chunkMainTile, value); }
    const TileText& description() const { return element().description; }
    void setDescription(TileText value) { setElement(&LevelEditorTileElement::description, value); }
    const TileText& specificQuest() const { return element().specificQuest; }
    void setSpecificQuest(TileText value) { setElement(&LevelEditorTileElement::specificQuest, value); }

    // For the chunk saver's merging of like neighbours
    int groupNum() const { return element().groupNum; }
    void setGroupNum(int value) { setElement(&LevelEditorTileElement::groupNum, value); }

    /// The element's values; an empty element where none was ever set.
    const LevelEditorTileElement& element() const { return element_ ? *element_ : kNoElement; }
    /// Back to zero and empty, but for the chunk placed on the level and the saver's mark.
    void emptyElement();

private:
    static const LevelEditorTileElement kNoElement;

    template <class T>
    void setElement(T LevelEditorTileElement::* field, T value) {
        if (!element_) {
            if (value == T{}) {
                return;
            }
            element_ = std::make_unique<LevelEditorTileElement>();
        }
        (*element_).*field = std::move(value);
    }

    std::unique_ptr<LevelEditorTileElement> element_;
};

}  // namespace gorvanth
