// The decision that a fighting non-player makes on each AI tick: which weapon, whether to close in, hold, back off or
// side-step, and whether to swing or shoot. Every distance is a multiple of `distOffset`.
#include <optional>

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/danger.h"
#include "agents/combat.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "net/object_mult_playfield.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_real.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

// This and the reaches below are plain world distances, not multiples of distOffset.
constexpr float kNeighbourNear = 0.96F;
constexpr float kNeighbourInCombat = 2.4F;
constexpr float kCornerNear = 1.28F;
constexpr float kCornerBackOff = 0.96F;
constexpr float kPickUpReach = 0.64F;
// Half the side of a square tested on each axis, not a radius: an offset of (2.9, 2.9) passes
// although it is about 4.1 away.
constexpr float kPickUpBox = 3;
constexpr float kProbe = 0.32F;

bool isRanged(const Shared<InvItem>& item) {
    return item && (item->weaponCode == weaponType::WeaponProjectile || item->weaponCode == weaponType::WeaponThrown);
}

bool isMelee(const Shared<InvItem>& item) {
    return item && item->weaponCode == weaponType::WeaponMelee;
}

// Looks only at the equipped weapon, so a special ability does not count. An agent without an
// inventory counts as unarmed.
bool holdsRanged(const Agent& agent) {
    return agent.agentInvDatabase && isRanged(agent.agentInvDatabase->equippedWeapon);
}

bool beingTakenDown(const Agent& agent) {
    return agent.hasGettingArrestedByAgent || agent.hasGettingBitByAgent;
}

bool fleeing(const Agent& agent) {
    return !agent.dead() && agent.mostRecentGoalCode == goalType::Flee;
}

/// A melee skill outside 0 to 2 counts as 2.
int byMeleeSkill(const Agent& agent, int low, int middle, int high) {
    return agent.modMeleeSkill == 0 ? low : agent.modMeleeSkill == 1 ? middle : high;
}

float distanceBetween(const Agent& one, const Agent& other) {
    return distance(one.curPosLateUpdate, other.curPosLateUpdate);
}

// The setter runs only when the value differs, so steps with unchanged sight write nothing.
void setCanSee(Agent& agent, bool canSee) {
    if (agent.oma->combatCanSee() != canSee) {
        agent.oma->setCombatCanSee(canSee);
    }
}

}  // namespace

/// The intentions of a fighter that walks a path rather than manoeuvring.
void Combat::ClearIntentions() {
    // advanceRetreat is 0 to stand, 1 to close in and 2 to back off. strafe is 0 for none, with 1
    // and 2 for the two sides.
    advanceRetreat = 0;
    strafe = 0;
    avoidDanger = {};
    moveAwayFromAgent = {};
    moveAwayFromInCombatAgent = {};
    // These flags mirror whether the references above are set, so each pair has to change
    // together.
    hasAvoidDanger = false;
    hasMoveAwayFromAgent = false;
    hasMoveAwayFromInCombatAgent = false;
}

// Walks a path to the opponent. A pathing value of 2 is left as it is, and any other becomes 1.
// Footwork is cleared here, so a caller that wants some during the walk must choose it afterwards,
// as MeleeBranch does.
void Combat::Chase(Ref<Agent> opponent) {
    agent->SetFinalDestObject(opponent);
    agent->SetFinalDestPosition(Vec3(opponent->curPosLateUpdate));
    if (agent->pathing != 2) {
        agent->pathing = 1;
    }
    ClearIntentions();
}

// Stops the path but leaves the intentions alone, so a strafe begun on an earlier step carries on
// while the fighter manoeuvres.
void Combat::Hold() {
    agent->movement->PathStop();
    agent->pathing = 0;
}

// Picks the full fight or the fight on the run, with inCombat taking precedence if both flags are
// set. An agent being bitten or arrested does neither, and a fleeing one does not strike back at a
// killer robot.
void Combat::CombatCheck() {
    if (agent->dead() || !agent->hasOpponent || agent->hasGettingBitByAgent || agent->hasGettingArrestedByAgent) {
        return;
    }
    if (agent->inCombat && agent->opponent) {
        CombatEngage();
    } else if (agent->inFleeCombat && agent->opponent && !agent->opponent->killerRobot) {
        FleeCombatEngage();
    }
}

// Runs one step of the full fight: refresh sight, set the firing modifier, settle on an item, then
// let its weapon code pick the melee or ranged branch. Without sight the walk to the last sighting
// is set up instead, and both branches return at once.
void Combat::CombatEngage() {
    const Ref<Agent> opponent = agent->opponent;
    const Shared<Relationship> rel = agent->relationships->GetRelationship(opponent);
    // An opponent this agent has no relationship with is dropped for good, while a missing
    // relationship in the other direction only skips the step.
    if (!rel) {
        agent->SetOpponent({});
        return;
    }
    const Shared<Relationship> oppRel = opponent->relationships->GetRelationship(agent);
    if (!oppRel) {
        return;
    }
    const bool clientControlled = agent->objectMultPlayfield && agent->objectMultPlayfield->clientHasControl;
    // On the server, an agent controlled by a client merely stands and turns to its opponent here.
    // Weapon choice, footwork and attacks are all skipped.
    if (gc->serverPlayer && clientControlled && !agent->clientOutOfControl) {
        Hold();
        inMeleeRange = true;
        if (rel->HasLOS("")) {
            agent->movement->RotateToObject(Ref<PlayfieldObject>(opponent));
        }
        return;
    }
    // Off the server, an agent that is not clientOutOfControl relies on clientCanSee and its own
    // record of the last sighting. Otherwise the relationship supplies both.
    const bool clientDecides = !gc->serverPlayer && !agent->clientOutOfControl;
    setCanSee(*agent, clientDecides ? clientCanSee : rel->HasLOS(""));

    // Must come before the branches, because it sets the gunPercentMod that FireIfAble multiplies
    // into its chance.
    SetSawProjectileWeapon(opponent, rel);
    Shared<InvItem> item = agent->agentInvDatabase->equippedWeapon;
    // Reset on every full step and set again only by ChooseFightingItem. Firing, bursts and
    // cooldowns read it to tell the special ability from the equipped weapon.
    usingSpecialAbilityWeapon = false;
    const bool canSee = agent->oma->combatCanSee();
    if (canSee) {
        item = ChooseFightingItem(*opponent, item);
        if (clientDecides) {
            clientLastSawPosition = opponent->tr->position();
        }
    } else {
        WalkToLastSighting(*opponent, *rel);
    }
    // The melee pick lasts only while the opponent is an object that is not a fire agent and that
    // bullets pass. Once that ends, the weapon is chosen afresh.
    if (choseMeleeForLowObject && (!opponent->objectAgent || opponent->hasObjectAgentFire ||
                                   !(opponent->assignedObjectReal && opponent->assignedObjectReal->bulletsCanPass))) {
        choseMeleeForLowObject = false;
        agent->agentInvDatabase->ChooseWeapon();
    }
    if (isMelee(item)) {
        MeleeBranch(opponent, oppRel, item);
    } else if (isRanged(item)) {
        RangedBranch(opponent, rel, item);
    }
    // Flips once per completed step, so the random changes of direction below are rolled on every
    // other step. Between rolls the previous choice stands.
    canChangeDirection = !canChangeDirection;
}

/// A fire calls for the extinguisher, a low object for a melee weapon, and a weapon not meant for people for another.
Shared<InvItem> Combat::ChooseFightingItem(Agent& opponent, Shared<InvItem> item) {
    const Ref<InvDatabase> inventory = agent->agentInvDatabase;
    // Tries to arm against fire and reports whether it could. An extinguisher is equipped, whereas
    // a firefighter's special ability is only returned, which is why the flag has to be set for
    // it. On false the item is unchanged.
    const auto fireChoice = [&] {
        if (const Shared<InvItem> extinguisher = inventory->FindItem("FireExtinguisher")) {
            inventory->EquipWeapon(extinguisher);
            item = extinguisher;
            return true;
        }
        if (agent->firefighter) {
            item = inventory->equippedSpecialAbility;
            usingSpecialAbilityWeapon = true;
            return true;
        }
        return false;
    };
    if (opponent.objectAgent) {
        if (opponent.hasObjectAgentFire) {
            fireChoice();
        } else if (const Ref<ObjectReal> object = opponent.assignedObjectReal) {
            const bool burning = object->ora && object->ora->onFire();
            const bool fought = burning && fireChoice();
            // Reached when the object is not burning or nothing was found to fight the fire with.
            // Only a projectile weapon is swapped, so a thrown one is kept even against an object
            // that bullets pass.
            if ((!burning || !fought) && object->bulletsCanPass && item &&
                item->weaponCode == weaponType::WeaponProjectile) {
                inventory->ChooseWeapon(true);
                item = inventory->equippedWeapon;
                choseMeleeForLowObject = true;
            }
        }
    } else if (item && item->dontSelectNPC) {
        inventory->ChooseWeapon();
        item = inventory->equippedWeapon;
    }
    return item;
}

/// Out of sight, the fighter goes where it last saw its opponent, and does not follow a player round a doorway.
void Combat::WalkToLastSighting(Agent& opponent, const Relationship& rel) {
    const bool serverDecides = gc->serverPlayer || agent->clientOutOfControl;
    agent->SetFinalDestPosition(serverDecides ? rel.lastSawPosition : clientLastSawPosition);
    // The object is cleared so that the destination is the remembered point and not the opponent
    // itself.
    agent->SetFinalDestObject({});
    if (agent->pathing != 2) {
        agent->pathing = 1;
    }
    ClearIntentions();
    // Doorway corners matter only against a player in control of its character, and a zombified
    // fighter ignores them.
    if (opponent.isPlayer < 1 || opponent.outOfControl || agent->zombified) {
        return;
    }
    for (const Ref<ObjectReal>& marker : gc->objectRealList) {
        if (marker->objectName() != "CornerCombatHelper" || opponent.invisible) {
            continue;
        }
        const Vec2 at = marker->tr->position().xy();
        // The opponent must be within 1.28 of the marker. The fighter's own distance then decides:
        // at 0.9 it backs off, at 1.1 it stops, and at 1.5 it keeps walking.
        if (distance(at, opponent.curPosLateUpdate) >= kCornerNear) {
            continue;
        }
        const float away = distance(at, agent->curPosLateUpdate);
        if (away < kCornerBackOff) {
            agent->pathing = 0;
            advanceRetreat = 2;
        } else if (away < kCornerNear) {
            agent->pathing = 0;
        }
    }
}

/// A weapon lying close by that a fist fighter would rather have. Empty when it fetches none.
Ref<Item> Combat::WeaponToFetch(Agent& opponent, const Shared<InvItem>& item) {
    // Only bare fists send a fighter looking, so one that already holds another weapon never
    // breaks off for a pickup.
    if (gc->weaponList.empty() || !item || item->invItemName != "Fist" || agent->ghost || agent->zombified ||
        gc->levelType == "Tutorial" || agent->dontPickUpWeapons || agent->killerRobot) {
        return {};
    }
    const Ref<InvDatabase> inventory = agent->agentInvDatabase;
    for (const Ref<Item>& weapon : gc->weaponList) {
        const Shared<InvItem> record = weapon->invItem;
        if (weapon->fellInHole || !record) {
            continue;
        }
        // Thrown weapons are passed over against a player, unless that player is local and this is
        // the server.
        if (record->weaponCode == weaponType::WeaponThrown && opponent.isPlayer != 0 &&
            !(opponent.localPlayer && gc->serverPlayer)) {
            continue;
        }
        // A fighter that was challenged to a fight does not go for a gun.
        if (record->weaponCode == weaponType::WeaponProjectile && agent->challengedToFight != 0) {
            continue;
        }
        const Vec2 offset = weapon->tr->position().xy() - agent->tr->position().xy();
        if (std::abs(offset.x) >= kPickUpBox || std::abs(offset.y) >= kPickUpBox) {
            continue;
        }
        // The first weapon that passes is taken, not the nearest. It must be in view, usable, and
        // have an empty slot to go into.
        if (agent->movement->HasLOSObject360(weapon) && inventory->DetermineIfCanUseWeapon(record) &&
            inventory->hasEmptySlot()) {
            return weapon;
        }
    }
    return {};
}

void Combat::FetchWeapon(Ref<Item> weapon) {
    agent->SetFinalDestObject(weapon);
    agent->SetFinalDestPosition(weapon->tr->position());
    if (agent->pathing != 2) {
        agent->pathing = 1;
    }
    ClearIntentions();
    // Until it is within reach the fighter just walks, and this test is repeated on each step.
    if (distance(agent->curPosition, weapon->tr->position().xy()) >= kPickUpReach) {
        return;
    }
    // The server picks the item up directly. A client sends both net ids as a command through its
    // own player's agent.
    if (gc->serverPlayer) {
        weapon->Interact(agent);
    } else {
        gc->playerAgent->objectMult->CmdNPCPickUp(agent->objectNetID, weapon->objectNetID);
    }
}

void Combat::ChooseDangerToAvoid() {
    avoidDanger = {};
    float best = 0;
    for (const Ref<Danger>& danger : agent->dangersAvoid) {
        if (!danger || !danger->avoidInCombat) {
            continue;
        }
        const float away = distance(danger->node()->position().xy(), agent->tr->position().xy());
        // The first candidate is accepted without comparing, since best starts at 0 and no
        // distance could be below that.
        if (!avoidDanger || away < best) {
            best = away;
            avoidDanger = danger;
        }
    }
    hasAvoidDanger = static_cast<bool>(avoidDanger);
    // A side-step already under way keeps its side, and only a fighter with none picks one at
    // random.
    if (avoidDanger && strafe == 0) {
        strafe = gc->Choose(1, 2);
    }
}

// Finds whom to keep clear of: the nearest non-hostile agent within 0.96, and the nearest battling
// agent within 2.4. Dead agents, those with an inactive brain and the opponent itself are left
// out.
void Combat::ChooseNeighbours(Agent& opponent) {
    moveAwayFromAgent = {};
    moveAwayFromInCombatAgent = {};
    float nearest = kNeighbourNear;
    float nearestFighter = kNeighbourInCombat;
    for (const Ref<Agent>& other : gc->agentList) {
        if (other == agent || other == Ref<Agent>(&opponent) || !other->brain || !other->brain->active ||
            other->dead()) {
            continue;
        }
        const float away = distanceBetween(*agent, *other);
        // A close non-hostile agent is considered for the first slot only, even when it loses
        // there. With one at 0.5 already found, another at 0.9 fills neither slot. A hostile one
        // at 0.9 can still count as a fighter.
        if (away < kNeighbourNear && agent->relationships->GetRelCode(other) != relStatus::Hostile) {
            if (away < nearest) {
                nearest = away;
                moveAwayFromAgent = other;
            }
        } else if (away < nearestFighter && other->mostRecentGoalCode == goalType::Battle) {
            nearestFighter = away;
            moveAwayFromInCombatAgent = other;
        }
    }
    // Noted before the allies are dropped below, so a crowded fighter still starts a side-step
    // even if the neighbour is then disregarded.
    const bool foundNear = static_cast<bool>(moveAwayFromAgent);
    // When the opponent runs, aligned neighbours no longer hold the fighter off, so allies can
    // give chase side by side. A player in control of its character keeps its space.
    if (opponent.mostRecentGoalCode == goalType::Flee) {
        for (Ref<Agent>* neighbour : {&moveAwayFromAgent, &moveAwayFromInCombatAgent}) {
            const Ref<Agent> found = *neighbour;
            if (found && found->relationships->GetRelCode(agent) == relStatus::Aligned &&
                !(found->isPlayer != 0 && !found->outOfControl)) {
                *neighbour = {};
            }
        }
    }
    hasMoveAwayFromAgent = static_cast<bool>(moveAwayFromAgent);
    hasMoveAwayFromInCombatAgent = static_cast<bool>(moveAwayFromInCombatAgent);
    if (foundNear && strafe == 0) {
        strafe = gc->Choose(1, 2);
    }
}

// Chooses closing in or backing off, then the side-step. The rules run from weakest to strongest
// and later ones overwrite earlier ones, so their order matters.
void Combat::MeleeFootwork(Agent& opponent, float away) {
    const float o = distOffset;
    const bool oppRanged = holdsRanged(opponent);
    // Against a shooter or an object the fighter goes straight in until it is within one
    // distOffset. A danger to avoid switches this off, and the ordinary bands below apply.
    if ((oppRanged || opponent.objectAgent) && !avoidDanger) {
        forwardBackChoice = away < o ? 2 : 1;
    } else if (away < o) {
        forwardBackChoice = 2;
    } else if (away < 3 * o) {
        if (canChangeDirection) {
            // Between one and three distOffsets a skilled fighter advances four times in five and
            // backs off once. An unskilled one stands four times in six and advances twice.
            forwardBackChoice = agent->modMeleeSkill != 0 ? gc->Choose(1, 1, 1, 1, 2) : gc->Choose(0, 0, 0, 0, 1, 1);
        }
    } else {
        forwardBackChoice = 1;
    }
    // While its own weapon recovers the fighter backs away, but not from a shooter or an object,
    // where giving ground gains it nothing in this scheme.
    if (agent->weaponCooldown > 0 && !oppRanged && !opponent.objectAgent) {
        forwardBackChoice = 2;
    }
    // Comes after the cooldown rule, so a fleeing opponent is pursued even while the weapon
    // recovers.
    if (fleeing(opponent)) {
        forwardBackChoice = 1;
    }
    // An object overrides everything above: walk up to one distOffset, then stand.
    if (opponent.objectAgent) {
        forwardBackChoice = away >= o ? 1 : 0;
        advanceRetreat = forwardBackChoice;
    } else if (forwardBackChoice >= 0 && forwardBackChoice <= 2) {
        advanceRetreat = forwardBackChoice;
    }

    // With nothing to avoid, the approach to a shooter or an object is straight. Otherwise, on
    // alternate steps, a skilled fighter starts a side-step one time in five, and one under way
    // ends one time in four.
    if ((oppRanged || opponent.objectAgent) && !avoidDanger && !moveAwayFromAgent && !moveAwayFromInCombatAgent) {
        strafe = 0;
    } else if (strafe == 0 && canChangeDirection && agent->modMeleeSkill != 0) {
        if (gc->Choose(0, 0, 0, 0, 1) == 1) {
            strafe = gc->Choose(1, 2);
        }
    } else if (strafe != 0 && canChangeDirection && gc->Choose(1, 1, 1, 0) == 0) {
        strafe = 0;
    }
    if (fleeing(opponent)) {
        strafe = 0;
    }
}

void Combat::MeleeBranch(Ref<Agent> opponent, const Shared<Relationship>& oppRel, const Shared<InvItem>& item) {
    if (!agent->oma->combatCanSee() || agent->dead()) {
        return;
    }
    const float o = distOffset;
    const float away = distanceBetween(*agent, *opponent);
    // Fetching a weapon takes the whole step, with no footwork and no attack.
    const Ref<Item> weapon = WeaponToFetch(*opponent, item);
    if (weapon) {
        FetchWeapon(weapon);
        return;
    }
    // An opponent that is not hostile in return, and is no player in control, is simply walked up
    // to. Unlike the other chases this one does not return, so footwork and an attack still
    // follow.
    const bool walkUp = (opponent->isPlayer == 0 || opponent->outOfControl) &&
                        oppRel->relTypeCode != relStatus::Hostile && !opponent->objectAgent &&
                        !opponent->oma->mindControlled();
    if (walkUp) {
        Chase(opponent);
    } else {
        const bool glass = gc->levelHasGlassWall && !agent->movement->HasShotLineGlassWall(opponent);
        // The fighter starts manoeuvring within three distOffsets but stops only beyond four. At
        // 3.5 it holds if it was already in melee range and keeps chasing if it was not, which
        // prevents flicker at the border.
        if (glass || (away > 3 * o && !inMeleeRange)) {
            Chase(opponent);
            return;
        }
        if (away > 4 * o && inMeleeRange) {
            inMeleeRange = false;
            Chase(opponent);
            return;
        }
        // Without a clear combat line it walks round the obstacle, unless the opponent is within
        // one distOffset.
        if (!agent->movement->HasLOSCombat(opponent) && away > o) {
            inMeleeRange = false;
            Chase(opponent);
            return;
        }
        Hold();
        inMeleeRange = true;
        agent->movement->RotateToObject(Ref<PlayfieldObject>(opponent));
    }
    // The order counts: footwork reads the dangers and neighbours, CollideCheck corrects the
    // footwork, and the attack is held back by a neighbour found here.
    ChooseDangerToAvoid();
    ChooseNeighbours(*opponent);
    MeleeFootwork(*opponent, away);
    CollideCheck();
    MeleeAttack(opponent, oppRel, away);
}

void Combat::MeleeAttack(Ref<Agent> opponent, const Shared<Relationship>& oppRel, float away) {
    const float o = distOffset;
    const bool playerInControl = opponent->isPlayer != 0 && !opponent->outOfControl;
    // Reach is two distOffsets, and three against a player in control of its character.
    if (away > 2 * o + (playerInControl ? o : 0)) {
        return;
    }
    const bool oppRanged = holdsRanged(*opponent);
    // Stays at -1 when no roll is due. permission is separate and vetoes every way of attacking
    // below, including the ones that need no roll.
    int chance = -1;
    bool specialTest = false;
    bool permission = true;
    if (opponent->isPlayer == 0 && fleeing(*opponent)) {
        chance = byMeleeSkill(*agent, 50, 65, 75);
    } else if (!oppRanged && !opponent->objectAgent && (meleeJustBlockedCooldown > 0 || meleeJustHitCooldown > 0)) {
        permission = false;
    } else if (!oppRanged && !opponent->objectAgent) {
        chance = byMeleeSkill(*agent, 20, 30, 40);
        specialTest = true;
        // A player who is not local to this machine is not struck from here.
        permission = !(opponent->isPlayer != 0 && !opponent->localPlayer);
    } else if (meleeJustHitCloseCooldown > 0) {
        advanceRetreat = 0;
    } else if (opponent->objectAgent && agent->assignedAgent && agent->assignedAgent->assignedObjectReal) {
        chance = byMeleeSkill(*agent, 40, 60, 80);
        if (agent->assignedAgent->assignedObjectReal->dangerousAttackable) {
            agent->SetTraversable("AttackingDangerousObject");
        }
    } else {
        chance = byMeleeSkill(*agent, 20, 30, 40);
        specialTest = true;
    }
    // With no roll due this is false without drawing a random number.
    bool won = chance >= 0 && gc->percentChance(chance);
    bool special = false;
    // A new special attack needs the ordinary roll and then one in five, so a skill of 0 gives 20
    // percent of 20 percent, or 4 percent a step. One already charging continues without a roll.
    if (specialTest && agent->specialAbilityAttack && !agent->zombified &&
        ((won && gc->percentChance(20)) || specialAttackTime > 0) && !agent->melee->attackAnimPlaying &&
        (agent->agentName() != "Athlete" || gc->serverPlayer)) {
        won = true;
        special = true;
    }
    if (beingTakenDown(*opponent)) {
        won = false;
    }
    // A neighbour for whom DontHitAlignedCheck returns false no longer holds back the swing, and
    // its flag is cleared with it.
    if (moveAwayFromAgent && !agent->DontHitAlignedCheck(moveAwayFromAgent)) {
        moveAwayFromAgent = {};
        hasMoveAwayFromAgent = false;
    }
    const bool stunned = agent->stunLocked == 1;
    // There are three ways to attack: a won roll with no stun and no neighbour, having just been
    // knocked, or facing a non-player that is not hostile in return. The last two need no roll.
    const bool attacks = ((won && !stunned && !moveAwayFromAgent) || agent->justKnocked > 0 ||
                          (opponent->isPlayer == 0 && oppRel->relTypeCode != relStatus::Hostile &&
                           !opponent->objectAgent && !stunned)) &&
                         permission && gc->levelType != "Tutorial";
    if (!attacks) {
        // A charge must not outlive the wish to attack, so the ability is released as soon as a
        // step decides against it.
        if (specialAttackTime > 0) {
            agent->statusEffects->ReleasedSpecialAbility();
            specialAttackTime = 0;
        }
        return;
    }
    if (special) {
        // The ability is pressed only on the first step of a charge. The turn to the opponent
        // comes first because chargingAngle is read from the resulting rotation.
        if (specialAttackTime <= 0) {
            specialAttackTime = 1;
            specialAttackTime2 = 0;
            agent->movement->RotateToAgentTr(opponent);
            chargingAngle = tr->rotation();
            agent->statusEffects->PressedSpecialAbility();
        }
        return;
    }
    if (specialAttackTime > 0) {
        agent->statusEffects->ReleasedSpecialAbility();
        specialAttackTime = 0;
    }
    meleeStrength = 0;
    agent->melee->Attack(Ref<PlayfieldObject>(opponent));
    AIHold = 0.1F;
}

// Decides for a shooter between walking nearer and standing to manoeuvre and fire. Footwork is
// settled before the shot, because a missing shot line may replace the side-step.
void Combat::RangedBranch(Ref<Agent> opponent, const Shared<Relationship>& rel, const Shared<InvItem>& item) {
    if (!agent->oma->combatCanSee()) {
        return;
    }
    const float o = distOffset;
    const bool shortRange = item->shortRangeProjectile;
    const float away = distanceBetween(*agent, *opponent);
    const Ref<ObjectMultAgent> oma = agent->oma;
    if (!agent->movement->HasShotLineGlassWall(opponent) ||
        (away > (shortRange ? 7 : 10) * o && !oma->combatInGunRange())) {
        Chase(opponent);
        // Only a weapon that is not short-ranged is fired on the approach, and ShootFar applies
        // its own limit on distance.
        if (!shortRange) {
            ShootFar(rel, away);
        }
        return;
    }
    if (away > (shortRange ? 5 : 8) * o && oma->combatInGunRange()) {
        oma->setCombatInGunRange(false);
        Chase(opponent);
        if (!shortRange) {
            ShootFar(rel, away);
        }
        return;
    }
    Hold();
    oma->setCombatInGunRange(true);
    agent->movement->RotateToObject(Ref<PlayfieldObject>(opponent));
    ChooseDangerToAvoid();

    const float far = (shortRange ? 4 : 6) * o;
    const float near = (shortRange ? 3 : 4) * o;
    const int skill = agent->modGunSkill;
    // A far target is always closed on, an object too; nearer, a roll keeps the shooter off an object.
    std::optional<int> fresh;
    // An empty value means that no roll was made, and the previous choice is kept.
    if (away >= far) {
        forwardBackChoice = 1;
    } else if (canChangeDirection && away >= near) {
        // In the middle band an unskilled shooter stands. At skill 1 it stands or backs off two
        // times in five each and closes in once. Above that it backs off three times in four.
        fresh = skill == 0 ? 0 : skill == 1 ? gc->Choose(0, 0, 2, 2, 1) : gc->Choose(2, 2, 2, 1);
    } else if (canChangeDirection) {
        fresh = skill == 0 ? 0 : skill == 1 ? gc->Choose(2, 2, 0, 0) : 2;
    }
    if (fresh) {
        forwardBackChoice = opponent->objectAgent ? 0 : *fresh;
    }
    if (forwardBackChoice >= 0 && forwardBackChoice <= 2) {
        advanceRetreat = forwardBackChoice;
    }

    // Returning here keeps a side-step taken to regain the shot line from being cancelled by the
    // roll below.
    if (FireIfAble(*opponent, false)) {
        return;
    }
    // Only a skill of 2 or more starts a side-step by chance, one time in four, on alternate
    // steps.
    if (strafe == 0 && canChangeDirection && skill >= 2) {
        if (gc->Choose(0, 0, 0, 1) == 1) {
            strafe = gc->Choose(1, 2);
        }
    } else if (strafe != 0 && canChangeDirection && gc->Choose(1, 1, 1, 0) == 0) {
        strafe = 0;
    }
    CollideCheck();
}

/// The firing rule of the ranged fighter. True when a missing shot line made it side-step, which ends the step.
bool Combat::FireIfAble(Agent& opponent, bool noLineMeansNoShot) {
    // A shot waits for the weapon's cooldown, the fighter's own cooldown and any running burst.
    if (agent->weaponCooldown > 0 || personalCooldown > 0 || rapidFireTime > 0) {
        return false;
    }
    const Shared<InvItem> item = usingSpecialAbilityWeapon ? agent->agentInvDatabase->equippedSpecialAbility
                                                           : agent->agentInvDatabase->equippedWeapon;
    const int skill = agent->modGunSkill;
    if (!item || skill < 0 || skill > 2 || beingTakenDown(opponent) || agent->stunLocked == 1) {
        return false;
    }
    // Rapid fire uses 25 at any skill, since one success starts a whole burst. At skill 2 another
    // weapon has 75, and a gunPercentMod of 0.75 brings that to 56.25 before the conversion.
    const int base = item->rapidFire ? 25 : (skill == 0 ? 25 : skill == 1 ? 50 : 75);
    const int chance = toInt(gunPercentMod * static_cast<float>(base));
    Ref<PlayfieldObject> target = Ref<PlayfieldObject>(&opponent);
    // The shot line is tested to the object itself, not to the agent standing for it. A fire agent
    // stays the target and may be shot at without a line.
    if (opponent.objectAgent && !opponent.hasObjectAgentFire && opponent.assignedObjectReal) {
        target = opponent.assignedObjectReal;
    }
    if (!agent->movement->HasShotLine(target) && !opponent.hasObjectAgentFire) {
        // Callers on the move pass true and merely skip the shot. A standing shooter steps aside
        // to find a line.
        if (noLineMeansNoShot) {
            return false;
        }
        if (strafe == 0) {
            strafe = gc->Choose(1, 2);
        }
        return true;
    }
    if (!gc->percentChance(chance)) {
        return false;
    }
    if (item->rapidFire) {
        DoRapidFire();
    } else {
        agent->gun->CheckAttack(false);
    }
    // Applies after a burst as well as a single shot, so the two do not follow each other without
    // a pause.
    SetPersonalCooldown();
    return false;
}

void Combat::ShootFar(Shared<Relationship> rel, float dist) {
    // Replaces the stored sight with an all-round check, since a fighter on a path need not be
    // facing its opponent.
    setCanSee(*agent, rel->HasLOS("360"));
    const Shared<InvItem> item = usingSpecialAbilityWeapon ? agent->agentInvDatabase->equippedSpecialAbility
                                                           : agent->agentInvDatabase->equippedWeapon;
    if (!isRanged(item) || !agent->oma->combatCanSee()) {
        return;
    }
    const int accuracy = agent->accuracyStatMod;
    if (accuracy < 1 || accuracy > 3) {
        return;
    }
    // Accuracy 1 reaches 12 distOffsets, 2 reaches 14 and 3 reaches 16. Any other value was turned
    // away above.
    const float reach = static_cast<float>(10 + 2 * accuracy) * distOffset;
    if (dist <= reach) {
        agent->oma->setCombatInGunRange(true);
        FireIfAble(*agent->opponent, true);
    }
}

// Lets a fleeing agent strike or shoot without touching its movement. A missing relationship only
// ends the step, and the opponent is kept.
void Combat::FleeCombatEngage() {
    const Ref<Agent> opponent = agent->opponent;
    const Shared<Relationship> rel = agent->relationships->GetRelationship(opponent);
    if (!rel) {
        return;
    }
    setCanSee(*agent, rel->HasLOS("360"));
    SetSawProjectileWeapon(opponent, rel);
    const Shared<InvItem> item = usingSpecialAbilityWeapon ? agent->agentInvDatabase->equippedSpecialAbility
                                                           : agent->agentInvDatabase->equippedWeapon;
    const bool canSee = agent->oma->combatCanSee();
    const float away = distanceBetween(*agent, *opponent);
    if (isMelee(item)) {
        if (!canSee || away >= 1.5F * distOffset) {
            return;
        }
        // One roll of 25, 40 or 60 percent by skill covers both passes of the loop below, while
        // stun, neighbour and level are tested again on each.
        if (!gc->percentChance(byMeleeSkill(*agent, 25, 40, 60)) || beingTakenDown(*opponent)) {
            return;
        }
        for (int swing = 0; swing < 2; ++swing) {
            if (agent->stunLocked != 1 && !moveAwayFromAgent && gc->levelType != "Tutorial") {
                meleeStrength = 0;
                agent->melee->Attack(Ref<PlayfieldObject>(opponent));
                AIHold = 0.1F;
            }
        }
        return;
    }
    if (isRanged(item) && canSee) {
        if (away > 8 * distOffset) {
            agent->oma->setCombatInGunRange(false);
            return;
        }
        agent->oma->setCombatInGunRange(true);
        // Passing true keeps a missing shot line from starting a side-step in the middle of the
        // flight.
        FireIfAble(*opponent, true);
    }
}

// An opponent without a ranged weapon lowers the firing chance to three quarters. The mark on the
// relationship is set here but not taken back when that weapon is put away.
void Combat::SetSawProjectileWeapon(Ref<Agent> opponent, Shared<Relationship> rel) {
    gunPercentMod = 1;
    if (!holdsRanged(*opponent)) {
        gunPercentMod = 0.75F;
    } else {
        rel->sawProjectileWeapon = true;
    }
}

void Combat::DoRapidFire() {
    const Ref<InvDatabase> inventory = agent->agentInvDatabase;
    rapidFireWeapon = usingSpecialAbilityWeapon ? inventory->equippedSpecialAbility : inventory->equippedWeapon;
    const int skill = agent->modGunSkill;
    if (skill < 0 || skill > 2) {
        return;
    }
    // A longer burst lasts 1 to 2, any other 0.1 to 0.25. While the time is above zero FireIfAble
    // starts nothing new.
    rapidFireTime =
        rapidFireWeapon && rapidFireWeapon->longerRapidFire ? rng::range(1.0F, 2.0F) : rng::range(0.1F, 0.25F);
}

// The pause shrinks with skill, except for thrown weapons, which take 1.0 at any skill. A skill
// outside 0 to 2 leaves the old value.
void Combat::SetPersonalCooldown() {
    const Ref<InvDatabase> inventory = agent->agentInvDatabase;
    const Shared<InvItem> item =
        usingSpecialAbilityWeapon ? inventory->equippedSpecialAbility : inventory->equippedWeapon;
    if (item && item->weaponCode == weaponType::WeaponThrown) {
        personalCooldown = 1.0F;
        return;
    }
    const int skill = agent->modGunSkill;
    if (skill < 0 || skill > 2) {
        return;
    }
    if (item && item->invItemName == "RocketLauncher") {
        personalCooldown = skill == 0 ? 1.5F : skill == 1 ? 1.2F : 0.8F;
    } else {
        personalCooldown = skill == 0 ? 0.5F : skill == 1 ? 0.3F : 0.2F;
    }
}

// Drops moves that would run into another fighter. It moves the helper node to each probe point to
// get a world position, and leaves it at the last one tried.
void Combat::CollideCheck() {
    const Ref<Node> guide = agent->agentHelperTr;
    const auto blockedAt = [&](Vec2 offset) {
        guide->setLocalPosition(Vec3(offset));
        return gc->tileInfo->IsOverlappingBattlingAgent(guide->position().xy());
    };
    if (strafe == 2 && blockedAt({0, -kProbe})) {
        strafe = 0;
    } else if (strafe == 1 && blockedAt({-kProbe, 0})) {
        strafe = 0;
    }
    // Tested after the side-step, so a blocked advance can pick a new side even if the old one was
    // just dropped. That new side is not probed in this call.
    if (advanceRetreat == 1 && blockedAt({kProbe, 0})) {
        advanceRetreat = 0;
        strafe = gc->Choose(1, 2);
    } else if (advanceRetreat == 2 && blockedAt({0, kProbe})) {
        advanceRetreat = 0;
    }
}

}  // namespace gorvanth
