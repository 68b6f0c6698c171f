// A fire's life: enabling, what it burns and who it touches, the frame that counts its time down, spreading to its
// neighbours and along oil, and its end, which destroys what it burned unless it was put out.
#include "weapons/fire.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/light_temp.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "level/spawning/particle_effects.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_fire.h"
#include "net/object_mult_object.h"
#include "net/object_mult_playfield.h"
#include "progression/stats.h"
#include "quests/quests.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// The clock's value at the start and after each refill. Refills come at kSpreadAt, so one extra
// round adds about five seconds: with oilFireTime 2 a fire burns 5 + 5 + 10 = 20 seconds.
constexpr float kBurnSeconds = 10;
constexpr float kSpreadAt = 5;
constexpr float kOilSpreadSeconds = 0.25f;
constexpr int kBaseDamage = 10;
// Compared with > before a fire spreads, so a fire of generation 5 still lights others. Those get
// generation 6 and light none through FireSpread.
constexpr int kLastGeneration = 5;
constexpr int kContactsToGoOut = 2;
constexpr float kTouchKnockBack = 75;
constexpr float kRecentlyHitSeconds = 0.5f;
constexpr float kOwnCheckEvery = 0.4f;
constexpr float kBelowBurner = 0.1f;
constexpr float kFadeSeconds = 1;
constexpr float kChunkFireTime = 15;
constexpr float kTile = 0.64f;

}  // namespace

// Replicated state

std::uint32_t Fire::burningObjectID() const {
    // This and the accessors below keep no copy in Fire. They go straight to the ObjectMultFire
    // component, so none of them may be called before onCreate has fetched it.
    return objectMultFire->burningObjectID();
}

void Fire::setBurningObjectID(std::uint32_t value) {
    objectMultFire->NetworkburningObjectID(value);
}

bool Fire::destroying() const {
    return objectMultFire->destroying();
}

void Fire::setDestroying(bool value) {
    objectMultFire->Networkdestroying(value);
}

int Fire::timesDamaged() const {
    return objectMultFire->timesDamaged();
}

void Fire::setTimesDamaged(int value) {
    objectMultFire->NetworktimesDamaged(value);
}

Vec3 Fire::fireParticlesPosition() const {
    return objectMultFire->fireParticlesPosition();
}

void Fire::setFireParticlesPosition(Vec3 value) {
    objectMultFire->NetworkfireParticlesPosition(value);
}

// Creation and enabling

void Fire::onCreate() {
    objectMultFire = get<ObjectMultFire>();
    PlayfieldObject::onCreate();
    playfieldObjectType = "Fire";
    setObjectName("Fire");
    // The child is optional here, so every later use of pathingHelper tests it first.
    if (const Ref<Node> helper = node()->find("PathingHelper")) {
        pathingHelper = helper->get<PlayfieldObject>();
    }
    playfieldObjectFire = Ref<Fire>(this);
    isFire = true;
}

void Fire::onStart() {
    setObjectName("Fire");
    if (gc->multiplayerMode) {
        if (const Ref<NetworkIdentity> identity = get<NetworkIdentity>()) {
            // This ID is how a client names the fire to the host, in CmdDestroyFire and
            // CmdFireAddTimesDamaged.
            objectNetID = identity->netId;
        }
    }
}

// Only a client resets itself on enabling. On the host enabling alone changes nothing, so the
// reset there needs its own call to DoEnable.
void Fire::onEnable() {
    if (!gc->serverPlayer) {
        DoEnable();
    }
}

void Fire::onDisable() {
    gc->firesList.remove(Ref<Fire>(this));
    burningObject = {};
    hasBurningObject = false;
    cancelAllCalls();
}

void Fire::RecycleAwakeClient() {
    if (const Ref<NetworkIdentity> identity = get<NetworkIdentity>()) {
        objectNetID = identity->netId;
    }
}

// Returns every per-fire field to its starting value, so that nothing from an earlier use of the
// same object carries over. A leftover fireHasSpread would keep the fire from spreading, and a
// leftover destroying would end it on a client at once. Values chosen for one particular fire,
// such as generation or neverGoOut, must therefore be set after this call.
void Fire::DoEnable() {
    agent = {};
    hasAgent = false;
    fireNetID = -1;
    damage = kBaseDamage;
    objectList.clear();
    burningObject = {};
    burningObjectWallGo = {};
    hasBurningObject = false;
    itemFire = false;
    objectReal = {};
    timeLeft = kBurnSeconds;
    timeToOilSpreadBase = kOilSpreadSeconds;
    timeToOilSpread = kOilSpreadSeconds;
    oilFireTime = 0;
    fireHasSpread = false;
    destroyingOnClient = false;
    generation = 0;
    noObject = false;
    mustDestroy = false;
    agentDestroyed = false;
    destroyNow = false;
    clientDestroyed = false;
    neverGoOut = false;
    canSpread = true;
    sourceObject = {};
    getOut = false;
    wallOwner = -1;
    wallStartingChunk = -1;
    hasSpreadOil = false;
    burningObjectAgent = false;
    burningObjectItem = false;
    burningObjectObjectReal = false;
    burningObjectWall = false;
    puttingOutFire = false;
    objectAgent = {};
    hasObjectAgent = false;
    numOwnChecks = 0;
    // These three setters write to ObjectMultFire, so they too need onCreate to have run.
    setTimesDamaged(0);
    setBurningObjectID(0);
    setDestroying(false);
    node()->setLayer(Layer::Hazard);
    gc->firesList.addOnce(Ref<Fire>(this));
    ownCheckWallHelper = node()->find("OwnCheckWallHelper");
    // The helper starts switched off. DestroyMe takes its being active as the sign that paths were
    // changed for this fire and must be restored.
    if (pathingHelper) {
        pathingHelper->node()->setActive(false);
    }
    setStartingChunk(0);
    startingChunkReal = {};
    curTileData = gc->tileInfo->GetTileData(node()->position());
    curPosition = node()->position();
    originalLocation = node()->position();
    if (!gc->serverPlayer) {
        SetParticlesAndLight();
        start(SetBurningObject(), "SetBurningObject");
    }
}

void Fire::SetParticlesAndLight() {
    // A client can come here with the end already announced; flames, sound and light are then not
    // started at all.
    if (destroying()) {
        return;
    }
    particles = node()->find("P_Fire");
    if (particles) {
        if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
            system->play();
        }
    }
    gc->audioHandler->Play(Ref<Fire>(this), "FirePersist");
    // DestroyMe looks at this light to decide how to end: with an active light there is a fade,
    // without one the fire finishes at once.
    lightTemp = gc->spawnerMain->SpawnLightTemp(node()->position(), Ref<Fire>(this), "Fire");
}

Routine Fire::SetBurningObject() {
    // DoEnable has just set the ID to 0, so the routine gives it one frame to arrive. If it is
    // still 0 after that, burningObject stays empty and the fire doesn't follow anything on this
    // client.
    co_await nextFrame();
    if (burningObjectID() == 0 || !gc->playerAgent || !gc->playerAgent->objectMultPlayfield) {
        co_return;
    }
    if (const Ref<Node> found = gc->playerAgent->objectMultPlayfield->FindClientLocalObject(burningObjectID())) {
        burningObject = found;
        hasBurningObject = true;
        DetermineBurningObjectType();
    }
}

// Turns the tag into one of four flags, which UpdateFire and BurnDownWhatBurns read later. It
// needs burningObject to be set and clears no flag itself, relying on DoEnable for that. With any
// other tag all four stay false.
void Fire::DetermineBurningObjectType() {
    const std::string& tag = burningObject->tag;
    if (tag == "Agent") {
        burningObjectAgent = true;
    } else if (tag == "Item") {
        burningObjectItem = true;
        gc->audioHandler->Play(Ref<Fire>(this), "ObjectOnFire");
    } else if (tag == "ObjectReal") {
        burningObjectObjectReal = true;
    } else if (tag == "Wall") {
        burningObjectWall = true;
    }
}

// Only the host spawns this agent; a client gets back whatever objectAgent holds. The fire and the
// agent point at each other, and DestroyMe ends the agent together with the fire.
Ref<Agent> Fire::SpawnObjectAgent(bool isWallFire) {
    if (!gc->serverPlayer) {
        return objectAgent;
    }
    objectAgent = gc->spawnerMain->SpawnAgent(node()->position(), Ref<Fire>(this), "ObjectAgent",
                                              {.assignedFire = Ref<Fire>(this)});
    hasObjectAgent = static_cast<bool>(objectAgent);
    if (objectAgent) {
        objectAgent->hasObjectAgentFire = true;
        objectAgent->onFireServer = true;
        objectAgent->hasWallFire = isWallFire;
        objectAgent->objectAgentFire = Ref<Fire>(this);
    }
    return objectAgent;
}

// Touching

namespace {

bool putsFiresOut(Ref<Agent> agent) {
    const bool firefighter = agent->agentName() == "Firefighter" && agent->oma && agent->oma->superSpecialAbility();
    return firefighter || agent->statusEffects->hasTrait("FireproofSkin2");
}

}  // namespace

void Fire::onTriggerEnter(Ref<Collider> other) {
    const Ref<Node> touched = other->node();
    if (touched->tag == "Agent" && !destroying()) {
        const Ref<Agent> toucher = touched->get<Agent>();
        if (!toucher) {
            return;
        }
        // Each touch is handled on one machine: the host for agents with isPlayer 0, a player's
        // own machine for that player. On the host a remote player has isPlayer above 0 but
        // localPlayer false, so the touch is left to that player's side and isn't counted twice.
        const bool handledHere =
            (toucher->isPlayer == 0 && gc->serverPlayer) || (toucher->isPlayer > 0 && toucher->localPlayer);
        if (!handledHere) {
            return;
        }
        guarded("Fire touch: ", toucher, [&] { TouchAgent(toucher); });
    } else if (touched->tag == "ItemImage" && !destroying() && gc->serverPlayer) {
        const Ref<Item> item = touched->parent() ? touched->parent()->get<Item>() : Ref<Item>();
        if (!item) {
            return;
        }
        guarded("Fire item touch: ", item, [&] {
            // An item that already burns gets no second fire, but DestroyInSecond is started for
            // it either way.
            if (item->invItem && item->invItem->canCatchFire && !item->destroying) {
                if (!item->fire) {
                    gc->spawnerMain->SpawnFire(Ref<Fire>(this), item->node(), item->tr->position(), true);
                }
                item->start(item->DestroyInSecond(), "DestroyInSecond");
            }
        });
    }
}

// Sorts a touch into three outcomes, in this order: an unburnt body catches fire, an agent who can
// put fires out ends this one, and anyone else is hurt, knocked back and counted towards the fire
// going out.
void Fire::TouchAgent(Ref<Agent> toucher) {
    const bool crowdedGame = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
    // Must come before the test below, which turns away everyone dead. A player's body is set
    // alight only when none of the three modes in crowdedGame is on.
    if (toucher->dead() && !toucher->burnt && !toucher->disappeared() && !toucher->resurrect &&
        !toucher->oma->bodyGuarded() && (toucher->isPlayer == 0 || !crowdedGame)) {
        gc->spawnerMain->SpawnFire(toucher, toucher->node());
        toucher->statusEffects->ChangeHealth(0);
        return;
    }
    // AgentCollisions is static and so shared by all fires: while an agent is listed, a touch of
    // any other fire is ignored too, and a row of flames doesn't throw him about once per fire.
    if (AgentCollisions.contains(toucher) || toucher->dead() || toucher->ghost || toucher->objectAgent ||
        toucher->hologram || gc->cinematic) {
        return;
    }
    if (putsFiresOut(toucher)) {
        gc->audioHandler->Play(toucher, "Singe");
        // Set before DestroyMe, because BurnDownWhatBurns reads it there to spare what was
        // burning. Set afterwards, the object would already have burned down.
        puttingOutFire = true;
        DestroyMe(true);
        // The DestroyMe above ends the fire on this client only; the host has to be asked to end
        // its own.
        if (!gc->serverPlayer) {
            toucher->objectMult->CmdDestroyFire(objectNetID, true);
        }
        return;
    }
    // This list holds back only the damage. Sound, knock-back and the count of contacts below
    // still happen for an agent who was hit less than half a second ago.
    if (!gc->recentlyHitAgents.contains(toucher)) {
        toucher->Damage(Ref<Fire>(this));
        gc->start(gc->RecentlyHitAgent(toucher, kRecentlyHitSeconds), "RecentlyHitAgent");
    }
    gc->audioHandler->Play(toucher, "Singe");
    toucher->movement->KnockBackSameForEveryone(node(), kTouchKnockBack, Ref<Fire>(this));
    AgentCollisions.add(toucher);
    // Started on the game controller and not on this fire, since the touch being handled may
    // itself end the fire a few lines further down.
    gc->start(gc->FireAgentCollisionTimer(toucher), "FireAgentCollisionTimer");
    if (objectReal && objectReal->objectName() == "Door") {
        if (const Ref<Door> door = objectReal.as<Door>()) {
            door->OpenDoor(toucher);
        }
    }
    // Comes last, because the second contact calls DestroyMe, which clears much of the state used
    // above.
    AddTimesDamaged(toucher, 1);
}

// The count is kept by the host, and a client only sends its share. The first touch brings it from
// 0 to 1, the second to 2, which ends the fire unless neverGoOut is set. puttingOutFire stays
// untouched, so what was burning still burns down.
void Fire::AddTimesDamaged(Ref<Agent> myAgent, int myTimesDamaged) {
    if (!gc->serverPlayer) {
        myAgent->objectMult->CmdFireAddTimesDamaged(objectNetID, myTimesDamaged);
        return;
    }
    setTimesDamaged(timesDamaged() + myTimesDamaged);
    if (timesDamaged() >= kContactsToGoOut && !neverGoOut) {
        DestroyMe(true);
    }
}

Routine Fire::DoOwnChecks() {
    while (!destroying()) {
        if (burningObject && agent) {
            // Counts from 0 with 0.4 seconds between rounds, so for a firefighter the check runs
            // in the rounds at about 0.4, 0.8, 1.2 and 1.6 seconds, and only while generation is
            // 0. FireSpread raises generation, even in the first fire. For other agents every
            // round checks.
            const bool earlyFirefighterCheck = numOwnChecks >= 1 && numOwnChecks <= 4 && generation == 0;
            if (!agent->firefighter || earlyFirefighterCheck) {
                gc->OwnCheck(agent, burningObject, "Fire", 0, Ref<Fire>(this));
            }
        }
        // Rises even in rounds without an agent or a burning object, so it measures time passed
        // and not checks made.
        ++numOwnChecks;
        co_await seconds(kOwnCheckEvery);
    }
}

// Every frame

void Fire::UpdateFire() {
    if (gc->serverPlayer) {
        UpdateOnHost();
    } else if (destroying() && !clientDestroyed) {
        // Set before the call, so that a DestroyMe that fails isn't tried again every frame.
        clientDestroyed = true;
        guarded("Fire DestroyMe Error 3: ", Ref<Fire>(this), [&] { DestroyMe(true); });
    } else if (!destroying() && burningObject) {
        guarded("Fire Transform Error: ", Ref<Fire>(this), [&] {
            // On a client the fire follows the local copy of what burns: exactly on walls and
            // objects, 0.1 lower on agents and items.
            const Vec3 under = burningObject->position();
            const bool below = burningObjectAgent || burningObjectItem;
            node()->setPosition(below ? Vec3{under.x, under.y - kBelowBurner, under.z} : under);
        });
    }
    if (node()->rotation() != 0) {
        node()->setRotation(0);
    }
}

void Fire::RemoveOutright() {
    if (particles) {
        if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
            system->stop();
        }
        // The particles are moved to another parent first, as destroying the node would take its
        // children with it and cut the last flames off.
        particles->setParent(gc->particleEffectsNest);
    }
    gc->firesList.remove(Ref<Fire>(this));
    destroy(node());
}

void Fire::UpdateOnHost() {
    // What was burning has gone, so the fire ends with it, unless noObject allows it to burn
    // alone. With the clock at 0 the check below then skips the rest of the work in this and later
    // frames.
    if (!burningObject && !noObject) {
        timeLeft = 0;
        if (!destroying()) {
            guarded("Fire DestroyMe Error 1: ", Ref<Fire>(this), [&] { DestroyMe(true); });
        }
    }
    if (timeLeft <= 0) {
        return;
    }
    if (burningObjectAgent && hasObjectAgent && objectAgent) {
        objectAgent->tr->setPositionXY(node()->position());
    }
    timeLeft -= Time::deltaTime();
    timeToOilSpread -= Time::deltaTime();
    // Has to stand before the refill further down. With the order reversed, a neverGoOut fire
    // would be back at 10 seconds each time it reached 5 and would never get to spread.
    if (timeLeft <= kSpreadAt && !fireHasSpread && canSpread) {
        if (generation > kLastGeneration) {
            // Too late a generation to spread; marking it as done keeps this branch from being
            // entered again.
            fireHasSpread = true;
        } else {
            guarded("Fire Spread Error 1: ", Ref<Fire>(this), [&] {
                // Marked before the routine starts, so a failure isn't repeated on each following
                // frame.
                fireHasSpread = true;
                start(FireSpread(), "FireSpread");
            });
        }
    }
    bool reset = false;
    // Extra rounds are used up at the five-second mark and not at zero, so a fire with fuel left
    // never comes near its end.
    if (timeLeft <= kSpreadAt) {
        if (neverGoOut) {
            timeLeft = kBurnSeconds;
            reset = true;
        } else if (oilFireTime >= 1) {
            --oilFireTime;
            timeLeft = kBurnSeconds;
            reset = true;
        }
    }
    if (!reset && timeLeft <= 0) {
        if (!destroying()) {
            const bool ended = guarded("Fire DestroyMe Error 2: ", Ref<Fire>(this), [&] { DestroyMe(true); });
            // The normal end failed, so the fire is taken away by force; otherwise it would stay
            // on the level with its clock run out.
            if (!ended) {
                RemoveOutright();
            }
        }
        return;
    }
    // Happens once per fire, a quarter of a second after it starts with the default base time.
    // hasSpreadOil is set only after FireSpreadOil returns, and if that fails the whole fire is
    // removed.
    if (timeToOilSpread <= 0 && !hasSpreadOil) {
        timeToOilSpread = timeToOilSpreadBase;
        const bool spread = guarded("Fire Spread Error 2: ", Ref<Fire>(this), [&] {
            FireSpreadOil();
            hasSpreadOil = true;
        });
        if (!spread) {
            RemoveOutright();
        }
    }
}

// Spreading

Routine Fire::FireSpread() {
    // Raised first, so that the fires lit below receive a number one higher than this fire had: a
    // fire of generation 0 becomes 1 and hands on 1.
    ++generation;
    const Vec2 at = node()->position();
    // Twelve points around the fire: one on each side, three above, three below and the four
    // corners. The position is taken once, so the points stay put while the routine waits between
    // frames.
    const Vec2 points[] = {
        {at.x + 0.48f, at.y},         {at.x - 0.48f, at.y},         {at.x, at.y + 0.64f},
        {at.x, at.y + 0.8f},          {at.x, at.y + 0.48f},         {at.x, at.y - 0.64f},
        {at.x, at.y - 0.8f},          {at.x, at.y - 0.48f},         {at.x + 0.48f, at.y + 0.64f},
        {at.x - 0.48f, at.y - 0.64f}, {at.x + 0.48f, at.y - 0.64f}, {at.x - 0.48f, at.y + 0.64f},
    };
    for (const Vec2 point : points) {
        if (SpreadFireIfPossible(point)) {
            // A pause after each point that took fire spreads the cost of spawning over several
            // frames.
            co_await nextFrame();
        }
    }
}

// Looks for an object at the point first and for a wall only if there is none. An object that
// can't burn therefore ends the search with false, even with a wall behind it. True means that a
// spawn was attempted, not that a fire came of it.
bool Fire::SpreadFireIfPossible(Vec2 pos) {
    const Shared<TileData> here = gc->tileInfo->GetTileData(node()->position());
    if (const Ref<Node> sprite = gc->tileInfo->IsOverlapping(pos, "ObjectRealSprite")) {
        const Ref<ObjectReal> object = sprite->parent() ? sprite->parent()->get<ObjectReal>() : Ref<ObjectReal>();
        if (!object) {
            return false;
        }
        const bool drawn = object->spr && object->spr->enabled();
        // The object must have the same owner as the tile under this fire, so flames don't pass to
        // the objects of a different owner. Objects that are hidden, burning, destroyed or
        // fireproof are refused too.
        if (!here || object->owner() != here->owner || !drawn || object->destroyed() || object->destroying ||
            object->fire || object->destroyedByFire || object->fireProof()) {
            return false;
        }
        if (const Ref<Fire> started = gc->spawnerMain->SpawnFire(Ref<Fire>(this), object->node())) {
            // Assigned after SpawnFire returns, on the new fire; without it the limit on
            // generations would not carry over.
            started->generation = generation;
        }
        return true;
    }
    if (const Ref<Node> wall = gc->tileInfo->IsOverlapping(pos, "Wall")) {
        const Shared<TileData> tile = gc->tileInfo->GetTileData(wall->position());
        if (tile) {
            const auto walled = [](const Shared<TileData>& neighbour) {
                return neighbour && neighbour->wallMaterial != wallMaterialType::None && !neighbour->destroyedWall;
            };
            // A wall with standing walls on all four sides doesn't catch fire. For a wall at (10,
            // 10) those are (11, 10), (9, 10), (10, 11) and (10, 9); once any of them is destroyed
            // or empty, the wall can burn.
            const bool enclosed = walled(gc->tileInfo->GetTileDataInt(tile->posX + 1, tile->posY)) &&
                                  walled(gc->tileInfo->GetTileDataInt(tile->posX - 1, tile->posY)) &&
                                  walled(gc->tileInfo->GetTileDataInt(tile->posX, tile->posY + 1)) &&
                                  walled(gc->tileInfo->GetTileDataInt(tile->posX, tile->posY - 1));
            if (enclosed) {
                return false;
            }
        }
        if (const Ref<Fire> started = gc->spawnerMain->SpawnFire(Ref<Fire>(this), wall)) {
            started->generation = generation;
        }
        return true;
    }
    return false;
}

// Offers the eight surrounding tiles, one tile width of 0.64 away, to the tile code. Nothing here
// checks them for oil; only positions without tile data are left out.
void Fire::FireSpreadOil() {
    const Vec2 at = node()->position();
    const Vec2 offsets[] = {{0, kTile},     {0, -kTile},     {kTile, 0},      {-kTile, 0},
                            {kTile, kTile}, {kTile, -kTile}, {-kTile, kTile}, {-kTile, -kTile}};
    for (const Vec2 offset : offsets) {
        if (const Shared<TileData> tile = gc->tileInfo->GetTileData(at + offset)) {
            gc->tileInfo->FireSpreadOil(tile, Ref<Fire>(this));
        }
    }
}

// Ending

void Fire::HandOverChunkDanger() {
    // Kept in a local, because the danger field is emptied during the handover. The heir must be
    // another burning fire in the same chunk whose getOut is set; if there is none, the danger
    // stays with this fire.
    const Ref<Danger> chunkDanger = danger;
    if (chunkDanger && chunkDanger->dangerSize == "ChunkSize") {
        for (const Ref<Fire> other : gc->firesList) {
            if (other && other != Ref<Fire>(this) && !other->destroying() && other->getOut &&
                other->startingChunk() == startingChunk()) {
                chunkDanger->node()->setParent(other->node());
                other->danger = chunkDanger;
                other->hasDanger = true;
                chunkDanger->playfieldObject = other;
                danger = {};
                hasDanger = false;
                break;
            }
        }
    }
    if (!getOut) {
        return;
    }
    // DestroyMe calls this before it marks the fire as destroying, so the fire has to leave itself
    // out by comparison. Unlike the handover above, any burning fire in the chunk counts here,
    // with getOut or without.
    const bool anotherHere = gc->firesList.any([&](Ref<Fire> other) {
        return other && other != Ref<Fire>(this) && !other->destroying() && other->startingChunk() == startingChunk();
    });
    if (!anotherHere) {
        for (const Ref<Agent> person : gc->agentList) {
            if (person && person->startingChunk() == startingChunk()) {
                person->fireChunkTime = kChunkFireTime;
            }
        }
    }
}

void Fire::BurnDownObject(Ref<ObjectReal> object) {
    object->fire = {};
    // Set before the object is destroyed, so the cause is already known while that happens. The
    // branches in which the object survives clear it again, since SpreadFireIfPossible refuses any
    // object that still has it.
    object->destroyedByFire = Ref<Fire>(this);
    if (object->objectMultObject) {
        object->objectMultObject->setOnFire(false);
    }
    if (puttingOutFire) {
        object->destroyedByFire = {};
        object->burnt = false;
        if (object->objectAgent) {
            object->objectAgent->onFireServer = false;
            // The object was saved, so every firefighter drops the hostility towards the agent
            // that stood for its fire.
            for (const Ref<Agent> firefighter : gc->agentList) {
                if (firefighter && firefighter->agentName() == "Firefighter") {
                    firefighter->relationships->SetRel(object->objectAgent, "Neutral");
                    firefighter->relationships->SetRelHate(object->objectAgent, 0);
                }
            }
        }
    } else if (const Ref<Window> window = object.as<Window>()) {
        // Windows have their own way of breaking, and no arson points are given for them.
        window->SpecialWindowDestroy({});
    } else if (object->fireDoesntDestroy) {
        object->destroyedByFire = {};
    } else {
        object->DestroyMe(Ref<PlayfieldObject>());
        RewardArson();
    }
}

void Fire::RewardArson() {
    if (!agent || !agent->arsonist) {
        return;
    }
    // The cause has to be an arsonist, but the points go to every player in the list and not just
    // to the one to blame.
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player) {
            gc->quests->AddBigQuestPoints(player, "FireDestroy");
        }
    }
}

void Fire::BurnDownWall(Ref<Node> wall) {
    // Recorded before the wall comes down, so the agent to blame is already in place when the tile
    // code runs.
    Door::freerAgent = agent;
    gc->tileInfo->DestroyWallTileAtPosition(wall->position().x, wall->position().y,
                                            {.checkPrisonWallDown = true, .lastHitByAgent = agent, .burntDown = true});
    gc->audioHandler->Play(Ref<Fire>(this), "WallDestroyOnClients");
    wall->setLayer(Layer::Broken);
    gc->spawnerMain->SpawnNoise(wall->position(), 1, {}, "", {.searchAgentSource = agent});
    if (wall->name.find("Border") == std::string::npos) {
        gc->stats->AddDestructionQuestPoints();
    }
    // The stat is added on the machine of the player concerned: directly for a local player,
    // through an Rpc for a remote one.
    if (agent && agent->isPlayer > 0) {
        if (agent->localPlayer) {
            gc->stats->AddToStat(agent, "Destruction", 1);
        } else {
            agent->objectMult->RpcAddToStatInt("Destruction", 1);
        }
    }
    RewardArson();
}

// Settles the fate of what was burning, on the host only, and uses the type flags to pick the
// case. puttingOutFire spares objects, items and walls.
void Fire::BurnDownWhatBurns() {
    const Ref<Node> burning = burningObject;
    if (burningObjectAgent || burningObjectItem) {
        // The fire leaves its agent or item first, so that an item destroyed below can't take the
        // fire along before it has faded.
        node()->setParent(gc->firesNest);
    }
    if (burningObjectObjectReal) {
        if (const Ref<ObjectReal> object = burning->get<ObjectReal>()) {
            BurnDownObject(object);
        }
    } else if (burningObjectAgent) {
        if (const Ref<Agent> burnt = burning->get<Agent>()) {
            burnt->destroyedByFire = Ref<Fire>(this);
            burnt->fire = {};
        }
    } else if (burningObjectItem) {
        if (const Ref<Item> item = burning->get<Item>()) {
            item->fire = {};
            item->destroyedByFire = Ref<Fire>(this);
            if (!item->fellInHole) {
                if (puttingOutFire) {
                    item->destroyedByFire = {};
                } else {
                    item->DestroyMe(true);
                }
            }
        }
    } else if (burningObjectWall && !puttingOutFire) {
        BurnDownWall(burning);
    }
}

// Ends a fire in a fixed order: pass on the danger, mark the end, settle what burned, restore
// paths, clean up oil, then fade or finish at once. The parameter is unused.
void Fire::DestroyMe(bool /*reset*/) {
    // During a level change the check for a repeated call is skipped and destroyNow rules out a
    // fade, so the fire is finished within this call.
    if (gc->levelTransitioning) {
        stopAllRoutines();
        destroyNow = true;
    } else if ((gc->serverPlayer && destroying()) || (!gc->serverPlayer && destroyingOnClient)) {
        return;
    }
    HandOverChunkDanger();
    setDestroying(true);
    if (!gc->serverPlayer) {
        destroyingOnClient = true;
    }
    gc->audioHandler->Stop(Ref<Fire>(this), "FirePersist");
    if (gc->serverPlayer && burningObject) {
        BurnDownWhatBurns();
    }
    if (pathingHelper && pathingHelper->node()->activeSelf()) {
        if (const Ref<PathArea> area = pathingHelper->get<PathArea>()) {
            area->setTag = 0;
            pathingHelper->node()->setLayer(Layer::PathHelper);
            area->apply();
        }
        // Agents already on their way planned around the fire, so they are told to look for a path
        // again now that the area has changed.
        for (const Ref<Agent> walker : gc->activeBrainAgentList) {
            if (walker && walker->pathing == 1) {
                walker->pathfindingAI->rePath = true;
            }
        }
    }
    if (const Shared<TileData> tile = gc->tileInfo->GetTileData(node()->position()); tile && tile->spillOil) {
        gc->tileInfo->CleanUpLiquid(node()->position(), "Oil");
    }
    if (particles) {
        if (const Ref<ParticleSystem> system = particles->get<ParticleSystem>()) {
            system->stop();
        }
    }
    // Stays false if there is no active light or if starting the fade fails. Finish is then called
    // right below, so the fire doesn't wait for a routine that isn't running.
    bool fading = false;
    if (lightTemp && lightTemp->node()->activeInHierarchy() && !destroyNow) {
        fading = guarded("Fire light fade", [&] {
            lightTemp->LightFade();
            start(ParticlesFaded(), "ParticlesFaded");
        });
    }
    if (objectAgent) {
        objectAgent->setDead(true);
        objectAgent->onFireServer = false;
        objectAgent->DestroyMe(true);
        objectAgent = {};
        hasObjectAgent = false;
    }
    burningObject = {};
    hasBurningObject = false;
    if (!fading || destroyNow) {
        Finish();
    }
}

// Calls the base version by name; a plain DestroyMe(true) would come back to the override in Fire.
void Fire::Finish() {
    PlayfieldObject::DestroyMe(true);
    gc->firesList.remove(Ref<Fire>(this));
    cancelAllCalls();
}

Routine Fire::ParticlesFaded() {
    // The wait is skipped in a level change, but a change that begins during the wait doesn't
    // shorten it.
    if (!gc->levelTransitioning) {
        co_await seconds(kFadeSeconds);
    }
    Finish();
}

// The template

namespace {

// Fire is added last, so the component and the child that its onCreate looks up are already on the
// node.
void buildFire(Ref<Node> root) {
    root->tag = "Fire";
    root->setLayer(Layer::Hazard);
    addCircleTrigger(root, 0.24f);
    root->add<ObjectMultFire>();
    root->add<NetworkIdentity>()->assetId = "Fire";
    addParticleChild(root, "Fire");
    root->addChild("OwnCheckWallHelper");
    const Ref<Node> helper = root->addChild("PathingHelper");
    helper->setLayer(Layer::PathHelper);
    addBoxTrigger(helper, {kTile, kTile});
    helper->add<PlayfieldObject>();
    helper->add<PathArea>()->modifyTag = true;
    helper->setActive(false);
    root->add<Fire>();
}

const Template kFire("Fire", buildFire);

}  // namespace

}  // namespace gorvanth
