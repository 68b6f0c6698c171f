// Where the mayor spends the evening, and who guards him there.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/population/population.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "world/tiles/event_trigger_floor.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Picks how the mayor spends the evening from the chunks that the level has, then places him and
// his guards to suit. The choice is a row of kPastimes, and findPlaceFor turns it into an object
// on the map. If there is such an object, settleMayor puts him there and placeBodyguards surrounds
// him indoors. Otherwise placeWanderingMayor sends him through the streets with an escort. He must
// stand before his guards do, since their spots, chunk and gang come from him.
constexpr int kSpotTries = 300;
constexpr int kBodyguards = 5;
constexpr int kInattentiveGuards = 3;
constexpr int kHouseOwner = 1;

/// His place is a piece of furniture in that kind of chunk, or a marked spot on the floor.
struct Pastime {
    // The code below also branches on this name, so renaming a pastime means changing settleMayor,
    // placeBodyguards and placeMayor as well.
    std::string_view name;
    std::string_view chunk;
    std::string_view furniture;
    std::string_view trigger;
    const char* goal = nullptr;
    bool drawsOnce = false;  ///< a draw with no effect, which known seeds depend on
};

constexpr Pastime kPastimes[] = {
    {.name = "Sleeping", .chunk = "MayorHouse", .furniture = "Bed", .goal = "Sleep"},
    {.name = "Dancing", .chunk = "DanceClub", .trigger = "MayorDancePosition", .goal = "Dance", .drawsOnce = true},
    {.name = "Drinking", .chunk = "Bar", .furniture = "BarStool"},
    {.name = "WatchingShow", .chunk = "MusicHall", .furniture = "Chair2", .goal = "ListenToJokeNPC"},
    {.name = "WalkingInOffice", .chunk = "MayorOffice", .trigger = "MayorOfficePosition", .goal = "CuriousObject"},
    {.name = "Swimming", .chunk = "Bathhouse", .trigger = "MayorSwimPosition", .goal = "Swim", .drawsOnce = true},
};
// Has neither furniture nor trigger, so findPlaceFor finds nothing for it and placeMayor turns to
// the streets.
constexpr Pastime kWandering = {.name = "Wandering"};

const Pastime& choosePastime(const LoadLevel& level) {
    List<const Pastime*> offered;
    for (const auto chunk : level.levelChunks) {
        for (const Pastime& pastime : kPastimes) {
            if (chunk->description == pastime.chunk) {
                // Adding once gives a pastime one entry however many chunks offer it. Two bars and
                // an office make three entries with the wandering, each with one chance in three.
                offered.addOnce(&pastime);
            }
        }
    }
    // Also keeps the list from being empty, which the draw below relies on.
    offered.add(&kWandering);
    for (const Pastime* pastime : offered) {
        logInfo("Potential Location: {}", pastime->name);
    }
    const Pastime& chosen = *offered[rng::range(0, offered.size())];
    logInfo("CHOSENLOCATION: {}", chosen.name);
    return chosen;
}

// Returns the first match in the object list. Marked floors are judged by their trigger alone,
// furniture by its name and its chunk, so a bed outside the mayor's house does not count. The
// tests for empty text keep a pastime from matching on the field that it leaves blank.
Ref<ObjectReal> findPlaceFor(const Pastime& pastime) {
    return gc->objectRealList.find([&](Ref<ObjectReal> object) {
        if (const auto floor = object.as<EventTriggerFloor>()) {
            return !pastime.trigger.empty() && floor->triggerType() == pastime.trigger;
        }
        return !pastime.furniture.empty() && object->objectName() == pastime.furniture &&
               object->startingChunkRealDescription() == pastime.chunk;
    });
}

// Makes the agent belong to the chunk of `from`. clearHouse and the last loop of placeMayor go by
// these fields, not by where the agent stands.
void copyStartingChunk(Agent& agent, const PlayfieldObject& from) {
    agent.setStartingChunk(from.startingChunk());
    agent.initialStartingChunk = from.startingChunk();
    agent.startingChunkReal = from.startingChunkReal;
    agent.setStartingChunkRealDescription(from.startingChunkRealDescription());
}

Ref<Agent> settleMayor(const Pastime& pastime, const ObjectReal& place) {
    const auto mayor = gc->spawnerMain->SpawnAgent(place.tr->position(), {}, "Mayor");
    copyStartingChunk(*mayor, place);
    mayor->cantBump = true;
    // Drinking names no goal, so there he keeps the one he was spawned with.
    if (pastime.goal) {
        mayor->SetDefaultGoal(pastime.goal);
    }
    if (pastime.name == "Sleeping") {
        mayor->ownerID = kHouseOwner;
    } else if (pastime.name == "WalkingInOffice") {
        mayor->relationships->SetupInterests();
        mayor->ownerID = kHouseOwner;
    } else if (pastime.name == "Swimming") {
        mayor->agentHitboxScript->SetupBodyStrings();
    }
    // Comes before the guards are placed, so taking the draw out would shift the random numbers
    // that their placing uses.
    if (pastime.drawsOnce) {
        rng::range(0, 1);
    }
    return mayor;
}

void clearHouse(Ref<Agent> mayor) {
    for (const auto agent : gc->agentList) {
        if (agent != mayor && !agent->isMayor && agent->startingChunk() == mayor->startingChunk()) {
            agent->DestroyMe(true);
        }
    }
}

// What the bodyguards indoors and the street escort have in common. Goals, owner and gang are left
// to the caller.
Ref<Agent> placeGuard(const LoadLevel& level, Vec2 spot) {
    const auto guard = placeAgent(spot, level.replaceCopWithGangbanger ? "Gangbanger" : "Cop2");
    if (guard) {
        guard->guardingMayor = true;
        guard->modLeashes = 1;
        guard->oma->setMustBeGuilty(true);
    }
    return guard;
}

// Outdoors the first spot found will do. Indoors it must also pass IsIndoors, so the search goes
// on, up to 300 tries, and then gives kNowhere.
Vec2 findSpotByMayor(const Agent& mayor, bool indoors) {
    for (int attempt = 0; attempt < kSpotTries; ++attempt) {
        const Vec2 spot = spotBeside(mayor.tr->position(), !indoors);
        if (spot != kNowhere && (!indoors || gc->tileInfo->IsIndoors(spot))) {
            return spot;
        }
    }
    return kNowhere;
}

void placeBodyguards(const LoadLevel& level, Ref<Agent> mayor, const Pastime& pastime) {
    for (int number = 0; number < kBodyguards; ++number) {
        // A guard who cannot be placed is skipped without another try, so fewer than five may
        // stand there.
        const auto guard = placeGuard(level, findSpotByMayor(*mayor, true));
        if (!guard) {
            continue;
        }
        copyStartingChunk(*guard, *mayor);
        // The dancing, drinking and show-watching mayor's guards keep this goal, with no owner set
        // and no order to follow him. Swimming replaces it below.
        guard->SetDefaultGoal("CuriousObject");
        guard->relationships->SetupInterests();
        if (pastime.name == "WalkingInOffice") {
            guard->ownerID = kHouseOwner;
            guard->SetFollowing(mayor);
        } else if (pastime.name == "Sleeping") {
            guard->ownerID = kHouseOwner;
            guard->oma->setModProtectsProperty(2);
        } else if (pastime.name == "Swimming") {
            guard->SetDefaultGoal("Swim");
            guard->agentHitboxScript->SetupBodyStrings();
            guard->SetFollowing(mayor);
        }
        // Goes by the turn, not by the guards placed: turns 0 to 2 give inattentive ones, and 3
        // and 4 leave modVigilant as it was.
        if (number < kInattentiveGuards) {
            guard->modVigilant = 0;
        }
    }
}

}  // namespace

Routine Population::placeMayor() {
    if (!wanted("Mayor", level_.LevelContainsMayor())) {
        co_return;
    }
    logInfo("Loading Mayor");
    const Pastime& pastime = choosePastime(level_);
    // Nothing is found for the wandering, nor for a chunk that lacks the furniture, such as a bar
    // without a stool. Both end in the street.
    if (const auto place = findPlaceFor(pastime)) {
        const auto mayor = settleMayor(pastime, *place);
        if (pastime.name == "Sleeping") {
            // Must come before the bodyguards, who take over the mayor's chunk and would be
            // cleared out with the others.
            clearHouse(mayor);
        }
        placeBodyguards(level_, mayor, pastime);
    } else {
        co_await placeWanderingMayor();
    }

    // Runs after the placing, so that a mayor and guards settled in his house or office are
    // included.
    for (const auto agent : gc->agentList) {
        if (oneOf(agent->startingChunkRealDescription(), {"MayorHouse", "MayorOffice"})) {
            agent->oma->setMustBeGuilty(true);
        }
    }
}

Routine Population::placeWanderingMayor() {
    // The floor cannot be won without him, so he makes do with the player's side when the streets have no room.
    Vec2 spot = searchStreet(10).last;
    if (spot == kNowhere) {
        spot = spotBeside(gc->playerAgent->tr->position());
    }
    const auto mayor = placeAgent(spot, "Mayor");
    mayor->SetDefaultGoal("WanderFar");
    // Searched once and shared by the whole escort. Without a spot he walks alone, and no gang is
    // made for him.
    const Vec2 escortSpot = findSpotByMayor(*mayor, false);
    if (escortSpot == kNowhere) {
        co_return;
    }

    // Counting up first gives an unused number: from a count of 7, the mayor's gang becomes 8.
    mayor->gang = ++Agent::gangCount;
    mayor->modLeashes = 0;
    reseedAgain(0);
    co_await placeEach(
        rng::range(4, 6),
        [&](int) {
            if (const auto guard = placeGuard(level_, escortSpot)) {
                guard->SetDefaultGoal("WanderFar");
                guard->modVigilant = 0;
                // Matches the escort's walking speed to his top speed.
                guard->specialWalkSpeed = mayor->speedMax;
                joinGang(guard, mayor->gang, true);
            }
        },
        &numObjects_);
}

}  // namespace gorvanth
