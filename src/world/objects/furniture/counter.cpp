// Shop counters: the pieces join on the tile grid, and whoever stands behind one serves across it.
#include "world/objects/furniture/counter.h"

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/load_level.h"
#include "level/streaming/streaming_world.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_object.h"
#include "tutorial/tutorial.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Counter> kCounter("Counter", {.sprite = "CounterEW", .shape = kTileShape, .inventory = true});

/// A collider shape; its name is also the pool kind that the streaming world keeps such counters in.
struct CounterKind {
    std::string_view name;
    Vec2 offset;
    Vec2 size;
};

// clang-format off
constexpr CounterKind kCounterKinds[] = {
    {"Counter",  {0, 0.02f}, {0.64f, 0.12f}},
    {"CounterB", {0, 0},     {0.36f, 0.12f}},
    {"CounterC", {0, 0},     {0.36f, 0.64f}},
    {"CounterD", {0, -0.1f}, {0.36f, 0.36f}},
    {"CounterE", {0, 0.12f}, {0.36f, 0.32f}},
};

// Ties a sprite to a collider kind by name. Several sprites share one kind, and a name absent from
// kCounterKinds would make kindOfSprite fall back to the first entry.
struct CounterPiece {
    std::string_view sprite;
    std::string_view kind;
};

constexpr CounterPiece kCounterPieces[] = {
    {"CounterEW",          "Counter"},
    {"CounterNS",          "CounterC"},
    {"CounterNW",          "CounterD"},
    {"CounterNE",          "CounterD"},
    {"CounterSW",          "CounterE"},
    {"CounterSE",          "CounterE"},
    {"CounterEWEndE",      "Counter"},
    {"CounterEWEndEWall",  "Counter"},
    {"CounterEWEndW",      "Counter"},
    {"CounterEWEndWWall",  "Counter"},
    {"CounterNSEndS",      "CounterE"},
    {"CounterNSEndSWall",  "CounterC"},
    {"CounterNSEndN",      "CounterD"},
    {"CounterNSEndNWall",  "CounterC"},
    {"CounterEWEndEW",     "Counter"},
    {"CounterEWEndEWWall", "Counter"},
    {"CounterNSEndNS",     "CounterB"},
    {"CounterNSEndNSWall", "CounterC"},
};

/// A lone counter keeps the look of what it was: the current sprite picks its two-ended form.
struct LoneForm {
    std::string_view from;
    std::string_view to;
};

constexpr LoneForm kLoneForms[] = {
    {"CounterEW",         "CounterEWEndEW"},
    {"CounterEWEndE",     "CounterEWEndEW"},
    {"CounterEWEndW",     "CounterEWEndEW"},
    {"CounterEWEndEWall", "CounterEWEndEWWall"},
    {"CounterEWEndWWall", "CounterEWEndEWWall"},
    {"CounterNS",         "CounterNSEndNS"},
    {"CounterNSEndN",     "CounterNSEndNS"},
    {"CounterNSEndS",     "CounterNSEndNS"},
    {"CounterNSEndNWall", "CounterNSEndNSWall"},
    {"CounterNSEndSWall", "CounterNSEndNSWall"},
};
// clang-format on

constexpr std::string_view kLoneDefault = "CounterEWEndEW";
constexpr float kFindReach = 0.74f;
constexpr float kTalkReach = 0.84f;
constexpr float kWallEastWest = 0.48f;
constexpr float kWallNudge = 0.06f;
constexpr float kSpawnPoll = 0.1f;

// Works back from a collider's shape to its kind. Both offset and size must match: offset (0,
// 0.12) with size (0.36, 0.32) gives CounterE, while a shape outside the table counts as Counter.
const CounterKind& kindOf(Vec2 offset, Vec2 size) {
    for (const CounterKind& kind : kCounterKinds) {
        if (kind.offset == offset && kind.size == size) {
            return kind;
        }
    }
    return kCounterKinds[0];
}

const CounterKind& kindOfSprite(std::string_view sprite) {
    for (const CounterPiece& piece : kCounterPieces) {
        if (piece.sprite == sprite) {
            for (const CounterKind& kind : kCounterKinds) {
                if (kind.name == piece.kind) {
                    return kind;
                }
            }
        }
    }
    return kCounterKinds[0];
}

// CounterNSEndSWall becomes CounterNSEndNSWall, so the wall end survives. The two-ended forms are
// not among the inputs, so one passed in again gives the plain default, as does an empty name.
std::string_view loneFormOf(std::string_view current) {
    for (const LoneForm& form : kLoneForms) {
        if (form.from == current) {
            return form.to;
        }
    }
    return kLoneDefault;
}

Ref<Counter> counterAt(Vec2 point) {
    const Ref<Node> found = gc->tileInfo->IsOverlappingObject(point, "ObjectReal", "Counter");
    return found ? found->get<Counter>() : Ref<Counter>();
}

bool wallAt(Vec2 point) {
    return static_cast<bool>(gc->tileInfo->IsOverlapping(point, "Wall"));
}

// Applied on creation and again on reuse, so a pooled counter starts with the same values as a new
// one.
void setCounterVars(Counter& counter) {
    counter.setNoLight(true);
    counter.mouseable = false;
    counter.bulletsCanPass = true;
    counter.noInterest = true;
    counter.setDamageThreshold(30);
    counter.customShadow = true;
    counter.customShadowLate = true;
}

/// Shows one piece and, once the counter may change shape, gives it that piece's collider and nudge.
void takePiece(Counter& counter, std::string_view sprite, Vec2 nudge = {}) {
    counter.SetObjectSprite(std::string(sprite));
    // setFirstSprite turns true only at the end of SetCounterSprite, so in the streaming world the
    // first choice changes the sprite alone and later ones change the pool, position and collider
    // too. Elsewhere the shape follows from the first choice on.
    if ((gc->streamingWorld && !counter.setFirstSprite) || !counter.objectCollider) {
        return;
    }
    BoxCollider& collider = *counter.objectCollider;
    const CounterKind& kind = kindOfSprite(sprite);
    // Must come before the collider changes, because the old shape is what tells RePoolObject
    // which pool the counter is leaving.
    if (gc->streamingWorld) {
        counter.RePoolObject(collider.offset(), collider.size(), kind.offset, kind.size);
    }
    if (nudge != Vec2{}) {
        counter.node()->setPositionXY(counter.node()->position().xy() + nudge);
    }
    if (collider.offset() != kind.offset) {
        collider.setOffset(kind.offset);
    }
    if (collider.size() != kind.size) {
        collider.setSize(kind.size);
    }
}

/// Joins the counter to its neighbours; without any it takes its two-ended form.
void chooseFromNeighbours(Counter& counter) {
    const Vec2 p = counter.node()->position().xy();
    const bool east = static_cast<bool>(counterAt(p + Vec2(kTileSize, 0)));
    const bool west = static_cast<bool>(counterAt(p - Vec2(kTileSize, 0)));
    const bool north = static_cast<bool>(counterAt(p + Vec2(0, kTileSize)));
    const bool south = static_cast<bool>(counterAt(p - Vec2(0, kTileSize)));
    // The order decides between overlapping cases: opposite pairs come before corners, and corners
    // before single ends. With neighbours to the east, west and south, the piece is CounterEW and
    // the south one is ignored.
    if (east && west) {
        takePiece(counter, "CounterEW");
    } else if (north && south) {
        takePiece(counter, "CounterNS");
    } else if (east && south) {
        // A corner is named for its own place in the counter, not for where its neighbours are:
        // the piece with neighbours to the east and south is the north-west corner.
        takePiece(counter, "CounterNW");
    } else if (west && south) {
        takePiece(counter, "CounterNE");
    } else if (east && north) {
        takePiece(counter, "CounterSW");
    } else if (west && north) {
        takePiece(counter, "CounterSE");
    } else if (west) {
        // An end piece is named for its open side, so a single neighbour to the west leaves the
        // east end open.
        takePiece(counter, "CounterEWEndE");
        // The wall form replaces the plain end when a wall stands beyond the open side. This test
        // looks 0.48 out, where the north and south tests look a whole tile away, and the nudge
        // moves the piece 0.06 towards the wall.
        if (wallAt(p + Vec2(kWallEastWest, 0))) {
            takePiece(counter, "CounterEWEndEWall", {kWallNudge, 0});
        }
    } else if (east) {
        takePiece(counter, "CounterEWEndW");
        if (wallAt(p - Vec2(kWallEastWest, 0))) {
            takePiece(counter, "CounterEWEndWWall", {-kWallNudge, 0});
        }
    } else if (north) {
        takePiece(counter, "CounterNSEndS");
        if (wallAt(p - Vec2(0, kTileSize))) {
            // The one wall end that gets no nudge; takeHostsPiece makes the same exception.
            takePiece(counter, "CounterNSEndSWall");
        }
    } else if (south) {
        takePiece(counter, "CounterNSEndN");
        if (wallAt(p + Vec2(0, kTileSize))) {
            takePiece(counter, "CounterNSEndNWall", {0, kWallNudge});
        }
    } else {
        // The present sprite is read before takePiece replaces it, since it decides the lone form.
        // A counter showing CounterEWEndEWall that loses its last neighbour becomes
        // CounterEWEndEWWall.
        const std::string current = counter.spr ? counter.spr->spriteName() : std::string();
        takePiece(counter, loneFormOf(current));
    }
}

/// The host's piece, as a client takes it: with the nudge that the host gave a piece that butts against a wall.
void takeHostsPiece(Counter& counter, const std::string& sprite) {
    // These nudges must agree with those in chooseFromNeighbours, or the same piece would stand in
    // different places on host and client.
    const Vec2 nudge = sprite == "CounterEWEndEWall"   ? Vec2(kWallNudge, 0)
                       : sprite == "CounterEWEndWWall" ? Vec2(-kWallNudge, 0)
                       : sprite == "CounterNSEndNWall" ? Vec2(0, kWallNudge)
                                                       : Vec2();
    takePiece(counter, sprite, nudge);
}

// The streaming world waits for the counter's own chunk and ignores phase. Otherwise phase names
// the LoadLevel flag to wait for, passed as a member pointer so that the caller picks the stage of
// loading.
Routine waitForBuild(Ref<Counter> counter, bool LoadLevel::* phase) {
    if (gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(counter->startingChunk(), counter->startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!(gc->loadLevel.get()->*phase)) {
            co_await nextFrame();
        }
    }
}

}  // namespace

std::uint32_t Counter::counterAgentID() const {
    return ora->networkInstanceId1();
}

void Counter::setCounterAgentID(std::uint32_t value) {
    ora->NetworknetworkInstanceId1(value);
}

// Lifecycle

void Counter::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (counterAgentID() != 0) {
        setCounterAgentID(0);
    }
    // With these cleared, a reused counter chooses as if for the first time. A saved sprite left
    // behind would override its neighbours in the streaming world.
    setFirstSprite = false;
    changedSprite = false;
    modifiedCounterSprite.clear();
    hostPieceAtChoice.clear();
}

void Counter::onCreate() {
    ObjectReal::onCreate();
    setCounterVars(*this);
}

void Counter::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setCounterVars(*this);
}

void Counter::onStart() {
    ObjectReal::onStart();
    start(StartLate(), "StartLate");
}

// Host and client part ways after the wait. The host chooses the sprite and looks for an
// attendant; a client relies on the host's piece and attendant id where it has them.
Routine Counter::StartLate() {
    // Only a host in the streaming world waits for the chunk; a client waits for startedSetupMore
    // there too.
    if (gc->serverPlayer && gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(startingChunk(), startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!gc->loadLevel->startedSetupMore) {
            co_await nextFrame();
        }
    }
    if (gc->serverPlayer) {
        SetCounterSprite();
        start(FindCounterAgent(), "FindCounterAgent");
        co_return;
    }
    if (startingObjectSprite().empty()) {
        start(SetCounterDelay(), "SetCounterDelay");
    } else {
        // The host's piece is already known, so no choice is made. It is remembered so that a
        // later choice can tell whether the host has named another since.
        hostPieceAtChoice = startingObjectSprite();
    }
    // The id can arrive before the agent it belongs to is in this client's list, so the agent is
    // waited for.
    if (counterAgentID() != 0) {
        start(WaitForCounterAgentSpawn(), "WaitForCounterAgentSpawn");
    }
}

Routine Counter::SetCounterDelay() {
    co_await waitForBuild(this, &LoadLevel::startedSetupMore4);
    SetCounterSprite();
}

// Sprite

void Counter::SetCounterSprite() {
    // The sources are tried in order: the saved sprite, the host's piece for a client's first
    // choice, the host's newer piece after a loss, and last the neighbours. The saved sprite goes
    // through SetObjectSprite alone, without the collider change of takePiece.
    if (gc->streamingWorld && !modifiedCounterSprite.empty()) {
        SetObjectSprite(modifiedCounterSprite);
        logError("MOD: {}", modifiedCounterSprite);
    } else if (!gc->serverPlayer && !changedSprite && !startingObjectSprite().empty()) {
        // The host's piece came while this client waited for its floor to be built: every peer shows that one, which
        // the host chose with all of the row's counters standing.
        takeHostsPiece(*this, startingObjectSprite());
    } else if (!gc->serverPlayer && changedSprite && !hostPieceAtChoice.empty() &&
               startingObjectSprite() != hostPieceAtChoice) {
        // The host chose again for the lost neighbour before this client did, and its piece is drawn already: read as
        // the piece to start from, a lone piece would lose its wall end.
        takeHostsPiece(*this, startingObjectSprite());
    } else {
        chooseFromNeighbours(*this);
    }
    // Read back from the renderer because the branches above choose in different ways. The custom
    // shadow adds a suffix to the name, so CounterNS uses CounterNSShadow.
    const std::string current = spr ? spr->spriteName() : std::string();
    if (objectShadow) {
        objectShadow->setSprite(current);
    }
    if (objectShadowCustom) {
        objectShadowCustom->setSprite(current + "Shadow");
    }
    // Set after the choice and not before, since takePiece reads it to tell the first choice in
    // the streaming world from later ones.
    setFirstSprite = true;
    if (!gc->serverPlayer) {
        hostPieceAtChoice = startingObjectSprite();
    }
    // Passes on the shape as it stands after the choice, whether or not takePiece changed it.
    if (objectCollider) {
        ora->NetworkstartingBoxColliderOffset(objectCollider->offset());
        ora->NetworkstartingBoxColliderSize(objectCollider->size());
    }
    // Comes last, when the counter's position and collider are settled for this choice.
    if (graphUpdateScene) {
        graphUpdateScene->apply();
    }
}

// A CounterNS that loses its south neighbour becomes CounterNSEndS, so it moves from the CounterC
// pool to CounterE. Shapes of the same kind give the same name twice.
void Counter::RePoolObject(Vec2 oldOffset, Vec2 oldSize, Vec2 newOffset, Vec2 newSize) {
    gc->poolsScene->TransferObjectRealPool(this, std::string(kindOf(oldOffset, oldSize).name),
                                           std::string(kindOf(newOffset, newSize).name));
}

// Attendant

Routine Counter::FindCounterAgent() {
    co_await nextFrame();
    counterAgent = {};
    const Vec2 p = node()->position().xy();
    const bool tutorial = gc->levelType == "Tutorial";
    for (const Ref<Agent>& agent : gc->agentList) {
        // The first agent in the list within reach is taken, not the nearest. It needs an ownerID
        // above 0, except in the tutorial, where anyone in reach will do.
        if ((agent->node()->position().xy() - p).length() < kFindReach && (agent->ownerID > 0 || tutorial)) {
            counterAgent = agent;
            break;
        }
    }
    if (!counterAgent) {
        co_return;
    }
    // Sets the id that a client's WaitForCounterAgentSpawn looks up in its own list.
    setCounterAgentID(counterAgent->objectNetID);
    if (oneOf(counterAgent->agentName(), {"OfficeDrone", "Clerk", "Cop"}) && counterAgent->ownerID > 0) {
        counterAgent->SetDefaultGoal("Guard");
    }
}

// Polls every 0.1 seconds and ends only once an agent with the id is listed. The id is read afresh
// for each agent, so a change during the wait is followed.
Routine Counter::WaitForCounterAgentSpawn() {
    while (true) {
        bool found = false;
        for (const Ref<Agent>& agent : gc->agentList) {
            if (agent->objectNetID == counterAgentID()) {
                counterAgent = agent;
                found = true;
                break;
            }
        }
        co_await seconds(kSpawnPoll);
        if (found) {
            co_return;
        }
    }
}

void Counter::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    const Ref<Agent> behind = counterAgent;
    if (!behind) {
        StopInteraction();
        return;
    }
    const float distance = (behind->node()->position().xy() - node()->position().xy()).length();
    // The counter's own interaction ends before the attendant's begins. If the attendant is 0.84
    // or more away, or the helper refuses, nothing follows.
    StopInteraction();
    InteractionHelper& helper = *agent->interactionHelper;
    if (distance < kTalkReach && helper.CanInteractWithAgent(behind)) {
        // The helper is pointed at the attendant and its flags are set before behind->Interact, so
        // that they are in place when that call runs.
        helper.interactionObject = behind->objectSprite ? behind->objectSprite->go : Ref<Node>();
        helper.interactingFar = true;
        helper.interactingCounter = true;
        helper.clientInteracting = true;
        behind->Interact(agent);
    }
}

// Damage

void Counter::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // A hit equal to the threshold is enough: with 30, a hit of 29 leaves the counter standing.
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
        if (gc->levelType == "Tutorial") {
            gc->tutorial->BreakOwned();
        }
    }
}

void Counter::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // The counter itself is gone by the next frame, so the controller runs the neighbours' update.
    gc->start(SetCounterSpritesAfterDestroy(), "SetCounterSpritesAfterDestroy");
}

Routine Counter::SetCounterSpritesAfterDestroy() {
    // Read before the wait, because the counter is gone afterwards. The code after it must use
    // only p and gc, not this counter's members.
    const Vec2 p = node()->position().xy();
    co_await nextFrame();
    for (const Vec2 step : {Vec2(kTileSize, 0), Vec2(-kTileSize, 0), Vec2(0, kTileSize), Vec2(0, -kTileSize)}) {
        if (const Ref<Counter> neighbour = counterAt(p + step)) {
            // Set before the choice: on a client it closes the branch for a first choice, so the
            // host's starting piece is not simply taken again.
            neighbour->changedSprite = true;
            neighbour->SetCounterSprite();
        }
    }
}

// World save

void Counter::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Without a collider the first kind is saved, the same fallback that kindOf uses for an
    // unknown shape.
    const std::string_view kind =
        objectCollider ? kindOf(objectCollider->offset(), objectCollider->size()).name : kCounterKinds[0].name;
    worldData->stringList[elementPosition] = std::string(kind);
    worldData->stringList2[elementPosition] = spr ? spr->spriteName() : std::string();
}

void Counter::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    // Only the sprite is taken back here, not the kind saved beside it. It takes effect when
    // SetCounterSprite next runs in the streaming world, where a non-empty name wins over the
    // neighbours.
    modifiedCounterSprite = worldData->stringList2[elementPosition];
}

}  // namespace gorvanth
