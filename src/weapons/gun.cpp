// The gun's parts, its reset, its aim and the check that lets an attack input through.
#include "weapons/gun.h"

#include <cmath>

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/target.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "weapons/melee.h"
#include "weapons/weapon_rules.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Stick deflection below which a gamepad counts as at rest; the second value applies when
// switchVersion is set.
constexpr float kDeadZone = 0.19f;
constexpr float kDeadZoneSwitch = 0.22f;
// Multiplied by the frame time to give the share of the remaining turn made in one frame: at 60
// frames a second that is 15 / 60, a quarter. Frames longer than 1/15 second reach the target at
// once.
constexpr float kRemoteAimRate = 15;
// Put into fleeingAndCanFire whenever a fleeing agent has its target in range and in sight.
constexpr float kFleeAimSeconds = 1;
constexpr float kCheckAttackDelay = 0.3f;

/// The gun sits in the body: agent, sprite container, body, gun container, second container, gun.
constexpr int kAgentDepth = 5;

// Stops early when the chain of parents ends, and then returns an empty Ref.
Ref<Node> ancestor(Ref<Node> node, int levels) {
    for (int level = 0; level < levels && node; ++level) {
        node = node->parent();
    }
    return node;
}

// The clamp keeps a long frame from carrying the angle past its target.
float easeToward(float from, float to, float t) {
    return lerpAngle(from, to, clamp01(t));
}

/// The two sides of an aim whose relationship could not be read, as the error names them.
struct OpponentAim {
    Ref<Agent> agent;
    Ref<Agent> opponent;
};

std::string describe(const OpponentAim& aim) {
    return engine::describe(aim.agent) + " - " + engine::describe(aim.opponent);
}

/// The angle, in the container's terms, from the agent to its opponent.
float angleToOpponent(const Agent& agent) {
    // The caller must have checked that there is an opponent. Zero degrees is to the right and 90
    // is straight up.
    const Vec2 toOpponent = agent.opponent->curPosition - agent.curPosition;
    return std::atan2(toOpponent.y, toOpponent.x) * kRadToDeg;
}

}  // namespace

// Finds the parts by their place in the tree, so the gun must sit exactly kAgentDepth levels below
// its agent, and its first three children must be the gun sprite, arm 1 and arm 2 in that order.
void Gun::onCreate() {
    agent = ancestor(node(), kAgentDepth)->get<Agent>();
    mainGUI = agent->mainGUI;
    worldSpaceGUI = agent->worldSpaceGUI;
    tr = node();
    go = node();
    movement = get<Movement>();
    gunAnim = get<Animator>();
    gunSprite = node()->childAt(0)->get<SpriteRenderer>();
    arm1Sprite = node()->childAt(1)->get<SpriteRenderer>();
    arm2Sprite = node()->childAt(2)->get<SpriteRenderer>();
    arm1Tr = arm1Sprite->node();
    arm2Tr = arm2Sprite->node();
    gunContainer2Tr = node()->parent();
    gunContainerTr = gunContainer2Tr->parent();
    gunContainerAnim = gunContainerTr->get<Animator>();
    gunContainerMovement = gunContainerTr->get<Movement>();
}

void Gun::onStart() {
    mainGUI = agent->mainGUI;
    worldSpaceGUI = agent->worldSpaceGUI;
    if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
        // Both arms take the colour of the body's first arm.
        arm1Sprite->color = body->arm1->color;
        arm2Sprite->color = body->arm1->color;
    }
    arm2Sprite->setSprite("Arm");
    // The flag is raised just for the HideGun call and lowered straight after; RevertAllVars does
    // the same.
    noRotate = true;
    HideGun();
    noRotate = false;
    // For other controllers the marker and its two companions stay empty, so code that uses them
    // has to check first.
    if (agent->controllerTypeSpecific == "Keyboard" && worldSpaceGUI) {
        thrownItemTarget = worldSpaceGUI->node()->find("Scaler/ThrownItemTarget");
        thrownItemTargetTr = thrownItemTarget;
        if (thrownItemTarget) {
            thrownItemTargetMovement = thrownItemTarget->get<Movement>();
        }
    }
}

// Puts what is shown, the input, the timers and the received shots back to their defaults, but
// keeps the links and parts that onCreate and onStart found. A new state field in the header needs
// a line here too. visibleGun is cleared before HideGun runs.
void Gun::RevertAllVars() {
    visibleTime = 0;
    visibleGun = {};
    mostRecentGunUsed.clear();
    holdAttackAimPoint = {};
    clientNPCAngle = 0;
    justSwitchedWeapon = false;
    holdingAttack = false;
    holdingAttackSpecial = false;
    timeSinceLastExtendedFire = 0;
    fleeingAndCanFire = 0;
    timeSinceLastBulletSpawn = 0;
    stopHoldAttack = false;
    dontAttackOneFrame = false;
    firstShotCompleted = false;
    pressedFire = false;
    heldFire = false;
    usingSpecialGun = false;
    didSetArm2SpriteSpecial = false;
    shootAnimPlaying = false;
    bulletNetIDList.clear();
    noRotate = true;
    HideGun();
    noRotate = false;
}

float Gun::FindWeaponAngleGamepad() {
    const float deadZone = gc->switchVersion ? kDeadZoneSwitch : kDeadZone;
    // isPlayer counts from 1 and the axis arrays from 0, so this must be called for players only.
    const int index = agent->isPlayer - 1;
    Vec2 stick{gc->playerControl->heldAxisX[index], gc->playerControl->heldAxisY[index]};
    if (stick.length() < deadZone) {
        stick = {};
    } else {
        // Rescales the rest of the travel to run from 0 to 1, so there is no jump at the edge.
        // With a dead zone of 0.19, a push of 0.6 becomes 0.41 / 0.81, about 0.51.
        stick = stick.normalized() * ((stick.length() - deadZone) / (1 - deadZone));
    }
    if (agent->statusEffects->hasStatusEffect("Confused")) {
        stick = -stick;
    }
    // The rescaled length is measured against the dead zone again, so with 0.19 the raw push must
    // reach about 0.34 before it steers. Below that the body's present angle is returned.
    if (stick.length() >= deadZone) {
        // With x first, atan2 measures clockwise from up; the negative factor and the 90 turn that
        // into degrees counterclockwise from the right. Right gives 0, up 90, left 180 and down
        // -90.
        return -57.29578f * std::atan2(stick.x, stick.y) + 90;
    }
    return agent->tr->rotation();
}

// The number is the place in kCodes plus one, so "SE" is 1 and "N" is 4, and 0 means no match. The
// animator's "Dir" receives these numbers, so the order of the table must not change.
int Gun::GetAimAngleString(float angle) const {
    static constexpr std::string_view kCodes[] = {"SE", "E", "NE", "N", "NW", "W", "SW", "S"};
    const std::string direction = Movement::FindAngle8Dir(angle);
    for (int code = 0; code < 8; ++code) {
        if (direction == kCodes[code]) {
            return code + 1;
        }
    }
    return 0;
}

void Gun::AimGun() {
    // Read before any branch turns the container. The body turn and the mirroring at the end both
    // work from this earlier angle, not from the new one.
    const float a0 = gunContainerTr->rotation();
    if (isLocalPlayer(*agent)) {
        agent->agentSpriteContainer->setRotation(0);
        agent->agentSpriteTransform->setRotation(0);
        if (!usesPointer(*agent)) {
            if (agent->target && agent->target->AttackTowardTarget()) {
                gunContainerTr->setRotation(agent->target->tr->rotation());
                agent->rb->setRotation(a0 + 90);
                keepBodyUpright(*agent);
                // The sprites hang below the agent, so turning the body took them along; they are
                // set straight again.
                agent->agentSpriteContainer->setRotation(0);
                agent->agentSpriteTransform->setRotation(0);
            } else {
                // The gun points where the body faces; walking turns the body toward the stick.
                gunContainerTr->setRotation(agent->tr->rotation() - 90);
            }
        } else {
            gunContainerMovement->RotateToMouseTr(agent->agentCamera);
        }
        // Read after the container has turned, because the gun moves with it. If the gun has no
        // turn of its own, a body at 40 put the container at -50, and adding 90 gives 40 again.
        // The wrap turns 390 into 30.
        float b = tr->rotation() + 90;
        if (b >= 360) {
            b -= 360;
        }
        if (!agent->disappeared()) {
            gunAnim->setInt("Dir", GetAimAngleString(b));
        }
        gunContainerTr->setRotation(b);
        turnAgent(*agent, a0);
    } else if (isRemotePlayer(*agent)) {
        if (!agent->dead()) {
            // The angle arrives packed in a byte, so it comes in coarse steps; easing toward it
            // hides them.
            const float aim =
                Movement::FindAngleFromDirReverse(Movement::FindAngleFromByte(agent->oma->influenceAngle()));
            gunContainerTr->setRotation(easeToward(a0, aim, kRemoteAimRate * Time::deltaTime()));
        }
        if (!agent->disappeared()) {
            gunAnim->setInt("Dir", GetAimAngleString(tr->rotation()));
        }
    } else if (agent->inventory->equippedWeapon && agent->inventory->equippedWeapon->invItemCount <= 0) {
        // An empty weapon costs the agent this call's aim: it picks another weapon, and the gun
        // keeps its angle until the next call.
        gc->audioHandler->Play(agent, "AmmoOut");
        agent->inventory->ChooseWeapon();
    } else {
        const float own = agent->tr->rotation();
        const float ease = kRemoteAimRate * Time::deltaTime();
        if (!agent->dead() && agent->mostRecentGoalCode == goalType::Flee) {
            if (agent->oma->combatInGunRange() && agent->oma->combatCanSee()) {
                // Renewed on each call with a clear shot. Once the shot is lost, the gun holds its
                // last line while this is above zero, and then eases back to the body's angle.
                fleeingAndCanFire = kFleeAimSeconds;
                if (agent->hasOpponent) {
                    gunContainerMovement->RotateToObjectTr(agent->opponent->tr);
                } else if (!gc->serverPlayer && agent->melee->attackObject) {
                    gunContainerMovement->RotateToObjectTr(agent->melee->attackObject->tr);
                }
            } else if (fleeingAndCanFire <= 0) {
                gunContainerTr->setRotation(easeToward(a0, own, ease));
            }
        } else if (!agent->dead()) {
            // The body's own angle is the fallback; it stands when there is no opponent, no line
            // of sight, or the relationship cannot be read.
            float aim = own;
            if (agent->hasOpponent && agent->opponent) {
                const bool read = guarded("Opponent Rel Aim Issue: ", OpponentAim{agent, agent->opponent}, [&] {
                    const Shared<Relationship> rel = agent->relationships->GetRelationship(agent->opponent);
                    if (rel->hasLOS360) {
                        aim = angleToOpponent(*agent);
                    }
                });
                if (!read) {
                    aim = own;
                }
            }
            gunContainerTr->setRotation(easeToward(a0, aim, ease));
        }
        gunAnim->setInt("Dir", GetAimAngleString(tr->rotation()));
    }

    // A gun that points left would be drawn upside down, so its y scale is negated: 180 gives -1,
    // while 45 gives 1.
    const bool flipped = a0 > 91 && a0 < 271;
    Vec3 scale{1, flipped ? -1.0f : 1.0f, 1};
    if (isDiminutive(*agent)) {
        scale = {scale.x * agent->melee->diminutiveScale.x, scale.y * agent->melee->diminutiveScale.y, 1};
    }
    gunContainerTr->setLocalScale(scale);
}

bool Gun::CheckAttack(bool specialAbility) {
    const Shared<InvItem> weapon =
        specialAbility ? agent->inventory->equippedSpecialAbility : agent->inventory->equippedWeapon;
    // Empty when no player's state can block this attack, and the input check is then skipped.
    const Ref<Agent> player = blockingPlayer(agent);
    if (player && inputBlocked(*player)) {
        return finalAttackChecks(*agent, false);
    }
    if (weapon && !weapon->IsEmpty() && !agent->dead() && agent->weaponCooldown <= 0 && !pauseTest() &&
        !agent->melee->meleeSprite->enabled()) {
        // Tells the kind of weapon, not the outcome, so a throw that failed still ends the
        // camouflage below. Other item types fire nothing here but still leave the box.
        const bool fired = weapon->itemType == "WeaponProjectile" || weapon->itemType == "WeaponThrown";
        if (weapon->itemType == "WeaponProjectile") {
            Shoot(specialAbility, false, false);
        } else if (weapon->itemType == "WeaponThrown") {
            const bool thrown =
                guarded("ThrowWeapon", agent, [&] { agent->inventory->ThrowWeapon(true, specialAbility, 0, ""); });
            // After a failed throw the agent goes back to its fist instead of keeping the item in
            // hand.
            if (!thrown) {
                agent->inventory->EquipWeapon(agent->inventory->fist, false);
            }
        }
        if (fired && !agent->oma->superSpecialAbility() &&
            !agent->statusEffects->hasTrait("FailedAttacksDontEndCamouflage")) {
            agent->statusEffects->RemoveInvisibleLimited();
        }
        agent->statusEffects->ExitBox(false);
    }
    return finalAttackChecks(*agent, true);
}

// Picks the weapon and tests the cooldown after the wait, so a weapon changed in the meantime is
// the one that fires.
Routine Gun::CheckAttackDelay() {
    co_await seconds(kCheckAttackDelay);
    CheckAttack(false);
}

// Rapid-fire weapons keep the given time; a missing weapon is treated as single-shot. With 0.3 and
// accuracy 0 the result is 0.5, or 0.35 with RateOfFireMod. With accuracy 3 and the mod it would
// be 0.05, which is raised to 0.09.
void Gun::SetWeaponCooldown(float cooldownTime, Shared<InvItem> myWeapon) {
    float value = cooldownTime;
    if (!myWeapon || !myWeapon->rapidFire) {
        const int accuracy = agent->accuracyStatMod;
        if (accuracy <= 0) {
            value += 0.2f;
        } else if (accuracy == 1) {
            value += 0.1f;
        } else if (accuracy == 3) {
            value -= 0.1f;
        }
        if (myWeapon && myWeapon->contents.contains("RateOfFireMod")) {
            value -= 0.15f;
        }
    }
    // An exact comparison, so just callers that pass 0.05f itself get the lower floor.
    const float lowest = cooldownTime == 0.05f ? 0.05f : 0.09f;
    agent->weaponCooldown = clamp(value, lowest, 100.0f);
}

}  // namespace gorvanth
