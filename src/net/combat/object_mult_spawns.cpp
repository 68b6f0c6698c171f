// Explosions, fires, gas, noises, spawned agents and screen-wide effects, as the network hub passes them on. The
// server owns them all: a client asks for one through its own player's hub and reports what its own explosions hit.
#include "agents/agent.h"
#include "agents/catalogue/agent_types.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "menus/screens/fader.h"
#include "net/combat/world_lookups.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "net/object_mult.h"
#include "net/object_mult_playfield.h"
#include "net/remote_call.h"
#include "text/name_db.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/gas.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

using Self = ObjectMult;

constexpr int kThingIDs = 10000;  // explosion and fire ids are drawn from 0 to 9999
constexpr int kGasSlots = 10;
constexpr int kMostAssassins = 10;
constexpr int kDebtPerAssassin = 50;

/// The explosion types by their byte on the wire; 0 and anything past the table stand for none.
constexpr std::array<std::string_view, 15> kExplosionTypes = {
    "",      "Normal", "Big",      "Huge", "Ridiculous", "EMP",         "Knocker", "Dizzy",
    "Water", "Slime",  "FireBomb", "Warp", "PowerSap",   "MindControl", "Stomp"};

std::uint8_t explosionTypeByte(std::string_view type) {
    for (std::size_t code = 1; code < kExplosionTypes.size(); ++code) {
        if (kExplosionTypes[code] == type) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return 0;
}

/// The screen-wide effects by their byte on the wire.
constexpr std::array<std::string_view, 4> kScreenEffects = {"", "RadiationBlast", "Blindenizer", "GiantExplosion"};

std::uint8_t screenEffectByte(std::string_view effect) {
    for (std::size_t code = 1; code < kScreenEffects.size(); ++code) {
        if (kScreenEffects[code] == effect) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return 0;
}

std::string nameOf(const Ref<PlayfieldObject>& thing) {
    return thing ? thing->node()->debugName() : "";
}

Vec3 flat(Vec2 point) {
    return {point.x, point.y, 0.0f};
}

template <class T>
Ref<T> serverFind(const Self& hub, std::uint32_t id) {
    if (id == 0) {
        return {};
    }
    const Ref<Node> node = hub.FindServerLocalObject(id);
    return node ? node->get<T>() : Ref<T>();
}

std::uint32_t identityOf(const Ref<Node>& node) {
    const Ref<NetworkIdentity> identity = node ? node->get<NetworkIdentity>() : Ref<NetworkIdentity>();
    return identity ? identity->netId : 0;
}

/// A request from a client for something at a point off the floor is dropped.
bool onFloorFrom(const Self& hub, std::string_view call, Vec2 point) {
    if (onTheFloor(point)) {
        return true;
    }
    logWarning("{} from {} is dropped: ({}, {}) lies outside the floor.", call, hub.agent->debugName(), point.x,
               point.y);
    return false;
}

/// Whether the running command came from a guest's connection, and not from the host's own client.
bool fromAGuest() {
    const Shared<NetworkConnection> sender = currentSender();
    return sender && !sender->isLocal();
}

/// What a player's game sets off in its player's own name, and where. Every other blast of a player (a grenade, a
/// bomb, a helmet, a wrecked machine) the host sets off itself and sends to everyone.
struct OwnBlast {
    std::string_view type;
    /// The player holds a thing of this name or has this special ability. A blast of the ability goes off where the
    /// player stands; one of a weapon where its shot ends, anywhere on the floor.
    std::string_view item;
    std::string_view ability;
    /// Also at a thing of this name that the player laid, wherever it lies.
    std::string_view laid;
};

constexpr OwnBlast kOwnBlasts[] = {
    {.type = "Normal", .item = "RocketLauncher", .laid = "LandMine"},
    {.type = "Normal", .item = "RocketLauncherInf"},
    {.type = "MindControl", .ability = "MindControl"},
    {.type = "PowerSap", .ability = "PowerSap"},
    {.type = "Stomp", .ability = "Stomp"},
};

/// Whether the player laid a thing of that name that lies near the blast.
bool laidNear(const Ref<Agent>& player, std::string_view laid, Vec2 where) {
    return !laid.empty() && gc->itemList.any([&](const Ref<Item>& item) {
        return item && item->owner == player && item->invItem && item->invItem->invItemName == laid &&
               distance(item->tr->position().xy(), where) <= ObjectMultPlayfield::kLostDistance;
    });
}

/// Why a guest's blast in its own player's name cannot be one that its game made; empty when it can.
std::string ownBlastRefusal(const Ref<Agent>& player, std::string_view type, Vec2 where) {
    const float away = distance(where, player->tr->position().xy());
    bool known = false;
    for (const OwnBlast& blast : kOwnBlasts) {
        if (blast.type != type) {
            continue;
        }
        known = true;
        if (!blast.item.empty() && player->inventory->FindItem(blast.item)) {
            return "";
        }
        if (!blast.ability.empty() && player->statusEffects->hasSpecialAbility(blast.ability) &&
            away <= ObjectMultPlayfield::kLostDistance) {
            return "";
        }
        if (laidNear(player, blast.laid, where)) {
            return "";
        }
    }
    if (!known) {
        return "a blast of a kind that a guest's game never sets off itself";
    }
    return fmt::format("a blast that nothing of its player's makes {} units from it", away);
}

/// A guest's own player's blasts are its own to report, of the kinds that the guest's own game sets off: a rocket
/// that it fired, its land mine, its special ability. A blast in anyone else's name is one form alone: a rocket or a
/// mind-control shot that struck the guest's own player, reported where it struck and asking for no hit on the host,
/// since the host works out the hits of a person's blast itself.
bool guestMayBlastInTheNameOf(const Self& hub, const Ref<Agent>& causer, Vec2 where, std::uint8_t explosionTypeByte,
                              bool mustHitOnServer) {
    if (!fromAGuest()) {
        return true;
    }
    if (causer == hub.agent) {
        const std::string type = ObjectMult::GetExplosionType(explosionTypeByte);
        const std::string refusal = ownBlastRefusal(hub.agent, type, where);
        if (!refusal.empty()) {
            logWarning("CmdSpawnExplosion from {} of \"{}\" in its own player's name is dropped: {}.",
                       hub.agent->debugName(), type, refusal);
            return false;
        }
        return true;
    }
    const std::string type = ObjectMult::GetExplosionType(explosionTypeByte);
    const bool shotThatStruck = !mustHitOnServer && (type == "Normal" || type == "MindControl");
    const float away = distance(where, hub.agent->tr->position().xy());
    if (shotThatStruck && away <= ObjectMultPlayfield::kLostDistance) {
        return true;
    }
    logWarning("CmdSpawnExplosion from {} of \"{}\" in the name of {}, {} units from its player{}, is dropped.",
               hub.agent->debugName(), type, causer->debugName(), away,
               mustHitOnServer ? ", asking the host to hit" : "");
    return false;
}

/// The host shows a guest's blast without hits until the guest reports them, and works out the hits of every other
/// blast itself: a guest reports hits of its own player's blasts alone.
bool guestsOwnBlast(const Self& hub, std::string_view call, const Explosion& explosion) {
    if (!fromAGuest() || explosion.agent == hub.agent) {
        return true;
    }
    logWarning("{} from {} reports a hit of explosion {}, which is not its player's, and is dropped.", call,
               hub.agent->debugName(), explosion.explosionNetID);
    return false;
}

bool explosionHeld(int explosionNetID) {
    for (const Ref<Explosion>& explosion : gc->explosionList) {
        if (explosion && explosion->explosionNetID == explosionNetID) {
            return true;
        }
    }
    return false;
}

/// The live explosion with the id, walking the list as the reports say they do.
Ref<Explosion> reportedExplosion(std::string_view call, int explosionNetID) {
    int index = 0;
    for (const Ref<Explosion>& explosion : gc->explosionList) {
        if (!explosion) {
            logInfo("{} Error: {}", call, index);
            ++index;
            continue;
        }
        logInfo("Explosion[{}] {}", index, explosion->explosionNetID);
        if (explosion->explosionNetID == explosionNetID) {
            return explosion;
        }
        ++index;
    }
    return {};
}

void recordHitter(PlayfieldObject& thing, const Ref<Agent>& hitter) {
    if (const Ref<Agent> hitAgent = Ref<PlayfieldObject>(&thing).as<Agent>()) {
        hitAgent->SetJustHitByAgent(hitter);
        hitAgent->justHitByAgent2 = hitter;
        hitAgent->lastHitByAgent = hitter;
    } else if (const Ref<ObjectReal> object = Ref<PlayfieldObject>(&thing).as<ObjectReal>()) {
        object->lastHitByAgent = hitter;
    }
}

Ref<Node> hitObjectOf(const Ref<PlayfieldObject>& thing) {
    if (const Ref<Agent> hitAgent = thing.as<Agent>()) {
        return hitAgent->agentSpriteTransform;
    }
    return thing->objectSprite ? thing->objectSprite->node() : thing->node();
}

/// What a client may ask the host to spawn. Every other spawn of the game runs on the host alone; these three are
/// made by an item that a client's own player uses, and come from that player, beside it.
struct ClientSpawn {
    std::string_view spawnType;
    std::string_view agentType;  ///< empty for the user's own kind, or the kind of the one in the user's mech
    float reach = 0;             ///< farthest from the user, or from the gravestone that raises them, in world units
    int perUse = 0;              ///< followers that one use makes; 0 for those that follow no one
    std::string_view itemHeld;   ///< held still when the request leaves, since the use spends it only afterwards
    bool atAGravestone = false;  ///< they rise round a gravestone near the user, not round the user
};

constexpr float kDiagonal = 1.415F;  // a spot drawn up to a distance along each axis lies at most √2 times as far
constexpr ClientSpawn kClientSpawns[] = {
    {.spawnType = "Hologram", .agentType = "Hologram", .itemHeld = "HologramItem"},
    {.spawnType = "FriendPhone", .reach = 0.96F * kDiagonal, .perUse = 2},
    {.spawnType = "Necronomicon",
     .agentType = "Zombie",
     .reach = 2.56F * kDiagonal,
     .perUse = 4,
     .atAGravestone = true},
};
constexpr float kGravestoneReach = 6;  // a necronomicon raises the dead of a gravestone nearer its user than this
/// How far the host's copy of a client's player may stand from where that client saw it, in world units.
constexpr float kSenderLagAllowance = 3;

float distanceFrom(const Ref<Agent>& agent, Vec2 place) {
    return distance(agent->tr->position().xy(), place);
}

/// A gravestone near enough to the user for its book, with the spot among its raised dead.
bool raisedByAGravestone(const Ref<Agent>& user, Vec2 place, float reach) {
    return gc->objectRealList.any([&](const Ref<ObjectReal>& object) {
        return object && object->objectName() == "Gravestone" &&
               distanceFrom(user, object->tr->position().xy()) < kGravestoneReach + kSenderLagAllowance &&
               distance(object->tr->position().xy(), place) <= reach;
    });
}

const ClientSpawn* clientSpawnOf(std::string_view spawnType) {
    const ClientSpawn* kind = std::ranges::find(kClientSpawns, spawnType, &ClientSpawn::spawnType);
    return kind != std::end(kClientSpawns) ? kind : nullptr;
}

/// The followers that the server spawned for the client and that have not joined yet: they join a frame later.
int followersComing(Self& hub) {
    const Ref<Agent> user = hub.agent;
    hub.followersOnTheirWay.removeIf(
        [&](const Ref<Agent>& follower) { return !follower || follower->dead() || follower->following == user; });
    return hub.followersOnTheirWay.size();
}

/// Why no use of an item by the sender's own player could have asked for this spawn; empty when one could.
std::string clientSpawnRefusal(Self& hub, Vec2 place, std::uint32_t cameFromAgentID, const std::string& agentType,
                               const std::string& spawnType) {
    const Ref<Agent> user = hub.agent;
    const ClientSpawn* kind = clientSpawnOf(spawnType);
    if (!kind) {
        return "no client makes that kind of spawn";
    }
    const bool ownKind = agentType == user->agentName() || agentType == user->statusEffects->agentInMech;
    if (kind->agentType.empty() ? !ownKind : agentType != kind->agentType) {
        return "that kind of spawn does not make that agent";
    }
    if (cameFromAgentID != user->objectNetID) {
        return "it comes from someone other than its own player";
    }
    const bool inReach = kind->atAGravestone ? raisedByAGravestone(user, place, kind->reach)
                                             : distanceFrom(user, place) <= kind->reach + kSenderLagAllowance;
    if (!inReach) {
        return fmt::format("({}, {}) lies out of the reach of its player", place.x, place.y);
    }
    if (!kind->itemHeld.empty() && !user->inventory->HasItem(kind->itemHeld)) {
        return "its player holds nothing that makes it";
    }
    // The user's own check ran before its use made any of them, and those made already may still be on their way.
    if (kind->perUse > 0 &&
        !user->CanHaveMoreFollowers(false, {.madeByTheSameUse = kind->perUse - 1 - followersComing(hub)})) {
        return "its player has all the followers it may have";
    }
    return {};
}

}  // namespace

std::string ObjectMult::GetExplosionType(std::uint8_t explosionTypeByte) {
    return explosionTypeByte < kExplosionTypes.size() ? std::string(kExplosionTypes[explosionTypeByte]) : "";
}

// Wrappers

void ObjectMult::SpawnExplosion(Ref<Explosion> myExplosion) {
    if (!gc->multiplayerMode || !gc->loadComplete || !myExplosion) {
        return;
    }
    Explosion& explosion = *myExplosion;
    if (explosion.explosionNetID == -1) {
        explosion.explosionNetID = rng::range(0, kThingIDs);
    }
    const int id = explosion.explosionNetID;
    const std::uint8_t code = explosionTypeByte(explosion.explosionType);
    const Vec2 position = explosion.node()->position().xy();
    const Ref<Agent> causer = explosion.agent;
    if (gc->serverPlayer) {
        logInfo("RpcSpawnExplosion normal {} - {} - {}", id, explosion.mustHitOnServer, nameOf(causer));
        RpcSpawnExplosion(causer ? causer->objectNetID : 0, position, code, explosion.immediateHit, id,
                          explosion.mustHitOnServer, explosion.mustSpawnOnClients);
        return;
    }
    if (!causer) {
        return;
    }
    if (causer->localPlayer && !explosion.mustSpawnOnClients) {
        logInfo("CmdSpawnExplosion normal {}", id);
        CmdSpawnExplosion(causer->objectNetID, position, code, explosion.immediateHit, id, explosion.mustHitOnServer);
    } else if (explosion.mustHitOnServer && !explosion.mustSpawnOnClients) {
        logInfo("CmdSpawnExplosion mustHitOnServer {}", id);
        CmdSpawnExplosion(causer->objectNetID, position, code, explosion.immediateHit, id, false);
    }
}

void ObjectMult::SpawnFire(Ref<Fire> myFire, Ref<Agent> fireAgent, Vec2 firePos, Ref<Node> burningObject, bool noObject,
                           bool oilFire, bool neverGoOut) {
    if (!gc->multiplayerMode || !gc->loadComplete) {
        return;
    }
    const int fireNetID = rng::range(0, kThingIDs);
    if (myFire) {
        myFire->fireNetID = fireNetID;
    }
    std::uint32_t burningID = identityOf(burningObject);
    if (burningID == 0 && burningObject && burningObject->tag != "Wall") {
        burningID = identityOf(burningObject->parent());
    }
    if (gc->serverPlayer || !fireAgent || !fireAgent->localPlayer || !burningObject) {
        return;
    }
    const Ref<PlayfieldObject> burning = burningObject->get<PlayfieldObject>();
    if (burningObject->tag == "ObjectReal" && burning && burning->simpleObject) {
        gc->playerAgent->objectMult->CmdSpawnFireSimple(burningObject->position().xy(), fireNetID);
    } else {
        gc->playerAgent->objectMult->CmdSpawnFire(firePos, burningID, noObject, fireNetID, oilFire, neverGoOut);
    }
}

void ObjectMult::SpawnGas(Ref<Gas> /*myGas*/, Ref<PlayfieldObject> gasObject, Vec2 gasPos,
                          List<std::string> gasContents, Ref<Agent> gasAgent) {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gasContents.size() > kGasSlots) {
        logInfo("A gas of {} contents travels with its first {}.", gasContents.size(), kGasSlots);
    }
    List<std::string> slots;
    for (int slot = 0; slot < kGasSlots; ++slot) {
        slots.add(slot < gasContents.size() ? gasContents[slot] : std::string());
    }
    const std::uint32_t sourceID = gasObject ? identityOf(gasObject->node()) : 0;
    if (!gc->serverPlayer && gasAgent && gasAgent->localPlayer) {
        CmdSpawnGas(sourceID, gasPos, slots);
    }
}

void ObjectMult::SpawnNoise(Vec3 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
                            std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID) {
    CmdSpawnNoise(noisePos.xy(), noiseVolume, sourceObjectID, std::move(noiseType), searchAgentSourceID, dontAttract,
                  targetAgentID);
}

void ObjectMult::AgentFlash() {
    if (!gc->multiplayerMode) {
        return;
    }
    if (gc->serverPlayer) {
        RpcAgentFlash();
    } else {
        CmdAgentFlash();
    }
}

void ObjectMult::SpawnScreenEffect(std::string effectName) {
    if (!gc->multiplayerMode) {
        return;
    }
    const std::uint8_t code = screenEffectByte(effectName);
    if (gc->serverPlayer) {
        RpcScreenEffect(code);
    } else {
        CmdScreenEffect(code);
    }
}

// Explosions

void ObjectMult::OnRpcSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte,
                                     bool immediateHit, int explosionNetID, bool mustHitOnServer,
                                     bool mustSpawnOnClients) {
    const Ref<Node> causerNode = agentID != 0 ? FindClientLocalObject(agentID) : Ref<Node>();
    const Ref<Agent> causer = causerNode ? causerNode->get<Agent>() : Ref<Agent>();
    const bool own = causer && causer->localPlayer;
    if (explosionHeld(explosionNetID) || gc->serverPlayer) {
        return;
    }
    const std::string type = GetExplosionType(explosionTypeByte);
    if (mustSpawnOnClients || !own) {
        gc->spawnerMain->SpawnExplosion(causer, flat(explosionPos), type,
                                        {.immediateHit = immediateHit,
                                         .explosionNetID = explosionNetID,
                                         .hitMultPlayer = mustHitOnServer,
                                         .mustSpawnOnClients = mustSpawnOnClients});
        return;
    }
    if (mustHitOnServer) {
        const Ref<Explosion> shown = gc->spawnerMain->SpawnExplosion(causer, flat(explosionPos), type,
                                                                     {.immediateHit = false,
                                                                      .explosionNetID = explosionNetID,
                                                                      .hitMultPlayer = mustHitOnServer,
                                                                      .mustSpawnOnClients = mustSpawnOnClients});
        // The hit circle is the blast's own collider: its object is the blast, which must still run out its time.
        if (shown && shown->circleCollider2D) {
            shown->circleCollider2D->setEnabled(false);
        }
    }
}

void ObjectMult::OnCmdSpawnExplosion(std::uint32_t agentID, Vec2 explosionPos, std::uint8_t explosionTypeByte,
                                     bool immediateHit, int explosionNetID, bool mustHitOnServer) {
    if (!onFloorFrom(*this, "CmdSpawnExplosion", explosionPos)) {
        return;
    }
    // A client's explosion is caused by someone: when it names no one, its own player, whose rules then hold.
    const Ref<Agent> named = serverFind<Agent>(*this, agentID);
    const Ref<Agent> causer = named ? named : agent;
    if (!guestMayBlastInTheNameOf(*this, causer, explosionPos, explosionTypeByte, mustHitOnServer)) {
        return;
    }
    logInfo("CmdSpawnExplosion {} - {}", explosionNetID, nameOf(agent));
    gc->spawnerMain->SpawnExplosion(
        causer, flat(explosionPos), GetExplosionType(explosionTypeByte),
        {.immediateHit = immediateHit, .explosionNetID = explosionNetID, .hitMultPlayer = mustHitOnServer});
}

void ObjectMult::OnCmdExplosionHitObject(std::uint32_t objectID, int explosionNetID) {
    const Ref<PlayfieldObject> thing = serverFind<PlayfieldObject>(*this, objectID);
    const Ref<Explosion> explosion = reportedExplosion("CmdExplosionHitObject", explosionNetID);
    logInfo("CmdExplosionHitObject {} - {} - {} - {}", explosionNetID, nameOf(explosion), nameOf(thing),
            gc->explosionList.size());
    if (!thing) {
        return;
    }
    if (!explosion) {
        if (gc->debugMode) {
            logInfo("CmdExplosionHitObject for explosion {}, which is gone, is dropped.", explosionNetID);
        }
        return;
    }
    if (!guestsOwnBlast(*this, "CmdExplosionHitObject", *explosion) || !senderMayHit("CmdExplosionHitObject", thing)) {
        return;
    }
    recordHitter(*thing, agent);
    if (const Ref<Node> hitObject = hitObjectOf(thing)) {
        explosion->ExplosionHit(hitObject, true);
    }
}

void ObjectMult::OnCmdExplosionHitObject2(std::uint32_t objectID, int explosionNetID, Vec3 knockToPosition,
                                          int knockBackStrength, Vec3 otherObjectPos, Vec2 myVelocity) {
    if (!onFloorFrom(*this, "CmdExplosionHitObject2", otherObjectPos.xy())) {
        return;
    }
    const Ref<PlayfieldObject> thing = serverFind<PlayfieldObject>(*this, objectID);
    const Ref<Explosion> explosion = reportedExplosion("CmdExplosionHitObject2", explosionNetID);
    logInfo("CmdExplosionHitObject2 {} - {} - {} - {}", explosionNetID, nameOf(explosion), nameOf(thing),
            gc->explosionList.size());
    if (!thing) {
        return;
    }
    if (!explosion) {
        if (gc->debugMode) {
            logInfo("CmdExplosionHitObject2 for explosion {}, which is gone, is dropped.", explosionNetID);
        }
        return;
    }
    const Vec3 place = flat(otherObjectPos.xy());
    if (!guestsOwnBlast(*this, "CmdExplosionHitObject2", *explosion) ||
        !senderMayHit("CmdExplosionHitObject2", thing) ||
        !senderMayPlaceThing("CmdExplosionHitObject2", thing, place.xy())) {
        return;
    }
    if (const Ref<Agent> hitAgent = thing.as<Agent>()) {
        recordHitter(*hitAgent, agent);
        hitAgent->node()->setPosition(place);
        logInfo("Agent KnockToPosition: ({}, {}) - ({}, {}) - {}", knockToPosition.x, knockToPosition.y, place.x,
                place.y, nameOf(hitAgent));
        if (agent->DontHitAlignedCheck(hitAgent) && explosion->explosionType != "MindControl" && hitAgent->movement) {
            hitAgent->movement->KnockbackSpecificVelocity(myVelocity, static_cast<float>(knockBackStrength), agent);
        }
    } else if (const Ref<Item> item = thing.as<Item>()) {
        item->node()->setPosition(place);
        const Vec2 toward = (knockToPosition - place).xy();
        logInfo("Item KnockToPosition: ({}, {}) - ({}, {}) - {}", knockToPosition.x, knockToPosition.y, place.x,
                place.y, std::atan2(toward.y, toward.x) * 57.29578f);
        if (item->movement) {
            item->movement->KnockbackSpecificVelocity(myVelocity, static_cast<float>(knockBackStrength), agent);
        }
    }
    if (const Ref<Node> hitObject = hitObjectOf(thing)) {
        explosion->ExplosionHit(hitObject, true);
    }
}

// Fire

void ObjectMult::OnCmdFireAddTimesDamaged(std::uint32_t fireID, int myTimes) {
    if (myTimes < 0) {
        logWarning("CmdFireAddTimesDamaged from {} is dropped: the count {} is negative.", agent->debugName(), myTimes);
        return;
    }
    if (const Ref<Fire> fire = serverFind<Fire>(*this, fireID)) {
        fire->AddTimesDamaged(agent, myTimes);
    }
}

void ObjectMult::OnCmdDestroyFire(std::uint32_t fireID, bool puttingOut) {
    const Ref<Fire> fire = serverFind<Fire>(*this, fireID);
    if (!fire) {
        return;
    }
    gc->audioHandler->Play(fire, "Singe");
    fire->puttingOutFire = puttingOut;
    fire->DestroyMe(true);
}

void ObjectMult::OnCmdSpawnFire(Vec2 firePos, std::uint32_t burningObjectID, bool noObject, int fireNetID, bool oilFire,
                                bool neverGoOut) {
    if (!onFloorFrom(*this, "CmdSpawnFire", firePos)) {
        return;
    }
    const Ref<Node> burning = burningObjectID != 0 ? FindServerLocalObject(burningObjectID) : Ref<Node>();
    // Setting a player alight is a hit on that player, which burns on its own game and is pushed off by the flames.
    if (burning && !senderMayHit("CmdSpawnFire", burning->get<PlayfieldObject>())) {
        return;
    }
    gc->spawnerMain->SpawnFire(
        agent, burning, flat(firePos), noObject,
        {.spawnOnClients = true, .fireNetID = fireNetID, .oilFire = oilFire, .neverGoOut = neverGoOut});
}

void ObjectMult::OnCmdSpawnFireSimple(Vec2 firePos, int fireNetID) {
    if (!onFloorFrom(*this, "CmdSpawnFireSimple", firePos)) {
        return;
    }
    if (const Ref<ObjectReal> object = simpleObjectAt(firePos)) {
        gc->spawnerMain->SpawnFire(agent, object->node(), flat(firePos), false,
                                   {.spawnOnClients = true, .fireNetID = fireNetID});
    }
}

// Gas, noise and spawned agents

void ObjectMult::OnCmdSpawnGas(std::uint32_t gasObjectID, Vec2 gasPos, List<std::string> gasContentsArray) {
    if (!onFloorFrom(*this, "CmdSpawnGas", gasPos)) {
        return;
    }
    List<std::string> contents;
    for (const std::string& name : gasContentsArray) {
        if (contents.size() == kGasSlots) {
            break;
        }
        if (name.empty()) {
            continue;
        }
        if (gc->nameDB->GetName(name, "StatusEffect").starts_with("E_")) {
            logWarning("CmdSpawnGas from {}: \"{}\" is no status effect and is left out.", agent->debugName(), name);
            continue;
        }
        contents.add(name);
    }
    if (contents.empty()) {
        logWarning("CmdSpawnGas from {} is dropped: it names no status effect.", agent->debugName());
        return;
    }
    // A gas is released from something: the spawner reads where its source stands.
    const Ref<PlayfieldObject> source = serverFind<PlayfieldObject>(*this, gasObjectID);
    if (!source) {
        logWarning("CmdSpawnGas from {} is dropped: its source {} is not here.", agent->debugName(), gasObjectID);
        return;
    }
    gc->spawnerMain->SpawnGas(source, flat(gasPos), contents, agent);
}

void ObjectMult::OnCmdSpawnNoise(Vec2 noisePos, float noiseVolume, std::uint32_t sourceObjectID, std::string noiseType,
                                 std::uint32_t searchAgentSourceID, bool dontAttract, std::uint32_t targetAgentID) {
    if (!onFloorFrom(*this, "CmdSpawnNoise", noisePos)) {
        return;
    }
    gc->spawnerMain->SpawnNoise(flat(noisePos), noiseVolume, serverFind<PlayfieldObject>(*this, sourceObjectID),
                                std::move(noiseType),
                                {.searchAgentSource = serverFind<Agent>(*this, searchAgentSourceID),
                                 .dontAttract = dontAttract,
                                 .targetAgent = serverFind<Agent>(*this, targetAgentID)});
}

void ObjectMult::OnCmdSpawnAgent(Vec2 spawnLocation, std::uint32_t cameFromAgentID, std::string agentType,
                                 std::string spawnType) {
    if (!onFloorFrom(*this, "CmdSpawnAgent", spawnLocation)) {
        return;
    }
    // A custom character is of no kind of the catalogue: its friends are made after its own record.
    bool known = agentType == "Custom";
    for (const AgentType& type : agentTypes()) {
        known = known || type.name == agentType;
    }
    if (!known) {
        logWarning("CmdSpawnAgent from {} is dropped: there is no agent \"{}\".", agent->debugName(), agentType);
        return;
    }
    if (const std::string refused = clientSpawnRefusal(*this, spawnLocation, cameFromAgentID, agentType, spawnType);
        !refused.empty()) {
        logWarning("CmdSpawnAgent from {} for \"{}\" as \"{}\" is dropped: {}.", agent->debugName(), agentType,
                   spawnType, refused);
        return;
    }
    const bool following = clientSpawnOf(spawnType)->perUse > 0;
    const Ref<Agent> spawned = gc->spawnerMain->SpawnAgent(
        flat(spawnLocation), {}, std::move(agentType),
        {.spawnType = std::move(spawnType), .cameFromAgent = serverFind<Agent>(*this, cameFromAgentID)});
    if (following && spawned) {
        followersOnTheirWay.add(spawned);
    }
}

void ObjectMult::OnCmdSpawnAssassins(int myDebt) {
    logInfo("CmdSpawnAssassins {} - {}", agent->debugName(), myDebt);
    const int floor = gc->sessionDataBig ? gc->sessionDataBig->curLevelEndless : 0;
    if (!agent->statusEffects || !agent->statusEffects->hasStatusEffect("InDebt3")) {
        logWarning("CmdSpawnAssassins from {} is dropped: it owes nothing that would send them.", agent->debugName());
        return;
    }
    if (assassinsSentOnFloor == floor) {
        logWarning("CmdSpawnAssassins from {} is dropped: its assassins came on this floor already.",
                   agent->debugName());
        return;
    }
    assassinsSentOnFloor = floor;
    gc->loadLevel->SpawnAssassins(agent, std::min(myDebt, kMostAssassins * kDebtPerAssassin));
}

// Presentation

void ObjectMult::OnCmdAgentFlash() {
    if (agent->objectSprite) {
        agent->objectSprite->Flash();
    }
    RpcAgentFlash();
}

void ObjectMult::OnRpcAgentFlash() {
    if (gc->serverPlayer || agent->localPlayer || !agent->objectSprite) {
        return;
    }
    agent->objectSprite->Flash();
}

void ObjectMult::OnCmdScreenEffect(std::uint8_t effectNameByte) {
    RpcScreenEffect(effectNameByte);
}

void ObjectMult::OnRpcScreenEffect(std::uint8_t effectNameByte) {
    if (agent->localPlayer) {
        return;
    }
    switch (effectNameByte) {
        case 1:
            if (gc->levelFeelingsScript) {
                gc->levelFeelingsScript->HarmAtInterval();
            }
            break;
        case 2:
            if (gc->mainGUI && gc->mainGUI->faderReal) {
                gc->mainGUI->faderReal->FadeSplit();
            }
            break;
        case 3:
            if (gc->levelFeelingsScript) {
                gc->levelFeelingsScript->PlayGiantBombAnimation();
            }
            break;
        default:
            break;
    }
}

void ObjectMult::OnRpcSpawnParticleEffect(std::string effectName, Vec2 effectPos) {
    if (gc->serverPlayer) {
        return;
    }
    gc->spawnerMain->SpawnParticleEffect(std::move(effectName), flat(effectPos), 0);
}

}  // namespace gorvanth
