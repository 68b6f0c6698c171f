// Paying people to look away: doormen and guards who let a party in, cops who ignore its crimes, and those who sell
// a mission's item or open the mayor's elevator.
#include <string>

#include "agents/agent.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "quests/quests.h"
#include "world/objects/furniture/door.h"
#include "world/tiles/tile_data.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

/// The extra value of a door that a bribed doorman opens to the party.
constexpr int kGuardedDoor = 2;

// An agent with no oma counts as no guard, so the null test has to stay ahead of the read.
bool guardsProperty(const Agent& agent) {
    return agent.oma && agent.oma->modProtectsProperty() != 0;
}

// Both values must match. Agents who share a chunk but differ in ownerID are separate households,
// so winning one over does not carry to the other.
bool sameHousehold(const Agent& a, const Agent& b) {
    return a.startingChunk() == b.startingChunk() && a.ownerID == b.ownerID;
}

// Gives the first agent's view of the second. The argument order matters, because each agent's own
// relationships object is asked; swapping the two would test what the player thinks of the guard.
relStatus rel(const Ref<Agent>& from, const Ref<Agent>& to) {
    return from->relationships->GetRelCode(to);
}

/// A guard of the bribed agent's household who is not on the player's side yet.
bool guardStillToWin(const Ref<Agent>& agent, const Ref<Agent>& player) {
    // The bribed agent itself is skipped, so a true result means that somebody else in the
    // household still has to be won.
    for (const Ref<Agent>& guard : gc->agentList) {
        if (guard && guard != agent && sameHousehold(*guard, *agent) &&
            (guardsProperty(*guard) || guard->agentName() == "Bouncer") &&
            !deals::commandableOrFriendly(rel(guard, player))) {
            return true;
        }
    }
    return false;
}

/// Takes a drink from the player; false when it has none.
bool payInDrink(const Ref<Agent>& player, std::string_view drink) {
    // The stock is checked before anything is taken, so a player without the drink loses nothing
    // and hears the refusal sound. On success exactly one unit leaves the stack.
    const Shared<InvItem> item = player->inventory->FindItem(drink);
    if (!item) {
        gc->audioHandler->Play(player, "CantDo");
        return false;
    }
    player->inventory->SubtractFromItemCount(item, 1);
    deals::pickSound(player);
    if (player->bigQuest == "Bartender") {
        gc->quests->AddBigQuestPoints(player, "ServeDrink");
    }
    return true;
}

// A position without tile data counts as outside a prison, so a guarded door there is still
// opened.
bool onPrisonTile(const Ref<ObjectReal>& object) {
    const Shared<TileData> tile = gc->tileInfo->GetTileData(object->tr->position().xy());
    return tile && tile->prison != 0;
}

bool isVenue(std::string_view description) {
    return oneOf(description, {"Bar", "DanceClub", "Arena", "MusicHall"});
}

void openGuardedDoors(const Ref<Agent>& agent) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<Door> door = object.as<Door>();
        // Four conditions must hold together: a plain "Door", the bribed agent's chunk, the
        // guarded mark in extraVar, and no prison tile beneath it. Dropping the last one would let
        // a bribe open cells in the same chunk.
        if (door && door->objectName() == "Door" && door->startingChunk() == agent->startingChunk() &&
            door->extraVar == kGuardedDoor && !onPrisonTile(object)) {
            door->canComeIn = true;
        }
    }
}

/// The player and the party members a cop now lets be; true when someone besides the player came along.
bool putAboveTheLaw(const Ref<Agent>& cop, const Ref<Agent>& player) {
    bool group = false;
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other || other == cop) {
            continue;
        }
        // Every player counts, not only the one who paid. An agent without a player number counts
        // when it has an employer other than dummyAgent.
        const bool partyMember = other->isPlayer > 0 || (other->employer && other->employer != gc->dummyAgent);
        // The relation is read from the cop's side, so someone the cop is hostile to gets no
        // protection, even if that is the player who paid.
        if (!partyMember || rel(cop, other) == relStatus::Hostile) {
            continue;
        }
        other->statusEffects->AddStatusEffect("AboveTheLaw", {.showText = true, .dontPrevent = true});
        // Only people who really received the effect can set this, so a lone player with a hostile
        // follower still gets the wording for one person.
        group = group || other != player;
    }
    return group;
}

/// Clears the first debt to the cops that the agent has; false when it owes nothing.
bool clearCopDebt(const Ref<Agent>& agent) {
    // At most one debt goes per call, with OweCops1 tried first. An agent holding both keeps
    // OweCops2 after the first call.
    for (const char* debt : {"OweCops1", "OweCops2"}) {
        if (agent->statusEffects->hasStatusEffect(debt)) {
            agent->statusEffects->RemoveStatusEffect(debt, {.showText = true, .playSound = false});
            return true;
        }
    }
    return false;
}

void copUnlockProgress() {
    gc->unlocks->DoUnlockProgress("Cop", "Agent", 1);
}

}  // namespace

void AgentInteractions::Bribe(Ref<Agent> agent, Ref<Agent> interactingAgent, std::string bribeType, int buttonPrice) {
    // Being on good terms with this agent is not enough to refuse the payment. While another guard
    // of the household is unconvinced, the bribe still goes ahead, since SuccessfulBribe can win
    // guards too.
    if (deals::commandableOrFriendly(rel(agent, interactingAgent)) && !guardStillToWin(agent, interactingAgent)) {
        agent->SayDialogue("DontNeedMoney");
        agent->StopInteraction();
        return;
    }
    // Payment comes before any favour, and a failed one ends the interaction with nothing granted.
    // A bribeType other than the three tested here goes on without a payment step.
    if (bribeType == "Money") {
        if (!agent->moneySuccess(buttonPrice)) {
            agent->StopInteraction();
            return;
        }
    } else if (bribeType == "Beer" || bribeType == "Whiskey") {
        if (!payInDrink(interactingAgent, bribeType)) {
            agent->StopInteraction();
            return;
        }
    }
    SuccessfulBribe(agent, interactingAgent);
    agent->SetChangeElectionPoints(interactingAgent);
    if (agent->agentName() == "Bouncer") {
        gc->unlocks->DoUnlockProgressEarly("Bouncer", "Agent", 1);
    }
    agent->StopInteraction();
}

// Spreads the favour from the paying player to the party and from the bribed agent to its
// household, then opens the doors and picks the spoken line. It neither takes payment nor ends the
// interaction; callers do both as needed.
void AgentInteractions::SuccessfulBribe(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "SuccessfulBribe")) {
        return;
    }
    deals::warm(agent, interactingAgent);
    bool group = false;
    bool guardWon = false;
    for (const Ref<Agent>& other : gc->agentList) {
        // Takes players and employed agents whom the bribed agent is not hostile to. The paying
        // player normally passes this test as well, which is how the guards come to be warmed
        // towards that player.
        if (!other || other == agent || !(other->isPlayer > 0 || other->employer) ||
            rel(agent, other) == relStatus::Hostile) {
            continue;
        }
        deals::warm(agent, other);
        // The guards are walked once for each party member, because relations are held per pair. A
        // guard hostile to one member stays so, yet may still be won for another.
        for (const Ref<Agent>& guard : gc->agentList) {
            if (guard && guard != other && sameHousehold(*guard, *agent) && guard->oma &&
                guard->oma->modProtectsProperty() > 0 && rel(guard, other) != relStatus::Hostile) {
                deals::warm(guard, other);
                guardWon = true;
            }
        }
        group = group || other != interactingAgent;
    }
    openGuardedDoors(agent);
    const std::string& place = agent->startingChunkRealDescription();
    // The doors are already open by now; only the choice between group and guard wording is
    // skipped here.
    if (place == "DeportationCenter") {
        agent->SayDialogue("CanPassDeportationCenter");
        return;
    }
    // Guards are mentioned only outside the venues. A lone player who wins a guard in a "Bar"
    // hears "CanPass", while elsewhere the same result gives "CanPassProtector".
    const bool protector = guardWon && !isVenue(place);
    if (group) {
        agent->SayDialogue(protector ? "CanPassGroupProtector" : "CanPassGroup");
    } else {
        agent->SayDialogue(protector ? "CanPassProtector" : "CanPass");
    }
}

bool AgentInteractions::CanBribeEntrance(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::commandableOrFriendly(rel(agent, interactingAgent))) {
        return false;
    }
    const std::string& place = agent->startingChunkRealDescription();
    if (agent->agentName() == "Bouncer") {
        // A bouncer can be bribed anywhere but the deportation center, and not where
        // HasMetalDetector reports one.
        return !HasMetalDetector(agent, interactingAgent) && place != "DeportationCenter";
    }
    // The clerk is the reverse case: only in the deportation center, and only for a player who is
    // not upperCrusty.
    return agent->agentName() == "Clerk" && place == "DeportationCenter" && !interactingAgent->upperCrusty;
}

void AgentInteractions::BribeDeportationItem(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    SuccessfulBribe(agent, interactingAgent);
    // SuccessfulBribe leaves the interaction open, so it has to be closed here.
    agent->StopInteraction();
}

void AgentInteractions::BribeQuestMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BribeQuestMoney")) {
        return;
    }
    // The line and the boughtItem mark belong to each item handed over, so an agent with no quest
    // items says nothing and marks nothing.
    for (const Shared<InvItem>& item : deals::questItems(agent)) {
        deals::handOver(agent, interactingAgent, item);
        agent->SayDialogue("Bought");
        if (agent->killForQuest) {
            agent->killForQuest->boughtItem = true;
        }
    }
}

void AgentInteractions::BribeQuestItem(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BribeQuestItem")) {
        return;
    }
    for (const Shared<InvItem>& item : deals::questItems(agent)) {
        deals::handOver(agent, interactingAgent, item);
    }
    // Spoken once for the whole batch, after the last item has changed hands.
    agent->SayDialogue("Bought");
    if (agent->killForQuest) {
        agent->killForQuest->boughtItem = true;
    }
}

void AgentInteractions::BribeMayorElevator(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BribeMayorElevator")) {
        return;
    }
    BouncerTurnOffLaserEmitter(agent, interactingAgent, true);
}

void AgentInteractions::BribeCops(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "BribeCops")) {
        const bool group = putAboveTheLaw(agent, interactingAgent);
        agent->SayDialogue(group ? "IgnoreCrimesGroupFloor" : "IgnoreCrimesFloor");
    }
    // Sits outside the branch so that progress is also counted on the side that only forwarded the
    // request.
    copUnlockProgress();
}

void AgentInteractions::PayCops(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "PayCops")) {
        copUnlockProgress();
        return;
    }
    // The debt is the condition for everything after it: a player who owes nothing gets no
    // protection, no dialogue and no unlock progress from this point on.
    if (!clearCopDebt(interactingAgent)) {
        return;
    }
    const bool group = putAboveTheLaw(agent, interactingAgent);
    for (const Ref<Agent>& other : gc->playerAgentList) {
        if (!other || other == interactingAgent || !other->statusEffects->hasTrait("MustPayCops")) {
            continue;
        }
        // putAboveTheLaw has usually covered the other players already. This reaches those it
        // passed over, such as one the cop is hostile to, without adding the effect twice.
        if (!other->statusEffects->hasStatusEffect("AboveTheLaw")) {
            other->statusEffects->AddStatusEffect("AboveTheLaw", {.showText = true, .dontPrevent = true});
        }
        clearCopDebt(other);
    }
    agent->SayDialogue(group ? "IgnoreCrimesGroupFloor" : "IgnoreCrimesFloor");
    copUnlockProgress();
}

}  // namespace gorvanth
