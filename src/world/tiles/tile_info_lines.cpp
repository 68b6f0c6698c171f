/*
 * Puts cart tracks and lockdown walls across the level along the edges between chunks, then
 * answers smaller questions about walls and wanderers. Track and wall placement both draw from the
 * same kind of shuffled candidate list, test a candidate against the tile records, write the
 * winner into records and tilemaps, and drop nearby candidates. The records carry the result
 * onward: a tile marked as track is refused by later lockdown segments, so tracks have to be
 * placed first to stay open. Lockdown lines also split the level into numbered zones. Work that
 * depends on loading runs as routines that wait for the load flags.
 */
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "engine/tiles/tile_map.h"
#include "level/content/level_data.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

/// The rows or columns on either side of each boundary between chunk cells.
List<int> shuffledBoundaries() {
    // Pairs such as 79 and 80 are the last line of one chunk and the first of the next. Callers
    // take the first candidate that fits, so the shuffle is what makes the choice random.
    List<int> lines{79, 80, 63, 64, 95, 96, 47, 48, 111, 112, 31, 32, 127, 128, 15, 16, 143, 144};
    for (int p = 0; p < lines.size(); p++) {
        const int q = rng::range(p, lines.size());
        std::swap(lines[p], lines[q]);
    }
    return lines;
}

constexpr int kTrackSprite = 669;
constexpr int kMostBorderTiles = 158;
constexpr int kMostTracks = 9;

// The width stands for both sides of the grid, so the code below relies on a square level.
int levelTiles(const TileInfo& tiles) {
    return tiles.tileArray->width();
}

/// Whether a whole row is free for a random track: nothing but border walls, and not all of it border.
bool rowTakesTrack(TileInfo& tiles, int row) {
    int borders = 0;
    for (int x = 0; x < levelTiles(tiles); x++) {
        const wallMaterialType material = (*tiles.tileArray)(x, row)->wallMaterial;
        if (material != wallMaterialType::None && material != wallMaterialType::Border) {
            return false;
        }
        borders += material == wallMaterialType::Border ? 1 : 0;
    }
    // A row along the rim would be nearly all border, and is refused once it holds 158 border
    // tiles.
    return borders < kMostBorderTiles;
}

/// A tile of a lockdown line, seen along the line: `along` runs over the line, `across` is the line itself.
struct LineTiles {
    TileInfo& tiles;
    bool rows;

    TileData& at(int along, int across) const {
        return rows ? *(*tiles.tileArray)(along, across) : *(*tiles.tileArray)(across, along);
    }
};

bool lineQualifies(const LineTiles& line, int across) {
    const int size = levelTiles(line.tiles);
    int borders = 0;
    for (int along = 0; along < size; along++) {
        const TileData& tile = line.at(along, across);
        using enum wallMaterialType;
        // Lockdown walls are allowed so that a column may cross rows laid before it.
        if (tile.wallMaterial != None && tile.wallMaterial != Border && tile.wallMaterial != LockdownWall) {
            return false;
        }
        // The first and last tile may have a floor; anywhere between them a floor rules the line
        // out.
        if (along >= 1 && along <= size - 2 && tile.floorMaterial != floorMaterialType::None) {
            return false;
        }
        borders += tile.wallMaterial == Border ? 1 : 0;
    }
    return borders < kMostBorderTiles;
}

bool segmentFits(const LineTiles& line, int along, int across) {
    // The lines on both sides are read too, so across - 1 and across + 1 must lie on the grid.
    // Bars and barbed wire matter only there, since lineQualifies has already refused them on the
    // line itself.
    for (const int side : {0, 1, -1}) {
        const wallMaterialType material = line.at(along, across + side).wallMaterial;
        using enum wallMaterialType;
        if (material != None && material != Bars && material != BarbedWire) {
            return false;
        }
    }
    const TileData& tile = line.at(along, across);
    using enum floorMaterialType;
    // Tracks and floors on the upper layers leave a gap in the line instead of refusing all of it.
    return tile.floorMaterial == None && tile.floorMaterial3 == None && tile.floorMaterial4 == None && !tile.tracks;
}

/// Lays one lockdown line; tells whether any segment went up.
bool layLockdownLine(TileInfo& tiles, const LineTiles& line, int across) {
    constexpr int kFirstSegment = 16;
    constexpr int kLastSegment = 143;
    bool placed = false;
    for (int along = kFirstSegment; along <= kLastSegment; along++) {
        if (!segmentFits(line, along, across)) {
            continue;
        }
        // The tiles beside the wall become dangerous as well, making a strip three tiles wide.
        for (const int side : {0, 1, -1}) {
            line.at(along, across + side).dangerousToWalk = true;
        }
        gc->rnd->RandomSelect("FloorTilesWealthy", "RandomFloorsWalls");
        const int x = line.rows ? along : across;
        const int y = line.rows ? across : along;
        tiles.tilemapWalls->clearTile(x, y);
        TileData& tile = line.at(along, across);
        tile.wallMaterialOffset = tile.wallMaterialOffsetTop = 0;
        tile.wallMaterial = wallMaterialType::LockdownWall;
        tile.lockdownWall = true;
        const Vec3 position(Vec2(static_cast<float>(x), static_cast<float>(y)) * kTileSize, 0);
        gc->spawnerMain->spawnObjectReal(position, {}, "LockdownWall", {.myDir = line.rows ? "N" : "E"});
        placed = true;
    }
    return placed;
}

// Takes up to four lines in one direction and adds them to boundaries, which the caller has seeded
// with the level's two edges. The candidates are a copy, used up as lines are tried.
void placeLockdownLines(TileInfo& tiles, bool rows, List<int> candidates, List<int>& boundaries) {
    const LineTiles line{tiles, rows};
    constexpr int kMostLines = 4;
    // Laying a line changes the tiles of that line alone, so a line that did not qualify never will in this
    // direction, and is not walked again on every round.
    List<int> failed;
    const auto qualifies = [&](int across) {
        if (failed.contains(across)) {
            return false;
        }
        if (lineQualifies(line, across)) {
            return true;
        }
        failed.add(across);
        return false;
    };
    for (int counted = 0; counted < kMostLines;) {
        int index = -1;
        for (int i = 0; i < candidates.size() && index < 0; i++) {
            index = qualifies(candidates[i]) ? i : -1;
        }
        // Once nothing qualifies, nothing will later, so the remaining rounds only count up to the
        // limit and end the loop.
        if (index < 0) {
            counted++;
            continue;
        }
        const int across = candidates[index];
        // Drops the line's own pair and the pairs one chunk away: 80 removes 79, 80, 63, 64, 95
        // and 96. Lines in one direction therefore stay at least 31 tiles apart.
        for (const int step : {0, 1, -1, 15, -15, 16, -16, 17, -17}) {
            candidates.remove(across + step);
        }
        // A line without a single segment is no boundary and does not use up a round. The loop
        // still ends, because its candidate is gone.
        if (layLockdownLine(tiles, line, across)) {
            boundaries.add(across);
            counted++;
        }
    }
}

/// Which interval of the sorted boundaries each tile index of a side falls in: boundaries[k] < t <= boundaries[k + 1],
/// or -1 for none.
List<int> intervalsOf(const List<int>& boundaries, int side) {
    // With boundaries 0, 80 and 159, tile 80 gets 0, tile 81 gets 1 and tile 0 gets -1. A wall's
    // own tiles thus belong to the interval below it.
    List<int> intervals = List<int>::filled(side, -1);
    for (int t = 0; t < side; t++) {
        for (int k = 0; k + 1 < boundaries.size(); k++) {
            if (boundaries[k] < t && t <= boundaries[k + 1]) {
                intervals[t] = k;
                break;
            }
        }
    }
    return intervals;
}

/// Whether a tile holds a wall, taken across the chunk edges in the streaming world.
bool wallAt(TileInfo& tiles, int x, int y) {
    const TileSite site = siteOf(tiles, x, y);
    return site.found && site.tile().wallMaterial != wallMaterialType::None;
}

}  // namespace

void TileInfo::PlaceTracks() {
    List<int> rows = shuffledBoundaries();
    int tracks = 2;
    bool randomRows = true;
    List<int> required;
    if (gc->customLevel) {
        const List<std::string> features =
            loadLevel && loadLevel->customLevel ? loadLevel->customLevel->levelFeatures : List<std::string>();
        // In a custom level the plain feature "Tracks" asks for two random rows; without it only
        // numbered features lay tracks.
        randomRows = features.contains("Tracks");
        tracks = randomRows ? 2 : 0;
        for (const std::string& feature : features) {
            if (feature.find("Tracks") == std::string::npos || feature == "Tracks" || tracks >= kMostTracks) {
                continue;
            }
            tracks++;
            // The number picks a chunk edge: with 16 tiles to a chunk, "Tracks5" asks for row 80.
            // Text that is no number gives row 0, which is not among the candidates, so that round
            // lays nothing.
            const std::optional<int> n = parseInt(std::string_view(feature).substr(std::string_view("Tracks").size()));
            required.add(kTilesPerChunk * n.value_or(0));
        }
    }
    for (int i = 0; i < tracks; i++) {
        int row = -1;
        // Numbered rows come first and skip the rowTakesTrack test. A repeated number finds its
        // row already removed, and no random row takes its place.
        if (i < required.size()) {
            const int index = rows.findIndex([&](int candidate) { return required.contains(candidate); });
            row = index >= 0 ? rows[index] : -1;
        } else if (randomRows) {
            const int index = rows.findIndex([&](int candidate) { return rowTakesTrack(*this, candidate); });
            row = index >= 0 ? rows[index] : -1;
        }
        if (row < 0) {
            continue;
        }
        // The other row of the pair goes too, so two tracks never run side by side.
        for (const int step : {0, 1, -1}) {
            rows.remove(row + step);
        }
        if (gc->serverPlayer) {
            start(SpawnMineCart(row), "SpawnMineCart");
        }
        start(SetTracksLate(row), "SetTracksLate");
        for (int x = 0; x < levelTiles(*this); x++) {
            gc->rnd->RandomSelect("FloorTilesIndustrial", "RandomFloorsWalls");
            tilemapWalls->clearTile(x, row);
            TileData& tile = *(*tileArray)(x, row);
            tile.wallMaterialOffset = tile.wallMaterialOffsetTop = 0;
            // Border walls at the ends are removed as well, which lets the track run off the
            // level.
            tile.wallMaterial = wallMaterialType::None;
            for (const int step : {0, 1, -1}) {
                if (tileArray->contains(x, row + step)) {
                    (*tileArray)(x, row + step)->dangerousToWalk = true;
                }
            }
            tile.tracks = true;
            tilemapOutsideE->setTile(x, row, 0, kTrackSprite);
            tilemapOutsideW->setTile(x, row, 0, kTrackSprite);
        }
    }
}

Routine TileInfo::SpawnMineCart(int verticalNum) {
    while (!gc->loadComplete) {
        co_await nextFrame();
    }
    // Eastbound vehicles start at the low end of the row, westbound ones at the high end.
    constexpr float kStartEast = -12.16F;
    constexpr float kStartWest = 114.56F;
    const std::string direction = gc->Choose("E", "W");
    const Vec3 position(direction == "E" ? kStartEast : kStartWest, static_cast<float>(verticalNum) * kTileSize, 0);
    constexpr int kTrainThemes = 3;
    std::string kind = gc->levelTheme < kTrainThemes ? "MineCart" : "Train";
    // This challenge replaces the choice by theme with an even draw.
    if (gc->hasChallenge("MixedUpLevels")) {
        kind = gc->percentChance(50) ? "MineCart" : "Train";
    }
    const Ref<ObjectReal> vehicle = gc->spawnerMain->spawnObjectReal(position, {}, kind, {.myDir = direction});
    if (vehicle) {
        gc->spawnerMain->SpawnDanger(vehicle, "Tracks", "TrackSize");
    }
}

Routine TileInfo::SetTracksLate(int verticalNum) {
    while (!gc->loadCompleteEarly) {
        co_await nextFrame();
    }
    for (int x = 0; x < levelTiles(*this); x++) {
        tilemapFloors3->setTile(x, verticalNum, 0, kTrackSprite);
    }
    tilemapFloors3->build();
}

void TileInfo::PlaceLockdownWalls() {
    const int last = levelTiles(*this) - 1;
    // Both orders are drawn before any line is laid, so the columns do not hang on what the rows' segments drew.
    List<int> rowCandidates = shuffledBoundaries();
    List<int> columnCandidates = shuffledBoundaries();
    // With both edges as boundaries, a direction that got no line still forms one interval.
    List<int> rows{0, last};
    List<int> columns{0, last};
    placeLockdownLines(*this, true, std::move(rowCandidates), rows);
    placeLockdownLines(*this, false, std::move(columnCandidates), columns);
    // Lines were added in the order they were laid, but intervalsOf pairs neighbours and needs
    // them ascending.
    rows.sort();
    columns.sort();
    const int columnIntervals = columns.size() - 1;
    // Found once for each row and each column rather than for every tile.
    const List<int> rowInterval = intervalsOf(rows, last + 1);
    const List<int> columnInterval = intervalsOf(columns, last + 1);
    int lastZone = 0;
    for (int x = 0; x <= last; x++) {
        for (int y = 0; y <= last; y++) {
            const int k = rowInterval[y];
            const int l = columnInterval[x];
            // Row 0 and column 0 lie in no interval and keep the zone they had.
            if (k < 0 || l < 0) {
                continue;
            }
            // Zones count from 1, row by row: with three column intervals, k = 1 and l = 2 give
            // zone 6. Since 0 is never a zone, the starting lastZone cannot hide the first one.
            const int zone = k * columnIntervals + l + 1;
            (*tileArray)(x, y)->lockdownZone = zone;
            // Runs of tiles share their zone, which is listed at its first tile.
            if (zone != lastZone && !lockdownZones.contains(zone)) {
                lockdownZones.add(zone);
            }
            lastZone = zone;
        }
    }
}

// Tells whether a position is pinched between walls on opposite sides. In the level grid, a
// position on tile 0 or beyond the far side also counts as true, before any wall is read.
bool TileInfo::DestroyIfBetweenWalls(Vec2 pos) {
    const int x = toInt((pos.x + kHalfTileSize) / kTileSize);
    const int y = toInt((pos.y + kHalfTileSize) / kTileSize);
    const int side = (loadLevel ? loadLevel->levelSizeAxis : kLevelSizeAxis) * kTilesPerChunk;
    if (!gc->streamingWorld && (x <= 0 || y <= 0 || x >= side || y >= side)) {
        return true;
    }
    int localX = x;
    int localY = y;
    if (paintingByChunk()) {
        GetTileArray(x, y);
        // The array is handed over for the wall lookups below, which use local coordinates, and is
        // cleared again before returning so that later lookups do not start from it.
        lastStreamingTileArray2 = std::exchange(curStreamingTileArray, nullptr);
        localX = CorrectTile(x);
        localY = CorrectTile(y);
    }
    const auto wall = [&](int dx, int dy) { return wallAt(*this, localX + dx, localY + dy); };
    // A wall beside the tile needs another among the three tiles opposite: walls at (-1, 0) and
    // (1, 1) count, while (-1, 0) and (0, 1), a plain corner, do not.
    const bool squeezed = (wall(-1, 0) && (wall(1, 0) || wall(1, 1) || wall(1, -1))) ||
                          (wall(1, 0) && (wall(-1, 0) || wall(-1, 1) || wall(-1, -1))) ||
                          (wall(0, 1) && (wall(0, -1) || wall(1, -1) || wall(-1, -1))) ||
                          (wall(0, -1) && (wall(0, 1) || wall(1, 1) || wall(-1, 1)));
    lastStreamingTileArray2 = nullptr;
    return squeezed;
}

void TileInfo::DoWandererRepath() {
    gc->wanderersNeedRepath = true;
    constexpr float kRepathTime = 0.4F;
    callLater("DoWandererRepathEnd", kRepathTime, [] { gc->wanderersNeedRepath = false; });
}

void TileInfo::DoWandererRepathSpecific(Ref<Agent> myAgent) {
    // Unlike the routine below, this leaves the flag set.
    myAgent->wanderRepath = true;
}

Routine TileInfo::DoWandererRepathSpecific2(Ref<Agent> myAgent) {
    myAgent->wanderRepath = true;
    constexpr float kRepathTime = 0.4F;
    co_await seconds(kRepathTime);
    // The agent may be gone after the wait, so it is checked again; at the start it must exist.
    if (myAgent) {
        myAgent->wanderRepath = false;
    }
}

}  // namespace gorvanth
