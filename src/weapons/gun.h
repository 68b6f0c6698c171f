#pragma once

#include <string>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// An agent's hands when they hold a ranged or thrown weapon: aiming, the attack input, firing and ammunition.
class Gun : public Component {
public:
    void onCreate() override;
    void onStart() override;
    void RevertAllVars();
    void GunUpdate();
    void GunLateUpdate();

    // Aiming
    void AimGun();
    float FindWeaponAngleGamepad();
    int GetAimAngleString(float angle) const;

    // Attacking
    /// True when the input was accepted, whether or not a shot followed.
    bool CheckAttack(bool specialAbility);
    Routine CheckAttackDelay();
    void SetWeaponCooldown(float cooldownTime, Shared<InvItem> myWeapon);
    void Shoot(bool specialAbility, bool silenced, bool rubber, int bulletNetID = -1,
               std::string bulletStatusEffect = {});
    /// Returns the last of the bullets. Abilities that shoot without an item pass no weapon.
    Ref<Bullet> spawnBullet(bulletStatus bulletType, Shared<InvItem> myWeapon, int bulletNetID, bool specialAbility,
                            std::string myStatusEffect = {});
    void SubtractBullets(int numBullets, Shared<InvItem> myWeapon);
    void ThrowItem();
    void TargetObject();
    void GunShootSpecialAbility();
    void GunReloadSpecialAbility(int count, bool& needNext);

    // Showing
    void ShowGun(Shared<InvItem> myGun);
    void HideGun();
    void StopLoopingSounds();
    void stopShootAnim();

    // Links and parts
    Ref<Agent> agent;
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<Node> tr;
    Ref<Node> go;
    Ref<Node> arm1Tr;
    Ref<Node> arm2Tr;
    Ref<Node> gunContainerTr;
    Ref<Node> gunContainer2Tr;
    Ref<Movement> movement;
    Ref<Movement> gunContainerMovement;
    Ref<SpriteRenderer> gunSprite;  ///< enabled while the gun is shown
    Ref<SpriteRenderer> arm1Sprite;
    Ref<SpriteRenderer> arm2Sprite;
    Ref<Animator> gunAnim;
    Ref<Animator> gunContainerAnim;
    Ref<Node> thrownItemTarget;  ///< the throw-range marker; keyboard players only
    Ref<Node> thrownItemTargetTr;
    Ref<Movement> thrownItemTargetMovement;

    // What is shown
    Shared<InvItem> visibleGun;
    float visibleTime = 0;
    std::string mostRecentGunUsed;
    bool usingSpecialGun = false;
    bool didSetArm2SpriteSpecial = false;
    bool noRotate = false;
    bool shootAnimPlaying = false;
    bool firstShotCompleted = false;

    // Input and timing
    bool pressedFire = false;
    bool heldFire = false;
    bool holdingAttack = false;
    bool holdingAttackSpecial = false;
    bool justSwitchedWeapon = false;
    bool dontAttackOneFrame = false;
    float timeSinceLastExtendedFire = 0;
    float timeSinceLastBulletSpawn = 0;
    float fleeingAndCanFire = 0;

    // Shots received from other peers
    List<int> bulletNetIDList;
    bool stopHoldAttack = false;
    Vec3 holdAttackAimPoint;
    int clientNPCAngle = 0;
};

}  // namespace gorvanth
