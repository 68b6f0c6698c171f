#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

/// An agent's hands when they swing or throw, and the item they hold the rest of the time.
/// It is also the damager that a melee hit is credited to.
class Melee : public PlayfieldObject {
public:
    void onCreate() override;
    void onStart() override;
    void RevertAllVars() override;
    void MeleeLateUpdate();

    // Attacking
    bool CheckAttack(bool specialAbility);
    /// The swing itself, without the attack check.
    void Attack(bool specialAbility);
    /// Aims at the object and goes through the attack check.
    void Attack(Ref<PlayfieldObject> myAttackObject);
    void Attack(const void*) = delete;
    void AttackSpecial(Ref<PlayfieldObject> myAttackObject);
    void Throw(bool noMoreLeft = false, Shared<InvItem> myItem = {});
    void SetWeaponCooldown(float cooldownTime);

    // Showing
    void ShowMelee(bool specialAbility);
    void HideMelee();
    Routine DisableFailsafe();

    // The swing
    int defaultDamage = 10;  ///< nothing reads it
    int meleeState = 0;      ///< reset with the agent; nothing reads it
    Ref<Agent> agent;
    Shared<InvItem> invItem;  ///< the weapon of the current or last swing
    Ref<PlayfieldObject> attackObject;
    Vec3 attackPosition;
    List<Vec2> attackPositionList;  ///< aim points of a received shotgun blast
    std::string animClass;
    bool attackAnimPlaying = false;
    bool canDamage = false;
    bool canMove = false;
    bool canAttackAgain = false;
    bool didAttackAgain = false;
    bool didAttackAgainSpecial = false;
    bool specialLunge = false;
    bool throwing = false;
    bool twoHandSwing = false;
    bool mustDoBackstab = false;
    bool successfullyBackstabbed = false;
    bool successfullySleepKilled = false;
    bool depletedDuringThisAttack = false;
    int depletedDuringThisAttackAmount = 0;
    int failSafeCount = 0;
    RoutineHandle failsafeRoutine;

    // Hits that are only shown
    bool fakeHitAgent = false;
    List<Ref<Node>> recentFakeHitObjects;
    List<float> recentFakeHitObjectTimers;

    // What is shown
    Shared<InvItem> visibleMelee;
    float visibleTime = 0;
    std::string specialEquippedName;
    std::string specialAbilityName;
    std::string equippedItemName;
    bool refreshWeapon = false;
    Vec3 heldItemScale = {0.7f, 0.7f, 1};
    Vec3 diminutiveScale = {1.5f, 1.5f, 1};
    Vec3 meleeScale = {1.3f, 1.3f, 1};

    // Parts
    Ref<Movement> movement;
    Ref<Movement> meleeContainerMovement;
    Ref<BoxCollider> boxCollider2D;
    Ref<SpriteRenderer> meleeSprite;         ///< enabled while a weapon is shown
    Ref<SpriteRenderer> meshRendererMeleeH;  ///< the weapon's highlight
    Ref<SpriteRenderer> arm1Sprite;
    Ref<SpriteRenderer> arm2Sprite;
    Ref<SpriteRenderer> realArm1;
    Ref<SpriteRenderer> realArm2;
    Ref<SpriteRenderer> realArm2Sprite;
    Ref<SpriteRenderer> realArm2HSprite;
    Ref<Node> meleeTr;
    Ref<Node> arm1Tr;
    Ref<Node> arm2Tr;
    Ref<Node> meleeContainerTr;
    Ref<Node> meleeContainer2Tr;
    Ref<Node> meleeHelperTr;
    Ref<Node> particles;
    Ref<Node> hitParticles;
    Ref<Node> hitParticlesTr;
    Ref<Animator> meleeContainerAnim;
    Ref<MeleeContainer> meleeContainer;
    Ref<MeleeColliders> meleeColliders;
    Ref<MeleeHitbox> meleeHitbox;
};

}  // namespace gorvanth
