// The melee weapon's parts and reset, showing and hiding the swing, the attack check and the failsafe that closes a
// swing whose end never came.
#include "weapons/melee.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "weapons/melee_colliders.h"
#include "weapons/melee_container.h"
#include "weapons/melee_hitbox.h"
#include "weapons/weapon_rules.h"

namespace gorvanth {

using namespace weapons;

namespace {

/// The melee sits in the body: agent, sprite container, body, melee container, second container, melee.
constexpr int kAgentDepth = 5;
constexpr float kFailsafeSeconds = 1;
constexpr float kOwnTextureScale = 1.5f;
constexpr Vec3 kHeldItemScale{0.7f, 0.7f, 1};
constexpr Vec3 kDiminutiveScale{1.5f, 1.5f, 1};
constexpr Vec3 kMeleeScale{1.3f, 1.3f, 1};

// Climbs one parent per level and stops early when the chain runs out, so a hierarchy that is too
// shallow gives a null node. Zero levels give the node itself. onCreate goes straight through the
// result, so kAgentDepth has to match how the melee is nested.
Ref<Node> ancestor(Ref<Node> node, int levels) {
    for (int level = 0; level < levels && node; ++level) {
        node = node->parent();
    }
    return node;
}

void setSpriteScale(Ref<SpriteRenderer> sprite, float scale) {
    sprite->node()->setLocalScale({scale, scale, 1});
}

}  // namespace

// Finds the parts by their place in the hierarchy rather than by name, except for the hit
// particles. The child indexes and the number of parents are therefore a contract with the agent's
// node layout: reordering children there means changing the indexes here.
void Melee::onCreate() {
    PlayfieldObject::onCreate();
    agent = ancestor(node(), kAgentDepth)->get<Agent>();
    movement = get<Movement>();
    // Inactive nodes are searched as well, so the collider is found even when its node starts
    // switched off.
    boxCollider2D = node()->getInChildren<BoxCollider>(Inactive::Include);
    arm1Tr = node()->childAt(0);
    arm2Tr = node()->childAt(1);
    arm1Sprite = arm1Tr->get<SpriteRenderer>();
    arm2Sprite = arm2Tr->get<SpriteRenderer>();
    meleeSprite = arm1Tr->childAt(0)->get<SpriteRenderer>();
    meshRendererMeleeH = meleeSprite->node()->childAt(0)->get<SpriteRenderer>();
    meleeTr = node();
    meleeContainer2Tr = node()->parent();
    meleeContainerTr = meleeContainer2Tr->parent();
    meleeContainerAnim = meleeContainerTr->get<Animator>();
    meleeContainerMovement = meleeContainerTr->get<Movement>();
    meleeContainer = meleeContainerTr->get<MeleeContainer>();
    meleeHelperTr = meleeContainerTr->childAt(0);
    meleeColliders = meleeContainer2Tr->childAt(1)->get<MeleeColliders>();
    meleeColliders->go = meleeColliders->node();
    meleeHitbox = node()->getInChildren<MeleeHitbox>(Inactive::Include);
    hitParticles = arm1Tr->find("HitParticles");
    hitParticlesTr = hitParticles;
    heldItemScale = kHeldItemScale;
    diminutiveScale = kDiminutiveScale;
    meleeScale = kMeleeScale;
    setObjectName("Melee");
    playfieldObjectType = "Melee";
    meleeContainerAnim->setEnabled(false);
    isMelee = true;
    playfieldObjectMelee = Ref<Melee>(this);
}

// Takes over what belongs to the agent's body. The body's arms have to be stored before HideMelee
// runs, because HideMelee switches them back on through realArm1 and realArm2.
void Melee::onStart() {
    canAttackAgain = true;
    mainGUI = agent->mainGUI;
    worldSpaceGUI = agent->worldSpaceGUI;
    if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
        realArm1 = body->arm1;
        realArm2 = body->arm2;
        realArm2Sprite = body->arm2;
        realArm2HSprite = body->arm2H;
        arm1Sprite->color = body->arm1->color;
        // Both swing arms take the colour of the body's first arm, so the two match each other.
        arm2Sprite->color = body->arm1->color;
    }
    HideMelee();
    if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
        body->heldItem->setEnabled(false);
        body->heldItem2->setEnabled(false);
    }
    // HideMelee leaves canMove alone, so it is set here; a false value would look like an
    // unfinished swing to DisableFailsafe.
    canMove = true;
}

// Puts the swing state back to its starting values while keeping the part references found in
// onCreate and onStart. The aim has to go too, since a later swing would otherwise turn towards
// the old attackObject or attackPosition.
void Melee::RevertAllVars() {
    canDamage = false;
    attackObject = {};
    attackPosition = {};
    attackPositionList.clear();
    meleeState = 0;
    visibleTime = 0;
    visibleMelee = {};
    throwing = false;
    depletedDuringThisAttack = false;
    depletedDuringThisAttackAmount = 0;
    successfullyBackstabbed = false;
    successfullySleepKilled = false;
    mustDoBackstab = false;
    twoHandSwing = false;
    fakeHitAgent = false;
    recentFakeHitObjects.clear();
    recentFakeHitObjectTimers.clear();
    specialLunge = false;
    attackAnimPlaying = false;
    refreshWeapon = false;
    failsafeRoutine = {};
    failSafeCount = 0;
    specialEquippedName.clear();
    specialAbilityName.clear();
    equippedItemName.clear();
    canAttackAgain = true;
    canMove = true;
    didAttackAgain = false;
    didAttackAgainSpecial = false;
    heldItemScale = kHeldItemScale;
    diminutiveScale = kDiminutiveScale;
    meleeScale = kMeleeScale;
    if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
        arm1Sprite->color = body->arm1->color;
        arm2Sprite->color = body->arm1->color;
    }
    meleeHitbox->SetDisabled();
    if (const Ref<AgentHitbox> body = agent->agentHitboxScript) {
        body->heldItem->setEnabled(false);
        body->heldItem2->setEnabled(false);
    }
}

// Draws the weapon and arms for a swing and starts the failsafe that watches over it. Attack calls
// it before aiming, so the animator is already enabled when the swing plays its clip.
void Melee::ShowMelee(bool specialAbility) {
    meleeHitbox->objectList.clear();
    const Shared<InvItem> weapon =
        specialAbility ? agent->inventory->equippedSpecialAbility : agent->inventory->equippedWeapon;
    const bool projectileSpecial = specialAbility && weapon && weapon->weaponCode == weaponType::WeaponProjectile;

    refreshWeapon = true;
    attackAnimPlaying = true;
    // Everything is switched on first; the cases below then switch off what this weapon does not
    // show.
    meleeSprite->setEnabled(true);
    arm1Sprite->setEnabled(true);
    arm2Sprite->setEnabled(true);
    meleeContainerAnim->setEnabled(true);
    if (!specialAbility && agent->agentHitboxScript) {
        agent->agentHitboxScript->heldItem->setEnabled(false);
    }

    const bool meleeWeapon = weapon && weapon->itemType == "WeaponMelee";
    const bool thrownOrShot =
        weapon && (weapon->itemType == "WeaponThrown" || weapon->weaponCode == weaponType::WeaponProjectile);
    // The order of the cases matters. An ordinary attack with a thrown weapon, or with none, ends
    // here with the sprite "Clear", unless throwing is set. The sprite itself stays enabled, which
    // DisableFailsafe counts as a swing still open.
    if (!meleeWeapon && !projectileSpecial && !throwing) {
        meleeSprite->setSprite("Clear");
        setSpriteScale(meleeSprite, 1);
    } else if (weapon && weapon->specialMeleeTexture) {
        // The picture is the item name with "Melee" added, drawn at 1.5 times the size. The
        // separate arm sprites are switched off for it.
        meleeSprite->setSprite(weapon->invItemName + "Melee");
        setSpriteScale(meleeSprite, kOwnTextureScale);
        arm1Sprite->setEnabled(false);
        arm2Sprite->setEnabled(false);
    } else if (!weapon || weapon->invItemName == "Fist" || throwing || (specialLunge && thrownOrShot)) {
        // Here the weapon and its highlight are hidden but both swing arms stay visible, as for a
        // bare fist. A null weapon gets this far only while throwing.
        meleeSprite->setEnabled(false);
        meshRendererMeleeH->setEnabled(false);
    } else {
        meleeSprite->setSprite(weapon->invItemName);
        setSpriteScale(meleeSprite, 1);
    }

    visibleTime = 100;
    visibleMelee = weapon;
    if (failsafeRoutine) {
        stopRoutine(failsafeRoutine);
    }
    // The count goes up even when no new routine can start, so an older wait that still resumes
    // finds a different number and ends without touching this swing.
    ++failSafeCount;
    if (isActiveAndEnabled()) {
        failsafeRoutine = start(DisableFailsafe(), "DisableFailsafe");
    }
}

// Ends what ShowMelee began and gives the body its own arms back. It does not reset canMove,
// canAttackAgain or attackAnimPlaying, so a caller that needs those changed must do it itself.
void Melee::HideMelee() {
    meleeSprite->setEnabled(false);
    meshRendererMeleeH->setEnabled(false);
    arm1Sprite->setEnabled(false);
    arm2Sprite->setEnabled(false);
    // Both arms are stored together in onStart, so one test covers the two. They stay null for an
    // agent without a hitbox script.
    if (realArm1) {
        realArm1->setEnabled(true);
        realArm2->setEnabled(true);
    }
    twoHandSwing = false;
    visibleTime = 0;
    visibleMelee = {};
    throwing = false;
    mustDoBackstab = false;
    canDamage = false;
    meleeContainerAnim->setEnabled(false);
    // Bouncy and arena-fighting agents keep the collision mode they have; for others continuous
    // collision is turned off with the swing.
    if (!agent->bouncy && !agent->arenaFighting && agent->rb) {
        agent->rb->setContinuous(false);
    }
}

void Melee::SetWeaponCooldown(float cooldownTime) {
    agent->weaponCooldown = cooldownTime;
}

// Starts a swing if the agent may attack now, or notes the request while one is still playing.
// Either way the result comes from finalAttackChecks, which is told whether input was blocked, not
// whether a swing began.
bool Melee::CheckAttack(bool specialAbility) {
    const Shared<InvItem> weapon =
        specialAbility ? agent->inventory->equippedSpecialAbility : agent->inventory->equippedWeapon;
    bool blocked = false;
    if (const Ref<Agent> player = blockingPlayer(agent)) {
        blocked = inputBlocked(*player, !specialLunge);
    }
    if (agent->isPlayer > 0 && gc->levelType == "HomeBase") {
        blocked = true;
    }
    if (blocked) {
        logError("canContinue");
        return finalAttackChecks(*agent, false);
    }
    const bool targetShown = agent->isPlayer > 0 && agent->mainGUI && agent->mainGUI->showingTarget;
    // Outside a special lunge the item must be of type "WeaponMelee"; a lunge lets other items
    // through.
    if (weapon && !weapon->IsEmpty() && !agent->dead() && agent->weaponCooldown <= 0 && canAttackAgain &&
        !pauseTest() && !targetShown && (weapon->itemType == "WeaponMelee" || specialLunge)) {
        // Attack clears canAttackAgain, so this point is reached during an animation only once
        // that flag is true again. The request is then kept in didAttackAgain, with its kind
        // beside it, instead of restarting the swing.
        if (attackAnimPlaying) {
            didAttackAgain = true;
            didAttackAgainSpecial = specialAbility;
        } else {
            Attack(specialAbility);
        }
    }
    return finalAttackChecks(*agent, true);
}

// The object is stored before the check because the swing reads its aim from attackObject. It
// stays stored when the check refuses, and passing null clears an earlier one.
void Melee::Attack(Ref<PlayfieldObject> myAttackObject) {
    attackObject = myAttackObject;
    CheckAttack(false);
}

void Melee::AttackSpecial(Ref<PlayfieldObject> myAttackObject) {
    attackObject = myAttackObject;
    CheckAttack(true);
}

// Remembers the count it started with and waits one second. If it began at 3 and another ShowMelee
// has made it 4, the newer swing has its own failsafe and this one ends. Otherwise any sign of an
// open swing gets logged and the hit box is disabled.
Routine Melee::DisableFailsafe() {
    const int count = failSafeCount;
    co_await seconds(kFailsafeSeconds);
    if (count != failSafeCount) {
        co_return;
    }
    const bool open = canDamage || !canMove || meleeColliders->node()->activeSelf() || meleeSprite->enabled();
    if (open) {
        logError("Melee Failsafe Trigger Error: {} - {} - {} - {}", describe(agent), canDamage, canMove,
                 meleeSprite->enabled());
        meleeHitbox->SetDisabled();
    }
}

}  // namespace gorvanth
