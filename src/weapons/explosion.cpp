// An explosion's life: its settings by type, who it hits at once and who through its circle, its noise, sound, fires
// and spilled water, and its return to the pool after two seconds.
#include "weapons/explosion.h"

#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "tutorial/tutorial.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// Seconds from DoEnable until onUpdate calls DestroyMe. The delayed routines below wait far less
// than this, so they finish while the explosion is still alive.
constexpr float kLifetime = 2;
constexpr float kHitWindow = 0.2f;
constexpr float kNearPlayer = 15;
// World units, equal to 21 tiles of 0.64. It is shorter than kNearPlayer, so a blast close enough
// for slow motion is also close enough to leave most hits to the circle.
constexpr float kSlowMotionReach = 13.44f;
constexpr float kSlowMotionSeconds = 0.8f;
constexpr float kNoiseDelay = 0.1f;
constexpr float kSpillDelay = 0.2f;
// World units along one tile's side. It turns tile indices into positions in TileHit and spaces
// the fire points in SpawnFiresLate. The table's radii of 1.28, 1.92 and 5.12 come to 2, 3 and 8
// tiles.
constexpr float kTile = 0.64f;
constexpr int kMostFireColliders = 10;

/// One explosion type. A radius of zero leaves the circle as it was.
struct ExplosionType {
    std::string_view name;
    int damage = 0;
    float radius = 1.92f;
    std::string_view particle;
    float particleScale = 1.5f;
    std::string_view light = "Explosion";
    int freeze = 1;
    int noise = 1;
    std::string_view sound;  ///< empty for a family chosen by the walls it met
    bool enablesCollider = true;
};

// Fields left out of an entry keep the defaults above, so EMP does no damage, reaches 1.92 and
// freezes for 1. Normal has to stay first because typeOf falls back on it. The names are also
// compared as plain strings throughout this code, so renaming one means changing those comparisons
// too.
const ExplosionType kTypes[] = {
    {.name = "Normal", .damage = 30, .radius = 1.28f, .particle = "Explosion", .particleScale = 1, .noise = 3},
    {.name = "Big",
     .damage = 50,
     .radius = 1.92f,
     .particle = "Explosion",
     .particleScale = 1.5f,
     .freeze = 2,
     .noise = 3},
    {.name = "Huge",
     .damage = 200,
     .radius = 5.12f,
     .particle = "Explosion",
     .particleScale = 2,
     .freeze = 2,
     .noise = 4},
    {.name = "Ridiculous",
     .particle = "Explosion",
     .particleScale = 15,
     .freeze = 0,
     .noise = 3,
     .enablesCollider = false},
    {.name = "EMP", .particle = "ExplosionEMP", .sound = "ExplodeEMP"},
    {.name = "Dizzy", .particle = "ExplosionDizzy", .sound = "ExplodeDizzy"},
    {.name = "Warp", .particle = "ExplosionWarp", .sound = "ExplodeWarp"},
    {.name = "PowerSap", .particle = "ExplosionPowerSap", .light = "PowerSap", .sound = "ExplodeEMP"},
    {.name = "MindControl", .particle = "ExplosionMindControl", .light = "PowerSap", .sound = "ExplodeMindControl"},
    {.name = "Stomp",
     .radius = 2.6f,
     .particle = "ExplosionStomp",
     .particleScale = 2,
     .light = "",
     .noise = 3,
     .sound = "Stomp"},
    {.name = "Water",
     .radius = 1.28f,
     .particle = "WaterExplosion",
     .particleScale = 1,
     .light = "",
     .freeze = 0,
     .noise = 2,
     .sound = "ExplodeWater"},
    {.name = "Slime",
     .radius = 1.28f,
     .particle = "SlimeExplosion",
     .particleScale = 1,
     .light = "",
     .freeze = 0,
     .noise = 2,
     .sound = "ExplodeSlime"},
    {.name = "Ooze",
     .radius = 1.28f,
     .particle = "OozeExplosion",
     .particleScale = 1,
     .light = "",
     .freeze = 0,
     .noise = 2,
     .sound = "ExplodeSlime"},
    {.name = "FireBomb",
     .radius = 1.28f,
     .particleScale = 1,
     .light = "",
     .freeze = 0,
     .noise = 2,
     .sound = "MolotovCocktailBreak"},
    // No effect of its own is given to the knocker; it knocks back what its circle holds and hurts nobody.
    {.name = "Knocker", .radius = 1.28f, .particleScale = 1, .light = "", .freeze = 0, .noise = 3},
};

// An unknown or empty name gets the settings of Normal. Only the settings fall back: explosionType
// itself is unchanged, so tests such as those in TileHit still treat it as a different type.
const ExplosionType& typeOf(std::string_view name) {
    for (const ExplosionType& type : kTypes) {
        if (type.name == name) {
            return type;
        }
    }
    return kTypes[0];
}

/// The owner using its super special ability as the named character.
bool usingSuperAs(Ref<Agent> owner, std::string_view agentName) {
    return owner && owner->oma && owner->oma->superSpecialAbility() && owner->agentName() == agentName;
}

// A null agent breaks nothing, so callers may pass an explosion's owner without checking it first.
bool breaksEverything(Ref<Agent> agent) {
    return agent &&
           (agent->statusEffects->hasTrait("ExplosionsBreakEverything") || usingSuperAs(agent, "Demolitionist"));
}

// Returns the first player in list order who is closer than reach, not the closest one. That is
// enough here because the callers only ask whether there is such a player. A player at exactly
// that distance does not count.
Ref<Agent> nearestPlayerWithin(Vec2 position, float reach) {
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && distance(player->tr->position(), position) < reach) {
            return player;
        }
    }
    return {};
}

}  // namespace

void Explosion::onCreate() {
    PlayfieldObject::onCreate();
    playfieldObjectType = "Explosion";
    setObjectName("Explosion");
    isExplosion = true;
    playfieldObjectExplosion = Ref<Explosion>(this);
}

// Clears what the last use left behind, since a pooled explosion is used again. The type, owner
// and sources are wiped here too, so they must be set after this call and before SetupExplosion,
// which reads them.
void Explosion::DoEnable() {
    timeLeft = kLifetime;
    canHit = kHitWindow;
    gc->explosionList.add(Ref<Explosion>(this));
    agent = {};
    explosionNetID = -1;
    damage = 0;
    explosionType.clear();
    objectList.clear();
    // Relies on the helper being the first child, as buildExplosion makes it. Another child added
    // ahead of it would be moved in its place.
    explosionHelperTr = node()->childAt(0);
    explosionHelperTr->setPosition(node()->position());
    circleCollider2D = get<CircleCollider>();
    circleCollider2D->node()->setActive(true);
    spawnedNoise = false;
    initialBreak = false;
    initialHitSteel = false;
    initialHitGlass = false;
    immediateHit = false;
    mustHitOnServer = false;
    mustSpawnOnClients = false;
    playedSound = false;
    destroySteel = false;
    hasRecharged = false;
    noOwnCheck = false;
    playedMindControlSuccess = false;
    realSource = {};
    sourceObject = {};
}

void Explosion::onUpdate() {
    timeLeft -= Time::deltaTime();
    if (timeLeft <= 0) {
        DestroyMe(true);
    }
}

void Explosion::onFixedUpdate() {
    // Counts down in physics steps, apart from the lifetime, and rests once it reaches zero or
    // just below.
    if (canHit > 0) {
        canHit -= Time::deltaTime();
    }
}

void Explosion::onLateUpdate() {
    const Vec3 position = tr->position();
    // Depth follows height, so explosions higher up lie slightly further along z: at y = 5 the
    // result is 0.005 - 2 = -1.995. Doing it late picks up any movement made during the frame's
    // updates.
    tr->setPosition({position.x, position.y, position.y * 100 / 100000 - 2});
}

namespace {

// Special cases come before the table. A Normal blast in the tutorial ignores its 1.28, and
// MindControl and Stomp grow from 1.92 to 2.4 and from 2.6 to 3.4 for an owner with the matching
// trait or super ability. An explosion without an owner keeps the table's radius.
float radiusFor(const Explosion& explosion, const ExplosionType& type) {
    if (explosion.explosionType == "Normal" && gc->levelType == "Tutorial") {
        const std::string& part = gc->tutorial->tutorialPart;
        return oneOf(part, {"ThrowItemAtTarget", "UseSpecialAbility"}) ? 0.96f : 1.4f;
    }
    const Ref<Agent> owner = explosion.agent;
    if (explosion.explosionType == "MindControl" &&
        ((owner && owner->statusEffects->hasTrait("BiggerMindControlRadius")) || usingSuperAs(owner, "Alien"))) {
        return 2.4f;
    }
    if (explosion.explosionType == "Stomp" &&
        ((owner && owner->statusEffects->hasTrait("BiggerStompRadius")) || usingSuperAs(owner, "Bouncer"))) {
        return 3.4f;
    }
    return type.radius;
}

// Applies only in single player, with the cinematic setting on and a player in reach. Ridiculous
// does not come through here: SetupExplosion starts its slow motion after checking the setting
// alone.
void slowMotion(Explosion& explosion, float scale) {
    if (gc->multiplayerMode || !gc->sessionDataBig->slowMotionCinematic ||
        !nearestPlayerWithin(explosion.tr->position(), kSlowMotionReach)) {
        return;
    }
    if (explosion.explosionType == "Big" && explosion.sourceObject &&
        explosion.sourceObject->objectName() == "RemoteBomb") {
        return;
    }
    // Started on gc, not on the explosion, so the time scale routine does not belong to an object
    // that goes back to the pool.
    gc->start(gc->SetSecondaryTimeScale(scale, kSlowMotionSeconds), "SetSecondaryTimeScale");
}

// Declared ahead because SetupExplosion calls it, while its body comes after that method in the
// same unnamed namespace.
void hitInRange(Explosion& explosion);

}  // namespace

// Needs the type, owner, sources and position already in place. The hits come last because they
// depend on what is prepared before them: the circle's radius, the damage and destroySteel.
void Explosion::SetupExplosion() {
    // The server passes every blast on. A client does so only when mustHitOnServer is clear, and
    // either needs a local player with an objectMult to send it through.
    if (gc->serverPlayer || !mustHitOnServer) {
        if (gc->playerAgent && gc->playerAgent->objectMult) {
            gc->playerAgent->objectMult->SpawnExplosion(Ref<Explosion>(this));
        }
    }
    const ExplosionType& type = typeOf(explosionType);
    damage = type.damage;
    // The tutorial softens a Big blast from 50 damage to the 30 of a Normal one, while its radius
    // stays 1.92.
    if (explosionType == "Big" && gc->levelType == "Tutorial") {
        damage = 30;
    }
    if (type.enablesCollider) {
        circleCollider2D->setEnabled(true);
        circleCollider2D->setRadius(radiusFor(*this, type));
    } else {
        circleCollider2D->setEnabled(false);
    }
    const Vec3 position = tr->position();
    if (!type.particle.empty()) {
        if (const Ref<Node> effect = gc->spawnerMain->SpawnParticleEffect(std::string(type.particle), position, 0)) {
            effect->setLocalScale({type.particleScale, type.particleScale, type.particleScale});
        }
    }
    if (!type.light.empty()) {
        gc->spawnerMain->SpawnLightTemp(position, Ref<Explosion>(this), std::string(type.light));
    }
    if (explosionType == "Big") {
        slowMotion(*this, 0.5f);
    } else if (explosionType == "Huge") {
        slowMotion(*this, 0.3f);
    } else if (explosionType == "Ridiculous" && gc->sessionDataBig->slowMotionCinematic) {
        gc->start(gc->SetSecondaryTimeScale(0.2f, kSlowMotionSeconds), "SetSecondaryTimeScale");
    }
    if (type.freeze > 0) {
        gc->FreezeFrames(type.freeze);
    }
    // Fires are spawned by the server alone, whereas the water spill below is started on whichever
    // machine runs this.
    if (explosionType == "FireBomb" && gc->serverPlayer) {
        start(SpawnFiresLate(), "SpawnFiresLate");
    }
    if (explosionType == "Water") {
        start(SpillLiquidLate(), "SpillLiquidLate");
    }
    const Ref<PlayfieldObject> real = realSource;
    // The real source may be something other than an agent, so it is cast before its traits are
    // read. It can lift only a Normal blast to steel breaking; for Big the owner must have the
    // power, and Huge has it regardless.
    const bool realBreaker = real && real.as<Agent>() && breaksEverything(real.as<Agent>());
    destroySteel = explosionType == "Huge" || (oneOf(explosionType, {"Normal", "Big"}) && breaksEverything(agent)) ||
                   (explosionType == "Normal" && realBreaker);
    start(SpawnNoiseLate(), "SpawnNoiseLate");
    if (explosionType != "Knocker") {
        start(PlaySoundAfterTick(), "PlaySoundAfterTick");
    }
    hitInRange(*this);
}

namespace {

/// Far from every player the blast hits all in range at once; near one the circle does it, but for those it cannot
/// touch.
void hitInRange(Explosion& explosion) {
    // The flag is only ever raised here, so a caller that set it beforehand gets direct hits even
    // with a player nearby.
    if (!explosion.immediateHit && !nearestPlayerWithin(explosion.tr->position(), kNearPlayer)) {
        explosion.immediateHit = true;
    }
    const bool immediateHit = explosion.immediateHit;
    // Read back from the circle, so tutorial and trait changes made by radiusFor count for direct
    // hits as well.
    const float radius = explosion.circleCollider2D->radius();
    const Vec2 centre = explosion.tr->position();
    const auto within = [&](Ref<Node> node) { return distance(node->position(), centre) <= radius; };
    const bool veskVision = gc->hasChallenge("VeskVision") && !explosion.veskVisionSeen;
    for (const Ref<Agent> target : gc->agentList) {
        if (!target || target->objectAgent || target->ghost || target->hologram || !within(target->tr)) {
            continue;
        }
        // An agent whose colliders are switched off cannot set off the trigger, so it is hit
        // directly even near a player. One without a brainUpdate is taken to be touchable.
        const bool triggerMisses = target->brainUpdate && !target->brainUpdate->collidersEnabled;
        if (immediateHit || triggerMisses) {
            explosion.ExplosionHit(target->agentColliderNormalGo, false);
        }
    }
    for (const Ref<ObjectReal> object : gc->objectRealList) {
        if (!object || object->notRealObject || !object->tr || !within(object->tr) || !object->objectHitbox) {
            continue;
        }
        // Inactive objects are hit directly for the same reason. The challenge flag adds the
        // remaining objects in range, but has no bearing on the agents above.
        if (immediateHit || !object->activeObject || veskVision) {
            explosion.ExplosionHit(object->objectHitbox->node(), false);
        }
    }
    explosion.TileHit();
}

}  // namespace

void Explosion::TileHit() {
    // Half the side, in tiles, of the square to search. Types not named here keep zero and leave
    // the tiles alone.
    int half = 0;
    if (explosionType == "Normal") {
        half = 8;
    } else if (explosionType == "Big") {
        half = 12;
    } else if (explosionType == "Huge") {
        half = 32;
    }
    if (half == 0) {
        return;
    }
    const Shared<TileData> centre = gc->tileInfo->GetTileData(tr->position());
    // The upper edge is left out, so a half of 8 covers 16 tiles a side: around posX 20 it runs
    // from 12 to 27. The square only bounds the search, and the overlap test on each point decides
    // which tiles are passed to FireSpreadOil.
    for (int x = centre->posX - half; x < centre->posX + half; ++x) {
        for (int y = centre->posY - half; y < centre->posY + half; ++y) {
            const Vec2 point{static_cast<float>(x) * kTile, static_cast<float>(y) * kTile};
            if (gc->tileInfo->IsOverlapping(point, "Explosion")) {
                if (const Shared<TileData> tile = gc->tileInfo->GetTileData(point)) {
                    gc->tileInfo->FireSpreadOil(tile, agent);
                }
            }
        }
    }
}

// Late work

void Explosion::SpawnNoiseIfNotSpawned() {
    // The flag keeps this to one noise per use, so an earlier call makes the delayed one from
    // SpawnNoiseLate do nothing.
    if (!gc->serverPlayer || spawnedNoise) {
        return;
    }
    spawnedNoise = true;
    const float volume = static_cast<float>(typeOf(explosionType).noise);
    gc->spawnerMain->SpawnNoise(tr->position(), volume, {}, "", {.searchAgentSource = agent});
}

Routine Explosion::SpawnNoiseLate() {
    co_await seconds(kNoiseDelay);
    SpawnNoiseIfNotSpawned();
}

namespace {

/// The clip for types whose sound depends on the walls that the blast met: plain, big, huge, ridiculous.
std::string familySound(const Explosion& explosion) {
    // The order must match the variant numbers below. Types not tested there stay at 0 and get no
    // suffix.
    static constexpr std::string_view kSuffixes[] = {"", "Big", "Huge", "Ridiculous"};
    int variant = 0;
    if (explosion.explosionType == "Big") {
        variant = 1;
    } else if (explosion.explosionType == "Huge") {
        variant = 2;
    } else if (explosion.explosionType == "Ridiculous") {
        variant = 3;
    }
    std::string family;
    // With no wall broken, steel that held gives the steel clip and anything else the plain one. A
    // Big blast that broke glass gives "ExplodeBreakWallGlassBig" when the alternative sounds are
    // on, and "ExplodeBreakWallBig" when they are off.
    if (!explosion.initialBreak) {
        family = explosion.initialHitSteel && !explosion.destroySteel ? "ExplodeHitSteel" : "Explode";
    } else if (explosion.explosionType == "Normal" && explosion.playedSound) {
        // An empty name tells the caller to play nothing, so a Normal blast that has already
        // sounded is not heard a second time.
        return {};
    } else if (explosion.initialHitGlass && gc->audioHandler->alternativeExplosionSounds) {
        family = "ExplodeBreakWallGlass";
    } else {
        family = "ExplodeBreakWall";
    }
    return family + std::string(kSuffixes[variant]);
}

}  // namespace

Routine Explosion::PlaySoundAfterTick() {
    co_await nextFrame();
    // The four listed types have fixed clips and wait one frame in total. The others wait four,
    // because familySound reads the wall flags and those have to be set by the time it runs.
    if (!oneOf(explosionType, {"Water", "Slime", "Ooze", "FireBomb"})) {
        for (int frame = 0; frame < 3; ++frame) {
            co_await nextFrame();
        }
    }
    const ExplosionType& type = typeOf(explosionType);
    const std::string sound = type.sound.empty() ? familySound(*this) : std::string(type.sound);
    if (!sound.empty()) {
        gc->audioHandler->Play(Ref<Explosion>(this), sound);
    }
    playedSound = true;
}

// Tries the blast's own point and the eight a tile away, drops those that are out of sight or
// blocked, and lights a random share of the rest.
Routine Explosion::SpawnFiresLate() {
    co_await nextFrame();
    const Vec2 centre = tr->position();
    const Vec2 offsets[] = {{0, 0},      {kTile, 0},       {kTile, kTile}, {0, kTile},     {-kTile, kTile},
                            {-kTile, 0}, {-kTile, -kTile}, {0, -kTile},    {kTile, -kTile}};
    List<Vec2> usable;
    for (const Vec2 offset : offsets) {
        const Vec2 point = centre + offset;
        if (!HasLOSExplosion(point)) {
            continue;
        }
        bool blocked = false;
        for (const Ref<Collider> collider : physics::overlapPoint(point, LayerMask::all(), kMostFireColliders)) {
            const std::string& tag = collider->node()->tag;
            if (oneOf(tag, {"Fire", "ObjectReal", "ObjectRealSprite", "Hole", "ConveyorBelt", "Water"})) {
                blocked = true;
            } else if (tag == "Wall") {
                // A wooden wall does not stop a fire, but another material or a point without tile
                // data does. Keeping the earlier value of blocked means a wooden wall cannot undo
                // a block found on another collider.
                const Shared<TileData> tile = gc->tileInfo->GetTileData(point);
                blocked = blocked || !tile || tile->wallMaterial != wallMaterialType::Wood;
            }
        }
        if (!blocked) {
            usable.add(point);
        }
    }
    // Shuffles by swapping each place with itself or a later one, so taking the first few
    // afterwards is a random pick with no point used twice.
    for (int index = 0; index < usable.size(); ++index) {
        const int other = rng::range(index, usable.size());
        std::swap(usable[index], usable[other]);
    }
    // Four usable points or fewer are all lit, and an empty list lights none. With more than four,
    // the number is drawn from four upwards.
    const int count = usable.size() > 4 ? rng::range(4, usable.size()) : usable.size();
    for (int index = 0; index < count; ++index) {
        guarded("Explosion fire",
                [&] { gc->spawnerMain->SpawnFire(Ref<Explosion>(this), Vec3{usable[index], 0}, {.oilFire = true}); });
    }
}

Routine Explosion::SpillLiquidLate() {
    co_await seconds(kSpillDelay);
    // The type is read again after the wait, so an explosion whose type has changed in the
    // meantime spills nothing.
    if (explosionType == "Water") {
        gc->tileInfo->SpillLiquidLarge(tr->position(), "Water", true, 0, true);
    }
}

// The template

namespace {

// The circle starts disabled so that it touches nothing until SetupExplosion has chosen a radius
// and switched it on. DoEnable looks up both this collider and the helper child, so both must be
// on the template.
void buildExplosion(Ref<Node> root) {
    root->tag = "Explosion";
    root->setLayer(Layer::Projectile);
    root->addChild("ExplosionHelper");
    addCircleTrigger(root, 1.28f)->setEnabled(false);
    const Ref<Explosion> explosion = root->add<Explosion>();
    explosion->myLayerMask = Mask::Cover;
    explosion->myLayerMaskOther = Mask::Cover;
}

// Constructed during static initialization, which makes the template known by name without a call
// from elsewhere.
const Template kExplosion("Explosion", buildExplosion);

}  // namespace

}  // namespace gorvanth
