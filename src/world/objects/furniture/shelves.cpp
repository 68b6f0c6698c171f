// Shelves that join into long racks, stoves that burn when broken, and street vendors' carts.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/pools_scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_object.h"
#include "world/objects/furniture/shelf.h"
#include "world/objects/furniture/stove.h"
#include "world/objects/furniture/vendor_cart.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// A collider shape together with the name of the object pool that holds shelves of that shape.
// SetShelfSprite picks entries by index, so the order of the table matters.
struct ShelfKind {
    std::string_view name;
    Vec2 offset;
    Vec2 size;
};

// clang-format off
constexpr ShelfKind kShelfKinds[] = {
    {"Shelf",  {0, 0},      {0.56f, 0.64f}},
    {"ShelfB", {0, 0},      {0.24f, 0.64f}},
    {"ShelfC", {0, 0.12f},  {0.24f, 0.4f}},
    {"ShelfD", {0, -0.13f}, {0.24f, 0.38f}},
    {"ShelfE", {0, 0.04f},  {0.24f, 0.16f}},
};
// clang-format on

constexpr Vec2 kNorthSouthHitbox{0.24f, 0.64f};
constexpr float kObserveStep = 0.16f;
constexpr float kObserveDistance = 0.8f;
constexpr float kFlipDelay = 0.1f;
constexpr Vec3 kFlippedShadow{-0.04f, 0.04f, 0};

// Compares floats exactly, which works as long as the shapes were copied from the table itself.
// Any other shape counts as the plain "Shelf": offset {0, 0.12} with size {0.24, 0.4} gives
// "ShelfC", while a size of {0.3, 0.4} falls through to the first entry.
const ShelfKind& kindOf(Vec2 offset, Vec2 size) {
    for (const ShelfKind& kind : kShelfKinds) {
        if (kind.offset == offset && kind.size == size) {
            return kind;
        }
    }
    return kShelfKinds[0];
}

/// The shelf standing at the point. One that is being destroyed still has its collider, but no longer joins a rack.
Ref<Shelf> shelfAt(Vec2 point) {
    // Several colliders may cover the point, so the search goes on past other objects until it
    // meets a live shelf.
    for (const Ref<Collider>& hit : physics::overlapPoint(point)) {
        if (hit->node()->tag != "ObjectReal") {
            continue;
        }
        const Ref<Shelf> shelf = hit->node()->get<Shelf>();
        if (shelf && shelf->objectName() == "Shelf" && !shelf->destroying) {
            return shelf;
        }
    }
    return {};
}

// Run on creation and again on reuse, so that a recycled shelf starts with the same settings as a
// new one.
void setShelfVars(Shelf& shelf) {
    shelf.shiftTowardWallsExclusive = true;
    shelf.faceAwayFromWalls = true;
    shelf.shiftAmountEW = 0.32f;
    shelf.shiftAmountN = 0.48f;
    shelf.shiftAmountS = 0.12f;
    shelf.setInteractable(false);
    shelf.setDamageThreshold(15);
    shelf.pickUppable = true;
    shelf.setNoLight(true);
    shelf.colliderSize = "Wide";
    shelf.blocksView = true;
    shelf.customShadow = true;
    shelf.customShadowLate = true;
    shelf.alwaysVisibleVeskVision = true;
}

void setStoveVars(Stove& stove) {
    stove.shiftTowardWalls = true;
    stove.faceAwayFromWalls = true;
    stove.fourDirection = true;
    stove.shiftAmountEW = 0.2f;
    stove.shiftAmountN = 0.4f;
    stove.setInteractable(false);
    stove.setDamageThreshold(30);
    stove.pickUppable = true;
    stove.setNoLight(true);
    stove.customShadow = true;
}

// Unlike the shelf and the stove, a cart cannot be picked up.
void setCartVars(VendorCart& cart) {
    cart.shiftTowardWalls = true;
    cart.faceAwayFromWalls = true;
    cart.fourDirection = true;
    cart.shiftAmountEW = 0.2f;
    cart.shiftAmountN = 0.36f;
    cart.setInteractable(false);
    cart.setDamageThreshold(30);
    cart.pickUppable = false;
    cart.customShadow = true;
    cart.noStrikesIfDestroyed = true;
}

// Looks at the single hit, not at a running total: with a threshold of 15 a hit of 14 leaves the
// object standing and a hit of 15 breaks it.
void breakAt(ObjectReal& object, Ref<PlayfieldObject> damagerObject, int damageAmount) {
    if (damageAmount >= object.damageThreshold()) {
        object.DestroyMe(damagerObject);
    }
}

void reshapeNeighbour(Vec2 point) {
    if (const Ref<Shelf> shelf = shelfAt(point)) {
        shelf->SetShelfSprite();
    }
}

// Polls once a frame until the surroundings are ready, then shapes the shelf. In a streamed world
// that means the shelf's own chunk has loaded; otherwise it is the LoadLevel flag that phase
// points to. The shelf is taken by value, so the coroutine keeps its own reference while
// suspended.
Routine waitUntil(Ref<Shelf> shelf, bool LoadLevel::* phase) {
    if (gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(shelf->startingChunk(), shelf->startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!(gc->loadLevel.get()->*phase)) {
            co_await nextFrame();
        }
    }
    // Must come after the wait: the sprite and shape depend on neighbours found by their
    // colliders, and a shelf that looked too early would take itself for a lone one.
    shelf->SetShelfSprite();
}

}  // namespace

// Shelf

void Shelf::onCreate() {
    ObjectReal::onCreate();
    setShelfVars(*this);
}

void Shelf::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setShelfVars(*this);
}

void Shelf::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // A reused shelf in a streamed world must again treat its next SetShelfSprite call as the
    // first.
    setFirstSprite = false;
}

void Shelf::onStart() {
    ObjectReal::onStart();
    // Server and client wait on different loading flags, startedSetupMore and startedSetupMore4.
    // In a streamed world both wait for the chunk instead.
    if (gc->serverPlayer) {
        start(SetShelfDelay(), "SetShelfDelay");
    } else {
        start(SetShelfDelayClient(), "SetShelfDelayClient");
    }
}

Routine Shelf::SetShelfDelay() {
    co_await waitUntil(this, &LoadLevel::startedSetupMore);
}

Routine Shelf::SetShelfDelayClient() {
    co_await waitUntil(this, &LoadLevel::startedSetupMore4);
}

// Chooses sprite, collider and observing point from the direction and the neighbours. It runs once
// after loading and again whenever a shelf directly north or south is destroyed, so it has to give
// a correct result when repeated.
void Shelf::SetShelfSprite() {
    const Vec2 p = node()->position().xy();
    // Only shelves facing east or west join up; the others keep the first kind whatever stands
    // next to them.
    const bool northSouth = oneOf(direction(), {"E", "W"});
    const ShelfKind* kind = &kShelfKinds[0];
    if (northSouth) {
        const bool north = static_cast<bool>(shelfAt(p + Vec2(0, kTileSize)));
        const bool south = static_cast<bool>(shelfAt(p - Vec2(0, kTileSize)));
        // Each kind reaches toward the neighbours it has. Between two, ShelfB covers y from -0.32
        // to 0.32; with one to the north, ShelfC covers 0.12 - 0.2 = -0.08 to 0.32; with one to
        // the south, ShelfD covers -0.32 to 0.06; alone, ShelfE covers just -0.04 to 0.12.
        kind = north && south ? &kShelfKinds[1] : north ? &kShelfKinds[2] : south ? &kShelfKinds[3] : &kShelfKinds[4];
    }
    SetObjectSprite(northSouth ? "ShelfNS" : "ShelfEW");
    // In a streamed world the first call leaves the shape that came with the pooled object; later
    // calls may change it.
    const bool shapes = !gc->streamingWorld || setFirstSprite;
    if (shapes && objectCollider) {
        // The pool move reads the old kind from the collider's present offset and size, so it has
        // to happen before either is overwritten.
        if (gc->streamingWorld) {
            RePoolObject(objectCollider->offset(), objectCollider->size(), kind->offset, kind->size);
        }
        if (objectCollider->offset() != kind->offset) {
            objectCollider->setOffset(kind->offset);
        }
        if (objectCollider->size() != kind->size) {
            objectCollider->setSize(kind->size);
        }
    }
    if (northSouth) {
        // All the north-south kinds share one hitbox, whatever their collider.
        if (shapes && objectHitbox && objectHitbox->size() != kNorthSouthHitbox) {
            objectHitbox->setSize(kNorthSouthHitbox);
        }
        // What the shelf has now: in a streamed chunk the first choice leaves the pooled shape as it is.
        ora->NetworkstartingBoxColliderOffset(objectCollider ? objectCollider->offset() : kind->offset);
        ora->NetworkstartingBoxColliderSize(objectCollider ? objectCollider->size() : kind->size);
        ora->NetworkstartingSpriteBoxColliderSize(objectHitbox ? objectHitbox->size() : kNorthSouthHitbox);
        start(ReverseDirection(), "ReverseDirection");
    }
    const Vec3 here = node()->position();
    // The point lies 0.16 out on the side the shelf faces: a shelf at y = 10 facing "S" gets y =
    // 9.84. With a direction other than these four the earlier point stays.
    if (direction() == "S") {
        observeLocation = here + Vec3(0, -kObserveStep, 0);
    } else if (direction() == "N") {
        observeLocation = here + Vec3(0, kObserveStep, 0);
    } else if (direction() == "E") {
        observeLocation = here + Vec3(kObserveStep, 0, 0);
    } else if (direction() == "W") {
        observeLocation = here + Vec3(-kObserveStep, 0, 0);
    }
    observeDistance = kObserveDistance;
    // Set last, since the test for shapes above must still see the old value on the first call.
    setFirstSprite = true;
}

// Moves the shelf only if the kind really changes. A middle shelf that loses its southern
// neighbour goes from {0, 0}, {0.24, 0.64} to {0, 0.12}, {0.24, 0.4}, that is from pool "ShelfB"
// to "ShelfC".
void Shelf::RePoolObject(Vec2 oldOffset, Vec2 oldSize, Vec2 newOffset, Vec2 newSize) {
    const std::string_view from = kindOf(oldOffset, oldSize).name;
    const std::string_view to = kindOf(newOffset, newSize).name;
    if (from != to) {
        gc->poolsScene->TransferObjectRealPool(this, std::string(from), std::string(to));
    }
}

// After a short delay, mirrors the sprite and shadows of a shelf whose own tile has a wall
// material. The scale is set to -1 rather than multiplied by it, so running this again after a
// reshape does not turn the shelf back.
Routine Shelf::ReverseDirection() {
    co_await seconds(kFlipDelay);
    if (gc->tileInfo->GetTileData(node()->position().xy())->wallMaterial == wallMaterialType::None) {
        co_return;
    }
    if (sprTr) {
        sprTr->setLocalScale({-1, 1, 1});
    }
    // Either shadow may be absent, so each is tested on its own.
    for (const Ref<SpriteRenderer>& shadow : {objectShadow, objectShadowCustom}) {
        if (shadow) {
            shadow->node()->setLocalScale({-1, 1, 1});
            shadow->node()->setLocalPosition(kFlippedShadow);
        }
    }
}

void Shelf::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    breakAt(*this, damagerObject, damageAmount);
}

// The shelves to the north and south choose their shape again, now that this one is going. That
// relies on destroying being set by this point, because shelfAt still finds the collider and skips
// the shelf by that flag alone.
void Shelf::DestroyMe3() {
    ObjectReal::DestroyMe3();
    const Vec2 p = node()->position().xy();
    reshapeNeighbour(p + Vec2(0, kTileSize));
    reshapeNeighbour(p - Vec2(0, kTileSize));
}

// Stove

void Stove::onCreate() {
    ObjectReal::onCreate();
    setStoveVars(*this);
}

void Stove::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setStoveVars(*this);
}

void Stove::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    breakAt(*this, damagerObject, damageAmount);
}

void Stove::DestroyMe3() {
    ObjectReal::DestroyMe3();
    // The fire is spawned by the server alone, at the stove's position, with tossedBy passed
    // along.
    if (gc->serverPlayer) {
        gc->spawnerMain->SpawnFire(Ref<PlayfieldObject>(tossedBy), node()->position());
    }
}

// Vendor cart

int VendorCart::hacked() const {
    return ora->objectInt1();
}

void VendorCart::setHacked(int value) {
    ora->setObjectInt1(value);
}

void VendorCart::onCreate() {
    ObjectReal::onCreate();
    setCartVars(*this);
}

void VendorCart::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setCartVars(*this);
}

void VendorCart::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Clears the slot, or a reused cart would come back already hacked.
    setHacked(0);
}

// Outside streamed worlds the sprite is raised by 0.16 and the collider made low and wide: x from
// -0.48 to 0.48, y from 0.04 - 0.16 = -0.12 to 0.20.
void VendorCart::onStart() {
    ObjectReal::onStart();
    if (gc->streamingWorld) {
        return;
    }
    if (sprTr) {
        sprTr->setLocalPosition({0, 0.16f, 0});
    }
    if (objectCollider) {
        objectCollider->setOffset({0, 0.04f});
        objectCollider->setSize({0.96f, 0.32f});
    }
}

void VendorCart::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    breakAt(*this, damagerObject, damageAmount);
}

}  // namespace gorvanth
