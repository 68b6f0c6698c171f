/*
 * Readies the level loader before a build: it links sibling components, puts the tile layers at
 * their depths, fills the chunk lists and lays out an empty grid of cells. onCreate resets the
 * time scale and adds the touch-control listeners; onStart does the linking and sizing, in an
 * order that later steps rely on. After that onUpdate idles until a one-shot flag asks for the
 * employed agents. Reseed and SetNewControl stand apart from this path and run on request.
 */
#include "level/load_level.h"

#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/io/preferences.h"
#include "engine/tiles/tile_map.h"
#include "hud/widgets/minimap.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/ui_setting_panel_window.h"
#include "level/building/level_seed.h"
#include "level/chunk_load.h"
#include "level/map_chunk.h"
#include "quests/quests.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr const char* kControlModeKey = "GameInputSetting_102";
constexpr const char* kPreviousControlModeKey = "GameInputSetting_103";

void tellTouchControls(bool isHomeBase) {
    if (const auto touch = MobileControllerManager::Instance()) {
        touch->OnLevelTypeChanged(isHomeBase);
    }
}

/// Places a layer by the offset of its drawing; the corner of cell (0, 0) lies half a tile below and west of the
/// centre of tile (0, 0), which is the world's origin.
Ref<TileMap> placed(Ref<TileMap> layer, Vec3 position) {
    layer->node()->setPosition(position + Vec3(-kHalfTileSize, -kHalfTileSize, 0));
    return layer;
}

void takeTileLayers(LoadLevel& level) {
    const TileInfo& tiles = *level.tileInfo;
    // Wall tops move 0.12 down and shadows 0.12 to the left, on top of the half-tile shift that
    // placed() adds.
    constexpr float kSlant = -0.12F;
    level.tilemapWalls = placed(tiles.tilemapWalls, {0, 0, Consts::zWallTiles});
    level.tilemapWallTops = placed(tiles.tilemapWallTops, {0, kSlant, Consts::zWallTopTiles});
    level.tilemapFloors = placed(tiles.tilemapFloors, {0, 0, Consts::zFloorTiles});
    level.tilemapFloors2 = placed(tiles.tilemapFloors2, {0, 0, Consts::zFloorTiles2});
    level.tilemapFloors3 = placed(tiles.tilemapFloors3, {0, 0, Consts::zFloorTiles3});
    level.tilemapFloors4 = placed(tiles.tilemapFloors4, {0, 0, Consts::zFloorTiles4});
    level.tilemapLiquid = placed(tiles.tilemapLiquid, {0, 0, Consts::zFloorTilesLiquid});
    level.tilemapShadows = placed(tiles.tilemapShadows, {kSlant, 0, Consts::zShadowTiles});
    // The outside layers sit one full level width to the west and east, so onStart must work out
    // levelSizePixels before it calls this function.
    level.tilemapOutsideW = placed(tiles.tilemapOutsideW, {-level.levelSizePixels, 0, Consts::zFloorTiles3});
    level.tilemapOutsideE = placed(tiles.tilemapOutsideE, {level.levelSizePixels, 0, Consts::zFloorTiles3});
    level.tilemapOverlays = placed(tiles.tilemapOverlays, {0, 0, Consts::zOverlayTiles});
}

}  // namespace

LoadLevel::LoadLevel() = default;

LoadLevel::~LoadLevel() = default;

void LoadLevel::onCreate() {
    gc->selectedTimeScale = 1;
    gc->mainTimeScale = gc->selectedTimeScale;
    customCampaign = {};
    _on_level_is_homebase.add([] { tellTouchControls(true); });
    _on_level_is_not_homebase.add([] { tellTouchControls(false); });
}

void LoadLevel::onStart() {
    tileInfo = get<TileInfo>();
    quests = get<Quests>();
    levelSizePixels = static_cast<float>(levelSizeAxis * kTilesPerChunk) * tileSize;
    takeTileLayers(*this);
    minimap = gc->minimap;

    if (gc->chunkLoad) {
        chunkList = gc->chunkLoad->chunkList;
    }
    if (gc->chunkLoadBasic) {
        LoadChunkListBasic();
    }

    mapChunkArray = Grid<Shared<MapChunk>>(levelSizeAxis, levelSizeAxis);
    // Each cell gets a MapChunk of its own, so no two cells share a record.
    for (auto& cell : mapChunkArray) {
        cell = makeShared<MapChunk>();
    }
    levelSize = 0;
    // With the default axis of 10, all four bounds start at cell 5.
    levelNorth = levelSouth = levelEast = levelWest = levelSizeAxis / 2;

    gc->playerControl->SetCantPressGameplayButtons("All", 1, 0);
}

void LoadLevel::onUpdate() {
    // Reading the flag also clears it, so one request spawns the agents once and not on each
    // frame.
    if (!std::exchange(spawnFromPreviousLevel, false)) {
        return;
    }
    if (gc->multiplayerMode && gc->serverPlayer) {
        start(SpawnEmployedAgentsWait());
    } else {
        SpawnEmployedAgents();
    }
}

void LoadLevel::Reseed(int offset) const {
    rng::seed(offsetSeed(randomSeedNum, offset));
}

void LoadLevel::SetNewControl(bool isNew) {
    // A mode that is not a whole number, as a damaged or foreign preference may hold, counts as none.
    const auto holdsMode = [](const char* key) {
        // A value that cannot be read as an integer yields the default, so asking with 0 and then
        // 1 gives two answers and exposes it.
        return prefs::has(key) && prefs::getInt(key, 0) == prefs::getInt(key, 1);
    };
    const int mode = isNew ? 1 : 0;
    if (holdsMode(kControlModeKey)) {
        // The stored mode must be read before it is overwritten below. With 0 stored and isNew
        // true, an existing previous mode becomes 0 and the current one 1; with no previous mode,
        // both become 1.
        const int previous = holdsMode(kPreviousControlModeKey) ? prefs::getInt(kControlModeKey) : mode;
        prefs::setInt(kPreviousControlModeKey, previous);
    }
    prefs::setInt(kControlModeKey, mode);
    if (const auto touch = MobileControllerManager::Instance()) {
        touch->UISettingPannel->SetMode();
    }
}

}  // namespace gorvanth
