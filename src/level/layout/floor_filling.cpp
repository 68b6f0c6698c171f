// The ground under all chunks: every tile learns its cell and gets a street floor, and the outside is walled up.
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "engine/tiles/tile_map.h"
#include "level/building/build_pace.h"
#include "level/layout/cells.h"
#include "level/level_theme.h"
#include "level/load_level.h"
#include "level/spawners/wall_kinds.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr PerTheme<std::string_view> kFloorLists = {"FloorTilesMain",     "FloorTilesIndustrial", "FloorTilesOutdoor",
                                                    "FloorTilesDowntown", "FloorTilesWealthy",    "FloorTilesMayor"};

// A theme's own list applies only to the open layout outside the home base. A theme number out of
// range falls back to the holder list.
std::string_view floorListName() {
    if (gc->levelShape != kOpenLayout || gc->levelType == "HomeBase") {
        return "FloorTilesBuilding";
    }
    return ofTheme<std::string_view>(kFloorLists, gc->levelTheme, "QuornelEmptyHolder");
}

class GroundPainter {
public:
    GroundPainter(Ref<LoadLevel> loader, bool withBorder) : loader_(loader), withBorder_(withBorder) {}

    // Goes through the grid column by column and reseeds after each cell with a running count, so
    // the first cell still draws on the seed in force at the start. The pace is awaited once per
    // column, not per cell.
    Routine paintAll() {
        BuildPace pace(*loader_);
        int triesCount = 0;
        for (int x = 0; x < loader_->levelSizeAxis; x++) {
            for (int y = 0; y < loader_->levelSizeAxis; y++) {
                paintCell({x, y});
                loader_->Reseed(++triesCount);
            }
            co_await pace.finishItem(triesCount);
        }
    }

private:
    void paintCell(Vec2i at) const {
        MapChunk& cell = *loader_->mapChunkArray(at.x, at.y);
        // Without a border no cell counts as outside, so empty cells get a floor like the others
        // and the walls map is left alone.
        const bool outside = withBorder_ && cell.chunkID == 0;
        if (outside) {
            // In a hole level an empty cell is left untouched: it is not marked as filled, and its
            // tiles get no number, floor or wall.
            if (gc->holeLevel) {
                return;
            }
            cell.filled = true;
        }
        TileGrid& tiles = *gc->tileInfo->tileArray;
        // Found once for the chunk's 256 tiles. The walls map is touched only around the level.
        TileMap* walls = outside || withBorder_ ? &*loader_->tilemapWalls : nullptr;
        TileMap& floors = *loader_->tilemapFloors2;
        const Vec2i first = firstTileOf(at);
        const OuterRing ring = outerRing();
        for (int x = first.x; x < first.x + kTilesPerChunk; x++) {
            // Every tile draws its own floor from the list, so the order of these loops decides
            // which tile gets which draw.
            for (int y = first.y + kTilesPerChunk - 1; y >= first.y; y--) {
                if (outside && ring.holds(x, y)) {
                    continue;
                }
                TileData& tile = *tiles(x, y);
                if (outside) {
                    wallUp(*walls, tile, x, y);
                } else if (withBorder_) {
                    walls->clearTile(x, y);
                }
                tile.chunkID = cell.chunkID;
                floors.setTile(x, y, 0, floors_->GetFastRandom());
            }
        }
    }

    /// The level's outermost tiles, which stay as they are: found once for a chunk's tiles.
    struct OuterRing {
        Vec2i low;
        Vec2i high;

        bool holds(int x, int y) const { return x == low.x || x == high.x || y == low.y || y == high.y; }
    };

    // Chunk rows count from the north while tile rows count from the south, so the lowest corner
    // comes from the last chunk row and the highest from row 0. Ten cells a side make a square of
    // 160 tiles a side.
    OuterRing outerRing() const {
        const int last = loader_->levelSizeAxis - 1;
        return {firstTileOf({0, last}), firstTileOf({last, 0}) + Vec2i{kTilesPerChunk - 1, kTilesPerChunk - 1}};
    }

    void wallUp(TileMap& walls, TileData& tile, int x, int y) const {
        walls.setTile(x, y, 0, 0);
        border_.applyTo(tile);
        tile.wallFrontVariation = true;
    }

    Ref<LoadLevel> loader_;
    bool withBorder_;
    // The floor list and the border look are picked once per painter, from the controller's state
    // at that moment. The theme must have a "Border" look, as the result is dereferenced at once.
    Shared<RandomList> floors_ = gc->rnd->RandomSelectPartial(floorListName(), "RandomFloorsWalls");
    WallLook border_ = *wallLook("Border", gc->levelTheme);
};

}  // namespace

// Sets allChunksFilled itself only for the two level types that need no further filling. Otherwise
// it starts FillMapChunks2 and ends without waiting for it, so the end of this routine does not
// mean that the chunks are filled.
Routine LoadLevel::FillMapChunks() {
    GroundPainter painter(this, true);
    co_await painter.paintAll();
    if (oneOf(gc->levelType, {"Tutorial", "HomeBase"})) {
        allChunksFilled = true;
    } else {
        start(FillMapChunks2());
    }
}

Routine LoadLevel::FillFloors() {
    GroundPainter painter(this, false);
    co_await painter.paintAll();
    allChunksFilled = true;
}

}  // namespace gorvanth
