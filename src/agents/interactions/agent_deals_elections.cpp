// Taking the mayor's place: running for office and hearing the count, buying the mob's votes, playing the evidence,
// and getting the mayor's hat by mind control, by asking or by threat.
#include <string>

#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "world/objects/machines/turntables.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

constexpr int kMobVotes = 2;

/// The agent walks to the count, and thinks about it at once.
void goToTheCount(const Ref<Agent>& agent) {
    agent->brainUpdate->activeNextUpdate = true;
    // The old goal has to be saved before SetDefaultGoal replaces it; in the other order both
    // fields would hold "GetElectionResults".
    agent->SetPreviousDefaultGoal(agent->defaultGoal);
    agent->SetDefaultGoal("GetElectionResults");
}

// Links the guard both ways with every listed agent that already carries the same gang number.
// RunForOffice calls it right after giving a guard the new number, so the links build up: the
// first guard is paired with the mayor, the second with the mayor and the first guard. Guards
// whose turn has not come still have their old number and pair up later.
void joinGangOf(const Ref<Agent>& guard) {
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other || other == guard || other->gang != guard->gang) {
            continue;
        }
        // Each direction is tested by itself, so a link that already exists on one side is not
        // added twice.
        if (!other->gangMembers.contains(guard)) {
            other->gangMembers.add(guard);
        }
        if (!guard->gangMembers.contains(other)) {
            guard->gangMembers.add(other);
        }
    }
}

enum class HatDeal { GivenUnderControl, Asked, Threatened };

/// Moves every hat of the mayor to the player, with the lines and the record of the turnover each deal has.
void handOverHats(const Ref<Agent>& mayor, const Ref<Agent>& player, HatDeal deal) {
    // Without a hat the loop does nothing: no line is spoken and no turnover is recorded.
    for (const Shared<InvItem>& hat : deals::itemsNamed(mayor, "MayorHat")) {
        deals::handOver(mayor, player, hat);
        switch (deal) {
            case HatDeal::GivenUnderControl:
                mayor->objectMult->DestroyInvItemByName(hat);
                mayor->SayDialogue("GaveHat", {.importantText = true});
                mayor->SetFollowing({});
                // The hat changes hands either way, but the turnover counts here only while the
                // mayor is still mind controlled. It is recorded under the same name as a hat that
                // was asked for.
                if (mayor->oma->mindControlled()) {
                    gc->ending->SetMayorTurnover("AskedForHat");
                }
                break;
            case HatDeal::Asked:
                mayor->SayDialogue("GaveHatAsked", {.importantText = true});
                gc->ending->SetMayorTurnover("AskedForHat");
                break;
            case HatDeal::Threatened:
                mayor->objectMult->DestroyInvItemByName(hat);
                mayor->SayDialogue("ThreatenedScared", {.importantText = true});
                gc->ending->SetMayorTurnover("ThreatenedMayor");
                break;
        }
        deals::pickSound(player);
    }
}

}  // namespace

// A client marks its own trigger and sends the request on; the server sends the mayor, the office
// clerk and the mayor's guards to their spots and then fills in the trigger that
// GetElectionResults later reads through the clerk. Either spot may be missing, so mayorSpot is
// tested before it is used.
void AgentInteractions::RunForOffice(Ref<Agent> agent, Ref<Agent> interactingAgent, int playerScore) {
    const Ref<EventTriggerFloor> mayorSpot = GetEventTrigger("MayorElectionResultsPosition");
    if (!gc->serverPlayer) {
        if (mayorSpot) {
            mayorSpot->setTriggerState("RunningElection");
        }
        // isPlayer serves as the index of the player's entry here, not just as a yes or no. The
        // score travels as a float because it goes in the extraFloat field.
        const int score = gc->sessionData->electionScore[interactingAgent->isPlayer];
        interactingAgent->objectMult->ObjectAction(agent->objectNetID, "RunForOffice",
                                                   {.extraFloat = static_cast<float>(score)});
        return;
    }
    const Ref<EventTriggerFloor> clerkSpot = GetEventTrigger("ClerkElectionResultsPosition");
    Ref<Agent> mayor;
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other) {
            continue;
        }
        if (other->agentName() == "Mayor") {
            goToTheCount(other);
            other->setStartingChunk(0);
            other->cantBump = false;
            other->assignedEventTrigger = mayorSpot;
            // Raising the shared counter gives the mayor a gang number of his own. The guards read
            // the same counter below, so nothing may raise it between the two loops.
            Agent::gangCount++;
            other->modLeashes = 0;
            other->gang = Agent::gangCount;
            mayor = other;
        } else if (other->agentName() == "Clerk" && other->startingChunkRealDescription() == "MayorOffice") {
            other->SayDialogue("ElectionResultsIn");
            goToTheCount(other);
            other->assignedEventTrigger = clerkSpot;
            other->assignedEventTrigger2 = mayorSpot;
        }
    }
    // The guards need a second pass because one may stand before the mayor in the list, when
    // neither the new gang number nor the mayor's speed is known yet. With no mayor found, the
    // guards are left as they are.
    if (mayor) {
        for (const Ref<Agent>& guard : gc->agentList) {
            if (!guard || !guard->guardingMayor) {
                continue;
            }
            goToTheCount(guard);
            guard->setStartingChunk(0);
            guard->SetFollowing({});
            guard->assignedEventTrigger = mayorSpot;
            guard->gang = Agent::gangCount;
            guard->modLeashes = 0;
            guard->modVigilant = 0;
            guard->guardingMayor = true;
            // Guards no longer follow the mayor but walk to the spot themselves, so they take over
            // his speed to keep pace.
            guard->specialWalkSpeed = mayor->speedMax;
            guard->oma->setModProtectsProperty(0);
            joinGangOf(guard);
        }
    }
    if (mayorSpot) {
        mayorSpot->setTriggerState("RunningElection");
        mayorSpot->triggerAgent = interactingAgent;
        mayorSpot->setTriggerInt(interactingAgent->playerColor());
        logError("SCORE: {}", playerScore);
        // The flag is raised for a score above zero and otherwise left alone: 1 sets it, while 0
        // or -2 does not touch it.
        if (playerScore > 0) {
            mayorSpot->setTriggerBool(true);
        }
    }
}

// Called on the clerk, whose second trigger was set to the mayor's spot by RunForOffice. Without
// that assignment the call does nothing.
void AgentInteractions::GetElectionResults(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "GetElectionResults")) {
        return;
    }
    const Ref<EventTriggerFloor> count = agent->assignedEventTrigger2;
    // Moving the state on makes the announcement a one-time step: a second call finds
    // "AnnouncingElectionWinner" and stays silent.
    if (count && count->triggerState() == "ReadyToAnnounceElectionWinner") {
        agent->SayDialogue("ElectionWinnerIs");
        count->setTriggerState("AnnouncingElectionWinner");
    }
}

// The bribe is noted in the session data and the unlock is granted on both paths. The votes are
// added only on the path that was not forwarded, so the forwarding side does not count them as
// well.
void AgentInteractions::ElectionBribe(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ElectionBribe")) {
        gc->unlocks->DoUnlock("Mafia", "Agent");
        gc->sessionData->electionBribedMob[interactingAgent->isPlayer] = true;
        return;
    }
    deals::gangDone(agent);
    agent->SayDialogue("ElectionBribed");
    gc->sessionData->electionBribedMob[interactingAgent->isPlayer] = true;
    interactingAgent->ChangeMainElectionScore(kMobVotes);
    gc->unlocks->DoUnlock("Mafia", "Agent");
}

// Starts the evidence on each working set of turntables in the agent's own chunk; where the player
// stands is not checked. If none qualifies, nothing happens and nothing is said.
void AgentInteractions::PlayMayorEvidence(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "PlayMayorEvidence")) {
        return;
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<Turntables> decks = object.as<Turntables>();
        if (decks && decks->objectName() == "Turntables" && decks->startingChunk() == agent->startingChunk() &&
            !decks->destroyed() && decks->functional() && decks->SpeakersFunctional()) {
            decks->PlayMayorEvidence(interactingAgent);
        }
    }
}

void AgentInteractions::MayorGiveHat(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "MayorGiveHat")) {
        handOverHats(agent, interactingAgent, HatDeal::GivenUnderControl);
    }
}

// One roll decides for all the hats the mayor carries.
void AgentInteractions::AskMayorHat(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "AskMayorHat")) {
        return;
    }
    const int chance = agent->relationships->FindAskMayorHatPercentage(interactingAgent, true);
    // Set before the roll, so a refusal counts as having asked just as a success does.
    agent->oma->setDidAsk(true);
    if (!gc->percentChance(chance)) {
        agent->SayDialogue("AskMayorHatFailed", {.importantText = true});
        return;
    }
    handOverHats(agent, interactingAgent, HatDeal::Asked);
}

// The threat is settled before any hat moves; when it fails, threatFails deals with the outcome
// and the mayor keeps his hats.
void AgentInteractions::ThreatenMayor(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ThreatenMayor")) {
        return;
    }
    if (!deals::threatWorks(agent, interactingAgent)) {
        deals::threatFails(agent, interactingAgent);
        return;
    }
    handOverHats(agent, interactingAgent, HatDeal::Threatened);
}

}  // namespace gorvanth
