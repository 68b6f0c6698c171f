// The one damage formula: what a hit by an agent, bullet, swing, explosion, fire, hazard or item does to this thing,
// with what the hit leaves behind (death record, wear, hate, enforcer alerts, end-of-frame pellets).
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/consts.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "weapons/bullet.h"
#include "weapons/explosion.h"
#include "weapons/fire.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Doubles as a marker: sleepKillOrBackstab reads an amount equal to this as already settled and
// does not multiply it. Later stages may still scale it down, and finalAmount cuts anything above
// it back to it.
constexpr float kHighestDamage = 200;
/// What a giant, or a wall-breaking trait, does to a world object.
constexpr int kSmashed = 99;
constexpr float kFollowerReach = Consts::partyBenefitDistance;
constexpr int kCountedFollowers = 3;
// Distance behind the target, along its local negative x axis, at which a wall rules out a
// backstab.
constexpr float kBackstabCheck = 0.64F;
constexpr float kPrisonNoiseShift = 0.16F;
// Returned in place of a real noise position for prison things whose noise must not be placed
// where they stand.
const Vec3 kUnheard{5000, 5000, 5000};

bool trait(Ref<Agent> agent, std::string_view name) {
    return agent->statusEffects->hasTrait(name);
}

bool effect(Ref<Agent> agent, std::string_view name) {
    return agent->statusEffects->hasStatusEffect(name);
}

bool superSpecial(Ref<Agent> agent) {
    return agent->oma->superSpecialAbility();
}

float spriteScale(Ref<Agent> agent) {
    return agent->agentSpriteTransform->localScale().x;
}

std::string agentType(Ref<Agent> agent) {
    return agent->agentName();
}

/// Whether the target would notice that agent attacking it.
bool sees(Ref<Agent> target, Ref<Agent> other, const PlayfieldObject& thing) {
    // Needs both a line of sight and closeness. The range is the other agent's LOSRange divided by
    // the hit thing's hardToSeeFromDistance, so a range of 10 and a divisor of 2 leave 5.
    return target->movement->HasLOSAgent360(other) &&
           distance(target->tr->position().xy(), other->tr->position().xy()) <=
               other->LOSRange / thing.hardToSeeFromDistance;
}

/// The working values of one hit.
struct Hit {
    PlayfieldObject& thing;
    Ref<PlayfieldObject> damager;
    FindDamageOptions options;

    // At most one of the two targets is set, by classify. With the generic option both stay empty,
    // which switches off each rule that asks for an agent or an object target.
    Ref<Agent> targetAgent;
    Ref<ObjectReal> targetObject;
    // Stays a float through all the stages and is turned into a whole number once, in finalAmount,
    // so small factors are not lost on the way.
    float amount = 0;
    std::string kind;
    Ref<Agent> attacker;
    // Must agree with whether attacker is set, because later stages dereference attacker on the
    // strength of this flag alone. A source that changes attacker has to settle this afterwards.
    bool attackerPresent = false;
    // Cleared when an explosion, a fire or an owned item hurts an agent that could not see who was
    // behind it. The target then gains no hate and no attack cooldown from the hit.
    bool noticed = true;
    // False for player against player outside pvp. It does not zero the amount; it skips melee
    // wear, the attacker's bonuses and the target's armour wear.
    bool attackAllowed = true;
    bool remoteAttacker = false;
    bool deferred = false;
    bool ghostBlaster = false;
    // The forced flags are needed besides the amount itself: finalAmount raises an ordinary zero
    // to 1, and later factors would change a plain 1. If both were set, zero would win.
    bool forcedZero = false;
    bool forcedOne = false;

    bool agentTarget() const { return static_cast<bool>(targetAgent); }
    bool records() const { return agentTarget() && !targetAgent->dead() && !options.testOnly; }
    bool live() const { return !options.testOnly; }

    // Written before anyone knows whether the hit kills, so each live hit overwrites the last.
    // Once the target is dead the record freezes, which leaves the hit that killed it on file.
    void recordDeath(std::string method, std::string killer) {
        if (records()) {
            targetAgent->deathMethod = std::move(method);
            targetAgent->deathKiller = std::move(killer);
        }
    }

    /// Also names the item and the object that did it.
    void recordDeath(std::string method, std::string killer, std::string item, std::string object) {
        if (records()) {
            targetAgent->deathMethodItem = std::move(item);
            targetAgent->deathMethodObject = std::move(object);
            recordDeath(std::move(method), std::move(killer));
        }
    }

    /// "Nature" without an attacker; an object agent's name is left as it was.
    std::string killerName() const {
        // For an object agent the target's present deathKiller is handed back, so the recordDeath
        // that follows writes the same name again. Without an agent target there is no such field
        // to read, and the attacker's own name is used.
        if (!attacker) {
            return "Nature";
        }
        return attacker->objectAgent && targetAgent ? targetAgent->deathKiller : agentType(attacker);
    }

    // Has to run before any of the from methods, since they choose amounts and write death records
    // according to which target is set.
    void classify() {
        if (!options.generic) {
            if (thing.isAgent) {
                targetAgent = thing.playfieldObjectAgent;
            } else if (thing.isObjectReal) {
                targetObject = thing.playfieldObjectReal;
            }
        }
    }

    void fromAgent(Ref<Agent> toucher);
    void fromBullet(Ref<Bullet> bullet);
    void fromMelee(Ref<Melee> melee);
    void fromExplosion(Ref<Explosion> explosion);
    void fromFire(Ref<Fire> fire);
    void fromHazard(Ref<ObjectReal> hazard);
    void fromItem(Ref<Item> item);
    void retargetBouncy();
    void settleAttacker();

    void meleeStrength();
    void meleeWear();
    void sleepKillOrBackstab();
    void kindRules();
    void sideEffects();
    void defences();
    void attackerBonuses();
    void armourWear();
    void targetFollowers();
    void wallBreakers();
    int finalAmount() const;
    int consequences(int result);
};

// The touch cases are ranked: Giant beats ElectroTouch, which beats a charge, which beats plain
// contact. Only the first match sets the amount, and the stomp check at the end may replace it.
void Hit::fromAgent(Ref<Agent> toucher) {
    attacker = toucher;
    attackerPresent = true;
    kind = "TouchDamage";
    if (effect(toucher, "Giant")) {
        amount = 30;
    } else if (effect(toucher, "ElectroTouch")) {
        amount = 15;
        if (agentTarget()) {
            const Shared<TileData> tile = gc->tileInfo->GetTileData(thing.tr->position().xy());
            const bool inWater = targetAgent->underWater();
            const bool onSpill = !inWater && tile && tile->spillWater;
            // Being under water wins over standing on a spill, so the two never add up: 45 in
            // water, 22.5 on a spill, 15 when dry. Targets that are not agents keep 15.
            amount = inWater ? 45 : (onSpill ? 22.5F : 15);
            recordDeath("ElectroTouch", agentType(toucher));
            if ((inWater || onSpill) && toucher->localPlayer && toucher->isPlayer != 0) {
                gc->unlocks->DoUnlock("ElectrocuteInWater", "Extra");
            }
        }
    } else if (toucher->chargingForward) {
        if (agentTarget()) {
            amount = superSpecial(toucher) || trait(toucher, "ChargeMorePowerful") ? 20 : 10;
            recordDeath("Charge", agentType(toucher));
        } else {
            amount = 30;
        }
    } else {
        // An agent that is its own toucher while tripped takes 5; other plain contact costs 30.
        amount = toucher == targetAgent && targetAgent->Tripped() ? 5 : 30;
    }
    // Comes last because it overrides both the amount and the death record of whichever touch case
    // matched. A toucher that is shrunk too does not stomp.
    if (agentTarget() && targetAgent->shrunk && !toucher->shrunk) {
        amount = kHighestDamage;
        recordDeath("Stomping", agentType(toucher));
    }
}

/// A bouncing agent that another agent knocked away is hurt on that agent's account.
void Hit::retargetBouncy() {
    if (agentTarget() && targetAgent->bouncy && targetAgent->knockedByObject &&
        targetAgent->knockedByObject->playfieldObjectType == "Agent" && targetAgent->lastHitByAgent) {
        // The blame goes to the last agent that hit the target, not to knockedByObject itself.
        // attackerPresent is left alone here, so a caller that may have had no attacker must set
        // it afterwards.
        attacker = targetAgent->lastHitByAgent;
    }
}

void Hit::fromBullet(Ref<Bullet> bullet) {
    const Ref<Agent> shooter = bullet->agent;
    amount = static_cast<float>(bullet->damage);
    kind = oneOf(bullet->bulletType, {bulletStatus::Fire, bulletStatus::Fireball}) ? "Fire" : "Bullet";
    if (shooter && !shooter->objectAgent) {
        // The accuracy sum becomes a factor around 1: a sum of 0 gives 0.6, 2 gives 1.0 and 4
        // gives 1.4, so a 10 damage bullet at 4 does 14.
        amount *= static_cast<float>(shooter->accuracyStatMod + bullet->moreAccuracy) / 5 + 0.6F;
        const float scale = spriteScale(shooter);
        // Shots scale with the shooter's sprite, except in this narrow band: a shooter at 0.66
        // keeps full damage, while one at 0.5 does half. The band is a range because the scale is
        // a float and may not compare equal.
        if (!(scale > 0.65F && scale < 0.67F)) {
            amount *= scale;
        }
    }
    attacker = shooter;
    attackerPresent = static_cast<bool>(shooter);
    // Fire shot by an object agent may be charged to whoever knocked the target into it. The death
    // record below still goes by the shooter, so it reads "Nature" in that case.
    if (shooter && shooter->objectAgent && bullet->bulletType == bulletStatus::Fire) {
        retargetBouncy();
    }
    const std::string& weapon = bullet->cameFromWeapon;
    if (!shooter) {
        const bool water = oneOf(bullet->bulletType, {bulletStatus::Water, bulletStatus::Water2});
        const std::string method = water ? weapon : bullet->objectName();
        recordDeath(method, "Nature", weapon, method);
    } else {
        recordDeath(weapon, shooter->objectAgent ? "Nature" : agentType(shooter), weapon, weapon);
    }
    if (bullet->bulletType == bulletStatus::Shotgun) {
        // A pellet may join the end-of-frame total only if nothing is pending or the pending hit
        // is a shotgun pellet as well. With another kind pending, the pellet's damage is returned
        // at once.
        const Ref<PlayfieldObject> pending = thing.tickEndObject;
        deferred = !pending || pending->bulletType == bulletStatus::Shotgun;
    }
    ghostBlaster = bullet->bulletType == bulletStatus::GhostBlaster;
}

void Hit::fromMelee(Ref<Melee> melee) {
    attacker = melee->agent;
    attackerPresent = true;
    kind = "Melee";
    // A swing whose item is missing or is no melee weapon counts as a punch, so the damage and the
    // recorded weapon come from the attacker's fist.
    const Shared<InvItem> weapon = melee->invItem && melee->invItem->weaponCode == weaponType::WeaponMelee
                                       ? melee->invItem
                                       : attacker->inventory->fist;
    // Strength adds a third of the weapon's damage per point: weapon damage 10 at strength 3 and
    // scale 1 gives 20. The sprite scale then multiplies the whole.
    amount = spriteScale(attacker) *
             ((static_cast<float>(attacker->strengthStatMod) / 3 + 1) * static_cast<float>(weapon->meleeDamage));
    recordDeath(weapon->invItemName, agentType(attacker), weapon->invItemName, weapon->invItemName);
}

void Hit::fromExplosion(Ref<Explosion> explosion) {
    amount = static_cast<float>(explosion->damage);
    kind = "Explosion";
    attacker = explosion->agent;
    attackerPresent = static_cast<bool>(attacker);
    if (agentTarget() && attacker) {
        const Ref<Bullet> firework =
            explosion->sourceObject ? explosion->sourceObject->playfieldObjectBullet : Ref<Bullet>();
        const bool fromItem = explosion->realSource && explosion->realSource->isItem;
        const bool fromFirework = firework && firework->cameFromWeapon == "Fireworks";
        // Only blasts from items and fireworks can go unnoticed. For other explosions noticed
        // stays true even when the target has no view of the attacker.
        if ((fromItem || fromFirework) && !sees(targetAgent, attacker, thing)) {
            noticed = false;
        }
    }
    // An object agent's blast is recorded as "Self" too, not under that agent's name.
    const bool self = attacker && (attacker == targetAgent || attacker->objectAgent);
    recordDeath("Explosion", !attacker ? "Nature" : (self ? "Self" : agentType(attacker)));
}

void Hit::fromFire(Ref<Fire> fire) {
    amount = static_cast<float>(fire->damage);
    kind = "Fire";
    attacker = fire->agent;
    attackerPresent = static_cast<bool>(attacker);
    if (agentTarget() && attacker) {
        noticed = sees(targetAgent, attacker, thing);
    }
    recordDeath("Fire", killerName());
}

void Hit::fromHazard(Ref<ObjectReal> hazard) {
    // Objects take a flat 30 from a hazard whatever its own damage is; other things take the
    // hazard's figure.
    amount = targetObject ? 30 : static_cast<float>(hazard->hazardDamage());
    kind = "Hazard";
    // The only way a hazard gets an attacker. It must come before attackerPresent and the death
    // record, since both depend on the outcome.
    retargetBouncy();
    attackerPresent = static_cast<bool>(attacker);
    const std::string& name = hazard->objectName();
    recordDeath(name, killerName(), name, name);
}

void Hit::fromItem(Ref<Item> item) {
    const InvItem& record = *item->invItem;
    // A hitCauser is blamed first and the hit counts as noticed. An owner is the fallback, and an
    // agent target notices the hit only if it can see that owner.
    const auto blameHolder = [&] {
        if (item->hitCauser) {
            attacker = item->hitCauser;
        } else if (item->owner) {
            attacker = item->owner;
            noticed = !agentTarget() || sees(targetAgent, attacker, thing);
        }
    };
    // One of three damages applies: otherDamage while the item is in that mode, else touchDamage
    // against agents, else throwDamage. The first leaves kind empty, so no rule in kindRules
    // touches it.
    if (record.otherDamage > 0 && item->otherDamageMode) {
        amount = static_cast<float>(record.otherDamage);
        blameHolder();
    } else if (record.touchDamage > 0 && thing.playfieldObjectType == "Agent") {
        amount = static_cast<float>(record.touchDamage);
        blameHolder();
        kind = item->thrower ? "Throw" : "";
    } else {
        amount = static_cast<float>(record.throwDamage);
        kind = "Throw";
        if (item->thrower && record.throwDamage != 0) {
            attacker = item->thrower;
            // This doubling comes on top of the one in kindRules. A TossItem with throwDamage 5
            // from a GoodThrower becomes 10 here and 20 there, while superSpecial without the
            // trait stops at 10.
            if (record.invItemName == "TossItem" && (superSpecial(attacker) || trait(attacker, "GoodThrower"))) {
                amount *= 2;
            }
        }
    }
    // A throw worth 0 damage has not named its thrower above. Naming it here, and making the kind
    // "Throw", lets kindRules give the hit its KillerThrower amount.
    if (!attacker && item->thrower && trait(item->thrower, "KillerThrower")) {
        attacker = item->thrower;
        kind = "Throw";
    }
    attackerPresent = static_cast<bool>(attacker);
    const std::string& name = record.invItemName;
    recordDeath(name, killerName(), name, name);
}

void Hit::settleAttacker() {
    if (!attackerPresent) {
        return;
    }
    // A player who is not local counts as remote; meleeWear then leaves that player's gear alone,
    // and a failed backstab does not end their camouflage.
    remoteAttacker = attacker->isPlayer != 0 && !attacker->localPlayer;
    // Also true when a player hurts themselves, since attacker and target are then both players.
    if (agentTarget() && targetAgent->isPlayer != 0 && attacker->isPlayer != 0 && !gc->pvp) {
        attackAllowed = false;
    }
}

void Hit::meleeStrength() {
    // These traits multiply together: Strength with Weak gives 1.5 x 0.5 = 0.75 of the damage.
    for (const auto& [name, factor] :
         {std::pair{"Strength", 1.5F}, {"StrengthSmall", 1.25F}, {"Weak", 0.5F}, {"Withdrawal", 0.75F}}) {
        if (trait(attacker, name)) {
            amount *= factor;
        }
    }
    if (attacker->melee->specialLunge) {
        amount *= agentType(attacker) == "WerewolfB" ? 1.3F : 2;
    }
    const Shared<InvItem> held = attacker->inventory->equippedWeapon;
    // Someone holding a projectile weapon gets the fist bonus as well, because fromMelee makes
    // their swing a punch. StrongFists2 replaces StrongFists instead of adding to it.
    if (held && (held->invItemName == "Fist" || held->itemType == "WeaponProjectile")) {
        if (trait(attacker, "StrongFists2")) {
            amount *= 1.8F;
        } else if (trait(attacker, "StrongFists")) {
            amount *= 1.4F;
        }
    }
    // Tests thing.isAgent and not agentTarget, so the rule also holds under the generic option.
    // Objects can still be damaged. Setting amount here as well keeps the wear worked out next in
    // step with the forced result.
    if (trait(attacker, "CantAttack") && thing.isAgent) {
        forcedZero = true;
        amount = 0;
    } else if (trait(attacker, "AttacksOneDamage") && thing.isAgent) {
        forcedOne = true;
        amount = 1;
    }
}

// Runs before sleepKillOrBackstab so that a backstab's multiplier does not wear the gear: a swing
// of 10 that ends as 100 wears for 10. Weapon wear divides the sprite scale back out, so size
// costs nothing extra.
void Hit::meleeWear() {
    if (remoteAttacker || !attackAllowed || !live() || !agentTarget()) {
        return;
    }
    if (targetAgent->dead() || targetAgent->mechEmpty || targetAgent->butlerBot) {
        return;
    }
    const InvDatabase& gear = *attacker->inventory;
    // Half the damage, held to 12: a swing of 10 costs 5 and one of 40 costs 12 instead of 20. A
    // body piece and a head piece each pay this in full.
    const int armourWear = clamp(toInt(amount * 0.5F), 0, 12);
    if (gear.equippedArmor && gear.equippedArmor->armorDepletionType == "MeleeAttack") {
        attacker->inventory->DepleteArmor("Normal", armourWear);
    }
    if (gear.equippedArmorHead && gear.equippedArmorHead->armorDepletionType == "MeleeAttack") {
        attacker->inventory->DepleteArmor("Head", armourWear);
    }
    // The weapon of this swing wears, which need not be the one in hand: a special ability swings its own.
    attacker->inventory->DepleteMelee(clamp(toInt(amount / spriteScale(attacker)), 0, 15),
                                      damager->playfieldObjectMelee->invItem);
}

void Hit::sleepKillOrBackstab() {
    Melee& melee = *attacker->melee;
    if ((trait(attacker, "SleepKiller") || trait(attacker, "Backstabber")) && targetAgent->sleeping()) {
        targetAgent->agentHitboxScript->wholeBodyMode = 0;
        melee.successfullySleepKilled = true;
        if (trait(attacker, "Backstabber")) {
            targetAgent->statusEffects->CreateBuffText("Backstab");
        }
        // Returns at once, so a sleeping kill is not doubled as a backstab and does not end
        // camouflage. The defences still apply to it later.
        amount = kHighestDamage;
        return;
    }
    const goalType goal = targetAgent->mostRecentGoalCode;
    const bool unwary = !oneOf(goal, {goalType::Battle, goalType::Flee}) || targetAgent->frozen;
    // mustDoBackstab waives the trait, the goal and the line-of-sight tests that the sneaky case
    // needs. The wall test below holds for both.
    const bool forced = amount != kHighestDamage && melee.mustDoBackstab && !targetAgent->dead();
    const bool sneaky = trait(attacker, "Backstabber") && unwary &&
                        !targetAgent->movement->HasLOSObjectBehind(attacker) && amount != kHighestDamage &&
                        !targetAgent->sleeping() && !targetAgent->dead();
    if (forced || sneaky) {
        // A wall right behind the target leaves no room for the attacker there. The swing then
        // keeps its normal damage, and the early return leaves camouflage in place.
        const Vec3 behind = targetAgent->tr->toWorld({-kBackstabCheck, 0, 0});
        if (!physics::overlapPoint(behind.xy(), LayerMask::of(Layer::Wall), 1).empty()) {
            return;
        }
        targetAgent->statusEffects->CreateBuffText("Backstab");
        const bool camouflaged = effect(attacker, "InvisibleLimited") ||
                                 (effect(attacker, "Invisible") && attacker->specialAbility == "InvisibleLimitedItem");
        if (camouflaged) {
            melee.successfullyBackstabbed = true;
            gc->OwnCheck(targetAgent, attacker->node(), "Normal", 0);
            // A camouflaged backstab turns 10 damage into 100, an ordinary one into 20.
            amount *= 10;
        } else {
            amount *= 2;
        }
        return;
    }
    // Reached by a swing at an agent that was neither a sleep kill nor a backstab. It costs a
    // local attacker the camouflage unless superSpecial or the trait protects it.
    if (effect(attacker, "InvisibleLimited") && !remoteAttacker && !targetAgent->dead() && !superSpecial(attacker) &&
        !trait(attacker, "FailedAttacksDontEndCamouflage")) {
        attacker->statusEffects->RemoveInvisibleLimited();
    }
}

void Hit::kindRules() {
    // The order matters: strength settles the swing, wear is charged on that figure, and only then
    // may a backstab multiply it. Touch, explosion and hazard hits have no rules in this method.
    if (kind == "Melee") {
        meleeStrength();
        meleeWear();
        if (agentTarget()) {
            sleepKillOrBackstab();
        }
    } else if (kind == "Bullet" && agentTarget() && !ghostBlaster) {
        // The first two resistances stack, and one of the two Trait forms may join them. With
        // ResistBullets and ResistBulletsSmall a 36 damage bullet falls to 24 and then to 20.
        if (trait(targetAgent, "ResistBullets")) {
            amount /= 1.5F;
        }
        if (trait(targetAgent, "ResistBulletsSmall")) {
            amount /= 1.2F;
        }
        if (trait(targetAgent, "ResistBulletsTrait2")) {
            amount *= 0.5F;
        } else if (trait(targetAgent, "ResistBulletsTrait")) {
            amount /= 1.5F;
        }
    } else if (kind == "Fire" && agentTarget()) {
        if (trait(targetAgent, "ResistFire")) {
            amount /= 1.5F;
        }
        // Needs the forced flag, since a plain zero would come out of finalAmount as 1.
        const bool fireproof = (superSpecial(targetAgent) && agentType(targetAgent) == "Firefighter") ||
                               trait(targetAgent, "FireproofSkin2");
        if (fireproof) {
            forcedZero = true;
            amount = 0;
        } else if (trait(targetAgent, "FireproofSkin")) {
            amount /= 1.5F;
        }
    } else if (kind == "Throw") {
        if (attackerPresent && trait(attacker, "GoodThrower")) {
            amount *= 2;
        }
        const Ref<Item> item = damager->playfieldObjectItem;
        // These amounts replace what was worked out above, doubling included, and need throwerReal
        // to be the same agent as thrower.
        if (agentTarget() && attacker && item && trait(attacker, "KillerThrower") &&
            item->throwerReal == item->thrower) {
            if (targetAgent == item->thrower) {
                amount = 20;
            } else {
                // A target with 100 or more health loses 100, so one with 250 can survive; a
                // weaker one takes the full 200. Defences may still lower either.
                amount = targetAgent->health >= 100 ? 100 : kHighestDamage;
            }
        }
    }
}

void Hit::sideEffects() {
    if (!agentTarget() || !attackerPresent || !live()) {
        return;
    }
    if (trait(attacker, "BloodyMess")) {
        targetAgent->bloodyMessed = true;
    }
    // Only an attacker who is a ghost, or invisible without being hidden, goes on to raise danger
    // and draw in followers from here.
    if (!((attacker->invisible && !attacker->oma->hidden()) || attacker->ghost)) {
        return;
    }
    gc->spawnerMain->SpawnDanger(attacker, "Targeted", "Spooked", targetAgent);
    const relStatus toTarget = attacker->relationships->GetRelCode(targetAgent);
    if (oneOf(toTarget, {relStatus::Aligned, relStatus::Loyal})) {
        return;
    }
    // A follower aligned with the target turns on the attacker, and is let go, only if it was
    // loyal to that attacker. One loyal to the target stays out, and the others start to hate the
    // target.
    for (const Ref<Agent> follower : gc->agentList) {
        if (follower->employer != attacker) {
            continue;
        }
        const relStatus relation = follower->relationships->GetRelCode(targetAgent);
        if (relation == relStatus::Aligned) {
            if (follower->relationships->GetRelCode(attacker) == relStatus::Loyal) {
                follower->relationships->SetRelHate(attacker, Consts::defaultHate);
                attacker->agentInteractions->LetGo(follower, attacker);
            }
        } else if (relation != relStatus::Loyal) {
            follower->relationships->SetRelHate(targetAgent, Consts::defaultHate);
        }
    }
}

void Hit::defences() {
    if (!agentTarget()) {
        return;
    }
    const Ref<Agent> target = targetAgent;
    // Traits that are present all apply, one after another. The last column tells whether the
    // factor divides or multiplies: 30 damage against NumbToPain and ResistDamageLarge goes 30 / 3
    // = 10, then 10 x 0.5 = 5.
    const struct {
        const char* name;
        float factor;
        bool divides;
    } kDefences[] = {
        {"NumbToPain", 3, true},
        {"ResistDamageSmall", 1.25F, true},
        {"ResistDamageMed", 1.5F, true},
        {"ResistDamageLarge", 0.5F, false},
        {"Giant", 3, true},
        {"Shrunk", 3, false},
        {"Diminutive", 1.5F, false},
    };
    for (const auto& [name, factor, divides] : kDefences) {
        if (trait(target, name)) {
            amount = divides ? amount / factor : amount * factor;
        }
    }
    if (target->frozen) {
        amount *= 2;
    }
    const auto shellUp = [](Ref<Agent> agent) {
        return agent->specialAbility == "ProtectiveShell" && agent->objectMult->chargingSpecialLunge;
    };
    if (shellUp(target)) {
        amount *= 0.125F;
    }
    // The employer's shell covers its followers and stacks with the target's own: with both up, 64
    // damage drops to 8 and then to 1.
    if (target->hasEmployer && target->employer && shellUp(target->employer)) {
        amount *= 0.125F;
    }
    if (target->oma->mindControlled() && target->mindControlAgent) {
        const Ref<Agent> controller = target->mindControlAgent;
        if (trait(controller, "MindControlledResistDamage") ||
            (superSpecial(controller) && agentType(controller) == "Alien")) {
            amount /= 1.5F;
        }
    }
}

// Counts the leader's followers close to the second agent, which is the target when damage is
// raised and the leader itself when damage is lowered. Stops at three unless the NoLimits
// challenge is on.
int countedFollowers(Ref<Agent> leader, Ref<Agent> near) {
    int count = 0;
    const bool unlimited = gc->hasChallenge("NoLimits");
    for (const Ref<Agent> follower : gc->agentList) {
        if (!unlimited && count >= kCountedFollowers) {
            break;
        }
        if (follower->hasEmployer && follower->employer == leader &&
            distance(follower->tr->position().xy(), near->tr->position().xy()) < kFollowerReach) {
            ++count;
        }
    }
    return count;
}

void Hit::attackerBonuses() {
    if (!agentTarget() || !attackerPresent || !attackAllowed || attacker->dead()) {
        return;
    }
    const bool other = attacker->agentID != targetAgent->agentID;
    int limit = 0;
    // The low-health bonus is not given for self-inflicted hits. The first trait is tested first,
    // so an attacker with both gets the quarter limit, not the half.
    if (trait(attacker, "MoreDamageWhenHealthLow") && other) {
        limit = toInt(0.25F * attacker->healthMax);
    } else if (trait(attacker, "MoreDamageWhenHealthLow2") && other) {
        limit = toInt(0.5F * attacker->healthMax);
    }
    // The bonus grows as health falls below the limit. With 100 maximum health the limit is 25; at
    // 10 health, 10 damage gains 10 x 0.6 x 1.5 = 9. The test for a positive limit also guards the
    // division.
    if (limit > 0 && attacker->health <= static_cast<float>(limit)) {
        amount += amount * (1 - attacker->health / static_cast<float>(limit)) * 1.5F;
    }
    // Test runs skip the luck rolls, so their answer does not include a critical hit and does not
    // slow the target.
    if (live() && attacker != targetAgent) {
        const int critChance = attacker->DetermineLuck(attacker->critChance, "CritChance", false);
        if (rng::range(0, 100) < critChance && !(gc->levelType == "Tutorial" && kind == "Explosion")) {
            amount *= 2;
            targetAgent->critted = true;
        }
        const int slowBase =
            trait(attacker, "ChanceToSlowEnemies2") ? 20 : (trait(attacker, "ChanceToSlowEnemies") ? 8 : 0);
        if (slowBase > 0 && gc->percentChance(attacker->DetermineLuck(slowBase, "ChanceToSlowEnemies", false))) {
            targetAgent->statusEffects->AddStatusEffect("Slow");
        }
    }
    const bool moreFollowers2 = trait(attacker, "MoreFollowersCauseMoreDamage2");
    if (moreFollowers2 || trait(attacker, "MoreFollowersCauseMoreDamage")) {
        // Taken once from the amount before any follower is added, so the bonus is linear: 10
        // damage at 0.2 with three followers becomes 16.
        const float each = amount * (moreFollowers2 ? 0.4F : 0.2F);
        amount += each * static_cast<float>(countedFollowers(attacker, targetAgent));
    }
    if (attacker->oma->mindControlled() && attacker->mindControlAgent) {
        const Ref<Agent> controller = attacker->mindControlAgent;
        if (trait(controller, "MindControlledDamageMore") ||
            (superSpecial(controller) && agentType(controller) == "Alien")) {
            amount *= 1.5F;
        }
    }
}

// An empty piece does not wear. The "MeleeAttack" type is not matched here because it wears when
// its wearer swings, which meleeWear handles.
bool wearsFrom(const Shared<InvItem>& piece, std::string_view kind) {
    if (!piece || piece->IsEmpty()) {
        return false;
    }
    const std::string& type = piece->armorDepletionType;
    return oneOf(type, {"Everything", "FireAndEverything"}) || (type == "Bullet" && kind == "Bullet") ||
           (type == "Fire" && kind == "Fire");
}

void Hit::armourWear() {
    if (!agentTarget() || !attackAllowed || !live()) {
        return;
    }
    InvDatabase& gear = *targetAgent->inventory;
    const bool body = wearsFrom(gear.equippedArmor, kind);
    const bool head = wearsFrom(gear.equippedArmorHead, kind);
    const int pieces = (body ? 1 : 0) + (head ? 1 : 0);
    if (pieces == 0) {
        return;
    }
    // The wear is shared, not charged twice: a hit of 6 or more costs one piece 12, or two pieces
    // 6 each. Whole-number division drops the remainder, and the check above keeps pieces from
    // being zero.
    const int wear = clamp(toInt(2 * amount), 0, 12) / pieces;
    if (body) {
        gear.DepleteArmor("Normal", wear);
    }
    if (head) {
        gear.DepleteArmor("Head", wear);
    }
}

void Hit::targetFollowers() {
    if (!agentTarget()) {
        return;
    }
    const bool fewer2 = trait(targetAgent, "MoreFollowersLessDamageToPlayer2");
    if (fewer2 || trait(targetAgent, "MoreFollowersLessDamageToPlayer")) {
        const int followers = countedFollowers(targetAgent, targetAgent);
        // Each follower divides what the previous one left, so the effect compounds: 14.4 damage
        // with two followers at 1.2 falls to 12 and then to 10.
        for (int index = 0; index < followers; ++index) {
            amount /= fewer2 ? 1.4F : 1.2F;
        }
    }
    if (noticed && live()) {
        targetAgent->attackCooldown = 2;
    }
}

// Assigns the amount instead of scaling it, so it runs after all the multipliers. The second trait
// covers bars and barbed wire, the first barbed wire only, and any hit with an attacker qualifies,
// not just a swing.
void Hit::wallBreakers() {
    if (!targetObject || !attackerPresent) {
        return;
    }
    const std::string& name = targetObject->objectName();
    if (!oneOf(name, {"Bars", "BarbedWire"})) {
        return;
    }
    if (trait(attacker, "MeleeDestroysWalls2")) {
        amount = kSmashed;
    } else if (trait(attacker, "MeleeDestroysWalls") && name == "BarbedWire") {
        amount = kSmashed;
    }
}

int Hit::finalAmount() const {
    const float capped = std::min(amount, kHighestDamage);
    // A thrown item that does no damage is let through as 0. Other hits, however weakened, are
    // raised to at least 1 below unless zero is forced.
    const bool harmlessThrow = damager->isItem && kind == "Throw" && capped == 0;
    if (forcedZero || harmlessThrow) {
        return 0;
    }
    if (forcedOne) {
        return 1;
    }
    return clamp(toInt(capped), 1, 1000);
}

void angerTarget(Hit& hit, int result) {
    const Ref<Agent> target = hit.targetAgent;
    const Ref<Agent> attacker = hit.attacker;
    // Hate is only added when the target will outlive this hit; otherwise a noticed hit is just
    // marked on it.
    if (target->health > static_cast<float>(result)) {
        const Shared<Relationship> record = target->relationships->GetRelationship(attacker);
        const bool sawHiding = record && record->sawBecomeHidden;
        // Read before AddRelHate so that PotentialAlignmentCheck below gets the relation as it
        // stood before this hit.
        const relStatus code = record ? record->relTypeCode : relStatus::Neutral;
        // An invisible attacker earns no hate unless the target saw it become hidden.
        if (hit.noticed && (sawHiding || !attacker->invisible)) {
            const Ref<Explosion> explosion = hit.damager->playfieldObjectExplosion;
            // A remote player's swing or bullet adds no hate here, but their items and explosions
            // do, as does any attacker with CantAttack.
            const bool provoking = attacker->isPlayer == 0 || attacker->localPlayer || hit.damager->isItem ||
                                   hit.damager->isExplosion || trait(attacker, "CantAttack");
            const bool calmBlast = explosion && explosion->noAngerOnHit;
            if (provoking && !calmBlast && !target->mechEmpty) {
                // Raised only for the length of the AddRelHate call, so it must be lowered
                // straight after. The hate added follows the damage but stays between 5 and 200.
                target->justHitByAgent3 = true;
                target->relationships->AddRelHate(attacker, clamp(result, 5, 200));
                target->justHitByAgent3 = false;
            }
            target->relationships->PotentialAlignmentCheck(code);
            target->SetJustHitByAgent(attacker);
        } else if (hit.noticed) {
            target->SetJustHitByAgent(attacker);
        }
    } else if (hit.noticed) {
        target->SetJustHitByAgent(attacker);
    }
}

void alertEnforcers(const Hit& hit) {
    const Ref<Agent> target = hit.targetAgent;
    const Ref<Agent> attacker = hit.attacker;
    if (attacker->killerRobot || target->killerRobot) {
        return;
    }
    const Ref<Explosion> explosion = hit.damager->playfieldObjectExplosion;
    const auto alert = [&](Ref<Agent> criminal, Ref<Agent> victim) {
        // A blast is reported from where it went off and with the loud hearing distance, as the
        // attacker may be standing elsewhere.
        if (explosion) {
            gc->EnforcerAlertAttack(criminal, victim, Consts::hearingDistanceLoud, explosion->tr->position().xy());
        } else {
            gc->EnforcerAlertAttack(criminal, victim, 7.4F);
        }
    };
    alert(attacker, target);
    // When the attacker is already hostile to the target and has an ownerID, the target is
    // reported as a criminal as well, so both sides are named.
    if (attacker->relationships->GetRelCode(target) == relStatus::Hostile && attacker->ownerID != 0) {
        alert(target, attacker);
    }
}

// Takes the finished damage, passes it on to hate, alerts and hit records, and returns what the
// caller should apply. Object targets return early, so shotgun pellets against them are not held
// back to the end of the frame.
int Hit::consequences(int result) {
    if (agentTarget() && attackerPresent && live()) {
        angerTarget(*this, result);
        targetAgent->justHitByAgent2 = attacker;
        targetAgent->lastHitByAgent = attacker;
        alertEnforcers(*this);
        targetAgent->damagedAmount = result;
        if (targetAgent->agentName() == "Slave") {
            targetAgent->start(targetAgent->agentInteractions->OwnCheckSlaveOwners(targetAgent, attacker));
        }
        if (targetAgent->isPlayer == 0 && !targetAgent->employer && !targetAgent->zombified &&
            !targetAgent->noEnforcerAlert) {
            attacker->oma->setHasAttacked(true);
        }
    }
    if (targetObject) {
        if (attackerPresent) {
            if (live()) {
                targetObject->lastHitByAgent = attacker;
                targetObject->damagedAmount = result;
                if (targetObject->destroyForQuest || targetObject->useForQuest) {
                    gc->OwnCheck(attacker, targetObject->node(), "Normal", 0);
                }
            }
            // Outside the live check, so a test run also reports that a larger than normal
            // attacker smashes the object.
            if (!attacker->objectAgent && spriteScale(attacker) > 1) {
                result = kSmashed;
            }
        } else if (live()) {
            // Clears the earlier attacker so that this hit is not blamed on whoever struck the
            // object before.
            targetObject->lastHitByAgent = {};
            targetObject->damagedAmount = result;
        }
        return result;
    }
    if (deferred && !options.fromClient) {
        // Pellets add up here, while the object, rotation and bullet are those of the latest one.
        // kDeferredDamage tells the caller that the damage has been put aside and is not an amount
        // to apply.
        thing.tickEndDamage += result;
        thing.tickEndObject = damager;
        thing.tickEndRotation = damager->tr->rotation();
        thing.tickEndBullet = damager->playfieldObjectBullet;
        return kDeferredDamage;
    }
    return result;
}

}  // namespace

// The order of stages is part of the formula. The source must set attacker before settleAttacker,
// armour wears by the amount after defences and bonuses, and wallBreakers has the last word before
// rounding.
int PlayfieldObject::FindDamage(Ref<PlayfieldObject> damagerObject, FindDamageOptions options) {
    Hit hit{.thing = *this, .damager = damagerObject, .options = options};
    hit.classify();
    if (damagerObject->isAgent) {
        hit.fromAgent(damagerObject->playfieldObjectAgent);
    } else if (damagerObject->isBullet) {
        hit.fromBullet(damagerObject->playfieldObjectBullet);
    } else if (damagerObject->isMelee) {
        hit.fromMelee(damagerObject->playfieldObjectMelee);
    } else if (damagerObject->isExplosion) {
        hit.fromExplosion(damagerObject->playfieldObjectExplosion);
    } else if (damagerObject->isFire) {
        hit.fromFire(damagerObject->playfieldObjectFire);
    } else if (damagerObject->isObjectReal) {
        hit.fromHazard(damagerObject->playfieldObjectReal);
    } else if (damagerObject->isItem) {
        hit.fromItem(damagerObject->playfieldObjectItem);
    }
    hit.settleAttacker();
    hit.kindRules();
    hit.sideEffects();
    hit.defences();
    hit.attackerBonuses();
    hit.armourWear();
    hit.targetFollowers();
    hit.wallBreakers();
    return hit.consequences(hit.finalAmount());
}

int PlayfieldObject::FindDamageTestOnly(Ref<PlayfieldObject> damagerObject) {
    return FindDamage(damagerObject, {.testOnly = true});
}

// The flag makes a shotgun pellet return its damage at once instead of adding it to the
// end-of-frame total.
int PlayfieldObject::FindDamageFromClient(Ref<PlayfieldObject> damagerObject) {
    return FindDamage(damagerObject, {.fromClient = true});
}

Vec3 PlayfieldObject::FindDamageNoisePos(Vec3 originalPos) {
    if (const Ref<ObjectReal> object = playfieldObjectReal) {
        if (object->prisonObject() == 0) {
            return originalPos;
        }
        // Among prison objects only windows, doors and walls keep a usable noise position; the
        // rest give the far-off one.
        if (!(oneOf(object->objectName(), {"Window", "Door"}) || object->objectWall)) {
            return kUnheard;
        }
        const Vec3 at = tr->position();
        const std::string& facing = object->direction();
        // The shift runs against the facing, from the object's own position and not from
        // originalPos: a door facing "E" at x = 10 is heard from 9.84. A direction outside these
        // four falls back to originalPos.
        if (facing == "S") {
            return at + Vec3{0, kPrisonNoiseShift, 0};
        }
        if (facing == "N") {
            return at - Vec3{0, kPrisonNoiseShift, 0};
        }
        if (facing == "E") {
            return at - Vec3{kPrisonNoiseShift, 0, 0};
        }
        if (facing == "W") {
            return at + Vec3{kPrisonNoiseShift, 0, 0};
        }
        return originalPos;
    }
    if ((playfieldObjectAgent && playfieldObjectAgent->prisoner != 0) ||
        (playfieldObjectItem && playfieldObjectItem->prisonObject != 0)) {
        return kUnheard;
    }
    return originalPos;
}

}  // namespace gorvanth
