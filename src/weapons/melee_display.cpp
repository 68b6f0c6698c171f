// Between swings the agent visibly holds what it has equipped; and the motion of a throw.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/target.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/weapon_rules.h"

namespace gorvanth {

using namespace weapons;

namespace {

constexpr float kHeldDepthStep = 0.00005f;
constexpr float kContainerAheadFrom = 22.5f;
constexpr float kContainerAheadTo = 202.5f;
constexpr float kHeldGunAngle = 295;
constexpr float kHeldGunAngleMirrored = 65;
constexpr float kOwnTextureScale = 1.5f;
constexpr float kDiminutiveRaise = 0.08f;
constexpr float kThrowCooldown = 1;
constexpr float kThrowSpeed = 5;

/// Where a gun sits in the hand, before the mirroring of a westward facing.
Vec2 heldGunPlace(std::string_view name) {
    if (name == "Pistol") {
        return {0.12f, 0.02f};
    }
    if (name == "MachineGun") {
        return {0.08f, 0.02f};
    }
    return {0.16f, 0.08f};
}

void setDepth(Ref<Node> node, float z) {
    const Vec3 position = node->position();
    node->setPosition({position.x, position.y, z});
}

/// The held-item display of one agent for one frame.
struct Display {
    Melee& melee;
    Agent& agent;
    AgentHitbox& body;
    Shared<InvItem> weapon;
    Shared<InvItem> ability;

    bool isType(std::string_view type) const { return weapon && weapon->itemType == type; }
    bool swingShown() const { return melee.attackAnimPlaying && !melee.throwing; }

    void layerContainer() const {
        const float angle = melee.meleeContainerTr->rotation();
        const float bodyZ = agent.agentSpriteTransform->position().z;
        const bool ahead = angle >= kContainerAheadFrom && angle < kContainerAheadTo;
        setDepth(melee.meleeContainerTr, bodyZ + (ahead ? kLayerStep : -kLayerStep));
    }

    void dressSecondHand() const {
        const Ref<SpriteRenderer> second = body.heldItem2;
        if (weapon->invItemName == "TossItem") {
            second->setCollection(gc->spawnerMain->objectSprites);
            second->node()->setLocalScale({1, 1, 1});
            if (!weapon->spriteName.empty()) {
                second->setSprite(weapon->spriteName);
            }
        } else {
            second->setCollection(gc->spawnerMain->itemSprites);
            second->node()->setLocalScale(melee.heldItemScale);
            if (!guarded("Couldn't SetSprite for ", weapon->spriteName,
                         [&] { second->setSprite(weapon->spriteName); })) {
                return;
            }
        }
    }

    void secondHand() const {
        const Ref<SpriteRenderer> second = body.heldItem2;
        if (isType("WeaponMelee")) {
            second->setEnabled(false);
            return;
        }
        if (isType("WeaponThrown")) {
            const bool shown = !melee.attackAnimPlaying || melee.specialLunge;
            if (!melee.attackAnimPlaying) {
                body.arm1->setEnabled(true);
            }
            second->setEnabled(shown);
            if (shown) {
                dressSecondHand();
            }
            return;
        }
        second->setEnabled(false);
        if (melee.specialLunge) {
            body.arm2->setEnabled(false);
            dressSecondHand();
        }
    }

    bool gunShownAsGun() const {
        return isType("WeaponProjectile") && agent.gun->visibleGun && !agent.gun->usingSpecialGun;
    }

    void placeHeldItem() const {
        const Ref<Node> held = body.heldItemTR;
        const float z = melee.arm1Tr->position().z + kHeldDepthStep;
        const bool diminutive = isDiminutive(agent);
        if (isType("WeaponProjectile")) {
            const Vec2 place = heldGunPlace(weapon->invItemName);
            const bool west = oneOf(agent.playerDir, {"SW", "W"});
            held->setLocalPosition({west ? -place.x : place.x, -place.y, 0});
            held->setLocalRotation(west ? kHeldGunAngleMirrored : kHeldGunAngle);
            held->setLocalScale({west ? -1.0f : 1.0f, 1, 1});
        } else {
            held->setLocalRotation(0);
            if (weapon->specialMeleeTexture) {
                held->setLocalPosition({0, 0, 0});
                held->setLocalScale({kOwnTextureScale, kOwnTextureScale, 1});
            } else {
                held->setLocalPosition({0, 0.16f, 0});
                held->setLocalScale({1, 1, 1});
            }
            if (diminutive) {
                const Vec3 position = held->localPosition();
                held->setLocalPosition({position.x, position.y + kDiminutiveRaise, position.z});
            }
        }
        if (diminutive) {
            const Vec3 scale = held->localScale();
            held->setLocalScale({scale.x * melee.diminutiveScale.x, scale.y * melee.diminutiveScale.y, 1});
        }
        setDepth(held, z);
    }

    void mainHand() const {
        const bool skip = gunShownAsGun() || !(isType("WeaponProjectile") || isType("WeaponMelee")) ||
                          (isType("WeaponMelee") && swingShown());
        if (skip) {
            if ((melee.invItem && melee.invItem != ability) || isType("WeaponProjectile")) {
                body.heldItem->setEnabled(false);
            }
            return;
        }
        if (weapon->invItemName == "Fist") {
            body.heldItem->setEnabled(false);
            body.arm1->setEnabled(true);
            return;
        }
        body.heldItem->setEnabled(true);
        if (body.wholeBodyMode == 1 && !agent.dead()) {
            body.heldItemWB->setEnabled(true);
        }
        if (weapon->specialMeleeTexture) {
            if (weapon->invItemName != melee.specialEquippedName) {
                melee.specialEquippedName = weapon->invItemName;
                body.arm2->color = AgentHitbox::white;
                body.arm2->setSprite(weapon->invItemName + "Melee");
                body.arm2H->setSprite(weapon->invItemName + "Melee");
                body.heldItemWB->setSprite(weapon->invItemName + "Melee");
            }
            body.arm1->setEnabled(false);
        } else {
            if (weapon->invItemName != melee.specialEquippedName) {
                melee.specialEquippedName = weapon->invItemName;
                body.heldItem->setSprite(weapon->invItemName);
                body.heldItemWB->setSprite(weapon->invItemName);
            }
            body.arm1->setEnabled(true);
        }
        placeHeldItem();
    }

    void thrownWeaponHand() const {
        const Ref<Node> second = body.heldItem2TR;
        const bool toss = weapon->invItemName == "TossItem";
        second->setLocalPosition({0, toss ? 0.32f : 0.16f, 0});
        setDepth(second, melee.arm2Tr->position().z + kHeldDepthStep);
        second->setLocalScale(isDiminutive(agent) ? Vec3{melee.diminutiveScale.x, melee.diminutiveScale.y, 1}
                                                  : Vec3{1, 1, 1});
        body.heldItem->setEnabled(false);
    }

    void specialAbilityArm(bool layered) const {
        if (!layered) {
            layerContainer();
        }
        if (!ability->specialMeleeTexture) {
            return;
        }
        const bool abilityWeapon =
            ability->weaponCode == weaponType::WeaponProjectile || ability->weaponCode == weaponType::WeaponMelee;
        const bool abilitySwing = swingShown() && (melee.invItem == ability || melee.twoHandSwing);
        const bool gunInUse = (isType("WeaponProjectile") && agent.gun->visibleGun) || agent.gun->usingSpecialGun;
        if (!abilityWeapon || abilitySwing || gunInUse) {
            body.arm2->setEnabled(false);
            body.heldItem2->setEnabled(false);
        } else {
            body.arm2->setEnabled(true);
            const std::string& equipped = weapon ? weapon->invItemName : std::string();
            if (equipped != melee.equippedItemName) {
                melee.equippedItemName = equipped;
                melee.specialAbilityName = ability->invItemName;
                const std::string sprite = ability->invItemName + (isType("WeaponThrown") ? "Melee2" : "Melee");
                body.arm2->setSprite(sprite);
                body.arm2H->setSprite(sprite);
            }
            if (!isType("WeaponThrown")) {
                const Ref<Node> second = body.heldItem2TR;
                second->setLocalRotation(0);
                second->setLocalPosition({0, 0, 0});
                setDepth(second, melee.arm2Tr->position().z + kHeldDepthStep);
                second->setLocalScale({kOwnTextureScale, kOwnTextureScale, 1});
            }
        }
        if (agent.gun->gunAnim->enabled()) {
            body.heldItem2->setEnabled(false);
        }
    }

    void run() const {
        bool layered = false;
        if (weapon && (weapon != agent.inventory->fist || melee.refreshWeapon)) {
            if (!melee.meleeContainerTr) {
                return;
            }
            layerContainer();
            layered = true;
            secondHand();
            mainHand();
            if (isType("WeaponThrown")) {
                thrownWeaponHand();
            }
        }
        if (ability && !ability->IsEmpty()) {
            specialAbilityArm(layered);
        }
        melee.refreshWeapon = false;
    }
};

}  // namespace

void Melee::MeleeLateUpdate() {
    // Online this runs for every agent each frame, and most go no further than the first tests.
    Agent& self = *agent;
    const Ref<AgentHitbox> body = self.agentHitboxScript;
    if (self.dead()) {
        setEnabled(false);
        if (body) {
            body->heldItemWB->setEnabled(false);
        }
        return;
    }
    if (gc->loadCompleteReally) {
        const bool watched = self.inCombat || self.inFleeCombat || self.onCamera;
        if (!watched || !self.brain || !self.brain->active) {
            return;
        }
    }
    if (!body) {
        return;
    }
    Display{*this, self, *body, self.inventory->equippedWeapon, self.inventory->equippedSpecialAbility}.run();
}

void Melee::Throw(bool noMoreLeft, Shared<InvItem> myItem) {
    throwing = true;
    ShowMelee(false);
    canAttackAgain = false;
    didAttackAgain = false;
    if (agent->gun->gunSprite->enabled()) {
        agent->gun->HideGun();
    }
    const Ref<AgentHitbox> body = agent->agentHitboxScript;
    const Shared<InvItem> ability = agent->inventory->equippedSpecialAbility;
    if (ability && ability->specialMeleeTexture) {
        body->arm1->setEnabled(false);
    } else {
        body->arm2->setEnabled(false);
    }

    const auto resetRotations = [&] {
        agent->agentSpriteContainer->setRotation(0);
        agent->agentSpriteTransform->setRotation(0);
    };
    const bool ownsNPC = (agent->isPlayer == 0 || agent->outOfControl) && (gc->serverPlayer || agent->localPlayer);
    const bool controlled = agent->oma->mindControlled();
    const bool controlledHere = !gc->serverPlayer && controlled && agent->mindControlAgent == gc->playerAgent;
    if (isLocalPlayer(*agent)) {
        resetRotations();
        if (!usesPointer(*agent)) {
            const Ref<InvInterface> inventory = agent->mainGUI ? agent->mainGUI->invInterface : Ref<InvInterface>();
            if (inventory && inventory->thrownItem && agent->target) {
                meleeContainerMovement->RotateToObjectTr(agent->target->tr);
                inventory->HideThrownItem();
            } else if (agent->target && agent->target->AttackTowardTarget()) {
                meleeContainerTr->setRotation(agent->target->tr->rotation() + 90);
            } else {
                meleeContainerTr->setRotation(agent->gun->FindWeaponAngleGamepad());
            }
        } else {
            meleeContainerMovement->RotateToMouseTrOffset(agent->agentCamera);
        }
        agent->objectMult->ThrowItem({}, noMoreLeft, myItem);
        turnAgent(*agent, meleeContainerTr->rotation());
    } else if ((ownsNPC && !controlled) && agent->opponent) {
        resetRotations();
        meleeContainerMovement->RotateToObjectTr(agent->opponent->tr);
        movement->RotateToObjectTr(agent->opponent->tr);
        agent->objectMult->ThrowItem(agent->opponent, noMoreLeft, myItem);
    } else if ((ownsNPC && controlled) || controlledHere) {
        resetRotations();
        if (const Ref<PlayfieldObject> aim = agent->movement->FindAimTarget(false)) {
            meleeContainerMovement->RotateToObjectTr(aim->tr);
        } else {
            meleeContainerTr->setRotation(agent->tr->rotation());
        }
        turnAgent(*agent, meleeContainerTr->rotation());
        agent->objectMult->ThrowItem({}, noMoreLeft, myItem);
    } else {
        if (attackObject) {
            meleeContainerMovement->RotateToObjectTr(attackObject->tr);
        } else {
            meleeContainerMovement->RotateToPositionTr(attackPosition);
        }
        turnAgent(*agent, meleeContainerTr->rotation());
    }

    agent->weaponCooldown = kThrowCooldown;
    meleeContainerAnim->speed = kThrowSpeed;
    meleeContainerAnim->play("Melee-Punch", 0);
    gc->audioHandler->Play(agent, "ThrowItem");
    agent->statusEffects->ExitBox(false);
    if (!agent->oma->superSpecialAbility() && !agent->statusEffects->hasTrait("FailedAttacksDontEndCamouflage")) {
        agent->statusEffects->RemoveInvisibleLimited();
    }
}

}  // namespace gorvanth
