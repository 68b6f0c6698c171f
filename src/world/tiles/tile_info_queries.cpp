/*
 * Answers questions about the ground at a point and spreads what the tiles know onto the things
 * that stand on them. The queries draw on two sources, the tile grid and the physics colliders;
 * the walking tests join both, reading tile data first and asking the colliders last. The passes
 * over a chunk or the level run through the lists of gc, copy owner and prison numbers from tiles
 * to objects and items, and mark the tile overlay. The prison pass also writes agent->prisoner,
 * which the walking tests compare with a tile's prison, so it has to run before they can let a
 * prisoner move about a cell.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include "agents/agent.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/physics.h"
#include "engine/tiles/tile_map.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/streaming/streaming_tile_array.h"
#include "level/streaming/streaming_tilemaps.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"
#include "world/tiles/tile_sites.h"

namespace gorvanth {

namespace {

/// Tags that the pseudo-tags of the overlap tests stand for.
struct TagSet {
    const char* name;
    std::initializer_list<std::string_view> tags;
};

// The sets are nested: SafeToWalk adds Danger, ConveyorBelt and ItemImage to PossibleToWalk, and
// Anything adds Water to SafeToWalk. A new blocking tag usually has to go into several rows. The
// table has static lifetime, which lets TagMatch keep a pointer into it.
const TagSet kTagSets[] = {
    {"Anything", {"Wall", "ObjectReal", "ObjectRealSprite", "Danger", "Hole", "ConveyorBelt", "Water", "ItemImage"}},
    {"PossibleToWalk", {"Wall", "ObjectReal", "ObjectRealSprite", "Hole"}},
    {"SafeToWalk", {"Wall", "ObjectReal", "ObjectRealSprite", "Danger", "Hole", "ConveyorBelt", "ItemImage"}},
};

/// A tag or a pseudo-tag, looked up once for a test that asks it of many colliders.
class TagMatch {
public:
    // "SafeToWalk" finds the third row and sets set_; a plain tag such as "Wall" finds no row,
    // leaves set_ null and is later compared as it stands.
    explicit TagMatch(std::string_view wanted) : wanted_(wanted) {
        for (const TagSet& candidate : kTagSets) {
            if (wanted == candidate.name) {
                set_ = &candidate;
                break;
            }
        }
    }
    // A pseudo-tag matches the members of its set and not its own name: a collider tagged
    // "Anything" would fail a test for "Anything".
    bool operator()(std::string_view tag) const {
        return set_ ? std::ranges::find(set_->tags, tag) != set_->tags.end() : tag == wanted_;
    }

private:
    // A view, not a copy: the caller's string must outlive the matcher. The matchers here are
    // locals that die with the query they serve.
    std::string_view wanted_;
    const TagSet* set_ = nullptr;
};

/// What stands at a point: every collider containing it, or touching the circle when a radius is given.
List<Ref<Collider>> hitsAt(Vec2 pos, float circleRadius = 0) {
    // Exactly zero picks the point test; any other radius goes to the circle test.
    return circleRadius != 0 ? physics::overlapCircle(pos, circleRadius, LayerMask::all(), kHitsAlloc)
                             : physics::overlapPoint(pos, LayerMask::all(), kHitsAlloc);
}

int levelTileIndex(float p, int size) {
    return clamp(toInt((p + kHalfTileSize) / kTileSize), 0, size - 1);
}

/// The floors that count as outdoors.
bool isOutdoorFloor(floorMaterialType material) {
    using enum floorMaterialType;
    return material == DirtFloor || material == Pool || material == Canal || material == CityParkFloor;
}

/// The tile of a position and the first floor map that draws it.
struct IndoorSite {
    // Borrowed from a grid through get(), so it does not keep the tile alive. Use a site at once
    // and do not store it.
    const TileData* tile;
    Ref<TileMap> floors;
    int x;
    int y;
};

// Tries the streamed chunk under the position first and falls back to the level's own grid when
// streaming is off, loading is not complete, no chunk is found or the chunk's maps are gone. The x
// and y returned belong to whichever floor map is returned with them, so the two must not be
// mixed.
IndoorSite indoorSiteOf(TileInfo& tiles, Vec2 pos) {
    if (gc->streamingWorld && gc->loadComplete) {
        const auto index = [](float p) {
            const int i = toInt((p + kHalfTileSize) / kTileSize);
            return p < 0 ? i - 1 : i;
        };
        // Called for its side effect: the chunk it finds is picked up from curStreamingTileArray
        // on the next line. The exchange also empties that member, so a later lookup that finds
        // nothing cannot pick up this chunk by mistake.
        tiles.GetTileArray(index(pos.x), index(pos.y));
        if (const Shared<StreamingTileArray> chunk = std::exchange(tiles.curStreamingTileArray, nullptr)) {
            // The tile array holds its maps weakly, so they can be gone while the array is still
            // there; the lock keeps them alive while they are read.
            const Shared<StreamingTilemaps> maps = chunk->streamingTileMaps.lock();
            if (maps) {
                const int x = tiles.CorrectTile(index(pos.x));
                const int y = tiles.CorrectTile(index(pos.y));
                return {(*chunk->tileArray)(x, y).get(), maps->tilemapFloors, x, y};
            }
        }
    }
    const TileGrid& grid = *tiles.tileArray;
    const int x = levelTileIndex(pos.x, grid.width());
    const int y = levelTileIndex(pos.y, grid.height());
    return {grid(x, y).get(), tiles.tilemapFloors, x, y};
}

void clearPenalty(Ref<Node> marker) {
    // An empty marker, or one without a PathArea, is passed over. The delta must be zeroed before
    // apply(), which would otherwise work with the old penalty.
    if (const Ref<PathArea> area = marker ? marker->get<PathArea>() : Ref<PathArea>()) {
        area->penaltyDelta = 0;
        area->apply();
    }
}

bool inScope(int startingChunk, int chunkID) {
    // A chunkID of 0 stands for the whole level, so the passes that use this test cannot be asked
    // for a chunk numbered 0 alone.
    return chunkID == 0 || startingChunk == chunkID;
}

/// The tiles of the level up to `last` either way, by chunk, each chunk's in the order in which a walk over the level
/// meets them. Marking one owner's ground in a chunk then looks at that chunk alone, where a walk over every tile for
/// each guard and locked door was most of the work. Made when first asked; the chunks of tiles must not change while
/// it is in use.
class GroundByChunk {
public:
    GroundByChunk(TileGrid& grid, int last) : grid_(grid), last_(last) {}

    template <class Visit>
    void forEach(int owner, int chunkID, Visit visit) {
        // The chunk lists are built once, but the owner is read from the tile at each visit, so a
        // change of owner between two calls is seen while a change of chunk is not.
        if (!gathered_) {
            gather();
        }
        // A chunk outside the gathered range has no list. With a lowest chunk of 3 and three
        // lists, 3 to 5 pass and 6 returns here; without the test the index below would run out of
        // the vector.
        if (chunkID < lowestChunk_ || chunkID >= lowestChunk_ + std::ssize(chunks_)) {
            return;
        }
        for (const Vec2i at : chunks_[chunkID - lowestChunk_]) {
            TileData& tile = *grid_(at.x, at.y);
            if (tile.owner == owner) {
                visit(at.x, at.y, tile);
            }
        }
    }

private:
    void gather() {
        // Set before the walk so that a level without tiles, which leaves chunks_ empty, is not
        // walked again on the next call.
        gathered_ = true;
        int highestChunk = INT_MIN;
        lowestChunk_ = INT_MAX;
        for (int x = 0; x <= last_; x++) {
            for (int y = 0; y <= last_; y++) {
                lowestChunk_ = std::min(lowestChunk_, grid_(x, y)->chunkID);
                highestChunk = std::max(highestChunk, grid_(x, y)->chunkID);
            }
        }
        // With a negative last_ the loops never ran and the two bounds still hold their starting
        // values, from which no sensible size could be worked out.
        if (highestChunk < lowestChunk_) {
            return;
        }
        // Casting first makes the subtraction unsigned, so a wide range cannot overflow int, and a
        // negative lowest chunk still comes out right by wrapping: highest 4 and lowest -1 give 5,
        // plus 1 is 6 lists. Numbers in the range that no tile uses get empty lists.
        chunks_.resize(static_cast<std::size_t>(highestChunk) - lowestChunk_ + 1);
        for (int x = 0; x <= last_; x++) {
            for (int y = 0; y <= last_; y++) {
                chunks_[grid_(x, y)->chunkID - lowestChunk_].push_back({x, y});
            }
        }
    }

    TileGrid& grid_;
    // Inclusive on both axes, so the grid must be at least last_ + 1 tiles wide and high.
    int last_;
    bool gathered_ = false;
    // The chunk number that chunks_[0] stands for; subtract it before indexing.
    int lowestChunk_ = 0;
    std::vector<std::vector<Vec2i>> chunks_;
};

/// The spot under an object that says whose ground it stands on.
Vec2 ownerProbe(const ObjectReal& object) {
    const Vec2 p = object.node()->position().xy();
    const std::string& direction = object.direction();
    // The probe drops below the object's position and, for W and E, leans slightly to the side it
    // faces. An object at (5, 3) facing W is probed at (4.98, 2.8), one facing N at (5, 2.84). Any
    // other direction takes the straight drop of 0.2 at the end.
    if (direction == "W") {
        return {p.x - 0.02F, p.y - 0.2F};
    }
    if (direction == "E") {
        return {p.x + 0.02F, p.y - 0.2F};
    }
    if (direction == "N") {
        return {p.x, p.y - 0.16F};
    }
    return {p.x, p.y - 0.2F};
}

}  // namespace

// The order of the tests decides. A third floor layer that is not outdoor ground wins at once,
// even above dirt in the first layer; after that an outdoor first layer says no, and what remains
// depends on whether the floor map draws anything there.
bool TileInfo::IsIndoors(Vec2 pos, bool includeClearFloors) {
    constexpr int kAllIndoors = 2;
    if (gc->levelShape == kAllIndoors) {
        return true;
    }
    const IndoorSite site = indoorSiteOf(*this, pos);
    const TileData& tile = *site.tile;
    if (tile.floorMaterial3 != floorMaterialType::None && !isOutdoorFloor(tile.floorMaterial3)) {
        return true;
    }
    if (isOutdoorFloor(tile.floorMaterial)) {
        return false;
    }
    // No floor map, or a drawn tile below 1, counts as no floor. Such a spot is indoors just when
    // its material is ClearFloor and the caller asked to include those.
    if (!site.floors || site.floors->tile(site.x, site.y) < 1) {
        return includeClearFloors && tile.floorMaterial == floorMaterialType::ClearFloor;
    }
    return true;
}

Ref<Node> TileInfo::IsOverlapping(Vec2 pos, std::string_view myTag, float circleRadius) {
    // Takes a real tag or a pseudo-tag from kTagSets. The tag is tested inside the physics query,
    // which yields the first match or nothing, and nothing becomes an empty Ref.
    const TagMatch matches(myTag);
    const Ref<Collider> hit =
        physics::firstOverlapCircle(pos, circleRadius, LayerMask::all(), kHitsAlloc,
                                    [&](const Collider& collider) { return matches(collider.node()->tag); });
    return hit ? hit->node() : Ref<Node>();
}

bool overlapsAtOrAround(Vec2 pos, std::string_view tagAtPos, std::string_view tagAround, float radius) {
    const TagMatch atPos(tagAtPos);
    const TagMatch around(tagAround);
    // The order of the two predicates matters: the first belongs to the point and the second to
    // the circle. Swapping them would still compile.
    return physics::anyOverlapAtOrAround(
        pos, radius, LayerMask::all(), kHitsAlloc,
        [&](const Collider& collider) { return atPos(collider.node()->tag); },
        [&](const Collider& collider) { return around(collider.node()->tag); });
}

std::pair<Ref<Node>, Ref<Node>> firstOverlapsAtAndAround(Vec2 pos, std::string_view tagAtPos,
                                                         std::string_view tagAround, float radius) {
    const TagMatch atPos(tagAtPos);
    const TagMatch around(tagAround);
    const auto [first, firstAround] = physics::firstOverlapsAtAndAround(
        pos, radius, LayerMask::all(), kHitsAlloc,
        [&](const Collider& collider) { return atPos(collider.node()->tag); },
        [&](const Collider& collider) { return around(collider.node()->tag); });
    // Either half can be empty without the other, so callers have to check them separately.
    return {first ? first->node() : Ref<Node>(), firstAround ? firstAround->node() : Ref<Node>()};
}

// Each of the tests that it stands for looks at the same colliders, the first that touch the circle, and asks whether
// one of them has its tag; so one look that asks for all the tags gives the answer of them all.
bool overlapsAnyOf(Vec2 pos, std::span<const std::string_view> tags, float radius) {
    // Tags are compared literally here: "Anything" would not be widened to its set as TagMatch
    // does. An empty span matches nothing and gives false.
    return static_cast<bool>(physics::firstOverlapCircle(
        pos, radius, LayerMask::all(), kHitsAlloc,
        [&](const Collider& collider) { return std::ranges::find(tags, collider.node()->tag) != tags.end(); }));
}

Ref<Node> TileInfo::IsOverlappingObject(Vec2 pos, std::string_view myTag, std::string_view objectName) {
    for (const Ref<Collider>& hit : hitsAt(pos)) {
        if (hit->node()->tag != myTag) {
            continue;
        }
        const Ref<PlayfieldObject> object = hit->node()->get<PlayfieldObject>();
        // A hit with the right tag but no PlayfieldObject, or with another name, does not end the
        // search. The name "Any" accepts whatever object is found.
        if (object && (objectName == "Any" || object->objectName() == objectName)) {
            return hit->node();
        }
    }
    return {};
}

Ref<Node> TileInfo::IsOverlappingObjectSprite(Vec2 pos, std::string_view myTag, std::string_view objectName) {
    for (const Ref<Collider>& hit : hitsAt(pos)) {
        if (hit->node()->tag != myTag) {
            continue;
        }
        // The name is checked on the object behind the sprite, yet the node returned is the
        // sprite's own. A sprite with no object is passed over.
        const Ref<ObjectSprite> sprite = hit->node()->get<ObjectSprite>();
        const Ref<ObjectReal> object = sprite ? sprite->objectReal : Ref<ObjectReal>();
        if (object && (objectName == "Any" || object->objectName() == objectName)) {
            return hit->node();
        }
    }
    return {};
}

Ref<Node> TileInfo::IsOverlappingObjectMouseBox(Vec2 pos) {
    for (const Ref<Collider>& hit : hitsAt(pos)) {
        if (hit->node()->name != "MouseBox") {
            continue;
        }
        // Climbs from the box itself towards the root and returns the nearest node that carries an
        // ObjectReal, not the box. If the climb ends without one, the next hit is tried.
        for (Ref<Node> node = hit->node(); node; node = node->parent()) {
            if (node->get<ObjectReal>()) {
                return node;
            }
        }
    }
    return {};
}

Ref<Node> TileInfo::IsOverlappingBlocker(Vec2 pos) {
    for (const Ref<Collider>& hit : hitsAt(pos)) {
        const Ref<Node> node = hit->node();
        if (node->tag == "Wall") {
            return node;
        }
        if (node->tag == "ObjectReal") {
            const Ref<PlayfieldObject> object = node->get<PlayfieldObject>();
            // Among objects, just doors and windows block, whether open or shut, since their state
            // is not looked at. The first blocking hit is returned.
            if (object && oneOf(object->objectName(), {"Door", "Window"})) {
                return node;
            }
        }
    }
    return {};
}

bool TileInfo::IsOverlappingBattlingAgent(Vec2 pos) {
    return hitsAt(pos).any(
        [](const Ref<Collider>& hit) { return oneOf(hit->node()->tag, {"Wall", "ObjectReal", "Hole"}); });
}

bool TileInfo::DifferentLockdownZones(Shared<TileData> tileData1, Shared<TileData> tileData2) {
    // Without a lockdown, or when either tile is missing, the answer is false, so an agent with no
    // current tile is not held back by zones.
    return gc->lockdown && tileData1 && tileData2 && tileData1->lockdownZone != tileData2->lockdownZone;
}

bool TileInfo::SafeToWalk(Ref<Agent> myAgent, Vec2 myPos) {
    const Shared<TileData> tile = GetTileData(myPos);
    const Agent& agent = *myAgent;
    if (tile->hole || tile->conveyorBelt) {
        return false;
    }
    // Ooze is the one danger that can be ignored, and then just by an agent with
    // preventStatusEffects set.
    if (tile->dangerousToWalk && !(tile->spillOoze && agent.preventStatusEffects)) {
        return false;
    }
    if (tile->solidObject) {
        return false;
    }
    // Owner numbers mean something within a chunk, so both must agree: an agent with ownerID 3
    // that started in chunk 4 is refused on ground of owner 3 in chunk 5.
    if (tile->owner >= 1 && (tile->owner != agent.ownerID || tile->chunkID != agent.startingChunk())) {
        return false;
    }
    constexpr int kPublicOwner = 88;
    // A haunted agent is refused even its own ground, which the test above let through. Ground of
    // owner 88 is exempt here but still has to pass that earlier test.
    if (tile->owner != 0 && tile->owner != kPublicOwner && agent.haunted) {
        return false;
    }
    if (DifferentLockdownZones(tile, agent.curTileData)) {
        return false;
    }
    if (tile->prison >= 1 && (tile->prison != agent.prisoner || tile->chunkID != agent.startingChunk())) {
        return false;
    }
    if (tile->wallMaterial != wallMaterialType::None) {
        return false;
    }
    // Comes last because it needs a physics query, while the tests above just read fields of the
    // tile.
    return !IsOverlapping(myPos, "SafeToWalk");
}

// Looser than SafeToWalk: ownership and danger are ignored, another's prison is allowed once
// opened, and a destroyed wall no longer blocks, whereas SafeToWalk refuses any tile with a wall
// material.
bool TileInfo::PossibleToWalk(Ref<Agent> myAgent, Vec2 myPos) {
    const Shared<TileData> tile = GetTileData(myPos);
    const Agent& agent = *myAgent;
    const bool otherPrison =
        tile->prison >= 1 && (tile->prison != agent.prisoner || tile->chunkID != agent.startingChunk());
    if (otherPrison && !tile->prisonOpened) {
        return false;
    }
    const bool standingWall = tile->wallMaterial != wallMaterialType::None && !tile->destroyedWall;
    if (DifferentLockdownZones(tile, agent.curTileData) || tile->hole || tile->tracks || tile->conveyorBelt ||
        standingWall) {
        return false;
    }
    // Returns before the collider test, so whatever stands on such a tile does not block.
    if (tile->notRealObject) {
        return true;
    }
    const Ref<Node> hit = IsOverlapping(myPos, "PossibleToWalk");
    if (!hit) {
        return true;
    }
    // The first match alone is judged. A node without an ObjectSprite blocks; a sprite passes if
    // its object has OnFloorCanCommandWalk.
    const Ref<ObjectSprite> sprite = hit->get<ObjectSprite>();
    return sprite && sprite->objectReal && sprite->objectReal->OnFloorCanCommandWalk;
}

Vec2 TileInfo::StreamingBoundariesTest(float xSearchLeft, float xSearchRight, float xSearchDown, float xSearchUp) {
    const float drawnX = rng::range(xSearchLeft, xSearchRight);
    const float drawnY = rng::range(xSearchDown, xSearchUp);
    // Snaps the draw to a multiple of the tile size, cutting towards zero: 7.9 tiles becomes 7.
    // Both draws come before the controller check, so the random sequence moves on by two whatever
    // the outcome.
    const Vec2 point(static_cast<float>(toInt(drawnX / kTileSize)) * kTileSize,
                     static_cast<float>(toInt(drawnY / kTileSize)) * kTileSize);
    if (!gc->streamingWorldController) {
        return {};
    }
    constexpr int kDoubleChunk = 5;
    constexpr int kQuadChunk = 6;
    for (const Ref<Chunk>& chunk : gc->streamingWorldController->chunksLoaded) {
        if (!chunk || !chunk->streamingLoaded2) {
            continue;
        }
        const Vec2 centre = chunk->node()->position().xy() - Vec2(kTileSize, kTileSize);
        Vec2 half(LoadLevel::halfChunkSize, LoadLevel::halfChunkSize);
        // These are half extents, measured from the centre. A quad chunk reaches chunkSize both
        // ways; a double chunk reaches that far along y, or along x when rotated.
        if (chunk->shape == kQuadChunk) {
            half = {LoadLevel::chunkSize, LoadLevel::chunkSize};
        } else if (chunk->shape == kDoubleChunk) {
            half = chunk->chunkRotate != 0 ? Vec2(LoadLevel::chunkSize, LoadLevel::halfChunkSize)
                                           : Vec2(LoadLevel::halfChunkSize, LoadLevel::chunkSize);
        }
        const Vec2 offset = point - centre;
        // The comparison is strict, so a point exactly on a chunk's edge is outside it. A default
        // Vec2 is returned if no loaded chunk holds the point.
        if (std::abs(offset.x) < half.x && std::abs(offset.y) < half.y) {
            return point;
        }
    }
    return {};
}

void TileInfo::DeterminePrivateProperty(int chunkID) {
    TileGrid& grid = *tileArray;
    // The last index to visit, inclusive, and cut to the grid's width. With 16 tiles a chunk and
    // 10 chunks an axis it would be 16 * 10 - 2 = 158.
    const int last =
        std::min(kTilesPerChunk * (loadLevel ? loadLevel->levelSizeAxis : kLevelSizeAxis) - 2, grid.width() - 1);
    GroundByChunk ground(grid, last);

    // Several guards or locked doors of one owner would mark the same ground again, to the same effect.
    List<std::pair<int, int>> claimedByGuards;
    List<std::pair<int, int>> claimedByDoors;

    // One marker can lie under several tiles, so those already cleared are remembered and not
    // applied again.
    List<Ref<Node>> handledPenalties;
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> agent = gc->agentList[i];
        if (!agent || !inScope(agent->startingChunk(), chunkID) || agent->ownerID < 1 || !agent->oma ||
            agent->oma->modProtectsProperty() != 1) {
            continue;
        }
        // Stands after the filter above so that an agent who guards nothing cannot use up the
        // claim. A second guard of owner 2 in chunk 4 is skipped, while one in chunk 5 still marks
        // its ground.
        if (!claimedByGuards.addOnce({agent->ownerID, agent->startingChunk()})) {
            continue;
        }
        // Passes the agent's own chunk, not chunkID, which may be the 0 that means the whole
        // level.
        ground.forEach(agent->ownerID, agent->startingChunk(), [&](int x, int y, TileData& tile) {
            tile.privateProperty = tile.privateProperty2 = agent->ownerID;
            tilemapOverlays->setTile(x, y, 0, 0);
            const Vec2 centre = Vec2(static_cast<float>(x), static_cast<float>(y)) * kTileSize;
            if (const Ref<Node> marker = IsOverlapping(centre, "FloorPenalty")) {
                if (!handledPenalties.contains(marker)) {
                    clearPenalty(marker);
                    handledPenalties.add(marker);
                }
            }
        });
    }

    for (int i = 0; i < gc->objectRealList.size(); i++) {
        const Ref<ObjectReal> object = gc->objectRealList[i];
        if (!object || !inScope(object->startingChunk(), chunkID)) {
            continue;
        }
        const Vec2 probe = ownerProbe(*object);
        const Shared<TileData> under = (*tileArray)(clamp(toInt((probe.x + kHalfTileSize) / kTileSize), 0, last + 1),
                                                    clamp(toInt((probe.y + kHalfTileSize) / kTileSize), 0, last + 1));
        // Must come before the door test below, which reads the owner: an unowned locked door on
        // ground of owner 3 first becomes owner 3's and then marks that owner's tiles.
        if (under->owner >= 1 && object->owner() == 0 && gc->levelType != "HomeBase") {
            object->setOwner(under->owner);
        }
        const Ref<Door> door = object.as<Door>();
        // addOnce is last in the chain so that an unlocked door does not claim the ground ahead of
        // a locked one. Unlike guards, doors leave privateProperty2 and the penalty markers alone.
        if (door && door->objectName() == "Door" && door->locked() &&
            claimedByDoors.addOnce({door->owner(), door->startingChunk()})) {
            ground.forEach(door->owner(), door->startingChunk(), [&](int x, int y, TileData& tile) {
                tile.privateProperty = door->owner();
                tilemapOverlays->setTile(x, y, 0, 0);
            });
        }
    }

    for (int i = 0; i < gc->itemList.size(); i++) {
        const Ref<Item> item = gc->itemList[i];
        if (!item || !inScope(item->startingChunk(), chunkID)) {
            continue;
        }
        const Shared<TileData> under = GetTileData(item->node()->position().xy());
        if (under->owner >= 1 && item->startingOwner == 0 && item->invItem && item->invItem->canHaveStartingOwner) {
            item->startingOwner = under->owner;
        }
    }
}

void TileInfo::DeterminePrisons(int chunkID) {
    const TileGrid& grid = *tileArray;
    // A shift of half a tile picks the nearest tile and a shift of 0 cuts down: at 4.7 tiles the
    // first gives 5 and the second 4.
    const auto tileAt = [&](Vec2 p, float shift) {
        const auto index = [&](float v, int size) { return clamp(toInt((v + shift) / kTileSize), 0, size - 1); };
        return grid(index(p.x, grid.width()), index(p.y, grid.height()));
    };
    for (int i = 0; i < gc->objectRealList.size(); i++) {
        const Ref<ObjectReal> object = gc->objectRealList[i];
        if (!object || object->destroyed() || !inScope(object->startingChunk(), chunkID)) {
            continue;
        }
        const Vec2 position = object->node()->position().xy();
        Shared<TileData> tile = tileAt(position, kHalfTileSize);
        const Ref<Door> door = object.as<Door>();
        const bool lockedDoor = door && door->objectName() == "Door" && door->locked();
        // A locked door may sit between tiles, so if the nearest one has no prison the lookup is
        // repeated without the shift, which can land on the neighbour with the lower index. Its
        // tile is taken just when it has a prison, and the case is logged.
        if (lockedDoor && tile->prison == 0) {
            const Shared<TileData> second = tileAt(position, 0);
            if (second->prison >= 1) {
                logError("Error Set Prison on Second Try: {}", describe(object));
                tile = second;
            }
        }
        if (tile->prison < 1) {
            continue;
        }
        if (lockedDoor) {
            door->prisonDoor = tile->prison;
            if (door->graphUpdateScene) {
                constexpr int kPrisonTag = 5;
                // Both tag fields must be set before apply(), which acts on them.
                door->graphUpdateScene->modifyTag = true;
                door->graphUpdateScene->setTag = kPrisonTag;
                door->graphUpdateScene->apply();
            }
        }
        object->setPrisonObject(tile->prison);
    }
    for (int i = 0; i < gc->itemList.size(); i++) {
        const Ref<Item> item = gc->itemList[i];
        if (item && inScope(item->startingChunk(), chunkID)) {
            const Shared<TileData> tile = tileAt(item->node()->position().xy(), kHalfTileSize);
            if (tile->prison >= 1) {
                item->prisonObject = tile->prison;
            }
        }
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> agent = gc->agentList[i];
        if (agent && inScope(agent->startingChunk(), chunkID)) {
            const Shared<TileData> tile = tileAt(agent->node()->position().xy(), kHalfTileSize);
            if (tile->prison >= 1) {
                // SafeToWalk and PossibleToWalk compare this number with the tile's. It is written
                // for prison tiles alone; an agent elsewhere keeps the value it had.
                agent->prisoner = tile->prison;
            }
        }
    }
    const int last =
        std::min(kTilesPerChunk * (loadLevel ? loadLevel->levelSizeAxis : kLevelSizeAxis) - 2, grid.width() - 1);
    // Runs over the whole level even when chunkID names one chunk.
    for (int x = 0; x <= last; x++) {
        for (int y = 0; y <= last; y++) {
            if (grid(x, y)->prison >= 1) {
                tilemapOverlays->setTile(x, y, 1, 0);
            }
        }
    }
}

void TileInfo::TurnOffLights(int chunkID, bool onlyIndoors) {
    for (int i = 0; i < gc->lightRealsList.size(); i++) {
        const Ref<LightReal> light = gc->lightRealsList[i];
        // Compared directly, not through inScope, so 0 does not mean every chunk here.
        if (!light || light->startingChunk != chunkID) {
            continue;
        }
        if (!onlyIndoors || IsIndoors(light->node()->position().xy(), true)) {
            light->node()->setActive(false);
        }
    }
    // The server of a multiplayer game repeats the call through the player's objectMult and
    // records the chunk in lightsOffList. Without that object neither happens, though the lights
    // here are already off.
    if (gc->serverPlayer && gc->multiplayerMode && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->RpcTurnOffLights(chunkID, onlyIndoors);
        lightsOffList.add(chunkID);
    }
}

void TileInfo::RefreshPenalties(Vec2 nearPosition) {
    constexpr float kReach = 10;
    for (int i = 0; i < gc->floorPenaltiesList.size(); i++) {
        const Ref<Node> marker = gc->floorPenaltiesList[i];
        // Clears the penalty of markers strictly nearer than 10; one at exactly 10 keeps it.
        if (marker && distance(marker->position().xy(), nearPosition) < kReach) {
            clearPenalty(marker);
        }
    }
}

}  // namespace gorvanth
