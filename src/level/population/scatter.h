// Finding free spots in a built level, and the small things that every step of its population does with them.
// The tile grid's searches answer (0, 0) when they find nothing; so does everything here.
#pragma once

#include <functional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

inline constexpr Vec2 kNowhere;

using SpotTest = std::function<bool(Vec2)>;

/// Draws spots until one is good or the tries run out.
struct Scatter {
    float radius = 0;  ///< kept clear of objects
    bool nearWall = false;
    SpotTest rejects;          ///< such a spot is never used
    float awayFromPlayer = 5;  ///< like `prefers`
    SpotTest prefers;          ///< the search goes on without it, but the last try is kept even so
    int tries = 100;

    struct Result {
        Vec2 last;
        bool inTime = false;  ///< a good spot came before the last try

        Vec2 strict() const { return inTime ? last : kNowhere; }
    };

    Result search() const;
    Vec2 find() const { return search().last; }
};

// Tests of a spot
bool nearObject(Vec2 spot, std::string_view objectName, float range);
bool nearWaterOrBridge(Vec2 spot);
/// Within one chunk's width of the chunk, but not in it.
bool inRingAround(const Chunk& chunk, Vec2 spot);
float distanceToPlayer(Vec2 spot);
/// Out of reach of the players who arrive by it. A floor may lack the elevator.
bool farFromElevator(Ref<Elevator> elevator, Vec2 spot);

/// Out in the street, and no nearer to the player than this.
Scatter::Result searchStreet(float awayFromPlayer, int tries = 300);
/// Free ground within two tiles; `spot` itself when there is none.
Vec2 spotBeside(Vec2 spot, bool notInside = true);
/// The first member of a group finds the group's `anchor`; the others stand around it.
Vec2 spotInGroup(int member, Vec2& anchor);

// Both spawn nothing at kNowhere.
Ref<ObjectReal> placeObject(Vec2 spot, std::string kind);
/// Faces a random way.
Ref<Agent> placeAgent(Vec2 spot, std::string type, Ref<PlayfieldObject> source = {});

/// Lists the newcomer with every member of its gang, itself included.
void joinGang(Ref<Agent> member, int gang, bool aligned);

}  // namespace gorvanth
