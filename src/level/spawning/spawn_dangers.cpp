// The two signals that steer the AI: noises to look into, and zones to keep out of.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/noise.h"
#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "items/item.h"
#include "level/chunk.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/spawning/spawn_support.h"
#include "net/object_mult.h"
#include "world/objects/hazards/conveyor_belt.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace spawning;

namespace {

// Makes the noises and danger zones that agents react to. A danger request goes first to the zone
// its owner already has, which may absorb it or be renewed by it. Otherwise two constant tables
// turn the type and size names into settings, and a zone is taken from its prefab, linked, shaped,
// timed and, for some kinds, given a path penalty. Names and codes must be on the zone before it
// is linked, since linking reads them, and its position is recorded only after shaping, which can
// move it. Path penalties wait until the level has loaded.
constexpr float kNoiseDepth = -5;
constexpr float kHugeRadius = 6;
constexpr float kChunkSide = 10.24f;
constexpr float kChunkPlusMargin = 10;
constexpr float kSpookedSeconds = 2;
constexpr float kSpookedByGhostSeconds = 60;
constexpr int kLongChunkShape = 5;
constexpr int kHugeChunkShape = 6;

struct DangerKind {
    std::string_view name;
    dangerStatus code = dangerStatus::None;
    float depth = 0;
    /// Agents find it by its position in `dangerListNoCollider`, not by its trigger.
    bool listed = false;
    // Empty keeps whatever timer the zone holds once it is enabled. A Targeted zone starts from
    // the 15 in its row, which aimAtTarget may then replace.
    std::optional<float> timer;
    int hate = 0;
    bool updatesPaths = false;
    // Read only when `updatesPaths` is set. A row with 0, such as FireSpewer, still goes through
    // the path update, but with a delta of zero.
    int penalty = Consts::penaltyDangerMinor;
};

// clang-format off
constexpr DangerKind kDangerKinds[] = {
    {.name = "Stop", .code = dangerStatus::Stop},
    {.name = "ReallyMinor", .code = dangerStatus::ReallyMinor, .depth = 0.1f, .listed = true,
     .timer = Consts::dangerReallyMinorTime},
    {.name = "Minor", .code = dangerStatus::Minor, .depth = 0.1f, .listed = true, .timer = Consts::dangerMinorTime},
    {.name = "MajorMinor", .code = dangerStatus::MajorMinor, .depth = 0.1f, .listed = true},
    {.name = "Major", .code = dangerStatus::Major, .depth = 0.02f, .hate = 5, .updatesPaths = true},
    {.name = "Gas", .code = dangerStatus::Gas, .depth = 0.02f, .listed = true, .hate = 5, .updatesPaths = true},
    {.name = "Fire", .code = dangerStatus::Fire, .depth = 0.02f, .listed = true, .hate = 5, .updatesPaths = true},
    {.name = "Prison", .code = dangerStatus::Prison, .depth = 0.06f, .listed = true, .timer = Consts::dangerPrisonTime},
    {.name = "Targeted", .code = dangerStatus::Targeted, .depth = 0.06f, .listed = true, .timer = 15},
    {.name = "Hole", .code = dangerStatus::Hole, .depth = 0.06f, .updatesPaths = true,
     .penalty = Consts::penaltyDangerMajor},
    {.name = "Water", .code = dangerStatus::Water, .depth = 0.06f, .listed = true, .updatesPaths = true,
     .penalty = Consts::penaltyDangerMajor},
    {.name = "ConveyorBelt", .code = dangerStatus::ConveyorBelt, .depth = 0.06f, .updatesPaths = true,
     .penalty = Consts::penaltyDangerMajor},
    {.name = "FireSpewer", .code = dangerStatus::FireSpewer, .depth = 0.06f, .updatesPaths = true, .penalty = 0},
    {.name = "BadMusic1", .code = dangerStatus::BadMusic1, .depth = 0.02f, .listed = true, .hate = 5,
     .updatesPaths = true},
    {.name = "BadMusic2", .code = dangerStatus::BadMusic2, .depth = 0.02f, .listed = true, .hate = 5,
     .updatesPaths = true},
    {.name = "Tracks", .code = dangerStatus::Tracks, .depth = 0.06f, .updatesPaths = true,
     .penalty = Consts::penaltyDangerMedium},
    {.name = "SawBlade", .code = dangerStatus::SawBlade, .depth = 0.06f, .updatesPaths = true, .penalty = 0},
    {.name = "Haunting", .code = dangerStatus::Haunting, .depth = 0.06f, .listed = true,
     .timer = Consts::dangerHauntingTime, .updatesPaths = true},
};
// clang-format on

struct DangerExtent {
    std::string_view name;
    dangerSizeType code = dangerSizeType::None;
    // Stays 0 for boxes, whose size shapeBox works out from the owner, its chunk or the level.
    // SpawnDanger skips a radius of 0, so an unknown size name leaves the zone with the radius it
    // came with.
    float radius = 0;
    bool box = false;
};

constexpr DangerExtent kDangerExtents[] = {
    {.name = "Normal", .code = dangerSizeType::Normal, .radius = 0.76f},
    {.name = "Medium", .code = dangerSizeType::Medium, .radius = 1},
    {.name = "Large", .code = dangerSizeType::Large, .radius = 1.6f},
    {.name = "Huge", .code = dangerSizeType::Huge, .radius = kHugeRadius},
    {.name = "Spooked", .code = dangerSizeType::Spooked, .radius = 10.24f},
    {.name = "AnnoyedAgent", .code = dangerSizeType::AnnoyedAgent, .box = true},
    {.name = "ChunkSize", .code = dangerSizeType::ChunkSize, .box = true},
    {.name = "ChunkSizePlus", .code = dangerSizeType::ChunkSizePlus, .box = true},
    {.name = "HoleSize", .code = dangerSizeType::HoleSize, .box = true},
    {.name = "ConveyorBeltSize", .code = dangerSizeType::ConveyorBeltSize, .box = true},
    {.name = "TrackSize", .code = dangerSizeType::TrackSize, .box = true},
    {.name = "Varied", .code = dangerSizeType::Varied, .box = true},
};

/// A blank row for an unknown name.
template <class Row, std::size_t Count>
Row rowNamed(const Row (&table)[Count], std::string_view name) {
    const Row* row = std::ranges::find(table, name, &Row::name);
    // The row is copied, so kindFor can adjust its copy for one owner without touching the shared
    // table.
    return row != std::end(table) ? *row : Row{};
}

// In the forwarded noise call, 0 stands for "no object".
std::uint32_t netIdOf(Ref<PlayfieldObject> thing) {
    return thing ? thing->objectNetID : 0;
}

/// One such zone serves all the agents that it is about.
bool isSharedSize(std::string_view dangerSize) {
    return oneOf(dangerSize, {"Spooked", "AnnoyedAgent"});
}

/// Such a zone is neither changed by a later request nor unlinked from its owner.
bool isProtected(Ref<Danger> danger) {
    return isSharedSize(danger->dangerSize) || danger->dangerType == "MajorMinor";
}

// A null target or one already in the list changes nothing, so repeated requests for the same
// agent are harmless.
void addTarget(Ref<Danger> danger, Ref<Agent> target) {
    if (target && !danger->dangerTargets.contains(target)) {
        danger->dangerTargets.add(target);
    }
}

// New zones and renewed ones both come through here, and the check keeps each zone to a single
// entry.
void listByPosition(Ref<Danger> danger) {
    if (!gc->dangerListNoCollider.contains(danger)) {
        gc->dangerListNoCollider.add(danger);
    }
}

// The stored radius changes in every case, while the collider follows only on request and only if
// it is a circle. A listed zone normally passes false, because its collider is not what finds
// agents.
void setRadius(Ref<Danger> danger, float radius, bool colliderToo) {
    danger->dangerRadius = radius;
    if (const Ref<CircleCollider> circle = danger->get<CircleCollider>(); circle && colliderToo) {
        circle->setRadius(radius);
    }
}

// A Minor request restarts the timer at dangerMinorTime, even if more time was left, and turns the
// zone into a Minor one. A ReallyMinor request keeps the type and can only lengthen the timer,
// since the larger of the two values wins.
void renewAsMinor(Ref<Danger> danger, std::string_view dangerType, std::string_view dangerSize) {
    if (dangerType == "Minor") {
        danger->timer = Consts::dangerMinorTime;
        danger->dangerType = "Minor";
        danger->dangerTypeCode = dangerStatus::Minor;
    } else {
        danger->timer = std::max<float>(danger->timer, Consts::dangerReallyMinorTime);
    }
    // Renewal can enlarge a zone but never shrink it: a Normal zone goes from radius 0.76 to 6 on
    // a Huge request, while a request for any other size leaves it alone.
    if (dangerSize == "Huge" && danger->dangerSize != "Huge") {
        setRadius(danger, kHugeRadius, true);
        danger->dangerSize = "Huge";
        danger->dangerSizeCode = dangerSizeType::Huge;
    }
    // Both minor kinds are found by position, so the collider is switched off and the list takes
    // over.
    if (const Ref<Collider> collider = danger->get<Collider>()) {
        collider->setEnabled(false);
    }
    listByPosition(danger);
}

/// True when the zone that the owner already has answers the request.
bool existingZoneServes(Ref<PlayfieldObject> owner, std::string_view dangerType, std::string_view dangerSize,
                        Ref<Agent> target) {
    const Ref<Danger> existing = owner->danger;
    if (!owner->hasDanger || !existing) {
        // The flag can outlive the zone. Clearing it here lets linkToOwner accept the new zone
        // without judging the old link.
        owner->hasDanger = false;
        return false;
    }
    // A Spooked request joins an existing Spooked zone by adding its target. Beside an
    // AnnoyedAgent or an ordinary zone it returns false and gets a zone of its own. A MajorMinor
    // zone swallows the request, and the target is not added.
    if (isSharedSize(dangerSize)) {
        if (existing->dangerSize == dangerSize) {
            addTarget(existing, target);
        } else if (existing->dangerType != "MajorMinor") {
            return false;
        }
    }
    // Only a shared or a major-minor zone is beyond renewal; any other one counts as renewed, changed or not.
    const bool protectedZone = isProtected(existing);
    // Requests of other types fall through unchanged: asking for Major on an owner with a Minor
    // zone neither upgrades that zone nor makes a second one.
    if (!protectedZone && oneOf(dangerType, {"Minor", "ReallyMinor"})) {
        renewAsMinor(existing, dangerType, dangerSize);
    }
    if (!gc->loadComplete) {
        logError("{}{} - {} - {}",
                 protectedZone ? "Returning Null Danger 3: " : "Returning Null Danger 2: ", describe(owner),
                 owner->hasDanger, describe(existing));
    }
    return true;
}

Ref<Danger> takeZone(Ref<PlayfieldObject> owner, const DangerKind& kind, bool box) {
    // Box wins over circle, so a Major danger with a box extent uses the box prefab.
    const bool circle = !box && kind.code == dangerStatus::Major;
    const Ref<SpawnerMain> spawner = gc->spawnerMain;
    const Template* prefab =
        box ? spawner->dangerBoxColliderPrefab : (circle ? spawner->dangerCircleColliderPrefab : spawner->dangerPrefab);
    const Ref<Danger> danger = take<Danger>(prefab, {owner->node()->position(), kind.depth});
    // Sizes are in world units, whatever the scale of this owner or the last.
    danger->node()->setLocalScale({1, 1, 1});
    // Prison zones hang in the common nest. Every other kind is parented to its owner's node.
    danger->node()->setParent(kind.code == dangerStatus::Prison ? gc->dangersNest : owner->node());
    danger->usingBox = box;
    danger->usingCircle = circle;
    danger->DoEnable();
    return danger;
}

// Call this only after the type, size and codes are set: isProtected reads the names, possibly of
// this very zone, and the Haunting test reads the code. If the owner already has a protected zone,
// it keeps that link. The new zone then knows its owner, but the owner does not point back to it.
void linkToOwner(Ref<Danger> danger, Ref<PlayfieldObject> owner) {
    danger->playfieldObject = owner;
    danger->startingChunk = owner->startingChunk();
    // A stale link may name this very zone, fresh from the pool.
    if (!owner->hasDanger || !owner->danger || !isProtected(owner->danger)) {
        owner->danger = danger;
        owner->hasDanger = true;
    }
    danger->agent = gc->spawnerMain->FindSourceAgent(owner);
    if (owner->hazardType == "NoFlee" && danger->dangerTypeCode != dangerStatus::Haunting) {
        danger->noFlee = true;
    }
    if (owner->node()->tag == "ObjectReal") {
        danger->objectReal = owner.as<ObjectReal>();
    } else if (owner->node()->tag == "Item") {
        danger->item = owner.as<Item>();
    }
}

// The margin is added to the whole width and height, so half of it falls on each side. A long
// chunk with chunkRotate 1 and margin 10 gets 2 x 10.24 + 10 = 30.48 by 20.24. Without a chunk, or
// with a shape above 6, the box keeps its current size.
void coverChunk(Ref<BoxCollider> box, Ref<Chunk> chunk, float margin) {
    if (!chunk || chunk->shape > kHugeChunkShape) {
        return;
    }
    Vec2 cells{1, 1};
    if (chunk->shape == kHugeChunkShape) {
        cells = {2, 2};
    } else if (chunk->shape == kLongChunkShape) {
        cells = chunk->chunkRotate == 1 ? Vec2{2, 1} : Vec2{1, 2};
    }
    box->setSize(cells * kChunkSide + Vec2{margin, margin});
}

void wakeAgentsOfChunk(int chunkID) {
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent->startingChunk() == chunkID) {
            agent->brainUpdate->activeNextUpdate = true;
        }
    }
}

// Expects a zone from the box prefab with its size code already set. Some cases also move the
// zone, because the area they cover is not centred on the owner.
void shapeBox(Ref<Danger> danger, Ref<PlayfieldObject> owner) {
    const Ref<BoxCollider> box = danger->get<BoxCollider>();
    const Ref<Chunk> chunk = owner->startingChunkReal;
    switch (danger->dangerSizeCode) {
        case dangerSizeType::AnnoyedAgent:
            coverChunk(box, chunk, 0);
            if (chunk) {
                moveDanger(danger, chunk->node()->position());
            }
            break;
        case dangerSizeType::ChunkSize:
        case dangerSizeType::ChunkSizePlus:
            coverChunk(box, chunk, danger->dangerSizeCode == dangerSizeType::ChunkSizePlus ? kChunkPlusMargin : 0);
            // The agents are woken even when coverChunk left the box as it was.
            wakeAgentsOfChunk(owner->startingChunk());
            break;
        case dangerSizeType::HoleSize:
            // Two tiles are added to each full dimension, which is one tile past each edge. The
            // owner must have a BoxCollider of its own.
            box->setSize(owner->get<BoxCollider>()->size() + Vec2{2, 2} * kTileSize);
            break;
        case dangerSizeType::ConveyorBeltSize: {
            // Only a ConveyorBelt may ask for this size, since its noWalkZone supplies both the
            // extent and the centre.
            const Ref<BoxCollider> farEnd = owner.as<ConveyorBelt>()->noWalkZone;
            box->setSize(farEnd->size());
            moveDanger(danger, farEnd->node()->position());
            break;
        }
        case dangerSizeType::TrackSize:
            // A strip two tiles high across the level at the owner's height. With a
            // levelSizePixels of 100 it is 100 wide and centred on x = 50, so it runs from 0 to
            // 100.
            box->setSize({gc->loadLevel->levelSizePixels, 2 * kTileSize});
            moveDanger(danger, {gc->loadLevel->levelSizePixels * 0.5f, owner->node()->position().y, 0});
            break;
        default:
            box->setSize(owner->node()->localScale());
            break;
    }
    // Taken from the box after the switch, so the halves match the real size even in cases that
    // left it unchanged.
    danger->dangerHalfWidth = box->size().x / 2;
    danger->dangerHalfHeight = box->size().y / 2;
}

// Must run after the table's timer has been applied, or the 15 of the Targeted row would overwrite
// these values. A Spooked zone lasts 60 for a ghost owner and 2 for any other, including an owner
// that is not an agent.
void aimAtTarget(Ref<Danger> danger, Ref<PlayfieldObject> owner, Ref<Agent> target) {
    if (danger->dangerSizeCode == dangerSizeType::Spooked) {
        const Ref<Agent> spook = owner.as<Agent>();
        danger->timer = spook && spook->ghost ? kSpookedByGhostSeconds : kSpookedSeconds;
    } else if (danger->dangerSizeCode == dangerSizeType::AnnoyedAgent) {
        danger->timer = Consts::annoyedCountdown;
    }
    addTarget(danger, target);
}

/// The table's row, with what a major danger makes of its owner.
DangerKind kindFor(std::string_view dangerType, Ref<PlayfieldObject> owner, bool timeBomb) {
    DangerKind kind = rowNamed(kDangerKinds, dangerType);
    if (kind.code == dangerStatus::Major) {
        const bool item = owner->node()->tag == "Item";
        kind.listed = timeBomb || (!item && owner->objectName() == "BombFalling");
        kind.updatesPaths = !item;
        kind.hate = timeBomb ? 0 : kind.hate;
    }
    return kind;
}

}  // namespace

Ref<Noise> SpawnerMain::SpawnNoise(Vec3 noisePos, float noiseVolume, Ref<PlayfieldObject> sourceObject,
                                   std::string noiseType, NoiseOptions options) {
    // A machine that is not the server forwards the noise by network ids and then still makes its
    // own local one below.
    if (!gc->serverPlayer) {
        gc->playerAgent->objectMult->SpawnNoise(noisePos, noiseVolume, netIdOf(sourceObject), noiseType,
                                                netIdOf(options.searchAgentSource), options.dontAttract,
                                                netIdOf(options.targetAgent));
    }
    const Ref<Noise> noise = take<Noise>(noisePrefab, {noisePos, kNoiseDepth}, noiseTransform);
    noise->DoEnable();
    noise->tr = noise->node();
    noise->playfieldObject = sourceObject;
    if (sourceObject) {
        noise->playfieldObjectPos = sourceObject->node()->position();
    }
    noise->searchAgentSource = options.searchAgentSource;
    noise->targetAgent = options.targetAgent;
    noise->volume = noiseVolume;
    // The string is moved from here, so the forwarding call above has to come first.
    noise->type = std::move(noiseType);
    noise->dontAttract = options.dontAttract;
    noise->curPosition = noisePos;
    // Runs last, once the fields describing the noise are filled in.
    noise->SetupNoise();
    return noise;
}

// Returns an empty reference when the owner's existing zone answers the request, so a caller
// cannot take the result for granted. An empty result does not mean that nothing happened: the old
// zone may have been renewed or given a new target.
Ref<Danger> SpawnerMain::SpawnDanger(Ref<PlayfieldObject> playfieldObject, std::string dangerType,
                                     std::string dangerSize, Ref<Agent> dangerTarget) {
    if (existingZoneServes(playfieldObject, dangerType, dangerSize, dangerTarget)) {
        return {};
    }
    const Ref<Item> item = playfieldObject.as<Item>();
    const bool timeBomb = dangerType == "Major" && item && item->itemName() == "TimeBomb";
    const DangerKind kind = kindFor(dangerType, playfieldObject, timeBomb);
    const DangerExtent extent = rowNamed(kDangerExtents, dangerSize);

    const Ref<Danger> danger = takeZone(playfieldObject, kind, extent.box);
    danger->dangerType = dangerType;
    danger->dangerTypeCode = kind.code;
    danger->dangerSize = dangerSize;
    danger->dangerSizeCode = extent.code;
    linkToOwner(danger, playfieldObject);

    // Listing normally replaces the trigger. A TimeBomb is the exception and uses both.
    const bool usesTrigger = !kind.listed || timeBomb;
    if (kind.listed) {
        listByPosition(danger);
    }
    if (danger->usingBox || danger->usingCircle) {
        danger->get<Collider>()->setEnabled(usesTrigger);
    }
    if (extent.box) {
        shapeBox(danger, playfieldObject);
    } else if (extent.radius > 0) {
        setRadius(danger, extent.radius, usesTrigger);
    }
    // Recorded after shapeBox, which moves chunk, belt and track zones away from the owner's
    // position.
    danger->curPosition = danger->node()->position();

    // A kind without a time in its row keeps the timer the zone has at this point.
    danger->timer = kind.timer.value_or(danger->timer);
    danger->dangerHate = kind.hate;
    if (kind.code == dangerStatus::Prison) {
        // A Prison danger needs an ObjectReal as its owner.
        danger->prison = playfieldObject.as<ObjectReal>()->prisonObject();
    } else if (kind.code == dangerStatus::Targeted) {
        aimAtTarget(danger, playfieldObject, dangerTarget);
    }
    if (kind.updatesPaths) {
        // The penalty is only stored here. The routine started next applies it once the level is
        // ready.
        danger->get<PathArea>()->penaltyDelta = kind.penalty;
        start(UpdateDangerAfterLoad(danger));
    }
    return danger;
}

// The names are taken by value because the coroutine outlives the call: a reference to the
// caller's string could dangle by the time the wait ends.
Routine SpawnerMain::SpawnDangerLate(Ref<PlayfieldObject> playfieldObject, std::string dangerType,
                                     std::string dangerSize, Ref<Agent> dangerTarget) {
    co_await until([] { return gc->loadComplete; });
    // The owner may have gone during the wait, in which case no zone is made.
    if (playfieldObject) {
        SpawnDanger(playfieldObject, dangerType, dangerSize, dangerTarget);
    }
}

// Waits at least one frame even in a loaded level, so the zone can end or change hands before its
// penalty is applied.
Routine SpawnerMain::UpdateDangerAfterLoad(Ref<Danger> danger) {
    co_await until([] { return gc->loadComplete; });
    co_await nextFrame();
    // Nothing would ever withdraw the penalty of a zone that is back in its pool.
    if (!danger || !danger->node()->activeSelf()) {
        co_return;
    }
    if (const Ref<PathArea> area = danger->get<PathArea>()) {
        area->apply();
    }
}

}  // namespace gorvanth
