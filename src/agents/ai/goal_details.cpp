// The bodies of the task steps that take time: a ruckus, a lockpick, a remote hack, a bodyguarded agent's errand and
// a comedian's jokes. Each runs once per AI tick of its step and reads the two timers, which count down every frame.
#include "agents/ai/goal_details.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/ai/goals/path_goals.h"
#include "agents/ai/noise.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/furniture/door.h"
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"

namespace gorvanth {

namespace {

// A timer set to this needs more than two and a half hours to run out, so the branch waiting for
// it to reach zero stays shut until other code sets the timer again.
constexpr float kParked = 9999;
// Negative, and UpdateGoalDetails subtracts only from timers above zero, so the value stays
// exactly as written and HackSomethingReal can compare with it to see that the hack was already
// delivered.
constexpr float kHackDone = -9999;
constexpr float kRuckusNoiseVolume = 3;
constexpr float kOperatingNoiseVolume = 0.5F;
constexpr float kOperatingTime = 2;
// Goes into goalTimer2 when a step has ended; a step that is still being run begins anew once
// these 5 seconds are over.
constexpr float kReleaseWait = 5;
constexpr float kOperatingReach = 0.92F;
constexpr float kErrandReach = 0.92F;
constexpr float kShopReach = 1.28F;
constexpr float kWalkingShopkeeperReach = 1.92F;
constexpr float kFulfilledWait = 2;
constexpr float kJokeToLaugh = 2.5F;

// Without an employer the answer is false, so such an agent goes through endHire in
// releaseAfterTask. Ask before endHire, which clears the employer this looks at.
bool staysWithEmployer(const Agent& agent) {
    if (!agent.employer) {
        return false;
    }
    const std::string rel = agent.relationships->GetRel(agent.employer);
    return rel == "Aligned" || rel == "Submissive";
}

void endHire(Agent& agent) {
    agent.SetEmployer({});
    agent.SetTraversable("");
    agent.SetFollowing({});
}

// Overwrites agent->job, so a caller that still needs the old job, as BodyguardedDesireReal does
// for its reward, has to read it first. The string and the code name the same job and change
// together.
void backToFollowing(const Ref<Agent>& agent) {
    agent->job = "Follow";
    agent->jobCode = jobType::Follow;
    agent->start(agent->ChangeJobBig(""), "ChangeJobBig");
}

}  // namespace

void releaseAfterTask(Ref<Agent> agent) {
    if (!staysWithEmployer(*agent)) {
        endHire(*agent);
        agent->oma->setCantDoMoreTasks(false);
        return;
    }
    backToFollowing(agent);
    agent->oma->setCantDoMoreTasks(true);
}

namespace {

void stopOperating(const Ref<Agent>& agent) {
    agent->oma->setIsOperating(false);
    gc->audioHandler->StopOnClients(agent, "Operating");
}

// Gives the work 2 seconds in goalTimer and parks goalTimer2 so that the next ticks do not come
// back here. If goalTimer2 stayed at 0, each tick would set goalTimer to 2 again and the work
// would never finish.
void startOperating(GoalDetails& details) {
    gc->audioHandler->Play(details.agent, "Operating");
    details.agent->oma->setIsOperating(true);
    details.goalTimer = kOperatingTime;
    details.goalTimer2 = kParked;
}

void operatingNoise(const Ref<Agent>& agent, Vec3 where) {
    gc->spawnerMain->SpawnNoise(where, kOperatingNoiseVolume, {}, "", {.searchAgentSource = agent});
}

bool hasOpenInteraction(const Ref<Agent>& employer) {
    return employer->interactionHelper && employer->interactionHelper->interactionObject;
}

/// The counter a shopkeeper stands at, or the shopkeeper itself.
Ref<PlayfieldObject> shopOf(const Ref<Agent>& shopkeeper) {
    if (const Ref<ObjectReal> counter = counterBeside(shopkeeper)) {
        return counter;
    }
    return shopkeeper;
}

struct ShopErrand {
    std::string_view job;
    std::string_view line;
    std::string_view sound;
    int reward;
};

// Only errands run at a shopkeeper belong here, since fulfilErrand takes a match as the sign to
// measure against assignedAgent instead of assignedObject. UseATM has its reward in rewardFor, and
// UseToilet gets 0 there.
constexpr ShopErrand kShopErrands[] = {
    {"GetSupplies", "BodyguardedCompleteGetSupplies", "SelectItem", 2},
    {"GetDrugs", "BodyguardedCompleteGetDrugs", "UseSyringe", 3},
    {"GetDrink", "BodyguardedCompleteGetDrink", "UseDrink", 4},
};

const ShopErrand* shopErrand(std::string_view job) {
    for (const ShopErrand& errand : kShopErrands) {
        if (errand.job == job) {
            return &errand;
        }
    }
    return nullptr;
}

int rewardFor(std::string_view job) {
    if (job == "UseATM") {
        return 1;
    }
    const ShopErrand* errand = shopErrand(job);
    return errand ? errand->reward : 0;
}

/// Whether the errand is done at the place the agent has reached, with its line and sound.
bool fulfilErrand(const Ref<Agent>& agent) {
    const std::string& job = agent->job;
    const Ref<Agent> shopkeeper = agent->assignedAgent;
    if (const ShopErrand* errand = shopErrand(job)) {
        if (!shopkeeper) {
            return false;
        }
        const Ref<PlayfieldObject> shop = shopOf(shopkeeper);
        const float toShop = distance(agent->curPosition, shop->tr->position().xy());
        const float toKeeper = distance(agent->curPosition, shopkeeper->curPosition);
        // Being near either the counter or the keeper is enough, and a walking keeper may be
        // further off. At 1.5 from both, a standing keeper fails the 1.28 limit while a walking
        // one passes under 1.92. With no counter, both distances are to the keeper.
        if (toShop > kShopReach && toKeeper > kShopReach &&
            !(shopkeeper->walking && toKeeper <= kWalkingShopkeeperReach)) {
            return false;
        }
        agent->SayDialogue(std::string(errand->line));
        gc->audioHandler->Play(agent, std::string(errand->sound));
        return true;
    }
    const Ref<ObjectReal> target = agent->assignedObject;
    if (!target || distance(agent->curPosition, target->tr->position().xy()) > kErrandReach) {
        return false;
    }
    if (job == "UseToilet") {
        agent->SayDialogue("BodyguardedCompleteUseToilet");
        gc->audioHandler->Play(agent, "PourOil");
        return true;
    }
    // Nothing is said yet: the line for this job comes when goalTimer runs out in
    // BodyguardedDesireReal, where stopOperating also clears the operating state set here.
    if (job == "UseATM") {
        gc->audioHandler->Play(agent, "Operating");
        agent->oma->setIsOperating(true);
        return true;
    }
    return false;
}

// A listener has to be standing still in the comedian's own starting chunk and be able to hear.
// The brain is tested before its active flag because it may be unset.
bool laughs(const Agent& listener, const Agent& comedian) {
    return listener.defaultGoalCode == goalType::ListenToJokeNPC &&
           listener.startingChunk() == comedian.startingChunk() && listener.pathing == 0 && listener.isPlayer == 0 &&
           !listener.dizzy && !listener.frozen && listener.brain && listener.brain->active &&
           !listener.statusEffects->hasStatusEffect("HearingBlocked");
}

}  // namespace

void GoalDetails::onCreate() {
    agent = get<Agent>();
}

// A timer can end a little below zero, as 0.01 less a frame of 0.02 leaves -0.01, and it then
// stays there. That is why the steps test for <= 0 and not for exactly 0.
void GoalDetails::UpdateGoalDetails() {
    const float step = Time::deltaTime();
    if (goalTimer > 0) {
        goalTimer -= step;
    }
    if (goalTimer2 > 0) {
        goalTimer2 -= step;
    }
}

// Repeats its line and noise every second for as long as goalTimer runs. That timer is not set in
// here: whoever begins the step has to set it, since at the default of 0 the very first tick goes
// on to the ending.
void GoalDetails::RuckusReal() {
    if (goalTimer2 <= 0) {
        agent->SayDialogue("Ruckus_1");
        const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(agent->tr->position(), kRuckusNoiseVolume, {}, "",
                                                             {.searchAgentSource = agent});
        if (noise) {
            noise->distraction = true;
        }
        goalTimer2 = 1;
    }
    if (goalTimer <= 0) {
        agent->Say("");
        if (!staysWithEmployer(*agent)) {
            endHire(*agent);
        }
    }
}

// Starts the 2 seconds of work only at the assigned position, then opens the door or window and
// releases the agent. The position is measured on every tick, so being pushed more than 0.92 away
// before the time is up also counts as failure.
void GoalDetails::LockpickDoorReal() {
    const bool atPost = distance(agent->curPosition, agent->assignedPos.xy()) <= kOperatingReach;
    if (goalTimer2 <= 0 && atPost) {
        startOperating(*this);
    }
    const Ref<ObjectReal> object = agent->assignedObject;
    // Stands before the timer test, so the noise and the owner check come with each tick of the
    // work and not just at its end.
    if (object) {
        operatingNoise(agent, object->tr->position());
        gc->OwnCheck(agent, object->tr, "Operating", 0);
    }
    if (goalTimer > 0) {
        return;
    }
    // The door is left alone and the agent goes back to following. releaseAfterTask is skipped, so
    // a hired agent keeps its employer after a failed attempt.
    if (!atPost) {
        backToFollowing(agent);
        goalTimer = kParked;
        goalTimer2 = kReleaseWait;
        agent->SayDialogue("CantPath");
        return;
    }
    if (object) {
        if (const Ref<Door> door = object.as<Door>(); door && object->objectName() == "Door") {
            // A door that was unlocked or opened in the meantime is left as it is; the agent is
            // released all the same.
            if (door->locked() && !door->open()) {
                door->Unlock();
                door->OpenDoor(agent);
            }
        } else if (const Ref<Window> window = object.as<Window>(); window && object->objectName() == "Window") {
            window->FinishWindowCutter(agent);
        }
        stopOperating(agent);
    }
    releaseAfterTask(agent);
    // Without this the finished branch would run again on the next tick, goalTimer still being at
    // or below zero.
    goalTimer = kParked;
    goalTimer2 = kReleaseWait;
}

// Works for 2 seconds, then opens the hacked thing's interaction for the employer. An assigned
// object takes precedence over an assigned agent, and with neither the step ends here without a
// result.
void GoalDetails::HackSomethingReal() {
    if (goalTimer2 <= 0) {
        startOperating(*this);
    }
    const Ref<ObjectReal> object = agent->assignedObject;
    const Ref<Agent> target = agent->assignedAgent;
    if (object) {
        operatingNoise(agent, agent->tr->position());
        gc->OwnCheck(agent, object->tr, "Operating", 0);
    } else if (target) {
        operatingNoise(agent, agent->tr->position());
        if (target->agentName() == "Slave") {
            agent->start(target->agentInteractions->OwnCheckSlaveOwners(target, agent), "OwnCheckSlaveOwners");
        }
    }
    if (goalTimer > 0 || (!object && !target)) {
        return;
    }
    const Ref<Agent> employer = agent->employer;
    // While the employer has another interaction open nothing is delivered and goalTimer stays as
    // it is, so each later tick tries again until the interaction is closed. kHackDone then
    // prevents a second delivery.
    if (employer && !hasOpenInteraction(employer) && goalTimer != kHackDone) {
        // An employer who is not the local player is reached by RPC with the target's network id;
        // the flag is true for an object and false for an agent.
        if (!employer->localPlayer) {
            employer->objectMult->RpcInteractFar(object ? object->objectNetID : target->objectNetID,
                                                 object ? true : false);
        } else if (object) {
            if (!object->destroyed() && object->functional()) {
                object->hiredHackerHacking = true;
                object->operatingBarType = "";
                object->TempNoOperating();
                object->InteractFar(employer);
                object->FinishedOperating();
            }
        } else if (!target->dead()) {
            target->hiredHackerHacking = true;
            target->operatingBarType = "";
            target->FinishedOperating();
            target->InteractFar(employer);
            target->DetermineButtons();
            target->ShowObjectButtons();
        }
        // Set even if the object was destroyed or the target had died, so a lost target is not
        // tried again.
        goalTimer = kHackDone;
    }
    if (goalTimer <= 0) {
        stopOperating(agent);
    }
}

void GoalDetails::BodyguardedDesireReal() {
    if (goalTimer2 <= 0) {
        // When the errand fails goalTimer keeps its value, so with that at 0 the ending below runs
        // in the same tick, with gotDesire false and therefore no reward. Success delays the
        // ending by 2 seconds.
        gotDesire = false;
        if (fulfilErrand(agent)) {
            goalTimer = kFulfilledWait;
            goalTimer2 = kParked;
            agent->ResetBodyguarded();
            gotDesire = true;
        }
    }
    if (goalTimer > 0) {
        return;
    }
    stopOperating(agent);
    if (agent->job == "UseATM") {
        agent->SayDialogue("BodyguardedCompleteUseATM");
        gc->audioHandler->Play(agent, "BuyItem");
    }
    // A fulfilled GetDrugs pays 3, unless bodyguardedDisobey is 2, which withholds it. A reward of
    // 0, as for UseToilet, leaves the earlier bodyguardedReward standing.
    if (agent->bodyguardedDisobey != 2 && gotDesire) {
        if (const int reward = rewardFor(agent->job); reward != 0) {
            agent->bodyguardedReward = reward;
        }
    }
    agent->bodyguardedDisobey = 0;
    backToFollowing(agent);
    gotDesire = false;
    goalTimer = kParked;
    goalTimer2 = kReleaseWait;
}

void GoalDetails::JokeReal() {
    if (goalTimer2 <= 0) {
        gc->audioHandler->Play(agent, "AgentJoke");
        const int joke = gc->Choose(1, 2, 3, 4, 5);
        agent->SayDialogue("Joke_" + std::to_string(joke), {.playerSayToAll = true});
        goalTimer = kJokeToLaugh;
        goalTimer2 = kParked;
        return;
    }
    if (goalTimer > 0) {
        return;
    }
    // Each listener gets a laugh line of its own, but the sound is played for the first one only.
    bool laughPlayed = false;
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> listener = gc->agentList[index];
        if (!listener || !laughs(*listener, *agent)) {
            continue;
        }
        const int laugh = gc->Choose(1, 2, 3, 4);
        listener->SayDialogue("Laugh_" + std::to_string(laugh));
        if (!laughPlayed) {
            gc->audioHandler->Play(listener, "AgentLaugh");
            laughPlayed = true;
        }
    }
    goalTimer = kParked;
    goalTimer2 = kReleaseWait;
}

}  // namespace gorvanth
