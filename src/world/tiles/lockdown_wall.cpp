/*
 * Runs a wall that rises and sinks for a lockdown. After onStart has made sure that no other wall
 * holds the spot, SetSpriteDelay waits for loading, shapes the collider and puts the wall in its
 * first state. SetWallUp and SetWallDown switch at once; the Anim versions also switch collision
 * at once but leave the pictures to routines that take turns through doingAnim. All four do
 * nothing on a wall that is destroyed or being destroyed, and all write the shared gc->lockdown.
 */
#include "world/tiles/lockdown_wall.h"

#include "core/game_controller.h"
#include "engine/paths/path_area.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "hud/widgets/minimap.h"
#include "level/streaming/streaming_world.h"
#include "net/object_mult_object.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

/// How long each frame of the rise or the fall shows.
constexpr float kAnimationStep = 0.05F;
constexpr int kJustWentUpFrames = 6;
constexpr int kBreakingHit = 50;

/// The lowered wall and the two frames between lowered and raised, under the raised picture of the object itself.
void addLockdownFrames(const ObjectParts& parts) {
    parts.addPicture("Sprite1", "LockdownWallLowered");
    parts.addPicture("Sprite2", "LockdownWallLowering2")->setEnabled(false);
    parts.addPicture("Sprite3", "LockdownWallLowering1")->setEnabled(false);
    parts.root->addChild("LightObstacle")->add<SpriteRenderer>()->setSprite("Objects", "Clear");
}

const ObjectTemplate<LockdownWall> kLockdownWall("LockdownWall", {.shape = kWideShape,
                                                                  .layer = Layer::Wall,
                                                                  .extras = addLockdownFrames});

Ref<SpriteRenderer> pictureOf(Ref<Node> root, std::string_view name) {
    const Ref<Node> child = root->find(name);
    return child ? child->get<SpriteRenderer>() : Ref<SpriteRenderer>();
}

// Accepts an empty reference, so a wall that lacks one of its pictures still goes through every
// step.
void show(const Ref<SpriteRenderer>& picture, bool shown) {
    if (picture) {
        picture->setEnabled(shown);
    }
}

// The wall's timed routines.
Routine SetSpriteDelay(Ref<LockdownWall> wall);
Routine SetWallUpAnim2(Ref<LockdownWall> wall);
Routine SetWallDownAnim2(Ref<LockdownWall> wall);
Routine SetWallJustWentUp(Ref<LockdownWall> wall);

}  // namespace

bool LockdownWall::wallUp() const {
    return ora->bool1();
}

// Stored in ora's bool1. The SetWall methods switch collision and pictures without writing it, so
// a caller that wants wallUp() to follow has to set it too.
void LockdownWall::setWallUp(bool value) {
    ora->setBool1(value);
}

void LockdownWall::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    meshRendererSprite1 = pictureOf(node(), "Sprite1");
    meshRendererSprite2 = pictureOf(node(), "Sprite2");
    meshRendererSprite3 = pictureOf(node(), "Sprite3");
    lightObstacle = node()->find("LightObstacle");
}

void LockdownWall::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

// Shared by onCreate and RecycleAwake, so a reused wall starts with the same settings as a new
// one.
void LockdownWall::SetVars() {
    colliderSize = "Wide";
    setNoLight(true);
    setInteractable(false);
    blocksView = true;
    setDamageAccumulates(false);
    setDamageThreshold(kBreakingHit);
    setCantMakeFollowersAttack(true);
    setFireProof(true);
    collidersDontDisappear = true;
    customShadow = true;
    noShadow = true;
    mouseable = false;
    simpleObject = true;
    objectWall = true;
    noStrikesIfDestroyed = true;
    alwaysVisibleVeskVision = true;
    gc->lockdownWallList.add(this);
}

void LockdownWall::onStart() {
    ObjectReal::onStart();
    const Vec2 position = node()->position().xy();
    gc->tileInfo->GetTileData(position)->wallSide = wallSideType::Bars;
    // Only a wall that stands on this floor counts. The floor before frees its walls at the end of the frame in which
    // the next one lays its own, and a wall of it that was up at the end would keep a new one off its spot; online, a
    // wall that gave way to another here stays in the world until the frame ends, and the other would give way to it.
    for (const Ref<Collider>& hit : physics::overlapPoint(position)) {
        const Ref<LockdownWall> other = hit->node()->get<LockdownWall>();
        // The point test can also find this wall's own collider, hence the comparison with this.
        if (other && other != this && hit->node()->tag == "ObjectReal" && other->objectName() == "LockdownWall" &&
            other->standsOnThisFloor()) {
            RemoveMe();
            // Leaves before SetSpriteDelay is started, so a wall that gives way never touches
            // gc->lockdown from there.
            return;
        }
    }
    // Done after the overlap test, which needs the spot the wall was laid on: a wall at y 10 ends
    // up at 10.24. The box is a first shape that SetLockdownSprite replaces once the direction can
    // be used.
    if (!gc->streamingWorld && objectCollider) {
        objectCollider->setOffset({0, -0.08F});
        objectCollider->setSize({0.24F, 0.88F});
        node()->setPosition(node()->position() + Vec3(0, 0.24F, 0));
    }
    start(SetSpriteDelay(this), "SetSpriteDelay");
}

void LockdownWall::RevertAllVars() {
    ObjectReal::RevertAllVars();
    if (wallUp()) {
        setWallUp(false);
    }
    // Stopping the routines can cut an animation off before it clears this flag; left set, it
    // would keep the next animation waiting for ever.
    doingAnim = false;
    stopAllRoutines();
}

void LockdownWall::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    const Vec2 position = node()->position().xy();
    const Shared<TileData> tile = gc->tileInfo->GetTileData(position);
    // The tile loses its wall before the minimap redraws it and before nearby doors and windows
    // are dealt with. The base call comes last, when the wall's surroundings are settled.
    tile->wallMaterial = wallMaterialType::None;
    if (gc->minimap) {
        gc->minimap->UpdateMiniMapTile(tile->posX, tile->posY);
    }
    gc->tileInfo->DestroyDoorsWindowsNearWalls(position.x, position.y, lastHitByAgent);
    ObjectReal::DestroyMe(damagerObject);
}

void LockdownWall::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // Looks at the single hit, not a sum: with the threshold of 50 from SetVars a hit of 50 brings
    // the wall down here and one of 49 does not.
    if (damageAmount >= damageThreshold()) {
        DestroyMe(damagerObject);
    }
}

void LockdownWall::SetLockdownSprite() {
    // Facing east or west the wall is narrow in x and 0.88 tall; otherwise it is 0.96 wide and 0.4
    // tall. In a streaming world the sizes stay as they are.
    const bool sideways = oneOf(direction(), {"E", "W"});
    if (!gc->streamingWorld) {
        if (objectCollider) {
            objectCollider->setOffset(sideways ? Vec2(0, -0.08F) : Vec2(0, 0.02F));
            objectCollider->setSize(sideways ? Vec2(kTileSize, 0.88F) : Vec2(0.96F, 0.4F));
        }
        if (objectSprite && objectSprite->objectHitbox) {
            objectSprite->objectHitbox->setSize(sideways ? Vec2(0.4F, kTileSize) : Vec2(kTileSize, 0.52F));
        }
    }
    // Saved after the reshaping, so that the stored starting box is the final one.
    if (objectCollider) {
        setStartingBoxColliderOffset(objectCollider->offset());
        setStartingBoxColliderSize(objectCollider->size());
    }
    if (!gc->streamingWorld) {
        AdjustZ();
    }
}

namespace {

/// Switches the parts of the wall that block: its collider, its hitbox and the ground under it on the path graph.
void setBlocking(LockdownWall& wall, bool blocking) {
    if (wall.objectCollider) {
        wall.objectCollider->setEnabled(blocking);
    }
    if (wall.objectSprite && wall.objectSprite->objectHitbox) {
        wall.objectSprite->objectHitbox->setEnabled(blocking);
    }
}

// setBlocking switches just the collider and the hitbox, so the methods that raise or lower the
// wall call this as well.
void applyPaths(LockdownWall& wall) {
    if (wall.graphUpdateScene) {
        wall.graphUpdateScene->apply();
    }
}

Ref<SpriteRenderer> raisedPicture(const LockdownWall& wall) {
    return wall.objectSprite ? wall.objectSprite->objectRenderer : Ref<SpriteRenderer>();
}

bool gone(const LockdownWall& wall) {
    return wall.destroyed() || wall.destroying;
}

}  // namespace

void LockdownWall::SetWallUp() {
    if (gone(*this)) {
        return;
    }
    gc->lockdown = true;
    setBlocking(*this, true);
    show(raisedPicture(*this), true);
    applyPaths(*this);
    show(objectShadowCustom, true);
    start(SetWallJustWentUp(this), "SetWallJustWentUp");
}

void LockdownWall::SetWallDown() {
    if (gone(*this)) {
        return;
    }
    // One flag for the whole game, written by each wall, so the latest call decides its value.
    gc->lockdown = false;
    applyPaths(*this);
    setBlocking(*this, false);
    show(raisedPicture(*this), false);
    show(meshRendererSprite1, true);
    show(meshRendererSprite2, false);
    show(meshRendererSprite3, false);
    show(objectShadowCustom, false);
}

void LockdownWall::SetWallUpAnim() {
    if (gone(*this)) {
        return;
    }
    gc->lockdown = true;
    // A failure here is logged and the rest of the raise still runs.
    if (!guarded("", [&] { objectCollider->setEnabled(true); })) {
        logError("GRR: {}", describe(this));
    }
    if (objectSprite && objectSprite->objectHitbox) {
        objectSprite->objectHitbox->setEnabled(true);
    }
    applyPaths(*this);
    start(SetWallJustWentUp(this), "SetWallJustWentUp");
    // The wall already blocks at this point; its pictures catch up over the next two steps, 0.1
    // seconds in all.
    start(SetWallUpAnim2(this), "SetWallUpAnim2");
}

void LockdownWall::SetWallDownAnim() {
    if (gone(*this)) {
        return;
    }
    gc->lockdown = false;
    applyPaths(*this);
    setBlocking(*this, false);
    start(SetWallDownAnim2(this), "SetWallDownAnim2");
}

namespace {

Routine SetSpriteDelay(Ref<LockdownWall> wall) {
    // The server needs one frame, a streaming client waits for the wall's chunk, and any other
    // client for the whole level.
    if (gc->serverPlayer) {
        co_await nextFrame();
    } else if (gc->streamingWorld) {
        while (!gc->streamingWorldController->StreamingLoaded(wall->startingChunk(), wall->startingChunkReal)) {
            co_await nextFrame();
        }
    } else {
        while (!gc->loadComplete) {
            co_await nextFrame();
        }
    }
    wall->SetLockdownSprite();
    co_await nextFrame();
    // On the server a wall starts lowered whatever wallUp() says. Elsewhere it takes the stored
    // state, so a client that loads during a lockdown sees it raised.
    if (gc->serverPlayer || !wall->wallUp()) {
        wall->SetWallDown();
    } else {
        wall->SetWallUp();
    }
}

Routine SetWallUpAnim2(Ref<LockdownWall> wall) {
    // Waits its turn: a raise asked for during a fall starts when the fall is over, so the two
    // never switch the same pictures at once.
    while (wall->doingAnim) {
        co_await nextFrame();
    }
    if (wall->destroyed()) {
        co_return;
    }
    wall->doingAnim = true;
    show(wall->objectShadowCustom, true);
    show(wall->meshRendererSprite1, false);
    show(wall->meshRendererSprite2, true);
    co_await seconds(kAnimationStep);
    // The wall can be destroyed during a wait, so this is tested after each one; pictures of a
    // destroyed wall are left alone.
    if (!wall->destroyed()) {
        show(wall->meshRendererSprite2, false);
        show(wall->meshRendererSprite3, true);
    }
    co_await seconds(kAnimationStep);
    if (!wall->destroyed()) {
        show(wall->meshRendererSprite3, false);
        show(raisedPicture(*wall), true);
    }
    // Cleared even if the wall was destroyed on the way, so that a routine waiting for its turn
    // can go on and end.
    wall->doingAnim = false;
}

// Plays the frames backwards: raised, Sprite3 at once, Sprite2 after 0.05 seconds, Sprite1 after
// 0.1. The shadow goes last, whereas a raise shows it first.
Routine SetWallDownAnim2(Ref<LockdownWall> wall) {
    while (wall->doingAnim) {
        co_await nextFrame();
    }
    if (wall->destroyed()) {
        co_return;
    }
    wall->doingAnim = true;
    show(raisedPicture(*wall), false);
    show(wall->meshRendererSprite3, true);
    co_await seconds(kAnimationStep);
    if (!wall->destroyed()) {
        show(wall->meshRendererSprite3, false);
        show(wall->meshRendererSprite2, true);
    }
    co_await seconds(kAnimationStep);
    if (!wall->destroyed()) {
        show(wall->meshRendererSprite2, false);
        show(wall->meshRendererSprite1, true);
        show(wall->objectShadowCustom, false);
    }
    wall->doingAnim = false;
}

Routine SetWallJustWentUp(Ref<LockdownWall> wall) {
    // Held for the whole routine, so the tile that was marked is the one cleared six frames later,
    // even if the wall's curTileData changes meanwhile.
    const Shared<TileData> tile = wall->curTileData;
    if (!tile) {
        co_return;
    }
    tile->lockdownWallJustWentUp = true;
    for (int frame = 0; frame < kJustWentUpFrames; frame++) {
        co_await nextFrame();
    }
    tile->lockdownWallJustWentUp = false;
}

}  // namespace

}  // namespace gorvanth
