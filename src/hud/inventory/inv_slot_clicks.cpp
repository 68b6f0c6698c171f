// What a press on a slot does: picking an item up, splitting a stack, putting it down, dropping, using, equipping,
// combining, using it on something, taking from a container and buying.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/inventory/slot_drag_layer.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/spawner_main.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "menus/screens/ending.h"
#include "net/object_mult.h"
#include "progression/skill_points.h"
#include "progression/stats.h"
#include "progression/unlocks.h"
#include "text/name_db.h"
#include "world/objects/machines/atm_machine.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Lists can hold records with an empty name as well as null entries, and both count as an empty
// slot. Nearly every press below depends on this test, because a non-null entry does not yet mean
// there is an item.
bool named(const Shared<InvItem>& item) {
    return item && !item->invItemName.empty();
}

// Three things are refused whatever the buyer owns: a quest item without questItemCanBuy, Money
// itself, and an item whose value is 0.
bool cannotBeBought(const InvItem& item) {
    return (item.questItem && !item.questItemCanBuy) || item.invItemName == "Money" || item.itemValue == 0;
}

// isPlayer counts from 1 and the per-player arrays from 0, so player 1 gets index 0. An agent with
// isPlayer 0 gets -1, which is why callers test for index >= 0 before they read an array.
int playerIndex(const Agent& agent) {
    return agent.isPlayer - 1;
}

bool gameplayLocked(const Agent& agent) {
    const PlayerControl& control = *gc->playerControl;
    const int index = playerIndex(agent);
    // Either of the two counters being nonzero locks the player. An agent without a player index
    // is not locked.
    return index >= 0 &&
           (control.cantPressGameplayButtonsP[index] != 0 || control.cantPressGameplayButtonsPB[index] != 0);
}

bool pressed(const PlayerControl::PerPlayer<bool>& flags, const Agent& agent) {
    const int index = playerIndex(agent);
    return index >= 0 && flags[index];
}

template <class T>
Ref<T> componentOn(Ref<Node> node) {
    return node ? node->get<T>() : Ref<T>();
}

/// The thing a player interacts with, by the first way that finds one.
Ref<PlayfieldObject> interactedObject(const Agent& agent, bool worldSpaceOnly) {
    // The world-space buttons are asked first. With worldSpaceOnly the search ends there,
    // otherwise it goes on to the helper's real object and last to the playfield object behind the
    // helper's sprite. The result may be empty.
    if (agent.worldSpaceGUI) {
        if (const Ref<PlayfieldObject> found = componentOn<PlayfieldObject>(agent.worldSpaceGUI->interactionObject)) {
            return found;
        }
    }
    if (worldSpaceOnly) {
        return {};
    }
    const InteractionHelper& helper = *agent.interactionHelper;
    if (helper.interactionObjectReal) {
        return helper.interactionObjectReal;
    }
    const Ref<ObjectSprite> sprite = componentOn<ObjectSprite>(helper.interactionObject);
    return sprite ? sprite->playFieldObject : Ref<PlayfieldObject>();
}

/// The right button's press of this frame as the mouse gave it. The player control's own answer stays false for a
/// tenth of a second after a right click, and that pause starts in its pass before this frame's hover reaches the
/// character slots, so it would never let a press through here.
bool rightButtonWentDown() {
    return engine::Input::mouseDown(1);
}

/// A custom character over the creation points may not be taken into an open online game; its slot says nothing.
bool overPointLimitOnline(int customIndex) {
    const SessionDataBig& options = *gc->sessionDataBig;
    // A right press counts as not over the limit, so that EnteredSlot can still reach its branch
    // that opens such a character for changing. A password-protected game and debug mode lift the
    // limit too.
    if (!gc->multiplayerMode || options.passwordProtection || rightButtonWentDown() || gc->debugMode) {
        return false;
    }
    const List<Shared<SaveCharacterData>>& details = options.customCharacterSlotsDetails;
    return customIndex < details.size() && details[customIndex] && details[customIndex]->exceededPoints;
}

// The object sits on the parent of the sprite's node. A null node, or one without a parent, gives
// an empty reference, which callers must test.
Ref<ObjectReal> objectBehind(Ref<Node> spriteNode) {
    return spriteNode && spriteNode->parent() ? spriteNode->parent()->get<ObjectReal>() : Ref<ObjectReal>();
}

}  // namespace

void InvSlot::hideBoth() {
    invInterface->HideTooltip();
    invInterface->HideCursorText();
}

// Dropping an item while an object's buttons are open, or while the agent operates something, ends
// that interaction. With neither going on, nothing happens.
void InvSlot::stopInteractionAfterDrop(bool worldSpaceOnly) {
    const bool buttonsOpen = agent->worldSpaceGUI && agent->worldSpaceGUI->openedObjectButtons;
    if (!buttonsOpen && !agent->isOperating()) {
        return;
    }
    if (const Ref<PlayfieldObject> object = interactedObject(*agent, worldSpaceOnly)) {
        object->start(object->ServerSaysStopOperating(), "ServerSaysStopOperating");
    }
    // The object is looked up a second time instead of being reused, so StopInteraction goes to
    // whatever is interacted with after the routine above was started.
    if (const Ref<PlayfieldObject> object = interactedObject(*agent, worldSpaceOnly)) {
        object->StopInteraction();
    }
}

// Entry point for a press. The slot's type decides the action; use-on, shop and chest slots ignore
// the press while an item is carried on the pointer, whereas inventory and toolbar slots put that
// item down.
void InvSlot::ClickInvBox(const PointerEvent* /*data*/, bool rightClicked) {
    if (!agent || gameplayLocked(*agent) || agent->isHoisting) {
        return;
    }
    const bool keyboard = keyboardOwner();
    // For a keyboard owner a left press counts only while the button is down and the pointer is
    // over this slot. Pad calls from rightClickSlot pass this test because their owner has no
    // keyboard.
    if (!rightClicked && keyboard && !(gc->playerControl->mouseButtonDown(0) && overSlot)) {
        return;
    }
    // While a target is being chosen without an item to combine, slots do not react.
    // ReleaseDraggedItem keeps the same rule.
    if (mainGUI->showingTarget && !mainGUI->targetItem) {
        return;
    }
    // This holds its own reference, so the carried item stays alive after HideDraggedItem is
    // called further down.
    const Shared<InvItem> dragged = invInterface->draggedInvItem;
    if (slotType == "Player" || slotType == "Toolbar") {
        const Shared<InvItem> shown = entry();
        // An undroppable item blocks a keyboard owner unless an item is being aimed for combining.
        // Other owners are blocked only with nothing on the pointer, so they can still carry
        // something onto it to combine.
        if (shown && shown->CantDrop(agent) && ((keyboard && !mainGUI->targetItem) || (!keyboard && !dragged))) {
            return;
        }
        if (dragged) {
            putDownDragged(shown, dragged, keyboard);
            return;
        }
        if (!named(shown)) {
            return;
        }
        // With a combine target chosen, the press tries that item on this slot's item instead of
        // picking it up. Either outcome ends the press, and a failure only plays a sound.
        if (const Shared<InvItem> target = mainGUI->targetItem) {
            if (target->CombineItems(shown, slotNumber, "Combine", agent)) {
                hideBoth();
            } else {
                gc->audioHandler->Play(agent, "CantDo");
            }
            return;
        }
        const bool shift = engine::Input::keyHeld(engine::Key::LeftShift);
        const bool alt = engine::Input::keyHeld(engine::Key::LeftAlt);
        // Without a modifier key the item is picked up, which needs a living agent and a closed
        // quest sheet. Shift and Alt go to dropFromSlot without those two tests.
        if (!shift && !alt) {
            if (!mainGUI->agent->dead() && !gc->mainGUI->openedQuestSheet) {
                pickUp(shown);
            }
            return;
        }
        dropFromSlot(shown, shift);
        return;
    }
    if (slotType == "UseOn" && !dragged) {
        if (!engine::Input::keyHeld(engine::Key::LeftShift)) {
            // newUsableItemList can be shorter than the number of drawn slots, so the index is
            // tested before the entry is read.
            UseOnSlot();
        } else if (item && !item->CantDrop(agent) && slotNumber < database->newUsableItemList.size()) {
            database->DropItem(database->newUsableItemList[slotNumber]);
            invInterface->HideTooltip();
            stopInteractionAfterDrop(true);
        }
        return;
    }
    if (slotType == "NPCChest" && !dragged) {
        BuyItem();
        return;
    }
    if (slotType == "Chest" && !dragged) {
        // rightClickSlot holds the code for taking from a chest and asks for a right click. The
        // flag makes this left press count as one, and it is cleared straight afterwards because
        // otherwise later calls would keep acting without a press.
        leftClickAsRight = true;
        rightClickSlot();
        leftClickAsRight = false;
        return;
    }
    if (slotType == "CharacterSelect" && Cursor::visible) {
        clickCharacterSlot();
    }
}

// This mirrors the checks of ClickInvBox but leaves out its test for a pressed button, since the
// button has just been let go. Other slot types than inventory and toolbar leave the item on the
// pointer.
void InvSlot::ReleaseDraggedItem() {
    const Shared<InvItem> dragged = invInterface->draggedInvItem;
    if (!dragged || !agent || gameplayLocked(*agent) || agent->isHoisting || !oneOf(slotType, {"Player", "Toolbar"})) {
        return;
    }
    if (mainGUI->showingTarget && !mainGUI->targetItem) {
        return;
    }
    const Shared<InvItem> shown = entry();
    if (shown && shown->CantDrop(agent) && keyboardOwner() && !mainGUI->targetItem) {
        return;
    }
    putDownDragged(shown, dragged, keyboardOwner());
}

/// An item carried on the pointer goes into the slot, or combines with the item in it.
void InvSlot::putDownDragged(const Shared<InvItem>& shown, const Shared<InvItem>& dragged, bool keyboard) {
    // Stays false unless the dragged item really gets a place here. A combination does not set it,
    // so the shared put-down steps below are then skipped.
    bool putDown = false;
    if (named(shown) && slotType == "Player") {
        if (!keyboard) {
            int index = slotNumber;
            // With sorting on, slotNumber is a position in the sorted list while the item may
            // stand elsewhere in InvItemList. If sorted slot 2 shows the item at index 7, then 7
            // is passed. An item that is not found gives the list's size, one past its last entry.
            if (autoSort) {
                index = database->InvItemList.indexOf(shown);
                if (index < 0) {
                    index = database->InvItemList.size();
                }
            }
            if (dragged->CombineItems(shown, index, "Combine", agent)) {
                hideBoth();
            } else {
                gc->audioHandler->Play(agent, "CantDo");
            }
        } else if (autoSort) {
            gc->audioHandler->Play(agent, "CantDo");
        }
    } else if (named(shown)) {
        // The toolbar item has to be moved away before the dragged one can take its place. If that
        // fails, the dragged item stays on the pointer and the player is told the inventory is
        // full.
        if (database->MoveItemFromToolbar(slotNumber)) {
            shown->autoSortToolbarSlot = -1;
            // Numbers from 20 up are stored as toolbar places counted from 0, so slot 23 gives
            // place 3. Below 20 the dragged item keeps the place it had.
            if (slotNumber >= 20) {
                dragged->autoSortToolbarSlot = slotNumber - 20;
            }
            putDown = true;
        } else {
            database->PlayerFullResponse(agent);
        }
    } else if (keyboard) {
        // An empty slot takes the item from a keyboard owner only. Slot 23 records toolbar place
        // 3, while slot 5 records -1, the mark for no toolbar place.
        dragged->autoSortToolbarSlot = slotNumber >= 20 ? slotNumber - 20 : -1;
        putDown = true;
    }
    if (putDown) {
        // The item may have belonged to another holder or to none, so its owner and database are
        // set before it enters the list.
        dragged->agent = agent;
        dragged->database = database;
        // While the inventory's money record is still moneyEmpty, the Money put down becomes that
        // record. If there already is another one, it is left as it is.
        if (dragged->invItemName == "Money" && database->money == database->moneyEmpty) {
            database->money = dragged;
        }
        // With sorting on, the slot number does not name a place in the stored list, so the item
        // goes to an empty slot. Otherwise it goes to exactly this slot.
        if (autoSort) {
            database->AddItemAtEmptySlot(dragged, true, true);
        } else {
            database->AddItem(dragged, slotNumber, true);
        }
        // rightClickSlot refuses a pad drop while this flag is set, so the press that put the item
        // down does not also drop it from the slot.
        invInterface->justPressedAttackOnInterface = true;
        invInterface->HideDraggedItem();
        hideBoth();
    }
    // This runs even when nothing was put down, so a failed attempt also restores the selected
    // time scale.
    if (mainGUI->CanSpeedUp()) {
        gc->mainTimeScale = gc->selectedTimeScale;
    }
}

/// The item goes onto the pointer: all of it, or one of a stack.
void InvSlot::pickUp(const Shared<InvItem>& shown) {
    // Items that stack neither by count nor by contents go onto the pointer whole, and so do
    // projectile and melee weapons even if they are marked stackable. Anything else gives up one
    // unit per press.
    const bool whole =
        (!shown->stackable && !shown->stackableContents) || oneOf(shown->itemType, {"WeaponProjectile", "WeaponMelee"});
    if (whole) {
        // The pointer takes the item before it leaves the inventory. The caller's reference keeps
        // the record alive through both steps.
        invInterface->ShowDraggedItem(shown);
        hideBoth();
        database->DestroyItem(shown, false);
    } else {
        // The pointer gets a fresh record and the stack loses one: a stack of 5 leaves 4 in the
        // slot and 1 on the pointer.
        const Shared<InvItem> unit = makeShared<InvItem>();
        unit->invItemName = shown->invItemName;
        unit->contents = shown->contents;
        // The chunks go along only with the last unit; until then they stay with the stack.
        if (shown->invItemCount == 1) {
            unit->chunks = shown->chunks;
        }
        unit->SetupDetails(true);
        // Set after SetupDetails, so the count ends at 1 whatever the set-up put there.
        unit->invItemCount = 1;
        invInterface->ShowDraggedItem(unit);
        hideBoth();
        database->SubtractFromItemCount(shown, 1, false);
    }
}

/// With Shift the item is dropped at the player's feet, with Alt half of a stack that splits.
void InvSlot::dropFromSlot(const Shared<InvItem>& shown, bool shift) {
    const Shared<InvItem> dropped = shown;
    if (shift) {
        database->DropItem(dropped);
    } else if (dropped->CanSplitStack()) {
        // Integer division rounds the dropped part down: of 7 pieces 3 are dropped and 4 stay.
        // Without a splittable stack, Alt drops the item just as Shift does.
        database->DropItemAmount(dropped, dropped->invItemCount / 2);
    } else {
        database->DropItem(dropped);
    }
    invInterface->HideTooltip();
    stopInteractionAfterDrop(false);
}

/// A character's slot takes the choice, or opens the making of a custom character in an empty custom slot.
void InvSlot::clickCharacterSlot() {
    const Ref<CharacterSelect> select = mainGUI->characterSelectScript;
    const List<std::string>& custom = gc->sessionDataBig->customCharacterSlots;
    // The first agentCount slots are the built-in characters and the custom ones follow, so slot
    // agentCount is custom slot 0. A negative result means a built-in character.
    const int customIndex = slotNumber - CharacterSelect::agentCount;
    if (customIndex >= 0 && (customIndex >= custom.size() || custom[customIndex].empty())) {
        mainGUI->ShowCharacterCreation({}, gc->playerAgent, slotNumber);
        return;
    }
    if (!select) {
        return;
    }
    // Pressing the slot that player one already has selected confirms the choice, so choosing
    // takes one press and accepting a second.
    if (select->selectedInvSlot[0] == this) {
        select->AcceptChoice();
        return;
    }
    select->SetupSlotAgent(48, characterSelectType, agent);
    const int index = playerIndex(*agent);
    if (!characterSelectType.empty() && index >= 0 && select->slotAgentAnimator[index]) {
        playState(select->slotAgentAnimator[index], "SlotAgentUp");
    }
    // Picking another character after accepting withdraws the acceptance. The menu sound is played
    // only when there was nothing to withdraw.
    if (index >= 0 && select->choiceAccepted[index]) {
        select->UnAcceptChoice(index);
    } else if (!characterSelectType.empty()) {
        gc->audioHandler->PlayMust(agent, "MenuMove");
    }
}

void InvSlot::logPadUseConditions(bool pressedInteract, bool pad, bool selected) const {
    logInfo("1Condition 1: Pressed Interact: {0}", pressedInteract);
    logInfo("1Condition 2: Controller Type: {0}", pad);
    // Conditions that must not hold are logged negated, here and in the lines for the transparent
    // inventory and the interact press, so true means the condition was met.
    logInfo("1Condition 3: Interface Anims Playing: {0}", gc->mainGUI->interfaceAnimsPlaying == 0);
    logInfo("1Condition 4: Over Slot: {0}", overSlot);
    logInfo("1Condition 5: Transparent Inventory: {0}", !invInterface->transparentInventory);
    logInfo("1Condition 6: Current Selectable: {0}", selected);
    logInfo("1Condition 7: Just Pressed Interact: {0}", !invInterface->justPressedInteract);
}

// Handles the mouse's right click and the pad's buttons together. True stands for a mouse use, a
// successful purchase or a taken item; the pad branches for inventory and use-on slots return
// false even after they acted, so false does not prove that nothing happened.
bool InvSlot::rightClickSlot() {
    if (!canvas || !canvas->enabled() || !slotReady || !agent || agent->isHoisting) {
        return false;
    }
    PlayerControl& control = *gc->playerControl;
    // The pause after a right click holds for player 1 and only while time runs. With the time
    // scale at 0 the click gets through.
    if (control.mouseButtonDown(1) && control.cantRightClick && agent->isPlayer == 1 && Time::timeScale() > 0) {
        return false;
    }
    const bool keyboard = mainGUI->agent && mainGUI->agent->controllerType == "Keyboard";
    const bool rightClick = (control.mouseButtonDown(1) || leftClickAsRight) && keyboard;
    const bool inventorySlot = slotType == "Player" || slotType == "Toolbar";
    // The item's buttons are already open for this very slot, so the click is reported as handled
    // without using the item again.
    if (rightClick && inventorySlot && mainGUI->openedItemButtons && invInterface->itemButtonSlot == slotNumber &&
        !invInterface->preventRightClicks) {
        return true;
    }
    const bool pad = agent->controllerType == "Gamepad";
    // A keyboard owner's use-on slot does not enter this block and falls through to false; it is
    // worked by the left press in ClickInvBox.
    if ((inventorySlot || (slotType == "UseOn" && !keyboardOwner())) && !invInterface->preventRightClicks) {
        const Shared<InvItem> shown = entry();
        if (rightClick && overSlot && !invInterface->draggedInvItem && named(shown)) {
            UseSlot();
            return true;
        }
        // A pad has no pointer of its own, so overSlot is not enough and this slot must also be
        // the current selection.
        const bool selected = mainGUI->curSelected == mySelectable;
        const bool padUse = pressed(control.pressedInteract, *agent) && pad && gc->mainGUI->interfaceAnimsPlaying < 1 &&
                            overSlot && !invInterface->transparentInventory && selected;
        if (padUse && !invInterface->justPressedInteract) {
            // A carried item comes first: the press puts it down through ClickInvBox. Only with
            // free hands does it use the slot's item, on the object for a use-on slot and on the
            // player otherwise.
            if (invInterface->draggedInvItem) {
                ClickInvBox(nullptr, false);
            } else if (slotType == "UseOn" && slotNumber < database->newUsableItemList.size() &&
                       named(database->newUsableItemList[slotNumber])) {
                UseOnSlot();
            } else if (named(shown)) {
                logPadUseConditions(padUse, pad, selected);
                UseSlot();
            }
            return false;
        }
        const bool padDrop =
            mainGUI->openedInventory &&
            (pressed(control.pressedAttack, *agent) || pressed(control.pressedSpecialAbility, *agent)) && pad &&
            overSlot && !invInterface->transparentInventory && selected;
        if (padDrop) {
            // The press that just put an item down must not drop it again, and a carried item has
            // to be put down before another can be dropped.
            if (invInterface->justPressedAttackOnInterface || invInterface->draggedInvItem) {
                return false;
            }
            // A use-on slot's number refers to the usable list, so the item to drop is read from
            // there and not from the slot's own entry.
            const Shared<InvItem> dropped = slotType == "UseOn" && slotNumber < database->newUsableItemList.size()
                                                ? database->newUsableItemList[slotNumber]
                                                : shown;
            if (!named(dropped) || dropped->CantDrop(agent)) {
                return false;
            }
            // Attack drops everything and special ability drops half of a splittable stack. With
            // both pressed, attack wins.
            if (pressed(control.pressedAttack, *agent) || !dropped->CanSplitStack()) {
                database->DropItem(dropped);
            } else {
                database->DropItemAmount(dropped, dropped->invItemCount / 2);
            }
            // A tooltip left over a slot that the drop emptied goes, as after a use.
            invInterface->start(invInterface->SwitchTooltip(this), "SwitchTooltip");
            return false;
        }
        return false;
    }
    if ((slotType == "Chest" || slotType == "NPCChest") && !invInterface->preventRightClicks) {
        const bool namedEntry = named(containerEntry());
        // Players 3 and up are let through without looking at their controller type; players 1 and
        // 2 need a pad.
        const bool padAllowed = agent->isPlayer >= 3 || agent->controllerType == "Gamepad";
        const bool acts = (rightClick && overSlot && namedEntry) ||
                          (pressed(control.pressedInteract, *agent) && padAllowed && overSlot && namedEntry);
        if (!acts) {
            return false;
        }
        if (slotType == "NPCChest") {
            return BuyItem();
        }
        // applyStealingRules reads the slot's item, so the taken record is held across the move
        // and put back afterwards, whatever the move left in the slot.
        const Shared<InvItem> taken = item;
        const bool moved = MoveFromChestToInventory();
        if (!moved || !taken) {
            return moved;
        }
        item = taken;
        applyStealingRules();
        return true;
    }
    if (slotType == "CharacterSelect" && !invInterface->preventRightClicks && !preventRightClicksSlot) {
        const bool padAllowed = agent->isPlayer >= 2 || agent->controllerType == "Gamepad";
        if (!(pressed(control.pressedInteract, *agent) && padAllowed)) {
            return false;
        }
        const int customIndex = slotNumber - CharacterSelect::agentCount;
        if (customIndex >= 0 && overSlot) {
            const List<std::string>& custom = gc->sessionDataBig->customCharacterSlots;
            const bool hasName = customIndex < custom.size() && !custom[customIndex].empty();
            if (hasName && !keyboardOwner()) {
                return false;
            }
            // Blocks this branch until the next frame, so one press cannot be taken twice by the
            // same slot.
            start(PreventRightClicksSlot(), "PreventRightClicksSlot");
        }
    }
    return false;
}

void InvSlot::applyStealingRules() {
    const InteractionHelper& helper = *agent->interactionHelper;
    const Ref<ObjectReal> chest = objectBehind(helper.interactionObject);
    // The taking is reported before the ownership tests, so it also goes out for items that can
    // have no starting owner.
    if (agent->objectMult && chest) {
        agent->objectMult->TakeItemFromChest(chest, item->invItemName);
    }
    if (!item->canHaveStartingOwner) {
        return;
    }
    // Witnesses are checked only if the chest forbids taking, the agent lacks the trait, the
    // object is no trash can and the item is still stealable.
    if (chest && !chest->allowedToSteal && !agent->statusEffects->hasTrait("NoStealPenalty") &&
        chest->objectName() != "TrashCan" && item->stealable) {
        const Ref<Node> owner = invInterface->chestDatabase ? invInterface->chestDatabase->go : Ref<Node>();
        gc->OwnCheck(agent, owner, "Normal", 0);
    }
    // An item this agent cannot steal loses its worth for good, so it earns no points now or on a
    // later taking.
    if (!item->CanSteal(agent)) {
        item->stealable = false;
        item->treasureVal = 0;
        return;
    }
    // Treasure pays once. A value of 5 is awarded and then lowered to 1, and a value of 1 matches
    // neither paying branch, so moving the item back and forth earns nothing more. Quest items are
    // marked in the same way but give no points.
    if (item->treasureVal > 1) {
        if (!item->questItem) {
            agent->skillPoints->AddPoints("FindTreasure", item->treasureVal);
            agent->skillPoints->RemoveTreasureVal(item->treasureVal);
        }
        item->treasureVal = 1;
        item->stealable = false;
        if (chest) {
            chest->tookTreasure = true;
        }
    } else if (item->treasureVal == 0 && item->stealable) {
        item->stealable = false;
        if (!item->questItem) {
            const Ref<ObjectReal> source = helper.interactionObjectReal;
            const bool innocent =
                chest && source && database->stoleFromInnocent(chest->owner(), source->startingChunk());
            agent->skillPoints->AddPoints(innocent ? "StealPointsNegative" : "StealPoints");
        }
    } else {
        return;
    }
    // Reached only from the two branches that changed the item, so the statistic counts a first
    // taking and not repeated moves.
    gc->stats->AddToStat(agent, "StoleItems", 1);
}

namespace {

/// The touch player's tooltip is a fixed box that stays filled for the slot last touched; once the last of a ware is
/// bought, the box is filled anew for its emptied slot, which leaves it with nothing to name or offer.
Routine refillTooltipOfEmptiedSlot(Ref<InvSlot> slot) {
    // The slot or its container may be gone after the wait, so both are tested again before use.
    co_await nextFrame();
    if (!slot || !slot->invInterface || !slot->invInterface->chestDatabase) {
        co_return;
    }
    const List<Shared<InvItem>>& wares = slot->invInterface->chestDatabase->InvItemList;
    const int index = slot->slotNumber;
    if (index >= 0 && index < wares.size() && named(wares[index])) {
        co_return;
    }
    // The slot shows what it held until it is drawn again.
    slot->UpdateInvSlot();
    slot->invInterface->ShowTooltip({}, slot);
}

}  // namespace

// The order matters: refusals and the test for room come before the price is charged, and the
// goods move last. A seller is tried before a machine, and with neither the purchase fails.
bool InvSlot::BuyItem() {
    if (!item || cannotBeBought(*item)) {
        return false;
    }
    // The voucher goes into the test for room along with the item, since spending the last one can
    // free its place.
    const Shared<InvItem> replacing = agent->usingVoucher ? database->FindItem("FreeItemVoucher") : Shared<InvItem>();
    const InteractionHelper& helper = *agent->interactionHelper;
    bool destroying = false;
    bool allowed = true;
    const Ref<ATMMachine> atm =
        helper.interactionObjectReal ? helper.interactionObjectReal.as<ATMMachine>() : Ref<ATMMachine>();
    if (atm && atm->objectName() == "ATMMachine") {
        destroying = atm->destroyingItem;
        // The cash machine accepts an item only if SwapWeaponTypes gives back the same name.
        allowed = invInterface->chestDatabase->SwapWeaponTypes(item->invItemName) == item->invItemName;
    }
    // An item that is to be destroyed does not enter the inventory, so it needs no room there.
    if (!destroying && !database->hasEmptySlotForItem(item, replacing)) {
        database->PlayerFullResponse(agent);
        return false;
    }
    if (const Ref<Agent> seller = helper.interactionAgent) {
        const bool own = invInterface->chestDatabase == seller->inventory;
        const int price = seller->determineMoneyCost(item, item->itemValue, own ? "ArtOfTheDealSale" : "AgentItemSale");
        if (!seller->moneySuccess(price)) {
            return false;
        }
        const bool special = agent->NPCChestIsSpecial;
        bool refunded = false;
        if (agent->usingVoucher) {
            database->SubtractFromItemCount(database->FindItem("FreeItemVoucher"), 1);
            // The voucher mode lasts as long as vouchers do: with two, the first purchase leaves
            // it on and the second ends it. A voucher purchase skips the draw for a free item.
            if (!database->HasItem("FreeItemVoucher")) {
                agent->usingVoucher = false;
            }
        } else {
            // Without either trait there is no chance and no draw.
            std::optional<int> chance;
            // The stronger trait is asked first, so an agent with both gets one draw, based on 50
            // and not on 25.
            if (agent->statusEffects->hasTrait("ChanceFreeShopItem2")) {
                chance = agent->DetermineLuck(50, "FreeShopItem2", true);
            } else if (agent->statusEffects->hasTrait("ChanceFreeShopItem")) {
                chance = agent->DetermineLuck(25, "FreeShopItem", true);
            }
            // The price has been charged by now, so winning pays it back as a new Money item: a
            // ware bought for 40 returns 40. The count is set after ItemSetup so that the set-up
            // cannot replace it.
            if (chance && gc->percentChance(*chance)) {
                const Shared<InvItem> refund = makeShared<InvItem>();
                refund->invItemName = "Money";
                refund->ItemSetup(true);
                refund->invItemCount = price;
                database->AddItem(refund);
                refunded = true;
            }
        }
        seller->SayDialogue(refunded ? "GotFreeItem" : "Bought");
        seller->SetChangeElectionPoints(agent);
        // The name is copied before the move because the slot's item may change with it, while the
        // election, tooltip and network steps come later.
        const std::string boughtName = item->invItemName;
        const bool moved = MoveFromChestToInventory();
        if (boughtName == "MayorHat" && gc->ending) {
            gc->ending->SetMayorTurnover("BoughtHat");
        }
        if (!moved) {
            return false;
        }
        if (gc->phoneVersion && agent == gc->playerAgent) {
            invInterface->start(refillTooltipOfEmptiedSlot(Ref<InvSlot>(this)), "RefillTooltip");
        }
        const Ref<ObjectSprite> sprite = componentOn<ObjectSprite>(helper.interactionObject);
        // The shop reported to the network is the agent behind the sprite, or the seller if there
        // is none.
        const Ref<Agent> shop = sprite && sprite->playFieldObject ? sprite->playFieldObject.as<Agent>() : seller;
        if (agent->objectMult) {
            agent->objectMult->TakeItemFromShop(shop, boughtName, special);
        }
        return true;
    }
    if (const Ref<ObjectReal> machine = helper.interactionObjectReal) {
        // Destroying costs nothing and gives the player nothing: the item just leaves the
        // machine's list, and the storage is recorded after that so it matches the list.
        if (atm && destroying) {
            invInterface->chestDatabase->DestroyItem(slotNumber, false);
            hideBoth();
            gc->audioHandler->Play(agent, "ItemFallInHoleATM");
            atm->RecordStorage();
            return true;
        }
        if (!allowed) {
            gc->audioHandler->Play(agent, "CantDo");
            return false;
        }
        const int price = machine->determineMoneyCost(item, item->itemValue, machine->objectName());
        if (!machine->moneySuccess(price)) {
            return false;
        }
        const std::string boughtName = item->invItemName;
        const bool moved = MoveFromChestToInventory();
        const Ref<ObjectReal> shown = objectBehind(helper.interactionObject);
        if (moved && shown && shown->objectName() != "LoadoutMachine" && agent->objectMult) {
            agent->objectMult->TakeItemFromChest(shown, boughtName);
        }
        if (atm) {
            atm->RecordStorage();
        }
        return moved;
    }
    return false;
}

// The item is added to the inventory first and removed from the container only on success, so a
// full inventory loses nothing.
bool InvSlot::MoveFromChestToInventory() {
    const Ref<InvDatabase> container = invInterface->chestDatabase;
    const Shared<InvItem> moved = containerEntry();
    if (!container || !moved) {
        // With nothing to move, the answer depends on what the slot shows: true if it is empty,
        // false if it still shows an item.
        return !item;
    }
    // A worn item is taken off its holder before it changes hands, and only if there is room, so
    // that a refused move leaves the holder equipped.
    if (database->hasEmptySlotForItem(moved) && moved->equipped) {
        if (moved->isWeapon) {
            container->UnequipWeapon();
        } else if (moved->isArmor) {
            container->UnequipArmor();
        } else if (moved->isArmorHead) {
            container->UnequipArmorHead();
        }
    }
    if (database->AddItemAtEmptySlot(moved, true, false)) {
        if (item && agent->localPlayer) {
            Vec3 place = node()->position();
            // With a single view the slot's world position is turned into a screen position by the
            // agent's camera. In local co-op, or without a camera, the node's position is used
            // unchanged.
            if (!gc->localCoop() && agent->agentCamera && agent->agentCamera->actualCamera) {
                const Vec2 point = agent->agentCamera->actualCamera->worldToScreen({place.x, place.y});
                place = {point.x, point.y, 0};
            }
            gc->spawnerMain->SpawnUIAnim("UseItem", place, itemImage ? itemImage->sprite : nullptr, mainGUI);
        }
        container->DestroyItem(slotNumber, false);
        hideBoth();
        return true;
    }
    if (item) {
        container->PlayerFullResponse(agent);
        return false;
    }
    return true;
}

// The slot's item can be out of date, so the inventory is asked by name first. What follows
// depends on the kind of item, and using something already worn takes it off.
void InvSlot::UseSlot() {
    if (!item || !database->HasItem(item->invItemName)) {
        return;
    }
    const StatusEffects& effects = *agent->statusEffects;
    if (item->isWeapon) {
        if (item->equipped) {
            database->UnequipWeapon();
            // Putting a weapon away equips the fist, so the agent does not end up without a
            // weapon.
            database->EquipWeapon(database->fist);
        } else {
            database->EquipWeapon(item);
            // These traits mark a weapon the agent may not use. CantUseWeapons spares the
            // NonViolent category, the other general ones do not. For a refused weapon the tooltip
            // is not hidden here.
            const bool refused = (item->itemType == "WeaponProjectile" && effects.hasTrait("CantUseGuns")) ||
                                 (effects.hasTrait("CantUseWeapons") && !item->Categories.contains("NonViolent")) ||
                                 effects.hasTrait("CantUseWeapons2") || effects.hasTrait("CantAttack") ||
                                 effects.hasTrait("AttacksOneDamage");
            if (slotNumber < database->playerInvSlots && !refused && !named(entry())) {
                invInterface->HideTooltip();
            }
        }
    } else if (item->isArmor) {
        if (item->equipped) {
            database->UnequipArmor();
        } else {
            database->EquipArmor(item);
        }
    } else if (item->isArmorHead) {
        if (item->equipped) {
            database->UnequipArmorHead();
        } else {
            database->EquipArmorHead(item);
        }
    } else if (item->itemType == "Consumable" || item->Categories.contains("Usable") || item->itemType == "Food") {
        item->UseItem();
        // Using up the last unit empties the slot, and its tooltip would otherwise stay over
        // nothing.
        if (!named(entry())) {
            invInterface->HideTooltip();
        }
        invInterface->DirtySlotsMoreTime();
    } else if (item->itemType == "Combine") {
        gc->audioHandler->Play(agent, "BeginCombine");
        // A keyboard owner goes on to aim at a second item with the pointer, which ClickInvBox
        // completes through targetItem. Other owners get the combining directly from the
        // interface.
        if (keyboardOwner()) {
            invInterface->ShowTarget(item);
        } else {
            invInterface->CombineItem(item, slotNumber);
        }
    }
    if (invInterface->tooltip && invInterface->tooltip->activeInHierarchy()) {
        invInterface->start(invInterface->SwitchTooltip(this), "SwitchTooltip");
    }
}

void InvSlot::UseOnSlot() {
    if (!item) {
        return;
    }
    // Only a successful use closes the hints and blocks further clicks; after a failed one the
    // player can try another item at once.
    const auto used = [&](bool answer) {
        if (answer) {
            hideBoth();
            mainGUI->preventClicks = true;
        }
    };
    // The slot's own object takes precedence, and the agent being interacted with is used only
    // when there is none.
    if (objectReal) {
        used(objectReal->UseItemOnObject(item, slotNumber, "Combine", invInterface->useOnType));
    } else if (const Ref<Agent> other = agent->interactionHelper->interactionAgent) {
        used(other->UseItemOnObject(item, slotNumber, "Combine", invInterface->useOnType));
    }
}

void InvSlot::EnteredSlot() {
    if (!invInterface) {
        return;
    }
    const bool animating = mainGUI && mainGUI->interfaceAnimPlaying;
    // Inventory and use-on slots show nothing while the interface is moving. Toolbar, chest and
    // shop slots react even then.
    if (((slotType == "Player" || slotType == "UseOn") && !animating) ||
        oneOf(slotType, {"Toolbar", "Chest", "NPCChest"})) {
        if (item) {
            invInterface->ShowTooltip({}, this);
        }
    } else if (slotType == "QuestItem" && !animating) {
        // A quest slot shows one thing, in the order item, agent, object; the latter two have just
        // a name to show.
        if (named(item)) {
            invInterface->ShowTooltip({}, this);
        } else if (slotAgent) {
            invInterface->ShowCursorText(slotAgent->agentRealName);
        } else if (slotObject) {
            invInterface->ShowCursorText(slotObject->objectRealRealName);
        }
    } else if (slotType == "CharacterSelect" && !animating) {
        const int customIndex = slotNumber - CharacterSelect::agentCount;
        const List<std::string>& custom = gc->sessionDataBig->customCharacterSlots;
        if (customIndex >= 0) {
            if (customIndex >= custom.size() || custom[customIndex].empty()) {
                invInterface->ShowCursorText(gc->nameDB->GetName("ClickToCreateCharacter", "Interface"));
            } else if (!overPointLimitOnline(customIndex)) {
                invInterface->ShowCursorText(custom[customIndex], {.myText2 = "RightClickToChangeCharacter"});
                // The creation screen is opened on the hover itself, and the block for a frame
                // stops rightClickSlot from handling this slot in the meantime.
                if (rightButtonWentDown()) {
                    mainGUI->ShowCharacterCreation({}, gc->playerAgent, slotNumber);
                    start(PreventRightClicksSlot(), "PreventRightClicksSlot");
                }
            }
        } else if (!characterSelectType.empty()) {
            const std::string text = gc->nameDB->GetName(characterSelectType, "Agent");
            if (gc->unlocks->IsUnlocked(characterSelectType, "Agent")) {
                invInterface->ShowCursorText(text);
            } else {
                invInterface->ShowCursorText(text, {.myText2 = "ClickForRequirements"});
            }
        }
    }
    if (oneOf(slotType, {"Player", "UseOn", "Toolbar"}) && mainGUI && mainGUI->targetItem && item) {
        // The action is empty here, where ClickInvBox passes "Combine"; the answer only sets the
        // cursor's highlight.
        invInterface->cursorHighlight = mainGUI->targetItem->CombineItems(item, slotNumber, "", agent);
    }
    if (!item) {
        invInterface->HideTooltip();
    }
    // The flag is cleared on the listed slots before it is set on this one, so a slot whose exit
    // was not reported does not stay marked. This slot may be in the list, so the order cannot be
    // swapped.
    for (const Ref<InvSlot> slot : invInterface->Slots) {
        if (slot) {
            slot->overSlot = false;
        }
    }
    overSlot = true;
    logError("overSlot");
}

void InvSlot::ExitSlot() {
    if (!mainGUI) {
        return;
    }
    // Hints are hidden only if the slot had something to show, whereas overSlot is cleared for
    // every type at the end.
    if (oneOf(slotType, {"Player", "Toolbar", "UseOn", "QuestItem"})) {
        if (item || slotAgent || slotObject) {
            hideBoth();
        }
        if (mainGUI->targetItem) {
            invInterface->cursorHighlight = false;
        }
    } else if (slotType == "Chest" || slotType == "NPCChest") {
        if (item) {
            hideBoth();
        }
    } else if (slotType == "CharacterSelect") {
        invInterface->HideCursorText();
    }
    overSlot = false;
}

Routine InvSlot::PreventRightClicksSlot() {
    preventRightClicksSlot = true;
    co_await nextFrame();
    preventRightClicksSlot = false;
}

void InvSlot::onPointerDown(const PointerEvent& event) {
    if (!gc->phoneVersion) {
        if (event.button == engine::PointerButton::Left) {
            // Compared with the state after the press, this tells whether this press picked the
            // item up. Only then is the slot remembered as the start of a drag; putting an item
            // down leaves pressedSlot alone.
            const bool carrying = invInterface && invInterface->draggedInvItem;
            ClickInvBox(&event, false);
            if (invInterface && !carrying && invInterface->draggedInvItem) {
                invInterface->pressedSlot = this;
                invInterface->movedOffPressedSlot = false;
            }
        }
        return;
    }
    const Ref<MainGUI> first = gc->mainGUI;
    if (slotType == "Toolbar") {
        // A touch on the toolbar starts the long press from zero. With sorting on, the item is
        // used right away on the touch; with sorting off, onPointerUp uses it when the finger
        // lifts.
        toolTimer = 0;
        isHoldTool = true;
        isShowInventTrigger = false;
        const bool free = !first->showingInterface || first->invInterface->transparentInventory;
        if (free && !(gc->fourPlayerMode && first->fourPlayerNoToolbar) && autoSort) {
            // The toolbar numbers count through the sorted list in this mode, while onPointerUp
            // reads InvItemList.
            const List<Shared<InvItem>>& sorted = gc->playerAgent->inventory->sortedItemList;
            if (slotNumber < sorted.size() && sorted[slotNumber]) {
                sorted[slotNumber]->OperateItem();
            }
        }
        return;
    }
    if (slotType == "Player" && SlotDragLayer::Instance) {
        SlotDragLayer::Instance->PressedSlot(this, event.position);
    } else if (slotType == "CharacterSelect" && first->characterSelectScript) {
        first->characterSelectScript->CheckCreation(Ref<InvSlot>(this));
    }
    first->FakeSelectNewSelection(mySelectable);
}

void InvSlot::onPointerUp(const PointerEvent& /*event*/) {
    if (!gc->phoneVersion) {
        return;
    }
    if (SlotDragLayer::Instance) {
        SlotDragLayer::Instance->ReleaseSlot(this);
    }
    // Lifting the finger ends the long press whatever the slot's type.
    isHoldTool = false;
    toolTimer = 0;
    const Ref<MainGUI> first = gc->mainGUI;
    const bool covered = first->showingInterface && !first->invInterface->transparentInventory;
    // isShowInventTrigger excludes a touch that became a long press, so opening the inventory does
    // not also use the item.
    if (slotType == "Toolbar" && !covered && !(gc->fourPlayerMode && first->fourPlayerNoToolbar) && !autoSort &&
        !isShowInventTrigger) {
        const List<Shared<InvItem>>& held = gc->playerAgent->inventory->InvItemList;
        if (slotNumber < held.size() && held[slotNumber]) {
            held[slotNumber]->OperateItem();
        }
    }
}

void InvSlot::onPointerEnter(const PointerEvent& event) {
    if (gc->phoneVersion) {
        if (slotType == "Player" && SlotDragLayer::Instance) {
            // On the phone, sliding onto an inventory slot is passed to the drag layer, and
            // sliding onto a character's slot counts as touching it, once the screen has been open
            // for a while.
            SlotDragLayer::Instance->EnterSlot(this);
        } else if (slotType == "CharacterSelect" && mainGUI && mainGUI->characterSelectScript &&
                   mainGUI->characterSelectScript->OpenedForAWhile()) {
            // The event is constant, so a copy carries the left button into onPointerDown.
            PointerEvent press = event;
            press.button = engine::PointerButton::Left;
            onPointerDown(press);
        }
        return;
    }
    // Hovering with the mouse matters only to a keyboard owner, and not before loading is complete
    // or on the second player's quest sheet.
    if (gc->loadComplete && agent && keyboardOwner() && invInterface && !invInterface->onPlayer2QuestSheet()) {
        EnteredSlot();
    }
}

void InvSlot::onPointerExit(const PointerEvent& /*event*/) {
    if (gc->phoneVersion) {
        // Sliding off the slot breaks the long press. The timer needs no reset here because the
        // next touch on the toolbar sets it to zero.
        isHoldTool = false;
        if (slotType == "Player" && SlotDragLayer::Instance) {
            SlotDragLayer::Instance->ExitSlot(this);
        }
        return;
    }
    if (invInterface && !invInterface->onPlayer2QuestSheet()) {
        ExitSlot();
    }
}

void InvSlot::onDrag(const PointerEvent& event) {
    // Following the finger is needed on the phone only. With a mouse, the item is carried from
    // ClickInvBox to ReleaseDraggedItem without this event.
    if (gc->phoneVersion && SlotDragLayer::Instance) {
        SlotDragLayer::Instance->UpdateDragPoint(this, event.position);
    }
}

}  // namespace gorvanth
