// The fighting component between AI ticks: its set-up and reset, the per-frame timers, the per-step mover that turns
// the fighter's intentions into forces, the markers under a fighter, and the melee that the server hands to a client.
#include "agents/combat.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/danger.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/physics.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/network_transform.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

constexpr float kDistOffset = 0.8F;
constexpr float kDistOffsetScaledDown = 0.42624F;
// Seconds between the end of a special ability's burst and the hiding of its gun.
constexpr float kHideGunAfterBurst = 0.6F;
constexpr float kClientMeleeTick = 0.1F;

// The last step can overshoot: 0.01 left and a frame of 0.016 gives -0.006, which then stays. So a
// finished timer must be tested with <= 0, never with == 0.
void countDown(float& timer) {
    if (timer > 0) {
        timer -= Time::deltaTime();
    }
}

// The item that attacks now come from. It is null when the agent has no inventory, and may be null
// when the slot is empty.
Shared<InvItem> fightingItem(const Combat& combat) {
    const Ref<InvDatabase> inventory = combat.agent->agentInvDatabase;
    if (!inventory) {
        return {};
    }
    return combat.usingSpecialAbilityWeapon ? inventory->equippedSpecialAbility : inventory->equippedWeapon;
}

bool opponentAlive(const Agent& agent) {
    return agent.hasOpponent && agent.opponent && !agent.opponent->dead();
}

/// The swing chance of the client's melee while its agent flees.
int fleeingSwingChance(const Combat& combat, const Agent& opponent) {
    // Skill 0, 1 and anything else pick the three columns. The higher row applies when the
    // opponent is a living non-player that is itself fleeing. The chance is rolled on a tick of
    // ClientMelee2, up to ten times a second, so even 20 leads to frequent swings.
    const int skill = combat.agent->modMeleeSkill;
    if (opponent.isPlayer == 0 && !opponent.dead() && opponent.mostRecentGoalCode == goalType::Flee) {
        return skill == 0 ? 50 : skill == 1 ? 65 : 75;
    }
    return skill == 0 ? 20 : skill == 1 ? 30 : 40;
}

bool holdsRangedWeapon(const Agent& agent) {
    const Ref<InvDatabase> inventory = agent.agentInvDatabase;
    const Shared<InvItem> weapon = inventory ? inventory->equippedWeapon : nullptr;
    return weapon &&
           (weapon->weaponCode == weaponType::WeaponProjectile || weapon->weaponCode == weaponType::WeaponThrown);
}

/// The nearest living, active agent closer than 0.96 that this agent does not regard as hostile.
Ref<Agent> nearestBystander(Agent& agent) {
    Ref<Agent> nearest;
    // Serves as both the limit and the best so far. With others at 0.9 and then 0.5, the first
    // lowers it to 0.9 and the second replaces it; one at 0.96 exactly is left out, and a tie
    // keeps the earlier agent.
    float best = 0.96F;
    for (const Ref<Agent>& other : gc->agentList) {
        if (other == Ref<Agent>(&agent) || other == agent.opponent || !other->brain || !other->brain->active ||
            other->dead()) {
            continue;
        }
        const float away = distance(other->curPosLateUpdate, agent.curPosLateUpdate);
        if (away < best && agent.relationships->GetRelCode(other) != relStatus::Hostile) {
            best = away;
            nearest = other;
        }
    }
    return nearest;
}

}  // namespace

// The link must be set before RecycleStart, which reads the agent's melee skill.
void Combat::onCreate() {
    agent = get<Agent>();
}

void Combat::onStart() {
    RecycleStart();
}

// Undoes the zeroes that RevertAllVars leaves in distOffset and the three start times, so a reused
// fighter needs this call after that one.
void Combat::RecycleStart() {
    go = node();
    tr = node();
    distOffset = gc->scaledDown ? kDistOffsetScaledDown : kDistOffset;
    const int skill = agent->modMeleeSkill;
    // distOffset is already set by now. A skill outside 0 to 2 leaves the start times as they
    // were, which after RevertAllVars is zero.
    if (skill < 0 || skill > 2) {
        return;
    }
    meleeJustHitTimeStart = 0.5F;
    meleeJustHitCloseTimeStart = skill == 0 ? 0.5F : 0.3F;
    meleeJustBlockedTimeStart = skill == 0 ? 1.0F : 0.8F;
}

void Combat::RevertAllVars() {
    inMeleeRange = false;
    ClearIntentions();
    holdingAttack = 0;
    AIHold = 0;
    meleeStrength = 0;
    canChangeDirection = false;
    forwardBackChoice = 0;
    personalCooldown = 0;
    meleeJustHitCooldown = 0;
    meleeJustHitTimeStart = 0;
    meleeJustHitCloseCooldown = 0;
    meleeJustHitCloseTimeStart = 0;
    meleeJustBlockedCooldown = 0;
    meleeJustBlockedTimeStart = 0;
    rapidFireTime = 0;
    rapidFireTimeAfter = 0;
    rapidFireWeapon = nullptr;
    specialAttackTime = 0;
    specialAttackTime2 = 0;
    distOffset = 0;
    gunPercentMod = 0;
    choseMeleeForLowObject = false;
    previousMeleeOpponent = {};
    clientMelee = false;
    clientBattle = false;
    clientCanSee = false;
    clientLastSawPosition = {};
    onSearch = false;
    clientSaysStop = false;
    chargingAngle = 0;
    canTakeDrugs = false;
    usingSpecialAbilityWeapon = false;
    wasUsingSpecialAbilityWeapon = false;
    // The networked copy of the combat state is cleared too. A melee opponent number left over
    // from before would make FixedUpdateCombat return early in multiplayer.
    if (const Ref<ObjectMultAgent> oma = agent->oma) {
        oma->setCombatInGunRange(false);
        oma->setCombatCanSee(false);
        oma->setCombatTookDrugs(false);
        oma->setCombatMeleeOpponentNum(0);
    }
    // This also ends a running ClientMelee2. With clientMelee cleared above, ClientMelee can start
    // a new one.
    stopAllRoutines();
}

void Combat::UpdateCombat() {
    countDown(personalCooldown);
    countDown(meleeJustHitCooldown);
    countDown(meleeJustHitCloseCooldown);
    countDown(meleeJustBlockedCooldown);

    // A burst goes on while the opponent lives and the item in use is still the one that it began
    // with. Setting the time to 0 ends it early and lets the hiding step below start in the same
    // frame.
    if (rapidFireTime > 0) {
        if (!opponentAlive(*agent)) {
            rapidFireTime = 0;
        } else {
            rapidFireTime -= Time::deltaTime();
            if (usingSpecialAbilityWeapon) {
                // Remembered separately, because usingSpecialAbilityWeapon may have changed by the
                // time the burst is over and the gun has to be hidden.
                wasUsingSpecialAbilityWeapon = true;
                rapidFireTimeAfter = 0;
            }
            if (fightingItem(*this) == rapidFireWeapon) {
                agent->gun->CheckAttack(usingSpecialAbilityWeapon);
            } else {
                rapidFireTime = 0;
            }
        }
    }
    // Two tests in a row, not an else, so the gun is hidden in the very frame that reaches the
    // limit. With frames of 0.25 s the timer reads 0.25, 0.5 and 0.75, and the third frame hides
    // it.
    if (rapidFireTime <= 0 && wasUsingSpecialAbilityWeapon) {
        if (rapidFireTimeAfter < kHideGunAfterBurst) {
            rapidFireTimeAfter += Time::deltaTime();
        }
        if (rapidFireTimeAfter >= kHideGunAfterBurst) {
            agent->gun->HideGun();
            wasUsingSpecialAbilityWeapon = false;
        }
    }
    if (specialAttackTime > 0) {
        if (opponentAlive(*agent)) {
            specialAttackTime -= Time::deltaTime();
            specialAttackTime2 += Time::deltaTime();
            agent->melee->AttackSpecial(agent->opponent);
        } else {
            // Runs once for a lost opponent, since the zeroed time keeps the next frame out of
            // this block.
            agent->statusEffects->ReleasedSpecialAbility();
            specialAttackTime = 0;
        }
    }
}

void Combat::FixedUpdateCombat() {
    const Ref<ObjectMultAgent> oma = agent->oma;
    if (gc->multiplayerMode) {
        // A nonzero number means that the close fight is run elsewhere, so this side only marks
        // the agent as walking and adds no force.
        if ((gc->serverPlayer || agent->clientOutOfControl) && oma->combatMeleeOpponentNum() != 0) {
            agent->walking = true;
            return;
        }
        // A client goes on only for a living agent that it fights for or that is out of control;
        // otherwise it must not push the body.
        if (!gc->serverPlayer && ((!clientBattle && !agent->clientOutOfControl) || agent->dead())) {
            return;
        }
    }
    const bool clientControlled = agent->objectMultPlayfield && agent->objectMultPlayfield->clientHasControl;
    if (!((agent->inCombat && !clientControlled) || clientBattle) || agent->pathing != 0 || !agent->hasOpponent ||
        agent->chargingForward) {
        return;
    }

    // In the agent's own frame: x is forward and y is sideways. Advancing with strafe 1 gives (1,
    // 1), which is normalized below to about (0.71, 0.71), so moving diagonally is no faster.
    Vec2 direction;
    if (advanceRetreat == 1) {
        direction.x += 1;
    } else if (advanceRetreat == 2) {
        direction.x -= 1;
    }
    if (strafe == 1) {
        direction.y += 1;
    } else if (strafe == 2) {
        direction.y -= 1;
    }
    // At most one thing is avoided per step: a danger comes before a neighbour, and that before a
    // neighbour in combat.
    Ref<Node> avoided;
    if (hasAvoidDanger && avoidDanger) {
        avoided = avoidDanger->node();
    } else if (hasMoveAwayFromAgent && moveAwayFromAgent) {
        avoided = moveAwayFromAgent->node();
    } else if (hasMoveAwayFromInCombatAgent && moveAwayFromInCombatAgent) {
        avoided = moveAwayFromInCombatAgent->node();
    }
    const Ref<Movement> movement = agent->movement;
    if (avoided) {
        // The agent turns to face what it avoids, so that minus x leads away from it. If it was
        // also advancing, 1 - 1 leaves x at 0 and only the strafe remains; if retreating, -2 is
        // normalized back to the same speed.
        movement->RotateToObject(avoided);
        direction.x -= 1;
    }
    // Counts the intentions and not their sum, so an advance cancelled by avoidance still shows as
    // walking.
    const bool contributed = advanceRetreat == 1 || advanceRetreat == 2 || strafe == 1 || strafe == 2 || avoided;
    if (contributed) {
        agent->walking = true;
    } else if (!oma->mindControlled()) {
        agent->walking = false;
    }
    if (agent->melee && agent->melee->canMove) {
        const Vec2 local = agent->confused ? agent->pathfindingAI->confusedDir : direction;
        // The body's rotation turns the local direction into a world one, so the turn towards the
        // avoided object has to come first.
        const Vec2 force = local.normalized().rotated(movement->rb->rotation()) * agent->GetCurSpeed();
        movement->rb->addForce(force);
    }
    // Faces the opponent again only once the force is added. Done earlier, the step back would
    // lead away from the opponent and not from the avoided object.
    if (avoided && agent->opponent) {
        movement->RotateToObject(Ref<PlayfieldObject>(agent->opponent));
    }
}

void Combat::LateUpdateCombat() {
    if (!gc->loadComplete || agent->objectAgent) {
        return;
    }
    const Ref<AgentHitbox> hitbox = agent->agentHitboxScript;
    const Ref<Node> container = agent->agentSpriteContainer;
    const Ref<Node> marker = agent->playerIdentifierTr;
    const float scale = agent->agentSpriteTransform ? agent->agentSpriteTransform->localScale().x : 1;
    // During a jump the markers are placed in world space below the sprite, keeping their own
    // depth. With a scale of 1.5 and the sprite at y 10, the shadow goes to 9.52 and the
    // identifier to 9.55.
    if (agent->jumped) {
        const Vec3 at = container->position();
        hitbox->shadowTr->setPosition(Vec3(at.x, at.y - 0.32F * scale, hitbox->shadowTr->position().z));
        if (marker) {
            marker->setPosition(Vec3(at.x, at.y - 0.3F * scale, marker->position().z));
        }
        return;
    }
    // Puts the shadow back after a jump, and writes only when it is out of place.
    if (hitbox->shadowTr->localPosition().y != -0.32F) {
        hitbox->shadowTr->setLocalPosition({0, -0.32F, 0});
    }
    if (!marker) {
        return;
    }
    if (!agent->underWater()) {
        try {
            if (marker->localPosition().y != -0.3F) {
                marker->setLocalPosition({0, -0.3F, 0});
            }
        } catch (const std::exception&) {
            logError(fmt::format("ddsadsa {}", agent->debugName()));
        }
        return;
    }
    const Vec3 at = container->position();
    // The drop grows with large agents but never shrinks: scale 2 gives -0.68, while scale 0.5
    // keeps -0.34.
    const float drop = scale > 1 ? -0.34F * scale : -0.34F;
    marker->setPosition(Vec3(at.x, at.y + drop, marker->position().z));
}

void Combat::ClientMelee() {
    // The flag keeps a second ClientMelee2 from running beside the first.
    if (clientMelee || agent->isPlayer != 0) {
        return;
    }
    inMeleeRange = false;
    clientMelee = true;
    if (agent->hasOpponent && agent->opponent) {
        clientLastSawPosition = agent->opponent->tr->position();
    }
    start(ClientMelee2(), "ClientMelee2");
}

/// Gives the agent's position back to the server's copy.
void Combat::EndClientBattle() {
    if (!clientBattle) {
        return;
    }
    if (!agent->dead()) {
        agent->agentCollider->setEnabled(false);
    }
    clientBattle = false;
    if (!agent->dead() && agent->objectMultPlayfield) {
        agent->objectMultPlayfield->start(agent->objectMultPlayfield->StartLerpingPosition(true),
                                          "StartLerpingPosition");
    }
}

void Combat::ClientMeleeBattle() {
    // Lets FixedUpdateCombat move the agent on this client, from the intentions that are set
    // between its steps.
    clientBattle = true;
    const Shared<TileData> tile = gc->tileInfo->GetTileData(agent->curPosition);
    const bool onWall = tile && tile->wallMaterial != wallMaterialType::None && !tile->destroyedWall;
    const bool living = !agent->dead() && !agent->localPlayer;
    // A living agent that isn't the local player and stands in an intact wall neither sends its
    // position nor has its network transform switched off on this tick. In the other cases the
    // position goes out through the local player's agent.
    if (!(living && onWall)) {
        if (living && agent->networkTransform) {
            agent->networkTransform->setEnabled(false);
        }
        gc->playerAgent->objectMultPlayfield->CmdSetMultPos(agent->objectNetID, agent->tr->position().xy());
    }
    if (agent->hasOpponent && agent->opponent) {
        clientCanSee = agent->movement->HasLOSObject360(agent->opponent);
        CombatEngage();
    }
    // Gives up on reaching the spot where the opponent was last seen without seeing it now. The
    // opponent is dropped here and the server is told, so that both sides leave the fight.
    const bool atLastSighting = distance(agent->tr->position().xy(), clientLastSawPosition.xy()) < 0.4F;
    if (atLastSighting && !clientCanSee && agent->hasOpponent) {
        agent->SetOpponent({});
        gc->playerAgent->objectMultPlayfield->CmdStopCombat(agent->objectNetID);
    }
}

void Combat::ClientMeleeFleeing() {
    EndClientBattle();
    const Ref<Agent> opponent = agent->opponent;
    if (!opponent) {
        return;
    }
    const float away = distance(agent->curPosLateUpdate, opponent->curPosLateUpdate);
    // Two limits keep the flag from flickering. With a distOffset of 0.8 it turns on below 2.4 and
    // off above 3.2; in between it keeps its value.
    if (away < 3 * distOffset) {
        inMeleeRange = true;
    } else if (away > 4 * distOffset) {
        inMeleeRange = false;
    }
    if (!inMeleeRange || !agent->movement->HasLOSObject360(opponent)) {
        return;
    }
    // Serves two ends: FixedUpdateCombat can steer away from the bystander, and the swing below is
    // held back while one is near.
    moveAwayFromAgent = nearestBystander(*agent);
    hasMoveAwayFromAgent = static_cast<bool>(moveAwayFromAgent);
    const bool againstRanged = holdsRangedWeapon(*opponent) || opponent->objectAgent;
    // Against a ranged opponent only the close-hit cooldown counts; otherwise either the block or
    // the hit cooldown holds the swing back.
    const bool blocked =
        againstRanged ? meleeJustHitCloseCooldown > 0 : meleeJustBlockedCooldown > 0 || meleeJustHitCooldown > 0;
    if (blocked || agent->dead() || agent->frozen || agent->chargingForward) {
        return;
    }
    if (!gc->percentChance(fleeingSwingChance(*this, *opponent))) {
        return;
    }
    if (!opponent->hasGettingArrestedByAgent && !opponent->hasGettingBitByAgent && agent->stunLocked != 1 &&
        !moveAwayFromAgent) {
        agent->melee->Attack(Ref<PlayfieldObject>(opponent));
    }
}

void Combat::EndClientMelee() {
    if (!clientMelee) {
        return;
    }
    // The routine is stopped first, so that no later tick can set clientBattle again.
    stopRoutine("ClientMelee2");
    EndClientBattle();
    clientMelee = false;
    inMeleeRange = false;
}

Routine Combat::ClientMelee2() {
    agent->SetTraversable("AttackFlee");
    bool firstRun = true;
    while (true) {
        // The first pass runs even without an opponent or with a dead agent. Later passes clean up
        // here and return, since EndClientMelee would stop the routine from within itself.
        if (!firstRun && (!agent->hasOpponent || agent->dead())) {
            EndClientBattle();
            clientMelee = false;
            inMeleeRange = false;
            co_return;
        }
        firstRun = false;
        // A dead agent takes the battle branch even if its last goal was to flee. That can happen
        // only on the first pass.
        if (agent->mostRecentGoalCode != goalType::Flee || agent->dead()) {
            ClientMeleeBattle();
        } else {
            ClientMeleeFleeing();
        }
        co_await seconds(kClientMeleeTick);
    }
}

}  // namespace gorvanth
