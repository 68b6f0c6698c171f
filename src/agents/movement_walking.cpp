// A local player's walking from its input, the charge, the dizzy stagger, and the walk of mind-controlled agents.
#include <cmath>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goal.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/target.h"
#include "net/object_mult_agent.h"
#include "platform/quornel_qelv_sdk.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

// 180 divided by pi, since std::atan2 answers in radians while rotations here are in degrees.
constexpr float kRadiansToDegrees = 57.29578F;
constexpr float kChargeForce = 54;
constexpr float kFastChargeForce = 84;
// A charge step that covers less than this counts as stalled. The stalled time adds up over the
// whole charge, as only StartChargingForward resets it.
constexpr float kStallDistance = 0.04F;
constexpr float kStallTime = 2;
// Multiplied by the step time, this is the share of the remaining turn made in one step: 0.02 s
// gives 0.3.
constexpr float kTurnRate = 15;
constexpr float kStickDeadZone = 0.18F;
constexpr float kSwitchStickDeadZone = 0.22F;
constexpr float kDoorwayCreep = 0.01F;
constexpr float kGiantScale = 3;

bool isGiant(const Agent& agent) {
    // The exact float comparison works because 3 has an exact binary form; a scale of 2.99 isn't a
    // giant. An agent without a sprite transform isn't one either.
    return agent.agentSpriteTransform && agent.agentSpriteTransform->localScale().x == kGiantScale;
}

/// Whether a panel that takes the input away is open for this player.
bool panelOpen(Agent& agent) {
    // A null GUI counts as closed. Character select is looked up on the game controller's GUI, so
    // it blocks whichever agent is asked about.
    if (const Ref<MainGUI> gui = agent.mainGUI) {
        if (gui->openedInventory || gui->openedQuestSheet || gui->openedCharacterSheet || gui->openedBigImage ||
            gui->openedScrollingMenu || gui->openedScrollingMenuPersonal || gui->openedCharacterCreation ||
            gui->openedSetSeed) {
            return true;
        }
    }
    if (gc->mainGUI && gc->mainGUI->openedCharacterSelect) {
        return true;
    }
    const Ref<WorldSpaceGUI> world = agent.worldSpaceGUI;
    return world && (world->openedObjectButtons || world->openedUseOn);
}

bool buttonsBlocked(const PlayerControl& control, int index) {
    // The index is the zero-based player slot, so callers pass `isPlayer - 1`.
    return control.cantPressButtons || control.cantPressGameplayButtonsP[index] != 0 ||
           control.cantPressGameplayButtonsPB[index] != 0;
}

/// Straightens a stick that points nearly along an axis.
Vec2 snapToAxes(Vec2 move) {
    // Within 15 degrees of an axis the result is a full unit vector, so tilt strength is lost
    // there: (0.5, 0.1) lies at about 11 degrees and becomes (1, 0). Other directions keep their
    // original length.
    const Vec2 unit = move.normalized();
    const float angle = std::atan2(unit.y, unit.x) * kRadiansToDegrees;
    if (angle >= 75 && angle <= 105) {
        return {0, 1};
    }
    if (angle >= -105 && angle <= -75) {
        return {0, -1};
    }
    if (angle >= -15 && angle <= 15) {
        return {1, 0};
    }
    // Left needs two tests joined by "or", because atan2 jumps from 180 to -180 degrees there.
    if (angle >= 165 || angle <= -165) {
        return {-1, 0};
    }
    return move;
}

/// In a doorway the agent may only creep toward the wall it is stuck against.
Vec2 doorwayRule(Vec2 move, int doorStuck) {
    // Cases 1 to 4 limit down, up, left and right in that order. Movement away from the wall or
    // along it passes unchanged: with 3, (-1, 1) becomes (-0.01, 1).
    switch (doorStuck) {
        case 1:
            move.y = move.y < 0 ? -kDoorwayCreep : move.y;
            break;
        case 2:
            move.y = move.y > 0 ? kDoorwayCreep : move.y;
            break;
        case 3:
            move.x = move.x < 0 ? -kDoorwayCreep : move.x;
            break;
        case 4:
            move.x = move.x > 0 ? kDoorwayCreep : move.x;
            break;
        default:
            break;
    }
    return move;
}

/// The stick or touch input of one step, and whether it counts as walking.
Vec2 readStick(Agent& agent, const PlayerControl& control, int index) {
    if (panelOpen(agent)) {
        return {};
    }
    const float deadZone = gc->switchVersion ? kSwitchStickDeadZone : kStickDeadZone;
    Vec2 move(control.heldAxisX[index], control.heldAxisY[index]);
    // Each axis is tested by itself, so with a zone of 0.18 a stick at (0.9, 0.15) becomes (0.9,
    // 0).
    if (std::abs(move.x) < deadZone) {
        move.x = 0;
    }
    if (std::abs(move.y) < deadZone) {
        move.y = 0;
    }
    if (buttonsBlocked(control, index)) {
        return {};
    }
    if (move.x != 0 || move.y != 0) {
        // Set before the doorway rule, so creeping against a wall still counts as walking.
        agent.walking = true;
        move = doorwayRule(snapToAxes(move), agent.doorStuck);
    }
    return move;
}

/// The keyboard belongs to the first player slot.
Vec2 readKeys(Agent& agent, const PlayerControl& control, int index) {
    if (panelOpen(agent) || buttonsBlocked(control, index)) {
        return {};
    }
    Vec2 move;
    // The counters tell a real direction from keys that cancel out. Left and right together give
    // horizontal 2 and no walking; adding up gives vertical 1, and the agent walks up.
    int horizontal = 0;
    int vertical = 0;
    if (control.heldLeftK[0]) {
        move += Vec2(-1, 0);
        ++horizontal;
    }
    if (control.heldRightK[0]) {
        move += Vec2(1, 0);
        ++horizontal;
    }
    if (control.heldUpK[0]) {
        move += Vec2(0, 1);
        ++vertical;
    }
    if (control.heldDownK[0]) {
        move += Vec2(0, -1);
        ++vertical;
    }
    move = doorwayRule(move, agent.doorStuck);
    if (horizontal == 1 || vertical == 1) {
        agent.walking = true;
    }
    return move;
}

bool attackAnimPlaying(const Agent& agent) {
    return agent.melee && agent.melee->attackAnimPlaying;
}

bool aimingWithVisibleGun(Agent& agent) {
    // While this holds, PlayerMovement leaves the body's rotation alone, so the agent can walk one
    // way and aim another.
    if (!agent.target || !agent.target->AttackTowardTarget()) {
        return false;
    }
    return agent.gun && agent.gun->gunSprite && agent.gun->gunSprite->enabled();
}

}  // namespace

void Movement::PlayerMovement() {
    Vec2 move;
    // Frozen during a jump or the second stomp state, so it keeps telling whether the agent walked
    // before that began.
    if (!agent->jumped && !agent->stomping2) {
        wasWalking = agent->walking;
    }
    agent->walking = false;

    // The charge pushes along the current facing before input is read. StartChargingForward zeroes
    // prevChargePos, so the first step measures its distance from the origin.
    if (agent->chargingForward) {
        const Vec2 facing = tr->right();
        const bool fast = agent->oma->superSpecialAbility() || agent->statusEffects->hasTrait("FasterCharge");
        rb->addForce(facing * (fast ? kFastChargeForce : kChargeForce));
        agent->chargeDirection = facing;
        const Vec3 position = tr->position();
        if (distance(position.xy(), prevChargePos.xy()) < kStallDistance) {
            chargingForwardInPlaceTime += Time::deltaTime();
        }
        if (chargingForwardInPlaceTime > kStallTime) {
            StopChargingForward();
        }
        prevChargePos = position;
    }

    if (agent->jumped) {
        // A stomp begun while standing gets no sideways force, and mind-controlled agents aren't
        // moved either.
        if (agent->stomping && !wasWalking) {
            return;
        }
        if (agent->bouncy || attackAnimPlaying(*agent)) {
            agent->jumpSpeed = 0;
        }
        // Input isn't read in the air. Direction and speed are those stored by the last walking or
        // charging step on the ground.
        const Vec2 jumpForce = agent->jumpDirection * agent->jumpSpeed;
        rb->addForce(jumpForce);
        MindControlWalk(jumpForce, {}, mostRecentTargetRot, false);
        return;
    }
    if (agent->stomping || agent->stomping2) {
        return;
    }

    const Ref<PlayerControl> control = gc->playerControl;
    const int index = agent->isPlayer - 1;
    // Phones take the stick path even when the controller type is "Keyboard".
    if (agent->controllerType != "Keyboard" || gc->phoneVersion) {
        move = readStick(*agent, *control, index);
    } else {
        move = readKeys(*agent, *control, index);
    }
    if (agent->confused) {
        move = -move;
    }

    // Stores what a jump starting after this step will use. A charge stores the normal charge
    // force, even when the faster one is pushing the body.
    if (agent->chargingForward && !agent->jumped) {
        agent->jumpSpeed = kChargeForce;
        agent->jumpDirection = agent->chargeDirection;
        agent->jumpEuler = Vec3(0, 0, tr->rotation());
    } else if (agent->walking && !agent->jumped) {
        agent->jumpDirection = move;
        agent->jumpSpeed = agent->bouncy || attackAnimPlaying(*agent) ? 0 : agent->GetCurSpeed(true);
        agent->jumpEuler = Vec3(0, 0, tr->rotation());
    }

    // In a doorway the vector must stay as it is: normalizing (0, -0.01) would give (0, -1) and
    // undo the creep limit.
    const Vec2 direction = agent->doorStuck == 0 ? move.normalized() : move;
    Vec2 playerForce;
    bool movedItself = true;
    if (agent->melee && agent->melee->canMove && direction != Vec2() && !agent->blockWalking) {
        playerForce = direction * agent->GetCurSpeed();
        // A controlling agent stays put, but its force and walking flag are kept until
        // MindControlWalk has used them; the flag is cleared after that call.
        if (agent->mindControlling) {
            movedItself = false;
        } else {
            rb->addForce(playerForce);
        }
    }

    float targetRot = 0;
    if (agent->walking) {
        plyerStopMoveTrigger = true;
        // A walking block lasts until a step without walking input, so the player has to let go
        // before moving again.
        if (agent->blockWalking) {
            agent->walking = false;
        } else {
            // Walking input ends a charge. Without one, the call still releases a leftover
            // "Charge" button lock of a local player.
            StopChargingForward();
            targetRot = std::atan2(direction.y, direction.x) * kRadiansToDegrees;
            if (!aimingWithVisibleGun(*agent)) {
                rb->setRotation(lerpAngle(rb->rotation(), targetRot, Time::deltaTime() * kTurnRate));
            }
        }
    } else {
        // The trigger makes this happen once, on the first step after walking stops, so later
        // pushes on a standing agent aren't wiped out.
        if (agent->agentOriginalName != "Courier" && QuornelQELVSDK::IsMoveInertiaOff && plyerStopMoveTrigger) {
            rb->setVelocity({});
            plyerStopMoveTrigger = false;
        }
        agent->blockWalking = false;
    }
    MindControlWalk(playerForce, direction, targetRot, true);
    if (!movedItself) {
        agent->walking = false;
    }
}

void Movement::StartChargingForward() {
    // On the server, a non-player agent drops its goals before charging: subgoals first, then the
    // goal itself, then the list.
    if (agent->isPlayer == 0 && gc->serverPlayer && !agent->brain->Goals.empty()) {
        const Shared<Goal> goal = agent->brain->Goals[0];
        agent->brain->RemoveAllSubgoals(goal);
        goal->Terminate();
        agent->brain->Goals.clear();
    }
    // A fail-safe pending from the last charge would release the "Charge" lock in the middle of
    // this one.
    if (stopChargingCoroutine) {
        stopChargingCoroutine.stop();
    }
    agent->chargingForward = true;
    chargingForwardInPlaceTime = 0;
    prevChargePos = {};

    // Puts the detector ahead of the agent, as local x is the direction the charge pushes in.
    // StopChargingForward moves it back to the centre.
    agent->wallDestroyDetector->node()->setLocalPosition({0.24, 0, 0});
    agent->wallDestroyDetectorCollider->setRadius(isGiant(*agent) ? 0.64F : 0.24F);

    const bool aiming = agent->isPlayer != 0 && agent->target && agent->target->AttackTowardTarget();
    if (agent->controllerType != "Keyboard" || gc->sessionDataBig->trackpadMode) {
        rb->setRotation(aiming ? agent->target->node()->rotation() + 90 : FindAngleFromDirReverse(agent->playerDir));
    } else {
        RotateToMouseOffset(agent->agentCamera);
    }
    if (agent->isPlayer > 0 && agent->localPlayer) {
        gc->playerControl->SetCantPressGameplayButtons("Charge", 1, agent->isPlayer - 1);
    }
}

void Movement::StopChargingForward() {
    const bool localPlayer = agent->isPlayer > 0 && agent->localPlayer;
    // Clearing the flag first makes repeated calls harmless: the detector reset, sound stop and
    // coroutines run once per charge.
    if (agent->chargingForward) {
        agent->chargingForward = false;
        const Ref<WallDestroyDetector> detector = agent->wallDestroyDetector;
        detector->node()->setLocalPosition({});
        agent->wallDestroyDetectorCollider->setRadius(isGiant(*agent) ? 0.64F : 0.96F);
        detector->destroyedObjects.clear();
        if (localPlayer) {
            gc->playerControl->SetCantPressGameplayButtons("Charge", 0, agent->isPlayer - 1);
        }
        gc->audioHandler->StopOnClients(agent, "ChargePrepare");
        node()->setLayer(Layer::Agent);
        detector->start(detector->RevertWallDestroyDetector(true), "RevertWallDestroyDetector");
        if (localPlayer) {
            stopChargingCoroutine = start(StopChargingFailSafe(), "StopChargingFailSafe");
        }
    }
    // Runs outside the charging branch, so a lock that outlived its charge is released too.
    if (localPlayer && gc->playerControl->cantPressGameplayButtonsCharge[agent->isPlayer - 1] != 0) {
        gc->playerControl->SetCantPressGameplayButtons("Charge", 0, agent->isPlayer - 1);
    }
}

Routine Movement::StopChargingFailSafe() {
    co_await seconds(1);
    const int index = agent->isPlayer - 1;
    // The "Trip" lock is left alone if a charge is running again after the second's wait; the
    // "Charge" lock is released either way.
    if (!agent->chargingForward) {
        gc->playerControl->SetCantPressGameplayButtons("Trip", 0, index);
    }
    gc->playerControl->SetCantPressGameplayButtons("Charge", 0, index);
}

void Movement::DizzyMovement() {
    // Counts calls, not seconds: a heading lasts for a drawn number of steps. Both axes may come
    // out 0, which gives a pause without direction.
    dizzyCountdown -= 1;
    if (dizzyCountdown <= 0) {
        dizzyCountdown = static_cast<float>(rng::range(30, 90));
        EWDizzyDir = gc->Choose(0.0F, 1.0F, -1.0F);
        NSDizzyDir = gc->Choose(0.0F, 1.0F, -1.0F);
    }
    agent->walking = true;
    const Vec2 direction = Vec2(EWDizzyDir, NSDizzyDir).normalized();
    rb->addForce(direction * agent->GetCurSpeed());
    // Zero direction faces 0 degrees; (1, 1) faces 45.
    const float angle = direction == Vec2() ? 0 : std::atan2(direction.y, direction.x) * kRadiansToDegrees;
    tr->setRotation(lerpAngle(tr->rotation(), angle, Time::deltaTime() * kTurnRate));
}

// Passes the controller's movement on to the agents it controls. PlayerMovement calls it with a
// direction on the ground and a ready-made force in a jump.
void Movement::MindControlWalk(Vec2 playerForce, Vec2 dirNormalized, float targetRot, bool useDirNormalized) {
    if (!agent->hasMindControl) {
        return;
    }
    for (const Ref<Agent>& victim : gc->agentList) {
        if (!victim->oma->mindControlled() || victim->mindControlAgent != agent) {
            continue;
        }
        // Either side's pause stops the victim, even when one of them is in the air.
        const bool moving = agent->walking || agent->jumped || victim->jumped;
        if (!moving || agent->relationships->MindControlPause() || victim->relationships->MindControlPause()) {
            victim->walking = false;
            continue;
        }
        const Ref<Movement> victimMovement = victim->movement;
        const Ref<RigidBody> body = victimMovement->rb;
        // A jumping victim follows the controller's stored jump and keeps its own last rotation.
        if (victim->jumped) {
            body->addForce(agent->jumpDirection * agent->jumpSpeed);
            body->setRotation(victimMovement->mostRecentTargetRot);
            continue;
        }
        victim->walking = true;
        // On the ground the victim's own speed scales the direction, so fast and slow victims move
        // differently under the same input.
        body->addForce(useDirNormalized ? dirNormalized * victim->GetCurSpeed() : playerForce);
        if (agent->jumped) {
            body->setRotation(victimMovement->mostRecentTargetRot);
        } else {
            // Remembered on the ground so that a later jump can hold this rotation.
            victimMovement->mostRecentTargetRot = targetRot;
            body->setRotation(targetRot);
        }
    }
}

}  // namespace gorvanth
