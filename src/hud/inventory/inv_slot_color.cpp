// The colours of a slot, which say whether its item is equipped, usable on the open target, would combine with the
// carried or targeted item, can be bought, or is blocked; and the frame of the pad selection.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

// An item object with an empty name counts as no item, so the callers treat it like a null entry.
bool named(const Shared<InvItem>& item) {
    return item && !item->invItemName.empty();
}

// These are the two carried or targeted tools that put a price in the slot's number label through
// showToolPrice.
bool sellerTool(const Shared<InvItem>& item) {
    return item && oneOf(item->invItemName, {"PortableSellOMatic", "BombMaker"});
}

/// Shows the selection box of player `number` on that player's screen, unless it shows already.
void playSelectionBox(const InvInterface& screen, int number) {
    const std::string state = "SelectionBoxP" + std::to_string(number);
    // The state check matters because SetColor calls this each time it repaints a selected slot;
    // playing again would restart the animation.
    if (screen.selectionBoxMainCanvas && screen.selectionBoxMainCanvas->enabled() && screen.selectionBoxAnimator &&
        !screen.selectionBoxAnimator->isInState(state)) {
        screen.selectionBoxAnimator->play(state);
    }
}

}  // namespace

// Works in three passes: one long if chain picks a single case, where the first match wins, then
// the equipped look is laid over it, then the selection animations are started. Reordering the
// chain changes results: loss of control beats a carried item, which beats a targeted item, which
// beats the cases by slot type.
void InvSlot::SetColor() {
    const Color grey = Color::bytes(br, br, br, standardAlpha);
    const Color cyan = Color::bytes(0, br, br, standardAlpha);
    const Color purple = Color::bytes(br, 0, br, standardAlpha);
    const Color selection = overSlot ? cyan : grey;
    // A null sprite keeps the one already on the box, so a caller can pass an unset sprite without
    // blanking the slot.
    const auto paint = [&](Color box, bool faded, const Sprite* sprite) {
        myImage->color = box;
        if (itemImage) {
            itemImage->color = faded ? whiteTransparent : whiteVisible;
        }
        if (sprite) {
            myImage->sprite = sprite;
        }
        if (itemText) {
            if (faded) {
                // Text that is red stays red through an unfaded paint, but fading overwrites it,
                // and the next unfaded paint then turns it white.
                itemText->color = whiteTransparent;
            } else if (itemText->color != Color::red()) {
                itemText->color = whiteVisible;
            }
        }
    };
    // Unlike paint, this leaves the item image and the text colour as they were; it serves slots
    // that have no item to show.
    const auto boxOnly = [&](Color box, const Sprite* sprite) {
        myImage->color = box;
        if (sprite) {
            myImage->sprite = sprite;
        }
    };
    const auto showNumber = [&](bool shown) {
        if (toolbarNumTextGo) {
            toolbarNumTextGo->setActive(shown);
        }
    };
    const auto showArrow = [&](bool shown) {
        if (toolbarArrowImageGo) {
            toolbarArrowImageGo->setActive(shown);
        }
    };
    if (!myImage || !agent || !invInterface) {
        return;
    }
    // For the keyboard owner no pad selection box is drawn through drawSelectionBox, and a carried
    // item is not tested for combining.
    const bool keyboard = keyboardOwner();
    const Shared<InvItem> dragged = invInterface->draggedInvItem;
    const Shared<InvItem> target = mainGUI ? mainGUI->targetItem : Shared<InvItem>();
    const Shared<InvItem> shown = entry();
    const bool inventoryOpen = mainGUI && mainGUI->openedInventory;
    // Set by the cases that have dealt with the selection box themselves or do not want one. The
    // carried and targeted cases leave it false and rely on the shared check after the chain.
    bool skipToEquipped = false;

    /// A seller's tool shows what the entry would sell for, or what a bomb of it would cost.
    const auto showToolPrice = [&](const Shared<InvItem>& tool) {
        // The entry is dereferenced here, so call this only once named(shown) has held.
        if (tool->invItemName == "PortableSellOMatic") {
            showNumber(true);
            showPriceLabel(agent->determineMoneyCostSelling(shown, shown->itemValue, "PortableSellOMatic"));
        } else if (tool->invItemName == "BombMaker") {
            // The tool has no bomb price for itself, so its own slot hides the number.
            if (shown->invItemName == "BombMaker") {
                showNumber(false);
            } else {
                showNumber(true);
                if (toolbarNumText) {
                    toolbarNumText->text =
                        std::to_string(agent->determineMoneyCost(shown, shown->itemValue, "BombMaker"));
                }
            }
        }
    };

    if (agent->outOfControl) {
        paint(purple, true, invBoxNormal);
        skipToEquipped = true;
    } else if (dragged && oneOf(slotType, {"Player", "Toolbar", "Chest", "NPCChest"})) {
        if (named(shown)) {
            if (slotType == "Toolbar" && inventoryOpen) {
                // CombineItems comes last in the condition, so it is asked only for slots outside
                // an NPC chest and without the keyboard. For the keyboard owner the entry
                // therefore falls through to the purple, faded case.
                paint(grey, false, invBoxNormal);
            } else if (slotType != "NPCChest" && !keyboard && dragged->CombineItems(shown, slotNumber, "", agent)) {
                paint(cyan, false, invBoxCanUse);
                if (slotType == "Player" && sellerTool(dragged)) {
                    showToolPrice(dragged);
                    showArrow(false);
                }
            } else if (slotType != "NPCChest") {
                paint(purple, true, invBoxNormal);
                if (slotType == "Player" && !keyboard) {
                    showNumber(false);
                    if (sellerTool(dragged)) {
                        showArrow(false);
                    }
                }
            }
        } else {
            // The slot may lie past the end of the list, so the index is checked first: with 10
            // items, index 10 gives a null item instead of reading outside the list.
            const Shared<InvItem> other = realTotalSlotNumber >= 0 && realTotalSlotNumber < curItemList().size()
                                              ? curItemList()[realTotalSlotNumber]
                                              : Shared<InvItem>();
            if (!named(other) && slotType != "NPCChest") {
                if (!keyboard) {
                    showNumber(false);
                }
                boxOnly(grey, invBoxNormal);
            } else if (slotType == "Player" && !keyboard) {
                myImage->color = grey;
                showNumber(false);
                if (sellerTool(dragged)) {
                    showArrow(false);
                }
            } else if (slotType != "NPCChest") {
                paint(selection, false, invBoxNormal);
            } else {
                myImage->color = purple;
            }
        }
    } else if (target && oneOf(slotType, {"Player", "Toolbar", "Chest", "NPCChest"})) {
        // Only a target of type "Combine" is tested against the entry; with other targets the slot
        // keeps its ordinary colours, apart from the purple of an NPC chest.
        if (named(shown) && target->itemType == "Combine") {
            if (target->CombineItems(shown, slotNumber, "", agent) && slotType != "NPCChest") {
                paint(cyan, false, invBoxCanUse);
                if (slotType != "Chest" && sellerTool(target)) {
                    showToolPrice(target);
                }
            } else if ((slotType != "Toolbar" || inventoryOpen) && slotType != "NPCChest") {
                paint(purple, true, invBoxNormal);
                if (sellerTool(target)) {
                    showNumber(false);
                }
            }
        } else if (!named(shown) && target->itemType == "Combine") {
            showNumber(false);
            boxOnly(grey, invBoxNormal);
        } else if (slotType == "NPCChest") {
            myImage->color = purple;
        } else {
            paint(selection, false, invBoxNormal);
            if (slotType == "Toolbar" && sellerTool(target)) {
                showNumber(false);
            }
        }
    } else if (slotType == "UseOn" && slotNumber < database->newUsableItemList.size() &&
               named(database->newUsableItemList[slotNumber])) {
        const Shared<InvItem> usable = database->newUsableItemList[slotNumber];
        // Three outcomes: true paints cyan, false paints purple, and empty means there was neither
        // an object nor an agent to ask, so the colours stay as they are.
        std::optional<bool> answer;
        bool askedObject = false;
        if (objectReal) {
            answer = objectReal->UseItemOnObject(usable, slotNumber, "", invInterface->useOnType);
            askedObject = true;
        } else if (const Ref<Agent> other = agent->interactionHelper->interactionAgent) {
            answer = other->UseItemOnObject(usable, slotNumber, "", invInterface->useOnType);
        }
        if (answer && *answer) {
            paint(cyan, false, invBoxCanUse);
        } else if (answer) {
            paint(purple, true, invBoxNormal);
            // Only a refusal by an object hides the number; a refusal by an agent leaves it alone.
            if (askedObject) {
                showNumber(false);
            }
        }
        if (mainGUI->curSelected == mySelectable && !keyboard) {
            drawSelectionBox();
        }
        skipToEquipped = true;
    } else if (slotType == "NPCChest") {
        // The null test must stay first, since the other tests read the item. A quest item that
        // can be bought, with a value of 50, is not blocked; the same item with value 0 is.
        const bool blocked = !item || (item->questItem && !item->questItemCanBuy) || item->invItemName == "Money" ||
                             item->itemValue == 0;
        myImage->color = blocked ? purple : selection;
        if (itemImage) {
            itemImage->color = blocked ? whiteTransparent : whiteVisible;
        }
        myImage->sprite = invBoxNormal;
        if (mainGUI->curSelected == mySelectable && !keyboard) {
            drawSelectionBox();
        }
        skipToEquipped = true;
    } else if (slotType == "QuestItem") {
        myImage->color = Color::bytes(192, 192, 192, 128);
        if (itemImage) {
            itemImage->color = whiteVisible;
        }
        if (mainGUI && mainGUI->curSelected == mySelectable && !keyboard) {
            // The other players' screens are searched only when this slot's own GUI has not
            // selected it.
            drawSelectionBox();
        } else if (gc->localCoop()) {
            for (int number = 2; number <= gc->localPlayerSlots(); ++number) {
                const Ref<MainGUI> other = gc->mainGUIOf(number);
                if (other && other->curSelected == mySelectable && other->invInterface) {
                    other->invInterface->OnSelectionBox(slotType, node()->position());
                }
            }
        }
        skipToEquipped = true;
    } else if (slotType == "CharacterSelect") {
        myImage->color = Color::bytes(255, 255, 255, standardAlpha);
        if (itemImage) {
            itemImage->color = whiteVisible;
        }
        const int players = gc->localPlayerSlots();
        for (int step = 0; step < players; ++step) {
            // Visits player 1 last: with four players the order is 2, 3, 4, 1, and with one player
            // step 0 gives 1 at once.
            const int number = step + 2 <= players ? step + 2 : 1;
            const Ref<MainGUI> gui = gc->mainGUIOf(number);
            if (!gui || gui->curSelected != mySelectable || !gui->invInterface) {
                continue;
            }
            // The scale is worked out per screen, because each screen's box hangs under its own
            // parent.
            gui->invInterface->OnSelectionBox(slotType, node()->position(), drawnScaleFor(*gui->invInterface));
            playSelectionBox(*gui->invInterface, number);
        }
        skipToEquipped = true;
    } else {
        paint(selection, false, invBoxNormal);
        const bool noToolbar = gc->fourPlayerMode && mainGUI->fourPlayerNoToolbar;
        if (slotType == "Player") {
            showNumber(gc->phoneVersion && slotNumber >= 20 && slotNumber <= 24);
            // The ranges differ on purpose of the test: slot 24 can show a number on the phone
            // version, but its arrow is not touched here.
            if (!keyboard && slotNumber >= 20 && slotNumber <= 23) {
                showArrow(!noToolbar && !gc->phoneVersion);
            }
        } else if (slotType == "Toolbar" && keyboard) {
            showNumber(!noToolbar);
            if (!noToolbar && toolbarNumText) {
                // Toolbar labels count from 1, so slot 20 shows 1 and slot 24 shows 5.
                toolbarNumText->text = std::to_string(slotNumber - 19);
            }
        }
        if (mainGUI->curSelected == mySelectable && !keyboard) {
            drawSelectionBox();
        }
        skipToEquipped = true;
    }
    // Reached with the flag still false only after the carried or targeted case, so the other
    // cases do not draw the box twice.
    if (!skipToEquipped && mainGUI->curSelected == mySelectable && !keyboard) {
        drawSelectionBox();
    }
    // Runs after the chain so that red replaces whatever box colour was chosen; the item image and
    // text keep the look they were given.
    if (oneOf(slotType, {"Player", "Toolbar"}) && shown && shown->equipped) {
        myImage->color = Color::bytes(255, 0, 0, 255);
        // While an item is carried the sprite is kept, so a slot that would combine still shows
        // its can-use box under the red.
        if (!dragged) {
            myImage->sprite = invBoxEquipped;
        }
        // This also draws the box for an equipped item when the agent is out of control, a case
        // that skipped the check above.
        if (mainGUI->curSelected == mySelectable && !keyboard) {
            drawSelectionBox();
        }
    }
    // Starts the animation only, without moving the box. Players from 2 up are handled here, and
    // player 1 below, which also covers play without local co-op.
    for (int number = 2; gc->localCoop() && number <= gc->localPlayerSlots(); ++number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        if (!gui || gui->curSelected != mySelectable || !gui->invInterface) {
            continue;
        }
        playSelectionBox(*gui->invInterface, number);
    }
    const InvInterface& first = *gc->mainGUI->invInterface;
    if (gc->mainGUI->curSelected == mySelectable) {
        playSelectionBox(first, 1);
    }
}

// Gives the local scale the box needs under its parent to match this slot's world scale: a slot at
// 1.5 under a parent at 0.5 gives 3. Only x is read, so scaling is taken as uniform. A missing
// parent or a scale of zero or less gives 1, which avoids dividing by zero.
float InvSlot::drawnScaleFor(const InvInterface& screen) const {
    const Ref<Node> boxParent = screen.selectionBoxMainTr ? screen.selectionBoxMainTr->parent() : Ref<Node>();
    const float parentScale = boxParent ? boxParent->worldScale().x : 0;
    return parentScale > 0 ? node()->worldScale().x / parentScale : 1;
}

void InvSlot::playState(Ref<Animator> animator, std::string_view state) {
    animator->play(state, 0);
}

// Callers check first that the slot is selected and the keyboard is not in use. The box goes to
// this slot's own interface, which SetColor has already found to be non-null.
void InvSlot::drawSelectionBox() {
    invInterface->OnSelectionBox(slotType, node()->position());
}

}  // namespace gorvanth
