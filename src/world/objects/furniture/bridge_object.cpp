/*
 * Picks a bridge's sprite by the way it runs. The host decides in onStart from the name of the
 * chunk and stores the result in two bools on ora. Other peers wait in StartInASec until hasDir is
 * set and the level has loaded, then read facingNS and show the same sprite. RevertAllVars clears
 * both bools, so a later start does not act on an old choice.
 */
#include "world/objects/furniture/bridge_object.h"

#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "level/chunk.h"
#include "net/object_mult_object.h"
#include "world/objects/object_sprite.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<BridgeObject> kBridgeObject("BridgeObject", {.shape = kTileShape,
                                                                  .collider = ObjectCollider::Trigger,
                                                                  .layer = Layer::Terrain});

}  // namespace
bool BridgeObject::hasDir() const {
    return ora->bool1();
}

void BridgeObject::setHasDir(bool value) {
    ora->setBool1(value);
}

bool BridgeObject::facingNS() const {
    return ora->bool2();
}

void BridgeObject::setFacingNS(bool value) {
    ora->setBool2(value);
}

namespace {

void setVars(BridgeObject& bridge) {
    bridge.notRealObject = true;
    bridge.mustDestroyNotRecycle = true;
}

void showWay(BridgeObject& bridge, bool northSouth) {
    // canalHoles matters only for a north-south bridge; an east-west one gets B_Bridge either way.
    const std::string name = northSouth ? (gc->canalHoles ? "B_BridgeHoleNS" : "B_BridgeNS") : "B_Bridge";
    bridge.SetObjectSprite(name);
}

}  // namespace

void BridgeObject::onCreate() {
    ObjectReal::onCreate();
    mySprite = spr;
    setVars(*this);
}

void BridgeObject::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setVars(*this);
}

void BridgeObject::RevertAllVars() {
    ObjectReal::RevertAllVars();
    mySprite = nullptr;
    if (hasDir()) {
        setHasDir(false);
    }
    if (facingNS()) {
        setFacingNS(false);
    }
}

void BridgeObject::onStart() {
    ObjectReal::onStart();
    if (!gc->serverPlayer) {
        start(StartInASec(), "StartInASec");
        return;
    }
    // No chunk, or a chunk name without "NS", means east-west.
    const bool northSouth = startingChunkReal && contains(startingChunkReal->node()->name, "NS");
    if (northSouth) {
        setFacingNS(true);
    }
    showWay(*this, northSouth);
    // Written last, since clients take facingNS as settled once this is set.
    setHasDir(true);
}

Routine BridgeObject::StartInASec() {
    while (!hasDir() || !gc->loadComplete) {
        co_await nextFrame();
    }
    showWay(*this, facingNS());
}

}  // namespace gorvanth
