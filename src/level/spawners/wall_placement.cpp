// Lays a rectangle of wall tiles. In a level that floats over a pit, the border outside the level becomes that pit.
#include "core/consts.h"
#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "engine/tiles/tile_map.h"
#include "level/chunk.h"
#include "level/content/spawner_basic.h"
#include "level/spawner_main.h"
#include "level/spawners/basic_wall.h"
#include "level/spawners/element.h"
#include "level/spawners/spawner_wall.h"
#include "level/spawners/wall_kinds.h"
#include "world/tiles/hole.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The `extraVar` of a wall that only every other level has.
constexpr int kSometimesThere = 1;
constexpr int kPitFloorOffset = 192;

// Filled by position with tilemapWalls, tilemapFloors and tilemapFloors2, so streets is
// tilemapFloors2. Reordering the fields would send tiles to the wrong map.
struct WallMaps {
    Ref<TileMap> walls;
    Ref<TileMap> floors;
    Ref<TileMap> streets;
};

// Always builds a pit for the full site. Sides that must stay solid are taken off afterwards by
// shrinkPit.
Ref<Hole> createPit(const ElementSite& site) {
    // Smaller than its tiles, so that nobody falls in while standing on the rim.
    constexpr Vec2 kRim(0.64f, 0.48f);
    constexpr float kLift = 0.24f;
    const Ref<Node> node =
        instantiate(*gc->spawnerMain->holePrefab, {.position = Vec3(site.position, kElementDepth), .rotation = 0});
    const Vec2 size = site.turnedScale() * kTileSize - kRim;
    node->get<BoxCollider>()->setSize(size);
    node->setPositionXY(site.position + Vec2(0, kLift));
    // This zone is one tile wider and higher than the box set above.
    node->find("HoleNoWalkZone")->get<BoxCollider>()->setSize(size + Vec2(kTileSize, kTileSize));
    const Ref<Hole> pit = node->get<Hole>();
    gc->spawnerMain->SpawnDanger(pit, "Hole", "HoleSize");
    node->setParent(gc->holesNest);
    return pit;
}

/// Takes one row or column of tiles off that side of the pit.
void shrinkPit(Ref<Hole> pit, Vec2i side) {
    // For side (1, 0) the box loses one tile of width and its centre moves half a tile west, so
    // the west edge stays put and the east edge draws back a whole tile. The absolute values make
    // a side of -1 shrink the box as well.
    const Ref<BoxCollider> box = pit->get<BoxCollider>();
    box->setSize(box->size() - Vec2(std::abs(side.x), std::abs(side.y)) * kTileSize);
    pit->node()->setPosition(pit->node()->position().xy() - Vec2(side.x, side.y) * kHalfTileSize);
}

// Lays one wall for either a SpawnerWall component or a SpawnerBasic record; kIsRecord selects the
// few steps that differ. It keeps a reference to the element, so it must not outlive it; both
// callers use it for a single place() call.
template <class Element>
class WallPlacement {
public:
    WallPlacement(Element& element, std::string name, const ElementSite& site, const WallMaps& maps)
        : element_(element), name_(std::move(name)), site_(site), maps_(maps) {}

    void place() {
        // The chance is rolled only for walls with this extraVar. A wall that loses the roll
        // returns before spawned is set.
        if (element_.extraVar == kSometimesThere && gc->percentChance(50)) {
            return;
        }
        const bool whole = site_.forEachTile([&](Vec2 centre, Vec2i index) { return layTile(centre, index); });
        element_.spawned = true;
        // Pits depend on the element's type, while layTile chooses layBorder by the material that
        // the wall's name gave.
        if (whole && element_.type == "Border" && fillsPit()) {
            digPits();
        }
    }

private:
    static bool streamed() { return kIsRecord<Element> && gc->streamingWorld; }
    // Shared by layBorder and place(), so that the tiles marked as holes and the pit objects are
    // decided by the same condition.
    bool fillsPit() const { return gc->holeLevel && element_.startingChunk == 0; }

    bool layTile(Vec2 centre, Vec2i index) {
        // A record in a streaming world is written one cell lower on both axes: map cell (5, 7)
        // becomes (4, 6), in the grid and the tile maps alike.
        const Vec2i at = maps_.walls->cellAt(centre) - (streamed() ? Vec2i{1, 1} : Vec2i{});
        TileGrid& tiles = *gc->tileInfo->tileArray;
        // Must come before the tile is fetched, since the grid is indexed directly below. The
        // false result also keeps this tile from being written.
        if (!tiles.contains(at.x, at.y)) {
            logError("{} (Wall) out of bounds in {}", describe(site_.placer), describe(site_.chunk));
            return false;
        }
        TileData& tile = *tiles(at.x, at.y);
        // The name is no known wall: only the wall map is written, and the tile keeps its
        // material.
        if (!look_) {
            maps_.walls->setTile(at.x, at.y, 0, 0);
        } else if (oneOf(look_->material, {wallMaterialType::Bars, wallMaterialType::BarbedWire})) {
            layFence(tile);
        } else if (look_->material == wallMaterialType::Border) {
            layBorder(tile, at, index);
        } else {
            laySolid(tile, at);
        }
        // Runs after the branches so that it copies the material just laid.
        if constexpr (kIsRecord<Element>) {
            tile.wallMaterialOriginal = tile.wallMaterial;
        }
        return true;
    }

    void laySolid(TileData& tile, Vec2i at) const {
        maps_.walls->setTile(at.x, at.y, 0, look_->offset);
        look_->applyTo(tile);
        if (look_->material == wallMaterialType::Glass) {
            gc->levelHasGlassWall = true;
        }
    }

    /// Fences become world objects, which clients get from the server.
    void layFence(TileData& tile) const {
        // A streamed record fills in the tile on clients too; any other fence leaves a client's
        // tile as it was.
        if (gc->serverPlayer || streamed()) {
            look_->applyTo(tile);
            tile.barsOwner = element_.ownedByID;
        }
    }

    void layBorder(TileData& tile, Vec2i at, Vec2i index) const {
        // Over a pit, a border tile stays a wall only where it faces a real chunk. The others
        // become hole tiles: they keep the Border material, but no wall tile is drawn for them.
        if (fillsPit() && !facesLevel(index)) {
            tile.hole = true;
            tile.floorMaterialOffset = kPitFloorOffset;
            tile.floorMaterial = floorMaterialType::Hole;
            tile.wallMaterial = wallMaterialType::Border;
            maps_.floors->setTile(at.x, at.y, 0, 1);
            return;
        }
        laySolid(tile, at);
        tile.wallFrontVariation = true;
        if (fillsPit()) {
            maps_.streets->setTile(at.x, at.y, 0, 1);
        }
    }

    // Indices count from 0 at the south-west. On a site of 3 by 2 tiles, chunkE alone matches (2,
    // 0) and (2, 1), while chunkNE alone matches just (2, 1). In a site one tile wide, index 0 is
    // both the east and the west edge.
    bool facesLevel(Vec2i index) const {
        const bool east = index.x == roundToInt(site_.tiles.x) - 1;
        const bool west = index.x == 0;
        const bool north = index.y == roundToInt(site_.tiles.y) - 1;
        const bool south = index.y == 0;
        return (east && element_.chunkE) || (west && element_.chunkW) || (north && element_.chunkN) ||
               (south && element_.chunkS) || (north && east && element_.chunkNE) ||
               (north && west && element_.chunkNW) || (south && east && element_.chunkSE) ||
               (south && west && element_.chunkSW);
    }

    // Sides go first, because a corner is cut out separately only if no side was taken off. With
    // chunkE and chunkNE set, the pit loses its east column, which already contains the corner.
    void digPits() const {
        using Neighbour = std::pair<bool, Vec2i>;
        const Neighbour sides[] = {{element_.chunkE, {1, 0}},
                                   {element_.chunkW, {-1, 0}},
                                   {element_.chunkN, {0, 1}},
                                   {element_.chunkS, {0, -1}}};
        const Neighbour corners[] = {{element_.chunkNE, {1, 1}},
                                     {element_.chunkNW, {-1, 1}},
                                     {element_.chunkSE, {1, -1}},
                                     {element_.chunkSW, {-1, -1}}};
        const Ref<Hole> pit = createPit(site_);
        bool anySide = false;
        for (const auto& [walled, side] : sides) {
            if (walled) {
                shrinkPit(pit, side);
                anySide = true;
            }
        }
        for (const auto& [walled, corner] : corners) {
            if (walled && !anySide) {
                leaveOutCorner(pit, corner);
            }
        }
    }

    /// The pit gives up the corner's row, and a second one takes that row without the corner's column.
    void leaveOutCorner(Ref<Hole> pit, Vec2i corner) const {
        // Take a 3 by 3 site and corner (1, 1), leaving rim and lift aside. The first pit becomes
        // 3 wide and 2 high, half a tile south of the centre. The second becomes 2 wide and 3
        // high, half a tile west of it. They overlap, and only the north-east tile lies in
        // neither. The second is measured from the first, so the shrinking has to come before it.
        shrinkPit(pit, {0, corner.y});
        const Ref<Hole> rest = createPit(site_);
        rest->get<BoxCollider>()->setSize(pit->get<BoxCollider>()->size() + Vec2(-kTileSize, kTileSize));
        rest->node()->setPosition(pit->node()->position().xy() + Vec2(-corner.x, corner.y) * kHalfTileSize);
    }

    Element& element_;
    std::string name_;
    ElementSite site_;
    WallMaps maps_;
    // Looked up once for the whole wall. It reads name_, so it must stay declared after it, as
    // members are initialised in declaration order.
    std::optional<WallLook> look_ = wallLook(name_, gc->levelTheme);
};

}  // namespace

void SpawnerWall::onCreate() {
    Spawner::onCreate();
    spawnerType = "Wall";
}

void SpawnerWall::spawn(std::string wallName) {
    const Ref<TileInfo> tiles = gc->tileInfo;
    WallPlacement(*this, std::move(wallName), ElementSite::ofSpawner(this),
                  {tiles->tilemapWalls, tiles->tilemapFloors, tiles->tilemapFloors2})
        .place();
    // Started even when place() left the wall out, so the spawner's node goes either way.
    start(WaitToDestroy());
}

Ref<Hole> SpawnerWall::CreateHole() {
    return createPit(ElementSite::ofSpawner(this));
}

// Spawn passes the first three of these maps on, so they must be set before it runs.
void BasicWall::GetInfo() {
    const Ref<TileInfo> tiles = gc->tileInfo;
    tilemapWalls = tiles->tilemapWalls;
    tilemapFloors = tiles->tilemapFloors;
    tilemapFloors2 = tiles->tilemapFloors2;
    tilemapFloors3 = tiles->tilemapFloors3;
    tilemapFloors4 = tiles->tilemapFloors4;
}

void BasicWall::Spawn(Shared<SpawnerBasic> spawner, std::string wallName, Vec2 myPos, Vec2 myScale,
                      Ref<Chunk> startingChunkReal) {
    WallPlacement(*spawner, std::move(wallName), ElementSite::ofRecord(this, myPos, myScale, startingChunkReal),
                  {tilemapWalls, tilemapFloors, tilemapFloors2})
        .place();
}

// Gives a pit of the full size, with no sides or corners taken off.
Ref<Hole> BasicWall::CreateHole(Vec2 myPos, Vec2 myScale) {
    return createPit(ElementSite::ofRecord(this, myPos, myScale, nullptr));
}

}  // namespace gorvanth
