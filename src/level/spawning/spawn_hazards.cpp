// Making explosions, gas clouds and falling bombs.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "core/game_controller.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "net/network_server.h"
#include "net/object_mult.h"
#include "platform/alien_fx.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "weapons/melee.h"
#include "world/objects/hazards/bomb_falling.h"
#include "world/objects/hazards/gas_vent.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Takes each hazard from its prefab, enables it and fills in its fields before setting off what
// depends on them. FindSourceAgent names the agent to blame for explosions and for fires; it reads
// the agent that earlier hazards stored, so blame passes down a chain. Gas and bombs also place
// danger zones: gas looks through gc->dangerList to keep to one zone per chunk, while each bomb
// asks for its own. SpawnGas can return an empty Ref, on a client or when a vent's zone fails.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 40;
constexpr float kBombDangerSeconds = 5;

// The size of the zone is not compared, so a Gas danger of any size in the chunk counts.
bool chunkIsGassed(int chunkID) {
    return gc->dangerList.any(
        [chunkID](Ref<Danger> danger) { return danger->dangerType == "Gas" && danger->startingChunk == chunkID; });
}

/// A zone that has no chunk to cover is dropped again.
void coverChunk(Ref<Danger> danger, Ref<Gas> gas) {
    if (gas->startingChunkReal) {
        moveDanger(danger, gas->startingChunkReal->node()->position());
        return;
    }
    logError("Gas SourceObject Error: {} - {} - {}", describe(gas->sourceObject), describe(gas->startingChunkReal),
             describe(danger));
    // If the zone's own DestroyMe fails, its node is destroyed directly, so that a zone without a
    // chunk is not left standing.
    if (!guarded("Error destroying myDanger", [&] { danger->DestroyMe(); })) {
        logError("Destruction Trace - 2914 - {}", describe(danger));
        destroy(danger->node());
    }
}

}  // namespace

// Blame survives several steps: a bullet fired by one agent sets off an explosion, which stores
// that agent, and a fire started by the explosion reads it from there. A source of any other type
// gives an empty Ref.
Ref<Agent> SpawnerMain::FindSourceAgent(Ref<PlayfieldObject> sourceObject) const {
    if (const Ref<Agent> agent = sourceObject.as<Agent>()) {
        return agent;
    }
    if (const Ref<Melee> melee = sourceObject.as<Melee>()) {
        return melee->agent;
    }
    if (const Ref<Bullet> bullet = sourceObject.as<Bullet>()) {
        return bullet->agent;
    }
    if (const Ref<Explosion> explosion = sourceObject.as<Explosion>()) {
        return explosion->agent;
    }
    if (const Ref<Fire> fire = sourceObject.as<Fire>()) {
        return fire->agent;
    }
    if (const Ref<Gas> gas = sourceObject.as<Gas>()) {
        return gas->agent;
    }
    // Wreckage is an item too, but nobody answers for it.
    if (const Ref<Item> item = sourceObject.as<Item>(); item && item->node()->tag == "Item") {
        return item->owner;
    }
    return {};
}

Ref<Explosion> SpawnerMain::SpawnExplosion(Ref<PlayfieldObject> sourceObject, Vec3 explosionPos,
                                           std::string explosionType, ExplosionOptions options) {
    const Ref<Explosion> explosion = take<Explosion>(explosionPrefab, {explosionPos, kHazardDepth}, explosionTransform);
    explosion->DoEnable();
    // Hack is not kept as a type of its own: it becomes Normal with noAngerOnHit set, so later
    // code must test the flag and not the name.
    explosion->noAngerOnHit = explosionType == "Hack";
    explosion->explosionType = explosion->noAngerOnHit ? "Normal" : explosionType;
    explosion->immediateHit = options.immediateHit;
    // An owner given by the caller wins over the one worked out from the source, and also forces
    // mustSpawnOnClients below.
    explosion->agent = options.explosionOwner ? options.explosionOwner : FindSourceAgent(sourceObject);
    explosion->sourceObject = sourceObject;
    if (!explosion->realSource && options.realSource) {
        explosion->realSource = options.realSource;
    }
    explosion->explosionNetID = options.explosionNetID;
    explosion->mustSpawnOnClients = options.mustSpawnOnClients || static_cast<bool>(options.explosionOwner);
    if (options.hitMultPlayer) {
        explosion->mustHitOnServer = true;
    }
    gc->alienFX->ExplosionHit({});
    gc->ScreenShake(kShakeSeconds, kShakeStrength, explosionPos, {});
    // Comes after the type, agent, source and flags are stored, so setup code can rely on them.
    explosion->SetupExplosion();
    return explosion;
}

// Past the client branch, sourceObject must not be empty, because its position and chunk are read
// without a test. The contents need at least one entry, since the first one picks the effect.
// Unlike fires and explosions, gas takes its agent from the caller and does not work it out from
// the source.
Ref<Gas> SpawnerMain::SpawnGas(Ref<PlayfieldObject> sourceObject, Vec3 gasPos, List<std::string> contents,
                               Ref<Agent> myAgent, bool spawnOnClients) {
    if (!gc->serverPlayer && !spawnOnClients) {
        if (myAgent && myAgent->localPlayer) {
            gc->playerAgent->objectMult->SpawnGas({}, sourceObject, gasPos, contents, myAgent);
        }
        return {};
    }
    const Vec3 spot{gasPos, kHazardDepth};
    const Ref<Gas> gas = take<Gas>(gasPrefab, spot, gasTransform);
    gas->DoEnable();
    gas->agent = myAgent;
    gas->contents = contents;
    gas->setGasEffect(contents.first());
    gas->setGasParticlesPosition(sourceObject->tr->position());
    gas->SetParticles();
    gas->sourceObject = sourceObject.as<ObjectReal>();
    gas->setStartingChunk(sourceObject->startingChunk());
    setStartingChunkReal(
        gas, sourceObject->startingChunkReal ? sourceObject->startingChunkReal : gc->loadLevel->staticChunk);

    const Ref<GasVent> vent = sourceObject.as<GasVent>();
    // In a chunk that already has a gas zone the cloud still appears, but without a second zone.
    // If a new zone is needed and cannot be made, gas from a vent is withdrawn while other gas
    // stays.
    if (!chunkIsGassed(sourceObject->startingChunk())) {
        if (const Ref<Danger> danger = SpawnDanger(gas, "Gas", "ChunkSize")) {
            coverChunk(danger, gas);
        } else if (vent) {
            gas->DestroyMe(true);
            return {};
        }
    }
    SpawnNoise(spot, 1, {}, "", {.searchAgentSource = gas->agent});
    // Emptied only after the withdrawal above is ruled out, so a vent whose gas was taken back
    // keeps its contents.
    if (vent) {
        vent->contents.clear();
    }
    if (hostingOnline()) {
        NetworkServer::Spawn(gas->node());
    }
    return gas;
}

Ref<BombFalling> SpawnerMain::SpawnBombFalling(Vec3 bombPos, std::string /*bombType*/) {
    const Ref<BombFalling> bomb = take<BombFalling>(bombFallingPrefab, {bombPos, kHazardDepth});
    bomb->DoEnable();
    bomb->node()->setParent(bombsFallingTransform);
    bomb->curPosition = bombPos;
    bomb->setObjectName("BombFalling");

    // The zone outlives the bomb and ends by its own timer, so the bomb must not take it along.
    if (const Ref<Danger> danger = SpawnDanger(bomb, "Major", "Huge")) {
        bomb->danger = {};
        bomb->hasDanger = false;
        moveDanger(danger, bomb->node()->position());
        danger->node()->setParent(gc->dangersNest);
        danger->timer = kBombDangerSeconds;
    }
    if (hostingOnline()) {
        // Clients are sent the position alone, not the bomb's node as with gas.
        gc->playerAgent->objectMult->RpcSpawnBombFalling(bombPos);
    }
    return bomb;
}

}  // namespace gorvanth
