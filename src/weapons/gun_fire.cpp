// Firing: the table of what each gun does when it goes off, and the ammunition it uses up.
#include <optional>

#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "platform/alien_fx.h"
#include "progression/stats.h"
#include "tutorial/tutorial.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"
#include "weapons/weapon_rules.h"
#include "world/objects/hazards/water.h"

namespace gorvanth {

using namespace weapons;

namespace {

// Marks a row that leaves the weapon's cooldown alone. runRow compares it for exact equality,
// which works because the value is copied from here and not calculated.
constexpr float kNoCooldown = -1;
constexpr float kShotNoiseVolume = 2;
constexpr float kScreenBumpTime = 2;
// The gunKnockback from which a gun kicks its shooter without the help of a trait: 30 counts as
// heavy, 29 does not.
constexpr float kHeavyRecoil = 30;
constexpr float kKnockbackTraitStrength = 300;

// One shake of the controller, handed to Vibrate by Shot::feedback.
struct Feedback {
    float intensity = 0;
    float seconds = 0;
};

/// The three looping sounds of a continuous weapon: the one that ends it, the one that starts it and the loop.
struct LoopSounds {
    // The table and ghostBlaster fill these three by position, so changing their order would still
    // compile and swap the sounds.
    std::string_view end;
    std::string_view fire;
    std::string_view loop;
};

// Silenceable goes through fireSound and gives way to a silencer, Plain sounds the same with or
// without one, and None is for the rows whose sound comes from loopSounds.
enum class FireSound { None, Silenceable, Plain };

/// What one gun does when it goes off, step by step in this order.
struct FiringRow {
    // Compared with the item's invItemName, letter for letter. The table's designated initialisers
    // must follow the order in which the fields stand here.
    std::string_view name;
    bulletStatus kind = bulletStatus::None;
    bool special = false;  ///< the bullet is spawned as a special ability's
    bool flash = false;
    bool danger = false;
    float cooldown = kNoCooldown;
    // When false, the shot takes no round and SubtractBullets is not called at all, so none of its
    // out-of-ammo steps can follow.
    bool use = true;
    bool noise = true;
    // Offset of the screen shake for a local shooter; 0 means no shake.
    int bump = 10;
    FireSound sound = FireSound::Silenceable;
    std::string_view soundName;
    // Whether the bullet may be turned into a rubber one. The row only allows it; the weapon's mod
    // or the flag of a received shot decides.
    bool rubber = false;
    // Left empty by the rows with looping sounds, because loopSounds gives the light feedback
    // itself and a value here would give it twice.
    std::optional<Feedback> feedback;
    std::optional<LoopSounds> loop;
    bool triggerStay = false;
};

constexpr Feedback kLight{0.1f, 0.075f};
constexpr Feedback kMedium{0.15f, 0.2f};
constexpr Feedback kHeavy{0.25f, 0.2f};

// Fields that a row leaves out keep FiringRow's defaults. The Pistol, for example, names neither
// bump, use nor noise, so it shakes the screen by 10, takes one round and can be heard.
const FiringRow kFiringTable[] = {
    {.name = "Pistol",
     .kind = bulletStatus::Normal,
     .danger = true,
     .cooldown = 0.09f,
     .soundName = "PistolFire",
     .rubber = true,
     .feedback = kLight},
    {.name = "MachineGun",
     .kind = bulletStatus::Normal,
     .danger = true,
     .cooldown = 0.09f,
     .soundName = "MachineGunFire",
     .rubber = true,
     .feedback = kLight},
    {.name = "Revolver",
     .kind = bulletStatus::Revolver,
     .danger = true,
     .cooldown = 0.79f,
     .soundName = "RevolverFire",
     .rubber = true,
     .feedback = kLight},
    {.name = "Shotgun",
     .kind = bulletStatus::Shotgun,
     .danger = true,
     .cooldown = 0.39f,
     .bump = 20,
     .soundName = "ShotgunFire",
     .rubber = true,
     .feedback = kMedium},
    {.name = "RocketLauncher",
     .kind = bulletStatus::Rocket,
     .flash = true,
     .danger = true,
     .cooldown = 0.39f,
     .bump = 30,
     .soundName = "RocketLauncherFire",
     .feedback = kHeavy},
    {.name = "RocketLauncherInf",
     .kind = bulletStatus::Rocket,
     .flash = true,
     .cooldown = 2.2f,
     .bump = 30,
     .sound = FireSound::Plain,
     .soundName = "RocketLauncherFire"},
    {.name = "FreezeRay",
     .kind = bulletStatus::FreezeRay,
     .danger = true,
     .cooldown = 0.39f,
     .bump = 20,
     .soundName = "FreezeRayFire",
     .feedback = kMedium},
    {.name = "ShrinkRay",
     .kind = bulletStatus::Shrink,
     .danger = true,
     .cooldown = 0.39f,
     .bump = 20,
     .soundName = "ShrinkRayFire",
     .feedback = kMedium},
    {.name = "TranquilizerGun",
     .kind = bulletStatus::Tranquilizer,
     .cooldown = 0.39f,
     .noise = false,
     .sound = FireSound::Plain,
     .soundName = "TranquilizerFire",
     .feedback = kLight},
    {.name = "WaterPistol",
     .kind = bulletStatus::WaterPistol,
     .danger = true,
     .cooldown = 0.09f,
     .noise = false,
     .sound = FireSound::Plain,
     .soundName = "WaterPistolFire",
     .feedback = kLight},
    {.name = "Flamethrower",
     .kind = bulletStatus::Fire,
     .danger = true,
     .cooldown = 0.05f,
     .sound = FireSound::None,
     .loop = LoopSounds{"FlamethrowerEnd", "FlamethrowerFire", "FlamethrowerLoop"}},
    {.name = "LeafBlower",
     .kind = bulletStatus::LeafBlower,
     .danger = true,
     .cooldown = 0.05f,
     .sound = FireSound::None,
     .loop = LoopSounds{"LeafBlowerEnd", "LeafBlowerFire", "LeafBlowerLoop"},
     .triggerStay = true},
    {.name = "FireExtinguisher",
     .kind = bulletStatus::FireExtinguisher,
     .cooldown = 0.05f,
     .sound = FireSound::None,
     .loop = LoopSounds{"FireExtinguisherEnd", "FireExtinguisherFire", "FireExtinguisherLoop"}},
    {.name = "ResearchGun",
     .kind = bulletStatus::ResearchGun,
     .cooldown = 0.05f,
     .use = false,
     .noise = false,
     .bump = 0,
     .sound = FireSound::None,
     .loop = LoopSounds{"ResearchGunEnd", "ResearchGunFire", "ResearchGunLoop"},
     .triggerStay = true},
    {.name = "WaterCannon",
     .kind = bulletStatus::Water2,
     .special = true,
     .cooldown = 0.05f,
     .sound = FireSound::None,
     .loop = LoopSounds{"WaterCannonEnd", "WaterCannonFire", "WaterCannonLoop"}},
    {.name = "LaserGun",
     .kind = bulletStatus::Laser,
     .special = true,
     .danger = true,
     .cooldown = 0.13f,
     .soundName = "LaserGunFire",
     .rubber = true,
     .feedback = kLight},
};

// Finds a row by linear search. The pointer leads into the constant table and stays valid for the
// whole run; null means that the gun has no row, and then Shot::run fires nothing.
const FiringRow* firingRow(std::string_view itemName) {
    for (const FiringRow& row : kFiringTable) {
        if (row.name == itemName) {
            return &row;
        }
    }
    return nullptr;
}

// Answers false for a null weapon, so callers need no check of their own.
bool hasContent(const Shared<InvItem>& weapon, std::string_view content) {
    return weapon && weapon->contents.contains(std::string(content));
}

// The code that shows the gun has its own copy of this test. Both must name the same guns, or
// Shoot would hide the gun for other pairs than ShowGun sets up differently.
bool isSpecialGun(std::string_view name) {
    return name == "WaterCannon" || name == "LaserGun";
}

/// One shot of a gun: the weapon, the flags of a received shot and the bullet that the row returns.
struct Shot {
    Gun& gun;
    Agent& agent;
    // The shot keeps its own handle on the item. Taking the last round can make the inventory
    // choose another weapon in the middle of a shot, and the later steps must still read the one
    // that was fired.
    Shared<InvItem> weapon;
    bool specialAbility = false;
    bool silenced = false;
    bool rubber = false;
    int bulletNetID = -1;
    std::string bulletStatusEffect;
    // The gun used before this shot, saved before Shoot overwrites mostRecentGunUsed. loopSounds
    // needs it to notice a change of weapon.
    std::string previousGun;
    // Empty until spawn has run and possibly after it, which is why the steps that touch it test
    // it first.
    Ref<Bullet> bullet;

    // A shot counts as silenced through the flag passed to Shoot or through a Silencer in the
    // weapon's contents; either is enough.
    bool silencedNow() const { return silenced || hasContent(weapon, "Silencer"); }

    // Has to come before the steps that mark the bullet or read it: silencing, rubber, loop watch
    // and recoil.
    void spawn(bulletStatus kind, bool asSpecial, std::string statusEffect = {}) {
        bullet = gun.spawnBullet(kind, weapon, bulletNetID, asSpecial, std::move(statusEffect));
    }

    // Only the server spawns the danger, so a shot replayed on several peers does not produce it
    // several times.
    void danger() const {
        if (gc->serverPlayer) {
            gc->spawnerMain->SpawnDanger(Ref<Agent>(&agent), "Minor", "Huge");
        }
    }

    // Server only, like the danger, but a silenced shot skips it. The shooter is passed along as
    // the source of the search.
    void noise() const {
        if (!silencedNow() && gc->serverPlayer) {
            gc->spawnerMain->SpawnNoise(agent.tr->position(), kShotNoiseVolume, {}, "",
                                        {.searchAgentSource = Ref<Agent>(&agent)});
        }
    }

    void bump(int offset) const {
        if (offset > 0 && isLocalPlayer(agent)) {
            gc->ScreenBump(kScreenBumpTime, offset, Ref<Agent>(&agent));
        }
    }

    // A silencer replaces the gun's own sound and also marks the bullet, so the bullet must
    // already be spawned.
    void fireSound(std::string_view name) const {
        if (silencedNow()) {
            gc->audioHandler->Play(Ref<Agent>(&agent), "SilencedGun");
            if (bullet) {
                bullet->silenced = true;
            }
        } else {
            gc->audioHandler->Play(Ref<Agent>(&agent), std::string(name));
        }
    }

    // Runs after spawn because it changes the finished bullet; without a bullet it does nothing.
    void markRubber() const {
        if (bullet && (hasContent(weapon, "RubberBulletsMod") || rubber)) {
            bullet->rubber = true;
        }
    }

    void feedback(Feedback amount) const {
        gc->alienFX->FireGun(Ref<Agent>(&agent));
        gc->playerControl->Vibrate(agent.isPlayer, amount.intensity, amount.seconds);
    }

    // Called for each shot of a continuous weapon, which at a cooldown of 0.05 means up to about
    // twenty times a second. The IsPlaying tests keep the sounds from starting over with each of
    // them.
    void loopSounds(const LoopSounds& sounds) const {
        const Ref<Agent> self(&agent);
        // Coming from another gun, its loops are faded first, before this weapon's starting sound
        // is played below.
        if (previousGun != weapon->invItemName) {
            gun.StopLoopingSounds();
        }
        // Firing again while the closing sound still runs cuts that sound off.
        if (gc->audioHandler->IsPlaying(self, sounds.end)) {
            gc->audioHandler->Stop(self, std::string(sounds.end));
        }
        // Either sound means that the weapon is already being heard, so only the first shot of a
        // burst gets past this test.
        if (!gc->audioHandler->IsPlaying(self, sounds.fire) && !gc->audioHandler->IsPlaying(self, sounds.loop)) {
            gc->audioHandler->Play(self, std::string(sounds.fire));
        }
        if (bullet) {
            // Starts a watch that fades the loops once shots stop coming. It gets the bullet's
            // type because a GhostBlaster fired by another peer's shooter has a limit of its own.
            agent.start(agent.StartedFire(bullet->bulletType), "StartedFire");
        }
        feedback(kLight);
    }

    // Plays a row from top to bottom. A Shotgun spawns its bullet, raises danger, sets a cooldown
    // of 0.39, takes one round, makes noise, shakes by 20, plays ShotgunFire, checks for rubber
    // and vibrates at 0.15 for 0.2 seconds.
    void runRow(const FiringRow& row) {
        spawn(row.kind, row.special);
        if (bullet && row.triggerStay) {
            bullet->needsOnTriggerStay = true;
        }
        if (row.flash) {
            gc->spawnerMain->SpawnLightTemp(gun.tr->position(), Ref<Agent>(&agent), "GunFlash");
        }
        if (row.danger) {
            danger();
        }
        if (row.cooldown != kNoCooldown) {
            gun.SetWeaponCooldown(row.cooldown, weapon);
        }
        if (row.use) {
            gun.SubtractBullets(1, weapon);
        }
        if (row.noise) {
            noise();
        }
        bump(row.bump);
        if (row.sound == FireSound::Silenceable) {
            fireSound(row.soundName);
        } else if (row.sound == FireSound::Plain) {
            // This row has no feedback entry, so the light effect is triggered here and the
            // controller does not vibrate.
            if (row.name == "RocketLauncherInf") {
                gc->alienFX->FireGun(Ref<Agent>(&agent));
            }
            gc->audioHandler->Play(Ref<Agent>(&agent), std::string(row.soundName));
        }
        if (row.rubber) {
            markRubber();
        }
        if (row.feedback) {
            feedback(*row.feedback);
        }
        if (row.loop) {
            loopSounds(*row.loop);
        }
        if (row.name == "LaserGun") {
            agent.statusEffects->timeSinceLastShot = 0;
        }
    }

    /// A recharging taser's count is its recharge counter; above 100 it never runs down.
    void taser() {
        // Read before firing, because SubtractBullets may change the count, and the choice below
        // must rest on the value before the shot.
        const int count = weapon->invItemCount;
        // The shared part of the branches that fire; they differ only in whether a cooldown is
        // set.
        const auto fire = [&](bool withCooldown) {
            spawn(bulletStatus::Taser, specialAbility);
            danger();
            if (withCooldown) {
                gun.SetWeaponCooldown(0.39f, weapon);
            }
            gun.SubtractBullets(1, weapon);
            noise();
            bump(10);
            gc->audioHandler->Play(Ref<Agent>(&agent), "TaserFire");
            feedback(kLight);
        };
        // A count of 150 lands here: the shot sets no cooldown, and the count is written
        // afterwards so that it overrides whatever SubtractBullets did to it.
        if (count >= 101) {
            fire(false);
            weapon->invItemCount = 999999;
        } else if (count >= 2) {
            // From 2 to 100 the taser is still recharging. With a count of 50 a local player hears
            // only the failure sound, while a remote player's shot, already fired in that player's
            // own game, is still replayed.
            if (isLocalPlayer(agent)) {
                gc->audioHandler->Play(Ref<Agent>(&agent), "TaserFireFail");
            } else if (!(gc->serverPlayer && (agent.isPlayer == 0 || agent.outOfControl))) {
                // The host drops a person's shot, and that of a player whom rage has taken over, until it recharges.
                fire(true);
            }
        } else {
            // A count of 1 or less is the ordinary case: one shot and a cooldown of 0.39.
            fire(true);
        }
    }

    void waterPistol() {
        // The first entry of the contents is the liquid that the bullet carries; an empty pistol
        // passes an empty text.
        std::string liquid = weapon->contents.empty() ? std::string() : weapon->contents.first();
        // On a guest, a shooter other than its own playerAgent uses the effect that came with the
        // shot instead of the contents of the local copy of the pistol.
        if (!gc->serverPlayer && Ref<Agent>(&agent) != gc->playerAgent) {
            liquid = bulletStatusEffect;
        }
        spawn(bulletStatus::WaterPistol, specialAbility, liquid);
        danger();
        gun.SetWeaponCooldown(0.09f, weapon);
        gun.SubtractBullets(1, weapon);
        bump(10);
        gc->audioHandler->Play(Ref<Agent>(&agent), "WaterPistolFire");
        feedback(kLight);
    }

    /// The beam goes on as long as the trigger is held; each shot only keeps it alive.
    void ghostBlaster() {
        // Looks for a beam that this agent already has, so that holding the trigger does not pile
        // up beams. Empty references in the list are skipped.
        Ref<Bullet> beam;
        for (const Ref<Bullet> other : gc->bulletList) {
            if (other && other->bulletType == bulletStatus::GhostBlaster && other->agent == Ref<Agent>(&agent)) {
                beam = other;
                break;
            }
        }
        if (beam) {
            // Setting the age back to zero is all that a further shot does to a beam that is
            // already there.
            beam->timeSinceLaunch = 0;
        } else {
            beam = gun.spawnBullet(bulletStatus::GhostBlaster, weapon, bulletNetID, specialAbility);
            gun.stopHoldAttack = false;
        }
        danger();
        gun.SetWeaponCooldown(0.05f, weapon);
        gun.SubtractBullets(1, weapon);
        noise();
        bump(10);
        // The beam is lent to bullet only while loopSounds runs, which needs its type for the
        // watch. Clearing it afterwards makes recoil return early, so the beam does not kick the
        // shooter.
        bullet = beam;
        loopSounds({"GhostGibberEnd", "GhostGibberFire", "GhostGibberLoop"});
        bullet = {};
        // Only the host sends this, and only for a shooter who is a local player in its own game.
        if (gc->serverPlayer && gc->multiplayerMode && isLocalPlayer(agent)) {
            agent.objectMult->RpcStartedFireGhostBlaster();
        }
    }

    // Leaves the work to UseItem. No bullet is spawned and SubtractBullets is not called, so
    // recoil has nothing to act on, though the pushing clip still plays.
    void oilContainer() const {
        weapon->UseItem();
        gun.SetWeaponCooldown(0.05f, weapon);
    }

    // Guns with steps of their own are tested by name before the table is searched. An unknown
    // name does nothing here, and Shoot goes on to afterShot all the same.
    void run() {
        const std::string& name = weapon->invItemName;
        if (name == "Taser") {
            taser();
        } else if (name == "WaterPistol") {
            waterPistol();
        } else if (name == "GhostBlaster") {
            ghostBlaster();
        } else if (name == "OilContainer") {
            oilContainer();
        } else if (const FiringRow* row = firingRow(name)) {
            runRow(*row);
        }
    }

    // Without traits a knockback of 30 kicks and one of 20 does not. KnockbackMore lets the 20
    // kick as well, and either KnockbackLess trait cancels the kick in both cases.
    void recoil() const {
        if (weapon->gunKnockback == 0 || !bullet) {
            return;
        }
        const Ref<StatusEffects> effects = agent.statusEffects;
        const bool strong = effects->hasTrait("KnockbackMore") || weapon->gunKnockback >= kHeavyRecoil;
        if (strong && !effects->hasTrait("KnockbackLess") && !effects->hasTrait("KnockbackLess2")) {
            // The angle is passed on without wrapping: a bullet at 90 gives 360.
            agent.movement->KnockBackBullet(bullet->tr->rotation() + 270, static_cast<float>(weapon->gunKnockback),
                                            true, {});
        }
    }

    // The first shot and the ones that follow before the clip has ended use different clips.
    // firstShotCompleted tells them apart; GunContainer::stopShootAnim clears it when a clip runs
    // out.
    void shootAnimation() const {
        const std::string& name = weapon->invItemName;
        std::string_view clip = "Gun-Shoot";
        if (name == "OilContainer") {
            clip = gun.firstShotCompleted ? "Item-Push-2" : "Item-Push";
        } else if (name == "WaterCannon") {
            clip = gun.firstShotCompleted ? "GunForward-2" : "GunForward-1";
        } else if (name == "LaserGun") {
            clip = "Gun-Shoot-Forward";
        }
        // HideGun switches this animator off, so it is enabled before a clip is played on it.
        gun.gunContainerAnim->setEnabled(true);
        gun.gunContainerAnim->play(clip, 0);
        gun.shootAnimPlaying = true;
    }

    void afterShot() const {
        recoil();
        shootAnimation();
        // A separate push of fixed strength that does not depend on the weapon's gunKnockback, so
        // it can come on top of recoil.
        if (agent.statusEffects->hasTrait("GunKnockback")) {
            agent.movement->KnockBack(gun.tr, kKnockbackTraitStrength, {});
        }
        if (isLocalPlayer(agent) && !weapon->Categories.contains("NotRealWeapons")) {
            gc->stats->AddToStat(Ref<Agent>(&agent), "GunsUsed", true);
        }
        // Must stay behind shootAnimation, which reads the old value; set earlier, the opening
        // clip would never be chosen.
        gun.firstShotCompleted = true;
    }
};

}  // namespace

// Serves both a player's own shots and the replay of shots from other peers, for which the last
// four arguments carry what was sent. It checks the weapon, settles the case of an empty one,
// shows the gun and runs the shot.
void Gun::Shoot(bool specialAbility, bool silenced, bool rubber, int bulletNetID, std::string bulletStatusEffect) {
    if (gc->testMe2 && agent->isPlayer == 0) {
        return;
    }
    const Shared<InvItem> weapon =
        specialAbility ? agent->inventory->equippedSpecialAbility : agent->inventory->equippedWeapon;
    if (!weapon || weapon->IsEmpty()) {
        return;
    }
    // ShowGun chooses sprites and arms only while the gun is hidden. Hiding it when going between
    // a special gun and an ordinary one makes ShowGun set it up anew.
    if (isSpecialGun(weapon->invItemName) != isSpecialGun(mostRecentGunUsed)) {
        HideGun();
    }
    // Filled by position, so the order must match Shot's fields. mostRecentGunUsed still names the
    // earlier gun here and is replaced only on the next statement.
    Shot shot{*this,
              *agent,
              weapon,
              specialAbility,
              silenced,
              rubber,
              bulletNetID,
              std::move(bulletStatusEffect),
              mostRecentGunUsed};
    mostRecentGunUsed = weapon->invItemName;

    // An empty weapon stops a local player, an agent without a player and one out of control.
    // Another peer's player passes through, because that shot has already been fired in the
    // player's own game.
    if (weapon->invItemCount <= 0) {
        if (isLocalPlayer(*agent)) {
            // A weapon that recharges stays in hand; any other makes the inventory choose a
            // replacement.
            if (weapon->rechargeAmountInverse == 0) {
                gc->audioHandler->Play(agent, "AmmoOut");
                agent->inventory->ChooseWeapon();
                logInfo("Out of Ammo");
            }
            firstShotCompleted = true;
            return;
        }
        if (agent->isPlayer == 0 || agent->outOfControl) {
            firstShotCompleted = true;
            return;
        }
    }
    // Shown before the shot runs, because the shot that empties a special ability hides the gun
    // again from within SubtractBullets.
    ShowGun(weapon);
    shot.run();
    shot.afterShot();
}

namespace {

/// Every peer replays another player's shot on its copy of that player, once for each shot the player's own game
/// fired, with a gun of the copy's own that never runs dry. The copy's record of that gun takes the round off, so that
/// it holds the rounds the player has; what becomes of an empty gun is the player's own game's to decide, and it tells
/// the others.
void takeReplayedRound(Agent& shooter, const InvItem& shotWith, int numBullets) {
    if (!gc->multiplayerMode || shooter.isPlayer == 0 || !shooter.inventory) {
        return;
    }
    Shared<InvItem> held;
    for (const Shared<InvItem>& item : shooter.inventory->InvItemList) {
        // Testing held first keeps the first matching item, so with two items of the same name
        // only one loses rounds.
        if (!held && item && !item->IsEmpty() && item->invItemName == shotWith.invItemName) {
            held = item;
        }
    }
    if (held) {
        // Stops at zero: 2 rounds less 3 leaves 0, not a negative count.
        held->invItemCount = std::max(0, held->invItemCount - numBullets);
    }
}

}  // namespace

// Takes the rounds off where the shooter is decided and handles the moment the weapon runs empty.
// Rechargeable items, unlimited ammunition and replayed shots each leave early.
void Gun::SubtractBullets(int numBullets, Shared<InvItem> myWeapon) {
    if (!myWeapon) {
        return;
    }
    // Such an item starts its recharge instead of losing a round, before any challenge or
    // ownership is considered.
    if (myWeapon->rechargeAmount >= 1) {
        agent->inventory->RechargeItem(myWeapon, true);
        return;
    }
    // The water pistol still runs dry under this challenge.
    const bool infinite = gc->hasChallenge("InfiniteAmmo") && myWeapon->invItemName != "WaterPistol";
    const bool infiniteNormal = gc->hasChallenge("InfiniteAmmoNormalWeapons") &&
                                !myWeapon->Categories.contains("NonStandardWeapons") &&
                                !myWeapon->Categories.contains("NonStandardWeapons2");
    // An agent without a player sprays for free as a firefighter; a player needs the super special
    // ability too.
    const bool firefighterHose = agent->firefighter && myWeapon->invItemName == "WaterCannon" &&
                                 (agent->isPlayer == 0 || agent->oma->superSpecialAbility());
    if (infinite || infiniteNormal || firefighterHose) {
        return;
    }
    const bool localPlayer = isLocalPlayer(*agent);
    // The count is settled by the shooter's own game for a local player and by the host for agents
    // without a player or out of control. On the host, a guest's player in control matches neither
    // and goes to takeReplayedRound.
    const bool serverNPC = gc->serverPlayer && (agent->isPlayer == 0 || agent->outOfControl) && !localPlayer;
    if (!localPlayer && !serverNPC) {
        takeReplayedRound(*agent, *myWeapon, numBullets);
        return;
    }
    myWeapon->invItemCount -= numBullets;
    if (localPlayer && mainGUI && mainGUI->invInterface) {
        mainGUI->invInterface->DirtySlots();
    }
    if (myWeapon->invItemCount > 0) {
        return;
    }

    // Everything from here on happens only when the weapon has just run empty. Dropping both holds
    // ends rapid fire, so a held button does not carry on with the next weapon.
    holdingAttack = false;
    holdingAttackSpecial = false;
    if (myWeapon->rechargeAmountInverse == 0) {
        gc->spawnerMain->SpawnStatusText(agent, "OutOfAmmo", myWeapon->invItemName, {.textDB = "Item"});
        // A guest shows the text in its own game and also passes it on through the agent's network
        // object.
        if (!gc->serverPlayer && agent->isPlayer > 0 && agent->objectMultPlayfield) {
            agent->objectMultPlayfield->SpawnStatusText("OutOfAmmo", myWeapon->invItemName, "Item", 0, "", "");
        }
    }
    // An emptied ability is only hidden, while an emptied weapon in hand is normally replaced.
    if (myWeapon == agent->inventory->equippedSpecialAbility) {
        if (myWeapon->rechargeAmountInverse == 0) {
            gc->audioHandler->Play(agent, "AmmoOut");
        } else if (myWeapon->invItemName == "LaserGun") {
            gc->audioHandler->Play(agent, "AmmoOutLaserGun");
        }
        HideGun();
    } else {
        gc->audioHandler->Play(agent, "AmmoOut");
        const Ref<Water> water = agent->swimWater;
        // Water counts as loaded when it holds either kind of contents.
        const bool loadedWater = water && (!water->syringeContents.empty() || !water->effectContents.empty());
        // A local player under loaded water keeps the empty water pistol in hand instead of
        // changing to another weapon.
        const bool keepPistol =
            localPlayer && myWeapon->invItemName == "WaterPistol" && agent->underWater() && loadedWater;
        if (!keepPistol) {
            agent->inventory->ChooseWeapon();
        }
    }
    agent->inventory->SpecificWeaponsOut(myWeapon);
    if (gc->levelType == "Tutorial") {
        gc->tutorial->OutOfBullets();
    }
}

}  // namespace gorvanth
