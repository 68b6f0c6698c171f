// Errands that end when their one target has been dealt with: pickpocketing, raising the alarm, arson, walking up to
// a fire, a cleaning robot's sweep, and the staff of a mayoral election.
#include "agents/ai/goals/errand_goals.h"

#include "agents/agent.h"
#include "agents/ai/goals/goal_plan.h"
#include "agents/ai/goals/job_goals.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/skin_quests.h"
#include "progression/unlocks.h"
#include "weapons/fire.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/machines/alarm_button.h"
#include "world/tiles/event_trigger_floor.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

// Below this gap the thief plans no walk, because it already stands inside kStealReach.
constexpr float kApproachFrom = 0.64F;
constexpr float kStealReach = 1.0F;
// Between kStealReach and this gap the thief keeps walking. At 0.9 it makes an attempt, at 5 it
// walks on, and at 14 it gives up.
constexpr float kVictimLost = 13.44F;
constexpr int kMostStealAttempts = 3;
constexpr float kThrowRange = 4;
constexpr float kFireReach = 0.96F;
constexpr float kCleanReach = 1.28F;
constexpr float kPostReach = 0.2F;
// Looser than kPostReach on purpose of use: an agent 0.5 away from its post plans a walk at
// activation, yet counts as standing there in Process.
constexpr float kAtPost = 1.28F;
constexpr float kGuardNear = 0.32F;
constexpr float kGuardFar = 0.64F;
constexpr int kAnnounceTicks = 15;
constexpr float kStaffFacing = 270;
constexpr int kUnturnedStartingAngle = 90;

float errandPause() {
    return rng::range(1.0F, 1.5F);
}

float facing(const Agent& agent) {
    return agent.tr->rotation();
}

// Both numbers must be 0. The election goal plans no walk and turns nobody who fails this test.
bool stillFree(const Agent& agent) {
    return agent.prisoner == 0 && agent.prisonEscape == 0;
}

// The election

/// How the election ended for the mayor's guards.
enum class ElectionEnd {
    MayorStays,  ///< the mayor won the vote
    PlayerWon,   ///< the guards no longer guard a mayor
    Abandoned,   ///< the player who ran for office is gone
};

/// The election is over for the mayor's guards: they go back to their old lives. After a vote they also forget the
/// gang's members and, at a mansion, go on guarding the house.
void releaseGuards(const Ref<Agent>& mayor, ElectionEnd end) {
    // Both outcomes of a vote count as voted; Abandoned is the one end that does not.
    const bool voted = end != ElectionEnd::Abandoned;
    const bool mansion = oneOf(mayor->startingChunkRealDescription(), {"Mansion", "MayorHouse"});
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> guard = gc->agentList[index];
        // The shared default goal marks the election staff. The mayor is skipped by name of
        // reference as well, since its own goal and chunk are set by the callers.
        if (!guard || guard->defaultGoalCode != goalType::GetElectionResults || guard == mayor) {
            continue;
        }
        guard->SetDefaultGoal(guard->previousDefaultGoal);
        // Guards receive the mayor's first chunk, not one of their own, so they end up belonging
        // to the mayor's home.
        guard->setStartingChunk(mayor->initialStartingChunk);
        guard->modLeashes = 1;
        guard->gang = 0;
        if (voted) {
            guard->gangMembers = {};
        }
        guard->SetRunBackToPosition(true);
        // When the mayor stays, the flag is kept, so GoalFlee::Activate still calls these guards
        // to follow a fleeing mayor.
        if (end == ElectionEnd::PlayerWon) {
            guard->guardingMayor = false;
        }
        // After an abandoned election the guards get no duty at the house, even at a mansion.
        if (voted && mansion) {
            guard->oma->setModProtectsProperty(2);
            guard->ownerID = 1;
        }
    }
    mayor->gang = 0;
}

// Serves a won vote and an abandoned election alike: the mayor returns to its former goal and
// chunk and speaks the same line. The end is only passed on, for releaseGuards to tell the two
// apart.
void mayorStays(const Ref<Agent>& mayor, ElectionEnd end) {
    mayor->SetDefaultGoal(mayor->previousDefaultGoal);
    mayor->setStartingChunk(mayor->initialStartingChunk);
    mayor->cantBump = false;
    mayor->SayDialogue("WonElection");
    releaseGuards(mayor, end);
}

// Called in each Process while the mayor stands at its post. During RunningElection it keeps the
// floor's count at 1, which is how the clerk learns that the mayor is in place. Both Done states
// replace the mayor's default goal, which finishes its part.
void mayorAtPost(const Ref<Agent>& mayor, const Ref<EventTriggerFloor>& floor) {
    const std::string& state = floor->triggerState();
    if (state == "RunningElection") {
        floor->setTriggerCount(1);
        mayor->cantBump = true;
    } else if (state == "ElectionDoneMayor") {
        mayorStays(mayor, ElectionEnd::MayorStays);
    } else if (state == "ElectionDonePlayer") {
        mayor->SetDefaultGoal("WanderFar");
        mayor->cantBump = false;
        // The beaten mayor follows the agent stored on the floor, the same one that receives the
        // points below.
        mayor->SetFollowing(floor->triggerAgent);
        mayor->isMayor = false;
        mayor->SayDialogue("LostElection");
        if (floor->triggerAgent && floor->triggerAgent->skillPoints) {
            floor->triggerAgent->skillPoints->AddPoints("WonElectionPoints");
        }
        releaseGuards(mayor, ElectionEnd::PlayerWon);
    }
}

/// Counts the clerk's ticks of an announcement; true when the wait is over.
bool announcementDue(GoalGetElectionResults& goal) {
    // With kAnnounceTicks at 15, calls 1 to 14 return false and the 15th returns true. The count
    // then restarts at 0, so the same field times the next announcement too.
    goal.announcingWinnerTime += 1;
    if (goal.announcingWinnerTime < kAnnounceTicks) {
        return false;
    }
    goal.announcingWinnerTime = 0;
    return true;
}

// A winner with a local player is rewarded directly, while for others the unlock goes out through
// their own objectMult. An empty winner gets nothing. The Comedian quest point is given only on
// the local path, through the clerk's objectMult in multiplayer and through SkinQuests otherwise.
void rewardWinner(const Ref<Agent>& clerk, const Ref<Agent>& winner) {
    if (!winner) {
        return;
    }
    if (winner->localPlayer) {
        if (winner->agentName() == "Comedian") {
            if (gc->multiplayerMode) {
                clerk->objectMult->CmdHandleAddQuest("Comedian", 1, "街谭噩梦", 1);
            } else {
                SkinQuests::Instance()->AddSkinQuestPoint("Comedian", 1, "街谭噩梦", 1);
            }
        }
        gc->unlocks->DoUnlock("WinElection", "Extra");
    } else {
        winner->objectMult->RpcUnlock("WinElection", "Extra");
    }
}

// Moves the election on by at most one state per call, so a state set here is acted on in a later
// Process. From RunningElection the clerk goes to ReadyToAnnounceElectionWinner and then waits
// until the state reads AnnouncingElectionWinner. After 15 ticks it names the winner, and after 15
// more it sets the Done state that mayorAtPost reads.
void clerkAtPost(GoalGetElectionResults& goal, const Ref<EventTriggerFloor>& ownFloor,
                 const Ref<EventTriggerFloor>& floor) {
    const Ref<Agent> clerk = goal.agent;
    const std::string state = floor->triggerState();
    if (state == "RunningElection") {
        // The clerk's own floor is optional; the floor with the election's state is checked by the
        // caller.
        if (ownFloor) {
            ownFloor->setTriggerCount(1);
        }
        clerk->cantBump = true;
        // A count of 1 means the mayor has reported in. Clearing it and changing the state
        // together makes the clerk speak this line once.
        if (floor->triggerCount() == 1) {
            floor->setTriggerCount(0);
            floor->setTriggerState("ReadyToAnnounceElectionWinner");
            clerk->SayDialogue("ReadyToGiveResults");
        }
    } else if (state == "AnnouncingElectionWinner") {
        if (!announcementDue(goal)) {
            return;
        }
        // The floor's bool holds the result: true for the player, false for the mayor.
        if (floor->triggerBool()) {
            clerk->SayDialogue("PlayerWonElection");
            floor->setTriggerState("ElectionWinnerAnnouncedPlayer");
            rewardWinner(clerk, floor->triggerAgent);
        } else {
            clerk->SayDialogue("MayorWonElection");
            floor->setTriggerState("ElectionWinnerAnnouncedMayor");
        }
    } else if (state == "ElectionWinnerAnnouncedPlayer") {
        if (announcementDue(goal)) {
            floor->setTriggerState("ElectionDonePlayer");
            gc->ending->SetMayorTurnover("WonElection");
            // The clerk leaves the election in the same step that sets the Done state. The mayor
            // reads that state afterwards and releases the guards.
            clerk->SetDefaultGoal(clerk->previousDefaultGoal);
        }
    } else if (state == "ElectionWinnerAnnouncedMayor") {
        if (announcementDue(goal)) {
            floor->setTriggerState("ElectionDoneMayor");
            clerk->SetDefaultGoal(clerk->previousDefaultGoal);
        }
    }
}

/// The floor that carries the election's state: the mayor's own, or the clerk's second one.
Ref<EventTriggerFloor> electionFloor(const Agent& agent) {
    return agent.agentName() == "Clerk" ? agent.assignedEventTrigger2 : agent.assignedEventTrigger;
}

// The floor's triggerAgent is the candidate, so an empty one means that nobody is running any
// more. Clerk and mayor each withdraw in their own Process. A guard passing through here changes
// nothing, because the mayor releases it through mayorStays.
void abandonElection(const Ref<Agent>& agent) {
    const Ref<EventTriggerFloor> floor = electionFloor(*agent);
    if (!floor || floor->triggerAgent) {
        return;
    }
    if (agent->agentName() == "Clerk") {
        agent->SetDefaultGoal(agent->previousDefaultGoal);
        floor->setTriggerState("");
    } else if (agent->agentName() == "Mayor") {
        mayorStays(agent, ElectionEnd::Abandoned);
    }
}

}  // namespace

// Pickpocketing

void GoalSteal::Activate() {
    Goal::Activate();
    agent->SetTraversable("AttackFlee");
    if (stealingFromAgent && distance(stealingFromAgent->curPosition, agent->curPosition) > kApproachFrom) {
        plan::pathToAgent(*this, stealingFromAgent);
    }
    // Holds the direction the agent has at activation; Terminate clears the flag again.
    agent->needsCurAngle = true;
    agent->curAngle = facing(*agent);
}

// Walks toward the victim and, once within reach, makes an attempt with the melee attack. A victim
// that is gone, dead or vanished is ruled out first, since its position is read right after.
void GoalSteal::Process() {
    plan::run(*this);
    const Ref<Agent> victim = stealingFromAgent;
    if (!victim || victim->dead() || victim->disappeared()) {
        agent->SetDefaultGoal("WanderFar");
        return;
    }
    const float gap = distance(victim->curPosition, agent->curPosition);
    if (gap < kStealReach) {
        agent->melee->attackObject = victim;
        agent->melee->CheckAttack(true);
        // Each attempt also ends the walk, so the thief does not keep pushing into the victim on
        // the old path.
        agent->movement->PathStop();
        plan::dropAll(*this);
        // The count is kept on the agent, so attempts made under an earlier GoalSteal add up with
        // these. The third one sends the agent off to wander.
        agent->stealAttempts += 1;
        if (agent->stealAttempts >= kMostStealAttempts) {
            agent->SetDefaultGoal("WanderFar");
        }
    } else if (gap > kVictimLost) {
        agent->SetDefaultGoal("WanderFar");
    }
}

void GoalSteal::Terminate() {
    plan::dropAll(*this);
    agent->needsCurAngle = false;
}

// Raising the alarm

void GoalTattle::Activate() {
    // Queues two steps, the walk to the button and then its use. The fleeing agent goes along as
    // the extra object, so the press knows who is reported.
    Goal::Activate();
    plan::pathToObject(*this, alarmButton);
    auto use = makeShared<GoalUseObject>();
    use->objectReal = alarmButton;
    use->extraObject = fleeingAgent;
    plan::add(*this, use);
}

void GoalTattle::Process() {
    plan::run(*this);
    if (!alarmButton) {
        SetGoalState("Failed");
        return;
    }
    // Tested before the destroyed check, so a button that was pressed and then broken still counts
    // as a success. It does not matter who switched it on.
    if (alarmButton->switchOn()) {
        SetGoalState("Completed");
        // A button that belongs to a prison completes the goal without a report on the agent.
        if (alarmButton->prisonObject() == 0) {
            agent->TattleOnAgent(fleeingAgent);
        }
    } else if (alarmButton->destroyed() || !alarmButton->functional()) {
        SetGoalState("Failed");
    }
}

void GoalTattle::Terminate() {
    plan::dropAll(*this);
}

// Arson

void GoalCommitArson::Activate() {
    Goal::Activate();
    agent->SetTraversable("AttackFlee");
    if (arsonObject) {
        plan::pathTo(*this, arsonObject->tr->position());
    }
    // Planned even without a target, so the goal then consists of this pause alone.
    plan::pause(*this, errandPause());
}

// Walks until the target is nearer than kThrowRange and in sight, then throws a firebomb from
// there instead of going up to it. The walk is dropped before the inventory is searched, so it
// ends even for an agent that carries no firebomb.
void GoalCommitArson::Process() {
    plan::run(*this);
    if (arsonObject && distance(arsonObject->curPosition, agent->curPosition) < kThrowRange &&
        agent->movement->HasLOSPosition(Vec3(arsonObject->curPosition), "360")) {
        plan::dropAll(*this);
        if (const Shared<InvItem> firebomb = agent->inventory->FindItem("MolotovCocktail")) {
            // Equipping is skipped when the firebomb is already in hand. Either way it must be the
            // equipped weapon before the gun's attack below.
            if (agent->inventory->equippedWeapon != firebomb) {
                agent->inventory->EquipWeapon(firebomb, false);
            }
            agent->SetOpponent(arsonObject->objectAgent);
            agent->gun->CheckAttack(false);
            agent->didArson = true;
            agent->curArsonTarget = {};
            // With the target cleared, the next Process fails the range test, so a single throw is
            // made.
            arsonObject = {};
            agent->movement->PathStop();
        }
    }
    if (agent->pathing == 2 || gc->wanderersNeedRepath) {
        agent->curArsonTarget = {};
        plan::dropAll(*this);
    }
    // Keeps the destination on the target while there is one. After the throw the target is empty,
    // so the path stopped above gets no new destination here.
    if (arsonObject) {
        agent->SetFinalDestPosition(Vec3(arsonObject->curPosition));
    }
}

void GoalCommitArson::Terminate() {
    plan::dropAll(*this);
}

// Walking up to a fire

void GoalFindFire::Activate() {
    Goal::Activate();
    agent->SetTraversable("Normal");
    if (fire) {
        plan::pathTo(*this, fire->tr->position());
    }
    plan::pause(*this, errandPause());
}

// Ends the walk near the fire instead of on it. Being close is not enough: the fire must be in
// view, unless it burns on a tile with a wall material, where closeness alone will do.
void GoalFindFire::Process() {
    plan::run(*this);
    if (fire && distance(fire->tr->position().xy(), agent->curPosition) < kFireReach) {
        const bool inWall = fire->curTileData && fire->curTileData->wallMaterial != wallMaterialType::None;
        if (agent->movement->HasLOSObject(fire, "360") || inWall) {
            plan::dropAll(*this);
        }
    }
    if (agent->pathing == 2 || gc->wanderersNeedRepath) {
        plan::dropAll(*this);
    }
}

void GoalFindFire::Terminate() {
    plan::dropAll(*this);
}

// A cleaning robot's sweep

void GoalRobotClean::Activate() {
    Goal::Activate();
    // Without a target no steps are queued, and the first Process completes the goal.
    if (!cleaningObject) {
        return;
    }
    agent->SetTraversable("TraverseAll");
    plan::pathToObject(*this, cleaningObject);
    auto clean = makeShared<GoalRobotCleanObject>();
    clean->cleaningObject = cleaningObject;
    plan::add(*this, clean);
}

void GoalRobotClean::Process() {
    plan::run(*this);
    if (!cleaningObject) {
        SetGoalState("Completed");
        return;
    }
    // Cutting the walk within kCleanReach lets the queued cleaning step follow without reaching
    // the object's exact position.
    if (agent->pathing == 1 && distance(cleaningObject->tr->position().xy(), agent->curPosition) <= kCleanReach) {
        plan::cutStep(*this, "PathToObject");
    }
}

// The agent's own note of the target is cleared with the goal's, so neither holds on to an object
// that has been removed.
void GoalRobotClean::Terminate() {
    plan::dropAll(*this);
    cleaningObject = {};
    agent->mostRecentCleaningFocus = {};
}

void GoalRobotCleanObject::Activate() {
    Goal::Activate();
}

// Does the whole cleaning in one call: swing, effect, removal, completion. A target that vanished
// in the meantime counts as cleaned.
void GoalRobotCleanObject::Process() {
    Goal::Process();
    if (!cleaningObject) {
        SetGoalState("Completed");
        return;
    }
    agent->timeSinceCleaned = 0;
    agent->melee->Attack(cleaningObject);
    // The position is read before the removal below, as the effect is needed at that spot both
    // here and on the clients.
    const Vec3 where = cleaningObject->tr->position();
    gc->spawnerMain->SpawnParticleEffect("WallDestroyed", where, 0);
    if (gc->multiplayerMode) {
        gc->playerAgent->objectMult->RpcSpawnParticleEffect("WallDestroyed", where.xy());
    }
    // Agents are not destroyed like plain objects. A war zone agent is destroyed, while others
    // disappear through their status effects.
    if (const Ref<Agent> litterer = cleaningObject.as<Agent>()) {
        if (litterer->warZoneAgent) {
            litterer->DestroyMe(true);
        } else {
            litterer->statusEffects->Disappear();
        }
    } else {
        cleaningObject->DestroyMe(true);
    }
    SetGoalState("Completed");
}

void GoalRobotCleanObject::Terminate() {}

// The staff of a mayoral election

void GoalGetElectionResults::Activate() {
    Goal::Activate();
    baseGoal = true;
    agent->SetTraversable("AttackFlee");
    if (stillFree(*agent)) {
        // The post is worked out once per activation. Mayor and clerk stand on their own floor,
        // and a guard gets a spot 0.32 to 0.64 away from it, so that it does not crowd the mayor.
        myPos = {};
        if (oneOf(agent->agentName(), {"Mayor", "Clerk"}) && agent->assignedEventTrigger) {
            myPos = agent->assignedEventTrigger->tr->position().xy();
        } else if (agent->guardingMayor && agent->assignedEventTrigger) {
            myPos = gc->tileInfo->FindLocationNearLocation(agent->assignedEventTrigger->tr->position().xy(), agent,
                                                           kGuardNear, kGuardFar,
                                                           {.accountForObstacles = false, .notInside = true});
        }
        if (plan::away(*agent, myPos) > kPostReach) {
            plan::pathTo(*this, Vec3(myPos));
        }
    }
    agent->needsCurAngle = true;
    agent->curAngle = facing(*agent);
}

// Acts at the post only while pathing is 0. An agent found away from its post sets its floor's
// count back to 0, which withdraws the presence that the clerk waits for. The mayor and the clerk
// then run their own halves of the election.
void GoalGetElectionResults::Process() {
    plan::run(*this);
    if (agent->pathing == 0) {
        const Ref<EventTriggerFloor> ownFloor = agent->assignedEventTrigger;
        if (plan::away(*agent, myPos) > kAtPost) {
            if (ownFloor) {
                ownFloor->setTriggerCount(0);
            }
        } else if (agent->agentName() == "Mayor" && ownFloor) {
            mayorAtPost(agent, ownFloor);
        } else if (agent->agentName() == "Clerk" && agent->assignedEventTrigger2) {
            clerkAtPost(*this, ownFloor, agent->assignedEventTrigger2);
        }
        agent->agentActive = false;
        // Prisoners keep their direction, and so do agents with a starting angle of 90; the rest
        // turn to 270.
        if (stillFree(*agent) && agent->startingAngle != kUnturnedStartingAngle) {
            agent->movement->RotateToAngleTransform(kStaffFacing);
        }
    }
    // Runs in each tick, also while the agent is still walking, so a lost candidate is noticed
    // before the staff reach their posts.
    abandonElection(agent);
}

// Undoes what the goal left on others: the count on the floor, the held angle and the bump lock. A
// count left at 1 would still report an agent that has gone.
void GoalGetElectionResults::Terminate() {
    plan::dropAll(*this);
    agent->needsCurAngle = false;
    if (agent->assignedEventTrigger) {
        agent->assignedEventTrigger->setTriggerCount(0);
    }
    agent->cantBump = false;
}

}  // namespace gorvanth
