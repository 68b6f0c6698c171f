#include "level/population/scatter.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/chunk.h"
#include "level/elevator.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// Where the things of one kind stood when a search first asked about them.
struct KindPlaces {
    std::string kind;
    std::vector<Vec2> places;
};

/// A search tries up to hundreds of spots against the same few kinds, and nothing moves while it runs; so each kind
/// is picked out of the level's whole list once a search, and every try reads only the places of that kind.
struct SearchObjects {
    int openSearches = 0;
    std::vector<KindPlaces> kinds;
};

SearchObjects searchObjects;

/// Opened for the length of one search; the last to close forgets the places.
struct SearchScope {
    SearchScope() { ++searchObjects.openSearches; }
    ~SearchScope() {
        if (--searchObjects.openSearches == 0) {
            searchObjects.kinds.clear();
        }
    }
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;
};

const std::vector<Vec2>& placesOfKind(std::string_view kind) {
    for (const KindPlaces& known : searchObjects.kinds) {
        if (known.kind == kind) {
            return known.places;
        }
    }
    KindPlaces& added = searchObjects.kinds.emplace_back(KindPlaces{std::string(kind), {}});
    for (const Ref<ObjectReal>& object : gc->objectRealList.items()) {
        if (object->objectName() == kind) {
            added.places.push_back(object->tr->position());
        }
    }
    return added.places;
}

}  // namespace

Scatter::Result Scatter::search() const {
    // The tests of the spot below only look, so the floor stays as it is for the whole search.
    const SpotMemo memo;
    const SearchScope objects;
    Vec2 spot;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        spot =
            nearWall ? gc->tileInfo->FindRandLocationNearWall(radius) : gc->tileInfo->FindRandLocationGeneral(radius);
        if (spot != kNowhere && rejects && rejects(spot)) {
            spot = kNowhere;
        }
        if (spot != kNowhere && distanceToPlayer(spot) >= awayFromPlayer && (!prefers || prefers(spot))) {
            return {spot, attempt < tries};
        }
    }
    return {spot, false};
}

bool nearObject(Vec2 spot, std::string_view objectName, float range) {
    if (searchObjects.openSearches > 0) {
        return std::ranges::any_of(placesOfKind(objectName), [&](Vec2 place) { return distance(place, spot) < range; });
    }
    // Where a thing stands is quicker to read than its name, and rules out most things.
    return gc->objectRealList.any([&](Ref<ObjectReal> object) {
        return distance(object->tr->position(), spot) < range && object->objectName() == objectName;
    });
}

bool nearWaterOrBridge(Vec2 spot) {
    return gc->tileInfo->WaterNearby(spot) || gc->tileInfo->IceNearby(spot) || gc->tileInfo->BridgeNearby(spot);
}

bool inRingAround(const Chunk& chunk, Vec2 spot) {
    constexpr float kWidth = LoadLevel::chunkSize;
    const bool withinRing = spot.x > chunk.chunkEdgeW - kWidth && spot.x < chunk.chunkEdgeE + kWidth &&
                            spot.y > chunk.chunkEdgeS - kWidth && spot.y < chunk.chunkEdgeN + kWidth;
    const bool outsideChunk = spot.x > chunk.chunkEdgeE || spot.x < chunk.chunkEdgeW || spot.y > chunk.chunkEdgeN ||
                              spot.y < chunk.chunkEdgeS;
    return withinRing && outsideChunk;
}

float distanceToPlayer(Vec2 spot) {
    return distance(gc->playerAgent->tr->position(), spot);
}

bool farFromElevator(Ref<Elevator> elevator, Vec2 spot) {
    return !elevator || distance(elevator->tr->position(), spot) >= 20;
}

Scatter::Result searchStreet(float awayFromPlayer, int tries) {
    return Scatter{.radius = kHalfTileSize, .awayFromPlayer = awayFromPlayer, .tries = tries}.search();
}

Vec2 spotBeside(Vec2 spot, bool notInside) {
    return gc->tileInfo->FindLocationNearLocation(spot, {}, kHalfTileSize, 2 * kTileSize,
                                                  {.accountForObstacles = true, .notInside = notInside});
}

Vec2 spotInGroup(int member, Vec2& anchor) {
    if (member > 0) {
        return spotBeside(anchor);
    }
    const Scatter::Result found = searchStreet(20);
    anchor = found.last;
    return found.strict();
}

Ref<ObjectReal> placeObject(Vec2 spot, std::string kind) {
    return spot == kNowhere ? Ref<ObjectReal>() : gc->spawnerMain->spawnObjectReal(spot, {}, std::move(kind));
}

Ref<Agent> placeAgent(Vec2 spot, std::string type, Ref<PlayfieldObject> source) {
    if (spot == kNowhere) {
        return {};
    }
    const auto agent = gc->spawnerMain->SpawnAgent(spot, source, std::move(type));
    if (agent) {
        agent->movement->RotateToAngleTransform(static_cast<float>(rng::range(0, 360)));
    }
    return agent;
}

void joinGang(Ref<Agent> member, int gang, bool aligned) {
    member->gang = gang;
    for (const auto other : gc->agentList) {
        if (other->gang != gang) {
            continue;
        }
        if (aligned) {
            member->relationships->SetRelInitial(other, "Aligned");
            other->relationships->SetRelInitial(member, "Aligned");
        }
        other->gangMembers.addOnce(member);
        member->gangMembers.addOnce(other);
    }
}

}  // namespace gorvanth
