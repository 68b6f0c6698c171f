// The items that act by themselves: traps, mines and bombs, grenades on a fuse, the molotov cocktail, fireworks, the
// boombox, the monkey barrel, drugs poured into machines, the banana peel and thrown furniture. Each entry point is
// keyed by the item's name; the server runs them all, and a client runs only the boombox's drop actions.
#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/noise.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "progression/unlocks.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "world/objects/hazards/air_conditioner.h"
#include "world/objects/hazards/water.h"
#include "world/objects/hazards/water_pump.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr int kHugePenalty = 100000;
constexpr float kFirstCount = 0.01f;
constexpr int kRockets = 10;
constexpr int kGorillas = 3;
constexpr float kRocketAhead = 0.48f;

bool isGrenade(std::string_view name) {
    return oneOf(name, {"Grenade", "GrenadeEMP", "GrenadeWarp", "GrenadeKnocker", "GrenadeDizzy"});
}

bool isAgentTagged(const Ref<PlayfieldObject>& thing) {
    return thing && thing->node()->tag == "Agent";
}

// An agent without oma counts as not seated.
bool seated(const Ref<Agent>& agent) {
    return agent->oma && agent->oma->sittingDir() != 0;
}

/// An explosion at the item: the kind, and whether clients make it too.
struct Blast {
    // Has to equal the item's invItemName exactly, since Explode searches the table by it.
    const char* item;
    const char* type;
    // When false, as for LandMine, clients are asked to make the explosion only if the server sets
    // it off.
    bool everywhere;
    // When true, the explosion also gets the item itself as its realSource; otherwise that stays
    // null.
    bool realSource;
};

constexpr Blast kBlasts[] = {
    {"Grenade", "Normal", true, false},     {"GrenadeEMP", "EMP", true, false},
    {"GrenadeWarp", "Warp", true, false},   {"GrenadeKnocker", "Knocker", true, false},
    {"GrenadeDizzy", "Dizzy", true, false}, {"MolotovCocktail", "FireBomb", true, false},
    {"TimeBomb", "Huge", true, true},       {"LandMine", "Normal", false, true},
    {"RemoteBomb", "Normal", true, true},
};

}  // namespace

// The second flag does double duty: it stops pickup, and TouchMe and SpecialDamage read it as the
// sign that the item has been set.
void Item::arm() {
    setInteractable(false);
    SetCantPickUp(true);
}

// Only marks the sprite. TouchMe reads the networked flag, so replicateWarning has to run
// afterwards to carry the mark over.
void Item::showDangerous() {
    if (objectSprite) {
        objectSprite->dangerous = true;
    }
}

void Item::blink() {
    if (objectSprite) {
        objectSprite->flashingRepeatedly = true;
    }
}

void Item::joinEnvironmentList() {
    makeObjectsHaveColliders = true;
    // addOnce keeps a single entry even if the item is armed twice.
    gc->objectModifyEnvironmentList.addOnce(Ref<PlayfieldObject>(this));
}

void Item::startCountdown(int seconds) {
    // The clock is set before the first tick, which comes 0.01 seconds later; with 4 seconds the
    // ticks fall at about 0.01, 1.01, 2.01 and 3.01.
    timeCountdownClock = seconds;
    callRepeating("TimeCountdown", kFirstCount, 1, [this] { TimeCountdown(); });
}

// Can return null, in which case the item keeps no zone; callers test the result before changing
// it.
Ref<Danger> Item::spawnDanger(std::string size) {
    const Ref<Danger> zone = gc->spawnerMain->SpawnDanger(this, "Major", std::move(size));
    if (zone) {
        danger = zone;
        hasDanger = true;
    }
    return zone;
}

// Has to follow the branches that mark the sprite, so both callers end with it. Without a sprite
// the networked flags stay as they are.
void Item::replicateWarning() {
    if (objectSprite) {
        setDangerous(objectSprite->dangerous);
        setFlashingRepeatedly(objectSprite->flashingRepeatedly);
    }
}

// Sets up an item that has been put down. The timed ones get their ending from TimeRunOut; an item
// whose name is not listed only has its warning flags copied.
void Item::ActionsAfterDrop() {
    if (!invItem) {
        return;
    }
    const std::string name = invItem->invItemName;
    if (name == "Boombox") {
        startBoombox();
    } else if (name == "Fireworks") {
        timer = 4;
        arm();
        gc->audioHandler->Play(this, "UseFireworks");
        gc->audioHandler->Play(this, "FireworksLoop");
        spawnDanger("Huge");
        dangerPenaltyAmount = kHugePenalty;
        startCountdown(4);
    } else if (name == "MonkeyBarrel") {
        timer = 4;
        arm();
        spawnDanger("Huge");
        dangerPenaltyAmount = kHugePenalty;
        startCountdown(4);
        setShaking(true);
    } else if (name == "TimeBomb") {
        timer = 10;
        arm();
        spawnDanger("Huge");
        dangerPenaltyAmount = kHugePenalty;
        blink();
        startCountdown(10);
        joinEnvironmentList();
    } else if (name == "RemoteBomb") {
        // No countdown here: the bomb waits for a melee touch in TouchMe or for fire in
        // IncendiaryDamage.
        arm();
        showDangerous();
        joinEnvironmentList();
    }
    replicateWarning();
}

void Item::startBoombox() {
    // A second call would start the sound and the noise routine again, so it stops here.
    if (boomboxPlaying) {
        return;
    }
    setClientActionsAfterDrop(true);
    boomboxPlaying = true;
    gc->audioHandler->Play(this, "Boombox");
    gc->spawnerMain->SpawnStateIndicator(this, "MusicNotes");
    animator->setEnabled(true);
    setInteractable(false);
    // A client only plays the sound and shows the notes. The server also locks the item and makes
    // the noises that distract.
    if (gc->serverPlayer) {
        SetCantPickUp(true);
        start(BoomboxRoutine(), "Boombox");
    }
}

Routine Item::BoomboxRoutine() {
    while (functional()) {
        co_await seconds(1);
        // Tested again after the wait, because the boombox can be silenced during that second and
        // must not make one more noise.
        if (!functional()) {
            break;
        }
        if (const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(node()->position(), 3, this, "")) {
            noise->distraction = true;
        }
    }
}

// Readies an item that has been thrown. It first switches off useWithItemB for all four player
// slots, then arms by name; names not listed keep their state apart from the copied flags.
void Item::ThrowAsWeapon() {
    if (objectSprite) {
        for (int player = 0; player < 4; ++player) {
            objectSprite->useWithItemB[player] = false;
        }
    }
    const std::string name = invItem ? invItem->invItemName : std::string();
    if (oneOf(name, {"BearTrap", "BananaPeel", "ParalyzerTrap"})) {
        arm();
        showDangerous();
    } else if (name == "LandMine") {
        arm();
        showDangerous();
        joinEnvironmentList();
    } else if (name == "TossItem") {
        arm();
    } else if (name == "MolotovCocktail") {
        arm();
        // SpawnDanger may give no zone, hence the test before agents are told not to avoid it in
        // combat.
        if (const Ref<Danger> zone = spawnDanger("Large")) {
            zone->avoidInCombat = false;
        }
        joinEnvironmentList();
    } else if (oneOf(name, {"StickyMine", "TripMine"})) {
        arm();
        spawnDanger("Large");
    } else if (isGrenade(name)) {
        // Grenades use the timer alone, without startCountdown, and TimeRunOut sets them off.
        timer = 1;
        arm();
        if (const Ref<Danger> zone = spawnDanger("Large")) {
            zone->avoidInCombat = false;
        }
        dangerPenaltyAmount = 0;
        blink();
        joinEnvironmentList();
    }
    replicateWarning();
}

// Decides what contact does to a set item. ItemHitbox and ItemHitboxStay call it with agents,
// items and world objects, so each branch has to check the kind it accepts.
void Item::TouchMe(Ref<PlayfieldObject> playfieldObject, std::string touchType) {
    if (!dangerous() || gc->cinematic || !playfieldObject || !invItem) {
        return;
    }
    const std::string& name = invItem->invItemName;
    const std::string& kind = playfieldObject->playfieldObjectType;
    const bool agentOrItem = kind == "Agent" || kind == "Item";
    // Landed, and already put through arm(). A trap still flying or merely lying about does not
    // spring.
    const bool restingArmed = !airborne() && cantPickUp();
    if (oneOf(name, {"BearTrap", "BearTrapPark", "ParalyzerTrap"})) {
        if (restingArmed && kind == "Agent") {
            // Both sides are hurt: the agent by the trap, and the trap by the agent. What a sprung
            // trap then does is in SpecialDamage.
            playfieldObject->Damage(this);
            Damage(playfieldObject);
        }
    } else if (name == "BananaPeel") {
        if (restingArmed && agentOrItem) {
            Damage(playfieldObject);
        }
    } else if (name == "LandMine") {
        // Needs only to have landed, without the pickup lock. A mine still in the air is handled
        // in SpecialDamage.
        if (!airborne() && agentOrItem) {
            Explode();
        }
    } else if (name == "RemoteBomb") {
        // Walking over the bomb does nothing; only a touch reported as MeleeHitbox sets it off.
        if (restingArmed && touchType == "MeleeHitbox" && agentOrItem) {
            if (!gc->serverPlayer && kind == "Agent") {
                // Set before Explode, which reads the owner both for the size of the blast and for
                // the blame.
                owner = playfieldObject.as<Agent>();
            }
            Explode();
        }
    } else if (name == "MolotovCocktail") {
        if (restingArmed && agentOrItem) {
            Explode();
        }
    }
}

// Gives each item its own answer to damage. The damager may be null, as when a flying item strikes
// a solid object, so every branch that needs one tests it.
void Item::SpecialDamage(Ref<PlayfieldObject> damagerObject) {
    if (!invItem) {
        return;
    }
    // Keeps the record alive while the branches below destroy the item it belongs to.
    const Shared<InvItem> record = invItem;
    const bool drug = record->invItemName == "Syringe" ||
                      (record->itemType == "Consumable" && record->Categories.contains(std::string_view("Drugs")));
    if (drug && damagerObject) {
        poisonMachine(damagerObject, record);
    }
    const std::string name = record->invItemName;
    const Ref<Agent> agent = isAgentTagged(damagerObject) ? damagerObject.as<Agent>() : nullptr;
    if (name == "BananaPeel") {
        // Only an agent who is alive, awake and not seated slips, and neither the peel nor the
        // agent may be under water. Otherwise the peel stays.
        if (agent && !agent->dead() && !agent->sleeping() && !seated(agent) && !underwater && !agent->underWater()) {
            agent->Trip(this);
            gc->audioHandler->Play(agent, "Slip");
            breakApart();
        }
    } else if (name == "TossItem") {
        // Another item does not bring the thrown object down. A null damager does, which covers
        // striking a solid object.
        if (!damagerObject || damagerObject->node()->tag != "Item") {
            landThrownObject(damagerObject);
        }
    } else if (name == "Boombox") {
        // The lock is set on the server when the music starts, so a boombox that was never
        // switched on is not silenced.
        if (cantPickUp()) {
            silenceBoombox();
        }
    } else if (name == "LandMine") {
        // Covers a direct hit in flight, which TouchMe leaves out by asking for a mine that has
        // landed.
        if (airborne() && damagerObject && damagerObject->playfieldObjectType == "Agent") {
            Explode();
        }
    } else if (name == "Shuriken" || name == "Rock") {
        if (agent) {
            if (name == "Shuriken") {
                gc->audioHandler->Play(agent, "MeleeHitAgentCutSmallClients");
            }
            gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", node()->position());
            // Inhuman agents and both mech states bleed yellow.
            const bool oily = agent->inhuman || agent->mechFilled || agent->mechEmpty;
            const std::string blood = oily ? "BloodHitYellow" : "BloodHit";
            gc->spawnerMain->SpawnParticleEffect(blood, agent->node()->position(), node()->rotation());
            // The effect above is local; this one goes through the local player's network
            // component, when there is one.
            if (gc->playerAgent && gc->playerAgent->objectMultPlayfield) {
                gc->playerAgent->objectMultPlayfield->SpawnParticleEffect(blood, agent->node()->position().xy(),
                                                                          node()->rotation(), false, agent);
            }
            DestroyMeFromClient();
        }
    } else if (name == "ParalyzerTrap" || name == "BearTrap" || name == "BearTrapPark") {
        // justDied lets the trap snap on an agent killed a moment before, instead of treating the
        // body as an old corpse.
        if (agent && (!agent->dead() || agent->justDied)) {
            snapTrap(agent, name == "ParalyzerTrap");
        }
    }
}

void Item::poisonMachine(const Ref<PlayfieldObject>& machine, const Shared<InvItem>& record) {
    const std::string& kind = machine->objectName();
    if (kind == "AirConditioner") {
        if (const Ref<AirConditioner> conditioner = machine.as<AirConditioner>()) {
            conditioner->CreateGas(record);
        }
    } else if (kind == "WaterPump") {
        const Ref<WaterPump> pump = machine.as<WaterPump>();
        if (!pump) {
            return;
        }
        pump->SpreadPoisonStart(record, false);
        // A pump has either one lake or a list of waters; the list is used only when the single
        // lake is null.
        if (pump->lake) {
            pump->lake->SpreadPoisonStart(record, false, record->agent);
        } else {
            for (const Ref<Water>& water : pump->lakeList) {
                water->SpreadPoisonStart(record, false, record->agent);
            }
        }
    } else {
        // Leaves before the item is used up, so a drug that hits anything but these two machines
        // is not destroyed here.
        return;
    }
    gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", node()->position());
    DestroyMeFromClient();
}

void Item::breakApart() {
    gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", node()->position());
    DestroyMeFromClient();
}

void Item::snapTrap(const Ref<Agent>& agent, bool paralyzer) {
    invItem->addStatusEffect(agent, owner);
    gc->audioHandler->Play(this, paralyzer ? "Paralyzer" : "BearTrapSnap");
    gc->spawnerMain->SpawnParticleEffect("ObjectDestroyed", node()->position());
    // Only the paralyzer can turn the victim against its owner, and only if the owner is visible
    // and within the victim's line of sight.
    if (paralyzer && owner && !owner->invisible && agent->movement && agent->movement->HasLOSAgent360(owner)) {
        agent->relationships->AddRelHate(owner, Consts::defaultHate);
    }
    DestroyMeFromClient();
}

void Item::silenceBoombox() {
    // Ends BoomboxRoutine at its next test, so no new noise follows those removed below.
    setFunctional(false);
    animator->setEnabled(false);
    if (stateIndicator) {
        stateIndicator->node()->setActive(false);
    }
    // Walks a copy, so a noise that leaves the list while being destroyed does not upset the loop.
    for (const Ref<Noise>& noise : List(gc->noiseList)) {
        if (noise && noise->playfieldObject && noise->playfieldObject->objectName() == "Boombox") {
            noise->DestroyMe(true);
        }
    }
    StopItemAudio();
}

// Lets thrown furniture come down: effects on an agent it hit, then the end of the furniture, a
// noise and the end of the carrying item. The agent is null when it hit something else.
void Item::landThrownObject(const Ref<PlayfieldObject>& damagerObject) {
    const Ref<Agent> agent = damagerObject.as<Agent>();
    if (agent && itemObject) {
        if (itemObject->objectName() == "Gravestone" && agent->dead() && thrower) {
            // The unlock belongs to the thrower's own device: given directly if that is this one,
            // else sent by a remote call.
            if (thrower->isPlayer != 0 && thrower->localPlayer) {
                gc->unlocks->DoUnlockEarly("KillWithGravestone", "Extra");
            } else if (gc->multiplayerMode && thrower->isPlayer != 0 && thrower->objectMult) {
                thrower->objectMult->RpcUnlockEarly("KillWithGravestone", "Extra");
            }
        }
        if (!itemObject->itemObjectStatusEffect.empty()) {
            agent->statusEffects->AddStatusEffect(itemObject->itemObjectStatusEffect, thrower, thrower);
        }
        // The second roll happens only when the first fails, so DizzyB comes up in 5 percent of
        // the remaining 80, which is 4 percent.
        if (gc->percentChance(20)) {
            agent->statusEffects->AddStatusEffect("Dizzy");
        } else if (gc->percentChance(5)) {
            agent->statusEffects->AddStatusEffect("DizzyB");
        }
    }
    if (itemObject) {
        // The furniture is moved to where it landed before it is destroyed, so that it breaks
        // there and not where it was picked up.
        itemObject->node()->setPositionXY(node()->position().xy());
        itemObject->DestroyMe(Ref<PlayfieldObject>(owner));
        gc->OwnCheck(owner, itemObject->node(), "Normal", 1);
        // Dropped only after the owners' check, which still uses the object's node.
        itemObject = {};
        hasItemObject = false;
    }
    gc->spawnerMain->SpawnNoise(node()->position(), 1, this, "");
    DestroyMe(true);
}

void Item::IncendiaryDamage(Ref<PlayfieldObject> /*damagerObject*/) {
    // The server sets an armed explosive off, and a client's copy goes with it. A blast with no owner reaches the
    // copies on a client too: one set off there would make a second explosion of its own and ask the server to take
    // the explosive away before it went off.
    if (!gc->serverPlayer) {
        return;
    }
    const std::string name = invItem ? invItem->invItemName : std::string();
    if (isGrenade(name) || oneOf(name, {"LandMine", "RemoteBomb", "MolotovCocktail", "SlaveHelmet"})) {
        Explode();
    }
}

// Sets off the blast listed for the item's name, and returns true only if there was one. The item
// is destroyed after the spawn, which takes its position and the item itself.
bool Item::Explode() {
    if (didExplode) {
        return false;
    }
    // Set before the explosion is made, so a blast that reaches this same item through
    // IncendiaryDamage cannot set it off again.
    didExplode = true;
    if (!invItem) {
        return false;
    }
    const std::string& name = invItem->invItemName;
    for (const Blast& blast : kBlasts) {
        if (name != blast.item) {
            continue;
        }
        std::string type = blast.type;
        // A remote bomb grows from Normal to Big if its owner has the trait, or is a Demolitionist
        // with the super special ability. Without an owner it stays Normal.
        if (name == "RemoteBomb" && owner &&
            (owner->statusEffects->hasTrait("BigRemoteBombExplosions") ||
             (owner->oma && owner->oma->superSpecialAbility() && owner->agentName() == "Demolitionist"))) {
            type = "Big";
        }
        // For LandMine this is true on the server and false on a client, whose explosion then
        // stays its own. The other rows always ask for clients.
        const bool onClients = blast.everywhere || gc->serverPlayer;
        gc->spawnerMain->SpawnExplosion(this, node()->position(), type,
                                        {.mustSpawnOnClients = onClients,
                                         .explosionOwner = owner,
                                         .realSource = blast.realSource ? Ref<PlayfieldObject>(this) : nullptr});
        DestroyMeFromClient();
        return true;
    }
    return false;
}

// Ends the wait of the timed items. The item's name picks the ending, and a name not listed here
// does nothing.
void Item::TimeRunOut() {
    const std::string name = invItem ? invItem->invItemName : std::string();
    if (name == "MonkeyBarrel") {
        releaseGorillas();
    } else if (name == "Fireworks") {
        start(FireworksDisplay(), "FireworksDisplay");
    } else if (isGrenade(name) || name == "TimeBomb") {
        Explode();
    }
}

void Item::releaseGorillas() {
    // The zone is removed before the gorillas appear. The barrel may have none, if SpawnDanger
    // gave nothing.
    if (danger) {
        danger->DestroyMe();
    }
    for (int gorilla = 0; gorilla < kGorillas; ++gorilla) {
        // Each gorilla gets its own search for a spot clear of obstacles, and one that fails to
        // spawn is skipped without stopping the rest.
        const Vec2 spot = gc->tileInfo->FindLocationNearLocation(node()->position().xy(), {}, 0, 0.32f,
                                                                 {.accountForObstacles = true});
        if (const Ref<Agent> spawned =
                gc->spawnerMain->SpawnAgent(Vec3(spot, 0), {}, "Gorilla", {.spawnType = "MonkeyBarrel"})) {
            spawned->SpawnParticleEffect("Spawn", spawned->node()->position());
        }
    }
    gc->audioHandler->Play(this, "ExplodeMonkeyBarrel");
    DestroyMe(true);
}

// Fires ten rockets with a pause of 0.3 to 0.6 seconds after each, so the display lasts 3 to 6
// seconds before the closing explosion. The item has to live that long, as every rocket starts
// from it.
Routine Item::FireworksDisplay() {
    StopItemAudio();
    for (int rocket = 0; rocket < kRockets; ++rocket) {
        FireworksFire(0, 0, {});
        const float pause = rng::range(0.3f, 0.6f);
        co_await seconds(pause);
    }
    gc->spawnerMain->SpawnExplosion(this, node()->position(), "Normal",
                                    {.mustSpawnOnClients = true, .explosionOwner = owner, .realSource = this});
    DestroyMe(true);
}

void Item::FireworksFire(int bulletNetID, float bulletRotation, Ref<Agent> fireworksOwner) {
    // A null owner, as FireworksDisplay passes, keeps the one the item already has.
    if (fireworksOwner) {
        owner = fireworksOwner;
    }
    const Ref<Bullet> rocket = gc->spawnerMain->SpawnBullet(node()->position(), bulletStatus::Rocket, this);
    // Only the server draws the angle; a client uses the one it was sent, so the rocket flies the
    // same way on both. An angle of 90 travels as the text 90.000000 and is read back as 90 in
    // ObjectAction.
    const float angle = gc->serverPlayer ? static_cast<float>(rng::range(0, 359)) : bulletRotation;
    if (rocket && rocket->movement) {
        // Turned before it is moved, so the 0.48 step goes in the direction of flight.
        rocket->movement->RotateToAngleTransform(angle);
        rocket->movement->MoveForwardTransform(kRocketAhead);
    }
    gc->audioHandler->Play(this, "FireworksFire");
    // Only the server sends the shot on, and only when there is a rocket and a player whose
    // network component can carry the message. A client's copy stops here, so the message is not
    // echoed.
    if (gc->multiplayerMode && gc->serverPlayer && rocket && gc->playerAgent && gc->playerAgent->objectMult) {
        rocket->bulletNetID = rng::range(0, 10000);
        gc->playerAgent->objectMult->ObjectAction(objectNetID, "FireworksFire",
                                                  {.extraString = std::to_string(angle),
                                                   .extraFloat = static_cast<float>(bulletNetID),
                                                   .extraObjectID = owner ? owner->objectNetID : 0});
    }
}

// Stops the looping sound on clients as well. Only the boombox and the fireworks start one in
// ActionsAfterDrop, so other items are left alone.
void Item::StopItemAudio() {
    if (!invItem) {
        return;
    }
    if (invItem->invItemName == "Boombox") {
        gc->audioHandler->StopOnClients(this, "Boombox");
    } else if (invItem->invItemName == "Fireworks") {
        gc->audioHandler->StopOnClients(this, "FireworksLoop");
    }
}

}  // namespace gorvanth
