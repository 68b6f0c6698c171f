// Items used on an agent: those handed over or offered through the use-on inventory, and the tools aimed at agents.
// Every change to the world is made on the server; a client sends the tool's name.
#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/interactions/agent_interactions.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/physics/rigid_body.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult_agent.h"
#include "weapons/explosion.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr float kWalkieTalkieReach = 17;
// Base chance in percent that a laptop hack is heard, before the user's luck changes it.
constexpr int kHackHeardChance = 50;
// The most that one use can add to a weapon, as a part of its maximum ammunition. The target's
// remaining share scales it down further.
constexpr float kAmmoStealerShare = 0.25F;

// Separates doing from asking. With any other type the use-on functions only answer whether the
// item would be accepted and change nothing, so each change must stay behind this test.
bool combining(std::string_view combineType) {
    return combineType == "Combine";
}

/// On a client, sends the handler's name for the agent and answers true; the server does the work.
bool sentToServer(const Ref<Agent>& agent, const Ref<Agent>& user, std::string action) {
    // The server answers false and goes on with the work itself. On a client the caller must
    // return when this is true, or the effect would be applied locally as well as on the server.
    if (gc->serverPlayer) {
        return false;
    }
    user->objectMult->ObjectAction(agent->objectNetID, std::move(action));
    return true;
}

bool hasTrait(const Ref<Agent>& agent, std::string_view trait) {
    return agent->statusEffects->hasTrait(trait);
}

bool inCategory(const Shared<InvItem>& item, std::initializer_list<std::string_view> categories) {
    for (const std::string_view category : categories) {
        if (item->Categories.contains(std::string(category))) {
            return true;
        }
    }
    return false;
}

/// Takes one of the item from the user, or the whole item where it does not come in counts.
void takeFromUser(const Ref<Agent>& user, const Shared<InvItem>& item) {
    // For these kinds the count is not a number of pieces. A projectile weapon keeps its
    // ammunition there, so subtracting one from a gun with 12 rounds would leave the user a gun
    // with 11 instead of taking it as payment.
    const bool whole = (!item->stackable && !item->stackableContents) || oneOf(item->itemType, {"WeaponProjectile"}) ||
                       item->itemType == "WeaponMelee" || item->isArmor || item->isArmorHead || item->hasCharges;
    if (whole) {
        user->inventory->DestroyItem(item);
    } else {
        user->inventory->SubtractFromItemCount(item, 1);
    }
}

bool exclusiveOrStuck(const Shared<InvItem>& item, const Ref<Agent>& user) {
    return item->CharacterExclusiveSpecificCharacter(user) || item->CantDrop(user);
}

// Use-on mode

bool identify(const Ref<Agent>& agent, const Ref<Agent>& user, const Shared<InvItem>& item, bool combine) {
    if (item->invItemName == "Flask") {
        return true;
    }
    if (item->invItemName != "Syringe") {
        return false;
    }
    // When only asked, a syringe is accepted whatever it holds; whether it is already known
    // matters once it is combined.
    if (!combine) {
        return true;
    }
    const std::string contents = item->contents.empty() ? std::string() : item->contents[0];
    // The check for a known syringe comes before the payment, so the player is not charged for
    // something already identified or for knowledge the trait gives.
    if (gc->syringesIdentified.contains(contents) || hasTrait(user, "IdentifyScience")) {
        user->SayDialogue("AlreadyIdentified");
        // The payment is attempted inside the condition, and the syringe is identified only if it
        // succeeds.
        gc->audioHandler->Play(user, "CantDo");
    } else if (agent->moneySuccess(agent->determineMoneyCost("IdentifySyringe"))) {
        agent->SayDialogue("Bought2");
        user->statusEffects->IdentifySyringe(contents);
    }
    return true;
}

bool mayBeGiven(const Ref<Agent>& agent, const Ref<Agent>& user, const Shared<InvItem>& item) {
    // Weapons and armour may be given whatever their item type says. Everything else must be a
    // consumable or food.
    const bool worn = item->isWeapon || item->isArmor || item->isArmorHead;
    if (item->invItemName.empty() || (!worn && !oneOf(item->itemType, {"Consumable", "Food"})) ||
        exclusiveOrStuck(item, user) || item->questItem) {
        return false;
    }
    // An item that changes health is refused by an agent at full health, for example 100 of 100,
    // unless the agent is a player.
    if (item->healthChange != 0 && agent->health >= agent->healthMax && agent->isPlayer == 0) {
        return false;
    }
    const bool vampire = hasTrait(agent, "BloodRestoresHealth");
    // What the agent lives on decides. Blood drinkers refuse food but are the only ones to take a
    // BloodBag, cannibals refuse food, oil drinkers refuse food, alcohol and health items, and
    // electronic agents refuse food and health items.
    if ((item->itemType == "Food" && vampire) || (item->invItemName == "BloodBag" && !vampire) ||
        (inCategory(item, {"Food"}) && hasTrait(agent, "CannibalizeRestoresHealth")) ||
        (inCategory(item, {"Food", "Alcohol", "Health"}) && hasTrait(agent, "OilRestoresHealth")) ||
        (inCategory(item, {"Food", "Health"}) && agent->electronic)) {
        return false;
    }
    // A weapon must also be one the agent is able to use; other items skip this question.
    return !(item->isWeapon && !agent->inventory->DetermineIfCanUseWeapon(item));
}

bool giveItem(const Ref<Agent>& agent, const Ref<Agent>& user, const Shared<InvItem>& item, bool combine) {
    // Only the current or former employer may hand things over, except that a mind-controlled
    // agent accepts them from anyone.
    if (!(agent->employer == user || agent->formerEmployer == user || agent->oma->mindControlled())) {
        return false;
    }
    if (!mayBeGiven(agent, user, item)) {
        return false;
    }
    if (combine) {
        // The slot is checked before anything moves, so with a full inventory the item stays where
        // it is. The function still returns true, because the item itself was suitable.
        if (agent->inventory->hasEmptySlotForItem(item)) {
            item->database->GiveItem(item, agent);
        } else {
            agent->inventory->PlayerFullResponse(agent);
        }
    }
    return true;
}

bool offerDrink(AgentInteractions& menu, const Ref<Agent>& agent, const Ref<Agent>& user, const Shared<InvItem>& item,
                bool combine) {
    if (!agent->interactingAgent || !oneOf(item->invItemName, {"Cocktail", "Beer", "Whiskey"})) {
        return false;
    }
    if (!combine) {
        return true;
    }
    // The room check comes before the drink is taken, so the user loses nothing when the agent
    // cannot hold it.
    if (!agent->inventory->hasEmptySlotForItem(item)) {
        agent->inventory->PlayerFullResponse(agent);
        return true;
    }
    // The contents are copied into a string before the count goes down, so the drink's name no
    // longer depends on the item. A cocktail passes on its first content, while a plain Beer with
    // no contents passes on "Beer".
    const std::string contents = item->contents.empty() ? item->invItemName : item->contents[0];
    user->inventory->SubtractFromItemCount(item, 1);
    menu.OfferDrink(agent, contents, agent->interactingAgent);
    agent->StopInteraction();
    return true;
}

bool offerOfficeDrone(AgentInteractions& menu, const Ref<Agent>& agent, const Shared<InvItem>& item, bool combine) {
    if (!agent->interactingAgent || !(item->itemType == "Food" || item->invItemName == "Cigarettes")) {
        return false;
    }
    if (!combine) {
        return true;
    }
    if (!agent->inventory->hasEmptySlotForItem(item)) {
        agent->inventory->PlayerFullResponse(agent);
        return true;
    }
    // The item is handed over before the handler runs, and the interaction is closed last because
    // the handler still needs the agent's interactingAgent.
    item->database->GiveItem(item, agent);
    menu.OfferOfficeDrone(agent, agent->interactingAgent);
    agent->StopInteraction();
    return true;
}

bool removeHelmet(const Ref<Agent>& agent, const Ref<Agent>& user, const Shared<InvItem>& item, bool combine) {
    if (!oneOf(item->invItemName, {"SlaveHelmetRemover", "Wrench", "Saw"})) {
        return false;
    }
    if (combine) {
        // Combining does not take the helmet off at once; it starts the timed Operating routine on
        // the slave. Asking without combining starts nothing.
        agent->start(agent->Operating(user, item, 2, true, "Removing"), "Operating");
    }
    return true;
}

// One kind of bribe paid with an item: the use-on type that selects it, the key for the price
// asked, and the key under which the offered item is valued.
struct ItemBribe {
    const char* useType;
    const char* priceKey;
    const char* worthKey;
};

const ItemBribe kItemBribes[] = {
    {"BribeQuestItem", "BribeQuest", "BribeItem"},
    {"BribeMayorBadge", "BribeMayorBadge", "BribeItem"},
    {"MugItem", "Mug", "MugItem"},
    {"BribeDeportationItem", "BribeDeportation", "BribeDeportationItem"},
};

void combineBribe(AgentInteractions& menu, const Ref<Agent>& agent, const Ref<Agent>& user, const Shared<InvItem>& item,
                  std::string_view useType) {
    InvDatabase& inventory = *user->inventory;
    if (useType == "BribeQuestItem") {
        const Shared<InvItem> questItem = agent->inventory->FindQuestItem();
        // The server can see the quest item, so it demands that the item exists and that the user
        // has room for it. A client asks only for an empty slot.
        if (gc->serverPlayer && !(questItem && inventory.hasEmptySlotForItem(questItem, item))) {
            inventory.PlayerFullResponse(user);
        } else if (gc->serverPlayer || inventory.hasEmptySlot()) {
            // The payment leaves the inventory before the handler runs. Both refusals come earlier
            // or in another branch, so a user without room keeps the item.
            takeFromUser(user, item);
            menu.BribeQuestItem(agent, user);
        } else {
            inventory.PlayerFullResponse(user);
        }
    } else if (useType == "BribeMayorBadge") {
        // Room for the badge is checked before the payment is taken, for the same reason as with
        // the quest item.
        if (inventory.hasEmptySlot()) {
            takeFromUser(user, item);
            menu.BribeMayorBadge(agent, user);
        } else {
            inventory.PlayerFullResponse(user);
        }
    } else if (useType == "MugItem") {
        // Here the whole item passes to the agent instead of being used up through takeFromUser().
        // Nothing comes back in exchange, so no free slot is asked for.
        inventory.GiveItem(item, agent);
        menu.MugItem(agent, user);
    } else {
        inventory.GiveItem(item, agent);
        menu.BribeDeportationItem(agent, user);
    }
    // The interaction ends on every path, including those where the user had no room.
    agent->StopInteraction();
}

bool itemBribe(AgentInteractions& menu, const Ref<Agent>& agent, const Ref<Agent>& user, const Shared<InvItem>& item,
               std::string_view useType, bool combine) {
    for (const ItemBribe& bribe : kItemBribes) {
        // Quest items, and items the user cannot part with, are never accepted as payment. An
        // unknown use type fails on every row, so the function returns false.
        if (useType != bribe.useType || !agent->interactingAgent || item->invItemName.empty() || item->questItem ||
            exclusiveOrStuck(item, user)) {
            continue;
        }
        const int worth = agent->determineMoneyCost(item, item->itemValue, bribe.worthKey);
        // The item must be worth at least the price. At a price of 100, an item valued at 80 is
        // refused and one valued at 100 is accepted; no change is given for a more valuable one.
        if (worth < agent->determineMoneyCost(bribe.priceKey)) {
            continue;
        }
        if (combine) {
            combineBribe(menu, agent, user, item, useType);
        }
        return true;
    }
    return false;
}

/// The hypnotized agent makes up with every player and every hireling.
void hypnotize(const Ref<Agent>& agent, bool alignedForGood) {
    gc->audioHandler->Play(agent, "Hypnotize");
    gc->spawnerMain->SpawnParticleEffect("Hack2", agent->tr->position());
    gc->spawnerMain->SpawnStatusText(agent, "Buff", "Hypnotized", {.textDB = "StatusEffect"});
    agent->start(agent->agentInteractions->JustHypnotized(agent), "JustHypnotized");
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> other = gc->agentList[i];
        if (!other || !(other->isPlayer != 0 || other->employer)) {
            continue;
        }
        // The mutiny is settled before the relations change. Once SetRel() below has run, the
        // employer would no longer be found Hostile and this step would be skipped.
        if (agent->bodyguardedWantsRevenge && agent->employer == other &&
            agent->relationships->GetRelCode(other) == relStatus::Hostile) {
            agent->BodyguardedSorryMutiny();
        }
        // Relations are stored per direction, so hate and standing are set both from the agent to
        // the other and back.
        for (const auto& [from, to] : {std::pair{agent, other}, std::pair{other, agent}}) {
            // Strikes are wiped only for the Friendly result; the Aligned variant leaves them as
            // they are.
            if (!alignedForGood) {
                from->relationships->SetStrikes(to, 0);
            }
            from->relationships->SetRelHate(to, 0);
            from->relationships->SetRel(to, alignedForGood ? "Aligned" : "Friendly");
        }
        // The hidden grudges live in the relationship record and not in the relation itself, so
        // they are cleared separately, and only on the hypnotized agent's side.
        if (const Shared<Relationship> record = agent->relationships->GetRelationship(other)) {
            record->secretHate = false;
            record->mechHate = false;
        }
    }
}

// The user and the list are taken by value because the routine goes on across many frames, after
// the caller's own variables are gone. The flag in oma stays on for the whole run.
Routine setOffOneByOne(Ref<Agent> user, List<Ref<PlayfieldObject>> victims, bool bombTrigger) {
    user->oma->setExplosiveStimulatorRunning(true);
    for (int i = 0; i < victims.size(); i++) {
        // A victim may disappear during a wait, perhaps in an earlier blast, so each reference is
        // fetched and tested only when its turn comes.
        const Ref<PlayfieldObject> victim = victims[i];
        if (victim && bombTrigger && victim->isItem) {
            victim->playfieldObjectItem->Explode();
        } else if (victim && !bombTrigger && victim->isObjectReal) {
            victim->playfieldObjectReal->HackExplode(user);
        } else if (victim && !bombTrigger && victim->isAgent) {
            const Ref<Agent> agent = victim->playfieldObjectAgent;
            if (agent->agentName() == "Slave") {
                agent->brainUpdate->TurnOnCollision();
                // The slave's blast comes from losing the helmet and not from an explosion spawned
                // here. The loop after it finds explosions at exactly the slave's position and
                // credits them to the user.
                agent->inventory->UnequipArmorHead(false);
                for (const Ref<Explosion>& blast : gc->explosionList) {
                    if (blast && blast->tr->position().xy() == agent->tr->position().xy()) {
                        blast->agent = user;
                    }
                }
            } else if (agent->copBot || agent->killerRobot) {
                gc->spawnerMain->SpawnExplosion(
                    user, agent->tr->position(), "Normal",
                    {.immediateHit = false, .explosionNetID = -1, .hitMultPlayer = false, .mustSpawnOnClients = true});
            }
        }
        // The pause follows every entry, including those where nothing went off. Ten bombs take
        // about 0.5 to 1.3 seconds, ten stimulator targets 1 to 2 seconds.
        co_await seconds(bombTrigger ? engine::rng::range(0.05F, 0.13F) : engine::rng::range(0.1F, 0.2F));
    }
    user->oma->setExplosiveStimulatorRunning(false);
}

}  // namespace

bool AgentInteractions::UseItemOnObject(Ref<Agent> agent, Ref<Agent> interactingAgent, Shared<InvItem> item,
                                        int slotNum, std::string combineType, std::string useOnType) {
    const bool combine = combining(combineType);
    if (useOnType == "Identify" && agent->agentName() == "Scientist") {
        return identify(agent, interactingAgent, item, combine);
    }
    if (useOnType == "GiveItem") {
        return giveItem(agent, interactingAgent, item, combine);
    }
    if (useOnType == "OfferDrink") {
        return offerDrink(*this, agent, interactingAgent, item, combine);
    }
    if (useOnType == "OfferOfficeDrone") {
        return offerOfficeDrone(*this, agent, item, combine);
    }
    if (useOnType == "RemoveHelmet" && agent->agentName() == "Slave") {
        return removeHelmet(agent, interactingAgent, item, combine);
    }
    // Anything not matched above ends here, including "Identify" on an agent who is no Scientist.
    // itemBribe() accepts only the use types in its own table and returns false for the rest.
    return itemBribe(*this, agent, interactingAgent, item, useOnType, combine);
}

void AgentInteractions::LaptopHack(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (sentToServer(agent, interactingAgent, "LaptopHack")) {
        return;
    }
    // Quiet hackers return before the ownership check too, so for them the hack has neither a
    // noise nor that consequence.
    if (interactingAgent->oma->superSpecialAbility() || hasTrait(interactingAgent, "HackingMakesNoSound") ||
        gc->oneTimeVersion) {
        return;
    }
    // Luck shifts the base chance of 50. The noise, sound and effects come together or not at all,
    // while the ownership check below does not depend on the roll.
    if (gc->percentChance(agent->DetermineLuck(kHackHeardChance, "Hack", true))) {
        gc->spawnerMain->SpawnNoise(agent->tr->position(), 1, agent, "Normal");
        gc->audioHandler->Play(agent, "Hack");
        gc->spawnerMain->SpawnParticleEffect("Hack", agent->tr->position());
        gc->spawnerMain->SpawnStateIndicator(agent, "HighVolume");
    }
    gc->OwnCheck(interactingAgent, agent->node(), "Agent", 0);
}

void AgentInteractions::HackingToolHack(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (sentToServer(agent, interactingAgent, "HackingToolHack")) {
        return;
    }
    // The tool makes no noise, but the ownership check always runs on the server, without the
    // exemptions that LaptopHack() grants.
    gc->OwnCheck(interactingAgent, agent->node(), "Agent", 0);
}

void AgentInteractions::UseHypnotizer(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!sentToServer(agent, interactingAgent, "UseHypnotizer")) {
        hypnotize(agent, false);
    }
}

void AgentInteractions::UseHypnotizer2(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (!sentToServer(agent, interactingAgent, "UseHypnotizer2")) {
        // The flag makes the result Aligned, where the first hypnotizer leaves the agent Friendly.
        hypnotize(agent, true);
    }
}

Routine AgentInteractions::JustHypnotized(Ref<Agent> agent) {
    agent->justHypnotized = true;
    // Keeps the flag up until the next frame, so other code has that long to notice it.
    co_await nextFrame();
    agent->justHypnotized = false;
}

void AgentInteractions::UseHaterator(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (sentToServer(agent, interactingAgent, "UseHaterator")) {
        return;
    }
    agent->haterated = true;
    gc->audioHandler->Play(agent, "Hypnotize");
    gc->spawnerMain->SpawnParticleEffect("Hack2", agent->tr->position());
    gc->spawnerMain->SpawnStatusText(agent, "Buff", "Haterated", {.textDB = "StatusEffect"});
}

void AgentInteractions::UseBodySwapper(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (sentToServer(agent, interactingAgent, "UseBodySwapper")) {
        return;
    }
    // Both positions are saved before anyone moves; read after the first teleport, the agent's
    // position would already be the user's. Each keeps their own z: with the agent at (2, 5, -1)
    // and the user at (8, 1, 0), the agent goes to (8, 1, -1) and the user to (2, 5, 0).
    const Vec3 was = agent->tr->position();
    const Vec3 userAt = interactingAgent->tr->position();
    gc->audioHandler->Play(interactingAgent, "Spawn");
    gc->spawnerMain->SpawnParticleEffect("Spawn", was);
    agent->Teleport({userAt.x, userAt.y, was.z}, false, true);
    gc->spawnerMain->SpawnParticleEffect("Spawn", agent->tr->position());
    agent->statusEffects->AddStatusEffect("Dizzy");
    // The line of sight was worked out from the old places, so both sight flags are dropped after
    // the jump.
    if (const Shared<Relationship> record = agent->relationships->GetRelationship(interactingAgent)) {
        record->hasLOS = false;
        record->hasLOS360 = false;
    }
    // A user on this machine is moved directly and stopped, so no speed carries over. A user on
    // another peer is told to move by a remote call.
    if (interactingAgent->localPlayer) {
        gc->spawnerMain->SpawnParticleEffect("Spawn", userAt);
        interactingAgent->Teleport({was.x, was.y, userAt.z}, false, true);
        interactingAgent->rigidBody2D->setVelocity({});
        gc->spawnerMain->SpawnParticleEffect("Spawn", interactingAgent->tr->position());
    } else {
        interactingAgent->objectMult->RpcTeleportToLocation(was);
    }
}

void AgentInteractions::UseWalkieTalkie(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (sentToServer(agent, interactingAgent, "UseWalkieTalkie")) {
        return;
    }
    for (int i = 0; i < gc->agentList.size(); i++) {
        const Ref<Agent> enforcer = gc->agentList[i];
        // The reach is measured from the user and not from the target, and players who are
        // enforcers are not ordered about.
        if (enforcer && enforcer->enforcer && enforcer->isPlayer == 0 &&
            distance(enforcer->tr->position().xy(), interactingAgent->tr->position().xy()) < kWalkieTalkieReach) {
            enforcer->agentInteractions->Attack(enforcer, interactingAgent, agent, true);
        }
    }
    gc->EnforcerAlertAttack(interactingAgent, agent, 0);
    gc->audioHandler->Play(agent, "UseWalkieTalkie");
}

void AgentInteractions::UseAmmoStealer(Ref<Agent> agent, Ref<Agent> interactingAgent) {
    if (sentToServer(agent, interactingAgent, "UseAmmoStealer")) {
        return;
    }
    float share = 0;
    // Without a weapon, or with one that has no ammunition limit, the share stays 0; the limit
    // test also prevents a division by zero. A weapon with 15 of 30 rounds gives 0.5 and is then
    // emptied.
    if (const Shared<InvItem> weapon = agent->inventory->equippedWeapon; weapon && weapon->maxAmmo > 0) {
        share = static_cast<float>(weapon->invItemCount) / static_cast<float>(weapon->maxAmmo);
        weapon->invItemCount = 0;
    }
    if (interactingAgent->localPlayer) {
        UseAmmoStealer2(interactingAgent, interactingAgent, share);
    } else {
        interactingAgent->objectMult->ObjectAction(agent->objectNetID, "UseAmmoStealer2", {.extraFloat = share});
    }
    gc->audioHandler->Play(agent, "Hack");
    gc->spawnerMain->SpawnParticleEffect("Hack", agent->tr->position());
}

void AgentInteractions::UseAmmoStealer2(Ref<Agent> agent, Ref<Agent> interactingAgent, float percentToGive) {
    for (const Shared<InvItem>& item : agent->inventory->InvItemList) {
        if (item && item->itemType == "WeaponProjectile") {
            // Works from each weapon's own maximum and cuts off the fraction. A share of 0.5 adds
            // 5 rounds to a weapon that holds 40, and 3 to one that holds 30, since 3.75 is cut.
            // The next line stops at the maximum.
            const int gained = static_cast<int>(percentToGive * kAmmoStealerShare * static_cast<float>(item->maxAmmo));
            item->invItemCount = std::min(item->maxAmmo, item->invItemCount + gained);
        }
    }
    // Only an agent with an interface has slots to redraw; for the others the new counts are
    // enough.
    if (agent->mainGUI) {
        agent->mainGUI->invInterface->slotsDirty = true;
    }
}

// Here the agent is the one using the device, and is credited with the blasts. The list is moved
// into the routine, which then owns it.
Routine AgentInteractions::UseExplosiveStimulator(Ref<Agent> agent,
                                                  List<Ref<PlayfieldObject>> explosiveStimulatorList) {
    return setOffOneByOne(agent, std::move(explosiveStimulatorList), false);
}

Routine AgentInteractions::UseBombTrigger(Ref<Agent> agent, List<Ref<PlayfieldObject>> explosiveStimulatorList) {
    return setOffOneByOne(agent, std::move(explosiveStimulatorList), true);
}

}  // namespace gorvanth
