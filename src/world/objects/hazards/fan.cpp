// The fans: blades that cut, standing or on the move.
#include "world/objects/hazards/fan.h"

#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "level/spawner_main.h"
#include "world/objects/hazards/fan_moving.h"
#include "world/objects/hazards/hazard_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Fan> kFan("Fan");
const ObjectTemplate<FanMoving> kFanMoving("FanMoving", {.moves = true});

constexpr int kBladeDamage = 5;
constexpr int kBreakingHit = 30;
constexpr float kKnockBack = 50;
constexpr float kFanSpeed = 3;  ///< units a second

// Takes the common base class because the standing and the moving fan share these settings but not
// a fan class.
void setFanVars(ObjectReal& fan) {
    fan.shiftTowardWalls = true;
    fan.setInteractable(false);
    fan.hazardType = "NoFlee";
    fan.setHazardDamage(kBladeDamage);
    fan.damageOnTouch = true;
    fan.setDamageThreshold(kBreakingHit);
}

// The fan itself is named as the source of both the damage and the push, and the push starts from
// its node.
void cut(ObjectReal& fan, Ref<Agent> agent) {
    agent->Damage(&fan);
    agent->movement->KnockBack(fan.node(), kKnockBack, &fan);
}

}  // namespace

// The standing fan

void Fan::onCreate() {
    ObjectReal::onCreate();
    setFanVars(*this);
}

void Fan::onStart() {
    ObjectReal::onStart();
    // Done from the standing fan's start; FanMoving has no such step.
    gc->spawnerMain->SpawnDanger(this, "Major", "Normal");
}

void Fan::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    // The cast is empty for anything but an agent, so other objects touch the blades without
    // effect.
    if (const Ref<Agent> agent = collidingObject.as<Agent>()) {
        cut(*this, agent);
    }
}

void Fan::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // Looks at the single hit, not at a sum: with a threshold of 30, a hit of 30 destroys the fan
    // here and one of 29 does not.
    if (damageAmount >= damageThreshold()) {
        ObjectReal::DestroyMe(damagerObject);
    }
}

// The moving fan

void FanMoving::onCreate() {
    ObjectReal::onCreate();
    setFanVars(*this);
    noInterest = true;
    movingObject = true;
    hasUpdate = true;
}

void FanMoving::ObjectCollide(Ref<PlayfieldObject> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollide(collidingObject, isTrigger);
    MyCollision(collidingObject);
}

void FanMoving::ObjectCollideWall(Ref<Node> collidingObject, bool isTrigger) {
    ObjectReal::ObjectCollideWall(collidingObject, isTrigger);
    // A wall is a node and not a playfield object, so it is passed on as empty, which MyCollision
    // takes as a reason to turn back.
    MyCollision({});
}

// Sorts a contact into three outcomes: turn back at a wall, cut an agent and keep going, or turn
// back at a solid object.
void FanMoving::MyCollision(Ref<PlayfieldObject> collidingObject) {
    if (!collidingObject) {
        movementDirection = hazards::opposite(movementDirection);
        return;
    }
    if (const Ref<Agent> agent = collidingObject.as<Agent>()) {
        // An agent with objectAgent set is spared the blades. Either way the return below keeps
        // the fan on its course.
        if (!agent->objectAgent) {
            cut(*this, agent);
        }
        return;
    }
    const Ref<ObjectReal> object = collidingObject.as<ObjectReal>();
    // Objects on the floor, and those marked as not real, are passed over without a turn.
    if (object && !object->notRealObject && !object->OnFloor) {
        movementDirection = hazards::opposite(movementDirection);
    }
}

void FanMoving::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    if (damageAmount >= damageThreshold()) {
        ObjectReal::DestroyMe(damagerObject);
    }
}

// Moves along its own axes, which the chunk may have turned.
void FanMoving::ObjectUpdate() {
    if (!activeObject) {
        return;
    }
    // Scaled by the frame time, so the speed does not hang on the frame rate: at 3 units a second,
    // a frame of 0.02 seconds moves it 0.06 units.
    const Vec2 step = hazards::stepOf(movementDirection) * (Time::deltaTime() * kFanSpeed);
    // The step is local, so on a fan turned by a quarter, S no longer runs along the world's y
    // axis.
    const Vec3 moved = tr->toWorld({step, 0});
    tr->setPositionXY(moved.xy());
    // Reads back the position just set, so this has to follow the move.
    hazards::moveWithDepth(tr, tr->position().xy());
}

}  // namespace gorvanth
