// Loading a chunk onto the canvas: as the chunk being edited, or in level mode as one chunk of a level, turned and
// mirrored as its cell says. What a file holds is clipped to the canvas: nothing of it lands outside its footprint.
#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_tile.h"
#include "editor/level_editor_ui.h"
#include "engine/io/files.h"
#include "level/chunk_load_basic.h"
#include "level/content/chunk_data.h"
#include "level/content/content_files.h"
#include "level/content/spawner_basic.h"
#include "menus/characters/save_character_data.h"
#include "menus/lists/button_helper.h"
#include "save/record_stream.h"

namespace gorvanth {
namespace {

// Puts the contents of a ChunkData onto the editor's tile layers. The two menu routes first ready
// the canvas, then fetch the chunk from a file or from the built-in lists, and both end in
// LoadChunkData. That step shows the header, clears the target cells and sends each spawner to its
// layer: walls and floors as rectangles of whole tiles, the rest as single points on a grid of
// half tiles. Spawners are changed in place on the way, those of built-in chunks too.
constexpr float kUnitsPerTile = 64;
constexpr float kUnitsPerHalfTile = 32;
constexpr int kChunkTiles = 16;

/// How a chunk lies on a level's cell.
struct ChunkPlacement {
    int rotation = 0;
    bool mirrorX = false;
    bool mirrorY = false;
};

/// Liquids and pits lie on the second floor layer, whatever an older chunk says.
void liftLiquids(ChunkData& data) {
    for (const Shared<SpawnerBasic>& spawner : data.spawnerList) {
        // Only layer 0 is lifted; a liquid already on layer 2 stays there.
        if (spawner->spawnerType == "Floor" && spawner->floorLayer == 0 &&
            oneOf(spawner->spawnerName, {"Disposal", "ConveyorBelt", "Hole", "Water", "Pool"})) {
            spawner->floorLayer = 1;
        }
    }
}

// Gathers each floor layer number other than 0 once, in the order the spawners bring them: floors
// on 0, 2, 1, 2 give 2, 1. layerFor depends on that order.
List<int> usedFloorLayers(const ChunkData& data) {
    List<int> layers;
    for (const Shared<SpawnerBasic>& spawner : data.spawnerList) {
        if (spawner->spawnerType == "Floor" && spawner->floorLayer != 0) {
            layers.addOnce(spawner->floorLayer);
        }
    }
    return layers;
}

// Gives the tile list a spawner belongs to, or null for a type without a layer here, which
// LoadChunkData skips. The floor numbers have to come from the same chunk as the spawner.
LevelEditor::TileList* layerFor(LevelEditor& editor, const SpawnerBasic& spawner, const List<int>& floorLayers) {
    static constexpr std::pair<std::string_view, LevelEditor::TileList LevelEditor::*> kLayers[] = {
        {"Wall", &LevelEditor::wallTiles},     {"Agent", &LevelEditor::agentTiles},
        {"Object", &LevelEditor::objectTiles}, {"Item", &LevelEditor::itemTiles},
        {"Light", &LevelEditor::lightTiles},   {"PatrolPoint", &LevelEditor::patrolPointTiles},
    };
    for (const auto& [type, member] : kLayers) {
        if (type == spawner.spawnerType) {
            return &(editor.*member);
        }
    }
    if (spawner.spawnerType != "Floor") {
        return nullptr;
    }
    if (spawner.floorLayer == 0) {
        return &editor.floorTiles;
    }
    // The numbers are ranked rather than used as indexes: the first goes to floorTiles2 and any
    // other to floorTiles3. With 2, 1 in the list, layer 2 lands in floorTiles2 and layer 1 in
    // floorTiles3.
    if (!floorLayers.empty() && spawner.floorLayer == floorLayers.first()) {
        return &editor.floorTiles2;
    }
    return floorLayers.size() >= 2 ? &editor.floorTiles3 : nullptr;
}

/// A file's number as a cell: NaN and values out of range give the lowest int, which lies outside every layer.
int cellNumber(float value) {
    return toInt(value);
}

// Turns a centre and a size in tiles into inclusive cell bounds, moves these to the chunk's place
// when a level is edited, and fills each cell inside with the same spawner.
void placeRectangle(LevelEditor& editor, LevelEditor::TileList& tiles, const Shared<SpawnerBasic>& spawner,
                    const ChunkData& data, Vec2i chunkCell, const ChunkPlacement& placement) {
    const ChunkSpace space = levelEditorChunkSpace(data.shape);
    const Vec2 centre{(spawner->myPosX + space.base.x) / kUnitsPerTile + space.loadShift.x,
                      (spawner->myPosY + space.base.y) / kUnitsPerTile + space.loadShift.y};
    spawner->simplePosX = centre.x;
    spawner->simplePosY = centre.y;
    // The half tile leads from the rectangle's edge to the middle of its outermost cell: centre 3
    // and width 3 give 3 - 1.5 + 0.5 = 2 on the left and 3 + 1.5 - 0.5 = 4 on the right.
    int left = cellNumber(centre.x - spawner->myScaleX / 2 + 0.5F);
    int right = cellNumber(centre.x + spawner->myScaleX / 2 - 0.5F);
    int top = cellNumber(centre.y - spawner->myScaleY / 2 + 0.5F);
    int bottom = cellNumber(centre.y + spawner->myScaleY / 2 - 0.5F);
    // Stored before any clipping, mirroring or turning, so these bounds stay relative to the chunk
    // itself.
    spawner->leftPos = left;
    spawner->rightPos = right;
    spawner->topPos = top;
    spawner->bottomPos = bottom;
    if (editor.levelMode) {
        // Last tile of the chunk's own footprint: shape 6 counts as 32 by 32, shape 5 as 16 wide
        // and 32 high, the others as 16 by 16.
        const int lastX = data.shape == 6 ? 31 : 15;
        const int lastY = data.shape == 5 || data.shape == 6 ? 31 : 15;
        // What reaches outside its own chunk is cut off, so that it lands in no neighbour.
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, lastX);
        bottom = std::min(bottom, lastY);
        if (left > right || top > bottom) {
            return;
        }
        // Mirroring reverses the bounds: columns 2 to 4 become 13 and 11 in a chunk 16 wide. The
        // swaps below restore their order, without which the fill loops would draw nothing.
        if (placement.mirrorX) {
            left = lastX - left;
            right = lastX - right;
        }
        if (placement.mirrorY) {
            top = lastY - top;
            bottom = lastY - bottom;
        }
        // A turn sends (column, row) to (lastY - row, column): columns 2 to 4 on rows 0 to 1
        // become columns 14 to 15 on rows 2 to 4. It has to follow the mirroring, which is
        // measured on the unturned chunk. Rotations other than 1 leave the bounds alone.
        if (placement.rotation == 1) {
            const int turn = lastY;
            const int oldLeft = left;
            const int oldRight = right;
            left = turn - top;
            right = turn - bottom;
            top = oldLeft;
            bottom = oldRight;
        }
        if (left > right) {
            std::swap(left, right);
        }
        if (top > bottom) {
            std::swap(top, bottom);
        }
        // Cells of a level are 16 tiles apart whatever the shape, so cell 2 starts at tile 32.
        left += kChunkTiles * chunkCell.x;
        right += kChunkTiles * chunkCell.x;
        top += kChunkTiles * chunkCell.y;
        bottom += kChunkTiles * chunkCell.y;
    }
    // Clipped to the layer: a rectangle of a file that reaches outside draws only the part that lies inside.
    const Vec2i size = levelEditorLayerSize("Walls", editor.levelMode, editor.chunkShape);
    for (int column = std::max(left, 0); column <= std::min(right, size.x - 1); ++column) {
        for (int row = std::max(top, 0); row <= std::min(bottom, size.y - 1); ++row) {
            editor.FillTile(tiles[column + size.x * row], spawner);
        }
    }
}

// Places a spawner that takes one point, counted in half tiles of 32 units. Nameless ones are
// passed over unless they are patrol points, which need no name.
void placeElement(LevelEditor& editor, LevelEditor::TileList& tiles, const Shared<SpawnerBasic>& spawner,
                  const ChunkData& data, Vec2i chunkCell, const ChunkPlacement& placement) {
    if ((spawner->spawnerName.empty() && spawner->spawnerType != "PatrolPoint") ||
        spawner->spawnerName == "FakeObject") {
        return;
    }
    const ChunkSpace space = levelEditorChunkSpace(data.shape);
    float x = static_cast<float>(
        roundToInt((spawner->myPosX + space.base.x) / kUnitsPerHalfTile + 2 * space.loadShift.x + space.offset.x));
    float y = static_cast<float>(
        roundToInt((spawner->myPosY + space.base.y) / kUnitsPerHalfTile + 2 * space.loadShift.y + space.offset.y));
    spawner->simplePosX = x;
    spawner->simplePosY = y;
    if (editor.levelMode) {
        // Tested while the position is still in the chunk's own frame, before mirroring and
        // turning.
        const Vec2i own = levelEditorChunkTiles(data.shape);
        if (x < 0 || y < 0 || x >= static_cast<float>(2 * own.x) || y >= static_cast<float>(2 * own.y)) {
            return;
        }
        const float lastX = data.shape == 6 ? 62 : 30;
        const float lastY = data.shape == 5 || data.shape == 6 ? 62 : 30;
        if (placement.mirrorX) {
            x = lastX - x;
        }
        if (placement.mirrorY) {
            y = lastY - y;
        }
        // x is overwritten first, so its old value is kept for y. With lastY 30, the point (4, 10)
        // turns to (20, 4).
        if (placement.rotation == 1) {
            const float oldX = x;
            x = lastY - y;
            y = oldX;
        }
        x += static_cast<float>(2 * kChunkTiles * chunkCell.x);
        y += static_cast<float>(2 * kChunkTiles * chunkCell.y);
    }
    const Vec2i size = levelEditorLayerSize("Objects", editor.levelMode, editor.chunkShape);
    const int column = cellNumber(x);
    const int row = cellNumber(y);
    // Outside level mode this is the only bounds check, and the index below needs it: a column
    // past the right edge would wrap into the next row.
    if (column < 0 || row < 0 || column >= size.x || row >= size.y) {
        return;
    }
    editor.FillTile(tiles[column + size.x * row], spawner);
}

void learnCharacters(LevelEditor& editor, const ChunkData& data) {
    for (const Shared<SaveCharacterData>& character : data.customCharacterList) {
        // Characters are matched by name alone, and one the editor already has wins over the
        // chunk's.
        const bool known = editor.customCharacterList.any(
            [&](const Shared<SaveCharacterData>& other) { return other->characterName == character->characterName; });
        if (!known) {
            editor.customCharacterList.add(character);
        }
    }
}

// Has to run before anything is placed: outside level mode the place functions size their layer by
// the chunkShape set here.
void showHeader(LevelEditor& editor, const ChunkData& data) {
    editor.chunkName = data.chunkName;
    editor.chunkShape = data.shape;
    editor.chunkDescription = data.description;
    setTextOf(editor.chunkSpecialTypeField, std::to_string(data.shape));
    editor.SetNameText(editor.chunkSpecialTypeField, std::to_string(data.shape), "Interface");
    if (!editor.levelMode && !editor.campaignMode && !editor.chunkPacksMode) {
        setTextOf(editor.chunkNameField, data.chunkName);
        setTextOf(editor.chunkDescriptionField, data.description);
        editor.SetNameText(editor.chunkDescriptionField, data.description, "Object");
    }
}

// Searches the three lists in a fixed order and returns the first match, so a name in
// chunkListBasic hides the same name in the later lists. The result is the list's own object, not
// a copy.
Shared<ChunkData> findBuiltIn(const LevelEditor& editor, std::string_view name) {
    if (!editor.chunkLoadBasic) {
        return {};
    }
    for (const List<Shared<ChunkData>>* list :
         {&editor.chunkLoadBasic->chunkListBasic, &editor.chunkLoadBasic->chunkListBasic2,
          &editor.chunkLoadBasic->chunkListBasicTemp}) {
        for (const Shared<ChunkData>& chunk : *list) {
            if (chunk->chunkName == name) {
                return chunk;
            }
        }
    }
    return {};
}

// Sets the shape from the menu row ahead of CreateTiles; without a row, or without chunk data on
// it, the present shape stays.
void prepareCanvas(LevelEditor& editor, const Ref<ButtonHelper>& row) {
    editor.ClearSelections(false);
    if (row && row->chunkData) {
        editor.chunkShape = row->chunkData->shape;
    }
    setTextOf(editor.chunkSpecialTypeField, std::to_string(editor.chunkShape));
    editor.SetNameText(editor.chunkSpecialTypeField, std::to_string(editor.chunkShape), "Interface");
    editor.CreateTiles();
}

}  // namespace

// Needs a chunk that is not null. xPos and yPos name the level cell and count only in level mode,
// apart from the clearing.
void LevelEditor::LoadChunkData(Shared<ChunkData> data, int xPos, int yPos, bool doBuildAll, Tile myTile) {
    showHeader(*this, *data);
    ChunkPlacement placement;
    // A given tile supplies its own turn and mirroring; otherwise the editor's checkboxes decide.
    if (myTile) {
        placement = {
            .rotation = myTile->rotation(), .mirrorX = myTile->directionX() == 1, .mirrorY = myTile->directionY() == 1};
    } else {
        placement = {.rotation = checkboxNumber(rotationChunk),
                     .mirrorX = checkboxNumber(directionXChunk) == 1,
                     .mirrorY = checkboxNumber(directionYChunk) == 1};
    }
    // Lifting comes first because it can bring layer 1 into use, which usedFloorLayers must then
    // count.
    liftLiquids(*data);
    const List<int> floorLayers = usedFloorLayers(*data);
    ClearTileRanges(xPos, yPos, data->shape, placement.rotation, false);
    for (const Shared<SpawnerBasic>& spawner : data->spawnerList) {
        TileList* tiles = layerFor(*this, *spawner, floorLayers);
        if (tiles == nullptr) {
            continue;
        }
        if (spawner->spawnerType == "Wall" || spawner->spawnerType == "Floor") {
            placeRectangle(*this, *tiles, spawner, *data, {xPos, yPos}, placement);
        } else {
            placeElement(*this, *tiles, spawner, *data, {xPos, yPos}, placement);
        }
    }
    if (doBuildAll) {
        BuildAllTiles();
    }
    learnCharacters(*this, *data);
}

// Leaves header, tiles and camera as they are when no file is found or it can't be read.
void LevelEditor::LoadData(std::string myFileName) {
    const std::optional<std::string> path = findLevelEditorChunkFile(myFileName);
    if (!path) {
        return;
    }
    const Shared<ChunkData> data = loadContentFile<ChunkData>(*path, "Couldn't load chunks data: ", *path);
    if (!data) {
        return;
    }
    LoadChunkData(data, 0, 0, true, {});
    SetInitialCameraPos();
}

// The canvas is readied before the file is looked up, so a failed load still leaves it cleared of
// selections and with its tiles recreated. The menu closes either way.
void LevelEditor::LoadChunkFromFile(std::string chunkName, Ref<ButtonHelper> myButtonHelper) {
    prepareCanvas(*this, myButtonHelper);
    LoadData(std::move(chunkName));
    DeactivateLoadMenu();
}

void LevelEditor::LoadFromPrefab(std::string myChunkName) {
    // An unknown name does nothing, not even move the camera.
    if (const Shared<ChunkData> chunk = findBuiltIn(*this, myChunkName)) {
        LoadChunkData(chunk, 0, 0, true, {});
        SetInitialCameraPos();
    }
}

void LevelEditor::LoadChunkFromPrefab(std::string chunkName, Ref<ButtonHelper> myButtonHelper) {
    prepareCanvas(*this, myButtonHelper);
    LoadFromPrefab(std::move(chunkName));
    DeactivateLoadMenu();
}

}  // namespace gorvanth
