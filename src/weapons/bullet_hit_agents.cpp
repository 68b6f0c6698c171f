// What a counted bullet hit does to an agent, by the bullet's kind: damage and knock-back, the effects of darts, rays
// and tasers, the push of water and wind, and research.
#include "agents/agent.h"
#include "agents/ai/noise.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/building/level_seed.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "quests/quests.h"
#include "tutorial/tutorial.h"
#include "weapons/bullet.h"
#include "weapons/bullet_hitbox.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kAlarmDistance = 7.4f;
constexpr int kHitHate = Consts::defaultHate;
// Tested with a strict comparison, so the count must go past these limits, not just reach them.
constexpr int kWaterHitsToAnger = 20;
constexpr int kStrongWaterHitsToAnger = 5;
constexpr int kResearchShots = 16;
constexpr float kNoiseSetBack = 0.32f;

/// One agent hit by one bullet.
struct AgentHit {
    BulletHitbox& hitbox;
    Bullet& bullet;
    Ref<Agent> target;
    Ref<Agent> shooter;
    // The shooter's number as the hitbox derived it: 0 for a shooter that is no player, -1 for one
    // mind-controlled by someone other than this peer's player.
    int playerNum = 0;
    bool localPlayer = false;
    // True for a hit passed in as coming from a client; `hard` then skips the knock-back and
    // `zombieSpit` the infection.
    bool fromClient = false;

    bool fake() const { return bullet.doingFakeHit; }
    bool server() const { return gc->serverPlayer; }
    // The peers where a status effect is put on the target: the server, and the machine of a
    // player who is hit, so that both hold it.
    bool ownersPeer() const { return server() || (target->isPlayer > 0 && target->localPlayer); }
    bool shooterIsKiller() const { return (shooter && shooter->killerRobot) || target->killerRobot; }
    bool shooterHas(std::string_view trait) const { return shooter && shooter->statusEffects->hasTrait(trait); }

    // The noise has volume 0 and does not attract, but it names the shooter as the one to search
    // for.
    void damageNoise() const {
        if (!server()) {
            return;
        }
        const Ref<Noise> noise =
            gc->spawnerMain->SpawnNoise(target->FindDamageNoisePos(hitbox.node()->position()), 0, {}, "BulletHitAgent",
                                        {.searchAgentSource = shooter, .dontAttract = true});
        turnBack(noise);
    }

    void turnBack(Ref<Noise> noise) const {
        if (!noise) {
            return;
        }
        // The rotation is set first because `up` is read from it. With a bullet heading straight
        // up, a noise at (2, 3) moves to (2, 2.68), back toward where the shot came from.
        noise->tr->setRotation(bullet.tr->rotation());
        noise->tr->setPositionXY(noise->tr->position().xy() - noise->tr->up() * kNoiseSetBack);
    }

    // An invisible or absent shooter earns no hate.
    void hate() const {
        if (shooter && !shooter->invisible) {
            target->relationships->AddRelHate(shooter, kHitHate);
        }
    }

    void dirtyWalls() const { gc->tileInfo->DirtyWalls(); }

    void hitShake() const { gc->ScreenShake(0.2f, 80, bullet.tr->position(), target); }

    void freezeAndRumble() const {
        const bool byLocal = playerNum >= 1 && localPlayer;
        // Against a non-player, only a shot by this peer's own player freezes the frame; a player
        // who is hit also gets the freeze on their own machine.
        const bool freeze = target->isPlayer == 0 ? byLocal : (byLocal || target->localPlayer);
        if (freeze) {
            gc->FreezeFrames(1);
        }
        gc->playerControl->Vibrate(target->isPlayer, 0.15f, 0.1f);
    }

    // No alert goes out when either side is a killer robot or there is no shooter.
    void alarm(float distance = kAlarmDistance) const {
        if (shooter && !shooterIsKiller()) {
            gc->EnforcerAlertAttack(shooter, target, distance);
        }
    }

    void addEffect(std::string effect) const {
        target->statusEffects->AddStatusEffectSpecial(std::move(effect), shooter, shooter, true);
    }

    void damage() const {
        // A client does not damage a target that already has no health left; the server passes the
        // hit on regardless.
        if (server() || target->health > 0) {
            target->Damage(Ref<Bullet>(&bullet), fromClient);
        }
    }

    // Kinds

    void hard() const {
        // Damage comes first because the steps below read its results, `justDied` and
        // `tickEndDamage`. While `tickEndDamage` is not zero the outcome is still pending, so
        // knock-back, shake and freeze are held back.
        damage();
        const bool pending = target->tickEndDamage != 0;
        if (!target->justDied && !pending && !fromClient && !target->statusEffects->hasTrait("KnockbackLess2")) {
            // Gives 30, or 10 for a target that resists bullets; `CauseBiggerKnockback` doubles
            // that to 60 or 20.
            float strength = target->statusEffects->hasTrait("ResistBulletsTrait") ? 10.0f : 30.0f;
            if (shooterHas("CauseBiggerKnockback")) {
                strength *= 2;
            }
            target->movement->KnockBackBullet(bullet.node(), strength, false, Ref<Bullet>(&bullet));
        }
        damageNoise();
        const bool byLocal = playerNum >= 1 && localPlayer && shooter;
        if (target->justDied && !pending && (target->localPlayer || byLocal)) {
            gc->ScreenShake(0.25f, 160, bullet.tr->position(), shooter);
            gc->FreezeFrames(1);
        }
        // With no shooter there are no followers to alert, and only a local player who is hit gets
        // the shake.
        if (shooter) {
            shooter->relationships->FollowerAlert(target);
        } else if (target->isPlayer > 0 && target->localPlayer && !pending) {
            hitShake();
            if (bullet.bulletType != bulletStatus::Fire) {
                gc->FreezeFrames(1);
            }
        }
        if (gc->levelType == "Tutorial") {
            gc->tutorial->ShootTarget(target);
        }
    }

    // When both sides are players and player combat is off, only the shake, freeze, rumble and
    // alert remain. The alert uses distance 0 in place of the default.
    void tranquilizer(bool pvpAllowed) const {
        if (pvpAllowed) {
            if (ownersPeer()) {
                target->statusEffects->AddStatusEffect("Tranquilized");
            }
            if (server()) {
                target->tranqer = shooter;
            }
            // The target turns toward the shooter and hates them only with a clear line to them; a
            // shot from out of sight stirs neither.
            if (shooter && !shooter->invisible && target->movement->HasLOSObjectNormal(shooter)) {
                target->movement->RotateToPosition(Vec3{shooter->curPosLateUpdate, 0});
                target->relationships->AddRelHate(shooter, kHitHate);
            }
            if (shooter && shooter->relationships->HurtFriendCheck(target, false)) {
                damageNoise();
            }
            dirtyWalls();
        }
        hitShake();
        freezeAndRumble();
        alarm(0);
    }

    void taser(bool pvpAllowed) const {
        if (pvpAllowed) {
            if (ownersPeer()) {
                addEffect("Electrocuted");
            }
            if (server()) {
                hate();
                dirtyWalls();
                damageNoise();
            }
        }
        hitShake();
        freezeAndRumble();
        // A shooter entitled to enslave raises no alert: a `Slavemaster` with the super special
        // ability, or anyone with `LegalEnslavement`.
        const bool legalSlaver =
            shooter && ((shooter->agentName() == "Slavemaster" && shooter->oma->superSpecialAbility()) ||
                        shooter->statusEffects->hasTrait("LegalEnslavement"));
        if (!legalSlaver) {
            alarm();
        }
    }

    void dart(bool pvpAllowed) const {
        if (pvpAllowed && ownersPeer()) {
            if (const Ref<ObjectReal> trap = bullet.objectReal) {
                const int id = gc->streamingWorld ? trap->streamingChunkObjectID : trap->objectRealID;
                // The server and the hit player's machine each roll the dart's effect, so a trap's
                // dart seeds the generator from values tied to the level and the trap. With
                // `curLevelEndless` 3 and ID 41, the offset is 44. Without this seed the two could
                // roll different effects.
                rng::seed(offsetSeed(gc->loadLevel->randomSeedNum, gc->sessionDataBig->curLevelEndless + id));
            }
            target->statusEffects->GiveRandomDartStatusEffect();
            if (server() && shooter) {
                target->tranqer = shooter;
                // Hate needs a clear line to the shooter, but `tranqer` is recorded either way.
                if (target->movement->HasLOSObjectNormal(shooter)) {
                    hate();
                }
                if (shooter->relationships->HurtFriendCheck(target, false)) {
                    damageNoise();
                }
            }
            dirtyWalls();
        }
        hitShake();
        if (target->localPlayer || (playerNum >= 1 && localPlayer && shooter)) {
            gc->FreezeFrames(1);
        }
        gc->playerControl->Vibrate(target->isPlayer, 0.15f, 0.1f);
        if (shooter && !shooterIsKiller()) {
            gc->EnforcerAlertAttack(shooter, target, 0);
        }
    }

    // Shared by the shrink and freeze rays. The freeze ray also runs the friend check, with true,
    // and makes a louder noise, volume 1, tied to the target.
    void rayEffect(bool pvpAllowed, std::string effect, bool freezeRay) const {
        if (pvpAllowed) {
            if (ownersPeer()) {
                target->statusEffects->AddStatusEffect(std::move(effect));
            }
            if (server()) {
                hate();
                if (freezeRay && shooter) {
                    shooter->relationships->HurtFriendCheck(target, true);
                }
                dirtyWalls();
                if (freezeRay) {
                    const Ref<Noise> noise =
                        gc->spawnerMain->SpawnNoise(target->FindDamageNoisePos(hitbox.node()->position()), 1, target,
                                                    "", {.searchAgentSource = shooter});
                    turnBack(noise);
                } else {
                    damageNoise();
                }
            }
        }
        hitShake();
        freezeAndRumble();
        alarm();
    }

    void waterEnding() const {
        target->justHitByAgent2 = shooter;
        target->lastHitByAgent = shooter;
        const Shared<InvItem> ability = target->inventory->equippedSpecialAbility;
        // Water tops up a hit player's own water cannon by one, never past `initCount`: 99 of 100
        // becomes 100, and 100 stays.
        if (target->isPlayer > 0 && target->specialAbility == "WaterCannon" && ability) {
            ability->invItemCount = std::min(ability->invItemCount + 1, ability->initCount);
        }
        // Only cop bots, killer robots and electronic agents take damage from water, and only
        // while alive.
        if ((target->copBot || target->killerRobot || target->electronic) && !target->dead()) {
            damage();
        }
    }

    void countWaterHits(int threshold, bool strong) const {
        // Only the server keeps the count, and only against shooters who are players.
        if (!server() || !shooter || shooter->isPlayer == 0) {
            return;
        }
        const Shared<Relationship> rel = target->relationships->GetRelationship(shooter);
        if (!rel) {
            return;
        }
        if (!shooter->invisible) {
            ++rel->waterHitNumberOfTimes;
        }
        const bool hidden = target->oma->hidden();
        // A hidden target reacts to the first hit, whatever the count. Otherwise the 21st hit, or
        // the 6th when strong, turns it hostile. An invisible shooter adds nothing to the count
        // and is neither hated nor reported, though a hidden target still comes out.
        if (rel->waterHitNumberOfTimes > threshold ||
            (strong && rel->waterHitNumberOfTimes > kStrongWaterHitsToAnger) || hidden) {
            if (hidden) {
                target->statusEffects->BecomeNotHidden();
            }
            if (!shooter->invisible) {
                target->relationships->AddRelHate(shooter, kHitHate);
                alarm();
            }
        }
    }

    void water() const {
        target->movement->KnockBackBullet(bullet.node(), 7, false, Ref<Bullet>(&bullet));
        target->SetTempRun(true, 1.0f);
        target->SetJustHitByAgent(shooter);
        waterEnding();
    }

    void waterCannon() const {
        if (target->dead()) {
            return;
        }
        // A strong cannon pushes with 150 in place of 30 and uses the lower limit for anger.
        const bool strong = (shooter && shooter->oma->superSpecialAbility()) || shooterHas("StrongerWaterCannon");
        countWaterHits(kWaterHitsToAnger, strong);
        damageNoise();
        if (server()) {
            dirtyWalls();
        }
        target->movement->KnockBackBullet(bullet.node(), strong ? 150.0f : 30.0f, false, Ref<Bullet>(&bullet));
        waterEnding();
    }

    void waterPistol(bool pvpAllowed) const {
        if (pvpAllowed && ownersPeer()) {
            addEffect(bullet.statusEffect);
            // Seeing the effect at work identifies the syringe for the shooter.
            if (shooter) {
                shooter->statusEffects->IdentifySyringe(bullet.statusEffect);
            }
        }
        if (pvpAllowed && server()) {
            damageNoise();
            dirtyWalls();
        }
        hitShake();
        freezeAndRumble();
        // A good effect does the target no harm, so no alert goes out for it.
        if (!StatusEffects::isPositiveStatusEffect(bullet.statusEffect)) {
            alarm();
        }
    }

    // The blast does no damage: it angers, uncovers a hidden target and pushes with 200, the
    // strongest push in these kinds.
    void leafBlower() const {
        if (server()) {
            hate();
            damageNoise();
            dirtyWalls();
        }
        if (target->oma->hidden()) {
            target->statusEffects->BecomeNotHidden();
        }
        target->movement->KnockBackBullet(bullet.node(), 200, false, Ref<Bullet>(&bullet));
        target->SetJustHitByAgent(shooter);
        target->justHitByAgent2 = shooter;
        target->lastHitByAgent = shooter;
        alarm();
    }

    void zombieSpit(bool pvpAllowed) const {
        if (pvpAllowed) {
            // An alien is not infected and only shows the `NoEffect` text.
            if (target->agentName() == "Alien" && shooter) {
                target->statusEffects->CreateBuffText("NoEffect");
            } else if (ownersPeer() && target->isPlayer == 0 && !target->oma->bodyGuarded() && !target->zombified &&
                       !fromClient) {
                // Since the target is no player here, only the server gets this far. A client's
                // own player asks the server by command in the next branch instead.
                target->statusEffects->AddStatusEffect("ZombieSpirit", {.causingAgent = shooter});
                target->zombieWhenDead = true;
            } else if (!server() && localPlayer && target->isPlayer == 0 && shooter) {
                gc->playerAgent->objectMult->CmdAddStatusEffectNPC(target->objectNetID, "ZombieSpirit",
                                                                   shooter->objectNetID, true, false, -1);
            }
        }
        // Damage follows whether or not the infection took hold.
        damage();
        if (server()) {
            hate();
            dirtyWalls();
            damageNoise();
        }
        hitShake();
        freezeAndRumble();
        alarm();
    }

    void fireExtinguisher() const {
        if (target->dead()) {
            return;
        }
        // The spray angers by the same count as water, but always with the higher limit.
        countWaterHits(kWaterHitsToAnger, false);
        damageNoise();
        if (server()) {
            dirtyWalls();
        }
        target->movement->KnockBackBullet(bullet.node(), 7, false, Ref<Bullet>(&bullet));
        target->justHitByAgent2 = shooter;
        target->lastHitByAgent = shooter;
    }

    void research() const {
        if (!shooter) {
            return;
        }
        // The two halves are separate: on the server, a shooter with the ability gives a target
        // one random bad effect, once; on the shooter's own machine, the shots count toward the
        // quest.
        const bool effects =
            shooter->oma->superSpecialAbility() || shooter->statusEffects->hasTrait("ResearchGunStatusEffects");
        if (server() && effects && !target->researchedStatusEffect) {
            target->researchedStatusEffect = true;
            hate();
            addEffect(target->statusEffects->ChooseRandomBadStatusEffect());
            damageNoise();
            dirtyWalls();
        }
        if (fake() || !(shooter->isPlayer > 0 && shooter->localPlayer) || target->researchedFully) {
            return;
        }
        const Ref<ObjectMult> mult = shooter->objectMult;
        // A shot counts only for the quest's named agent, only while the quest count is 0, and
        // only while the target has the wanted status effect. The 16th such shot completes the
        // research, and `researchedFully` stops any further count.
        if (target->agentName() == mult->bigQuestTarget1() && mult->bigQuestObjectCount() == 0 &&
            target->statusEffects->hasStatusEffect(mult->bigQuestTarget2())) {
            ++target->researchedAmount;
            if (target->researchedAmount >= kResearchShots) {
                target->researchedFully = true;
                // On a client the points are asked for by command, not added directly.
                if (server()) {
                    gc->quests->AddBigQuestPoints(shooter, target, "Research");
                } else {
                    mult->CmdAddBigQuestPoints("Research");
                }
                gc->spawnerMain->SpawnStatusText(target, "ItemPickup", "Researched", {.textDB = "Interface"});
            }
        }
    }

    void burnCorpse() const {
        if (!server() || fake() || target->burnt || target->disappeared() || target->resurrect ||
            target->oma->bodyGuarded()) {
            return;
        }
        // A dead player's body does not burn in any game with more than one player.
        if (target->isPlayer > 0 && (gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode)) {
            return;
        }
        gc->spawnerMain->SpawnFire(target, target->node());
        target->statusEffects->ChangeHealth(0);
    }

    void run() const {
        if (gc->cinematic) {
            return;
        }
        // The `pvp` setting counts only when both sides are players; any other pairing is allowed.
        const bool pvpAllowed = shooter && target->isPlayer > 0 && shooter->isPlayer > 0 ? gc->pvp : true;
        const bool igniting = shooter && hitbox.CanCauseFire();
        using enum bulletStatus;
        const bulletStatus kind = bullet.bulletType;
        // Burning shots never reach the kinds below once the target is dead: they can only light
        // the body.
        if ((igniting || kind == Fire || kind == Fireball) && target->dead()) {
            burnCorpse();
            return;
        }
        switch (kind) {
            case Normal:
            case Shotgun:
            case Fire:
            case Fireball:
            case Revolver:
            case Laser:
                hard();
                break;
            case ResearchGun:
                research();
                break;
            default:
                // The other kinds only work on a real hit, never on a client's stand-in.
                if (!fake()) {
                    effectOfKind(kind, pvpAllowed);
                }
                break;
        }
    }

    // Kinds with no case here, such as `Rocket`, do nothing to the agent at this point.
    void effectOfKind(bulletStatus kind, bool pvpAllowed) const {
        using enum bulletStatus;
        switch (kind) {
            case Tranquilizer:
                tranquilizer(pvpAllowed);
                break;
            case Taser:
                taser(pvpAllowed);
                break;
            case Dart:
                dart(pvpAllowed);
                break;
            case Shrink:
                rayEffect(pvpAllowed, "Shrunk", false);
                break;
            case FreezeRay:
                rayEffect(pvpAllowed, "Frozen", true);
                break;
            case Water:
                water();
                break;
            case Water2:
                waterCannon();
                break;
            case WaterPistol:
                waterPistol(pvpAllowed);
                break;
            case LeafBlower:
                leafBlower();
                break;
            case ZombieSpit:
                zombieSpit(pvpAllowed);
                break;
            case FireExtinguisher:
                fireExtinguisher();
                break;
            default:
                break;
        }
    }
};

}  // namespace

void BulletHitbox::HitAftermath(Ref<Agent> agent, int bulletPlayerNum, bool bulletLocalPlayer, bool fromClient) {
    if (!agent) {
        return;
    }
    // The fields are filled by position, so their order in `AgentHit` must match. The object lives
    // for this one call.
    AgentHit{*this, *myBullet, agent, myBullet->agent, bulletPlayerNum, bulletLocalPlayer, fromClient}.run();
}

}  // namespace gorvanth
