// Extortion both ways: gangs and cop robots that stop a player, and players who threaten people for their money,
// their mission item, protection money or their leaving town.
#include <string>

#include "agents/agent.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/exit_point.h"
#include "level/starting_point.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skin_quests.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

/// The robot stays annoyed with the player this long after it let the player go.
constexpr float kAccostAnnoyance = 10;
/// From the fourth shakedown of a floor on, people have less left to give.
constexpr int kShakedownsBeforeLowCash = 3;
// Share of full health at or below which a shakedown succeeds without a lucky roll: with healthMax
// 100, an agent at 40 gives in and one at 41 still depends on the other conditions.
constexpr float kShakedownWeakHealth = 0.4F;
constexpr std::string_view kMafiaQuestTitle = "迷城往事";

// Ends the stop on both sides: the robot's accosting flag and doingMugging, and the player's
// copBotAccosting, where -1 means nobody. The relationship may not exist, so the annoyance is set
// only when one is found.
void accostingDone(const Ref<Agent>& robot, const Ref<Agent>& player) {
    robot->objectMult->SetCopBotAccostingOff();
    player->copBotAccosting = -1;
    const Shared<Relationship> relation = robot->relationships->GetRelationship(player);
    if (relation) {
        relation->annoyedCountdown = kAccostAnnoyance;
    }
    robot->doingMugging = -1;
}

/// The player's followers who are not away on an order.
List<Ref<Agent>> followersAtHand(const Ref<Agent>& player) {
    // The result is a separate list, so callers can teleport followers or change their inventories
    // without walking gc->agentList meanwhile. Dead followers are included; a caller that minds
    // must test for them.
    List<Ref<Agent>> found;
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other->employer == player && other->jobCode != jobType::GoHere) {
            found.add(other);
        }
    }
    return found;
}

/// The player's skin quest gains the points; in a network game the request goes through the extorted agent's
/// network component.
void addMafiaPoints(const Ref<Agent>& agent, int points) {
    if (gc->multiplayerMode) {
        agent->objectMult->CmdHandleAddQuest("Mafia", points, std::string(kMafiaQuestTitle), 0);
    } else {
        SkinQuests::Instance()->AddSkinQuestPoint("Mafia", points, std::string(kMafiaQuestTitle), 0);
    }
}

// Distance on the ground plane only; z is left out.
float planar(const Ref<PlayfieldObject>& a, const Ref<PlayfieldObject>& b) {
    return distance(a->tr->position().xy(), b->tr->position().xy());
}

/// The agent heads for whichever of the way in and the way out is nearer, and counts for a mission that wanted it gone.
void walkOut(const Ref<Agent>& agent, const Ref<Agent>& player) {
    // With both points present the nearer one wins, and a tie goes to the exit because the
    // comparison is strict: 12 to the start and 30 to the exit picks the start, 20 and 20 picks
    // the exit. With one point missing the other is used, and with neither the destination is
    // null.
    agent->wantsToExit = true;
    const Ref<PlayfieldObject> start = gc->startingPoint;
    const Ref<PlayfieldObject> exit = gc->exitPoint;
    if (start && exit) {
        agent->wantsToExitLocation = planar(agent, start) < planar(agent, exit) ? start : exit;
    } else {
        agent->wantsToExitLocation = exit ? exit : start;
    }
    agent->oma->setDidAsk(true);
    // Player numbers start at 1 while playerTally starts at 0, so player 2 adds to entry 1. The
    // test on isPlayer keeps a non-player from indexing with -1.
    if (agent->killForQuest && player->isPlayer >= 1) {
        agent->killForQuest->playerTally[player->isPlayer - 1]++;
        agent->killForQuest->player = player;
    }
}

// Looks for the floor trigger of type "DeportationCenter". The loop doesn't stop at a match, so
// the last one in the list wins. With no match the vector stays at its default, which MugID reads
// as "no such place".
Vec3 deportationFloor() {
    Vec3 floor;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<EventTriggerFloor> trigger = object.as<EventTriggerFloor>();
        if (trigger && trigger->objectName() == "EventTriggerFloor" && trigger->triggerType() == "DeportationCenter") {
            floor = trigger->tr->position();
        }
    }
    return floor;
}

bool hasSlaveOwners(const Ref<Agent>& agent) {
    return !agent->slaveOwners.empty();
}

}  // namespace

// The player's payment has already been taken by the "MugMoney" row of the button table, on the
// pressing peer. This part settles the gang and puts the "Mug" cost into the mugger's inventory as
// a new money record.
void AgentInteractions::MugMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "MugMoney")) {
        return;
    }
    deals::gangDone(agent);
    agent->SayDialogue("Bought");
    agent->inventory->AddItem(deals::moneyItem(agent->determineMoneyCost("Mug")));
}

void AgentInteractions::MugItem(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "MugItem")) {
        return;
    }
    // Only the gang's state, the line and the sound are handled here; no item changes hands in
    // this method.
    deals::gangDone(agent);
    agent->SayDialogue("Bought");
    deals::pickSound(interactingAgent);
}

void AgentInteractions::MugDrugsAlcohol(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // The player's own inventory is emptied on the peer where that player is local, before the
    // request is forwarded. On the server a remote player isn't local, so this block is skipped
    // there and only the robot's release and the followers are handled. A hosting player runs both
    // halves in one call.
    if (interactingAgent->localPlayer) {
        interactingAgent->inventory->TeleportDrugsAlcohol();
        gc->audioHandler->Play(agent, "Spawn");
    }
    if (deals::forwardedToServer(agent, interactingAgent, "MugDrugsAlcohol")) {
        return;
    }
    accostingDone(agent, interactingAgent);
    agent->SayDialogue("TeleportedItems");
    for (const Ref<Agent>& follower : followersAtHand(interactingAgent)) {
        follower->inventory->TeleportDrugsAlcohol();
    }
}

void AgentInteractions::MugWeapons(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // Same split as in MugDrugsAlcohol: the local peer clears the player's weapons, the server
    // then clears those of the followers.
    if (interactingAgent->localPlayer) {
        interactingAgent->inventory->TeleportNonStandardWeapons();
        gc->audioHandler->Play(agent, "Spawn");
    }
    if (deals::forwardedToServer(agent, interactingAgent, "MugWeapons")) {
        return;
    }
    accostingDone(agent, interactingAgent);
    agent->SayDialogue("TeleportedItems");
    for (const Ref<Agent>& follower : followersAtHand(interactingAgent)) {
        follower->inventory->TeleportNonStandardWeapons();
    }
}

void AgentInteractions::MugID(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    // The destination is looked up before forwarding because both peers need it: the player's own
    // peer to move the player, the server to move the followers.
    const Vec3 floor = deportationFloor();
    const bool found = floor != Vec3();
    if (interactingAgent->localPlayer && found) {
        interactingAgent->Teleport(floor);
    }
    if (deals::forwardedToServer(agent, interactingAgent, "MugID")) {
        return;
    }
    accostingDone(agent, interactingAgent);
    // The robot has let go of the player by now, so a level without a deportation floor still ends
    // the stop; it just moves nobody.
    if (!found) {
        return;
    }
    for (const Ref<Agent>& follower : followersAtHand(interactingAgent)) {
        // Dead followers stay where they are.
        if (!follower->dead()) {
            follower->Teleport(floor);
        }
    }
}

void AgentInteractions::Threaten(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "Threaten")) {
        return;
    }
    // The roll comes before any item is looked up. On failure threatFails ends the talk and starts
    // the fight, and didAsk is set as well, as it is after a successful handover.
    if (!deals::threatWorks(agent, interactingAgent)) {
        deals::threatFails(agent, interactingAgent);
        agent->oma->setDidAsk(true);
        return;
    }
    // Walks a copied list, since handOver changes the agent's inventory inside the loop. The
    // mission's boughtItem is set for a threatened item too, so the mission treats it like a
    // purchase.
    for (const Shared<InvItem>& item : deals::questItems(agent)) {
        deals::handOver(agent, interactingAgent, item);
        agent->SayDialogue("ThreatenedScared", {.importantText = true});
        if (agent->killForQuest) {
            agent->killForQuest->boughtItem = true;
        }
        agent->cantSleep = true;
        agent->oma->setDidAsk(true);
        deals::pickSound(interactingAgent);
    }
}

void AgentInteractions::ThreatenMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ThreatenMoney")) {
        return;
    }
    const bool rolled = deals::threatWorks(agent, interactingAgent);
    const relStatus relation = agent->relationships->GetRelCode(interactingAgent);
    // Aligned and Submissive agents pay even when the roll fails. Loyal isn't among them, so a
    // failed threat turns a Loyal agent Hateful.
    if (!rolled && relation != relStatus::Aligned && relation != relStatus::Submissive) {
        deals::threatFails(agent, interactingAgent);
        return;
    }
    for (const Shared<InvItem>& money : deals::itemsNamed(agent, "Money")) {
        deals::handOver(agent, interactingAgent, money);
        // Points equal the value of the record handed over, count times itemValue: 30 pieces worth
        // 1 each give 30 points. The record is still valid here because handOver moved it rather
        // than replacing it.
        addMafiaPoints(agent, money->invItemCount * money->itemValue);
        agent->SayDialogue("ThreatenedScared", {.importantText = true});
        deals::pickSound(interactingAgent);
    }
}

void AgentInteractions::ThreatenLeaveTown(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ThreatenLeaveTown")) {
        return;
    }
    const bool works = deals::threatWorks(agent, interactingAgent);
    // An agent with owners refuses without anger whatever the roll said, so this test has to come
    // before the failure branch; otherwise a failed roll would start a fight.
    if (hasSlaveOwners(agent)) {
        agent->SayDialogue("AskLeaveTownSlave");
        return;
    }
    if (!works) {
        deals::threatFails(agent, interactingAgent);
        agent->oma->setDidAsk(true);
        return;
    }
    agent->SayDialogue("ThreatenedScaredLeaveTown", {.importantText = true});
    walkOut(agent, interactingAgent);
    // Being driven out costs the player any goodwill: Friendly, Loyal and Aligned fall to Neutral.
    // Submissive and the hostile relations stay as they are.
    const relStatus relation = agent->relationships->GetRelCode(interactingAgent);
    if (oneOf(relation, {relStatus::Friendly, relStatus::Loyal, relStatus::Aligned})) {
        agent->relationships->SetRel(interactingAgent, "Neutral");
    }
}

void AgentInteractions::AskLeaveTown(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "AskLeaveTown")) {
        return;
    }
    // Asking uses its own percentage, not the threat's, and a refusal doesn't lead to threatFails,
    // so the agent isn't angered by the question.
    const int chance = agent->relationships->FindAskPercentage(interactingAgent, true);
    const bool works = gc->percentChance(chance);
    if (hasSlaveOwners(agent)) {
        agent->SayDialogue("AskLeaveTownSlave");
        return;
    }
    if (works) {
        // The unlock belongs to the player who asked. A local player gets it directly; in a
        // network game a remote player is reached by a call through that player's own network
        // component.
        if (interactingAgent->localPlayer) {
            gc->unlocks->DoUnlockEarly("AskNPCLeaveLevel", "Extra");
        } else if (gc->multiplayerMode) {
            interactingAgent->objectMult->RpcUnlockEarly("AskNPCLeaveLevel", "Extra");
        }
        agent->SayDialogue("AskLeaveTownSucceeded", {.importantText = true});
        walkOut(agent, interactingAgent);
    } else {
        agent->StopInteraction();
        agent->SayDialogue("AskLeaveTownFailed", {.importantText = true});
        agent->oma->setDidAsk(true);
    }
    // LetGo runs after both success and failure, but not after the refusal of an owned agent,
    // which has already returned.
    LetGo(agent, interactingAgent);
}

void AgentInteractions::Shakedown(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "Shakedown")) {
        return;
    }
    const bool rolled = deals::threatWorks(agent, interactingAgent);
    const bool weak = agent->health <= kShakedownWeakHealth * agent->healthMax;
    const bool aligned = agent->relationships->GetRelCode(interactingAgent) == relStatus::Aligned;
    // The threat fails only when nothing speaks for it: a lucky roll, weak health, an Aligned
    // relation or the player being one of the agent's owners each suffices alone.
    if (!rolled && !weak && !aligned && !agent->slaveOwners.contains(interactingAgent)) {
        deals::threatFails(agent, interactingAgent);
        return;
    }
    // Counts the agents already shaken down, before this one is marked below. With 2 earlier ones
    // the usual line is spoken; with 3, this being the fourth, the low-cash line is. The same
    // count goes into FindShakedownAmount, so marking the agent earlier would change both.
    int shakenDown = 0;
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other->oma && other->oma->shookDown()) {
            shakenDown++;
        }
    }
    const bool lowCash = shakenDown >= kShakedownsBeforeLowCash;
    agent->SayDialogue(lowCash ? "ThreatenedShakedownLowCash" : "ThreatenedShakedown", {.importantText = true});
    const int amount = interactingAgent->objectMult->FindShakedownAmount(shakenDown);
    // Only a local player gets the sound and the quest points here; for a remote one the person is
    // recorded with the last argument true instead.
    if (interactingAgent->localPlayer) {
        interactingAgent->objectMult->AddShakedownPerson(agent, amount, false);
        gc->audioHandler->Play(interactingAgent, "Success");
        addMafiaPoints(agent, amount);
    } else {
        interactingAgent->objectMult->AddShakedownPerson(agent, amount, true);
    }
    agent->shookDownAgent = interactingAgent;
    agent->oma->setShookDown(true);
    // The agent itself submits first, unless already Aligned or Loyal, and then the allies in the
    // chunk are brought in.
    deals::submit(agent, interactingAgent);
    BecomeSubmissiveWithAlliesAllInChunk(agent, interactingAgent);
}

}  // namespace gorvanth
