// What a death leaves to others: freed followers and slaves, the targets of the assassins' quest, and bodies that
// blow up a moment later.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "quests/quests.h"
#include "weapons/explosion.h"

namespace gorvanth {
namespace {

// How near another player must be to a freed slave to earn its loyalty along with the liberator.
// The liberator and its followers are not measured against it.
constexpr float kLiberatorRange = 13.44F;
// With the wait below, 150 passes of 0.1 seconds keep the search for targets going for at least 15
// seconds after the death.
constexpr int kAssassinPasses = 150;
// Passes 0 to 9, roughly the first second, consider every candidate. From pass 10 on, only gang
// mates already Hostile to the hitter can still become targets.
constexpr int kPassesBeforeGangOnly = 10;
constexpr float kAssassinPassWait = 0.1F;
// Shared by the helmet and the body, so both wait the same time after they are triggered.
constexpr float kBodyBlowsAfter = 1.5F;

// Accepts an empty reference and answers false, so callers need no null check of their own. Player
// numbers start at 1; 0 stands for an NPC.
bool isPlayer(const Ref<Agent>& agent) {
    return agent && agent->isPlayer >= 1;
}

/// Makes `agent` Loyal to `other` unless it is Aligned with it already.
void becomeLoyal(const Ref<Agent>& agent, const Ref<Agent>& other) {
    if (agent->relationships->GetRelCode(other) != relStatus::Aligned) {
        agent->relationships->SetRel(other, "Loyal");
    }
}

/// The first player that can lead a rescued agent out in place of the dead one.
Ref<Agent> rescueLeader(const Ref<Agent>& dead) {
    // List order decides: the first player that fits is returned. A dead player still fits if it
    // is going to resurrect, while ghosts and players faking death are passed over. An empty
    // result means nobody can lead.
    for (int i = 0; i < gc->playerAgentList.size(); i++) {
        const Ref<Agent> player = gc->playerAgentList[i];
        if (player != dead && (!player->dead() || player->resurrect) && !player->ghost && !player->fakeDead) {
            return player;
        }
    }
    return {};
}

}  // namespace

// Each agent is tested for two separate ties to the dead one, employment and a challenge to fight,
// and may have both undone in the same turn of the loop.
void StatusEffects::StopInteractionsDead() {
    const bool sharedGame = gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> other = gc->agentList[i];
        if (!other->oma->bodyGuarded() && other->employer == agent) {
            logInfo("Employed: {}", describe(other));
            // The old employment is released before a new leader is looked for, so JoinParty and
            // SetEmployer below start from an agent already let go.
            agent->agentInteractions->LetGo(other, agent);
            if (sharedGame && other->rescueForQuest) {
                logInfo("Rescue: {}", describe(other));
                const Ref<Agent> leader = rescueLeader(agent);
                // Without a living leader the rescued agent simply stays released. Job name, job
                // code, employer and followed agent are set together, because they describe the
                // same state.
                if (leader && !leader->dead()) {
                    other->relationships->JoinParty(leader);
                    other->job = "Follow";
                    other->jobCode = jobType::Follow;
                    other->SetEmployer(leader);
                    other->SetTraversable("");
                    other->SetFollowing(leader);
                }
            }
        }
        // A challenge to the dead agent can no longer be fought, so its number, ID and reference
        // are cleared together. The hate goes back to 0 as well as the relation to Neutral.
        if (other->challengedToFightAgent == agent) {
            other->challengedToFight = 0;
            other->challengedToFightAgentID = 0;
            other->challengedToFightAgent = {};
            other->SetFollowing({});
            other->relationships->SetRelHate(agent, 0);
            other->relationships->SetRel(agent, "Neutral");
        }
    }
}

// Runs on the host only. Each living slave of the dead agent either loses this one owner or, if
// there was no other, is freed. Slaves that are dead themselves are left as they are.
void StatusEffects::FreeSlavesOnDeath() {
    if (!gc->serverPlayer) {
        return;
    }
    int freed = 0;
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> slave = gc->agentList[i];
        if (!slave->slaveOwners.contains(agent) || slave->dead()) {
            continue;
        }
        // With owners A and B, the death of A leaves B as owner: both lists drop the pair, the
        // change is sent on, and the slave is not counted as freed.
        if (slave->slaveOwners.size() >= 2) {
            slave->slaveOwners.remove(agent);
            agent->slavesOwned.remove(slave);
            gc->playerAgent->objectMult->ChangeSlaveOwners(slave);
            continue;
        }
        agent->agentInteractions->FreeSlave(slave);
        // FindItem is asked again after each removal, so a slave carrying several helmets loses
        // them all. The loop ends when the search returns nothing.
        while (const Shared<InvItem> helmet = slave->inventory->FindItem("SlaveHelmet")) {
            slave->inventory->DestroyItem(helmet);
        }
        // The liberator is whoever last hit the most recent former owner. Loyalty follows only if
        // that owner was an NPC and the hitter a player; a player's slaves owe nobody for their
        // freedom.
        if (slave->formerSlaveOwners.size() > 0) {
            const Ref<Agent> last = slave->formerSlaveOwners[slave->formerSlaveOwners.size() - 1];
            const Ref<Agent> liberator = last ? last->lastHitByAgent : Ref<Agent>();
            if (last && !isPlayer(last) && isPlayer(liberator)) {
                becomeLoyal(slave, liberator);
                for (int j = 0; j < gc->agentList.size(); j++) {
                    const Ref<Agent> other = gc->agentList[j];
                    // Followers of the liberator and the slave become Loyal to each other. Other
                    // players within range get the slave's loyalty, but their own relation to it
                    // is not changed here.
                    if (other->employer && other->employer == liberator && other != agent) {
                        becomeLoyal(slave, other);
                        becomeLoyal(other, slave);
                    } else if (isPlayer(other) && other != liberator &&
                               distance(other->curPosition, slave->curPosition) < kLiberatorRange) {
                        becomeLoyal(slave, other);
                    }
                }
            }
        }
        // A slave hates its dead owner from now on, except when that owner was possessing.
        if (!agent->possessing) {
            slave->relationships->SetRel(agent, "Hateful");
            slave->relationships->AddRelHate(agent, Consts::defaultHate);
        }
        freed++;
    }
    // The points are given in one call after the loop, with the number of slaves freed, and go to
    // the last hitter. Nothing is paid when the dead owner was a player.
    if (freed > 0 && agent->isPlayer == 0 && agent->lastHitByAgent) {
        agent->lastHitByAgent->skillPoints->AddPoints("FreedSlave", freed);
    }
}

// Scans the same candidates pass after pass and marks those that qualify as targets of the quest.
// Marking sets isBigQuestObject, which makes later passes skip that agent, so nobody is marked
// twice.
Routine StatusEffects::CheckAssassinTargets(Ref<Agent> myHitter) {
    const Ref<Agent> victim = agent;
    const List<Ref<Agent>> candidates = gc->activeBrainAgentList;
    // Gangs are noted down before the first pass. The scan compares these notes, so an agent that
    // changes gang during the wait still counts as a mate of the victim, or as none.
    victim->formerGang = victim->gang;
    for (int i = 0; i < candidates.size(); i++) {
        candidates[i]->formerGang = candidates[i]->gang;
    }
    for (int pass = 0; pass < kAssassinPasses; pass++) {
        for (int i = 0; i < candidates.size(); i++) {
            const Ref<Agent> other = candidates[i];
            if (!other || other == myHitter || other->dead() || other->isBigQuestObject) {
                continue;
            }
            const Shared<Relationship> relation = other->relationships->GetRelationship(myHitter);
            const relStatus code = relation ? relation->relTypeCode : relStatus::Neutral;
            // Gang 0 means no gang. Without the test, two agents that belong to none would count
            // as mates.
            const bool gangMate = victim->formerGang != 0 && other->formerGang == victim->formerGang;
            if (pass >= kPassesBeforeGangOnly && !(gangMate && code == relStatus::Hostile)) {
                continue;
            }
            // A tranquilized victim switches off both ways of becoming a target below, so such a
            // death marks nobody.
            const bool tranquilized = victim->deathMethod == "Tranquilized";
            bool target = false;
            // The first way in: an agent that can see the hitter, or a gang mate even without
            // sight of it. The hitter's hardToSeeFromDistance shortens the reach: a LOSRange of 10
            // and a factor of 2 leave a distance of 5.
            if (other->movement->HasLOSObject360(myHitter) || gangMate) {
                target = distance(other->curPosition, myHitter->curPosition) <=
                             other->LOSRange / myHitter->hardToSeeFromDistance &&
                         code != relStatus::Aligned && code != relStatus::Loyal && !myHitter->invisible &&
                         !myHitter->disappeared() && !myHitter->teleporting && other->isPlayer == 0 &&
                         !other->isBigQuestObject && !other->ghost && !other->objectAgent && !other->zombified &&
                         !other->inhuman && !other->oma->hidden() && !other->dead() && !tranquilized;
            }
            // The second way in: a gang mate already Hostile to the hitter qualifies at any
            // distance and even if the hitter is invisible. This is the way that stays open from
            // pass 10 on.
            if (!target) {
                target = gangMate && code == relStatus::Hostile && !other->dead() && !tranquilized;
            }
            if (!target || other->QuestInvolvementFull()) {
                continue;
            }
            // A mate that came in by the first way may still be neutral, so it is turned against
            // the hitter here.
            if (gangMate && code != relStatus::Hostile) {
                other->relationships->SetRel(myHitter, "Hateful");
                other->relationships->AddRelHate(myHitter, Consts::defaultHate);
            }
            other->oma->setAssassinTargetExtra(true);
            if (!gc->quests->bigQuestObjectList.contains(other)) {
                gc->quests->bigQuestObjectList.add(other);
            }
            other->isBigQuestObject = true;
            other->bigQuestType = "Assassin";
            // Markers are a matter for each machine: only a local player on the Assassin quest
            // makes one appear here. Online, the other machines are told by the call further down.
            bool assassinPlayer = false;
            for (int j = 0; j < gc->playerAgentList.size(); j++) {
                const Ref<Agent> player = gc->playerAgentList[j];
                assassinPlayer = assassinPlayer || (player->localPlayer && player->bigQuest == "Assassin");
            }
            if (assassinPlayer && !other->showBigQuestMarker) {
                other->showBigQuestMarker = true;
                other->bigQuestMarkerAlwaysSeen = true;
                other->SpawnNewMapMarker();
            }
            other->bigQuestObjectCountTotalTemp++;
            if (gc->multiplayerMode) {
                gc->playerAgent->objectMult->RpcCreateBigQuestMarker(other->objectNetID, "Assassin", false);
            }
        }
        // The wait stands outside the inner loop, so a pass goes over the whole list before the
        // routine pauses.
        co_await seconds(kAssassinPassWait);
    }
}

// Arms the flag first and acts after the wait. If SlaveHelmetBlow runs in the meantime, it clears
// the flag and the late call does nothing. A body that fell into a hole is left out.
Routine StatusEffects::UnequipSlaveHelmetLate() {
    slaveHelmetGonnaBlow = true;
    co_await seconds(kBodyBlowsAfter);
    if (!agent->FellInHole()) {
        SlaveHelmetBlow();
    }
}

// The flag lets this take effect once for each arming. It is cleared before the head armor comes
// off, so a call arriving during that step would return at once.
void StatusEffects::SlaveHelmetBlow() {
    if (!slaveHelmetGonnaBlow) {
        return;
    }
    agent->brainUpdate->TurnOnCollision();
    slaveHelmetGonnaBlow = false;
    agent->inventory->UnequipArmorHead(false);
}

Routine StatusEffects::ExplodeBody() {
    co_await seconds(kBodyBlowsAfter);
    // Tested after the wait, not before it. If two of these routines wait on the same body, the
    // first to wake sets the flag and the second stops here.
    if (agent->spawnedExplosion) {
        co_return;
    }
    // Set before the test for holes, so a body that fell or disappeared counts as dealt with and
    // will not explode later.
    agent->spawnedExplosion = true;
    if (agent->FellInHole() || agent->disappeared()) {
        co_return;
    }
    agent->brainUpdate->TurnOnCollision();
    // The last hitter is passed as the source of the explosion, and clients are to spawn it too.
    const Ref<Explosion> explosion = gc->spawnerMain->SpawnExplosion(
        agent->lastHitByAgent, agent->tr->position(), "Normal",
        {.immediateHit = false, .explosionNetID = -1, .hitMultPlayer = false, .mustSpawnOnClients = true});
    if (explosion) {
        explosion->noOwnCheck = true;
    }
    // Machines leave no body after the explosion. Online, the disappearance is also passed to the
    // network object.
    if (agent->copBot || agent->killerRobot || agent->electronic) {
        Disappear();
        if (gc->multiplayerMode) {
            agent->objectMult->Disappear();
        }
    }
}

}  // namespace gorvanth
