// Getting a household's key and safe combination, a mission's item and the mayor's badge out of the one who holds
// them: by asking, by paying or by threatening.
#include <string>

#include "agents/agent.h"
#include "agents/interactions/agent_deals_steps.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "quests/quest.h"
#include "world/objects/furniture/door.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// Both the chunk and the owner have to match, so the same owner number in another chunk does not
// count.
bool ownedByAgentsHousehold(const ObjectReal& object, const Agent& agent) {
    return object.startingChunk() == agent.startingChunk() && object.owner() == agent.ownerID;
}

// Sets boughtKeyInChunk on the household's doors. Despite the flag's name it is set for keys that
// were asked for or threatened out of the holder as well.
void openDoors(const Ref<Agent>& agent) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        const Ref<Door> door = object.as<Door>();
        if (door && door->objectName() == "Door" && ownedByAgentsHousehold(*door, *agent)) {
            door->boughtKeyInChunk = true;
        }
    }
}

void openContainers(const Ref<Agent>& agent) {
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // Nothing is cast here, so the entry itself is tested for being empty; in openDoors the
        // cast result covers that.
        if (object && object->chestReal && ownedByAgentsHousehold(*object, *agent)) {
            object->allowedToSteal = true;
        }
    }
}

// Marks every member of the household in the agent's chunk, the agent included, as letting its
// property be taken.
void tellOwnerGroup(const Ref<Agent>& agent) {
    // An owner number of 0 means no household here. Without this check, all agents in the chunk
    // with the number 0 would be marked as one group.
    if (agent->ownerID == 0) {
        return;
    }
    for (const Ref<Agent>& other : gc->agentList) {
        if (other && other->startingChunk() == agent->startingChunk() && other->ownerID == agent->ownerID) {
            other->canStealProperty = true;
        }
    }
}

bool submissive(const Ref<Agent>& agent, const Ref<Agent>& player) {
    return agent->relationships->GetRelCode(player) == relStatus::Submissive;
}

// Picks the line from the relationship alone, so a submissive agent without an owner speaks the
// slave's line too.
void handingLine(const Ref<Agent>& agent, const Ref<Agent>& player) {
    agent->SayDialogue(submissive(agent, player) ? "GivingQuestItemSlave" : "GivingQuestItem");
}

// Warms the holder first and then the allies in the chunk. The helpers here are free functions, so
// they take the menu to reach the methods that spread the change.
void befriend(AgentInteractions& menu, const Ref<Agent>& agent, const Ref<Agent>& player) {
    deals::warm(agent, player);
    menu.BecomeFriendlyWithAlliesAllInChunk(agent, player);
}

// The counterpart of befriend for threats that worked: the holder and the allies in the chunk
// become submissive.
void scare(AgentInteractions& menu, const Ref<Agent>& agent, const Ref<Agent>& player) {
    deals::submit(agent, player);
    menu.BecomeSubmissiveWithAlliesAllInChunk(agent, player);
}

/// A slave hands things over without warming to anyone; anyone else warms to the asker. The combination's friend
/// branch also lets the household's other members know.
void slaveOrFriend(AgentInteractions& menu, const Ref<Agent>& agent, const Ref<Agent>& player, bool tellHousehold) {
    // Being submissive is not enough; there must be an owner as well. An agent scared into
    // submission earlier has none and goes on to the friend branch.
    if (submissive(agent, player) && !agent->slaveOwners.empty()) {
        agent->SayDialogue("GivingQuestItemSlave");
        return;
    }
    // Spoken before befriend, so that the line reflects how the agent stood to the player before
    // the deal.
    handingLine(agent, player);
    befriend(menu, agent, player);
    if (tellHousehold) {
        tellOwnerGroup(agent);
    }
}

enum class KeyKind { Key, Combination };

// Unlocks the things that go with the item: the household's doors for a key, its containers for a
// combination.
void openFor(KeyKind kind, const Ref<Agent>& agent) {
    if (kind == KeyKind::Key) {
        openDoors(agent);
    } else {
        openContainers(agent);
    }
}

// These names must match the ones moveBoth looks for, or the single and the combined deals would
// move different items.
std::string itemName(KeyKind kind) {
    return kind == KeyKind::Key ? "Key" : "SafeCombination";
}

/// The mayor's office counts as won over for each badge taken, when there is a mayor in it.
void badgeTaken(AgentInteractions& menu, const Ref<Agent>& agent, const Ref<Agent>& player) {
    for (const Ref<Agent>& mayor : gc->agentList) {
        if (mayor && mayor->agentName() == "Mayor" && mayor->startingChunkRealDescription() == "MayorOffice") {
            // The mayor is just the condition; it is the allies of the badge's holder who become
            // friendly. Returning at once keeps this to one call per badge, even with several
            // mayors listed.
            menu.BecomeFriendlyWithAlliesAllInChunk(agent, player);
            return;
        }
    }
}

}  // namespace

// Hands over each quest item the agent carries, with a line and a sound for each. Without any, the
// call passes silently.
void AgentInteractions::GiveMeQuestItem(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "GiveMeQuestItem")) {
        return;
    }
    for (const Shared<InvItem>& item : deals::questItems(agent)) {
        deals::handOver(agent, interactingAgent, item);
        handingLine(agent, interactingAgent);
        // Not every holder is tied to a quest through killForQuest, so it is tested before the
        // quest is told that the item was obtained without a kill.
        if (agent->killForQuest) {
            agent->killForQuest->boughtItem = true;
        }
        deals::pickSound(interactingAgent);
    }
}

namespace {

/// Asking for one kind: every matching item moves, and each runs the steps after it.
void askFor(AgentInteractions& menu, KeyKind kind, const Ref<Agent>& agent, const Ref<Agent>& player) {
    for (const Shared<InvItem>& item : deals::itemsNamed(agent, itemName(kind))) {
        deals::handOver(agent, player, item);
        openFor(kind, agent);
        // The household is told for a combination but not for a key.
        slaveOrFriend(menu, agent, player, kind == KeyKind::Combination);
        deals::pickSound(player);
    }
}

// Differs from asking in that the holder always warms to the player, slave or not, and closes with
// the shopkeeper's line. No money is taken here.
void buy(AgentInteractions& menu, KeyKind kind, const Ref<Agent>& agent, const Ref<Agent>& player) {
    for (const Shared<InvItem>& item : deals::itemsNamed(agent, itemName(kind))) {
        deals::handOver(agent, player, item);
        openFor(kind, agent);
        befriend(menu, agent, player);
        agent->SayDialogue("ShopkeeperDeal");
        deals::pickSound(player);
    }
}

// The threat is tried once for all matching items. A failure leaves every item, door and container
// as it was.
void threaten(AgentInteractions& menu, KeyKind kind, const Ref<Agent>& agent, const Ref<Agent>& player) {
    if (!deals::threatWorks(agent, player)) {
        deals::threatFails(agent, player);
        return;
    }
    // The item is moved and its doors or containers opened before the holder and the allies are
    // made submissive; all of this repeats for each matching item.
    for (const Shared<InvItem>& item : deals::itemsNamed(agent, itemName(kind))) {
        deals::handOver(agent, player, item);
        openFor(kind, agent);
        scare(menu, agent, player);
        agent->SayDialogue("ThreatenedScared");
        deals::pickSound(player);
    }
}

/// The combined deals move both kinds in one pass and then run their steps once, whatever moved.
void moveBoth(const Ref<Agent>& agent, const Ref<Agent>& player) {
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        // Empty slots are skipped before their name is looked at.
        if (!item->IsEmpty() && oneOf(std::string_view(item->invItemName), {"Key", "SafeCombination"})) {
            deals::handOver(agent, player, item);
        }
    }
    // Does the work of openDoors and openContainers in one pass. It does not depend on the loop
    // above, so the flags are set even if neither item was found.
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (!object || !ownedByAgentsHousehold(*object, *agent)) {
            continue;
        }
        // The two tests are independent: an object that is a door and also has chestReal set would
        // get both flags.
        const Ref<Door> door = object.as<Door>();
        if (door && door->objectName() == "Door") {
            door->boughtKeyInChunk = true;
        }
        if (object->chestReal) {
            object->allowedToSteal = true;
        }
    }
}

}  // namespace

// Does nothing when the agent has no key, whereas the combined deal below speaks its line and
// plays its sound even then.
void AgentInteractions::GiveMeKey(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "GiveMeKey")) {
        askFor(*this, KeyKind::Key, agent, interactingAgent);
    }
}

void AgentInteractions::GiveMeSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "GiveMeSafeCombination")) {
        askFor(*this, KeyKind::Combination, agent, interactingAgent);
    }
}

// One line, one change of relationship and one sound for both items; asking for them separately
// would run those steps once for each. The household is told as well, since a combination is part
// of the deal.
void AgentInteractions::GiveMeKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "GiveMeKeyAndSafeCombination")) {
        return;
    }
    moveBoth(agent, interactingAgent);
    slaveOrFriend(*this, agent, interactingAgent, true);
    deals::pickSound(interactingAgent);
}

void AgentInteractions::BuyKey(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "BuyKey")) {
        buy(*this, KeyKind::Key, agent, interactingAgent);
    }
}

void AgentInteractions::BuySafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "BuySafeCombination")) {
        buy(*this, KeyKind::Combination, agent, interactingAgent);
    }
}

// Befriends directly rather than through slaveOrFriend, so a slave warms to the buyer too, and the
// household is not marked through tellOwnerGroup.
void AgentInteractions::BuyKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BuyKeyAndSafeCombination")) {
        return;
    }
    moveBoth(agent, interactingAgent);
    befriend(*this, agent, interactingAgent);
    agent->SayDialogue("ShopkeeperDeal");
    deals::pickSound(interactingAgent);
}

void AgentInteractions::ThreatenKey(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "ThreatenKey")) {
        threaten(*this, KeyKind::Key, agent, interactingAgent);
    }
}

void AgentInteractions::ThreatenSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!deals::forwardedToServer(agent, interactingAgent, "ThreatenSafeCombination")) {
        threaten(*this, KeyKind::Combination, agent, interactingAgent);
    }
}

// The threat is settled before moveBoth, because that call opens doors and containers whether or
// not an item moves.
void AgentInteractions::ThreatenKeyAndSafeCombination(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ThreatenKeyAndSafeCombination")) {
        return;
    }
    if (!deals::threatWorks(agent, interactingAgent)) {
        deals::threatFails(agent, interactingAgent);
        return;
    }
    moveBoth(agent, interactingAgent);
    scare(*this, agent, interactingAgent);
    agent->SayDialogue("ThreatenedScared");
    deals::pickSound(interactingAgent);
}

// Each badge is handed over with its own line and sound before badgeTaken looks for a mayor in the
// office. No badge means no line and no change among the allies.
void AgentInteractions::GiveMeMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "GiveMeMayorBadge")) {
        return;
    }
    for (const Shared<InvItem>& badge : deals::itemsNamed(agent, "MayorBadge")) {
        deals::handOver(agent, interactingAgent, badge);
        handingLine(agent, interactingAgent);
        deals::pickSound(interactingAgent);
        badgeTaken(*this, agent, interactingAgent);
    }
}

// Does not go through scare as the threats for keys do; after the line and the sound it calls
// badgeTaken like the other badge deals.
void AgentInteractions::ThreatenMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "ThreatenMayorBadge")) {
        return;
    }
    if (!deals::threatWorks(agent, interactingAgent)) {
        deals::threatFails(agent, interactingAgent);
        return;
    }
    for (const Shared<InvItem>& badge : deals::itemsNamed(agent, "MayorBadge")) {
        deals::handOver(agent, interactingAgent, badge);
        agent->SayDialogue("ThreatenedScared", {.importantText = true});
        deals::pickSound(interactingAgent);
        badgeTaken(*this, agent, interactingAgent);
    }
}

// The line is tied to the badge: it is spoken once for each one that moves and not at all without
// one. Like BribeMayorBadge, it plays no pickup sound and takes no payment itself.
void AgentInteractions::BribeMayorBadgeMoney(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BribeMayorBadgeMoney")) {
        return;
    }
    for (const Shared<InvItem>& badge : deals::itemsNamed(agent, "MayorBadge")) {
        deals::handOver(agent, interactingAgent, badge);
        agent->SayDialogue("Bought");
        badgeTaken(*this, agent, interactingAgent);
    }
}

void AgentInteractions::BribeMayorBadge(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (deals::forwardedToServer(agent, interactingAgent, "BribeMayorBadge")) {
        return;
    }
    for (const Shared<InvItem>& badge : deals::itemsNamed(agent, "MayorBadge")) {
        deals::handOver(agent, interactingAgent, badge);
        badgeTaken(*this, agent, interactingAgent);
    }
    // Stands after the loop, so it is spoken once however many badges moved, even if there were
    // none.
    agent->SayDialogue("Bought");
}

}  // namespace gorvanth
