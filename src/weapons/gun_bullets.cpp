// Where the bullets of one shot point: the player's aim, auto-aim, spread, an NPC's hit or miss, or a received shot.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/physics/collider.h"
#include "input/target.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "weapons/bullet.h"
#include "weapons/bullet_collider.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "weapons/weapon_rules.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

using namespace weapons;

namespace {

constexpr int kShotgunPellets = 3;
// How far a bullet is moved along its line once it has been aimed.
constexpr float kMuzzleOffset = 0.32f;
// A rapid-fire shot this soon after the last bullet, in seconds, still counts as part of the same
// burst.
constexpr float kSpreadWindow = 0.4f;
// Percent for each step of accuracy, for the player's auto-aim and the NPC's hit.
constexpr int kPlayerAimChance = 25;
constexpr int kNPCHitChance = 25;
constexpr int kHardToShoot2HitChance = 15;
constexpr Vec3 kSmallMuzzle{0, 0.16f, 0};

// False without a weapon, as when an ability shoots.
bool hasContent(const Shared<InvItem>& weapon, std::string_view content) {
    return weapon && weapon->contents.contains(std::string(content));
}

/// A whole number from the spread's range, by the shooter's accuracy and bonus.
int drawSpread(int accuracy) {
    // A sum of 3 or more reaches the end and gives no spread.
    if (accuracy <= 0) {
        return rng::range(-20, 20);
    }
    if (accuracy == 1) {
        return rng::range(-10, 10);
    }
    if (accuracy == 2) {
        return rng::range(-5, 5);
    }
    return 0;
}

/// Each pellet of a blast strays a little, the three of them apart.
int drawPelletStray(int pellet) {
    // The three ranges lie side by side, so the first pellet stays in the middle and the others
    // keep to their own sides.
    if (pellet == 0) {
        return rng::range(-2, 2);
    }
    if (pellet == 1) {
        return rng::range(-4, -2);
    }
    return rng::range(2, 4);
}

// Adds to the present angle, so it must follow the aiming, which sets the angle outright.
void turn(Ref<Bullet> bullet, float degrees) {
    bullet->tr->setRotation(bullet->tr->rotation() + degrees);
}

/// The state of one call, shared by its pellets.
struct Volley {
    // Holds references to the gun and its agent, so it must not outlive the spawnBullet call that
    // builds it.
    Gun& gun;
    Agent& agent;
    bulletStatus kind;
    Shared<InvItem> weapon;
    bool specialAbility = false;
    int accuracy = 0;
    bool silencer = false;
    bool rubberMod = false;

    Ref<PlayfieldObject> aimTarget;
    bool aimDecided = false;
    // Empty means not drawn yet. The first bullet that needs the value draws it, and later pellets
    // of the same call reuse it.
    std::optional<int> spread;
    std::optional<bool> npcHit;
    int missAngle = 0;
    bool sendAfterLoop = false;
    Ref<PlayfieldObject> sendTarget;
    List<Ref<Bullet>> pellets;

    Ref<Agent> self() const { return Ref<Agent>(&agent); }

    // A blast is reported once, after all its pellets exist, so here it just notes the target, and
    // the angle is not passed on. Other kinds are sent at once.
    void send(Ref<Bullet> bullet, Ref<PlayfieldObject> target, int angle) {
        if (kind == bulletStatus::Shotgun) {
            sendAfterLoop = true;
            sendTarget = target;
            return;
        }
        agent.objectMult->MultAttackProjectile(target, bullet, specialAbility, silencer, rubberMod, angle);
    }

    /// Decided once per call, and only for the first pellet.
    void decideAutoAim(int pellet, int bonus) {
        if (aimDecided || pellet != 0) {
            return;
        }
        // Set before the roll, so a failed roll is not tried again.
        aimDecided = true;
        // Accuracy 1 without a bonus gives 2 * 25, a 50 percent chance; from a sum of 3 upward it
        // is certain.
        if (gc->percentChance((accuracy + 1 + bonus) * kPlayerAimChance)) {
            aimTarget = agent.movement->FindAimTarget(specialAbility);
        }
    }

    // Sets the basic direction first, then lets auto-aim replace it, and adds the spread last so
    // that it also applies to an auto-aimed bullet.
    void aimAsLocalPlayer(Ref<Bullet> bullet, int pellet, int bonus) {
        agent.agentSpriteContainer->setRotation(0);
        agent.agentSpriteTransform->setRotation(0);
        if (!usesPointer(agent)) {
            if (agent.target && agent.target->AttackTowardTarget()) {
                bullet->tr->setRotation(agent.target->tr->rotation());
            } else {
                // The stick's angle counts from the right but the bullet flies along its up axis:
                // a stick pushed right gives 0, and the bullet needs -90.
                bullet->tr->setRotation(gun.FindWeaponAngleGamepad() - 90);
            }
        } else {
            // A bullet flies along its local up, so it takes the pointer's angle less a quarter turn.
            bullet->movement->RotateToMouseTr(agent.agentCamera);
        }
        if (gc->sessionDataBig->autoAim != "Off" && kind != bulletStatus::ResearchGun) {
            decideAutoAim(pellet, bonus);
        }
        if (aimTarget) {
            bullet->movement->AutoAim(self(), aimTarget, bullet);
        }
        // A single tap after a pause flies true; holding fire or tapping again within the window
        // brings the spread in.
        if (weapon && weapon->rapidFire && (gun.heldFire || gun.timeSinceLastBulletSpawn < kSpreadWindow)) {
            if (!spread) {
                spread = drawSpread(accuracy + bonus);
            }
            turn(bullet, static_cast<float>(*spread));
        }
        send(bullet, aimTarget, spread.value_or(0));
    }

    /// A mind-controlled shooter without an object aims like a player would with auto-aim.
    void aimAsControlled(Ref<Bullet> bullet, int pellet, int bonus) {
        decideAutoAim(pellet, bonus);
        if (aimTarget) {
            bullet->movement->AutoAim(self(), aimTarget, bullet);
        } else {
            bullet->tr->setRotation(agent.tr->rotation() - 90);
        }
    }

    void aimAtObject(Ref<Bullet> bullet, Ref<PlayfieldObject> object) {
        bullet->movement->RotateToObjectOffsetTr(object->tr);
        // Nonzero means a miss with a known angle. The bullet is first led toward the object and
        // then turned away, in the same order as a miss in aimAsOwnedNPC; zero keeps the plain
        // line.
        if (gun.clientNPCAngle != 0) {
            bullet->movement->AutoAim(self(), object, bullet);
            turn(bullet, static_cast<float>(gun.clientNPCAngle));
        }
    }

    void aimAsOwnedNPC(Ref<Bullet> bullet, int pellet, int& bonus) {
        const bool controlled = agent.oma->mindControlled();
        int hitChanceStep = kNPCHitChance;
        const Ref<PlayfieldObject> attackObject = agent.melee->attackObject;
        // Mind control outranks an opponent: the shot goes to the attack object if there is one,
        // and otherwise to whatever auto-aim finds.
        if (!agent.hasOpponent || controlled) {
            if (controlled && attackObject) {
                aimAtObject(bullet, attackObject);
            } else if (controlled) {
                aimAsControlled(bullet, pellet, bonus);
            } else {
                bullet->tr->setRotation(agent.tr->rotation());
            }
        } else {
            bullet->movement->RotateToObjectOffsetTr(agent.opponent->tr);
            const Ref<StatusEffects> opponentEffects = agent.opponent->statusEffects;
            if (pellet == 0) {
                // Both traits count for player opponents only. HardToShoot is tested first, so an
                // opponent with both keeps the step of 25.
                if (agent.opponent->isPlayer > 0 && opponentEffects->hasTrait("HardToShoot")) {
                    bonus -= 2;
                } else if (agent.opponent->isPlayer > 0 && opponentEffects->hasTrait("HardToShoot2")) {
                    bonus -= 2;
                    hitChanceStep = kHardToShoot2HitChance;
                }
            }
        }
        const Ref<PlayfieldObject> opponent =
            agent.hasOpponent ? Ref<PlayfieldObject>(agent.opponent) : Ref<PlayfieldObject>();
        // Decided by the first pellet. Only a missing first pellet leads the opponent; the others keep the line to
        // where it stands, and all of them stray by the same miss.
        if (!npcHit) {
            // The clamp leaves at least one step, so a hit stays possible. Accuracy 1 gives 2 * 25
            // = 50 percent; HardToShoot brings the sum to 0, raised to 1, for 25 percent, and
            // HardToShoot2 gives 15.
            npcHit = gc->percentChance(clamp(accuracy + 1 + bonus, 1, 10) * hitChanceStep);
            if (!*npcHit) {
                if (opponent) {
                    bullet->movement->AutoAim(self(), opponent, bullet);
                }
                // Either side is equally likely, and both ranges stay at least nine degrees off
                // the line so that a miss is clear.
                missAngle = gc->percentChance(50) ? rng::range(-19, -9) : rng::range(10, 20);
            }
        }
        if (*npcHit) {
            send(bullet, opponent, 0);
        } else {
            turn(bullet, static_cast<float>(missAngle));
            send(bullet, opponent, missAngle);
        }
    }

    // Rolls no hit or miss and draws no spread: it follows the recorded object or position, so the
    // shot matches the one already made. The exception is the mind-controlling player's own
    // machine, which has to choose the target itself.
    void aimAsReplay(Ref<Bullet> bullet, int pellet, int bonus) {
        const Ref<PlayfieldObject> attackObject = agent.melee->attackObject;
        const Ref<Agent> controller = agent.mindControlAgent;
        if (attackObject) {
            if (agent.isPlayer == 0) {
                aimAtObject(bullet, attackObject);
            } else {
                bullet->movement->AutoAim(self(), attackObject, bullet);
            }
        } else if (!gc->serverPlayer && agent.oma->mindControlled() && controller && controller == gc->playerAgent) {
            aimAsControlled(bullet, pellet, bonus);
            // Comes after the aiming, because that is what fills aimTarget; it stays empty if
            // nothing was found.
            agent.objectMult->MultAttackProjectile(aimTarget, bullet, specialAbility, silencer, rubberMod, 0);
        } else if (kind == bulletStatus::Shotgun && pellet < agent.melee->attackPositionList.size()) {
            // Each pellet has its own recorded position; those beyond the end of the list share
            // the single one.
            bullet->movement->RotateToPositionOffsetTr(agent.melee->attackPositionList[pellet]);
        } else {
            bullet->movement->RotateToPositionOffsetTr(agent.melee->attackPosition);
        }
    }

    Ref<Bullet> spawnPellet(int pellet, int bulletNetID) {
        const Vec3 muzzle = gun.tr->position();
        Ref<Bullet> bullet;
        // A received blast brings one id for each pellet. If there is none for this pellet, or
        // nothing spawned with it, the id passed by the caller is used. The result can still be
        // empty.
        if (!gun.bulletNetIDList.empty() && pellet < gun.bulletNetIDList.size()) {
            bullet = gc->spawnerMain->SpawnBullet(muzzle, kind, self(), gun.bulletNetIDList[pellet]);
        }
        if (!bullet) {
            bullet = gc->spawnerMain->SpawnBullet(muzzle, kind, self(), bulletNetID);
        }
        return bullet;
    }

    /// The mods and traits that sharpen this bullet; a single shot also comes round sooner for them.
    int sharpen(Ref<Bullet> bullet) {
        // Runs for each pellet, so a blast from a weapon without rapid fire takes the cooldown cut
        // three times: with AccuracyMod, 0.8 becomes 0.5. SetWeaponCooldown overwrites the field,
        // so it has to come earlier for the cut to last.
        int bonus = 0;
        const bool single = !weapon || !weapon->rapidFire;
        if (hasContent(weapon, "AccuracyMod")) {
            bullet->moreAccuracy += 1;
            bonus = 1;
            if (single) {
                agent.weaponCooldown = clamp(agent.weaponCooldown - 0.1f, 0.09f, 100.0f);
            }
        }
        if (agent.statusEffects->hasTrait("Accurate")) {
            bullet->moreAccuracy += 2;
            bonus += 2;
            if (single) {
                agent.weaponCooldown = clamp(agent.weaponCooldown - 0.2f, 0.09f, 100.0f);
            }
        }
        if (rubberMod) {
            bullet->rubber = true;
        }
        return bonus;
    }

    void aim(Ref<Bullet> bullet, int pellet, int bonus) {
        // An NPC, or a player out of control, is decided by the server or by the machine it is
        // local to. The local player test below comes first and wins where both hold.
        const bool ownsNPC = (agent.isPlayer == 0 || agent.outOfControl) && (gc->serverPlayer || agent.localPlayer);
        if (isLocalPlayer(agent)) {
            aimAsLocalPlayer(bullet, pellet, bonus);
        } else if (ownsNPC) {
            aimAsOwnedNPC(bullet, pellet, bonus);
        } else {
            aimAsReplay(bullet, pellet, bonus);
        }
    }
};

}  // namespace

// Returns the last pellet's bullet, which is empty if that pellet did not spawn, even when earlier
// ones did.
Ref<Bullet> Gun::spawnBullet(bulletStatus bulletType, Shared<InvItem> myWeapon, int bulletNetID, bool specialAbility,
                             std::string myStatusEffect) {
    const int count = bulletType == bulletStatus::Shotgun ? kShotgunPellets : 1;
    int accuracy = agent->accuracyStatMod;
    if (agent->statusEffects->hasTrait("Withdrawal")) {
        // Costs two steps but stops at 0, so accuracy 1 becomes 0.
        accuracy = std::max(accuracy - 2, 0);
    }
    if (bulletType == bulletStatus::ResearchGun) {
        // Set after the Withdrawal cut, so the trait has no effect on this gun.
        accuracy = 4;
    }
    Volley volley{*this,
                  *agent,
                  bulletType,
                  myWeapon,
                  specialAbility,
                  accuracy,
                  hasContent(myWeapon, "Silencer"),
                  hasContent(myWeapon, "RubberBulletsMod")};

    Ref<Bullet> bullet;
    for (int pellet = 0; pellet < count; ++pellet) {
        bullet = volley.spawnPellet(pellet, bulletNetID);
        if (!bullet) {
            // One pellet that fails to spawn does not stop the others.
            continue;
        }
        bullet->gun = myWeapon;
        bullet->statusEffect = myStatusEffect;
        // The argument is worked out first, so the bullet has its accuracy and rubber marks before
        // it is aimed.
        volley.aim(bullet, pellet, volley.sharpen(bullet));
        if (bulletType == bulletStatus::Shotgun) {
            turn(bullet, static_cast<float>(drawPelletStray(pellet)));
            volley.pellets.add(bullet);
        }
        // Moved after the last turn, so that the offset follows the final direction.
        bullet->movement->MoveForwardTransform(kMuzzleOffset);
    }
    // aimAsReplay does not go through send, so a blast replayed here is not reported a second
    // time.
    if (bulletType == bulletStatus::Shotgun && volley.sendAfterLoop) {
        agent->objectMult->MultAttackProjectileMore(volley.sendTarget, volley.pellets, specialAbility, volley.silencer,
                                                    volley.rubberMod);
    }
    // For a shooter drawn smaller than normal, the wall test is made from a point nearer the
    // bullet's origin. One bullet is tested, and if it overlaps a wall the whole blast hits that
    // wall at once.
    if (bullet && agent->agentSpriteTransform->localScale().x < 1) {
        bullet->dirHelper->setLocalPosition(kSmallMuzzle);
        if (const Ref<Node> wall = gc->tileInfo->IsOverlapping(bullet->dirHelper->position(), "Wall")) {
            const List<Ref<Bullet>> hitting = volley.pellets.empty() ? List<Ref<Bullet>>{bullet} : volley.pellets;
            for (const Ref<Bullet> each : hitting) {
                each->bulletCollider->CollideWithWall(wall->get<Collider>());
            }
        }
    }
    // Reset only after the aiming, which reads it for the spread; done earlier, each rapid-fire
    // shot would look like part of a burst.
    timeSinceLastBulletSpawn = 0;
    return bullet;
}

}  // namespace gorvanth
