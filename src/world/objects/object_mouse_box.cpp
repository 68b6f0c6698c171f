/*
 * Ties a hover box to the sprite of the object it hangs under and hands pointer events on to that
 * sprite. Creation caches the node and its collider, and start launches a coroutine that looks for
 * the parent's ObjectReal. The pointer handlers do nothing until that coroutine has set
 * objectSprite.
 */
#include "world/objects/object_mouse_box.h"

#include "core/game_controller.h"
#include "engine/physics/collider.h"
#include "input/touch/mobile_controller_manager.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

constexpr float kMouseBoxDepth = -9.5f;

}  // namespace

void ObjectMouseBox::onCreate() {
    tr = node();
    mouseBoxCollider = get<BoxCollider>();
}

void ObjectMouseBox::onStart() {
    start(WaitToSetup());
}

Routine ObjectMouseBox::WaitToSetup() {
    // At least one frame passes before the first look. Once loadCompleteReally is set a single
    // failed look ends the wait, so a box without a proper parent logs its ancestors and gives up.
    do {
        co_await nextFrame();
        objectReal = tr->parent()->get<ObjectReal>();
    } while (!objectReal && !gc->loadCompleteReally);

    if (!objectReal) {
        logError("MouseBox Error (Parent): {}", describe(tr->parent()));
        logError("MouseBox Error (Parent's Parent): {}", describe(tr->parent()->parent()));
        co_return;
    }
    objectSprite = objectReal->objectSprite;
    objectSprite->hasObjectMouseBox = true;
    objectSprite->objectMouseBox = this;
    tr->setPosition({objectReal->tr->position().xy(), kMouseBoxDepth});
    if (gc->consoleVersion) {
        tr->setActive(false);
    }
}

void ObjectMouseBox::onMouseOver() {
    if (objectSprite) {
        objectSprite->MouseOrTargetOver(gc->playerAgent);
    }
}

void ObjectMouseBox::onMouseExit() {
    if (objectSprite) {
        objectSprite->MouseOrTargetExit(gc->playerAgent);
    }
}

void ObjectMouseBox::onMouseDown() {
    if (!objectSprite) {
        return;
    }
    objectSprite->onMouseDown();
    if (gc->phoneVersion && MobileControllerManager::Instance()) {
        MobileControllerManager::Instance()->TargetFollow1S(tr);
    }
}

}  // namespace gorvanth
