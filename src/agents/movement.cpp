// The body of a moving thing: its physics kind, its moves and turns, and the names of the eight facings.
#include "agents/movement.h"

#include <cmath>
#include <optional>

#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "items/item.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

constexpr float kRadiansToDegrees = 57.29578F;

// One table serves the lookups in both directions, so a byte, its name and its angle can't drift
// apart.
struct Facing {
    int byte;
    const char* name;
    float angle;
};

// Bytes run clockwise from north while angles run counter-clockwise from east: byte 2 is "NE" at
// 45, and byte 4 is "SE" at 315.
constexpr Facing kFacings[] = {
    {1, "N", 90},  {2, "NE", 45},  {3, "E", 0},   {4, "SE", 315},
    {5, "S", 270}, {6, "SW", 225}, {7, "W", 180}, {8, "NW", 135},
};

/// Mass and drag of a body of one physics kind.
struct Weight {
    float mass;
    float drag;
};

/// One row of the physics table; a kind that leaves a kind of owner alone has no value there.
struct PhysicsKind {
    const char* name;
    Weight skates1;
    Weight skates2;
    Weight agent;
    std::optional<Weight> item;
};

constexpr Weight kWalking{0.5F, 10};
constexpr Weight kSkates1{0.75F, 1.75F};
constexpr Weight kSkates2{0.75F, 1.25F};

// "ReallyNormal" repeats the walking weight in all agent columns, so skates have no effect under
// it. "Bouncy" and "Lunge" have no item value and leave an item's mass and drag alone.
constexpr PhysicsKind kPhysicsKinds[] = {
    {"ReallyNormal", kWalking, kWalking, kWalking, Weight{1, 5}},
    {"Normal", kSkates1, kSkates2, kWalking, Weight{1, 5}},
    {"Bouncy", kSkates1, kSkates2, {1.25F, 3.75F}, std::nullopt},
    {"Lunge", kSkates1, kSkates2, {1.25F, 3.75F}, std::nullopt},
    {"Ice", kSkates1, kSkates2, {2.5F, 0.7F}, Weight{5, 0.35F}},
};

// Matches the whole name, case included, and gives nullptr for an unknown one.
const PhysicsKind* findPhysicsKind(std::string_view name) {
    for (const PhysicsKind& kind : kPhysicsKinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

/// Which of the three agent columns of the physics table applies.
Weight agentWeight(Agent& agent, const PhysicsKind& kind) {
    const bool normal = std::string_view(kind.name) == "Normal";
    const Ref<StatusEffects> effects = agent.statusEffects;
    // "Fast" cancels "Slow", so an agent with both is not slowed.
    const bool slowed = effects->hasStatusEffect("Slow") && !effects->hasStatusEffect("Fast");
    const bool held = agent.underWater() || (agent.dead() && !agent.teleporting) || (normal && agent.fellInHole());
    const bool courierSpecial = agent.agentName() == "Courier" && agent.oma->superSpecialAbility();
    // The Courier's active special outranks the first skates in "Normal" only: there the drag is
    // 1.25 instead of 1.75. In the other kinds the first skates still win.
    const bool skates1 = effects->hasTrait("RollerSkates") && !(normal && courierSpecial);
    const bool skates2 = effects->hasTrait("RollerSkates2") || courierSpecial;
    // Tested before the skates, so a slowed or held agent gets the plain agent weight even when it
    // has them.
    if (slowed || held) {
        return kind.agent;
    }
    if (skates1) {
        return kind.skates1;
    }
    return skates2 ? kind.skates2 : kind.agent;
}

/// Degrees toward the point; a point too close to tell gives 0.
float angleToward(Vec3 from, Vec3 to) {
    const Vec3 direction = (to - from).normalized();
    // The result lies between -180 and 180, so straight down is -90 and not 270. FindAngle8Dir
    // needs such an angle raised by 360 first.
    return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

Vec3 positionOf(Ref<Node> node) {
    return node->position();
}

Vec2 mouseWorldPoint(Ref<CameraScript> camera) {
    return camera->actualCamera->screenToWorld(Input::mousePosition());
}

}  // namespace

// Caches the sibling components. The agent link is empty on things that aren't agents, and isAgent
// keeps that answer.
void Movement::onCreate() {
    rb = get<RigidBody>();
    tr = node();
    myCircleCollider = get<CircleCollider>();
    playfieldObject = get<PlayfieldObject>();
    agent = get<Agent>();
    isAgent = static_cast<bool>(agent);
}

void Movement::RevertAllVars() {
    // Gives an agent mass 0.5 and drag 10 whatever its traits, and an item mass 1 and drag 5.
    SetPhysics("ReallyNormal");
    knockBackBumpedRecently = false;
    continueBumping = false;
    knockBackAfterCoroutine = nullptr;
    stunLockCoroutine = nullptr;
    knockBackBumpCoroutine = nullptr;
    stopChargingCoroutine = nullptr;
    dizzyCountdown = 0;
    EWDizzyDir = 0;
    NSDizzyDir = 0;
    chargingForwardInPlaceTime = 0;
    prevChargePos = {};
    mostRecentTargetRot = 0;
    wasWalking = false;
}

void Movement::SetPhysics(std::string physicsType) {
    // Stored before the lookup, so curPhysicsType also holds a name that the table lacks, while
    // the body keeps its earlier mass and drag.
    curPhysicsType = physicsType;
    const PhysicsKind* kind = findPhysicsKind(physicsType);
    if (kind == nullptr || !playfieldObject) {
        return;
    }
    std::optional<Weight> weight;
    if (const Ref<Agent> owner = playfieldObject->playfieldObjectAgent) {
        weight = agentWeight(*owner, *kind);
    } else if (playfieldObject->playfieldObjectItem) {
        weight = kind->item;
    }
    // Empty for an item under a kind without an item value, and for an owner that is neither agent
    // nor item. The body then stays as it was.
    if (weight) {
        rb->setMass(weight->mass);
        rb->setDrag(weight->drag);
    }
}

// Needs an agent. The flags are cleared along with the values because a default position is itself
// a valid point.
void Movement::PathStop() {
    agent->finalDestPosition = {};
    agent->previousFinalDestPosition = {};
    agent->finalDestObject = {};
    agent->blockedByDoor = {};
    agent->isBlockedByDoor = false;
    agent->hasFinalDestPosition = false;
    agent->hasFinalDestObject = false;
}

// Sets the base that GetDirection8 measures from. Run it after that call, or the movement of the
// frame is lost and the answer is "None".
void Movement::LateUpdateMovement() {
    prevPosition = tr->position().xy();
}

// Moves and distances

void Movement::MoveForwardAtSpeed(int speed) {
    // Speed is in units per second: 30 with a step of 0.02 seconds moves the body 0.6 units.
    rb->movePosition(rb->position() + tr->up() * (static_cast<float>(speed) * Time::deltaTime()));
}

// The distance is covered in one call and isn't scaled by time.
void Movement::MoveForwardRBExact(float distance) {
    rb->movePosition(rb->position() + tr->up() * distance);
}

void Movement::MoveForwardRBExactOffset(float distance) {
    // The right axis is the one that the turns without the 90 degree shift point at their target.
    rb->movePosition(rb->position() + tr->right() * distance);
}

void Movement::MoveForwardTransform(float distance) {
    tr->setPositionXY(tr->position().xy() + tr->up() * distance);
}

void Movement::MoveNormal() {
    RotateToObject(objectTarget);
    MoveForwardAtSpeed(30);
}

// Also resets z to 0, whereas SetPositionToObject keeps the node's own z.
void Movement::SetPositionTransform(int x, int y) {
    tr->setPosition(Vec3(x, y, 0));
}

void Movement::SetPositionRigidBody(int x, int y) {
    rb->movePosition(Vec2(x, y));
}

void Movement::SetPositionToObject(Ref<Node> other) {
    tr->setPositionXY(other->position().xy());
}

void Movement::SetPositionToMouse(Ref<CameraScript> camera) {
    try {
        tr->setPosition(Vec3(mouseWorldPoint(camera), -1));
    } catch (const std::exception&) {
        // A pointer over no camera leaves the marker where it was.
    }
}

float Movement::GetDistance(Ref<Node> object1, Ref<Node> object2) {
    return distance(object1->position().xy(), object2->position().xy());
}

float Movement::GetDistanceMouse(Ref<Node> object1, Ref<CameraScript> camera) {
    return distance(object1->position().xy(), mouseWorldPoint(camera));
}

// Turning

void Movement::RotateToObject(Ref<Node> other) {
    // An empty target leaves the rotation unchanged.
    if (other) {
        rb->setRotation(angleToward(tr->position(), positionOf(other)));
    }
}

void Movement::RotateToObject(Ref<PlayfieldObject> other) {
    if (other) {
        RotateToObject(other->node());
    }
}

void Movement::RotateToObjectTr(Ref<Node> other) {
    if (other) {
        tr->setRotation(angleToward(tr->position(), positionOf(other)));
    }
}

void Movement::RotateToObjectTr(Ref<PlayfieldObject> other) {
    if (other) {
        RotateToObjectTr(other->node());
    }
}

void Movement::RotateToObjectOffset(Ref<Node> other) {
    // Taking off 90 aims the up axis instead of the right one: a target due north is at 90, which
    // gives rotation 0, where up points north.
    rb->setRotation(angleToward(tr->position(), positionOf(other)) - 90);
}

void Movement::RotateToObjectOffsetTr(Ref<Node> other) {
    tr->setRotation(angleToward(tr->position(), positionOf(other)) - 90);
}

void Movement::RotateAwayObjectOffset(Ref<Node> other) {
    // 270 is the same quarter turn plus a half turn: a target due north gives -180, so the up axis
    // points south.
    rb->setRotation(angleToward(tr->position(), positionOf(other)) - 270);
}

void Movement::RotateAwayObjectOffsetTr(Ref<Node> other) {
    tr->setRotation(angleToward(tr->position(), positionOf(other)) - 270);
}

void Movement::RotateToAgent(Ref<Agent> otherAgent) {
    // Uses the positions both agents stored in curPosLateUpdate, not where their nodes are at this
    // moment.
    rb->setRotation(angleToward(Vec3(agent->curPosLateUpdate), Vec3(otherAgent->curPosLateUpdate)));
}

void Movement::RotateToAgentTr(Ref<Agent> otherAgent) {
    tr->setRotation(angleToward(Vec3(agent->curPosLateUpdate), Vec3(otherAgent->curPosLateUpdate)));
}

void Movement::RotateToPosition(Vec3 position) {
    rb->setRotation(angleToward(tr->position(), position));
}

void Movement::RotateToPositionTr(Vec3 position) {
    tr->setRotation(angleToward(tr->position(), position));
}

void Movement::RotateToPositionOffset(Vec3 position) {
    rb->setRotation(angleToward(tr->position(), position) - 90);
}

void Movement::RotateToPositionOffsetTr(Vec3 position) {
    tr->setRotation(angleToward(tr->position(), position) - 90);
}

void Movement::RotateToAngle(float angle) {
    rb->moveRotation(angle);
}

void Movement::RotateToAngleTransform(float angle) {
    tr->setRotation(angle);
}

// Snaps to the nearest facing by way of its name: 100 becomes "N" and then 90. The angle should
// lie in 0 to 360, as a negative one reads as east, and NaN ends up as 0.
float Movement::RotateToAngle8Dir(float myAngle) {
    const float angle = FindAngleFromDirReverse(FindAngle8Dir(myAngle));
    rb->setRotation(angle);
    return angle;
}

void Movement::RotateToMouse(Ref<CameraScript> camera) {
    rb->setRotation(angleToward(tr->position(), Vec3(mouseWorldPoint(camera))) - 90);
}

void Movement::RotateToMouseTr(Ref<CameraScript> camera) {
    tr->setRotation(angleToward(tr->position(), Vec3(mouseWorldPoint(camera))) - 90);
}

void Movement::RotateToMouseOffset(Ref<CameraScript> camera) {
    rb->setRotation(angleToward(tr->position(), Vec3(mouseWorldPoint(camera))));
}

void Movement::RotateToMouseTrOffset(Ref<CameraScript> camera) {
    tr->setRotation(angleToward(tr->position(), Vec3(mouseWorldPoint(camera))));
}

// The eight facings

std::string Movement::FindAngle8Dir(float myAngle) {
    // NaN fails every comparison below and would otherwise come out as "E".
    if (std::isnan(myAngle)) {
        return {};
    }
    // Each sector holds its lower bound; everything outside the seven named here is east.
    constexpr std::pair<float, const char*> kSectors[] = {{22.5F, "NE"},  {67.5F, "N"},  {112.5F, "NW"}, {157.5F, "W"},
                                                          {202.5F, "SW"}, {247.5F, "S"}, {292.5F, "SE"}, {337.5F, "E"}};
    if (myAngle < kSectors[0].first) {
        return "E";
    }
    // Stops at the first sector whose successor starts above the angle: 100 passes 67.5, lies
    // under 112.5 and gives "N". The last entry serves only as the upper bound of "SE", hence the
    // shorter loop.
    for (int index = 0; index + 1 < static_cast<int>(std::size(kSectors)); ++index) {
        if (myAngle < kSectors[index + 1].first) {
            return kSectors[index].second;
        }
    }
    // Reached from 337.5 upward, the other half of the east sector.
    return "E";
}

std::string Movement::FindAngleFromByte(int myAngle) {
    for (const Facing& facing : kFacings) {
        if (facing.byte == myAngle) {
            return facing.name;
        }
    }
    // Byte 0 and any byte outside 1 to 8 give an empty name.
    return {};
}

float Movement::FindRotationFromByte(int myAngle) {
    for (const Facing& facing : kFacings) {
        if (facing.byte == myAngle) {
            return facing.angle;
        }
    }
    // The same value as east, so a caller that must tell byte 0 from byte 3 has to look at the
    // byte itself.
    return 0;
}

int Movement::FindByteFromPlayerDir(std::string_view playerDir) {
    for (const Facing& facing : kFacings) {
        if (facing.name == playerDir) {
            return facing.byte;
        }
    }
    // "None" and an empty name aren't in the table and so become byte 0.
    return 0;
}

float Movement::FindAngleFromDirReverse(std::string_view myDir) {
    for (const Facing& facing : kFacings) {
        if (facing.name == myDir) {
            return facing.angle;
        }
    }
    // An unknown name can't be told from "E" by this result.
    return 0;
}

// Names the direction moved since the last LateUpdateMovement, whichever way the body is turned.
std::string Movement::GetDirection8() {
    const Vec3 moved = tr->position() - Vec3(prevPosition, 0);
    if (moved == Vec3()) {
        return "None";
    }
    float angle = std::atan2(moved.y, moved.x) * kRadiansToDegrees;
    // Southward movement gives -90, which becomes 270 and reads "S". Without the shift it would
    // fall below 22.5 and read "E".
    if (angle < 0) {
        angle += 360;
    }
    return FindAngle8Dir(angle);
}

}  // namespace gorvanth
