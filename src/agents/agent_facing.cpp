// Which way an agent's sprites face, kept the same on every peer, and whether one agent may hurt another.
#include <cmath>

#include "agents/agent.h"
#include "agents/combat.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "input/target.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"
#include "weapons/gun.h"
#include "weapons/melee.h"

namespace gorvanth {
namespace {

// 180 divided by pi: atan2 answers in radians, while the rotations here are in degrees.
constexpr float kRadiansToDegrees = 57.29578F;

// Zero points along positive x and angles grow toward positive y, from -180 to 180. From (0, 0) to
// (0, 3) the direction is (0, 1) and the result 90; to (-2, 0) it is 180.
float angleToward(Vec2 from, Vec2 to) {
    const Vec2 direction = (to - from).normalized();
    return std::atan2(direction.y, direction.x) * kRadiansToDegrees;
}

void turnToward(Ref<Node> node, Vec2 point) {
    node->setRotation(angleToward(node->position().xy(), point));
}

// A gun that the agent has but whose sprite is switched off doesn't count.
bool gunShown(const Agent& agent) {
    return agent.gun && agent.gun->gunSprite && agent.gun->gunSprite->enabled();
}

bool meleeSwinging(const Agent& agent) {
    return agent.melee && agent.melee->attackAnimPlaying;
}

/// A fleeing NPC that shows its gun is faced by its own peer's rules on every peer.
bool fleeingWithGun(const Agent& agent) {
    // isPlayer is a number here, and 0 marks an NPC.
    return agent.isPlayer == 0 && gunShown(agent) && agent.mostRecentGoalCode == goalType::Flee;
}

// Decides whether this peer takes an agent's facing from elsewhere or works it out. Alone, nothing
// is copied. The server copies only players of other peers. A client copies everyone but its own
// player and NPCs fleeing with a gun, so another client's player is copied on both.
bool facingIsCopied(const Agent& agent) {
    if (!gc->multiplayerMode) {
        return false;
    }
    if (gc->serverPlayer) {
        // An enraged or dizzy player is worked out by the server even though it belongs to another
        // peer.
        return agent.isPlayer != 0 && !agent.localPlayer && !agent.enraged && !agent.dizzy;
    }
    return !(agent.isPlayer != 0 && agent.localPlayer) && !fleeingWithGun(agent);
}

/// The facing of an agent that another peer simulates.
float copiedFacing(Agent& agent) {
    // A swing comes first, since the melee container already points where the blow goes.
    if (meleeSwinging(agent)) {
        return agent.melee->meleeContainerTr->rotation();
    }
    if (agent.combat->clientBattle && agent.hasOpponent && agent.oma->combatCanSee()) {
        // hasOpponent can be set while the reference is empty; the agent then keeps the rotation
        // it has.
        if (!agent.opponent) {
            return agent.tr->rotation();
        }
        // The agent itself is turned first. Its sprites, item collider and mouse box are then set
        // back to 0, so they stay upright and only tr carries the facing.
        agent.movement->RotateToObject(Ref<PlayfieldObject>(agent.opponent));
        for (const Ref<Node>& upright :
             {agent.agentSpriteContainer, agent.agentSpriteTransform, agent.agentItemColliderTr}) {
            if (upright) {
                upright->setRotation(0);
            }
        }
        if (!gc->consoleVersion && agent.agentMouseBoxTr) {
            agent.agentMouseBoxTr->setRotation(0);
        }
        return agent.tr->rotation();
    }
    // Zero means that no angle was shared, as SetImageAngle writes it, so the agent's own rotation
    // serves instead.
    if (agent.influenceAngle() != 0) {
        return Movement::FindAngleFromDirReverse(Movement::FindAngleFromByte(agent.influenceAngle()));
    }
    return agent.tr->rotation();
}

// More than a question: it may also drop the agent's opponent. A player aims whenever the gun
// shows. An NPC needs to be fleeing and alive, or to have an opponent with hasLOS360 set.
bool aims(Agent& agent) {
    if (!gunShown(agent)) {
        return false;
    }
    if (agent.isPlayer != 0) {
        return true;
    }
    if (fleeingWithGun(agent) && !agent.dead()) {
        return true;
    }
    if (!agent.hasOpponent || !agent.opponent) {
        return false;
    }
    const Shared<Relationship> relationship = agent.relationships->GetRelationship(agent.opponent);
    // An opponent without a relationship can't be judged, so it is given up.
    if (!relationship) {
        agent.SetOpponent({});
        return false;
    }
    return relationship->hasLOS360;
}

/// The angle of a special lunge or charge that is being prepared.
float chargeFacing(Agent& agent, bool& shared) {
    if (agent.isPlayer == 0) {
        shared = true;
        return agent.combat->chargingAngle;
    }
    // Reached where facingIsCopied lets another peer's player through, such as an enraged one on
    // the server. Its aim input isn't read here, so the angle is 0 and is not shared.
    if (!agent.localPlayer) {
        shared = false;
        return 0;
    }
    const Ref<Node> container = agent.melee->meleeContainerTr;
    // With a gamepad or in trackpad mode the mouse is ignored. An aim target is then tried first,
    // next the agent's own target, and last the gamepad's weapon angle.
    const bool mouse = agent.controllerType == "Keyboard" && !gc->sessionDataBig->trackpadMode;
    if (mouse) {
        turnToward(container, agent.agentCamera->actualCamera->screenToWorld(Input::mousePosition()));
    } else {
        const Ref<PlayfieldObject> aimTarget = agent.movement->FindAimTarget(false);
        if (aimTarget) {
            turnToward(container, aimTarget->tr->position().xy());
        } else if (agent.target && agent.target->AttackTowardTarget()) {
            // The target's rotation is a quarter turn behind the container's: a target at 0 gives
            // 90.
            container->setRotation(agent.target->node()->rotation() + 90);
        } else {
            container->setRotation(agent.gun->FindWeaponAngleGamepad());
        }
    }
    shared = true;
    // Read back from the container just turned, so the facing and the melee container agree.
    return container->rotation();
}

// The first match wins: a swing, then a charge being prepared, then aiming, then the plain
// rotation of the agent. Only the last is always left unshared.
float computedFacing(Agent& agent, bool& shared) {
    // Called before the swing is tested because it can drop an opponent. Moved further down, that
    // wouldn't happen during a swing or a charge.
    const bool aiming = aims(agent);
    if (meleeSwinging(agent)) {
        shared = true;
        return agent.melee->meleeContainerTr->rotation();
    }
    if (agent.objectMult->chargingSpecialLunge || agent.objectMult->chargingSpecialCharge) {
        return chargeFacing(agent, shared);
    }
    if (aiming) {
        shared = true;
        return agent.gun->gunContainerTr->rotation();
    }
    shared = false;
    return agent.tr->rotation();
}

// Each case turns the melee container and then reads meleeTr. The biting target comes second, so
// it wins over an object being interacted with.
void applyPlayerOverrides(Agent& agent, float& angle, bool& shared) {
    const Ref<InteractionHelper> helper = agent.interactionHelper;
    const Ref<Node> container = agent.melee->meleeContainerTr;
    // Only an interaction close by turns the agent, and not while it is hidden.
    if (helper && helper->interactionObject && !helper->interactingFar && !agent.oma->hidden()) {
        turnToward(container, helper->interactionObject->position().xy());
        angle = agent.melee->meleeTr->rotation();
        shared = true;
    }
    if (agent.hasBitingTarget && agent.bitingTarget) {
        turnToward(container, agent.bitingTarget->tr->position().xy());
        angle = agent.melee->meleeTr->rotation();
        shared = true;
    }
}

// Turns the agent's back to whoever is handcuffing it. It applies to NPCs too and runs last, so it
// overrides the facings worked out before it.
void applyArrestOverride(Agent& agent, float& angle, bool& shared) {
    const Ref<Agent> arrester = agent.gettingArrestedByAgent;
    if (!agent.hasGettingArrestedByAgent || !arrester || arrester->specialAbility != "Handcuffs") {
        return;
    }
    const Ref<Node> container = agent.melee->meleeContainerTr;
    turnToward(container, arrester->tr->position().xy());
    const Ref<Node> meleeObject = agent.melee->meleeTr;
    // Half a turn away from the arrester: a rotation of 40 becomes 220. The agent's own node is
    // then set to the same angle.
    meleeObject->setRotation(meleeObject->rotation() + 180);
    angle = meleeObject->rotation();
    agent.tr->setRotation(angle);
    shared = true;
}

/// The relation codes that count as friendly here: Aligned, Loyal and Submissive, not Friendly.
bool friendly(relStatus code) {
    return code == relStatus::Aligned || code == relStatus::Loyal || code == relStatus::Submissive;
}

// True while the kill quest on this agent is still open. Once the agent is a zombie, it no longer
// counts.
bool pendingKillTarget(const Agent& agent) {
    const Shared<Quest> quest = agent.killForQuest;
    return quest && quest->questStatusCode != questStatusType::Done &&
           quest->questStatusCode != questStatusType::Completed && !agent.zombified;
}

// Looks in one direction only, so the caller asks twice with the agents swapped.
bool firefighterVersusArsonist(const Agent& one, const Agent& other) {
    const bool otherFights = other.firefighter || other.bigQuest == "Firefighter";
    return one.arsonist && otherFights;
}

/// A big-quest object that this agent may attack whatever else holds.
bool bigQuestFoe(const Agent& object, const Agent& other) {
    if (!object.isBigQuestObject) {
        return false;
    }
    const std::string& type = object.bigQuestType;
    const std::string& otherName = other.agentName();
    // Each gang's object may be attacked by or attack anyone except agents named for the other
    // gang; vampires and assassins have no such exception.
    return (type == "Gangbanger" && otherName != "GangbangerB") ||
           (type == "GangbangerB" && otherName != "Gangbanger") || type == "Vampire" || type == "Assassin";
}

/// The answer that the aligned rule gives, before the employer rule.
bool alignedRuleMayHit(Agent& attacker, Agent& target, relStatus toTarget, relStatus toAttacker) {
    const bool attackerNPC = attacker.isPlayer == 0;
    const bool targetNPC = target.isPlayer == 0;
    const bool bothPlayers = !attackerNPC && !targetNPC;
    // Between two zombies, an NPC attacker hits only a target it is hostile to. A player attacker
    // gets past this block only when the target is hostile to it, and the rules below then decide.
    if (attacker.zombified && target.zombified) {
        if (attackerNPC && toTarget == relStatus::Hostile) {
            return true;
        }
        if (!(!attackerNPC && toAttacker == relStatus::Hostile)) {
            return false;
        }
    }
    // Stands before the friendliness tests, so an open kill quest allows the hit even on an ally.
    if (pendingKillTarget(target)) {
        return true;
    }
    // A friend is spared unless it is an NPC that is hostile in return.
    if (friendly(toTarget)) {
        return targetNPC && toAttacker == relStatus::Hostile;
    }
    if (bothPlayers) {
        return false;
    }
    // The mirror case: the target is friendly, and only an NPC attacker that is hostile to it may
    // strike.
    if (friendly(toAttacker)) {
        return attackerNPC && toTarget == relStatus::Hostile;
    }
    return true;
}

}  // namespace

// Finds the facing, reduces it to playerDir and publishes it for the other peers. The overrides
// run in rising priority, so their order matters.
void Agent::SetImageAngle() {
    float angle = 0;
    bool shared = false;
    if (facingIsCopied(*this)) {
        angle = copiedFacing(*this);
        // Returns before the influence angle is touched, so a peer that copies a facing never
        // overwrites the value it copied from.
        playerDir = Movement::FindAngle8Dir(angle);
        return;
    }
    angle = computedFacing(*this, shared);
    if (isPlayer != 0) {
        applyPlayerOverrides(*this, angle, shared);
    }
    applyArrestOverride(*this, angle, shared);
    playerDir = Movement::FindAngle8Dir(angle);
    // Made from the reduced direction, not the raw angle. Outside multiplayer or for an unshared
    // facing it is 0, which copiedFacing reads as no angle.
    const int code = gc->multiplayerMode && shared ? Movement::FindByteFromPlayerDir(playerDir) : 0;
    // Written only on a change, so a steady facing sets nothing anew.
    if (code != influenceAngle()) {
        setInfluenceAngle(code);
    }
}

// Returns true when the hit may land, in spite of the name. Exceptions that allow it come first,
// then the own-kind, big-quest, aligned and employer rules, and the first answer ends the check.
// otherAgent must not be empty, since it is dereferenced at once.
bool Agent::DontHitAlignedCheck(Ref<Agent> otherAgent, bulletStatus bulletType, std::string_view statusEffectName) {
    Agent& target = *otherAgent;
    const relStatus toTarget = relationships->GetRelCode(otherAgent);
    const relStatus toAttacker = target.relationships->GetRelCode(Ref<Agent>(this));
    const bool attackerNPC = isPlayer == 0;
    const bool targetNPC = target.isPlayer == 0;

    // Comes first, so a helpful effect reaches friends whatever the later rules say.
    if (!statusEffectName.empty() && StatusEffects::isPositiveStatusEffect(statusEffectName)) {
        return true;
    }
    if (bulletType == bulletStatus::Taser && objectMult->bigQuestTarget1() == target.agentName() &&
        objectMult->bigQuestObjectCount() == 0) {
        return true;
    }
    if (firefighterVersusArsonist(target, *this) || firefighterVersusArsonist(*this, target)) {
        return true;
    }
    if (oma->mindControlled() || target.oma->mindControlled()) {
        return true;
    }
    // The attacker may hit anyone who is hostile to one of its employees. A follower counts only
    // with both the reference and hasEmployer set.
    for (const Ref<Agent>& follower : gc->agentList) {
        if (follower->employer == Ref<Agent>(this) && follower->hasEmployer &&
            target.relationships->GetRelCode(follower) == relStatus::Hostile) {
            return true;
        }
    }
    // The server always lets the guard exception apply; a client drops it when guardTarget is set
    // on that agent's oma.
    const bool targetGuardOk = gc->serverPlayer || !target.oma->guardTarget();
    const bool attackerGuardOk = gc->serverPlayer || !oma->guardTarget();
    if ((target.guardTargetKill && bigQuest == "Guard" && targetGuardOk) ||
        (guardTargetKill && target.bigQuest == "Guard" && attackerGuardOk)) {
        return true;
    }
    if ((target.bigQuestType == "MechPilot" && bigQuest == "MechPilot") ||
        (bigQuestType == "MechPilot" && target.bigQuest == "MechPilot")) {
        return true;
    }

    // Two zombies are of one kind whatever their names.
    const bool sameKind = agentName() == target.agentName() || (zombified && target.zombified);
    const bool ownKindTrait =
        statusEffects->hasTrait("DontHitOwnKind") || target.statusEffects->hasTrait("DontHitOwnKind");
    // Custom agents all share one agentName, so agentRealName tells them apart: two with different
    // real names are strangers and escape the own-kind rule.
    const bool customStranger =
        agentName() == "Custom" && agentRealName != target.agentRealName && !(zombified && target.zombified);
    // This block can only refuse. When it doesn't, the rules below still have their say.
    if (sameKind && !target.dead() && ownKindTrait && !customStranger) {
        // For an open kill target, only player against player is refused. Otherwise the hit needs
        // an NPC on one side that is hostile to the other.
        if (pendingKillTarget(target)) {
            if (!attackerNPC && !targetNPC) {
                return false;
            }
        } else if (!((attackerNPC && toTarget == relStatus::Hostile) ||
                     (targetNPC && toAttacker == relStatus::Hostile))) {
            return false;
        }
    }
    // Placed after the own-kind rule, which can therefore still refuse, and before the aligned and
    // employer rules, which it skips.
    if (bigQuestFoe(*this, target) || bigQuestFoe(target, *this)) {
        return true;
    }

    bool mayHit = true;
    const bool alignedTrait =
        statusEffects->hasTrait("DontHitAligned") || target.statusEffects->hasTrait("DontHitAligned");
    // The trait on either side is enough, and a dead target is not protected by it.
    if (alignedTrait && !target.dead()) {
        mayHit = alignedRuleMayHit(*this, target, toTarget, toAttacker);
    }
    if (!mayHit) {
        return false;
    }
    // An employer's trait also binds those it employs: they spare friends, and players spare
    // players, unless an open kill quest or a hostile NPC target lifts the rule.
    const bool employerSpares = employer && hasEmployer && employer->statusEffects->hasTrait("DontHitAligned") &&
                                !pendingKillTarget(target) && (friendly(toTarget) || (!attackerNPC && !targetNPC));
    if (employerSpares && !(targetNPC && toAttacker == relStatus::Hostile)) {
        return false;
    }
    return true;
}

}  // namespace gorvanth
