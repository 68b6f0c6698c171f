// Mind control: a non-player agent dropped into its controller's service, the friends who watch it happen and turn
// on the controller, the release with its short-lived marks, and the test that pauses the steered agent.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/goal.h"
#include "agents/movement.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "agents/relationships/relationships_detail.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_playfield.h"
#include "weapons/melee.h"
#include "world/tiles/wall_destroy_detector.h"

namespace gorvanth {
namespace {

// Both the hate a witness gains towards the controller and the hate a released agent gets for it;
// each time it goes with the relation "Hateful".
constexpr int kHatred = 5;
/// Enforcers hear a take-over within this distance.
constexpr float kTakeOverNoise = 7.4F;
// Seconds between the take-over and the witnesses turning. They are picked before this wait and
// tested again after it.
constexpr float kHatersDelay = 0.1F;
// Seconds for which a released agent still carries its last controller in recentMindControlAgent.
constexpr float kRecentControllerTime = 5;
constexpr float kGiveBackControlDelay = 0.2F;

/// Effects that a take-over ends, in this order.
constexpr const char* kClearedOnTakeOver[] = {"Dizzy",        "DizzyB",    "Frozen", "Confused",
                                              "Electrocuted", "Paralyzed", "Fast",   "Slow"};

// Strips the agent of its path, goals and combat flags, so nothing it was doing before goes on
// under the controller.
void makeIdle(Agent& agent) {
    agent.pathing = 0;
    agent.movement->PathStop();
    agent.brainUpdate->slowAIWait = 0;
    Brain& brain = *agent.brain;
    if (brain.Goals.size() > 0) {
        // This copy of the pointer keeps the goal alive through Terminate, whatever happens to the
        // list. Subgoals go first, then the goal is ended, and only then is the list emptied.
        const Shared<Goal> top = brain.Goals[0];
        brain.RemoveAllSubgoals(top);
        top->Terminate();
        brain.Goals.clear();
    }
    agent.mostRecentGoal = "DoNothing";
    agent.mostRecentGoalCode = goalType::DoNothing;
    agent.inCombat = false;
    agent.inFleeCombat = false;
    gc->spawnerMain->SpawnStateIndicator(Ref<PlayfieldObject>(&agent), "NoAnim");
    agent.melee->attackObject = {};
    agent.wallDestroyDetector->start(agent.wallDestroyDetector->RevertWallDestroyDetector(true),
                                     "RevertWallDestroyDetector");
}

void leaveService(Relationships& rels, Agent& agent) {
    // LeaveParty needs the employer, so it has to run before SetEmployer empties that field
    // further down.
    if (agent.employer) {
        rels.LeaveParty(agent.employer);
    }
    agent.job.clear();
    agent.jobBig.clear();
    agent.jobCode = jobType::None;
    agent.jobBigCode = jobType::None;
    agent.SetFollowing({});
    agent.SetEmployer({});
    agent.SetTraversable({});
    agent.killsForEmployer = 0;
}

// Gathers those who are Aligned or Loyal to the controlled agent and have a line of sight to both
// it and the controller. An invisible controller gives an empty list, as that test fails for each
// candidate.
List<Ref<Agent>> witnesses(const Ref<Agent>& controlled, const Ref<Agent>& controller) {
    List<Ref<Agent>> haters;
    const Vec2 here = controlled->tr->position().xy();
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> x = gc->agentList[index];
        // The sight range shrinks with the target's factor: a LOSRange of 10 and a factor of 2
        // leave 5, and a watcher at exactly 5 is already too far.
        if (!(distance(x->tr->position().xy(), here) < x->LOSRange / controlled->hardToSeeFromDistance) ||
            x == controlled || controller->invisible || !relations::tableRecord(*x->relationships, controlled) ||
            !x->movement->HasLOSAgent360(controlled) || !x->movement->HasLOSAgent360(controller)) {
            continue;
        }
        const relStatus code = relations::codeOf(*x, controlled);
        if (code == relStatus::Aligned || code == relStatus::Loyal) {
            haters.add(x);
        }
    }
    return haters;
}

// Ends the timer of an earlier release along with its mark. Without this, after releases at 0 and
// 3 seconds, the first timer would wipe the second mark at 5 seconds instead of 8.
void stopRecentController(Relationships& rels) {
    if (rels.recentMindControlCoroutine) {
        rels.recentMindControlCoroutine.stop();
    }
    rels.agent->recentMindControlAgent = {};
}

}  // namespace

// On a client this only marks and idles the agent, then sends a command; effects, relations and
// witnesses are handled where serverPlayer is set.
void Relationships::MindControl(Ref<Agent> myPlayer) {
    Agent& self = *agent;
    StatusEffects& effects = *self.statusEffects;
    logInfo("MC0: {} - {} - {}", effects.hasSpecialAbility("MindControl"), effects.hasStatusEffect("MindControlled"),
            self.preventsMindControl);
    // A dead agent is not taken over, and marks left from earlier control are dropped as well.
    if (self.dead()) {
        self.oma->setMindControlled(false);
        stopRecentController(*this);
        self.mindControlAgent = {};
        return;
    }
    // These refusals come before any state changes. Refusing an agent that already has the effect
    // also keeps mindControlRel from being overwritten with the "Aligned" of the running
    // take-over.
    if (self.isPlayer != 0 || effects.hasSpecialAbility("MindControl") || effects.hasStatusEffect("MindControlled") ||
        self.preventsMindControl || self.oma->bodyGuarded()) {
        gc->spawnerMain->SpawnStatusText(agent, "Buff", "NoEffect", {.textDB = "StatusEffect"});
        return;
    }
    logInfo("MC {} - {}", self.debugName(), myPlayer->debugName());
    self.oma->setMindControlled(true);
    stopRecentController(*this);
    self.mindControlAgent = myPlayer;
    makeIdle(self);
    if (!gc->serverPlayer) {
        myPlayer->objectMult->CmdMindControl(self.objectNetID);
        return;
    }
    effects.AddStatusEffect("MindControlled");
    leaveService(*this, self);
    for (const char* effect : kClearedOnTakeOver) {
        effects.RemoveStatusEffect(effect, {.showText = false});
    }
    if (self.oma->hidden()) {
        effects.BecomeNotHidden();
    }
    gc->spawnerMain->SpawnParticleEffect("Hack2", self.tr->position());
    // The old relation and hate must be read before SetRel replaces them; StopMindControl decides
    // from them how the agent feels after its release.
    self.mindControlRel = GetRel(myPlayer);
    self.mindControlHate = GetRelHate(myPlayer);
    SetRel(myPlayer, "Aligned");
    // The witnesses are chosen at the moment of the act, so whoever walks into view during the
    // delay is not counted.
    List<Ref<Agent>> haters = witnesses(agent, myPlayer);
    gc->EnforcerAlert(myPlayer, kTakeOverNoise, self.tr->position().xy(), 0);
    start(MindControl2(myPlayer, std::move(haters)), "MindControl2");
    // One controller can hold several agents, so the effect is added with the first and stays
    // until StopMindControl finds none left.
    if (!myPlayer->statusEffects->hasStatusEffect("MindControlling")) {
        myPlayer->statusEffects->AddStatusEffect("MindControlling", {.showText = true, .dontPrevent = true});
    }
}

// Both parameters are taken by value because the routine runs on after MindControl has returned. A
// witness that is gone by then, or has become Aligned with the controller, is skipped.
Routine Relationships::MindControl2(Ref<Agent> myPlayer, List<Ref<Agent>> haters) {
    co_await seconds(kHatersDelay);
    for (int index = 0; index < haters.size(); ++index) {
        const Ref<Agent> hater = haters[index];
        if (!hater || relations::codeOf(*hater, myPlayer) == relStatus::Aligned) {
            continue;
        }
        hater->relationships->SetRel(myPlayer, "Hateful");
        hater->relationships->AddRelHate(myPlayer, kHatred);
    }
}

// Undoes a take-over in two passes: the first removes the status effect, the second, told by the
// mindControlled flag, does the release.
void Relationships::StopMindControl() {
    Agent& self = *agent;
    if (gc->reReradorReady) {
        logInfo("MC2 {} - {} - {}", self.debugName(), self.oma->mindControlled(),
                self.mindControlAgent ? self.mindControlAgent->debugName() : std::string());
    }
    if (self.statusEffects->hasStatusEffect("MindControlled")) {
        // Its removal comes back here and, finding no effect, releases the agent.
        self.statusEffects->RemoveStatusEffect("MindControlled");
        return;
    }
    // StopMindControlLight clears this flag, so a further call on a released agent ends here.
    if (!self.oma->mindControlled()) {
        return;
    }
    // Kept in a local because StopMindControlLight empties mindControlAgent, while the check for
    // other controlled agents at the end still needs it.
    const Ref<Agent> controller = self.mindControlAgent;
    if (gc->serverPlayer) {
        gc->spawnerMain->SpawnParticleEffect("Hack2", self.tr->position());
        if (controller && !controller->localPlayer && self.objectMultPlayfield->clientHasControl) {
            start(StopGiveClientMindControlWait(), "StopGiveClientMindControlWait");
        }
        if (controller) {
            self.justHypnotized = true;
            // Just these three relations are given back with their old hate. An agent that was
            // "Neutral" or "Friendly" before comes out "Hateful" with hate 5.
            if (oneOf(self.mindControlRel, {"Loyal", "Aligned", "Submissive"})) {
                SetRel(controller, self.mindControlRel);
                SetRelHate(controller, static_cast<int>(self.mindControlHate));
            } else {
                SetRel(controller, "Hateful");
                SetRelHate(controller, kHatred);
            }
            // The flag covers just the relation changes above and must be lowered again on both
            // branches.
            self.justHypnotized = false;
        }
        gc->audioHandler->Play(agent, "MindControlEnd");
        self.statusEffects->AddStatusEffect("Dizzy", {.showText = false});
        if (gc->multiplayerMode) {
            gc->playerAgent->objectMult->RpcStopMindControl(self.objectNetID);
        }
    } else if (controller && controller->localPlayer) {
        gc->playerAgent->objectMult->CmdStopMindControl(self.objectNetID);
    }
    StopMindControlLight();
    if (gc->serverPlayer && controller) {
        // With two agents held, releasing the first finds the second and keeps the effect;
        // releasing the second finds none and removes it.
        const bool stillControlling = gc->agentList.any([&](const Ref<Agent>& other) {
            return other != agent && other->oma->mindControlled() && other->mindControlAgent == controller;
        });
        if (!stillControlling) {
            controller->statusEffects->RemoveStatusEffect("MindControlling", {.showText = true, .playSound = false});
        }
    }
}

// Clears the control state without touching relations or status effects, and leaves the marks that
// tell who was in control a moment ago.
void Relationships::StopMindControlLight() {
    Agent& self = *agent;
    const Ref<Agent> controller = self.mindControlAgent;
    self.oma->setMindControlled(false);
    stopRecentController(*this);
    // This routine copies mindControlAgent, so it is started before that field is emptied on the
    // next line.
    recentMindControlCoroutine = start(SetRecentMindControlAgent(), "SetRecentMindControlAgent");
    self.mindControlAgent = {};
    self.wallDestroyDetector->start(self.wallDestroyDetector->RevertWallDestroyDetector(true),
                                    "RevertWallDestroyDetector");
    if (gc->serverPlayer) {
        start(JustUnderMindControl(controller), "JustUnderMindControl");
    } else {
        gc->playerAgent->objectMultPlayfield->TempDisableNetworkTransform(agent);
    }
}

// Releases each agent held by this one. A client sends the request for its own local player and
// changes nothing itself.
void Relationships::StopAgentsUnderMindControl() {
    if (!agent->statusEffects->hasSpecialAbility("MindControl")) {
        return;
    }
    if (gc->reReradorReady) {
        logInfo("MC3");
    }
    if (!gc->serverPlayer) {
        if (agent->localPlayer) {
            agent->objectMult->CmdStopAgentsUnderMindControl();
        }
        return;
    }
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> other = gc->agentList[index];
        if (other->oma->mindControlled() && other->mindControlAgent == agent) {
            other->relationships->StopMindControl();
        }
    }
}

// The agent may die during the wait, so that is tested afterwards, and control is then not taken
// back here.
Routine Relationships::StopGiveClientMindControlWait() {
    co_await seconds(kGiveBackControlDelay);
    if (!agent->dead()) {
        agent->objectMultPlayfield->StopGiveClientControl(false);
    }
}

// The handle is kept in recentMindControlCoroutine, so a new take-over or release can stop the
// wait and clear the mark early.
Routine Relationships::SetRecentMindControlAgent() {
    agent->recentMindControlAgent = agent->mindControlAgent;
    co_await seconds(kRecentControllerTime);
    if (!agent->oma->mindControlled()) {
        agent->recentMindControlAgent = {};
    }
}

// Holds the mark for a single frame. The controller comes in as a parameter because the agent's
// own field is already empty by then, and it may be null.
Routine Relationships::JustUnderMindControl(Ref<Agent> justMindControlling) {
    agent->justUnderMindControl = true;
    agent->justUnderMindControlAgent = justMindControlling;
    co_await nextFrame();
    agent->justUnderMindControl = false;
    agent->justUnderMindControlAgent = {};
}

// One of these states is enough to pause; melee->canMove is the only one that counts when it is
// false.
bool Relationships::MindControlPause() {
    const Agent& self = *agent;
    return self.fellInHole() || self.tripped() || self.frozen || self.dizzy || self.electrocuted ||
           self.hasGettingArrestedByAgent || !self.melee->canMove;
}

}  // namespace gorvanth
