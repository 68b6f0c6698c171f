// The beam between two laser emitters: its shape and colour, and who trips it.
#include "world/objects/hazards/laser.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/paths/path_area.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/object_mult_object.h"
#include "tutorial/tutorial.h"
#include "weapons/melee.h"
#include "weapons/melee_hitbox.h"
#include "world/objects/hazards/laser_emitter.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

// A quarter of a 0.64 tile, used across the beam for both its trigger and its hitbox.
constexpr float kThickness = 0.16f;
constexpr float kBeamAlpha = 0.6f;
constexpr float kLightThickness = 0.4f;
constexpr float kTripPause = 0.1f;
constexpr float kLinkRetry = 0.1f;

/// The beam's trigger is thin; the ground it marks for the path search is a tile wide, so that those who keep off
/// it pass clear of the beam.
constexpr float kMarkWidth = 0.64f;

// The mark box is 1 long in the beam's own units, so the scale of the beam's node stretches it to
// the real length. SetSizeAndShape later swaps the sides for an upright beam.
void addBeamParts(const ObjectParts& parts) {
    parts.addPicture("LightSprite", "Laser")->mode = RenderMode::Additive;
    const Ref<Node> mark = parts.root->addChild("PathMark");
    mark->setLayer(Layer::PathHelper);
    addBoxTrigger(mark, {1, kMarkWidth});
    mark->add<PathArea>();
}

const ObjectTemplate<Laser> kLaser("Laser",
                                   {.collider = ObjectCollider::Trigger, .layer = Layer::Beam, .extras = addBeamParts});

// Asked for agents that walk in and for those that swing a melee weapon, but not for the owners of
// thrown items.
bool ignoresBeams(Ref<Agent> agent) {
    return agent->ghost || agent->statusEffects->hasTrait("IgnoreLasers") ||
           agent->statusEffects->hasTrait("DontTriggerFloorHazards");
}

// Online, one peer alone answers for an agent: a player's own machine, or the server for agents
// with isPlayer 0. Without this split one crossing would set off the emitter once per peer.
bool tripsOnThisPeer(Ref<Agent> agent) {
    if (!gc->multiplayerMode) {
        return true;
    }
    return agent->isPlayer != 0 ? agent->localPlayer : gc->serverPlayer;
}

}  // namespace

void Laser::onCreate() {
    ObjectReal::onCreate();
    SetVars();
    if (const Ref<Node> light = node()->find("LightSprite")) {
        lineLight = light->get<SpriteRenderer>();
    }
    if (const Ref<Node> mark = node()->find("PathMark")) {
        graphUpdateScene = mark->get<PathArea>();
    }
}

void Laser::RecycleAwake() {
    ObjectReal::RecycleAwake();
    SetVars();
}

void Laser::SetVars() {
    OnFloor = true;
    setInteractable(false);
    bulletsCanPass = true;
    mouseable = false;
    noInterest = true;
    setNoLight(true);
    noWreckage = true;
    setDamageAccumulates(false);
    setFireProof(true);
    noDestroySound = true;
    collidersDontDisappear = true;
    ambientAudio = "LaserAmbience";
}

// The emitter links and their replicated IDs go together, so a reused beam cannot trip or look up
// its former emitters. The waiting flag is cleared by hand because stopAllRoutines may end
// TripLaserWait before it does so, which would leave the beam ignoring touches.
void Laser::RevertAllVars() {
    ObjectReal::RevertAllVars();
    laserEmitter = {};
    laserEmitter2 = {};
    setLaserEmitterID(0);
    setLaserEmitter2ID(0);
    setLaserScale({});
    clientFoundLaserEmitters = false;
    tripLaserWaiting = false;
    stopAllRoutines();
}

void Laser::onStart() {
    ObjectReal::onStart();
    // The host already holds the emitter references and publishes their IDs, with 0 for a missing
    // end. The other peers go the opposite way, from the IDs to the references. A game played
    // alone needs neither step.
    if (gc->multiplayerMode && gc->serverPlayer) {
        setLaserEmitterID(laserEmitter ? laserEmitter->objectNetID : 0);
        setLaserEmitter2ID(laserEmitter2 ? laserEmitter2->objectNetID : 0);
        for (const Ref<LaserEmitter>& end : {laserEmitter, laserEmitter2}) {
            if (end) {
                end->setLaserID(objectNetID);
            }
        }
    } else if (gc->multiplayerMode) {
        start(FindLaserEmitters(), "FindLaserEmitters");
        SetColor();
        // The replicated scale carries x and y alone and reads back with z 0, so z is set to 1
        // here.
        tr->setLocalScale({laserScale().x, laserScale().y, 1});
        start(SetLaserLightDirectionScale(), "SetLaserLightDirectionScale");
    }
    start(SetSizeAndShape(), "SetSizeAndShape");
    start(WaitForActive(), "WaitForActive");
    SetTileOwner();
    start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
}

Routine Laser::FindLaserEmitters() {
    while (!clientFoundLaserEmitters) {
        for (const Ref<ObjectReal>& object : gc->objectRealList) {
            const Ref<LaserEmitter> end = object.as<LaserEmitter>();
            // An ID of 0 means no link. Without this test an emitter that has no ID yet would
            // match a beam whose own IDs have not arrived.
            if (!end || end->objectNetID == 0) {
                continue;
            }
            if (end->objectNetID == laserEmitterID()) {
                laserEmitter = end;
                end->laser = this;
            } else if (end->objectNetID == laserEmitter2ID()) {
                laserEmitter2 = end;
                end->laser = this;
            }
        }
        // Both ends must be found before the flag is set, as other routines wait on it. An end
        // found in an earlier pass is kept, and the search repeats every 0.1 seconds for the one
        // still to come.
        if (laserEmitter && laserEmitter2) {
            clientFoundLaserEmitters = true;
            break;
        }
        co_await seconds(kLinkRetry);
    }
}

void Laser::SetColor() {
    const Color color = laserColor();
    if (spr) {
        spr->color = color;
    }
    if (lineLight) {
        lineLight->color = color;
        lineLight->node()->setActive(true);
    }
    // Assigning the colour above also overwrote the alpha, so the beam's 0.6 has to be put in
    // afterwards, and defaultColor taken last to include it. The light keeps the alpha of the
    // replicated colour.
    if (spr) {
        spr->color.a = kBeamAlpha;
        defaultColor = spr->color;
    }
}

Routine Laser::SetSizeAndShape() {
    // The direction of the first emitter decides the shape, so nothing can be set before it is
    // linked. A peer that is not the server waits for both ends.
    while (!laserEmitter || (!gc->serverPlayer && !clientFoundLaserEmitters)) {
        co_await nextFrame();
    }
    // An emitter facing "N" or "S" makes a beam along y: a trigger 0.16 by 1 and a mark 0.64 by 1.
    // For "E" or "W" the sides are swapped, 1 by 0.16 and 1 by 0.64.
    const bool upright = laserEmitter->direction() == "N" || laserEmitter->direction() == "S";
    if (objectCollider) {
        objectCollider->setSize(upright ? Vec2{kThickness, 1} : Vec2{1, kThickness});
        objectCollider->setOffset({});
    }
    if (graphUpdateScene) {
        if (const Ref<BoxCollider> mark = graphUpdateScene->get<BoxCollider>()) {
            mark->setSize(upright ? Vec2{kMarkWidth, 1} : Vec2{1, kMarkWidth});
        }
    }
    // The hitbox keeps its size of 1 by 0.16 and is turned by 90 degrees for an upright beam,
    // where the trigger swaps its sides instead. Doing both would cancel out.
    if (objectHitbox) {
        objectHitbox->node()->setLocalRotation(upright ? 90 : 0);
        objectHitbox->setSize({1, kThickness});
        objectHitbox->setOffset({});
    }
}

void Laser::SetLightDirectionScale() {
    if (!lineLight || !laserEmitter) {
        return;
    }
    const bool upright = laserEmitter->direction() == "N" || laserEmitter->direction() == "S";
    lineLight->node()->setLocalRotation(upright ? 90 : 0);
    lineLight->node()->setLocalScale({1, kLightThickness, 1});
}

// Started on clients, where the emitter is linked some time after the beam appears; calling
// SetLightDirectionScale at once would return without doing anything.
Routine Laser::SetLaserLightDirectionScale() {
    while (!laserEmitter || !clientFoundLaserEmitters) {
        co_await nextFrame();
    }
    SetLightDirectionScale();
}

Routine Laser::WaitForActive() {
    // Checked once a second, so the ground may be marked up to a second after the beam becomes
    // active.
    while (!activeObject) {
        co_await seconds(1);
    }
    if (graphUpdateScene) {
        graphUpdateScene->apply();
    }
}

// Crossings

void Laser::onTriggerEnter(Ref<Collider> other) {
    // The pause belongs to the beam, not to the one who touched it: for 0.1 seconds after a touch
    // that started it, further touches are dropped, whoever makes them.
    if (!tripLaserWaiting) {
        TripLaser(other);
    }
}

Routine Laser::TripLaserWait() {
    tripLaserWaiting = true;
    co_await seconds(kTripPause);
    tripLaserWaiting = false;
}

void Laser::TripLaser(Ref<Collider> other) {
    if (!laserEmitter) {
        return;
    }
    const Ref<Node> touched = other->node();
    if (touched->tag == "Agent") {
        // The pause starts before the agent is judged, so a touch that is then dismissed, such as
        // a ghost's, also begins it.
        start(TripLaserWait(), "TripLaserWait");
        const Ref<Agent> agent = touched->get<Agent>();
        if (!agent || !tripsOnThisPeer(agent) || agent->objectAgent || agent->hologram || ignoresBeams(agent)) {
            return;
        }
        laserEmitter->TripLaser(agent, false, false);
    } else if (touched->tag == "Item") {
        start(TripLaserWait(), "TripLaserWait");
        // Items are judged on the server alone, so a throw counts once. The emitter is told the
        // item's owner, with true as second argument where agents pass false.
        if (!gc->serverPlayer) {
            return;
        }
        const Ref<Item> item = touched->get<Item>();
        if (!item) {
            return;
        }
        // With "MetalDetector" an item trips the beam only if it counts as a real weapon for its
        // owner; under other security types any item with the "Item" tag does.
        if (laserEmitter->securityType() == "MetalDetector") {
            bool weapon = false;
            // A failure here only means the item does not count as a weapon.
            try {
                weapon = item->invItem && item->invItem->IsRealWeapon(item->owner);
            } catch (...) {
                weapon = false;
            }
            if (weapon) {
                laserEmitter->TripLaser(item->owner, true, false);
            }
        } else {
            laserEmitter->TripLaser(item->owner, true, false);
        }
        // Reached whether or not the item tripped the emitter, so the tutorial step counts the
        // throw through the beam itself.
        if (gc->levelType == "Tutorial" && gc->tutorial) {
            gc->tutorial->ThrowItemAtTarget();
        }
    } else if (touched->tag == "MeleeHitbox") {
        start(TripLaserWait(), "TripLaserWait");
        const Ref<MeleeHitbox> hitbox = MeleeHitbox::OwnerOf(touched);
        // The swing is traced from hitbox to melee to agent, and a gap in that chain ends as no
        // agent. The sight test below then keeps a swing from counting when something stands
        // between the agent and the beam.
        const Ref<Agent> agent = hitbox && hitbox->myMelee ? hitbox->myMelee->agent : Ref<Agent>();
        if (!agent || !tripsOnThisPeer(agent) || ignoresBeams(agent) || !agent->movement->HasLOSObject360(this)) {
            return;
        }
        laserEmitter->TripLaser(agent, false, false);
    }
}

// The end of a beam

void Laser::DestroyMe(bool /*reset*/) {
    if (destroying) {
        return;
    }
    // The trigger floors in the beam's own chunk stop working with it; those in other chunks are
    // left alone.
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object && object->objectName() == "EventTriggerFloor" && object->startingChunk() == startingChunk()) {
            object->setFunctional(false);
        }
    }
    // The glow is the beam's light sprite, which goes out with the beam; lighting the beam again shows it again.
    if (lineLight) {
        lineLight->node()->setActive(false);
    }
    // Passes true whatever the caller gave, since the argument is not used.
    ObjectReal::DestroyMe(true);
}

void Laser::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
}

// Replicated

std::uint32_t Laser::laserEmitterID() const {
    // The beam's values live in general-purpose slots of its replicated companion object. Each
    // getter and setter pair must name the same slot, and the slot must serve nothing else on a
    // beam.
    return ora->networkInstanceId1();
}

void Laser::setLaserEmitterID(std::uint32_t value) {
    ora->NetworknetworkInstanceId1(value);
}

std::uint32_t Laser::laserEmitter2ID() const {
    return ora->networkInstanceId2();
}

void Laser::setLaserEmitter2ID(std::uint32_t value) {
    ora->NetworknetworkInstanceId2(value);
}

Color Laser::laserColor() const {
    return ora->color1();
}

void Laser::setLaserColor(Color value) {
    ora->Networkcolor1(value);
}

Vec3 Laser::laserScale() const {
    // Only two components are replicated. A scale written as (1, 4.5, 1) reads back as (1, 4.5,
    // 0), so callers must supply z themselves.
    return {ora->vector2_1(), 0};
}

void Laser::setLaserScale(Vec3 value) {
    ora->Networkvector2_1(value.xy());
}

}  // namespace gorvanth
