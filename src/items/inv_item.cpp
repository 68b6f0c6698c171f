// What a record does when its slot is pressed, the texts shown when it changes hands, and the rules on who may drop,
// keep or take it.
#include "items/inv_item.h"

#include "agents/agent.h"
#include "agents/relationships/relationship.h"
#include "agents/relationships/relationships.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/item_functions.h"
#include "level/spawner_main.h"

namespace gorvanth {

namespace {

/// A "Custom" character's starting item that names any character is bound to it as if it named this one.
bool boundByName(const InvItem& item, std::string_view character, std::string_view agentName) {
    // The test for an empty name keeps an item that is bound to nobody from being bound to every
    // "Custom" character.
    return character == agentName || (agentName == "Custom" && item.startingItem && !character.empty());
}

// An owner id counts only together with its chunk, so the same id in another chunk is a different
// owner.
bool sameOwners(const InvItem& item, Agent& other) {
    return other.startingChunk() == item.startingChunk && other.ownerID == item.ownerID;
}

/// Who pressed the slot and the inventory it was pressed in, as a failed press names them.
struct SlotPress {
    Ref<Agent> agent;
    Ref<InvDatabase> inventory;
    bool withController = false;
};

std::string describe(const SlotPress& press) {
    const std::string who = engine::describe(press.agent) + " - " + engine::describe(press.inventory);
    return press.withController ? engine::describe(gc) + " - " + who : who;
}

}  // namespace

void InvItem::OperateItem() {
    // Kept outside the guarded step because a return in there leaves only the lambda; this carries
    // the decision to stop out to the method.
    bool hoisting = false;
    guarded("Operate Item Error 1", [&] {
        if (!agent) {
            return;
        }
        const Ref<InvInterface> screen = agent->mainGUI ? agent->mainGUI->invInterface : Ref<InvInterface>();
        if (screen && screen->thrownItem == this) {
            screen->HideThrownItem();
        }
        hoisting = agent->isHoisting;
        if (!hoisting) {
            // Refreshes the link before the steps below equip or unequip through it.
            database = agent->inventory;
        }
    });
    if (hoisting) {
        return;
    }
    // Taken before the action, so that a failure names the agent and inventory the press began
    // with. The last step builds its own, since the action may have changed the links.
    const SlotPress press{agent, database};
    if (isWeapon) {
        guarded("Operate Item Error 2: ", press, [&] {
            // A press toggles: an equipped record is taken off, any other is put on. Armor and
            // headgear below work the same way.
            if (equipped) {
                database->UnequipWeapon();
            } else {
                database->EquipWeapon(this);
            }
        });
    } else if (isArmor) {
        guarded("Operate Item Error 3: ", press, [&] {
            if (equipped) {
                database->UnequipArmor();
            } else {
                database->EquipArmor(this);
            }
        });
    } else if (isArmorHead) {
        guarded("Operate Item Error 4: ", press, [&] {
            if (equipped) {
                database->UnequipArmorHead();
            } else {
                database->EquipArmorHead(this);
            }
        });
    } else if (oneOf(itemType, {"Consumable", "Tool", "Food"})) {
        guarded("Operate Item Error 5: ", press, [&] { UseItem(); });
    } else if (itemType == "Combine") {
        guarded("Operate Item Error 6: ", press, [&] {
            // The record's own screen link goes first; the agent's screen is the fallback.
            const Ref<InvInterface> screen = invInterface ? invInterface : agent->mainGUI->invInterface;
            // With the keyboard the press only shows the target. Other controllers have the
            // inventory opened if need be and combine at once from this slot.
            if (agent->controllerType == "Keyboard") {
                screen->ShowTarget(this);
                return;
            }
            if (!agent->mainGUI->openedInventory) {
                agent->mainGUI->ShowInventory({});
            }
            screen->CombineItem(this, slotNum);
        });
    }
    // Runs after every kind of press, even for a type that no branch handles, because the return
    // in the combine step leaves only its lambda.
    guarded("Operate Item Error 7: ", SlotPress{agent, database, true},
            [&] { gc->start(TooltipCheck(agent), "TooltipCheck"); });
}

void InvItem::UseItem() {
    ItemFunctions::UseItem(this, agent);
    // Nothing is lost when the check cannot start: it only tidies the tooltip.
    if (gc) {
        gc->start(TooltipCheck(agent), "TooltipCheck");
    }
}

Routine InvItem::TooltipCheck(Ref<Agent> myAgent) {
    co_await nextFrame();
    // Tested after the wait, as the agent may have gone during that frame. Only a local player
    // goes on to the interface calls below.
    if (!myAgent || myAgent->isPlayer == 0 || !myAgent->localPlayer) {
        co_return;
    }
    const Ref<MainGUI> mainGUI = myAgent->mainGUI;
    mainGUI->invInterface->HideTooltip();
    if (mainGUI->showingInterface) {
        mainGUI->CheckMouseOver();
    } else {
        // Raised just for the call, so that the mouse check runs as if the interface were showing,
        // and then put back to false.
        mainGUI->showingInterface = true;
        mainGUI->CheckMouseOver();
        mainGUI->showingInterface = false;
    }
}

bool InvItem::TargetObject(Ref<PlayfieldObject> otherObject, std::string combineType) {
    return ItemFunctions::TargetObject(this, agent, otherObject, std::move(combineType));
}

bool InvItem::CombineItems(Shared<InvItem> otherItem, int otherSlotNum, std::string combineType, Ref<Agent> myAgent) {
    return ItemFunctions::CombineItems(this, myAgent, otherItem, otherSlotNum, std::move(combineType));
}

void InvItem::addStatusEffect(Ref<Agent> affectedAgent, Ref<Agent> damagerAgent) {
    affectedAgent->statusEffects->AddStatusEffect(statusEffect, {.causingAgent = damagerAgent});
}

// Applies each listed effect in turn, so a record with empty contents does nothing. The
// single-effect method above reads statusEffect instead.
void InvItem::addStatusEffectFromContents(Ref<Agent> affectedAgent, Ref<Agent> damagerAgent) {
    for (const std::string& effect : contents) {
        affectedAgent->statusEffects->AddStatusEffectSpecial(effect, damagerAgent, damagerAgent, false);
    }
}

void InvItem::ShowPickingUpText(Ref<Agent> myAgent) {
    // One ordinary item shows no number, but a single charge of a projectile or melee weapon does,
    // since there the count is ammunition or durability. A record with a rechargeAmount never
    // shows one, because its count is a countdown.
    const bool countShown =
        invItemCount > 1 || oneOf(itemType, {"WeaponProjectile", "WeaponMelee"}) || invItemName == "Money";
    const std::string countText = countShown && rechargeAmount == 0 ? std::to_string(invItemCount) : "";
    std::string myText = invItemName;
    std::string textTable;
    std::string extraText = "ItemPickUp";
    // For containers the text names the first content instead of the item, and the table changes
    // with it so that the name is looked up in the right place.
    if (invItemName == "Syringe" && !contents.empty()) {
        myText = contents.first();
        textTable = "Syringe";
        extraText = "ItemPickUpSyringe";
    } else if (invItemName == "Cocktail" && !contents.empty()) {
        // Only a player has an inventory screen to ask; anyone else goes by what the record knows.
        const Ref<MainGUI> mainGUI = myAgent->mainGUI;
        // A question mark in the text made by the inventory screen marks a cocktail the player has
        // not identified yet.
        const bool unknown = mainGUI && mainGUI->invInterface
                                 ? mainGUI->invInterface->AddSyringeText(this, true).find('?') != std::string::npos
                                 : !identifiedContents;
        myText = contents.first();
        textTable = "Cocktail";
        extraText = unknown ? "ItemPickUpCocktailUnidentified" : "ItemPickUpCocktailIdentified";
    } else if (oneOf(invItemName, {"Key", "KeyCard", "SafeCombination"}) && invItemCount == 1 && !contents.empty()) {
        myText = contents.first();
        textTable = invItemName;
        extraText = "ItemPickUpKey";
    }
    gc->spawnerMain->SpawnStatusText(myAgent, "ItemPickup", myText,
                                     {.textDB = textTable, .extraText1 = extraText, .extraText2 = countText});
}

void InvItem::ShowDropDownText(Ref<Agent> myAgent) {
    ShowPickingUpText(myAgent);
}

bool InvItem::ShouldAutoToolBar() const {
    return !questItem && isWeapon && !isArmor && itemType != "Combine" && !Categories.contains("NonUsableTool") &&
           !invItemName.empty();
}

// A higher hierarchy compares as greater, and equal ones give 0. The other handle is read without
// a test, so it must not be empty.
int InvItem::CompareTo(const Shared<InvItem>& item) const {
    if (hierarchy > item->hierarchy) {
        return 1;
    }
    if (hierarchy < item->hierarchy) {
        return -1;
    }
    return 0;
}

// Refuses only when an agent with the same chunk and owner id started out Aligned with the thief.
// The initial relationship decides, not the present one, and an item whose owner is not found may
// be stolen.
bool InvItem::CanSteal(Ref<Agent> myAgent) const {
    if (myAgent->possessing) {
        return true;
    }
    for (const Ref<Agent> other : gc->agentList) {
        if (!other || !sameOwners(*this, *other)) {
            continue;
        }
        const Shared<Relationship> relation = myAgent->relationships->GetRelationship(other);
        if (relation && relation->initialRelTypeCode == relStatus::Aligned) {
            return false;
        }
    }
    return true;
}

// Judges by the name alone, so neither spare copies nor possession change the answer here, unlike
// in the overload that takes an agent.
bool InvItem::CantDrop(std::string_view agentName) const {
    return cantDrop || boundByName(*this, cantDropSpecificCharacter, agentName) ||
           (agentName == "MechPilot" && invItemName == "OilContainer");
}

bool InvItem::CantDrop(Ref<Agent> myAgent) const {
    if (myAgent) {
        // Counts records, not units: one stack of 5 is a single copy, while two stacks of the same
        // name make 2 and either may be dropped, even if cantDrop is set.
        const int copies = myAgent->inventory->InvItemList.count(
            [&](const Shared<InvItem>& item) { return item->invItemName == invItemName; });
        if (copies > 1) {
            return false;
        }
    }
    if (cantDrop) {
        return true;
    }
    if (myAgent) {
        // Possession lifts the binding to a character, but not the general cantDrop tested above.
        if (boundByName(*this, cantDropSpecificCharacter, myAgent->agentName()) && !myAgent->possessing) {
            return true;
        }
        if (myAgent->isPlayer == 0 && cantDropNPC) {
            return true;
        }
        // Goes by the ability rather than the character's name, so whoever has the ability must
        // keep the container.
        return myAgent->statusEffects->hasSpecialAbility("MechTransform") && invItemName == "OilContainer";
    }
    return false;
}

bool InvItem::CharacterExclusiveSpecificCharacter(std::string_view agentName) const {
    return characterExclusive || boundByName(*this, characterExclusiveSpecificCharacter, agentName);
}

bool InvItem::CharacterExclusiveSpecificCharacter(Ref<Agent> myAgent) const {
    if (characterExclusive) {
        return true;
    }
    if (!myAgent) {
        return false;
    }
    // Possession lifts the binding by name here as well; the overload above cannot know about it.
    return boundByName(*this, characterExclusiveSpecificCharacter, myAgent->agentName()) && !myAgent->possessing;
}

bool InvItem::StealFromInnocent(Ref<Agent> agentGettingPoints) const {
    if (!agent || !agent->statusEffects->hasTrait("TheLaw")) {
        return false;
    }
    bool ownerFound = false;
    for (const Ref<Agent> other : gc->agentList) {
        // A chunk or owner id of 0 means no owner to look for, so such an item matches nobody and
        // ends in the last line with true.
        if (other && startingChunk != 0 && ownerID != 0 && sameOwners(*this, *other)) {
            if (other->statusEffects->IsInnocent(agentGettingPoints)) {
                // One innocent owner is enough, even after others who are not. If owners 1 and 2
                // both match and only the second is innocent, the result is true.
                return true;
            }
            ownerFound = true;
        }
    }
    // Owners were found but none was innocent gives false; no owner at all gives true.
    return !ownerFound;
}

bool InvItem::IsRealWeapon(Ref<Agent> myAgent) const {
    // The exclusions, CantDrop among them, apply only to this first way of counting. A thrown
    // weapon counts whatever its categories are, and so does an incendiary one unless it is marked
    // NonViolent.
    const bool listedWeapon = Categories.contains("Weapons") && !Categories.contains("GunAccessory") &&
                              !Categories.contains("NotRealWeapons") && itemType != "Wearable" && !CantDrop(myAgent);
    return listedWeapon || itemType == "WeaponThrown" || (incendiaryDamage && !Categories.contains("NonViolent"));
}

bool InvItem::CanSplitStack() const {
    // The count of a projectile or melee weapon is ammunition or durability, not a number of
    // items, so it cannot be divided. At least 2 units are needed to leave one on each side.
    if (!stackable || hasCharges || invItemCount < 2 || isArmor ||
        oneOf(weaponCode, {weaponType::WeaponProjectile, weaponType::WeaponMelee})) {
        return false;
    }
    // Splitting is offered only in the modes with more than one player.
    return gc->coopMode || gc->fourPlayerMode || gc->multiplayerMode;
}

}  // namespace gorvanth
