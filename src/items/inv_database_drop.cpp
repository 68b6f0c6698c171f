// Handing items back: dropping them on the floor, giving them to another agent, choosing what a thief takes, taking
// everything out of a chest, and copying another body's inventory. Only the server makes world items.
#include "agents/agent_security_beams.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/sound_helper.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_slot.h"
#include "items/inv_database.h"
#include "items/inv_database_support.h"
#include "items/item.h"
#include "level/spawner_main.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "world/objects/object_real.h"

namespace gorvanth {

using namespace inventory;

namespace {

// Each axis gets its own random offset from 0 up to this value, so items dropped at one point do
// not land exactly on top of each other.
constexpr float kScatter = 0.08f;

// An exact (0, 0) stands for "no location given" throughout this file, so a drop aimed at the
// world origin is treated as a drop at the agent's own position.
bool isZero(Vec2 point) {
    return point.x == 0 && point.y == 0;
}

}  // namespace

// The offset is only ever added. A location of (5, 3) gives an x between 5 and 5.08 and a y
// between 3 and 3.08, always with z at 0.
Vec3 InvDatabase::scatteredDropPoint(Vec2 location) const {
    const Vec2 base = isZero(location) ? tr->position().xy() : location;
    const float dx = rng::range(0.0f, kScatter);
    const float dy = rng::range(0.0f, kScatter);
    return {base.x + dx, base.y + dy, 0};
}

// Marks the owner's screen as having already taken this press. It reads the owner from the world
// item, so that must be set before the call; an empty item, or an owner who is not the local
// player, changes nothing.
void InvDatabase::guardDroppingTap(const Ref<Item>& dropped) {
    if (dropped && isLocalPlayer(dropped->owner)) {
        if (const Ref<InvInterface> screen = screenOf(dropped->owner)) {
            screen->justPressedAttackOnInterface = true;
        }
    }
}

// Drops the whole record: it comes off the body, a world item is made or asked for, and then the
// record is destroyed. On a client the result is empty even when the drop goes through, because
// the server makes the world item.
Ref<Item> InvDatabase::DropItem(Shared<InvItem> item, DropOptions options) {
    // The local player must still hold something of this name, otherwise nothing is dropped or
    // sent. Callers dropping a record that is not in the inventory have to set specialCaseDrop.
    if (agent && agent->localPlayer && !options.specialCaseDrop && !HasItem(item->invItemName)) {
        return {};
    }
    logInfo("DropItem: {}", item->invItemName);
    takeOffEverywhere(item);
    leaveBoxFor(item);
    // A drop with a target location gets the late spawn sound and the particles. One without gets
    // the drop sound on the agent and is reported to an accosting cop bot.
    const bool located = !isZero(options.teleportingItemLocation);
    Ref<Item> dropped;
    if (gc->serverPlayer) {
        dropped = gc->spawnerMain->SpawnItem(scatteredDropPoint(options.teleportingItemLocation), item,
                                             {.actionsAfterDrop = options.actionsAfterDrop, .owner = agent});
        if (dropped && !options.actionsAfterDrop) {
            dropped->SetCantPickUp(false);
        }
        if (dropped && located) {
            start(PlaySpawnSoundLate(dropped));
            gc->spawnerMain->SpawnParticleEffect("Spawn", dropped->node()->position());
        }
    } else if (agent && agent->objectMult) {
        // A whole-record drop sends an amount of 0, while DropItemAmount sends its real amount
        // through the same call.
        agent->objectMult->DropItem(item, 0, options.actionsAfterDrop, options.teleportingItemLocation);
    }
    item->autoSortToolbarSlot = -1;
    // Read before DestroyItem, so it tells whether the record was in one of the two lists while it
    // was still in place. Asked afterwards, the lists could already have let it go.
    const bool held = InvItemList.contains(item) || failsafeItemList.contains(item);
    DestroyItem(item, false, true);
    // What the host's own player drops leaves the clients' copies of that player as its destroy would, for they hold
    // the record under the same id. A client's own drop reaches them through the server's destroy of its copy's
    // record.
    if (gc->serverPlayer && gc->multiplayerMode && held && agent && agent->localPlayer && agent->objectMult) {
        agent->objectMult->DestroyInvItem(item);
    }
    MoneyCheck();
    if (gc->serverPlayer) {
        guardDroppingTap(dropped);
        if (!located && agent) {
            play(agent, "DropItem");
        }
    }
    // An id of -1 means that no cop bot is accosting this agent. Otherwise the bot is looked up by
    // id, and it hears of the drop only if it has security beams.
    if (!located && agent && agent->copBotAccosting != -1) {
        for (const Ref<Agent>& other : gc->agentList) {
            if (other->agentID == agent->copBotAccosting && other->agentSecurityBeams) {
                other->agentSecurityBeams->DroppedItem(item, agent);
            }
        }
    }
    // The match is by name, so a different record of the same name in hand also gives way to the
    // fist.
    if (equippedWeapon && equippedWeapon->invItemName == item->invItemName) {
        EquipWeapon(fist, true);
    }
    return dropped;
}

// Uses the default options. The slot number must be a valid index into InvItemList, as it is not
// checked here.
Ref<Item> InvDatabase::DropItem(int slotNum) {
    return DropItem(InvItemList[slotNum]);
}

// Splits a stack instead of destroying it: dropping 3 from a stack of 10 puts a world item of 3 on
// the floor and leaves 7 in the record. The amount is used as given, so callers must keep it
// within the stack.
Ref<Item> InvDatabase::DropItemAmount(Shared<InvItem> item, int amount, DropOptions options) {
    Ref<Item> dropped;
    if (gc->serverPlayer) {
        dropped = gc->spawnerMain->SpawnItem(scatteredDropPoint(options.teleportingItemLocation), item,
                                             {.actionsAfterDrop = options.actionsAfterDrop, .owner = agent});
        if (dropped) {
            if (!options.actionsAfterDrop) {
                dropped->SetCantPickUp(false);
            }
            // The world item was spawned from the full stack's record. It needs a record of its
            // own, because setting the amount on the shared one would change what the agent still
            // carries.
            const Shared<InvItem> part = makeShared<InvItem>();
            part->invItemName = item->invItemName;
            part->invItemCount = amount;
            part->contents = item->contents;
            part->itemType = item->itemType;
            part->isWeapon = item->isWeapon;
            part->autoSortToolbarSlot = -1;
            part->SetupDetails(true);
            dropped->invItem = part;
            dropped->setItemCount(amount);
        }
    } else if (agent && agent->objectMult) {
        agent->objectMult->DropItem(item, amount, options.actionsAfterDrop, options.teleportingItemLocation);
    }
    // Runs on the server and on clients alike, so a client's own count goes down at once while the
    // server makes the world item.
    SubtractFromItemCount(item, amount, true);
    if (gc->serverPlayer) {
        guardDroppingTap(dropped);
        if (isZero(options.teleportingItemLocation) && agent) {
            play(agent, "DropItem");
        }
    }
    return dropped;
}

// For a record that was made for the drop and never lay in this inventory. Unlike DropItem it
// takes nothing off and destroys nothing, so a held record passed here would stay in the list.
Ref<Item> InvDatabase::DropNewItem(Shared<InvItem> item) {
    Ref<Item> dropped;
    if (gc->serverPlayer) {
        dropped = gc->spawnerMain->SpawnItem(scatteredDropPoint({}), item);
        if (dropped) {
            // SpawnItem was called without an owner here, and guardDroppingTap below needs one to
            // find the screen.
            dropped->owner = agent;
            dropped->SetCantPickUp(false);
        }
    } else if (agent && agent->objectMult) {
        agent->objectMult->DropItem(item, 0, false, {});
    }
    item->autoSortToolbarSlot = -1;
    if (gc->serverPlayer) {
        guardDroppingTap(dropped);
    }
    return dropped;
}

void InvDatabase::DropItemAtStart(Ref<Item> myItem) {
    start(DropItemAtStart2(myItem));
}

// Waits for the early part of loading and, in a streaming world, for the agent's chunk. The
// agent's position is read only after both waits, so the item lands where the agent stands by then
// and not where it stood at the call.
Routine InvDatabase::DropItemAtStart2(Ref<Item> myItem) {
    while (!gc->loadCompleteEarly) {
        co_await nextFrame();
    }
    if (gc->streamingWorld) {
        while (!agent->streamingChunkLoaded) {
            co_await nextFrame();
        }
    }
    if (myItem && agent) {
        myItem->node()->setPositionXY(agent->node()->position().xy());
    }
}

// The item is tested after the wait, since it may be gone by the next frame, for example when it
// was picked up at once.
Routine InvDatabase::PlaySpawnSoundLate(Ref<Item> newItem) {
    co_await nextFrame();
    if (newItem) {
        play(newItem, "Spawn");
    }
}

// Giving

void InvDatabase::GiveItem(Shared<InvItem> myItem, Ref<Agent> otherAgent) {
    // A gift goes one of three ways: a cocktail for someone not employed by the giver is drunk on
    // the spot, a one-piece item moves as a whole record, and anything else gives one unit. Only
    // the server changes the receiver; the giver's side is reduced on both server and client.
    if (!agent || !otherAgent) {
        return;
    }
    // Sent before the steps below take the record off and shrink or destroy it, so the call still
    // sees it whole.
    if (!gc->serverPlayer && agent->objectMult) {
        agent->objectMult->GiveItem(myItem, otherAgent);
    }
    takeOffEverywhere(myItem);
    leaveBoxFor(myItem);
    if (myItem->invItemName == "Syringe" && !myItem->contents.empty()) {
        agent->statusEffects->IdentifySyringe(myItem->contents.first());
    }
    const Ref<InvDatabase> receiver = otherAgent->inventory;
    Shared<InvItem> received;
    // An employee of the giver does not drink at once but falls through to the branches below and
    // receives the cocktail as an item. When it is drunk here, received stays empty and
    // followerTakesGift is not reached.
    if (myItem->invItemName == "Cocktail" && otherAgent->employer != agent) {
        if (gc->serverPlayer) {
            myItem->addStatusEffectFromContents(otherAgent, agent);
            play(otherAgent, "UseDrink");
        }
        if (!myItem->contents.empty()) {
            agent->statusEffects->IdentifySyringe(myItem->contents.first());
        }
        SubtractFromItemCount(myItem, 1, true);
        if (agent->mainGUI) {
            agent->mainGUI->HideInventory();
        }
    } else if (isWeaponType(myItem->itemType) || myItem->isArmor || myItem->isArmorHead || myItem->hasCharges ||
               (!myItem->stackable && !myItem->stackableContents)) {
        if (gc->serverPlayer) {
            // The record itself is handed to the receiver with its count and charges, which is why
            // the giver's side then drops all of it and not one unit.
            received = receiveGift(receiver, myItem, [&] { return receiver->AddItem(myItem, 0); });
        }
        DestroyItem(myItem, true, false);
    } else {
        if (gc->serverPlayer) {
            // One unit is built from the name and the giver's details: a stack of 5 becomes 4 for
            // the giver and 1 for the receiver.
            received = receiveGift(receiver, myItem, [&] {
                return receiver->AddItem(myItem->invItemName, 1,
                                         {.contents = myItem->contents,
                                          .chunks = myItem->chunks,
                                          .sectors = myItem->sectors,
                                          .notNew = true,
                                          .itemNetID = myItem->itemNetID});
            });
            if (received) {
                received->autoSortToolbarSlot = -1;
            }
        }
        SubtractFromItemCount(myItem, 1, true);
    }
    MoneyCheck();
    // Empty on clients, after a cocktail drunk on the spot, and when the gift fell to the floor;
    // in those cases the follower has nothing to put to use.
    if (gc->serverPlayer && received) {
        followerTakesGift(otherAgent, received);
    }
}

/// A gift that finds no room lands at the receiver's feet instead of being lost.
Shared<InvItem> InvDatabase::receiveGift(const Ref<InvDatabase>& receiver, const Shared<InvItem>& gift,
                                         const std::function<Shared<InvItem>()>& add) {
    // The add callback runs only once room is certain. The empty result on the other path tells
    // GiveItem that the gift is not in the receiver's inventory.
    if (receiver->hasEmptySlotForItem(gift)) {
        return add();
    }
    const Shared<InvItem> dropped = makeShared<InvItem>();
    dropped->invItemName = gift->invItemName;
    dropped->contents = gift->contents;
    dropped->SetupDetails(true);
    // A stackable gift is a single unit, matching what the giver loses, while a one-piece item
    // keeps its full count: a weapon with a count of 30 lands with 30. Set after SetupDetails so
    // that the setup cannot overwrite it.
    dropped->invItemCount = gift->stackable || gift->stackableContents ? 1 : gift->invItemCount;
    receiver->DropNewItem(dropped);
    return {};
}

// A follower puts the gift to use at once: it reconsiders its weapon or armor, or eats the food.
// Past employers count as leaders too, as does a mind controller. A weapon or armor whose name
// matches what is already in use skips its branch and falls through to the later ones.
void InvDatabase::followerTakesGift(const Ref<Agent>& follower, const Shared<InvItem>& received) {
    const bool leads = follower->employer == agent || follower->previousEmployer == agent ||
                       follower->formerEmployer == agent || follower->mindControlAgent == agent;
    if (!leads) {
        return;
    }
    const Ref<InvDatabase> theirs = follower->inventory;
    const auto wornNamed = [&](const Shared<InvItem>& worn) { return isNamed(worn, received->invItemName); };
    if (received->isWeapon && !wornNamed(theirs->equippedWeapon)) {
        theirs->ChooseWeapon(false);
    } else if (received->isArmor && !wornNamed(theirs->equippedArmor)) {
        theirs->ChooseArmor();
    } else if (received->isArmorHead && !wornNamed(theirs->equippedArmorHead)) {
        theirs->ChooseArmorHead();
    } else if (received->itemType == "Food" || received->itemType == "Consumable") {
        // A unit that joined a stack is held by the stack's record: eating the unit alone would leave the stack whole.
        const int stack = theirs->mergedSlot;
        // The unit counts as merged only if it lies in neither the list nor the temp slot and
        // mergedSlot is a valid index holding the same name. If one of these fails, the unit
        // itself is used.
        const bool joined = !theirs->InvItemList.contains(received) && received != theirs->tempSlot && stack >= 0 &&
                            stack < theirs->InvItemList.size() &&
                            isNamed(theirs->InvItemList[stack], received->invItemName);
        (joined ? theirs->InvItemList[stack] : received)->UseItem();
    } else {
        // An equip sound that began in this very frame already announces the gift, so the pickup
        // sound is left out entirely.
        const bool equipSoundNow = gc->soundHelperList.any([](const Ref<SoundHelper>& helper) {
            return helper && oneOf(helper->clipName, {"EquipWeapon", "EquipArmor"}) && helper->clipTicks == 0;
        });
        if (equipSoundNow) {
            return;
        }
        if (!justPlayedPickup) {
            PlayPickupSound(agent, received);
            start(JustPlayedPickupTimer());
        }
    }
    PlayPickupSound(agent, received);
}

// Theft

Shared<InvItem> InvDatabase::StealItem(bool playerStealing, bool testing) {
    // Picks a record but does not remove it. The order is quest item, MayorBadge, SafeCombination,
    // Key, worn head armor, then a random pick from the rest; the result is empty if nothing
    // qualifies. An inventory without an agent follows the rules for NPC owners.
    const bool ownerIsNPC = !agent || agent->isPlayer == 0;
    const bool ownerIsPlayer = agent && agent->isPlayer != 0;
    List<Shared<InvItem>> candidates;
    Shared<InvItem> quest;
    List<std::string> preferredNames;
    bool headArmor = false;
    for (const Shared<InvItem>& item : InvItemList) {
        if (!named(item)) {
            continue;
        }
        const std::string& name = item->invItemName;
        const bool armorLike = item->isArmor || name == "SlaveHelmet";
        // An NPC's weapons and armor are never up for theft, while a player loses them only when
        // they are not equipped. MayorBadge is exempt from the armor rule. The thiefCantSteal flag
        // protects a player from NPC thieves but not from other players.
        const bool neverTaken = name == "WaterPistol" || (item->isWeapon && (item->equipped || ownerIsNPC)) ||
                                (armorLike && name != "MayorBadge" && (item->equipped || ownerIsNPC)) ||
                                item->CharacterExclusiveSpecificCharacter(agent) || item->CantDrop(agent) ||
                                (ownerIsPlayer && !playerStealing && item->thiefCantSteal);
        if (neverTaken) {
            continue;
        }
        // The test above looks at isArmor, so a worn piece that is marked only as head armor gets
        // this far.
        const bool wornHead = item == equippedArmorHead && name != "SlaveHelmet";
        const bool preferred =
            name == "MayorBadge" || item->questItem || name == "SafeCombination" || name == "Key" || wornHead;
        if (!preferred) {
            candidates.add(item);
            continue;
        }
        // An NPC thief passes over preferred items altogether: they do not join the random
        // candidates either.
        if (!playerStealing) {
            continue;
        }
        if (item->questItem) {
            quest = item;
        } else if (wornHead) {
            headArmor = true;
        } else {
            preferredNames.addOnce(name);
        }
    }
    // A test run only asks what would be taken, so it must not interrupt what the owner is doing.
    if (!testing && agent) {
        agent->MustStopOperating();
    }
    if (quest) {
        return quest;
    }
    // This list sets the priority; the order in which the names were found in the inventory does
    // not matter.
    for (const char* name : {"MayorBadge", "SafeCombination", "Key"}) {
        if (preferredNames.contains(std::string_view(name))) {
            return FindItem(name);
        }
    }
    if (headArmor) {
        return equippedArmorHead;
    }
    // Money is left out as long as something else can be taken: Money and one other item always
    // yield the other item, while Money alone is returned by the last line. The pick is used
    // directly as an index, so the upper bound has to be exclusive.
    if (candidates.size() >= 2) {
        const int moneyIndex = candidates.findIndex([](const Shared<InvItem>& item) { return isNamed(item, "Money"); });
        if (moneyIndex >= 0) {
            candidates.removeAt(moneyIndex);
        }
        const int pick = rng::range(0, candidates.size());
        return FindItem(candidates[pick]->invItemName);
    }
    return candidates.empty() ? nullptr : candidates.first();
}

// Bulk moves

void InvDatabase::CopyAllFromOtherAgent(Ref<Agent> otherAgent) {
    dirtyMainSlots();
    const Ref<InvDatabase> theirs = otherAgent->inventory;
    // Walks a copy, because DropItem takes records out of the other agent's list during the loop.
    for (const Shared<InvItem>& item : List(theirs->InvItemList)) {
        if (!named(item)) {
            continue;
        }
        // Without room, an item falls to the floor from the other body. A SlaveHelmet must come
        // across instead, so the first own item that may be dropped makes way for it.
        if (!hasEmptySlotForItem(item)) {
            if (item->invItemName != "SlaveHelmet") {
                theirs->DropItem(item);
                continue;
            }
            if (const Shared<InvItem> spare = InvItemList.find(
                    [&](const Shared<InvItem>& mine) { return named(mine) && !mine->CantDrop(agent); })) {
                DropItem(spare);
            }
        }
        dontPlayPickupSound = true;
        dontPlayPickupSound2 = true;
        // The flag still describes the other body. Left set, it would make EquipWeapon and
        // EquipArmor here refuse the item as already equipped.
        item->equipped = false;
        AddItem(item, 0);
        dontPlayPickupSound = false;
        dontPlayPickupSound2 = false;
    }
}

// Returns true only if every chest item could be moved. At the first failure the rest stays in the
// chest, but what was already taken is still counted and awarded.
bool InvDatabase::TakeAll() {
    const Ref<InvInterface> screen = screenOf(agent);
    if (!screen) {
        return false;
    }
    int stolen = 0;
    bool theft = false;
    bool finished = true;
    for (const Ref<InvSlot>& widget : List(screen->Slots)) {
        if (widget->slotType != "Chest" || !named(widget->item)) {
            continue;
        }
        // Kept before the move, since the widget may no longer show this record afterwards.
        const Shared<InvItem> record = widget->item;
        if (!widget->MoveFromChestToInventory()) {
            finished = false;
            break;
        }
        tellChestTaken(record->invItemName);
        if (!record->CanSteal(agent)) {
            record->stealable = false;
            record->treasureVal = 1;
        } else if (record->canHaveStartingOwner) {
            if (record->treasureVal > 1) {
                record->treasureVal = 1;
            }
            theft = true;
            // Clearing the flag makes an item count as stolen only once, even if it is put back
            // and taken again. Quest items raise the statistic but not the award: three thefts
            // with one quest item among them give 3 in the statistic and 2 for the points.
            if (record->stealable) {
                record->stealable = false;
                gc->stats->AddToStat(agent, "StoleItems", 1);
                if (!record->questItem) {
                    ++stolen;
                }
            }
        }
    }
    awardChestTaking(stolen, theft, screen);
    return finished;
}

void InvDatabase::tellChestTaken(std::string itemName) {
    if (!agent->objectMult || !agent->interactionHelper) {
        return;
    }
    const auto chestOf = [](const Ref<Node>& interaction) -> Ref<ObjectReal> {
        return interaction && interaction->parent() ? interaction->parent()->get<ObjectReal>() : nullptr;
    };
    // The interaction node is a child of the chest, so the chest is found on its parent. If the
    // current interaction leads to none, the previous one is tried; if that fails too, nothing is
    // sent.
    Ref<ObjectReal> chest = chestOf(agent->interactionHelper->interactionObject);
    if (!chest) {
        guarded("", [&] { chest = chestOf(agent->interactionHelper->previousInteractionObject); });
    }
    if (chest) {
        agent->objectMult->TakeItemFromChest(chest, std::move(itemName));
    }
}

void InvDatabase::awardChestTaking(int stolen, bool theft, const Ref<InvInterface>& screen) {
    const Ref<ObjectReal> chest = agent->interactionHelper ? agent->interactionHelper->interactionObjectReal : nullptr;
    if (chest && agent->skillPoints) {
        if (chest->chestType == "Steal") {
            const bool innocent = stoleFromInnocent(chest->owner(), chest->startingChunk());
            if (stolen >= 1 && stolen <= 3) {
                agent->skillPoints->AddPoints(innocent ? "StealPointsNegative" : "StealPoints", stolen);
            }
        } else if (chest->chestType == "Treasure" && stolen >= 1 && !chest->tookTreasure) {
            agent->skillPoints->AddPoints("FindTreasure", 0);
            // The treasure award is given once per chest, however many visits it takes to empty
            // it.
            chest->tookTreasure = true;
        }
    }
    // The points above use the object the agent is interacting with, while the ownership check
    // uses the one behind the open chest screen. Either may be empty without stopping the other.
    const Ref<ObjectReal> owner = screen->chestDatabase ? screen->chestDatabase->objectReal : nullptr;
    if (stolen >= 1 && theft && owner && !owner->allowedToSteal && !hasTrait(agent, "NoStealPenalty")) {
        gc->OwnCheck(agent, owner->node(), "Normal", 0);
    }
}

// Matters only to an agent with TheLaw; for others the answer is false. One innocent owner is
// enough for true, and so is finding no owner at all. The answer is false if owners were found and
// none of them is innocent.
bool InvDatabase::stoleFromInnocent(int ownerID, int startingChunk) {
    if (!hasTrait(agent, "TheLaw")) {
        return false;
    }
    bool foundOwner = false;
    for (const Ref<Agent>& other : gc->agentList) {
        // An owner id or chunk of 0 matches nobody, so such a chest ends as "no owner found",
        // which counts as innocent for TheLaw.
        if (ownerID != 0 && other->ownerID == ownerID && startingChunk != 0 &&
            other->startingChunk() == startingChunk) {
            foundOwner = true;
            if (other->statusEffects->IsInnocent(agent)) {
                return true;
            }
        }
    }
    return !foundOwner;
}

}  // namespace gorvanth
