// Whether an agent notices a danger zone around it, and whether that zone becomes the one it reacts to.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/ai/danger_rel.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "world/objects/playfield_object.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

/// Kinds that are felt without being seen.
bool noticedUnseen(dangerStatus kind, const Agent& agent) {
    // An agent that has retreated indoors must see a prison zone like any ordinary kind.
    if (kind == dangerStatus::Prison) {
        return !agent.retreatedIndoors;
    }
    return oneOf(kind, {dangerStatus::Gas, dangerStatus::Fire, dangerStatus::Targeted, dangerStatus::Water,
                        dangerStatus::BadMusic1, dangerStatus::BadMusic2, dangerStatus::Haunting});
}

/// Marks the zone seen, and adds its hate toward its maker once for each record not yet seen.
bool seeFirstTime(Agent& agent, Danger& danger) {
    // Kinds felt unseen return here without touching the records, so they add no hate and stay
    // marked unseen.
    if (noticedUnseen(danger.dangerTypeCode, agent)) {
        return true;
    }
    // Without line of sight the records stay unseen, and the next assessment tries again.
    if (!agent.movement->HasLOSPositionNormal(danger.tr->position())) {
        return false;
    }
    for (const Shared<DangerRel> rel : agent.dangerRels) {
        if (rel->myDanger != Ref<Danger>(&danger) || rel->seen) {
            continue;
        }
        // A zone with no maker, or with hate below 1, is still marked seen but leaves
        // relationships unchanged.
        if (danger.agent && danger.dangerHate >= 1) {
            agent.relationships->AddRelHate(danger.agent, danger.dangerHate);
        }
        rel->seen = true;
    }
    return true;
}

// The cast only serves to build a Ref for the comparison; the zone is not changed.
bool alreadySeen(const Agent& agent, const Danger& danger) {
    for (const Shared<DangerRel> rel : agent.dangerRels) {
        if (rel->myDanger == Ref<Danger>(const_cast<Danger*>(&danger)) && rel->seen) {
            return true;
        }
    }
    return false;
}

/// A zone whose maker the agent cannot tell is there, or is its enemy, is ignored.
bool makerHidesFromAgent(Agent& agent, Ref<Agent> maker) {
    const Shared<Relationship> rel = agent.relationships->GetRelationship(maker);
    if (!rel) {
        return false;
    }
    // Hiding in an object or under a box works only if this agent did not see it happen, while
    // invisibility works regardless.
    return agent.relationships->GetRelCode(maker) == relStatus::Hostile ||
           (maker->hiddenInObject && !rel->sawBecomeHidden) || (maker->underBox && !rel->sawUnderBox) ||
           maker->invisible;
}

// The first test needs a maker and an employed agent; the second group applies even to a zone
// without one.
bool zeroesDesire(const Agent& agent, Ref<Agent> maker) {
    if (agent.hasEmployer && maker && (maker->isPlayer != 0 || maker->hasEmployer || maker == agent.employer)) {
        return true;
    }
    return agent.questGiverQuest || agent.questEnderQuest || agent.rescueForQuest || agent.copBot || agent.electronic ||
           agent.agentName() == "WerewolfB" || agent.warZoneAgent;
}

bool indoorsHere(const Agent& agent) {
    return gc->tileInfo->IsIndoors(agent.curPosition);
}

/// Each filter may only clear the notice.
bool filtered(Agent& agent, Danger& danger, BrainUpdate& driver, bool noticed) {
    const dangerStatus kind = danger.dangerTypeCode;
    // Zones from another chunk, and all of these kinds for an employed agent, count only while the
    // agent is indoors.
    if (oneOf(kind, {dangerStatus::Gas, dangerStatus::Fire, dangerStatus::Water, dangerStatus::BadMusic1,
                     dangerStatus::BadMusic2}) &&
        (danger.startingChunk != agent.startingChunk() || agent.hasEmployer)) {
        noticed = noticed && indoorsHere(agent);
    }
    // A firefighter disregards gas only while looking for a fire or battling.
    if (kind == dangerStatus::Gas &&
        (agent.statusEffects->hasStatusEffect("ResistGas") || agent.preventStatusEffects || agent.hasEmployer ||
         (agent.firefighter && oneOf(agent.mostRecentGoalCode, {goalType::FindFire, goalType::Battle})))) {
        noticed = false;
    }
    if (oneOf(kind, {dangerStatus::BadMusic1, dangerStatus::BadMusic2}) &&
        (agent.ownerID != 0 || agent.statusEffects->hasTrait("HearingBlocked"))) {
        noticed = false;
    }
    // Water matters only to an agent without an employer whose default goal is Swim.
    if (kind == dangerStatus::Water && (agent.defaultGoalCode != goalType::Swim || agent.hasEmployer)) {
        noticed = false;
    }
    if (kind == dangerStatus::Fire) {
        // A fire whose source stands outdoors is ignored, wherever the agent is.
        if (danger.playfieldObject && !gc->tileInfo->IsIndoors(danger.playfieldObject->node()->position().xy())) {
            noticed = false;
        }
        if (agent.agentName() == "Firefighter" || agent.hasEmployer) {
            noticed = false;
        }
    }
    // Holes are never reacted to here; AgentEntered puts them in dangersAvoid instead.
    if (agent.transforming || danger.noFlee || kind == dangerStatus::Hole) {
        noticed = false;
    }
    if (kind == dangerStatus::MajorMinor && danger.agent && makerHidesFromAgent(agent, danger.agent)) {
        noticed = false;
    }
    // This changes the driver, not the notice, and it runs even when an earlier filter has already
    // cleared the notice.
    if (kind == dangerStatus::MajorMinor && zeroesDesire(agent, danger.agent)) {
        driver.curDesirability = 0;
        driver.mustBeZero = true;
    }
    // The zone's prison number must match the one the agent is held in or escaping from. For a
    // zone with prison 2 and an unowned agent with 0 for both, the notice is cleared; an agent
    // with an ownerID skips this test.
    if (danger.prison != agent.prisoner && danger.prison != agent.prisonEscape && agent.ownerID == 0) {
        noticed = false;
    }
    return noticed;
}

}  // namespace

// Called for one zone at a time, with topDanger carrying the result between calls. A zone seen
// before needs no new line of sight, but the filters run each time. Strong kinds overwrite
// topDanger and minor ones only fill an empty one: Minor then Fire ends with Fire, and so does
// Fire then Minor.
void BrainUpdate::AssessDanger(Ref<Danger> danger) {
    Agent& self = *agent;
    const bool noticed = filtered(self, *danger, *this, alreadySeen(self, *danger) || seeFirstTime(self, *danger));
    if (!noticed) {
        return;
    }
    const dangerStatus kind = danger->dangerTypeCode;
    bool minorCandidate = false;
    switch (kind) {
        case dangerStatus::ReallyMinor:
            minorCandidate = !noCowards;
            break;
        case dangerStatus::Minor:
            minorCandidate = true;
            break;
        case dangerStatus::Targeted:
            // Only agents listed as targets react; others leave topDanger as it was.
            if (danger->dangerTargets.contains(agent)) {
                topDanger = danger;
            }
            break;
        case dangerStatus::MajorMinor:
            // Stricter than the filter, which also lets through a match with prisonEscape.
            if (danger->prison == self.prisoner) {
                topDanger = danger;
            }
            break;
        case dangerStatus::Haunting:
        case dangerStatus::Prison:
            // These kinds count only while the current desirability is zero.
            if (curDesirability == 0) {
                topDanger = danger;
            }
            break;
        default:
            topDanger = danger;
            break;
    }
    const Ref<Agent> maker = danger->agent;
    // A zone without a maker passes the last test; one made by an invisible agent or a ghost does
    // not.
    if (minorCandidate && !topDanger && curDesirability == 0 && !(maker && (maker->invisible || maker->ghost))) {
        topDanger = danger;
    }
}

}  // namespace gorvanth
