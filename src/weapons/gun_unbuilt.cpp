/*
 * Gives Gun's methods NOT_BUILT bodies so that the class can be linked without their working code.
 * Those with a result pass a plain value of fitting type, such as 0, false or an empty braces
 * pair. Shoot, SubtractBullets, GunUpdate and others also have full definitions in the gun's own
 * sources, and one program may hold only one definition of each, so the two sets cannot be linked
 * together.
 */
#include "weapons/gun.h"

namespace gorvanth {

void Gun::onCreate() NOT_BUILT()

void Gun::onStart() NOT_BUILT()

void Gun::RevertAllVars() NOT_BUILT()

void Gun::GunUpdate() NOT_BUILT()

void Gun::GunLateUpdate() NOT_BUILT()

void Gun::AimGun() NOT_BUILT()

float Gun::FindWeaponAngleGamepad() NOT_BUILT(0)

int Gun::GetAimAngleString(float angle) const NOT_BUILT(0)

bool Gun::CheckAttack(bool specialAbility) NOT_BUILT(false)

Routine Gun::CheckAttackDelay() NOT_BUILT({})

void Gun::SetWeaponCooldown(float cooldownTime, Shared<InvItem> myWeapon) NOT_BUILT()

void Gun::Shoot(bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect)
    NOT_BUILT()

Ref<Bullet> Gun::spawnBullet(bulletStatus bulletType, Shared<InvItem> myWeapon, int bulletNetID, bool specialAbility,
    std::string myStatusEffect) NOT_BUILT({})

void Gun::SubtractBullets(int numBullets, Shared<InvItem> myWeapon) NOT_BUILT()

void Gun::ThrowItem() NOT_BUILT()

void Gun::TargetObject() NOT_BUILT()

void Gun::GunShootSpecialAbility() NOT_BUILT()

void Gun::GunReloadSpecialAbility(int count, bool & needNext) NOT_BUILT()

void Gun::ShowGun(Shared<InvItem> myGun) NOT_BUILT()

void Gun::HideGun() NOT_BUILT()

void Gun::StopLoopingSounds() NOT_BUILT()

void Gun::stopShootAnim() NOT_BUILT()

}  // namespace gorvanth
