// The canvas: the ten layers of records behind the maps, building and clearing them, the picture of each record and
// which layers show.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/game_controller.h"
#include "editor/level_editor.h"
#include "editor/level_editor_grid.h"
#include "editor/level_editor_sprites.h"
#include "editor/level_editor_tile.h"
#include "engine/render/tile_map_renderer.h"
#include "engine/tiles/tile_map.h"
#include "menus/characters/save_character_data.h"

namespace gorvanth {
namespace {

/// Wall and floor cells are whole tiles; the other layers' cells are half tiles.
constexpr float kTile = 0.64F;
constexpr float kHalfTile = 0.32F;
/// The size of every map: a level's 160 tiles a side.
constexpr int kMapTiles = 160;
constexpr int kMapHalfTiles = 320;
constexpr int kLevelChunks = 10;

struct MapRow {
    std::string_view name;
    bool halfTiles;
    const LevelEditorSprites& (*sprites)();
};

/// From the bottom of the stack up.
constexpr MapRow kMapRows[] = {
    {"LevelEditorBackgroundTiles", false, &LevelEditorSprites::floors},
    {"LevelEditorFloorTiles", false, &LevelEditorSprites::floors},
    {"LevelEditorFloor2Tiles", false, &LevelEditorSprites::floors},
    {"LevelEditorFloor3Tiles", false, &LevelEditorSprites::floors},
    {"LevelEditorWallTiles", false, &LevelEditorSprites::walls},
    {"LevelEditorPatrolPointTiles", true, &LevelEditorSprites::interface},
    {"LevelEditorItemTiles", true, &LevelEditorSprites::items},
    {"LevelEditorLightTiles", true, &LevelEditorSprites::interface},
    {"LevelEditorObjectTiles", true, &LevelEditorSprites::objects},
    {"LevelEditorAgentTiles", true, &LevelEditorSprites::agents},
    {"LevelEditorDividerTiles", false, &LevelEditorSprites::interface},
    {"LevelEditorSelectionBoxTiles", true, &LevelEditorSprites::interface},
};

/// Each map's cell (x, y) is centred on its cell size times (x, y); the map's own corner lies half a cell below.
void buildTileMaps(Ref<Node> root) {
    int order = 0;
    for (const MapRow& row : kMapRows) {
        const Ref<Node> mapNode = Node::create(std::string(row.name));
        mapNode->setParent(root);
        const float cell = row.halfTiles ? kHalfTile : kTile;
        mapNode->setLocalPosition({-cell / 2, -cell / 2, 0});
        const Ref<TileMap> map = mapNode->add<TileMap>();
        map->cellSize = cell;
        map->sheet = row.sprites().sheet;
        const int side = row.halfTiles ? kMapHalfTiles : kMapTiles;
        map->resize(side, side);
        const Ref<Node> renderData = Node::create(std::string(row.name) + " Render Data");
        renderData->setParent(mapNode, engine::Keep::Local);
        const Ref<TileMapRenderer> renderer = renderData->add<TileMapRenderer>();
        renderer->source = map;
        renderer->sortingLayer = SortingLayer::Floors;
        renderer->sortingOrder = order++;
        renderer->isLit = false;
    }
}

struct LayerRow {
    std::string_view name;
    LevelEditor::TileList LevelEditor::* tiles;
    Ref<TileMap> LevelEditor::* map;
    const LevelEditorSprites* LevelEditor::* sprites;
    bool halfTiles;
};

constexpr LayerRow kLayers[] = {
    {"Walls", &LevelEditor::wallTiles, &LevelEditor::tilemapWall, &LevelEditor::wallSprites, false},
    {"Floors", &LevelEditor::floorTiles, &LevelEditor::tilemapFloor, &LevelEditor::floorSprites, false},
    {"Floors2", &LevelEditor::floorTiles2, &LevelEditor::tilemapFloor2, &LevelEditor::floorSprites, false},
    {"Floors3", &LevelEditor::floorTiles3, &LevelEditor::tilemapFloor3, &LevelEditor::floorSprites, false},
    {"Objects", &LevelEditor::objectTiles, &LevelEditor::tilemapObject, &LevelEditor::objectSprites, true},
    {"Agents", &LevelEditor::agentTiles, &LevelEditor::tilemapAgent, &LevelEditor::agentSprites, true},
    {"Lights", &LevelEditor::lightTiles, &LevelEditor::tilemapLight, &LevelEditor::interfaceSprites, true},
    {"PatrolPoints", &LevelEditor::patrolPointTiles, &LevelEditor::tilemapPatrolPoint, &LevelEditor::interfaceSprites,
     true},
    {"Items", &LevelEditor::itemTiles, &LevelEditor::tilemapItem, &LevelEditor::itemSprites, true},
    {"Level", &LevelEditor::chunkTiles, nullptr, nullptr, false},
};

const LayerRow* layerNamed(std::string_view name) {
    for (const LayerRow& row : kLayers) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// The pictures of the element kinds

struct Swap {
    std::string_view name;
    std::string_view sprite;
};

constexpr Swap kObjectSwaps[] = {
    {"SwitchFloor", "SwitchFloorEditor"}, {"EventTriggerFloor", "SwitchFloorEditor"},
    {"MovieScreen", "MovieScreenEW"},     {"Bars", "BarsEW"},
    {"LaserEmitter", "LaserEmitterS"},    {"Window", "Window2"},
    {"BarbedWire", "BarbedWireEW"},       {"Counter", "CounterEW"},
};

struct Names {
    std::initializer_list<std::string_view> names;
    std::string_view sprite;
};

const Names kWallSprites[] = {
    {{"Normal", "WallNormal"}, "WallTileMap1-Alt-Large-Desat/1"},
    {{"Wood", "WallWood", "WallsWood"}, "NewWallsWood/1"},
    {{"Border", "WallBorder", "WallsBorder"}, "NewWallsBorder/1"},
    {{"Glass", "WallGlass", "WallsGlass"}, "WallsGlass/1"},
    {{"Steel", "WallSteel", "WallsSteel"}, "WallTilesSteel/1"},
    {{"Cave"}, "WallsCave/1"},
    {{"Hedge"}, "WallsHedge/1"},
    {{"WallsNormal", "WallsHideout"}, "Extras/2"},
    {{"WallsStrong"}, "Extras/4"},
    {{"WallsWeak"}, "Extras/3"},
    {{"Bars"}, "Extras/1"},
    {{"BarbedWire"}, "Extras/0"},
};

const Names kFloorSprites[] = {
    {{""}, "GreyTile/1"},
    {{"Normal", "SpawnerFloor"}, "T_WoodFloor/1"},
    {{"HideoutFloor", "ArmoryFloor", "BankFloor", "PoliceStationFloor"}, "T_HideoutFloor/1"},
    {{"CasinoFloor"}, "T_OfficeFloor/1"},
    {{"OfficeFloor"}, "T_OfficeFloor2/1"},
    {{"DrugDenFloor"}, "T_DrugDen_Floor/1"},
    {{"FactoryFloor"}, "T_Factory_Floor/1"},
    {{"HospitalFloor"}, "T_Hospital_Floor/1"},
    {{"PrisonFloor"}, "T_Prison_Floor/1"},
    {{"MetalFloor"}, "T_MetalFloor/1"},
    {{"ConveyorBelt"}, "T_ConveyorBelt/1"},
    {{"FlamePit"}, "T_Industrial/2"},
    {{"Hole"}, "T_Hole1/2"},
    {{"Ice"}, "T_IceLake/15"},
    {{"Water"}, "T_Lake/16"},
    {{"WoodSlats"}, "WoodSlats/1"},
    {{"ArenaFloor", "ClearFloor", "ClearFloor2"}, "Extras/2"},
    {{"Rug"}, "Extras/0"},
    {{"Disposal"}, "Extras/1"},
    {{"GreyTile", "Bridge"}, ""},
};

const Names kAgentGroups[] = {
    {{"SlumsAgent", "IndustrialAgent", "ParkAgent", "ParkHomeAgent", "DowntownAgent", "UptownAgent"}, "HoboS"},
    {{"UptownHomeAgent"}, "UpperCrusterS"},
    {{"Hooligans"}, "GangbangerS"},
    {{"HooligansNoGangbangers", "HideoutAgent"}, "ThiefS"},
    {{"LabSpecimens", "CaveAgent"}, "GorillaS"},
    {{"Kidnapped"}, "HackerS"},
    {{"GuardType"}, "GuardS"},
    {{"CopB"}, "Cop2"},
};

const std::string_view* lookUp(std::span<const Names> table, std::string_view name) {
    for (const Names& row : table) {
        if (std::ranges::find(row.names, name) != row.names.end()) {
            return &row.sprite;
        }
    }
    return nullptr;
}

std::string objectSprite(const LevelEditorSprites& sprites, const std::string& name) {
    std::string sprite = name;
    for (const Swap& swap : kObjectSwaps) {
        if (swap.name == name) {
            sprite = swap.sprite;
        }
    }
    // Index 0 is "Safe", so a zero answer means missing for every other name.
    if (sprites.spriteIdByName(sprite) == 0 && sprite != "Safe") {
        sprite = "TrashCan-Old";
    }
    return sprite;
}

std::string wallSprite(const std::string& name) {
    const std::string_view* sprite = lookUp(kWallSprites, name);
    return std::string(sprite != nullptr ? *sprite : "WallsNormalDowntown/0");
}

std::string floorSprite(const LevelEditorSprites& sprites, const std::string& name) {
    if (const std::string_view* sprite = lookUp(kFloorSprites, name)) {
        return std::string(*sprite);
    }
    const std::string own = "T_" + name + "/1";
    return sprites.has(own) ? own : "GreyTile/1";
}

std::string agentSprite(const LevelEditor& editor, const LevelEditorSprites& sprites, const std::string& name) {
    std::string sprite = name + "S";
    if (!sprites.has(sprite)) {
        sprite = "G_ResistanceLeaderS";
        for (const Shared<SaveCharacterData>& custom : editor.customCharacterList) {
            if (custom->characterName == name) {
                sprite = custom->bodyType + "S";
                break;
            }
        }
    }
    if (const std::string_view* group = lookUp(kAgentGroups, name)) {
        sprite = *group;
    }
    return sprite;
}

}  // namespace

const Template kLevelEditorTileMapsTemplate("LevelEditorTileMaps", buildTileMaps);

Vec2i levelEditorLayerSize(std::string_view layer, bool levelMode, int chunkShape) {
    if (layer == "Level") {
        return {kLevelChunks, kLevelChunks};
    }
    const LayerRow* row = layerNamed(layer);
    const bool half = row != nullptr && row->halfTiles;
    if (levelMode) {
        return half ? Vec2i{kMapHalfTiles, kMapHalfTiles} : Vec2i{kMapTiles, kMapTiles};
    }
    const Vec2i tiles = levelEditorChunkTiles(chunkShape);
    return half ? Vec2i{tiles.x * 2, tiles.y * 2} : tiles;
}

namespace {

/// The bytes that the last allocation of a MeasuringAllocator asked for.
std::size_t measuredBytes = 0;

/// Learns how many bytes the standard library asks for when it makes a shared record with its counts beside it. It
/// holds nothing, as the block store's allocator holds nothing, so that the record's block is measured as it is.
template <class T>
struct MeasuringAllocator {
    using value_type = T;

    MeasuringAllocator() = default;
    template <class U>
    constexpr MeasuringAllocator(const MeasuringAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        measuredBytes = count * sizeof(T);
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* block, std::size_t count) noexcept { std::allocator<T>().deallocate(block, count); }

    template <class U>
    bool operator==(const MeasuringAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

/// One record as the block store holds it: the record with its counts, rounded up to the alignment of new memory.
std::size_t blockBytesPerRecord() {
    static const std::size_t bytes = [] {
        constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
        const std::shared_ptr<LevelEditorTile> measured =
            std::allocate_shared<LevelEditorTile>(MeasuringAllocator<LevelEditorTile>());
        return (measuredBytes + kAlignment - 1) / kAlignment * kAlignment;
    }();
    return bytes;
}

}  // namespace

std::size_t levelEditorLevelCanvasBytes() {
    std::size_t records = 0;
    for (const LayerRow& row : kLayers) {
        const Vec2i size = levelEditorLayerSize(row.name, true, 0);
        records += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    }
    return records * blockBytesPerRecord();
}

Vec2i levelEditorChunkTiles(int chunkShape) {
    constexpr int kChunkTiles = 16;
    if (chunkShape == 5) {
        return {kChunkTiles, 2 * kChunkTiles};
    }
    if (chunkShape == 6) {
        return {2 * kChunkTiles, 2 * kChunkTiles};
    }
    return {kChunkTiles, kChunkTiles};
}

namespace {

/// Every record of the canvas emptied; a filled one is marked empty and its cell cleared in its map.
void emptyEveryRecord(LevelEditor& editor) {
    // By index, since a copy of each handle would cost two atomic counts for each of the level's 614,500 records.
    const LevelEditor::TileList& tiles = editor.levelEditorTiles;
    for (int index = 0; index < tiles.size(); ++index) {
        const LevelEditor::Tile& tile = tiles[index];
        tile->emptyElement();
        if (tile->tileFilled) {
            guarded("ERR: " + tile->tileType.str(), [&] {
                tile->tileFilled = false;
                if (tile->tileMap()) {
                    tile->tileMap()->clearTile(toInt(tile->posX), toInt(tile->posY));
                }
                editor.SetTileImage(tile);
            });
        }
    }
}

/// The quests, the element maps and the level's chunk records emptied, the backdrop drawn and every map rebuilt.
void clearMaps(LevelEditor& editor) {
    editor.ClearQuests();
    editor.drawBackdrop();
    for (const Ref<TileMap> map : {editor.tilemapPatrolPoint, editor.tilemapItem, editor.tilemapLight,
                                   editor.tilemapObject, editor.tilemapAgent, editor.tilemapSelectionBox}) {
        map->clearLayer(0);
    }
    editor.chunkDataLevelList.clear();
    editor.BuildAllMaps();
}

}  // namespace

LevelEditor::TileList* LevelEditor::layerTiles(std::string_view layer) {
    const LayerRow* row = layerNamed(layer);
    return row != nullptr ? &(this->*row->tiles) : nullptr;
}

void LevelEditor::CreateTiles() {
    levelEditorTiles.clear();
    for (const LayerRow& row : kLayers) {
        (this->*row.tiles).clear();
    }
    // The lists get their room at once, since the level's records go into them by the hundred thousand. Emptied, they
    // keep the room they had, so that entering level mode again finds it ready.
    std::size_t total = 0;
    for (const LayerRow& row : kLayers) {
        const Vec2i size = levelEditorLayerSize(row.name, levelMode, chunkShape);
        const auto count = static_cast<std::size_t>(std::max(size.x * size.y, 0));
        (this->*row.tiles).items().reserve(count);
        total += count;
    }
    levelEditorTiles.items().reserve(total);
    for (const LayerRow& row : kLayers) {
        CreateTileLayer(std::string(row.name));
    }
    // What clearing every tile would do, but for the records: they are new, and so empty already, and a walk over
    // the level's 614,500 of them would go through the whole canvas's memory once more for nothing.
    clearMaps(*this);
    ShowAllLayers();
    if (levelMode) {
        EnterDrawMode();
    } else {
        EnterSelectMode();
        PressedWallsButton();
    }
    UpdateInterface(true);
}

void LevelEditor::CreateTileLayer(std::string tileLayerName) {
    const LayerRow* row = layerNamed(tileLayerName);
    if (row == nullptr) {
        return;
    }
    const Vec2i size = levelEditorLayerSize(tileLayerName, levelMode, chunkShape);
    // The level's layers hold 614,500 records between them, so what is the same for all of a layer's is found once.
    const TileText type = tileLayerName.starts_with("Floors") ? "Floors" : tileLayerName;
    const TileText specific = tileLayerName;
    // The cells share what their layer draws with; "Level" draws with nothing.
    const LevelEditorTileLayer* layer = nullptr;
    if (row->map != nullptr) {
        LevelEditorTileLayer& shared = tileLayers.at(static_cast<std::size_t>(row - std::begin(kLayers)));
        shared = {.tileMap = this->*row->map, .spriteCollectionData = this->*row->sprites};
        layer = &shared;
    }
    TileList& list = this->*row->tiles;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // From the block store, which keeps the memory of the canvas before for the next: entering level mode
            // again costs the system no fresh pages for the records.
            Tile tile = makeSharedInBlocks<LevelEditorTile>();
            tile->layer = layer;
            tile->tileType = type;
            tile->tileTypeSpecific = specific;
            tile->totalNum = y * size.x + x;
            tile->posX = static_cast<float>(x);
            tile->posY = static_cast<float>(y);
            levelEditorTiles.add(tile);
            list.add(std::move(tile));
        }
    }
}

void LevelEditor::ClearAllTiles() {
    emptyEveryRecord(*this);
    clearMaps(*this);
}

/// Inside the area that can be drawn on, the backdrop and the cell grid; outside it, plain grey. A new level is
/// border wall everywhere until chunks are placed.
void LevelEditor::drawBackdrop() {
    const Vec2i area = levelMode ? Vec2i{kMapTiles, kMapTiles} : levelEditorChunkTiles(chunkShape);
    const int inside = floorSprites->spriteIdByName("Extras/3");
    const int outside = floorSprites->spriteIdByName("GreyTile/0");
    const int grid = interfaceSprites->spriteIdByName("SelectionBoxBlackSmall");
    const int border = wallSprites->spriteIdByName("NewWallsBorder/1");
    for (const Ref<TileMap> map : {tilemapFloor, tilemapFloor2, tilemapFloor3}) {
        map->clearLayer(0);
    }
    for (int y = 0; y < kMapTiles; ++y) {
        for (int x = 0; x < kMapTiles; ++x) {
            const bool drawable = x < area.x && y < area.y;
            tilemapBackground->setTile(x, y, 0, drawable ? inside : outside);
            tilemapDivider->setTile(x, y, 0, drawable ? grid : engine::kNoTile);
            tilemapWall->setTile(x, y, 0, levelMode ? border : engine::kNoTile);
        }
    }
}

void LevelEditor::SetTileImage(Tile myTile) {
    const LevelEditorSprites* sprites = myTile->spriteCollectionData();
    if (sprites == nullptr || !myTile->tileMap()) {
        return;
    }
    const std::string& type = myTile->tileType;
    std::string sprite;
    if (type == "Objects") {
        sprite = objectSprite(*sprites, myTile->tileName());
    } else if (type == "Walls") {
        sprite = wallSprite(myTile->tileName());
    } else if (type == "Floors") {
        sprite = floorSprite(*sprites, myTile->tileName());
    } else if (type == "Items") {
        sprite = myTile->tileName();
    } else if (type == "Agents") {
        sprite = agentSprite(*this, *sprites, myTile->tileName());
    } else if (type == "Lights") {
        sprite = "PlayerPosition4";
    } else if (type == "PatrolPoints") {
        sprite = "PlayerIdentifier1";
    } else {
        return;
    }
    myTile->tileMap()->setTile(toInt(myTile->posX), toInt(myTile->posY), 0, sprites->spriteIdByName(sprite));
}

void LevelEditor::BuildAllMaps() {
    for (const Ref<TileMap> map :
         {tilemapBackground, tilemapFloor, tilemapFloor2, tilemapFloor3, tilemapWall, tilemapPatrolPoint, tilemapItem,
          tilemapLight, tilemapObject, tilemapAgent, tilemapDivider, tilemapSelectionBox}) {
        map->build();
    }
}

void LevelEditor::BuildAllTiles() {
    for (const Ref<TileMap> map : {tilemapFloor, tilemapFloor2, tilemapFloor3, tilemapWall, tilemapPatrolPoint,
                                   tilemapItem, tilemapLight, tilemapObject, tilemapAgent, tilemapSelectionBox}) {
        map->build();
    }
    UpdateInterface(false);
}

List<Ref<Node>> LevelEditor::elementRenderData() const {
    return {tilemapFloorRenderData, tilemapFloor2RenderData,      tilemapFloor3RenderData,
            tilemapWallRenderData,  tilemapPatrolPointRenderData, tilemapItemRenderData,
            tilemapLightRenderData, tilemapObjectRenderData,      tilemapAgentRenderData};
}

void LevelEditor::ShowAllLayers() {
    showingOneLayer = false;
    for (const Ref<Node> renderData : elementRenderData()) {
        renderData->setActive(true);
    }
}

// Runs every frame while its key is held, so each map is set once to what it ends as rather than switched off and on.
void LevelEditor::ShowOneLayer() {
    showingOneLayer = true;
    static constexpr std::pair<std::string_view, Ref<Node> LevelEditor::*> kShown[] = {
        {"Walls", &LevelEditor::tilemapWallRenderData},
        {"Floors", &LevelEditor::tilemapFloorRenderData},
        {"Floors2", &LevelEditor::tilemapFloor2RenderData},
        {"Floors3", &LevelEditor::tilemapFloor3RenderData},
        {"Objects", &LevelEditor::tilemapObjectRenderData},
        {"Agents", &LevelEditor::tilemapAgentRenderData},
        {"Lights", &LevelEditor::tilemapLightRenderData},
        {"PatrolPoints", &LevelEditor::tilemapPatrolPointRenderData},
        {"Items", &LevelEditor::tilemapItemRenderData},
    };
    for (const auto& [layer, renderData] : kShown) {
        (this->*renderData)->setActive(layer == currentLayer);
    }
}

}  // namespace gorvanth
