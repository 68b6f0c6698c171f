/*
 * Runs a bush that agents can hide in, that can shake, and that reveals a hidden agent when it
 * breaks. Shaking is keyed by position in a list on tileInfo: TurnOnShake adds the bush there and
 * to the update list, ObjectUpdate then moves the sprite, and TurnOffShake undoes both and, on a
 * multiplayer host, tells the clients. A client's bush checks the position list once its chunk is
 * ready. A child node found by name keeps paths off the tile until the bush is destroyed.
 */
#include "world/objects/furniture/bush.h"

#include "agents/agent.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/math/random.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/furniture_family.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr const char* kFootprint = "BushNoWalkZone";

/// A bush stops walkers with a box smaller than its tile, and the bushes of a cluster leave gaps between them that
/// look open to the path grid but that nobody fits through. So paths keep off the whole tile.
void addFootprint(const ObjectParts& parts) {
    const Ref<Node> zone = parts.root->addChild(kFootprint);
    zone->setLayer(Layer::NoWalkZone);
    engine::addSolidBox(zone, {kTileSize, kTileSize});
    zone->add<PathArea>()->blocking = PathBlocking::Always;
}

const ObjectTemplate<Bush> kBush("Bush", {.extras = addFootprint});

}  // namespace
namespace {

constexpr float kShakeReach = 0.08f;
constexpr float kRevealReach = 0.64f;

}  // namespace

void Bush::onCreate() {
    ObjectReal::onCreate();
    furniture::SetVars(*this, "Bush");
    realSpriteTr = node()->find("ObjectSprite/RealSprite");
}

void Bush::RecycleAwake() {
    ObjectReal::RecycleAwake();
    furniture::SetVars(*this, "Bush");
    realSpriteTr = node()->find("ObjectSprite/RealSprite");
}

void Bush::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // DestroyMe moves the footprint to the Broken layer, so a reused bush has to put it back to
    // keep paths off again.
    if (const Ref<Node> footprint = node()->find(kFootprint)) {
        footprint->setLayer(Layer::NoWalkZone);
    }
    canShake = false;
    shakeOn = false;
    shakeTime = 0;
    waitTime = 0;
    // A bush reverted in mid-shake would otherwise keep its sprite off centre.
    if (realSpriteTr) {
        realSpriteTr->setLocalPosition({});
        realSpriteTr->setLocalScale({1, 1, 1});
    }
}

void Bush::onStart() {
    ObjectReal::onStart();
    if (!gc->serverPlayer) {
        start(ShakeCheck(), "ShakeCheck");
    }
}

Routine Bush::ShakeCheck() {
    co_await WaitForChunk();
    if (gc->tileInfo->bushShakingPositions.contains(node()->position().xy())) {
        TurnOnShake();
    }
}

void Bush::TurnOnShake() {
    // addOnce leaves a single entry however often this is called, which matters as ShakeCheck
    // calls it for a position already in the list.
    gc->tileInfo->bushShakingPositions.addOnce(node()->position().xy());
    hasUpdate = true;
    canShake = true;
    // A shaking bush cannot be chosen as a hiding place; TurnOffShake allows it again.
    setInteractable(false);
    gc->objectRealListUpdate.addOnce(this);
}

void Bush::TurnOffShake() {
    gc->tileInfo->bushShakingPositions.remove(node()->position().xy());
    canShake = false;
    hasUpdate = false;
    setInteractable(true);
    gc->objectRealListUpdate.remove(this);
    if (gc->multiplayerMode && gc->serverPlayer) {
        gc->playerAgent->objectMult->RpcStopBushShaking(node()->position().xy());
    }
}

void Bush::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    agent->statusEffects->BecomeHidden(this);
    StopInteraction();
}

void Bush::ObjectUpdate() {
    ObjectReal::ObjectUpdate();
    if (!onCamera || !canShake || !gc->loadComplete) {
        return;
    }
    const float frame = Time::deltaTime();
    // Rest and shake take turns on one timer. waitTime is 0 after a revert, so the first shake
    // starts as soon as any time has passed; with draws of 1.0 and 2.2 the bush then shakes for
    // about 1.0 seconds, rests for 2.2 and starts over.
    if (!shakeOn) {
        shakeTime += frame;
        if (shakeTime > waitTime) {
            shakeOn = true;
            shakeTime = 0;
            waitTime = rng::range(0.75f, 1.25f);
        }
        return;
    }
    float dx = rng::range(-kShakeReach, kShakeReach);
    float dy = rng::range(-kShakeReach, kShakeReach);
    // With the clock stopped or the bush destroyed, the sprite goes back to the centre instead of
    // jittering on.
    if (destroyed() || Time::timeScale() == 0) {
        dx = 0;
        dy = 0;
    }
    if (realSpriteTr) {
        const Vec3 p = node()->position();
        // Measured from the bush's own position, not the sprite's last one, so the offsets do not
        // add up and stay within 0.08 on each axis.
        realSpriteTr->setPosition({p.x + dx, p.y + dy, p.z});
    }
    shakeTime += frame;
    if (shakeTime > waitTime) {
        shakeOn = false;
        shakeTime = 0;
        waitTime = rng::range(2.0f, 2.5f);
    }
}

void Bush::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    furniture::BreakAtThreshold(*this, damagerObject, damageAmount);
}

void Bush::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    if (gc->serverPlayer) {
        const Vec2 p = node()->position().xy();
        for (int i = 0; i < gc->agentList.size(); ++i) {
            const Ref<Agent> agent = gc->agentList[i];
            // Only the first hidden agent in list order closer than 0.64 is revealed, as the loop
            // stops there.
            if (agent->oma->hidden() && (agent->node()->position().xy() - p).length() < kRevealReach) {
                agent->statusEffects->BecomeNotHidden();
                break;
            }
        }
    }
    // The ground comes back to the paths with the rest of the bush, when the destruction reads it again.
    if (const Ref<Node> footprint = node()->find(kFootprint)) {
        footprint->setLayer(Layer::Broken);
    }
    ObjectReal::DestroyMe(damagerObject);
}

}  // namespace gorvanth
