// Slaves and their helmets: selling and giving them, tying each helmet to its owner's remote, a gang robbing a player
// of one, freeing them, taking the helmet off or blowing it up, and the owners' anger at whoever frees their slave.
#include <string>

#include "agents/agent.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "progression/skill_points.h"
#include "progression/unlocks.h"
#include "quests/quest.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Applied both to the freer and to the freed slave when an owner turns on them.
constexpr int kOwnerHate = Consts::defaultHate;
/// Helmet codes travel as float action arguments, so they are drawn from a range that a float keeps whole enough.
constexpr int kHighestHelmetCode = 999'999'999;
constexpr float kOwnerCheckDelay = 0.1F;

/// What removing a helmet with each tool uses up.
struct HelmetTool {
    std::string_view name;
    // Taken off the tool's item count; zero leaves the tool as it was.
    int cost;
};
// FinishedRemovingSlaveHelmet looks the tool up here by item name. A tool that is not listed costs
// nothing.
constexpr HelmetTool kHelmetTools[] = {
    {"SlaveHelmetRemover", 0},
    {"Saw", 1},
    {"Wrench", 30},
};

// A relation is held separately by each side, so both must be set. The string is copied for the
// first and moved for the second; the move has to come last.
void setBoth(const Ref<Agent>& a, const Ref<Agent>& b, std::string relation) {
    a->relationships->SetRel(b, relation);
    b->relationships->SetRel(a, std::move(relation));
}

// Must run while the owners are still listed; once ClearSlaveOwners has run there is nobody to go
// through. It walks a copy in case the list changes on the way.
void neutralWithOwners(const Ref<Agent>& slave) {
    for (const Ref<Agent>& owner : List<Ref<Agent>>(slave->slaveOwners)) {
        if (owner) {
            setBoth(slave, owner, "Neutral");
        }
    }
}

// Finds a helmet whether or not it is tied. The result may be null, which the helpers below test
// for.
Shared<InvItem> firstHelmet(const Ref<Agent>& slave) {
    return slave->inventory->FindItem("SlaveHelmet");
}

// Code zero marks a helmet that has no remote yet. Null is returned when there is no such helmet.
Shared<InvItem> firstUntiedHelmet(const Ref<Agent>& slave) {
    for (const Shared<InvItem>& item : slave->inventory->InvItemList) {
        if (item->invItemName == "SlaveHelmet" && item->tiedToItemCode == 0) {
            return item;
        }
    }
    return {};
}

// Ties all remotes that have no code yet and leaves the others, so a remote already bound to an
// earlier slave's helmet keeps working for that one.
void tieRemotes(const Ref<Agent>& owner, int code) {
    for (const Shared<InvItem>& item : owner->inventory->InvItemList) {
        if (item->invItemName == "SlaveHelmetRemote" && item->tiedToItemCode == 0) {
            item->tiedToItemCode = code;
        }
    }
}

int drawHelmetCode() {
    const int drawn = rng::shared().range(1, kHighestHelmetCode + 1);
    // Passing through a float rounds the code now, so both machines end up with the same number. A
    // draw of 123456789, for instance, becomes 123456792 and then survives being sent as a float
    // unchanged.
    return static_cast<int>(static_cast<float>(drawn));
}

// The remote is found through the code on the helmet, so this has to be called before
// destroyHelmet. Without a helmet it does nothing.
void destroyRemoteOf(const Ref<Agent>& slave) {
    const Shared<InvItem> helmet = firstHelmet(slave);
    if (helmet) {
        slave->DestroySlaveHelmetRemote(helmet->tiedToItemCode);
    }
}

void destroyHelmet(const Ref<Agent>& slave) {
    const Shared<InvItem> helmet = firstHelmet(slave);
    if (helmet) {
        slave->inventory->DestroyItem(helmet);
    }
}

// The job names and their codes are cleared in pairs so that they cannot disagree. Ownership is
// left alone; callers clear that separately.
void clearTies(const Ref<Agent>& agent) {
    agent->job.clear();
    agent->jobCode = jobType::None;
    agent->jobBig.clear();
    agent->jobBigCode = jobType::None;
    agent->SetFollowing({});
    agent->SetEmployer({});
    agent->SetTraversable("");
}

bool ownedBy(const Ref<Agent>& agent, const Ref<Agent>& owner) {
    return agent->slaveOwners.contains(owner);
}

// A slave counts if either quest reference is set. A client also accepts the flag kept in oma, so
// a mission slave may be reported there with both references null.
bool missionTarget(const Ref<Agent>& slave) {
    return slave->rescueForQuest || slave->killForQuest ||
           (!gc->serverPlayer && slave->oma && slave->oma->rescuingForQuest());
}

/// The seller's slave on offer: a mission's slave first, else the last one in the agent list.
Ref<Agent> slaveOnOffer(const Ref<Agent>& seller, bool& missionSlave) {
    Ref<Agent> chosen;
    // Reset first, so the caller gets a definite answer even when no slave is found.
    missionSlave = false;
    for (const Ref<Agent>& other : gc->agentList) {
        if (!other || other->agentName() != "Slave" || !ownedBy(other, seller)) {
            continue;
        }
        if (missionTarget(other)) {
            missionSlave = true;
            return other;
        }
        chosen = other;
    }
    return chosen;
}

/// The refusal of a buyer whose party is full, or empty when the deal may go on.
std::string partyRefusal(const Ref<Agent>& seller, const Ref<Agent>& buyer, bool mustPay, bool missionSlave,
                         bool buyingFreedom) {
    // A raised limit overrides the other refusals. Otherwise one follower is enough to be full:
    // with one the answer is WontJoinB, with none the deal goes on. Buying freedom skips that last
    // limit, as it adds nobody to the party.
    const int following = buyer->FindNumFollowing(buyer);
    const Ref<StatusEffects> effects = buyer->statusEffects;
    if (deals::raisedLimitAllows(buyer, following)) {
        return "";
    }
    if (mustPay && deals::unlikeable(buyer)) {
        return seller->statusEffects->hasTrait("Unlikeable") ? "WontJoinB" : "WontJoinA";
    }
    if (effects->hasTrait("NoFollowers") && !missionSlave) {
        return "WontJoinA";
    }
    return following < 1 || buyingFreedom ? "" : "WontJoinB";
}

/// The owners who see the freer and are not on its side turn on it and on the slave.
void ownersTurnOnFreer(const Ref<Agent>& slave, const Ref<Agent>& causer, bool playerOwnersToo) {
    AgentInteractions& menu = *slave->agentInteractions;
    // A copy is walked because the calls inside reach into relations and spawn things while the
    // owners are being visited.
    for (const Ref<Agent>& owner : List<Ref<Agent>>(slave->slaveOwners)) {
        if (!owner || (!playerOwnersToo && owner->isPlayer != 0)) {
            continue;
        }
        // Sight matters only for the hatred of the freer. The danger mark and the hatred of the
        // slave below follow for each owner not skipped above, whether or not it saw anything.
        if (menu.SlaveFreeHostile(owner, causer, false)) {
            owner->relationships->SetRel(causer, "Hateful");
            owner->relationships->SetRelHate(causer, kOwnerHate);
        }
        gc->spawnerMain->SpawnDanger(owner, "Targeted", "Huge", slave);
        owner->relationships->SetRel(slave, "Hateful");
        owner->relationships->SetRelHate(slave, kOwnerHate);
        slave->relationships->SetRel(owner, "Neutral");
    }
}

// Whoever got the slave by shaking it down earns no gratitude: the freeing methods use this to
// hold back the better relation.
bool freedByShakedowner(const Ref<Agent>& slave, const Ref<Agent>& causer) {
    return slave->shookDownAgent == causer;
}

// FreeSlave takes off the head armour first, and the helmet item is destroyed afterwards. The
// owners are gone after this, so anything that needs them must be done before.
void freeAndUnhelmet(const Ref<Agent>& slave) {
    slave->agentInteractions->FreeSlave(slave);
    destroyHelmet(slave);
    slave->StopInteraction();
}

// Sends through the local player's agent, not through a causer passed in, and closes the menu
// before sending. True tells the caller to stop.
bool forwardedByLocalPlayer(const Ref<Agent>& agent, std::string action) {
    if (gc->serverPlayer) {
        return false;
    }
    agent->StopInteraction();
    gc->playerAgent->objectMult->ObjectAction(agent->objectNetID, std::move(action));
    return true;
}

// The buttons are worked out again before they are shown, so that they reflect what the finished
// hack allows.
void showButtonsAgain(const Ref<Agent>& agent, const Ref<Agent>& hacker) {
    agent->agentInteractions->DetermineButtons(agent, hacker);
    agent->ShowObjectButtons();
}

}  // namespace

// Runs through the checks before anything changes hands: a slave to offer, the buyer's party, room
// for a remote, then the price or the one free gift. After that it either frees the buyer, if the
// buyer is the seller's own slave, or ties the helmet and hands the slave over.
void AgentInteractions::GiveSlave(Ref<Agent> agent, Ref<Agent> interactingAgent, bool mustPay, int numFollowing,
                                  int buttonPrice, bool canFollow, bool buyingFreedom) {
    const Ref<Agent> seller = agent;
    const Ref<Agent> buyer = interactingAgent;
    bool missionSlave = false;
    const Ref<Agent> slave = slaveOnOffer(seller, missionSlave);
    if (!slave) {
        seller->SayDialogue("OutOfSlaves", {.importantText = true});
        seller->StopInteraction();
        return;
    }
    // A buyer owned by the seller is paying for its own freedom. It takes no follower and no
    // remote, so the party limit and the room check do not hold it back.
    const bool buyerIsSlave = ownedBy(buyer, seller);
    if (!buyerIsSlave) {
        const std::string refusal = partyRefusal(seller, buyer, mustPay, missionSlave, buyingFreedom);
        if (!refusal.empty()) {
            seller->SayDialogue(refusal, {.importantText = true});
            seller->StopInteraction();
            if (!canFollow) {
                return;
            }
        }
    }
    // A remote the buyer already carries is used again. A new one is only made here, to test for
    // room; it enters the inventory after the payment, so a failed deal leaves none behind.
    Shared<InvItem> remote = buyer->inventory->FindItem("SlaveHelmetRemote");
    const bool newRemote = !remote;
    if (newRemote) {
        remote = InvItem::Create("SlaveHelmetRemote", 1);
        if (!buyer->inventory->hasEmptySlotForItem(remote) && !buyerIsSlave) {
            buyer->inventory->PlayerFullResponse(buyer);
            seller->StopInteraction();
            return;
        }
    }
    if (mustPay) {
        if (!seller->moneySuccess(buttonPrice)) {
            seller->StopInteraction();
            return;
        }
    } else if (seller->gaveFreeSlave) {
        seller->SayDialogue("GaveSlaveAlready");
        seller->StopInteraction();
        return;
    } else {
        // The gift is given once for the whole chunk: all agents there with the Enslave ability
        // are marked, so a second slaver nearby will not give another.
        for (const Ref<Agent>& other : gc->agentList) {
            if (other && other->specialAbility == "Enslave" && other->startingChunk() == seller->startingChunk()) {
                other->gaveFreeSlave = true;
            }
        }
    }
    if (buyerIsSlave) {
        seller->SayDialogue("Joined", {.importantText = true});
        // The order counts: the relations are settled while the owners are still listed, because
        // FreeSlave clears that list.
        neutralWithOwners(buyer);
        FreeSlave(buyer);
        destroyHelmet(buyer);
        buyer->ClearSlaveOwners();
        seller->StopInteraction();
        return;
    }
    if (newRemote) {
        buyer->inventory->AddItemAtEmptySlot(remote, false, false);
    }
    // By now the remote is in the buyer's inventory, which it must be, since tieRemotes searches
    // there. If no helmet is untied, no code is drawn and the handover still goes on.
    const Shared<InvItem> helmet = firstUntiedHelmet(slave);
    if (helmet) {
        const int code = drawHelmetCode();
        helmet->tiedToItemCode = code;
        tieRemotes(buyer, code);
        // The client has tied its own copies and sends the code on, so that the server ties helmet
        // and remote with the same number instead of drawing another.
        if (!gc->serverPlayer) {
            buyer->objectMult->ObjectAction(slave->objectNetID, "TieSlaveHelmetToRemote",
                                            {.extraFloat = static_cast<float>(code)});
        }
    }
    seller->SayDialogue("Joined", {.importantText = true});
    gc->audioHandler->Play(seller, "AgentJoin");
    seller->gotSlaveLegit = true;
    neutralWithOwners(slave);
    GetSlave(slave, buyer);
    if (missionSlave) {
        // The reference can be null although missionSlave is true, because a client may have gone
        // by the oma flag; hence the test before the quest is marked.
        const Shared<Quest> quest = slave->rescueForQuest ? slave->rescueForQuest : slave->killForQuest;
        if (quest) {
            quest->boughtItem = true;
        }
    }
    gc->unlocks->DoUnlockProgress("Slavemaster", "Agent", 1);
    seller->SetChangeElectionPoints(buyer);
    seller->StopInteraction();
}

// The joining runs as a routine started on the slave's relations, so the slave may not yet have
// joined when this returns.
void AgentInteractions::GetSlave(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "GetSlave")) {
        return;
    }
    agent->relationships->start(agent->relationships->joinPartyDelay(interactingAgent, "GetSlave"), "joinPartyDelay");
}

void AgentInteractions::TieSlaveHelmetToRemote(Ref<Agent> agent, Ref<Agent> interactingAgent, float myCode) {
    // Codes are drawn from one up; nought would mean an untied helmet.
    if (!(myCode >= 1 && myCode <= static_cast<float>(kHighestHelmetCode))) {
        return;
    }
    // The range was checked first because converting a float that does not fit an int is
    // undefined. The check is written as a negated condition so that a NaN, which fails all
    // comparisons, is turned away too.
    const int code = static_cast<int>(myCode);
    const Shared<InvItem> helmet = firstUntiedHelmet(agent);
    if (helmet) {
        helmet->tiedToItemCode = code;
    }
    tieRemotes(interactingAgent, code);
}

// On the server the slave changes hands: its old ties are undone, then it gets the mugger and the
// mugger's gang as owners. A client destroys its remotes and asks the server. Both end with
// gangDone and the mugger's line, even if no slave was found.
void AgentInteractions::MugSlave(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    const Ref<Agent> mugger = agent;
    const Ref<Agent> player = interactingAgent;
    if (!gc->serverPlayer) {
        for (const Ref<Agent>& slave : gc->agentList) {
            if (slave && !slave->dead() && ownedBy(slave, player)) {
                destroyRemoteOf(slave);
            }
        }
        player->objectMult->ObjectAction(mugger->objectNetID, "MugSlave");
    } else {
        Ref<Agent> slave;
        for (const Ref<Agent>& other : gc->agentList) {
            if (other && !other->dead() && ownedBy(other, player)) {
                slave = other;
                break;
            }
        }
        gc->audioHandler->Play(mugger, "AgentJoin");
        if (slave) {
            // Both calls come before the lists are cleared: one needs the old owners, the other
            // reads the code from the helmet, which the slave keeps wearing.
            neutralWithOwners(slave);
            destroyRemoteOf(slave);
            clearTies(slave);
            slave->SetFormerEmployer({});
            for (const Ref<Agent>& other : gc->playerAgentList) {
                if (other) {
                    slave->relationships->SetRel(other, "Neutral");
                }
            }
            slave->ClearSlaveOwners();
            for (const Ref<Agent>& member : gc->agentList) {
                // A mugger in gang 4 shares the slave with all of gang 4. A mugger with gang 0 is
                // alone and becomes the sole owner; without that test all agents outside a gang
                // would become owners.
                if (!member || member == slave ||
                    (member != mugger && (mugger->gang == 0 || member->gang != mugger->gang))) {
                    continue;
                }
                // Ownership and gang membership are recorded on both sides, and the four lists
                // must be kept in step.
                slave->slaveOwners.add(member);
                slave->gangMembers.add(member);
                member->slavesOwned.add(slave);
                member->gangMembers.add(slave);
                // A slave already aligned with the member is not brought down to Submissive.
                if (slave->relationships->GetRelCode(member) != relStatus::Aligned) {
                    slave->relationships->SetRel(member, "Submissive");
                }
                member->relationships->SetRel(slave, "Aligned");
            }
            slave->SetDefaultGoal("WanderFar");
            slave->modLeashes = 0;
            // The slave takes over the mugger's destination, gang number and speed so that it
            // travels with the gang.
            slave->wanderFarDest = mugger->wanderFarDest;
            slave->gang = mugger->gang;
            slave->specialWalkSpeed = mugger->speedMax;
            // Called once the new list of owners is complete, so that what is passed on is the
            // final state.
            gc->playerAgent->objectMult->ChangeSlaveOwners(slave);
        }
    }
    deals::gangDone(mugger);
    mugger->SayDialogue("Bought");
}

// Ends the ownership but leaves the helmet item and the remote in place; callers destroy those
// themselves. The steps are safe to run on an agent without owners.
void AgentInteractions::FreeSlave(Ref<Agent> agent) {
    clearTies(agent);
    // Remembered before ClearSlaveOwners empties the list, as both the record of the former owner
    // and the points below depend on it.
    const Ref<Agent> firstOwner = agent->slaveOwners.empty() ? Ref<Agent>() : agent->slaveOwners[0];
    if (firstOwner) {
        agent->formerSlaveOwner = firstOwner;
        agent->hasFormerSlaveOwner = true;
        // Someone freed twice from the same owner has that owner listed once.
        if (!agent->formerSlaveOwners.contains(firstOwner)) {
            agent->formerSlaveOwners.add(firstOwner);
        }
    }
    agent->ClearSlaveOwners();
    agent->mutinous = false;
    gc->playerAgent->objectMult->ChangeSlaveOwners(agent);
    agent->canGoBetweenLevels = false;
    agent->inventory->UnequipArmorHead();
    // Agents with another name who were enslaved keep their own name and goal.
    if (agent->agentName() == "Slave") {
        agent->agentRealName = gc->nameDB->GetName("FormerSlave", "Agent");
        agent->SetDefaultGoal("WanderFar");
        agent->modLeashes = 0;
    }
    // A player earns points for letting go a slave that no player had enslaved, so enslaving
    // someone and releasing them again brings nothing.
    if (firstOwner && firstOwner->isPlayer != 0 && !agent->enslavedByPlayer) {
        firstOwner->skillPoints->AddPoints("FreedSlave", 1);
    }
}

void AgentInteractions::YoureFree(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "YoureFree")) {
        return;
    }
    const Ref<Agent> slave = agent;
    slave->SayDialogue("LetGoSlave");
    // The thanks depend on how the slave came to be one. The player letting it go gets Loyal if
    // enslavedByPlayerLight is set, otherwise Neutral if a player enslaved it, otherwise Friendly.
    // Other players get Neutral. Players already aligned, or who shook the slave down, are left as
    // they are.
    for (const Ref<Agent>& player : gc->playerAgentList) {
        if (!player || slave->relationships->GetRelCode(player) == relStatus::Aligned ||
            freedByShakedowner(slave, player)) {
            continue;
        }
        if (player != interactingAgent) {
            slave->relationships->SetRel(player, "Neutral");
        } else if (slave->enslavedByPlayerLight) {
            slave->relationships->SetRel(player, "Loyal");
        } else {
            slave->relationships->SetRel(player, slave->enslavedByPlayer ? "Neutral" : "Friendly");
        }
    }
    FreeSlave(slave);
    // Counted after FreeSlave, so the slave just released is no longer included. With two slaves
    // the first release keeps the remote for the other, and the second destroys it.
    bool stillOwnsSome = false;
    for (const Ref<Agent>& other : gc->agentList) {
        stillOwnsSome = stillOwnsSome || (other && ownedBy(other, interactingAgent));
    }
    if (!stillOwnsSome) {
        destroyRemoteOf(slave);
    }
    destroyHelmet(slave);
}

void AgentInteractions::RemoveSlaveHelmetHack(Ref<Agent> agent, Ref<Agent> causerAgent) {
    // The points are given before the forwarding, on the freer's own machine; when the server runs
    // the request, that player is not local there and gets none twice.
    if (causerAgent->localPlayer) {
        causerAgent->skillPoints->AddPoints("RemoveSlaveHelmetPoints");
    }
    if (forwardedByLocalPlayer(agent, "RemoveSlaveHelmetHack")) {
        return;
    }
    const relStatus relation = agent->relationships->GetRelCode(causerAgent);
    // A stranger becomes friendly. A slave that was submissive to the freer is set to Neutral
    // instead, and other commandable relations stay. Someone who shook the slave down can get the
    // second change but not the first.
    if (!deals::commandable(relation) && !freedByShakedowner(agent, causerAgent)) {
        agent->relationships->SetRel(causerAgent, "Friendly");
    } else if (relation == relStatus::Submissive) {
        agent->relationships->SetRel(causerAgent, "Neutral");
    }
    // Must come before freeAndUnhelmet, which clears the owners. Players who own the slave are
    // left out here, unlike when a helmet is removed with a tool.
    ownersTurnOnFreer(agent, causerAgent, false);
    freeAndUnhelmet(agent);
}

void AgentInteractions::FinishedRemovingSlaveHelmet(Ref<Agent> agent, Ref<Agent> causerAgent) {
    if (causerAgent->localPlayer) {
        const Shared<InvItem> tool = agent->operatingItem;
        // Paid on the freer's machine, before the forwarding: a wrench loses 30 from its count, a
        // saw 1, and the helmet remover nothing.
        for (const HelmetTool& row : kHelmetTools) {
            if (tool && tool->invItemName == row.name && row.cost > 0) {
                causerAgent->inventory->SubtractFromItemCount(tool, row.cost);
            }
        }
        causerAgent->skillPoints->AddPoints("RemoveSlaveHelmetPoints");
    }
    if (forwardedByLocalPlayer(agent, "FinishedRemovingSlaveHelmet")) {
        return;
    }
    agent->SayDialogue("LetGoSlave");
    if (agent->relationships->GetRelCode(causerAgent) != relStatus::Aligned &&
        !freedByShakedowner(agent, causerAgent)) {
        agent->relationships->SetRel(causerAgent, "Loyal");
    }
    // Owners who are players are included this time, so the slave becomes neutral to them too.
    // SlaveFreeHostile still says no for them, so their own relation to the freer does not change.
    ownersTurnOnFreer(agent, causerAgent, true);
    freeAndUnhelmet(agent);
}

void AgentInteractions::BlowUpHelmet(Ref<Agent> agent, Ref<Agent> causerAgent) {
    if (forwardedByLocalPlayer(agent, "BlowUpHelmet")) {
        return;
    }
    const Shared<InvItem> helmet = firstHelmet(agent);
    if (!helmet) {
        return;
    }
    // The flag is set before anything is destroyed, so that it can be read while that happens. The
    // remote goes first, by the code on the helmet. The slave's owners are not cleared here.
    agent->destroySlaveHelmetNoCauser = true;
    agent->DestroySlaveHelmetRemote(helmet->tiedToItemCode);
    agent->inventory->DestroyItem(helmet);
}

// Picks the follow-up by the kind of progress bar that has just filled. A bar of another kind ends
// with nothing done.
void AgentInteractions::FinishedOperating(Ref<Agent> agent) {
    const Ref<Agent> operatorAgent = agent->operatingAgent;
    const std::string& bar = agent->operatingBarType;
    if (bar == "Arresting") {
        ArrestAgent(agent);
    } else if (bar == "Enslaving") {
        EnslaveAgent(agent);
    } else if (bar == "Hacking") {
        // Ownership is tested first, so a robot or an electronic agent that has owners is treated
        // as a slave and not as a machine.
        if (!agent->slaveOwners.empty()) {
            FinishedHackingSlave(agent, operatorAgent);
        } else if (agent->killerRobot) {
            FinishedHackingKillerRobot(agent, operatorAgent);
        } else if (agent->copBot || agent->electronic) {
            FinishedHackingCopBot(agent, operatorAgent);
        }
    } else if (bar == "Removing" && agent->agentName() == "Slave") {
        FinishedRemovingSlaveHelmet(agent, operatorAgent);
    }
}

void AgentInteractions::FinishedHackingSlave(Ref<Agent> agent, Ref<Agent> hacker) {
    // The hacker may be gone by the time the bar is full. The buttons return only for someone
    // still interacting from afar.
    if (hacker && hacker->interactionHelper->interactingFar) {
        showButtonsAgain(agent, hacker);
    }
}

void AgentInteractions::FinishedHackingKillerRobot(Ref<Agent> agent, Ref<Agent> hacker) {
    if (hacker && hacker->interactionHelper->interactingFar) {
        // The unlock shares the condition with the buttons: a hacker who has broken off gets
        // neither.
        gc->unlocks->DoUnlock("RobotPlayer", "Agent");
        showButtonsAgain(agent, hacker);
    }
}

void AgentInteractions::FinishedHackingCopBot(Ref<Agent> agent, Ref<Agent> hacker) {
    if (hacker && hacker->interactionHelper->interactingFar) {
        gc->unlocks->DoUnlock("RobotPlayer", "Agent");
        showButtonsAgain(agent, hacker);
    }
}

// Says whether an owner would turn on the one freeing its slave. Owners who are players give
// false, as do invisible freers and those aligned with the owner. The flag chooses between sight
// all round and the ordinary kind.
bool AgentInteractions::SlaveFreeHostile(Ref<Agent> slaveOwner, Ref<Agent> otherAgent, bool los360) {
    const bool sees =
        los360 ? slaveOwner->movement->HasLOSAgent360(otherAgent) : slaveOwner->movement->HasLOSAgent(otherAgent);
    return sees && !otherAgent->invisible && slaveOwner->isPlayer == 0 &&
           slaveOwner->relationships->GetRelCode(otherAgent) != relStatus::Aligned;
}

Routine AgentInteractions::OwnCheckSlaveOwners(Ref<Agent> agent, Ref<Agent> otherAgent) {
    co_await seconds(kOwnerCheckDelay);
    // The other agent may have disappeared during the wait, so it is tested after it and not
    // before.
    if (!otherAgent) {
        co_return;
    }
    // Changes only how the owners feel about the other agent; the slave's own relations are left
    // alone, unlike in ownersTurnOnFreer. A copy of the list is walked for the same reason as
    // there.
    for (const Ref<Agent>& owner : List<Ref<Agent>>(agent->slaveOwners)) {
        if (owner && SlaveFreeHostile(owner, otherAgent, false)) {
            owner->relationships->SetRel(otherAgent, "Hateful");
            owner->relationships->SetRelHate(otherAgent, kOwnerHate);
        }
    }
}

}  // namespace gorvanth
