// Lakes: water or ice, the poisoned one beside a factory, and the pumps on their shores.
#include "agents/agent.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/tiles/tile_map.h"
#include "level/building/build_steps.h"
#include "level/chunk.h"
#include "level/exit_point.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/population/population.h"
#include "level/spawner_main.h"
#include "level/starting_point.h"
#include "world/objects/hazards/water.h"
#include "world/objects/hazards/water_pump.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {
namespace {

// Grows the level's lakes one at a time, then fits out their shores. placeLakes takes each spot
// through growLake, which leaves the lake's bounds on gc->tileInfo, and fillWithWater reads its
// tile bounds from there before the next lake grows. On ice no Water object is made, so neither
// poison nor pump follows. A factory claims the first lake that finds a spot. Once the growing is
// over, the floor tiles are set, the pumps look for shore among them, and the lake tiles are
// listed.
constexpr int kMaxLakes = 100;
constexpr int kLakeFloorLayer = 4;
constexpr float kLakesPerPump = 2.5F;

/// The straight pieces of shore, and the way from each to the land.
const Map<int, Vec2i> kShores = {{695, {1, 0}}, {699, {0, -1}}, {701, {-1, 0}}, {702, {0, 1}}};

/// Column by column, leaving out `margin` tiles along the level's edge.
template <class Visit>
void forEachTile(int margin, Visit visit) {
    const TileGrid& tiles = *gc->tileInfo->tileArray;
    for (int x = margin; x < tiles.width() - margin; ++x) {
        for (int y = margin; y < tiles.height() - margin; ++y) {
            visit(x, y, *tiles(x, y));
        }
    }
}

// Scans a square of 9 by 9 tiles centred on the given one. The bounds test lets a spot near the
// edge of the level be scanned too.
bool wallsAround(const TileData& centre) {
    constexpr int kReach = 4;
    const TileGrid& tiles = *gc->tileInfo->tileArray;
    for (int x = centre.posX - kReach; x <= centre.posX + kReach; ++x) {
        for (int y = centre.posY - kReach; y <= centre.posY + kReach; ++y) {
            if (tiles.contains(x, y) && tiles(x, y)->wallMaterial != wallMaterialType::None) {
                return true;
            }
        }
    }
    return false;
}

// With a factory, the spot must first lie in the ring around it. The rest holds for each lake: not
// in the chunk where the player starts, not in the exit's, and no wall within reach.
bool unfitForLake(Vec2 spot, Ref<Chunk> factory) {
    if (factory && !inRingAround(*factory, spot)) {
        return true;
    }
    const auto tile = gc->tileInfo->GetTileData(spot);
    return (gc->startingPoint && tile->chunkID == gc->startingPoint->startingChunk()) ||
           (gc->exitPoint && tile->chunkID == gc->exitPoint->startingChunk()) || wallsAround(*tile);
}

// The last matching chunk wins, since the loop runs on. An empty result switches off both the ring
// rule in unfitForLake and the poison in fillWithWater.
Ref<Chunk> findFactory(const LoadLevel& level) {
    Ref<Chunk> factory;
    for (const auto chunk : level.levelChunks) {
        if (oneOf(chunk->description, {"Hideout", "Factory"})) {
            factory = chunk;
        }
    }
    return factory;
}

/// Grows the tiles, and returns the area that they took.
Rect growLake(Vec2 spot, bool ice) {
    TileInfo& tiles = *gc->tileInfo;
    // The bounds start inverted, as for a running maximum and minimum, so nothing is left over
    // from the lake before. They are read back as soon as CreateLake returns.
    tiles.lakeN = tiles.lakeE = 0;
    tiles.lakeS = tiles.lakeW = 9999;
    const int expandLimit = rng::range(7, 12);
    tiles.CreateLake(spot, 0, expandLimit, ice ? "Ice" : "Water");
    return Rect::between({tiles.lakeW, tiles.lakeS}, {tiles.lakeE, tiles.lakeN});
}

Ref<Water> fillWithWater(const LoadLevel& level, Rect area, Ref<Chunk> factory) {
    const Vec2 size = area.size() / kTileSize + Vec2(0.32F, 0.32F);
    const auto water = gc->spawnerMain->SpawnWater({}, area.center(), size, level.node()->rotation(), true, {});
    const TileInfo& tiles = *gc->tileInfo;
    water->lakeNTile = tiles.lakeNTile;
    water->lakeSTile = tiles.lakeSTile;
    water->lakeETile = tiles.lakeETile;
    water->lakeWTile = tiles.lakeWTile;
    // Besides starting the poison, this link marks the lake for others: placeWaterPump gives it no
    // pump, and placeSlimeBarrels searches for it.
    if (factory) {
        water->factory = factory;
        water->SpreadPoisonWait(gc->oneTimeVersion ? "Giant"
                                                   : gc->playerAgent->statusEffects->ChooseRandomStatusEffectLake());
    }
    return water;
}

/// Online a pump taken off for an earlier lake stays in the world until the end of its frame, where offline it is
/// gone at once, so it keeps no spot from the next.
bool standingObjectAt(Vec2 spot) {
    return static_cast<bool>(
        physics::firstOverlapCircle(spot, 0, LayerMask::all(), kHitsAlloc, [](const Collider& hit) {
            if (hit.node()->tag != "ObjectReal") {
                return false;
            }
            const Ref<ObjectReal> object = hit.node()->get<ObjectReal>();
            // A collider tagged as an object but without the component counts as an obstacle.
            return !object || object->standsOnThisFloor();
        }));
}

}  // namespace

// Picks one shore tile at random and puts the pump on the land next to it. Several cases leave the
// lake without one: no straight shore, a factory lake, an occupied spot, a failed placement or
// poisoned water at the edge.
void placeWaterPump(const TileMap& shoreLayer, Ref<Water> lake) {
    List<Vec2i> shore;
    forEachTile(1, [&](int x, int y, const TileData&) {
        const bool inLake =
            x >= lake->lakeWTile && x <= lake->lakeETile && y >= lake->lakeSTile && y <= lake->lakeNTile;
        if (inLake && kShores.contains(shoreLayer.tile(x, y))) {
            shore.add({x, y});
        }
    });
    if (shore.empty() || lake->factory) {
        return;
    }

    const Vec2i edge = shore[rng::range(0, shore.size())];
    // The filter above let in just the tile numbers that kShores holds, so the lookup finds its
    // entry. A shore at (10, 5) with tile 695 steps by (1, 0), which puts the pump at (11, 5).
    const Vec2i land = edge + kShores[shoreLayer.tile(edge.x, edge.y)];
    const Vec2 spot = Vec2(land.x, land.y) * kTileSize;
    if (standingObjectAt(spot)) {
        return;
    }
    const auto pump = placeObject(spot, "WaterPump").as<WaterPump>();
    if (!pump) {
        return;
    }
    // Lakes can run together, so this shore may be the factory lake's after all.
    if ((*gc->tileInfo->tileArray)(edge.x, edge.y)->poisonWaterFake) {
        pump->RemoveMe();
        return;
    }
    pump->lake = lake;
    lake->waterPump = pump;
    lake->SpreadPoisonStart(Shared<InvItem>(), false);
}

/// The second floor of each district is frozen.
bool LoadLevel::WaterToIce() const {
    if (gc->oneTimeVersion) {
        return false;
    }
    const auto settings = gc->sessionDataBig;
    // Floors count from zero here, so 1 is the second.
    return DistrictFloor::of(settings->curLevel, quickGame).floor == 1 ||
           (gc->debugMode && gc->levelTheme == LevelTheme::Park && settings->curLevelEndless == 2);
}

void LoadLevel::SpawnLakeLight(Vec2 centre) {
    const auto light = gc->spawnerMain->SpawnLightReal(centre, {}, 2);
    if (!light) {
        return;
    }
    light->node()->name = "LakeLight";
    light->node()->setLocalScale({8, 8, 1});
    light->fancyLight->color = Color::bytes(0, 213, 255, 85);
    light->fancyLight->shape = light->pointLightSpecial;
    tileInfo->lakeLightLocations.add(centre);
}

Routine Population::placeLakes() {
    const int theme = gc->levelTheme;
    // In the park the theme decides at once and mixedIn() is not called. Downtown still calls it,
    // though its answer cannot matter there; swapping the two operands would drop that call.
    level_.hasLakes = wanted("Lake", theme == LevelTheme::Park || (mixedIn() && theme != LevelTheme::Downtown));
    if (!level_.hasLakes) {
        co_return;
    }
    logInfo("Loading Lakes");
    const bool ice = level_.WaterToIce();
    const int count = std::min(scaledCount(5, 10), kMaxLakes);
    numObjects_ = count;
    Ref<Chunk> factory = ice ? Ref<Chunk>() : findFactory(level_);
    List<Ref<Water>> lakeList;

    // The test holds `factory` by reference, so clearing it in the loop below also frees the later
    // searches from the ring.
    const Scatter scatter{
        .radius = kTileSize, .rejects = [&](Vec2 spot) { return unfitForLake(spot, factory); }, .awayFromPlayer = 8};
    co_await placeEach(count, [&](int index) {
        const Vec2 spot = scatter.find();
        if (spot == kNowhere) {
            return;
        }
        level_.Reseed(index + randomCount_);
        const Rect area = growLake(spot, ice);
        if (!ice) {
            lakeList.add(fillWithWater(level_, area, factory));
        }
        if (oneOf(gc->lightingType, {"Full", "Med"})) {
            level_.SpawnLakeLight(area.center());
        }
        // Reached after a lake has grown, so a failed search leaves the factory waiting for the
        // next one.
        factory = {};
    });

    // Waits until the last lake has grown, as lakes can run together, and goes before the pumps,
    // which look for their shore on tilemapFloors4.
    forEachTile(1, [&](int x, int y, const TileData& tile) {
        if (ice ? tile.ice : tile.water) {
            gc->tileInfo->SetupFloorTile(x, y, kLakeFloorLayer);
        }
    });
    // Rounds up: one lake gives 0.4 and one turn, five give 2.0 and two turns, six give 2.4 and
    // three. The factory lake, when there is one, is first in the list and uses up its turn
    // without getting a pump.
    for (int i = 0; static_cast<float>(i) < static_cast<float>(lakeList.size()) / kLakesPerPump; ++i) {
        placeWaterPump(*level_.tilemapFloors4, lakeList[i]);
    }
    forEachTile(0, [](int x, int y, const TileData& tile) {
        if (tile.lake) {
            gc->tileInfo->lakeTiles.add({x, y});
        }
    });
}

}  // namespace gorvanth
