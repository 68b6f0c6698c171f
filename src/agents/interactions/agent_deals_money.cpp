// Money fights and money lent: signing up for the arena and collecting the prize, challenging someone to a fist
// fight, borrowing against interest and paying it back, and buying and selling shares.
#include <string>

#include "agents/agent.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/tiles/event_trigger_floor.h"

namespace gorvanth {
namespace {

// PayOutFight multiplies this by the floor's trigger count, so a count of 3 pays 300.
constexpr int kPrizePerOpponent = 100;
constexpr int kClientPrize = 100;
constexpr int kChallengeHate = Consts::ridiculousHate;

/// The debt stages, with what each multiplies the loan by, and by how much less with the lender's favour.
struct DebtStage {
    std::string_view effect;
    float factor;
    float favouredFactor;
};
// The order of the rows matters: CalculateDebt stops at the first effect the agent has, so with
// both InDebt and InDebt3 active the InDebt factors would be used.
constexpr DebtStage kDebtStages[] = {
    {"InDebt", 1.25F, 1.1F},
    {"InDebt2", 1.5F, 1.2F},
    {"InDebt3", 1.75F, 1.3F},
};

/// The arena floors of the chunk that the athlete runs, in list order.
List<Ref<EventTriggerFloor>> arenaFloors(const Ref<Agent>& athlete) {
    // The list is built afresh on each call and is empty when the chunk has no arena floor, in
    // which case the callers' loops do nothing and say nothing.
    List<Ref<EventTriggerFloor>> floors;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<EventTriggerFloor> floor = object.as<EventTriggerFloor>();
        // The cast gives null for other kinds of object, so it is tested before anything is read.
        // The name check also drops objects that pass the cast but go by another name.
        if (floor && floor->startingChunk() == athlete->startingChunk() && floor->objectName() == "EventTriggerFloor") {
            floors.add(floor);
        }
    }
    return floors;
}

// An item of amount zero is enough here, since the question is about a slot and not about a sum.
bool hasRoomForMoney(const Ref<Agent>& player) {
    return player->inventory->hasEmptySlotForItem(deals::moneyItem(0));
}

}  // namespace

// Works out what is owed now without changing the stored loan. A loan of 200 under InDebt2 comes
// to 300, or to 240 with the CanBorrowMoney trait.
int Agent::CalculateDebt() {
    // Player numbers start at one while the debt table starts at zero. Anyone who is not a player
    // has no entry and owes nothing.
    const int base = isPlayer >= 1 ? gc->sessionData->debtAmount[isPlayer - 1] : 0;
    const bool favoured = statusEffects->hasTrait("CanBorrowMoney");
    for (const DebtStage& stage : kDebtStages) {
        if (statusEffects->hasStatusEffect(stage.effect)) {
            const float owed = static_cast<float>(base) * (favoured ? stage.favouredFactor : stage.factor);
            // The cast drops the fraction: a loan of 50 under InDebt gives 62.5, and 62 is owed.
            return static_cast<int>(owed);
        }
    }
    return base;
}

// Recording the fighter in triggerAgent is what later lets PayOutFight tell who may collect. A
// client only passes the request on; the floors change on the server.
void AgentInteractions::SignUpToFight(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "SignUpToFight")) {
        return;
    }
    for (const Ref<EventTriggerFloor>& floor : arenaFloors(agent)) {
        // A floor that has left its initial state keeps the fighter it already has, so a second
        // request neither replaces that fighter nor repeats the line.
        if (floor->triggerState() == "Initial") {
            floor->setTriggerState("FightSignedUp");
            floor->triggerAgent = interactingAgent;
            agent->SayDialogue("CanStartArenaFight");
        }
    }
}

// The prize goes to the player whom SignUpToFight stored on the floor. The server adds it directly
// for a local player and otherwise sends PayOutFightClient, so that the player's own machine adds
// it.
void AgentInteractions::PayOutFight(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    const Ref<Agent> player = interactingAgent;
    const bool room = hasRoomForMoney(player);
    // A client checks for room before it asks, because the server below does not repeat that check
    // for a remote player.
    if (!gc->serverPlayer) {
        if (room) {
            player->objectMult->ObjectAction(agent->objectNetID, "PayOutFight");
        } else {
            player->inventory->PlayerFullResponse(player);
        }
        return;
    }
    if (player->localPlayer && !room) {
        player->inventory->PlayerFullResponse(player);
        return;
    }
    for (const Ref<EventTriggerFloor>& floor : arenaFloors(agent)) {
        // Each floor is judged by itself: a refusal on one does not stop the search for another
        // that this player did sign up on.
        if (floor->triggerAgent != player) {
            agent->SayDialogue("CantHavePayout");
            continue;
        }
        if (player->localPlayer) {
            const Shared<InvItem> prize = deals::moneyItem(floor->triggerCount() * kPrizePerOpponent);
            prize->ShowPickingUpText(player);
            player->inventory->AddItem(prize);
        } else {
            player->objectMult->ObjectAction(agent->objectNetID, "PayOutFightClient");
        }
        agent->SayDialogue("GivePayout");
        gc->audioHandler->Play(player, "BuyItem");
        // While this state stands, SignUpToFight passes the floor over, because it takes only
        // floors in the Initial state.
        floor->setTriggerState("FightsOver");
    }
}

// The server's request may be run for an agent that is not local here; the test keeps the money to
// the machine that owns the player.
void AgentInteractions::PayOutFightClient(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (interactingAgent->localPlayer) {
        interactingAgent->inventory->AddItem(deals::moneyItem(kClientPrize));
    }
}

// The challenge moves through challengedToFight: 1 while the agent makes up its mind, then 2 when
// ChallengeToFight2 accepts it or 0 when it is called off.
void AgentInteractions::ChallengeToFight(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ChallengeToFight")) {
        return;
    }
    agent->challengedToFight = 1;
    agent->SayDialogue("FightChallenge");
    agent->SetFollowing(interactingAgent);
    agent->start(ChallengeToFight2(agent, interactingAgent), "ChallengeToFight2");
    agent->inventory->ChooseWeapon();
}

Routine AgentInteractions::ChallengeToFight2(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    co_await seconds(static_cast<float>(rng::shared().range(3, 5)));
    // Things may have changed during the wait, so the goal, the challenger's existence and the
    // line of sight are all examined now. The null test has to come before the sight test, which
    // uses the challenger.
    const bool busy = oneOf(agent->mostRecentGoalCode, {goalType::Battle, goalType::Flee});
    if (busy || !interactingAgent || !agent->movement->HasLOSAgent360(interactingAgent)) {
        agent->challengedToFight = 0;
        agent->SetFollowing({});
        co_return;
    }
    agent->challengedToFight = 2;
    agent->challengedToFightAgentID = interactingAgent->UID;
    agent->challengedToFightAgent = interactingAgent;
    agent->wontFlee = true;
    agent->modLeashes = 0;
    agent->normalEndurance = true;
    agent->oma->setMustBeGuilty(true);
    // Endurance is set before the healing so that healthMax is read afterwards. ChangeHealth takes
    // a difference, and a full healthMax covers whatever was missing.
    agent->SetEndurance(agent->enduranceStatMod);
    agent->statusEffects->ChangeHealth(agent->healthMax);
    agent->relationships->SetRel(interactingAgent, "Hateful");
    agent->relationships->AddRelHate(interactingAgent, kChallengeHate);
    agent->SayDialogue("FightChallenge2", {.importantText = true});
    // The loop walks a copy, so changes to gang membership made on the way cannot disturb it. Each
    // member is put out of the gang and sent wandering, which leaves the challenger facing the
    // agent alone.
    for (const Ref<Agent>& member : List<Ref<Agent>>(agent->gangMembers)) {
        if (!member) {
            continue;
        }
        member->gang = 0;
        member->gangLeader = false;
        member->gangMembers.clear();
        member->SetFollowing({});
        member->SetDefaultGoal("WanderFar");
    }
}

// Plays the sound and speaks the line; neither the money nor the stored debt is touched here.
void AgentInteractions::BorrowMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BorrowMoney")) {
        return;
    }
    gc->audioHandler->Play(interactingAgent, "BuyItem");
    agent->SayDialogue("GaveBorrowMoney");
}

void AgentInteractions::PayBackDebt(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "PayBackDebt")) {
        return;
    }
    const int stalkers = interactingAgent->gangStalking;
    // Zero stands for no gang. Without this test a player with no stalkers would make all agents
    // outside a gang vanish.
    if (stalkers > 0) {
        for (const Ref<Agent>& other : gc->agentList) {
            if (other && other->gang == stalkers) {
                other->statusEffects->Vanish();
            }
        }
    }
    agent->SayDialogue("PaidDebt");
}

// What is stored is a number of shares, not money. Their worth is worked out when
// WithdrawInvestment sells them.
void AgentInteractions::InvestMoney(Ref<Agent> agent, Ref<Agent> interactingAgent, int shares) {
    gc->sessionData->investment[interactingAgent->isPlayer] += shares;
}

void AgentInteractions::WithdrawInvestment(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    const Ref<Agent> player = interactingAgent;
    // This is a reference into the session data, so setting it to zero below empties the stored
    // holding.
    int& shares = gc->sessionData->investment[player->isPlayer];
    const Shared<InvItem> money = deals::moneyItem(gc->FindStockMoney(shares));
    // Room is checked before the shares are cleared; a player with a full inventory keeps the
    // holding and can try again.
    if (!player->inventory->hasEmptySlotForItem(money)) {
        player->inventory->PlayerFullResponse(player);
        return;
    }
    shares = 0;
    player->inventory->AddItem(money);
}

}  // namespace gorvanth
