// Starting fires: whether one may start, who is blamed and alarmed, and what keeps agents away from it.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/paths/path_area.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "net/object_mult_object.h"
#include "weapons/fire.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Turns a request to burn a thing or a patch of ground into a configured Fire. The short SpawnFire
// overloads feed the long one, which refuses before taking a Fire from the prefab if this machine
// may not start it or the target cannot burn. The order after that matters: setBurningObject links
// the target, raiseAlarm uses that link to turn firefighters hostile, findChunk links the chunk,
// and keepAgentsAway reads the chunk to place danger zones or block paths. The Fuel worked out at
// the start steers all of these but the chunk lookup. Callers get an empty Ref when no fire was
// made.
constexpr int kOilFireRounds = 2;
constexpr int kBurningGroundTag = 1;
constexpr float kDropOnAgent = 0.1f;
constexpr float kChunkOnFireSeconds = 10000;

enum class Fuel { Floor, Wall, Object, Item, Agent, Other };

// An empty Ref means bare ground. The rest are told apart by the node's tag, and a tag not named
// here becomes Other, which can burn but is not parented, marked as burnt or reported to
// firefighters.
Fuel fuelOf(Ref<Node> burningObject) {
    if (!burningObject) {
        return Fuel::Floor;
    }
    const std::string& tag = burningObject->tag;
    if (tag == "Wall") {
        return Fuel::Wall;
    }
    if (tag == "ObjectReal") {
        return Fuel::Object;
    }
    if (tag == "Item") {
        return Fuel::Item;
    }
    return tag == "Agent" ? Fuel::Agent : Fuel::Other;
}

// The second test is needed because a fire on an agent does not sit at the agent's exact position:
// scorchAgent lowers it by 0.1, so an agent at y 5 has its fire at 4.9. Empty entries in the list
// are passed over.
bool alreadyBurning(Ref<Node> burningObject, Vec3 position) {
    return gc->firesList.any([&](Ref<Fire> fire) {
        return fire &&
               (fire->node()->position() == position || (burningObject && fire->burningObject == burningObject));
    });
}

/// An object with a hearth of its own lights that instead.
bool catchesFire(Ref<Node> burningObject, Fuel fuel, Vec3 position) {
    if (fuel == Fuel::Wall && gc->tileInfo->GetTileData(position)->wallMaterial != wallMaterialType::Wood) {
        return false;
    }
    if (fuel == Fuel::Object) {
        const Ref<ObjectReal> object = burningObject->get<ObjectReal>();
        // Tested ahead of fireProof, so an object that is both still lights its own fire.
        if (object->canStartFireInObject) {
            object->StartFireInObject();
            return false;
        }
        if (object->fireProof()) {
            return false;
        }
    }
    return !alreadyBurning(burningObject, position);
}

// For objects, items and agents only. setBurningObject has already told the fire about the thing;
// here the thing learns about the fire, so the link runs both ways.
void markAsBurning(Ref<Fire> fire, Fuel fuel) {
    const Ref<PlayfieldObject> thing = fire->burningObject->get<PlayfieldObject>();
    if (fuel == Fuel::Item) {
        fire->itemFire = true;
        fire->node()->setLayer(Layer::Object);
    }
    thing->fire = fire;
    if (thing->objectMultObject) {
        thing->objectMultObject->setOnFire(true);
        if (const Ref<ObjectReal> object = thing.as<ObjectReal>(); object && object->objectAgent) {
            object->objectAgent->onFireServer = true;
        }
    }
    // SpawnWreckage reads this flag to tint the pieces that come off the thing, unless the thing
    // is an agent.
    thing->burnt = true;
    if (fuel == Fuel::Agent) {
        thing->objectSprite->agentColorDirty = true;
    }
    fire->setBurningObjectID(thing->objectNetID);
}

void setBurningObject(Ref<Fire> fire, Ref<Node> burningObject, Fuel fuel) {
    fire->burningObject = burningObject;
    // Set before the early return, because a reused Fire could still hold the owner and chunk of a
    // wall it burned earlier. The value -1 stands for no wall.
    fire->wallOwner = -1;
    fire->wallStartingChunk = -1;
    if (fuel == Fuel::Floor) {
        return;
    }
    if (fuel == Fuel::Wall) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(burningObject->position());
        fire->wallOwner = tile->owner;
        fire->wallStartingChunk = tile->chunkID;
    }
    fire->hasBurningObject = true;
    fire->DetermineBurningObjectType();
    // Agents and items can move, so the fire hangs on their node and travels with them.
    if (oneOf(fuel, {Fuel::Agent, Fuel::Item})) {
        fire->node()->setParent(burningObject);
    }
    if (oneOf(fuel, {Fuel::Object, Fuel::Item, Fuel::Agent})) {
        markAsBurning(fire, fuel);
    }
}

// An extinguisher or equipped special ability counts only while its count is above 0. The kind of
// ability is not looked at, so the caller has to narrow the agents down to firefighters first.
bool canPutOutFires(Ref<Agent> agent) {
    const Shared<InvItem> extinguisher = agent->inventory->FindItem("FireExtinguisher");
    const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility;
    return (extinguisher && extinguisher->invItemCount > 0) || (ability && ability->invItemCount > 0);
}

/// Firefighters fight a fire by being hostile to the agent that stands for it.
void alarmFirefighters(Ref<Agent> fireAgent, bool (*isFirefighter)(Ref<Agent>)) {
    for (const Ref<Agent> agent : gc->agentList) {
        if (fireAgent && isFirefighter(agent) && canPutOutFires(agent)) {
            agent->brainUpdate->activeNextUpdate = true;
            agent->relationships->SetRel(fireAgent, "Hateful");
            agent->relationships->SetRelHate(fireAgent, Consts::defaultHate);
        }
    }
}

void alarmOverObject(Ref<Fire> fire) {
    const Ref<ObjectReal> object = fire->burningObject->get<ObjectReal>();
    fire->objectReal = object;
    object->fireAgent = fire->agent;
    Ref<Agent> objectAgent = object->objectAgent;
    if (objectAgent) {
        // Resets what everyone felt about an object agent that was already there. It has to come
        // before alarmFirefighters, or the hate set there would go straight back to 0.
        for (const Ref<Agent> agent : gc->agentList) {
            agent->relationships->SetRel(objectAgent, "Neutral");
            agent->relationships->SetRelHate(objectAgent, 0);
        }
    } else {
        objectAgent = object->SpawnObjectAgent();
    }
    alarmFirefighters(objectAgent, [](Ref<Agent> agent) { return agent->firefighter; });
}

void scorchAgent(Ref<Fire> fire) {
    const Ref<Agent> agent = fire->burningObject->get<Agent>();
    fire->node()->setPosition(fire->node()->position() - Vec3{0, kDropOnAgent, 0});
    agent->objectSprite->burnt = true;
    gc->spawnerMain->start(gc->spawnerMain->SetAgentColorDirtyLate(agent));
}

// An object fire alarms through the object's own agent, whatever neverGoOut says. Agent, wall and
// floor fires spawn an agent from the fire instead, and skip it when neverGoOut is set.
void raiseAlarm(Ref<Fire> fire, Fuel fuel, const FireOptions& options) {
    if (fuel == Fuel::Object) {
        alarmOverObject(fire);
    } else if (fuel == Fuel::Agent) {
        scorchAgent(fire);
    } else if (fuel == Fuel::Wall) {
        fire->burningObjectWallGo = fire->burningObject;
    }
    if (oneOf(fuel, {Fuel::Agent, Fuel::Wall, Fuel::Floor}) && !options.neverGoOut) {
        alarmFirefighters(fire->SpawnObjectAgent(!options.oilFire),
                          [](Ref<Agent> agent) { return agent->agentName() == "Firefighter"; });
    }
}

// A chunk already linked to the fire is kept. If the lookup by number finds none, the level's
// staticChunk stands in.
void findChunk(Ref<Fire> fire, Vec2 position) {
    const int chunkID = gc->tileInfo->GetTileData(position)->chunkID;
    fire->setStartingChunk(chunkID);
    if (!fire->startingChunkReal) {
        const Ref<Chunk> chunk = findLevelChunk(chunkID);
        fire->startingChunkReal = chunk ? chunk : gc->loadLevel->staticChunk;
    }
    fire->hasStartingChunkReal = true;
}

void blockPaths(Ref<Fire> fire) {
    const Ref<Node> helper = fire->pathingHelper->node();
    const Ref<PathArea> area = helper->get<PathArea>();
    helper->setActive(true);
    area->setTag = kBurningGroundTag;
    helper->setLayer(Layer::Object);
    area->apply();
    // A route worked out earlier knows nothing of the newly tagged ground, so agents whose pathing
    // is 1 are told to plan again.
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->pathing == 1) {
            agent->pathfindingAI->rePath = true;
        }
    }
}

// The result stays empty if the guarded spawn fails, so test it before use.
Ref<Danger> spawnLocalDanger(Ref<Fire> fire, std::string_view errorMessage) {
    Ref<Danger> danger;
    guarded(errorMessage, fire, [&] { danger = gc->spawnerMain->SpawnDanger(fire, "Major", "Normal"); });
    return danger;
}

// The small zones from spawnLocalDanger have type Major and size Normal, so they do not count here
// and cannot hold back a zone over the whole chunk.
bool chunkHasFireDanger(int chunkID) {
    return gc->dangerList.any([chunkID](Ref<Danger> danger) {
        return danger->dangerType == "Fire" && danger->dangerSize == "ChunkSize" && danger->startingChunk == chunkID;
    });
}

/// Tells the chunk's people to get out. True when this fire carries the zone over the whole chunk.
bool evacuateChunk(Ref<Fire> fire) {
    const Ref<Chunk> chunk = fire->startingChunkReal;
    // One zone serves all fires in a chunk: a second fire finds the first one's zone and adds
    // none, but it still sets getOut and the agents' fireChunkTime.
    bool wantsChunkDanger = chunk && !chunkHasFireDanger(fire->startingChunk());
    // Something is always burning in these, and work goes on.
    if (chunk && oneOf(chunk->description, {"Factory", "Hideout"})) {
        spawnLocalDanger(fire, "Fire SpawnDanger Error 4: ");
        wantsChunkDanger = false;
    }
    fire->getOut = true;
    for (const Ref<Agent> agent : gc->agentList) {
        // Chunk number 0 is left out, so agents who share it with the fire are not treated as
        // being in a burning chunk.
        if (fire->startingChunk() != 0 && agent->startingChunk() == fire->startingChunk()) {
            agent->fireChunkTime = kChunkOnFireSeconds;
        }
    }
    if (wantsChunkDanger) {
        guarded("Fire SpawnDanger Error 5: ", fire, [&] {
            if (const Ref<Danger> danger = gc->spawnerMain->SpawnDanger(fire, "Fire", "ChunkSize")) {
                // The fire may burn in a corner, so the zone is moved to the chunk's own position.
                moveDanger(danger, chunk->node()->position());
                fire->danger = danger;
            }
        });
    }
    return wantsChunkDanger;
}

/// True when the fire carries the zone over its whole chunk.
bool keepAgentsAway(Ref<Fire> fire, Fuel fuel, bool oilFire) {
    if (fuel == Fuel::Item) {
        return false;
    }
    if (fuel == Fuel::Agent) {
        spawnLocalDanger(fire, "Fire SpawnDanger Error 3: ");
        return false;
    }
    if (fuel != Fuel::Floor) {
        return evacuateChunk(fire);
    }
    // The order of these tests decides. A floor fire without a source only blocks paths, even when
    // oilFire is set. With a source, oil blocks paths and also evacuates when indoors, a
    // FlameGrate gets no zone but may not spread, and the rest get a small zone with noFlee set.
    if (!fire->sourceObject) {
        guarded("Fire SpawnDanger Error 2: ", fire, [&] { blockPaths(fire); });
    } else if (oilFire) {
        blockPaths(fire);
        return gc->tileInfo->IsIndoors(fire->node()->position()) && evacuateChunk(fire);
    } else if (fire->sourceObject->objectName() == "FlameGrate") {
        fire->canSpread = false;
    } else if (const Ref<Danger> danger = spawnLocalDanger(fire, "Fire SpawnDanger Error 1: ")) {
        danger->noFlee = true;
    }
    return false;
}

}  // namespace

Ref<Fire> SpawnerMain::SpawnFire(Ref<PlayfieldObject> sourceObject, Ref<Node> burningObject) {
    return SpawnFire(sourceObject, burningObject, {}, false);
}

// noObject is true on this route, so these fires make no noise.
Ref<Fire> SpawnerMain::SpawnFire(Ref<PlayfieldObject> sourceObject, Vec3 firePos, FireOptions options) {
    return SpawnFire(sourceObject, {}, firePos, true, options);
}

Ref<Fire> SpawnerMain::SpawnFire(Ref<PlayfieldObject> sourceObject, Ref<Node> burningObject, Vec3 firePos,
                                 bool noObject, FireOptions options) {
    const Ref<Agent> culprit = FindSourceAgent(sourceObject);
    // Without the server role, only the machine whose local player is to blame passes the request
    // on, so one fire does not bring a request from each client. The caller gets an empty Ref
    // either way.
    if (!gc->serverPlayer && !options.spawnOnClients) {
        if (culprit && culprit->localPlayer) {
            gc->playerAgent->objectMult->SpawnFire({}, culprit, firePos, burningObject, noObject, options.oilFire,
                                                   options.neverGoOut);
        }
        return {};
    }
    const Fuel fuel = fuelOf(burningObject);
    const Vec3 target = burningObject ? burningObject->position() : firePos;
    // catchesFire stands last so that, while the level is changing or not yet set up, it cannot
    // light an object's own fire.
    if (gc->levelTransitioning || !gc->loadLevel->startedSetupMore || !catchesFire(burningObject, fuel, target)) {
        return {};
    }

    const Vec3 spot{target, kHazardDepth};
    const Ref<Fire> fire = take<Fire>(firePrefab, spot, fireTransform);
    // Its last bearer may have grown or shrunk while it burned.
    fire->node()->setLocalScale({1, 1, 1});
    fire->DoEnable();
    fire->agent = culprit;
    fire->hasAgent = static_cast<bool>(culprit);
    fire->fireNetID = options.fireNetID;
    fire->sourceObject = sourceObject;
    setBurningObject(fire, burningObject, fuel);
    raiseAlarm(fire, fuel, options);

    fire->setFireParticlesPosition(sourceObject ? sourceObject->node()->position() : firePos);
    fire->SetParticlesAndLight();
    fire->noObject = noObject;
    if (sourceObject) {
        fire->ownCheckWallHelper = sourceObject->node();
    }
    findChunk(fire, target);
    if (options.oilFire) {
        fire->oilFireTime = kOilFireRounds;
    }
    fire->neverGoOut = options.neverGoOut;
    // Must follow findChunk, since evacuateChunk reads the chunk number and link stored there.
    fire->hasStartingChunkReal = keepAgentsAway(fire, fuel, options.oilFire);

    if (!noObject) {
        SpawnNoise(spot, 1, {}, "", {.searchAgentSource = culprit});
    }
    // Runs only for a fire on a thing other than an item, and only with somebody to blame.
    if (!fire->itemFire && burningObject && culprit) {
        fire->start(fire->DoOwnChecks());
    }
    start(SetFireAngleLate(fire));
    // Announced once the fields above are filled in, so the fire does not go out half set up.
    if (hostingOnline()) {
        NetworkServer::Spawn(fire->node());
    }
    return fire;
}

// The second reset, one frame later, undoes any turn made in between. The fire may be gone by
// then, hence the test.
Routine SpawnerMain::SetFireAngleLate(Ref<Fire> fire) {
    fire->node()->setRotation(0);
    co_await nextFrame();
    if (fire) {
        fire->node()->setRotation(0);
    }
}

}  // namespace gorvanth
