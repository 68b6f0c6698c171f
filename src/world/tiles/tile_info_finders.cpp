#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/danger.h"
#include "agents/ai/goal.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "engine/physics/physics.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "net/object_mult_agent.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

constexpr int kTries = 50;
constexpr float kMargin = 1.28F;
constexpr float kFleeMargin = 0.64F;
/// How far around its starting position a finder in the streaming world looks.
constexpr float kStreamingReach = 60;
constexpr float kWanderReach = Consts::wanderDistance;
constexpr int kSharedOwner = 88;
constexpr int kOutdoorOwner = 55;

float levelSide() {
    const Ref<LoadLevel> level = gc->loadLevel;
    if (level && level->levelSizePixels > 0) {
        return level->levelSizePixels;
    }
    const int axis = level ? level->levelSizeAxis : TileInfo::kLevelSizeAxis;
    return static_cast<float>(axis * kTilesPerChunk) * kTileSize;
}

float snap(float v) {
    return static_cast<float>(toInt(v / kTileSize)) * kTileSize;
}

float drawBetween(float low, float high) {
    return rng::range(low, high);
}

Vec2 snappedDraw(float lowX, float highX, float lowY, float highY) {
    const float x = snap(drawBetween(lowX, highX));
    const float y = snap(drawBetween(lowY, highY));
    return {x, y};
}

Vec2 levelDraw(float margin) {
    const float high = levelSide() - margin;
    return snappedDraw(margin, high, margin, high);
}

/// A spot drawn as `snappedDraw` draws it, with the tile that it was snapped to. Each axis of the spot is a whole
/// number of tiles, so its tile is that number, and the searches that draw hundreds of thousands of spots need not
/// work it out again from the position.
struct SnappedSpot {
    Vec2 spot;
    Vec2i tile;
};

SnappedSpot snappedTileDraw(float lowX, float highX, float lowY, float highY) {
    const int x = toInt(drawBetween(lowX, highX) / kTileSize);
    const int y = toInt(drawBetween(lowY, highY) / kTileSize);
    return {{static_cast<float>(x) * kTileSize, static_cast<float>(y) * kTileSize}, {x, y}};
}

/// The same draws as `levelDraw`, for a search that makes many tries: the level's side and the shared generator are
/// looked up once for all of them.
class LevelDraws {
public:
    explicit LevelDraws(float margin) : margin_(margin), high_(levelSide() - margin) {}
    SnappedSpot operator()() const {
        const int x = toInt(generator_.range(margin_, high_) / kTileSize);
        const int y = toInt(generator_.range(margin_, high_) / kTileSize);
        return {{static_cast<float>(x) * kTileSize, static_cast<float>(y) * kTileSize}, {x, y}};
    }
    /// The low and high ends of both axes' draws.
    Vec2 bounds() const { return {margin_, high_}; }
    /// The same draw from another generator: a copy of the shared one that runs ahead of it. Only for draws that stay
    /// within a grid (`staysWithin`), whose numbers are small enough to convert plainly.
    Vec2i tileFrom(Random& generator) const {
        const Vec2 drawn = generator.rangePair(margin_, high_);
        return {static_cast<int>(drawn.x / kTileSize), static_cast<int>(drawn.y / kTileSize)};
    }
    /// Whether every spot drawn lies on a tile of a grid of that size. The numbers drawn lie between the margin and
    /// the far side; one tile more leaves room for the rounding at either end.
    bool staysWithin(int width, int height) const {
        if (!(margin_ >= 0 && high_ >= margin_)) {
            return false;
        }
        const int farthest = toInt(high_ / kTileSize) + 1;
        return farthest < width && farthest < height;
    }

private:
    Random& generator_ = rng::shared();
    float margin_;
    float high_;
};

float keepInLevel(float v) {
    return clamp(v, kMargin, levelSide() - kMargin);
}

bool streaming() {
    return gc->streamingWorld;
}

Vec2 streamingDraw(TileInfo& tiles, Vec2 around) {
    return tiles.StreamingBoundariesTest(around.x - kStreamingReach, around.x + kStreamingReach,
                                         around.y - kStreamingReach, around.y + kStreamingReach);
}

Vec3 at3(Vec2 point) {
    return {point, 0};
}

/// Whether an agent may go to a tile, by the tile alone.
bool searcherMayUse(TileInfo& tiles, const Agent& searcher, const Shared<TileData>& tile, bool checkZones = true) {
    if (tile->hole || tile->water || tile->conveyorBelt) {
        return false;
    }
    if (tile->dangerousToWalk && !(tile->spillOoze && searcher.preventStatusEffects)) {
        return false;
    }
    if (tile->solidObject) {
        return false;
    }
    const int home = searcher.startingChunk();
    if (tile->owner == kSharedOwner && (searcher.ownerID == 0 || tile->chunkID != home)) {
        return false;
    }
    if (tile->owner >= 1 && tile->owner != kSharedOwner && (tile->owner != searcher.ownerID || tile->chunkID != home)) {
        return false;
    }
    if (tile->owner != 0 && tile->owner != kSharedOwner && searcher.haunted) {
        return false;
    }
    if (checkZones && tiles.DifferentLockdownZones(tile, searcher.curTileData)) {
        return false;
    }
    if (tile->prison >= 1 && (tile->prison != searcher.prisoner || tile->chunkID != home)) {
        return false;
    }
    return tile->wallMaterial == wallMaterialType::None;
}

/// Whether a tile is open public ground. The wall goes first: about two in three of the spots that a floor's
/// searches draw land on one, and the rest of the questions are then never asked.
bool openGround(const TileData& tile) {
    return tile.wallMaterial == wallMaterialType::None && tile.owner < 1 && tile.prison < 1 && !tile.hole &&
           !tile.water && !tile.ice && !tile.conveyorBelt && !tile.dangerousToWalk && !tile.solidObject;
}

// What a SpotMemo remembers

enum class SpotTest { General, NearWall };

constexpr std::uint8_t kUntested = 0;
constexpr std::uint8_t kClear = 1;
constexpr std::uint8_t kBlocked = 2;
/// Beyond the radius of a test, how far a change to a collider may lie and still change its answer.
constexpr float kChangeReach = kTileSize;

/// Whether the colliders leave a tile's centre clear for one test with one radius, by tile.
struct SpotAnswers {
    SpotTest test;
    float radius;
    Grid<std::uint8_t> byTile;
};

/// The level's spots drawn ahead of their turn, from a copy of the shared generator. The shared one is moved on as
/// the spots are taken, so it stands where the plain draws would leave it whenever other code runs; should anything
/// else draw from it between two turns of a search, or a search draw between other bounds, the spots ahead are
/// dropped and drawn again from there.
struct DrawsAhead {
    static constexpr int kDepth = 16;
    static constexpr int kMask = kDepth - 1;
    static constexpr int kHalf = kDepth / 2;
    static_assert((kDepth & kMask) == 0, "a power of two");
    // The generator's state is its one number, so equal bytes are equal generators.
    static_assert(std::has_unique_object_representations_v<Random>);
    /// Each spot takes two numbers.
    static constexpr int kNumbersASpot = 2;

    void catchUp(const Random& shared, const LevelDraws& draws, int gridWidth) {
        if (queued == 0 || std::memcmp(&sharedAfterTaken, &shared, sizeof(Random)) != 0 || bounds != draws.bounds() ||
            width != gridWidth) {
            generator = shared;
            bounds = draws.bounds();
            width = gridWidth;
            queued = 0;
        }
    }

    /// The tiles of the spots ahead, from `next` on; each spot lies at its tile's centre.
    std::array<Vec2i, kDepth> tiles;
    /// Where their cells lie in a grid `width` wide, counted row by row.
    std::array<int, kDepth> cells;
    /// Where the generator stands once the last of them has been drawn.
    Random generator;
    Random sharedAfterTaken;
    Vec2 bounds;
    int width = 0;
    int next = 0;
    int queued = 0;
};

/// Lasts from one memo to the next, since physics tells what changed between them.
struct SpotMemory {
    int openMemos = 0;
    /// What physics could find when the answers were true.
    std::uint64_t revision = 0;
    int side = 0;
    /// The side of the level as the memo that lives now found it; a memo's search changes nothing of the floor.
    int sideNow = 0;
    std::vector<SpotAnswers> answers;
    /// Counts the changes to the list of answers, which may move them: a search keeps its own answers while this stays.
    std::uint64_t listChanges = 0;
    /// The level's spots drawn ahead while memos live. The scatter of things asks for a hundred spots or so in each
    /// of its searches, and tests each spot found before it asks for the next: the next search then takes first the
    /// spots that the last one drew ahead, where a lead of its own would leave them unused.
    DrawsAhead ahead;
};

SpotMemory spotMemory;

int memoSide() {
    return static_cast<int>(levelSide() / kTileSize) + 2;
}

void forgetAround(Bounds area) {
    for (SpotAnswers& answers : spotMemory.answers) {
        const float reach = std::max(answers.radius, 0.0F) + kChangeReach;
        const int lowX = std::max(toInt(std::floor((area.min().x - reach) / kTileSize)), 0);
        const int lowY = std::max(toInt(std::floor((area.min().y - reach) / kTileSize)), 0);
        const int highX = std::min(toInt(std::ceil((area.max().x + reach) / kTileSize)), spotMemory.side - 1);
        const int highY = std::min(toInt(std::ceil((area.max().y + reach) / kTileSize)), spotMemory.side - 1);
        for (int y = lowY; y <= highY; ++y) {
            for (int x = lowX; x <= highX; ++x) {
                answers.byTile(x, y) = kUntested;
            }
        }
    }
}

/// Forgets the answers that the changes to the colliders since they were given may have made untrue.
void catchUpWithPhysics() {
    const std::uint64_t now = physics::revision();
    if (now == spotMemory.revision && spotMemory.sideNow == spotMemory.side) {
        return;
    }
    if (spotMemory.sideNow != spotMemory.side || !physics::changesSince(spotMemory.revision, forgetAround)) {
        spotMemory.answers.clear();
        ++spotMemory.listChanges;
        spotMemory.side = spotMemory.sideNow;
    }
    spotMemory.revision = now;
}

SpotAnswers& answersFor(SpotTest test, float radius) {
    auto known = std::ranges::find_if(spotMemory.answers, [&](const SpotAnswers& answers) {
        return answers.test == test && answers.radius == radius;
    });
    if (known == spotMemory.answers.end()) {
        known = spotMemory.answers.insert(known, {test, radius, Grid<std::uint8_t>(spotMemory.side, spotMemory.side)});
        ++spotMemory.listChanges;
    }
    return *known;
}

/// One search of random spots for one test with one radius, which draws as many as it needs without running any other
/// code between them. It finds the tiles under the spots and marks them, as `GetTileData` does: off the streaming world
/// the grid is looked up once for the whole search and each tile read straight from it, which keeps the tile, without
/// taking a share of it. The spot searches of a floor's build ask for some hundreds of thousands of tiles. While a
/// SpotMemo lives, the memo is brought up to date with physics as the search begins; after that only the search's own
/// tests of the colliders can change what physics finds, and each of them catches up itself.
class SpotSearch {
public:
    SpotSearch(TileInfo& tiles, SpotTest test, float radius)
        : tiles(tiles), radius(radius), test_(test), grid_(streaming() ? nullptr : tiles.tileArray.get()) {
        if (spotMemory.openMemos > 0) {
            catchUpWithPhysics();
        }
    }

    /// The tile that `GetTileData(drawn.spot)` finds: the grid clamps the tile numbers to its edges.
    [[gnu::always_inline]] const TileData& tileUnder(const SnappedSpot& drawn) const {
        if (!grid_) {
            return streamingTileUnder(drawn);
        }
        const int x = clamp(drawn.tile.x, 0, grid_->width() - 1);
        const int y = clamp(drawn.tile.y, 0, grid_->height() - 1);
        TileData& tile = *(*grid_)(x, y);
        tile.posX = x;
        tile.posY = y;
        return tile;
    }

    /// Draws until a spot lies on open ground, at most `left` times, which it counts down; none when the draws run
    /// out. Most spots are refused by their tile alone, and off the streaming world nothing but the reading of the
    /// tiles runs between these draws, so that the generator and the grid stay at hand for the whole loop. A cell
    /// without a tile ends the loop, for `tileUnder` to report.
    template <class Draw>
    [[gnu::always_inline]] std::optional<SnappedSpot> untilOpenGround(Draw draw, int& left) {
        if (!grid_ || grid_->width() == 0 || grid_->height() == 0) {
            while (left > 0) {
                --left;
                const SnappedSpot drawn = draw();
                if (openGround(tileUnder(drawn))) {
                    return drawn;
                }
            }
            return std::nullopt;
        }
        // The level's draws never leave its grid, and their tiles need no clamping.
        if constexpr (std::is_same_v<Draw, LevelDraws>) {
            if (draw.staysWithin(grid_->width(), grid_->height())) {
                return levelUntilOpenGround(draw, left);
            }
        }
        return inGridUntilOpenGround(draw, left);
    }

    /// Whether the colliders leave a drawn spot clear, from memory while a SpotMemo lives.
    template <class Test>
    bool rememberedClear(const SnappedSpot& drawn, Test clear) {
        std::uint8_t* known = rememberedAnswer(drawn.tile);
        if (!known) {
            return clear();
        }
        if (*known != kUntested) {
            return *known == kClear;
        }
        const bool answer = clear();
        // The test itself may be the first to see a change, which can make answers from before it untrue.
        catchUpWithPhysics();
        if (std::uint8_t* slot = rememberedAnswer(drawn.tile)) {
            *slot = answer ? kClear : kBlocked;
        }
        return answer;
    }

    TileInfo& tiles;
    const float radius;

private:
    /// `untilOpenGround` in a grid that has cells, with the tile numbers clamped to its edges as `tileUnder` does.
    template <class Draw>
    [[gnu::always_inline]] std::optional<SnappedSpot> inGridUntilOpenGround(Draw& draw, int& left) {
        const int width = grid_->width();
        const int height = grid_->height();
        const Shared<TileData>* const cells = &*grid_->begin();
        std::optional<SnappedSpot> withoutTile;
        while (left > 0) {
            --left;
            const SnappedSpot drawn = draw();
            // The grid has cells, so the edges are in order.
            const int x = std::max(0, std::min(drawn.tile.x, width - 1));
            const int y = std::max(0, std::min(drawn.tile.y, height - 1));
            TileData* const tile = cells[static_cast<std::ptrdiff_t>(y) * width + x].get();
            if (!tile) {
                withoutTile = drawn;
                break;
            }
            tile->posX = x;
            tile->posY = y;
            if (openGround(*tile)) {
                return drawn;
            }
        }
        if (withoutTile) {
            tileUnder(*withoutTile);
        }
        return withoutTile;
    }

    /// `untilOpenGround` for the level's draws, which are made a few ahead of their turn. A floor's tiles do not stay
    /// in the processor's caches, and reading the tile under a spot waited on the memory for most of each draw's time;
    /// so the cell of a spot is asked for as it is drawn, and its tile half way to its turn. A spot on open ground that
    /// the memo already knows to be blocked is passed over here, as the test would pass over it, rather than ending
    /// the run of draws that the spots ahead belong to.
    std::optional<SnappedSpot> levelUntilOpenGround(const LevelDraws& levelDraws, int& left) {
        if (spotMemory.openMemos == 0 && !ahead_) {
            ahead_.emplace();
        }
        DrawsAhead& ahead = spotMemory.openMemos > 0 ? spotMemory.ahead : *ahead_;
        Random& shared = rng::shared();
        const int width = grid_->width();
        ahead.catchUp(shared, levelDraws, width);
        // Worked on in locals, which the writes to the tiles and to the ring cannot touch, and put back as the loop
        // ends.
        const LevelDraws draws = levelDraws;
        Random generator = ahead.generator;
        int next = ahead.next;
        int queued = ahead.queued;
        int remaining = left;
        const Shared<TileData>* const cells = &*grid_->begin();
        // Never more spots ahead than draws left, so that none is drawn that the search would not have drawn.
        const auto drawAhead = [&] {
            const int slot = (next + queued) & DrawsAhead::kMask;
            const Vec2i tile = draws.tileFrom(generator);
            const int cell = tile.y * width + tile.x;
            ahead.tiles[slot] = tile;
            ahead.cells[slot] = cell;
            ++queued;
            __builtin_prefetch(cells + cell);
        };
        while (queued < std::min(remaining, DrawsAhead::kDepth)) {
            drawAhead();
        }
        std::optional<SnappedSpot> found;
        while (remaining > 0) {
            --remaining;
            const Vec2i at = ahead.tiles[next];
            TileData* const tile = cells[ahead.cells[next]].get();
            next = (next + 1) & DrawsAhead::kMask;
            --queued;
            if (queued < remaining) {
                drawAhead();
            }
            if (queued > DrawsAhead::kHalf) {
                if (const TileData* coming = cells[ahead.cells[(next + DrawsAhead::kHalf) & DrawsAhead::kMask]].get()) {
                    // What a draw writes and what refuses most spots: one line of memory, or two where a line of
                    // the record ends between them.
                    __builtin_prefetch(&coming->posX, 1);
                    __builtin_prefetch(&coming->wallMaterial);
                }
            }
            const SnappedSpot drawn{{static_cast<float>(at.x) * kTileSize, static_cast<float>(at.y) * kTileSize}, at};
            if (!tile) {
                found = drawn;
                break;
            }
            tile->posX = at.x;
            tile->posY = at.y;
            if (!openGround(*tile)) {
                continue;
            }
            const std::uint8_t* const known = rememberedAnswer(at);
            if (!known || *known != kBlocked) {
                found = drawn;
                break;
            }
        }
        // The spots still ahead are not the search's: the shared generator stands after the last one taken.
        const Random afterTaken = generator.before(queued * DrawsAhead::kNumbersASpot);
        shared = afterTaken;
        ahead.sharedAfterTaken = afterTaken;
        ahead.generator = generator;
        ahead.next = next;
        ahead.queued = queued;
        left = remaining;
        if (found && !cells[found->tile.y * width + found->tile.x].get()) {
            tileUnder(*found);
        }
        return found;
    }

    // The rare ways are kept out of line, so that the few lines that every draw takes stay in the search's loop.
    [[gnu::noinline]] const TileData& streamingTileUnder(const SnappedSpot& drawn) const {
        return *tiles.GetTileData(drawn.spot);
    }

    [[gnu::noinline]] void lookUpAnswers() {
        answers_ = &answersFor(test_, radius);
        seenListChanges_ = spotMemory.listChanges;
    }

    /// None without a memo, or off its grid.
    std::uint8_t* rememberedAnswer(Vec2i tile) {
        if (spotMemory.openMemos == 0 || tile.x < 0 || tile.y < 0 || tile.x >= spotMemory.side ||
            tile.y >= spotMemory.side) {
            return nullptr;
        }
        // The search asks for its answers once, and again only when the list of them has changed.
        if (!answers_ || seenListChanges_ != spotMemory.listChanges) {
            lookUpAnswers();
        }
        return &answers_->byTile(tile.x, tile.y);
    }

    SpotTest test_;
    /// Held by the tile grid for the length of the search; none in the streaming world.
    TileGrid* grid_;
    SpotAnswers* answers_ = nullptr;
    std::uint64_t seenListChanges_ = 0;
    /// Made by the first of the level's draws while no memo lives.
    std::optional<DrawsAhead> ahead_;
};

/// With open ground under it, a spot that nothing stands on, and, with a radius, that nothing lies near which is
/// unsafe to walk into.
bool generalSpotClear(SpotSearch& search, const SnappedSpot& drawn) {
    return search.rememberedClear(drawn, [&] {
        if (search.radius <= 0) {
            return !search.tiles.IsOverlapping(drawn.spot, "Anything");
        }
        return !overlapsAtOrAround(drawn.spot, "Anything", "SafeToWalk", search.radius);
    });
}

/// What may not lie within the radius of a spot beside a wall.
constexpr std::string_view kKeptAwayFromWalls[] = {"ObjectReal", "ObjectRealSprite", "ItemImage", "Hole",
                                                   "Water",      "ConveyorBelt"};

/// With open ground under it, a spot with nothing on it, a wall within the radius that is not the level's border, and
/// none of the things that are kept away from walls. What stands on the spot and the first wall near it come from one
/// search of the colliders, and the things kept away from another, where a test of each tag would take one each.
bool nearWallSpotClear(SpotSearch& search, const SnappedSpot& drawn) {
    const Vec2 spot = drawn.spot;
    const float radius = search.radius;
    return search.rememberedClear(drawn, [&] {
        const auto [standing, wall] = firstOverlapsAtAndAround(spot, "Anything", "Wall", radius);
        if (standing || overlapsAnyOf(spot, kKeptAwayFromWalls, radius)) {
            return false;
        }
        return wall && wall->name.find("Border") == std::string::npos;
    });
}

/// The first of up to `kTries` drawn spots on open ground that the colliders leave clear; (0, 0) when none is. The
/// tile goes first: it refuses most spots, and is far cheaper to read than the colliders. The test is a template
/// argument, and the loop is made anew in each search, so that the few lines that every draw takes stay together.
template <auto clear, class Draw>
[[gnu::always_inline]] Vec2 firstClearSpot(SpotSearch& search, Draw draw) {
    int left = kTries;
    while (const std::optional<SnappedSpot> drawn = search.untilOpenGround(draw, left)) {
        if (clear(search, *drawn)) {
            return drawn->spot;
        }
    }
    return {};
}

/// The half-extents of a chunk's box, less a margin.
Vec2 chunkHalfExtents(int chunkShape, int chunkRotate, float awayFromObjectsRadius) {
    const float r = awayFromObjectsRadius * 0.5F;
    constexpr int kDoubleChunk = 5;
    constexpr int kQuadChunk = 6;
    const float whole = LoadLevel::chunkSize - r;
    const float half = LoadLevel::halfChunkSize - r;
    if (chunkShape == kQuadChunk) {
        return {whole, whole};
    }
    if (chunkShape == kDoubleChunk) {
        return chunkRotate == 1 ? Vec2(whole, half) : Vec2(half, whole);
    }
    return {half, half};
}

SnappedSpot chunkDraw(Vec2 chunkPos, int chunkShape, int chunkRotate, float awayFromObjectsRadius) {
    const Vec2 centre = chunkPos - Vec2(kTileSize, kTileSize);
    const Vec2 half = chunkHalfExtents(chunkShape, chunkRotate, awayFromObjectsRadius);
    return snappedTileDraw(centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y);
}

bool searching(const Agent& searcher) {
    if (!searcher.brain || searcher.brain->Goals.empty()) {
        return false;
    }
    const Shared<Goal>& goal = searcher.brain->Goals[0];
    return !goal->SubGoals.empty() && goal->SubGoals[0]->goalName == "Search";
}

bool insideMinorDanger(TileInfo& tiles, Vec2 spot) {
    const Ref<Node> hit = tiles.IsOverlapping(spot, "Danger");
    const Ref<Danger> danger = hit ? hit->get<Danger>() : Ref<Danger>();
    return danger && danger->dangerType == "Minor";
}

/// The wander rules of a tile: its kind for the goal, its owner and its walls.
bool wanderTileFits(TileInfo& tiles, const Agent& searcher, const Shared<TileData>& tile, goalType code,
                    bool wanderInOwnedProperty) {
    const bool swimming = code == goalType::Swim;
    if (tile->hole || (tile->water && !swimming) || tile->conveyorBelt || tile->solidObject) {
        return false;
    }
    if (tile->dangerousToWalk && !(tile->spillOoze && searcher.preventStatusEffects)) {
        return false;
    }
    if (code == goalType::IceSkate && !tile->ice) {
        return false;
    }
    if (swimming && (!tile->water || tile->waterEdge || tile->waterRealID != searcher.swimWaterID)) {
        return false;
    }
    const int home = searcher.startingChunk();
    if (tile->owner == kSharedOwner && (searcher.ownerID == 0 || tile->chunkID != home)) {
        return false;
    }
    const bool othersGround = tile->owner >= 1 && tile->owner != kSharedOwner && tile->owner != searcher.ownerID;
    if (othersGround && !wanderInOwnedProperty) {
        return false;
    }
    if (wanderInOwnedProperty && tile->chunkID != home) {
        return false;
    }
    if (tile->owner == searcher.ownerID && tile->owner != 0 && tile->chunkID != home) {
        return false;
    }
    if (tile->owner != 0 && tile->owner != kSharedOwner && searcher.haunted) {
        return false;
    }
    if (tiles.DifferentLockdownZones(tile, searcher.curTileData)) {
        return false;
    }
    if (tile->prison >= 1 && (tile->prison != searcher.prisoner || tile->chunkID != home)) {
        return false;
    }
    return tile->wallMaterial == wallMaterialType::None;
}

bool isFriendly(relStatus relation) {
    return relation == relStatus::Aligned || relation == relStatus::Loyal || relation == relStatus::Friendly;
}

}  // namespace

SpotMemo::SpotMemo() {
    ++spotMemory.openMemos;
    spotMemory.sideNow = memoSide();
}

SpotMemo::~SpotMemo() {
    if (--spotMemory.openMemos == 0) {
        spotMemory.ahead.queued = 0;
    }
}

Vec2 TileInfo::GetFleeLocation(Ref<Agent> fleeingAgent, Vec2 dangerPosition, bool fleeAnywhere) {
    fleeingAgent->SetFinalDestObject({});
    const Agent& agent = *fleeingAgent;
    if (fleeAnywhere) {
        return streaming() ? streamingDraw(*this, agent.startingPosition()) : levelDraw(kFleeMargin);
    }
    const Vec2 c = agent.curPosition;
    const Vec2 d = dangerPosition;
    if (streaming()) {
        const auto range = [](float own, float danger) {
            return danger < own ? std::pair{own, own + kStreamingReach} : std::pair{own - kStreamingReach, own};
        };
        const auto [lowX, highX] = range(c.x, d.x);
        const auto [lowY, highY] = range(c.y, d.y);
        return StreamingBoundariesTest(lowX, highX, lowY, highY);
    }
    const float far = levelSide() - kFleeMargin;
    const auto axis = [&](float own, float danger) {
        return danger >= own ? snap(drawBetween(kFleeMargin, danger)) : snap(drawBetween(own, far));
    };
    const float x = axis(c.x, d.x);
    const float y = axis(c.y, d.y);
    return {x, y};
}

Vec2 TileInfo::FindRandLocation(Ref<Agent> searcher, bool includeOwned, bool canDoDifferentLockdownZones) {
    static_cast<void>(includeOwned);  // owned ground is decided by the tile test alone
    searcher->SetFinalDestObject({});
    const Agent& agent = *searcher;
    for (int i = 0; i < kTries; i++) {
        Vec2 spot;
        if (streaming()) {
            spot = streamingDraw(*this, agent.startingPosition());
            if (spot == Vec2()) {
                continue;
            }
        } else if (gc->levelType == "HomeBase") {
            // The home base's grounds, not snapped to the tiles, so that no place falls just outside them.
            const float x = drawBetween(42, 69);
            const float y = drawBetween(39.5F, 67);
            spot = {x, y};
        } else {
            spot = levelDraw(kMargin);
        }
        if (searcherMayUse(*this, agent, GetTileData(spot), !canDoDifferentLockdownZones) &&
            !IsOverlapping(spot, "Anything", kHalfTileSize) && !IsOverlapping(spot, "Danger2")) {
            return spot;
        }
    }
    return agent.curPosition;
}

Vec2 TileInfo::FindRandLocationGeneral(float awayFromObjectsRadius) {
    const LevelDraws draws(kMargin);
    SpotSearch search(*this, SpotTest::General, awayFromObjectsRadius);
    return firstClearSpot<generalSpotClear>(search, draws);
}

Vec2 TileInfo::FindRandLocationWithinChunk(Vec2 chunkPos, int chunkShape, int chunkRotate,
                                           float awayFromObjectsRadius) {
    SpotSearch search(*this, SpotTest::General, awayFromObjectsRadius);
    return firstClearSpot<generalSpotClear>(
        search, [&] { return chunkDraw(chunkPos, chunkShape, chunkRotate, awayFromObjectsRadius); });
}

Vec2 TileInfo::FindRandLocationNearWall(float awayFromObjectsRadius) {
    const LevelDraws draws(kMargin);
    SpotSearch search(*this, SpotTest::NearWall, awayFromObjectsRadius);
    return firstClearSpot<nearWallSpotClear>(search, draws);
}

Vec2 TileInfo::FindRandLocationNearWallWithinChunk(Vec2 chunkPos, int chunkShape, int chunkRotate,
                                                   float awayFromObjectsRadius) {
    SpotSearch search(*this, SpotTest::NearWall, awayFromObjectsRadius);
    return firstClearSpot<nearWallSpotClear>(
        search, [&] { return chunkDraw(chunkPos, chunkShape, chunkRotate, awayFromObjectsRadius); });
}

Vec2 TileInfo::FindLocationNearLocation(Vec2 pos, Ref<Agent> myAgent, float rangeNear, float rangeFar,
                                        NearLocationOptions options) {
    for (int i = 0; i < kTries; i++) {
        float dx = drawBetween(rangeNear, rangeFar);
        float dy = drawBetween(rangeNear, rangeFar);
        if (gc->percentChance(50)) {
            dx = -dx;
        }
        if (gc->percentChance(50)) {
            dy = -dy;
        }
        const Vec2 spot = pos + Vec2(dx, dy);
        if (IsFreeNearSpot(spot, myAgent, options)) {
            return spot;
        }
    }
    return pos;
}

bool TileInfo::IsFreeNearSpot(Vec2 spot, Ref<Agent> myAgent, NearLocationOptions options) {
    const bool obstacles = options.accountForObstacles;
    const Shared<TileData> tile = GetTileData(spot);
    const bool blocked = tile->hole || tile->water || tile->conveyorBelt ||
                         (tile->dangerousToWalk && !options.dontCareAboutDanger && !tile->spillOoze) ||
                         tile->solidObject ||
                         (tile->wallMaterial != wallMaterialType::None && (obstacles || options.accountForWalls)) ||
                         (obstacles && (IsOverlapping(spot, "Anything") || IsOverlapping(spot, "Danger2")));
    if (blocked) {
        return false;
    }
    bool good = true;
    if (obstacles && myAgent) {
        const bool prisonFits = tile->prison == myAgent->prisoner || tile->prisonOpened;
        const bool seen = myAgent->doorStuck != 0 || myAgent->movement->HasLOSPosition360IncludingObjects(at3(spot));
        good = prisonFits && seen;
    } else if (obstacles) {
        good = !(options.teleporting && IsOverlapping(spot, "Anything", kHalfTileSize));
    } else {
        good = tile->wallMaterial != wallMaterialType::Border && !IsOverlapping(spot, "Hole") &&
               !IsOverlapping(spot, "Water") && !IsOverlapping(spot, "ConveyorBelt");
    }
    if (good && options.notInside) {
        const bool ownedClearFloor = tile->floorMaterial == floorMaterialType::ClearFloor && tile->owner != 0;
        good = !IsIndoors(spot, true) && tile->owner != kOutdoorOwner && !ownedClearFloor;
    }
    return good;
}

Vec2 TileInfo::FindCuriousObjectLocation(Ref<PlayfieldObject> myObject) {
    if (myObject->observeLocation != Vec3()) {
        return myObject->observeLocation.xy();
    }
    return myObject->node()->position().xy();
}

Vec2 TileInfo::FindSearchLocation(Ref<Agent> searcher, Ref<Agent> fugitive) {
    Agent& agent = *searcher;
    if (gc->levelFeeling == "HarmAtIntervals" && !agent.ghost) {
        return FindWanderLocation(searcher, {});
    }
    searcher->SetFinalDestObject({});
    const Shared<Relationship> relation = agent.relationships->GetRelationship(fugitive);
    const float angle = relation->lastSawAngle;
    const Vec2 heading(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad));
    float nearest = kWanderReach;
    float farthest = 10;
    int misses = 0;
    constexpr float kNarrowing = 1.4F;
    constexpr int kMissesAllowed = 3;
    for (int i = 0; i < kTries; i++) {
        const float r = drawBetween(nearest, farthest);
        const Vec2 spot = agent.curPosition + heading * r;
        if (agent.agentHelperTr) {
            agent.agentHelperTr->setPosition(at3(spot));
            agent.agentHelperTr->setRotation(angle - 90);
        }
        if (!searcherMayUse(*this, agent, GetTileData(spot)) || IsOverlapping(spot, "Anything")) {
            continue;
        }
        if (agent.movement->HasLOSPositionNormal(at3(spot))) {
            return spot;
        }
        if (++misses == kMissesAllowed) {
            return relation->lastSawPosition.xy();
        }
        nearest /= kNarrowing;
        farthest /= kNarrowing;
    }
    return agent.curPosition;
}

Vec2 TileInfo::FindWanderLocation(Ref<Agent> searcher, WanderOptions options) {
    searcher->SetFinalDestObject({});
    Agent& agent = *searcher;
    const bool isSearching = searching(agent);
    const goalType code = agent.mostRecentGoalCode;
    const bool indoorsOnly = options.mustStayIndoors || (gc->levelFeeling == "HarmAtIntervals" && !agent.ghost);
    Vec2 centre = agent.curPosition;
    if (agent.startingChunk() != 0) {
        centre = options.customPosition != Vec2() ? options.customPosition : agent.startingPosition();
    }
    constexpr int kTriesPerWidening = 10;
    for (int i = 0; i < kTries; i++) {
        const float w = i <= kTriesPerWidening ? 0 : static_cast<float>((i - 1) / kTriesPerWidening);
        const float reach = kWanderReach + w;
        const Vec2 spot = snappedDraw(keepInLevel(centre.x - reach), keepInLevel(centre.x + reach),
                                      keepInLevel(centre.y - reach), keepInLevel(centre.y + reach));
        if (!wanderTileFits(*this, agent, GetTileData(spot), code, options.wanderInOwnedProperty)) {
            continue;
        }
        const bool blocked = IsOverlapping(spot, "Anything") && code != goalType::Swim;
        if (blocked || (isSearching && insideMinorDanger(*this, spot))) {
            continue;
        }
        const bool special = code == goalType::IceSkate || code == goalType::Swim;
        if (!special && !agent.retreatedIndoors && agent.movement->HasLOSPosition360(at3(spot))) {
            continue;
        }
        if (indoorsOnly && !IsIndoors(spot, true)) {
            continue;
        }
        if (options.mustBeOutdoors && IsIndoors(spot, true)) {
            continue;
        }
        return spot;
    }
    return agent.curPosition;
}

Vec2 TileInfo::FindWanderLocationCop(Ref<Agent> searcher, bool canBeInView) {
    searcher->SetFinalDestObject({});
    Agent& agent = *searcher;
    const Vec2 home = agent.startingPosition();
    constexpr float kOutOfViewDistance = 4;
    for (int i = 0; i < kTries; i++) {
        const Vec2 spot = snappedDraw(keepInLevel(home.x - kWanderReach), keepInLevel(home.x + kWanderReach),
                                      keepInLevel(home.y - kWanderReach), keepInLevel(home.y + kWanderReach));
        const Shared<TileData> tile = GetTileData(spot);
        if (tile->spillOoze && !agent.preventStatusEffects) {
            agent.RetreatIndoors();
            return agent.retreatedIndoors ? agent.curPosition : spot;
        }
        const bool bad = tile->hole || tile->water || tile->conveyorBelt ||
                         (tile->dangerousToWalk && !(tile->spillOoze && agent.preventStatusEffects)) ||
                         tile->solidObject || tile->owner >= 1 || tile->prison >= 1 ||
                         DifferentLockdownZones(tile, agent.curTileData) || IsOverlapping(spot, "Anything") ||
                         tile->wallMaterial != wallMaterialType::None;
        if (bad) {
            continue;
        }
        if (canBeInView ? distance(spot, agent.curPosition) >= kOutOfViewDistance
                        : !agent.movement->HasLOSPosition360(at3(spot))) {
            return spot;
        }
    }
    return canBeInView ? agent.curPosition : FindWanderLocationCop(searcher, true);
}

Vec2 TileInfo::FindFleeDangerLocation(Ref<Agent> searcher, Ref<Danger> dangerSource, bool runFar) {
    searcher->SetFinalDestObject({});
    Agent& agent = *searcher;
    Vec2 best = runFar ? agent.curPosition : Vec2();
    // The zone fled from itself: its owner may hold several, and keeps only one of them as its own.
    const Ref<Danger> danger = dangerSource;
    Vec2 dangerPos;
    float keepAway = 0;
    if (danger) {
        dangerPos = danger->node()->position().xy();
        constexpr float kSpookedReach = 30;
        constexpr float kDangerReach = 10;
        if (danger->dangerSizeCode == dangerSizeType::Spooked) {
            keepAway = kSpookedReach;
        } else if (danger->dangerType != "ReallyMinor") {
            keepAway = kDangerReach;
        } else {
            keepAway = danger->dangerRadius / 2;
        }
    }
    constexpr float kFarEnough = 30;
    constexpr int kNearDrawsFirst = 20;
    for (int i = 0; i < kTries; i++) {
        Vec2 spot;
        if (!danger || runFar) {
            spot = streaming() ? streamingDraw(*this, agent.startingPosition()) : levelDraw(kFleeMargin);
        } else {
            spot = GetFleeLocation(searcher, dangerPos, i >= kNearDrawsFirst);
        }
        if (streaming() && spot == Vec2()) {
            continue;
        }
        if (!searcherMayUse(*this, agent, GetTileData(spot)) || IsOverlapping(spot, "Anything")) {
            continue;
        }
        const float away = distance(spot, agent.curPosition);
        if (runFar && away < kFarEnough) {
            continue;
        }
        if (danger && !danger->usingBox && distance(spot, dangerPos) <= keepAway) {
            continue;
        }
        const bool better = runFar ? away >= distance(best, agent.curPosition)
                                   : best == Vec2() || away < distance(best, agent.curPosition);
        if (better) {
            best = spot;
        }
    }
    return best == Vec2() ? FindRandLocation(searcher) : best;
}

Vec2 TileInfo::FindFleeAgentLocation(Ref<Agent> searcher, Ref<Agent> pursuer) {
    searcher->SetFinalDestObject({});
    const Agent& agent = *searcher;
    const Vec2 chaser = pursuer->curPosition;
    constexpr float kLeastGap = 6;
    constexpr int kNearDrawsFirst = 20;
    for (int i = 0; i < kTries; i++) {
        const Vec2 spot = GetFleeLocation(searcher, chaser, i >= kNearDrawsFirst);
        if (!searcherMayUse(*this, agent, GetTileData(spot)) || IsOverlapping(spot, "Anything")) {
            continue;
        }
        const float gap = distance(spot, chaser);
        if (gap >= kLeastGap && gap >= distance(agent.curPosition, chaser)) {
            return spot;
        }
    }
    return FindRandLocation(searcher);
}

Vec2 TileInfo::FindSafeIndoorChunk(Ref<Agent> searcher, int thisTry) {
    const Agent& agent = *searcher;
    constexpr int kSafeTries = 100;
    constexpr float kNearHome = 20;
    constexpr float kNearChunk = 4;
    constexpr int kAnyOwner = 2;
    for (int i = 0; i < kSafeTries; i++) {
        Vec2 low(kMargin, kMargin);
        Vec2 high(levelSide() - kMargin, levelSide() - kMargin);
        if (thisTry == 1) {
            low = agent.startingPosition() - Vec2(kNearHome, kNearHome);
            high = agent.startingPosition() + Vec2(kNearHome, kNearHome);
        } else if (thisTry == 0 && agent.hasStartingChunkReal && agent.startingChunkReal) {
            const Vec2 chunk = agent.startingChunkReal->node()->position().xy();
            low = chunk - Vec2(kNearChunk, kNearChunk);
            high = chunk + Vec2(kNearChunk, kNearChunk);
        }
        const Vec2 spot = snappedDraw(keepInLevel(low.x), keepInLevel(high.x), keepInLevel(low.y), keepInLevel(high.y));
        const Shared<TileData> tile = GetTileData(spot);
        if (!IsIndoors(spot, false) || DifferentLockdownZones(tile, agent.curTileData)) {
            continue;
        }
        int objecting = 0;
        Ref<Agent> welcoming;
        for (int j = 0; j < gc->agentList.size(); j++) {
            const Ref<Agent> owner = gc->agentList[j];
            if (!owner || owner->dead() || owner->ownerID == 0 || owner->startingChunk() != tile->chunkID) {
                continue;
            }
            const bool guards = owner->oma && owner->oma->modProtectsProperty() != 0;
            const bool objects = thisTry <= kAnyOwner && guards &&
                                 !(owner->relationships && isFriendly(owner->relationships->GetRelCode(searcher)));
            if (!objects) {
                welcoming = owner;
                break;
            }
            objecting++;
        }
        if (objecting == 0 && loadLevel) {
            for (const Ref<Chunk>& chunk : loadLevel->levelChunks) {
                if (chunk && chunk->chunkID == tile->chunkID) {
                    return chunk->node()->position().xy();
                }
            }
        }
        if (welcoming) {
            return welcoming->startingPosition();
        }
    }
    return {};
}

}  // namespace gorvanth
