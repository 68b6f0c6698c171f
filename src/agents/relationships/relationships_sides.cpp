// Taking sides: allies defend those they are aligned with and fight the allies of those they hate; friends of a
// killed agent go looking for the killer; and those who see a friend hurt turn on the attacker.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

using relations::codeOf;
using relations::hiddenFrom;
using relations::inDuel;
using relations::sightRange;
using relations::tableRecord;
using relations::turnHostile;

constexpr int kHatred = 5;
// Seconds after death, by deadTime, during which a body still counts: a friend dead for 7.9 can
// still be sided with or fought over, while at 8 it is passed over.
constexpr float kFreshBody = 8;
constexpr float kBodyNoticeRange = 7.4F;
constexpr float kBodyNoiseVolume = 3;

bool alignedOrLoyal(relStatus code) {
    return code == relStatus::Aligned || code == relStatus::Loyal;
}

float apart(const Agent& x, const Agent& y) {
    return distance(x.curPosition, y.curPosition);
}

// An object agent burns either by its own flag or through a fire on the real object assigned to
// it, and one of the two is enough. A missing assigned object simply counts as no fire.
bool burningObjectAgent(const Agent& someone) {
    return someone.objectAgent &&
           (someone.hasObjectAgentFire || (someone.assignedObjectReal && someone.assignedObjectReal->fire));
}

/// C's relation toward O as the side-taking rules read it: a calm player is never counted as hostile.
relStatus sideOf(const Agent& c, const Ref<Agent>& o) {
    const relStatus code = codeOf(c, o);
    return c.isPlayer != 0 && !c.enraged && code == relStatus::Hostile ? relStatus::Neutral : code;
}

// Decides whether O's own friendship toward C may count against C in fightAllies. It does when one
// employs the other, when neither is a player, or when C mind-controls O. A player C is therefore
// not blamed merely because a stranger likes them.
bool tied(const Agent& c, const Ref<Agent>& cRef, const Agent& o, const Ref<Agent>& oRef) {
    return c.employer == oRef || o.employer == cRef || (c.isPlayer == 0 && o.isPlayer == 0) ||
           o.mindControlAgent == cRef;
}

/// The holder can make C out from where it stands.
bool inSight(const Agent& holder, const Ref<Agent>& c) {
    // The distance comes from the holder's record and not from the present positions, so it is as
    // old as the last look that wrote it. A missing record does not block sight. No line-of-sight
    // test happens here; callers do that themselves as their last step.
    const Shared<Relationship> toC = tableRecord(*holder.relationships, c);
    return !(toC && toC->distance > sightRange(holder, *c)) && holder.movement->InVisionBoundsAgent(c) &&
           !hiddenFrom(holder, c);
}

bool duelBlocks(const Agent& holder, const Agent& o, const Ref<Agent>& c) {
    // Besides a duel between the two, this spares people employed by the agent who challenged the
    // holder, as long as challengedToFight is 2.
    return inDuel(o, *c) || (holder.challengedToFightAgent && c->employer == holder.challengedToFightAgent &&
                             holder.challengedToFight == 2);
}

// Turns the holder against agents at odds with O, where toO is the holder's own relation toward O.
// Each candidate C must survive a chain of exclusions, and only then is the hatred set.
void defend(Relationships& rels, Agent& holder, const Ref<Agent>& o, relStatus toO) {
    // Null entries and object agents are dropped from the shared list for good, not just for this
    // pass. The loops below dereference entries without a null test and rely on this having run
    // first.
    gc->activeBrainAgentList.removeIf([](const Ref<Agent>& someone) {
        return !someone || someone->objectName().find("ObjectAgent") != std::string::npos;
    });
    // The ID collection is rebuilt from the pruned list so that the two keep describing the same
    // agents.
    gc->activeBrainAgentListIDs.clear();
    for (const Ref<Agent>& someone : gc->activeBrainAgentList) {
        gc->activeBrainAgentListIDs.add(someone->agentID);
    }
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> c = gc->activeBrainAgentList[index];
        // Both distances are taken now, from current positions. The player test keeps a holder
        // from choosing between two players: if O and C are both players, nobody is defended.
        if (c == rels.agent || apart(holder, *c) > sightRange(holder, *c) || burningObjectAgent(*c) ||
            (c->isPlayer != 0 && o->isPlayer != 0)) {
            continue;
        }
        const relStatus toC = codeOf(holder, c);
        if (toC == relStatus::Hostile || c == o || (holder.slaveOwners.size() > 0 && holder.rescueForQuest)) {
            continue;
        }
        const relStatus cToO = sideOf(*c, o);
        const relStatus oToC = codeOf(*o, c);
        // Hostility in either direction makes C an opponent of O. Submission also counts when O is
        // enslaved by a player, so whoever O submits to is then treated as its enemy. A calm
        // player C is read as neutral by sideOf, but O's hostility toward that player still
        // qualifies.
        if (!(cToO == relStatus::Hostile || oToC == relStatus::Hostile ||
              (oToC == relStatus::Submissive && o->enslavedByPlayer))) {
            continue;
        }
        // The last condition protects a player C when the holder is aligned, loyal or submissive
        // to them and O is bodyguarded. Without it, a holder with ties to both would turn on that
        // player.
        if (!inSight(holder, c) || duelBlocks(holder, *o, c) || c->deadTime >= kFreshBody ||
            c->objectMultAgent->bodyGuarded() ||
            ((alignedOrLoyal(toC) || toC == relStatus::Submissive) && o->objectMultAgent->bodyGuarded() &&
             c->isPlayer != 0)) {
            continue;
        }
        // A merely loyal enforcer does not turn on agents who are above the law or upper crusty;
        // an aligned one is not held back by this test. A non-player the holder submits to is also
        // left alone.
        if ((toO == relStatus::Loyal && (c->aboveTheLaw || c->upperCrusty) && holder.enforcer) ||
            (toC == relStatus::Submissive && c->isPlayer == 0)) {
            continue;
        }
        // An enforcer takes O's part only if O is innocent in the holder's eyes or is the mayor.
        if (holder.enforcer && !o->statusEffects->IsInnocent(rels.agent) && !o->isMayor) {
            continue;
        }
        // Line of sight is tested after every other rule, so it is only run for candidates that
        // would really be hated.
        if (holder.movement->HasLOSObject360(Ref<PlayfieldObject>(c))) {
            rels.SetRelHate(c, kHatred);
        }
    }
}

// The counterpart of defend for a hostile O: the holder turns on agents who stand with O. This
// loop does not prune the shared list, so it has to test each entry for null itself.
void fightAllies(Relationships& rels, Agent& holder, const Ref<Agent>& o) {
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> c = gc->activeBrainAgentList[index];
        if (!c || c == rels.agent || apart(holder, *c) > sightRange(holder, *c)) {
            continue;
        }
        const relStatus toC = codeOf(holder, c);
        // The rescue exemption here looks at C, the possible target, whereas defend looks at the
        // holder.
        if (toC == relStatus::Hostile || c == o || (c->slaveOwners.size() > 0 && c->rescueForQuest) ||
            (o->isPlayer != 0 && c->isPlayer != 0)) {
            continue;
        }
        const relStatus cToO = sideOf(*c, o);
        const relStatus oToC = codeOf(*o, c);
        const Shared<Relationship> oRecord = tableRecord(*o->relationships, c);
        const Shared<Relationship> cRecord = tableRecord(*c->relationships, o);
        const bool bound = tied(*c, c, *o, o);
        // There are three ways to be an ally. C being aligned to O is enough alone, while O being
        // aligned or loyal to C also needs a tie and a C that is not submissive to O. An alignment
        // marked randomPeopleAligned does not count; loyalty has no such exception. Example: O is
        // a non-player aligned to a player C with no employment or mind control between them, so C
        // is an ally only if C is aligned back.
        const bool ally = (cToO != relStatus::Submissive && oToC == relStatus::Aligned &&
                           !(oRecord && oRecord->randomPeopleAligned) && bound) ||
                          (cToO == relStatus::Aligned && !(cRecord && cRecord->randomPeopleAligned)) ||
                          (cToO != relStatus::Submissive && oToC == relStatus::Loyal && bound);
        if (!ally || !inSight(holder, c) || duelBlocks(holder, *o, c)) {
            continue;
        }
        // Holders who are part of a quest, as rescue target or quest giver, do not turn on a
        // player for being O's ally.
        if (((holder.rescueForQuest || holder.questGiverQuest) && c->isPlayer != 0) ||
            ((alignedOrLoyal(toC) || toC == relStatus::Submissive) && o->objectMultAgent->bodyGuarded() &&
             c->isPlayer != 0) ||
            c->deadTime >= kFreshBody) {
            continue;
        }
        if (holder.movement->HasLOSObject360(Ref<PlayfieldObject>(c))) {
            rels.SetRelHate(c, kHatred);
        }
    }
}

}  // namespace

void Relationships::AlignmentCheck(Ref<Agent> otherAgent) {
    const Shared<Relationship> record = GetRelationship(otherAgent);
    // Forgets the remembered all-round sight result before the check. Callers that pass a record
    // themselves, such as LastSaw, keep what is stored in it.
    record->didLOS360Check = false;
    record->LOS360CheckResult = false;
    AlignmentCheck(otherAgent, record);
}

void Relationships::AlignmentCheck(Ref<Agent> otherAgent, Shared<Relationship> myRelationship) {
    Agent& o = *otherAgent;
    const bool caught = o.hasGettingArrestedByAgent || o.hasGettingBitByAgent;
    // Sides are taken only around an agent to whom something is happening: fighting, fleeing,
    // mind-controlled, freshly dead, frozen or caught. A player qualifies at any time, so an idle
    // non-player ends the check here.
    const bool busy = o.mostRecentGoalCode == goalType::Battle || o.mostRecentGoalCode == goalType::Flee ||
                      o.isPlayer != 0 || o.objectMultAgent->mindControlled() || (o.dead() && o.deadTime < kFreshBody) ||
                      o.frozen || caught;
    // The body test is repeated because another reason may have made the agent busy. A player dead
    // for 9 seconds is busy by being a player, yet is still dropped here.
    if (!busy || otherAgent == agent || (o.dead() && (o.bodyVanished || o.deadTime >= kFreshBody))) {
        return;
    }
    const relStatus code = myRelationship->relTypeCode;
    // Neutral, friendly and annoyed holders fall through both branches and do nothing. Submission
    // leads to defence only for a holder enslaved by a player, and only toward a player.
    if (alignedOrLoyal(code) || (code == relStatus::Submissive && o.isPlayer != 0 && agent->enslavedByPlayer)) {
        defend(*this, *agent, otherAgent, code);
    } else if (code == relStatus::Hostile) {
        fightAllies(*this, *agent, otherAgent);
    }
}

// Here the agent is the one in trouble, and the check is run from the other side: each nearby
// friend's own AlignmentCheck is called toward it. The friend is picked by how the victim regards
// it, but what it then does depends on its own record.
void Relationships::PotentialAlignmentCheck(relStatus myRel) {
    if (myRel == relStatus::Aligned || myRel == relStatus::Hostile) {
        return;
    }
    Agent& victim = *agent;
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> x = gc->agentList[index];
        // The range is that of the bystander looking at the victim, and both must have the same
        // prisoner value. The full agent list is walked, so inactive agents are filtered out
        // unless they are players.
        if (!(x->brain->active || x->isPlayer != 0) || x->agentID == victim.agentID || x->dead() || x->ghost ||
            x->prisoner != victim.prisoner || !(apart(victim, *x) < sightRange(*x, victim)) ||
            !alignedOrLoyal(codeOf(victim, x))) {
            continue;
        }
        try {
            x->relationships->AlignmentCheck(agent);
        } catch (const std::exception&) {
            // One bystander's failure does not keep the others from taking sides.
        }
    }
}

void Relationships::DeadBodyCheck(Ref<Agent> otherAgent, Shared<Relationship> myRelationship) {
    Agent& body = *otherAgent;
    if (otherAgent == agent || !body.dead() || body.bodyVanished || body.sleepKnockedOut || body.hasSecretKiller) {
        return;
    }
    // A null record is allowed: it is fetched, and its sight memo is cleared as in the
    // one-argument AlignmentCheck.
    if (!myRelationship) {
        myRelationship = GetRelationship(otherAgent);
        myRelationship->didLOS360Check = false;
        myRelationship->LOS360CheckResult = false;
    }
    // Loyalty is not enough to start a search, and each holder searches over a given body once.
    if (myRelationship->relTypeCode != relStatus::Aligned || myRelationship->didDeadBodySearch) {
        return;
    }
    const Ref<Agent> killer = body.killedByAgent;
    if (!killer || killer == agent || inDuel(body, *killer)) {
        return;
    }
    const Shared<Relationship> toKiller = tableRecord(*this, killer);
    // The holder must already have a record of the killer and not be aligned with it. At exactly
    // 7.4 away from the body nothing happens.
    if (!toKiller || toKiller->relTypeCode == relStatus::Aligned || !(apart(*agent, body) < kBodyNoticeRange)) {
        return;
    }
    // Set only after every test has passed, so a friend who is still too far away can react on a
    // later look. It also makes LastSaw stop looking at this body.
    myRelationship->didDeadBodySearch = true;
    const Vec3 place = body.tr->position();
    // Each noise sits at the body but is addressed to a single listener, with the killer as the
    // one to search for.
    const auto alarm = [&](const Ref<Agent>& listener) {
        gc->spawnerMain->SpawnNoise(place, kBodyNoiseVolume, {}, {},
                                    {.searchAgentSource = killer, .dontAttract = false, .targetAgent = listener});
    };
    alarm(agent);
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> t = gc->activeBrainAgentList[index];
        if (!t || t == agent || t == otherAgent || !(apart(*agent, *t) < kBodyNoticeRange)) {
            continue;
        }
        const Shared<Relationship> tToHolder = tableRecord(*t->relationships, agent);
        const Shared<Relationship> tToBody = tableRecord(*t->relationships, otherAgent);
        if (!tToHolder || !tToBody) {
            logError("DeadBodyCheck: {} has no record toward {} or {}", t->debugName(), agent->debugName(),
                     body.debugName());
            continue;
        }
        // Others nearby are alerted only if they are aligned with both the holder and the dead
        // agent and have not searched already. Their own flag is not set here.
        if (tToHolder->relTypeCode == relStatus::Aligned && tToBody->relTypeCode == relStatus::Aligned &&
            !tToBody->didDeadBodySearch) {
            alarm(t);
        }
    }
    // The killer is named only while the body is younger than 8 seconds; after that the dummy
    // agent stands in.
    gc->OwnCheck(body.deadTime < kFreshBody ? killer : gc->dummyAgent, body.go, "Agent", 0);
}

// Called on the attacker's relationships. Friends aligned with the hurt agent turn on the
// attacker, and the result is true if at least one did.
bool Relationships::HurtFriendCheck(Ref<Agent> hurtAgent, bool moreSpecific) {
    Agent& attacker = *agent;
    if (attacker.ghost || attacker.invisible || inDuel(attacker, *hurtAgent)) {
        return false;
    }
    bool anyone = false;
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> f = gc->activeBrainAgentList[index];
        if (!f || f == agent || f == hurtAgent || codeOf(*f, hurtAgent) != relStatus::Aligned) {
            continue;
        }
        const Shared<Relationship> toAttacker = f->relationships->GetRelationship(agent);
        if (toAttacker->relTypeCode == relStatus::Aligned || toAttacker->relTypeCode == relStatus::Submissive) {
            continue;
        }
        // With moreSpecific, sight is tested now, and seeing either the victim or the attacker is
        // enough; the attacker is tried only when the victim is not seen. Otherwise the friend's
        // stored hasLOS toward the attacker decides, as its last look left it.
        if (moreSpecific) {
            const bool seesVictim =
                apart(*f, *hurtAgent) <= sightRange(*f, *hurtAgent) && f->movement->HasLOSAgent360(hurtAgent);
            const bool seesAttacker =
                !seesVictim && apart(*f, attacker) <= sightRange(*f, attacker) && f->movement->HasLOSAgent360(agent);
            if (!seesVictim && !seesAttacker) {
                continue;
            }
        } else if (!toAttacker->hasLOS) {
            continue;
        }
        if (attacker.isPlayer != 0) {
            logInfo("{}{} - {} - {}", moreSpecific ? "HurtFriendCheck1_1: " : "HurtFriendCheck1_2: ", f->debugName(),
                    hurtAgent->debugName(), attacker.debugName());
        }
        turnHostile(*f, agent);
        // The hurt agent turns hostile along with each friend, so without a qualifying friend this
        // method leaves its relation unchanged.
        turnHostile(*hurtAgent, agent);
        anyone = true;
    }
    return anyone;
}

// Here the agent is the one being fought and battlingAgent the opponent its friends may turn on.
void Relationships::HurtFriendCheck2(Ref<Agent> battlingAgent) {
    Agent& b = *battlingAgent;
    if (b.ghost || b.invisible || b.objectMultAgent->bodyGuarded() || inDuel(*agent, b)) {
        return;
    }
    for (int index = 0; index < gc->activeBrainAgentList.size(); ++index) {
        const Ref<Agent> i = gc->activeBrainAgentList[index];
        // Agents already active are left to what they are doing, except those that are merely
        // reacting to a noise.
        if (!i || (i->agentActive && i->mostRecentGoalCode != goalType::NoiseReact)) {
            continue;
        }
        const relStatus ia = codeOf(*i, agent);
        const relStatus ib = codeOf(*i, battlingAgent);
        // An aligned friend takes sides even against someone it is loyal to, but a loyal friend
        // stays out if it is aligned or loyal to the opponent. So Aligned against Loyal joins in,
        // and Loyal against Loyal does not.
        const bool sides =
            (ia == relStatus::Aligned && ib != relStatus::Aligned) || (ia == relStatus::Loyal && !alignedOrLoyal(ib));
        if (!sides || (ia == relStatus::Aligned && ib == relStatus::Submissive && b.isPlayer == 0)) {
            continue;
        }
        if (!(apart(*i, b) <= sightRange(*i, b)) ||
            !i->movement->HasLOSObject360(Ref<PlayfieldObject>(battlingAgent)) || i == battlingAgent) {
            continue;
        }
        if (b.isPlayer != 0) {
            logInfo("HurtFriendCheck2: {} - {} - {}", agent->debugName(), i->debugName(), b.debugName());
        }
        turnHostile(*i, battlingAgent);
        // Turns the friend toward the opponent at once.
        i->movement->RotateToPosition(Vec3(b.curPosLateUpdate, 0));
    }
}

}  // namespace gorvanth
