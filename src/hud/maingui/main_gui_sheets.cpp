// The inventory, the use-on list, the character sheet and the quest sheet: opening, closing and toggling them.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/inventory/slot_drag_joy.h"
#include "hud/inventory/slot_drag_layer.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/interface_target.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/stats_screen.h"
#include "net/multiplayer_agents_gui.h"
#include "net/object_mult.h"
#include "quests/quest_slot_big.h"
#include "tutorial/tutorial.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"
#include "world/objects/operating_bar.h"

namespace gorvanth {

namespace {

/// The slot selected when none is remembered: the first of the row above a pad's toolbar, or a keyboard's first toolbar
/// slot.
constexpr int kDefaultSlot = 20;
/// A pad's or the phone's grid has five rows of five: its fifth row, above the toolbar, is at these indices.
constexpr int kFifthRowFirst = 20;
// Inclusive, so loops over this row run with <= and still check the size of the slot list.
constexpr int kFifthRowLast = 24;
constexpr int kToolbarSlots = Consts::toolbarSlots;
constexpr float kCharacterSheetScrollBarSize = 0.333F;
// Seconds from the start of one spoken hint line to the earliest start of the next.
constexpr float kHintLineGap = 3.3333F;
// Seconds after the last line of a hint during which a newly started hint is dropped.
constexpr float kHintSilence = 90;
// The two places differ by 357 units in y; FillQuestSheet picks one by whether the agent has a big
// quest.
constexpr Vec2 kQuestSlot4WithoutBigQuest{681, 87};
constexpr Vec2 kQuestSlot4WithBigQuest{681, -270};

// A null agent counts as not on a keyboard, so callers then take the pad branch.
bool isKeyboard(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Keyboard";
}

/// The big map's part of the quest sheet: left of the mission slots, between the floor's name and the hint.
constexpr Vec2 kBigMapArea{700, 660};
constexpr Vec2 kBigMapPlace{-375, 45};
/// Interface units to a tile on the big map, and what is left free around the level.
constexpr float kBigMapTile = 5;
constexpr float kBigMapMargin = 20;

/// The part of the map picture that shows the level, in map units from its bottom left: every pixel that is not black,
/// leaving out the grid's bare outer ring. The whole picture while it has not been drawn yet.
Rect levelOnBigMap(const Minimap& map) {
    // The scan runs from 1 to last - 1 in both directions, which is what leaves the outer ring
    // out.
    constexpr int last = Minimap::kMapSize - 1;
    constexpr float side = Minimap::kMapSize * kBigMapTile;
    // The small map draws the picture that both show.
    const Texture* picture = map.image ? map.image->texture.get() : nullptr;
    const Rgba black = toRgba(map.blackColor);
    // The bounds start inside out, so the first pixel found sets all four, and a picture with no
    // level pixels leaves right < left for the check after the loop.
    int left = last;
    int right = 0;
    int top = last;
    int bottom = 0;
    for (int y = 1; picture != nullptr && y < last; ++y) {
        for (int x = 1; x < last; ++x) {
            const Rgba pixel = picture->pixel(x, y);
            // Transparent pixels are skipped as well as black ones, so an undrawn, fully clear
            // picture counts as empty.
            if (pixel.a > 0 && pixel != black) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Reached with no picture or with nothing drawn on it. The full square keeps the width and
    // height above zero for the divisions in showBigMap.
    if (right < left || bottom < top) {
        return Rect::between({0, 0}, {side, side});
    }
    // The picture's row 0 is its top, the map's y counts up from the bottom.
    const auto units = [](int pixels) { return static_cast<float>(pixels) * kBigMapTile; };
    // The + 1 takes in the far edge of the last pixel. A single pixel at x 10, row 3 gives x from
    // 50 to 55, and y from (kMapSize - 4) * 5 to (kMapSize - 3) * 5, so one whole tile of 5 by 5.
    return Rect::between({units(left), units(last - bottom)}, {units(right + 1), units(Minimap::kMapSize - top)});
}

/// Hangs the one big map on the quest sheet that opens, fitted and centred on the level in the sheet's left part, cut
/// to that part. Its markers are children of it, so they keep their places on it.
void showBigMap(const Ref<Node>& sheet) {
    // The map node is moved between sheets rather than copied, so it hangs on the sheet that was
    // shown last.
    const Ref<Minimap> map = gc->minimapBig;
    if (!map || !sheet) {
        return;
    }
    // The area is made on the first opening of a sheet and found again by its name afterwards, so
    // the name must match in both calls.
    Ref<Node> area = sheet->find("BigMapArea");
    if (!area) {
        area = sheet->addChild("BigMapArea");
        const Ref<RectNode> rect = area->add<RectNode>();
        rect->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        rect->setSize(kBigMapArea);
        rect->setAnchoredPosition(kBigMapPlace);
        area->add<RectMask>();
        // Behind the slots and the hint, which may reach over it.
        area->setSiblingIndex(0);
    }
    const Ref<Node> mapNode = map->node();
    if (mapNode->parent() != area) {
        mapNode->setParent(area, engine::Keep::Local);
    }
    const Rect level = levelOnBigMap(*map);
    // The tighter direction decides. A level of 1360 by 640 units has 680 by 640 to fit in, which
    // gives 0.5 across and 1 down, so 0.5.
    const float fit =
        std::min((kBigMapArea.x - kBigMapMargin) / level.width, (kBigMapArea.y - kBigMapMargin) / level.height);
    // Capped at 1: a large level is shrunk to fit, a small one is not blown up.
    const float scale = std::min(1.0F, fit);
    const Ref<RectNode> rect = mapNode->get<RectNode>();
    rect->setAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    rect->setPivot({0.5F, 0.5F});
    const Vec2 middle = Vec2(Minimap::kMapSize * kBigMapTile / 2, Minimap::kMapSize * kBigMapTile / 2);
    // With the pivot in the middle, the map is shifted against the level's offset from that
    // middle. A level centred 100 units right of it, at scale 0.5, moves the map 50 units left,
    // which puts the level's centre on the area's centre.
    rect->setAnchoredPosition((middle - level.center()) * scale);
    mapNode->setLocalScale({scale, scale, 1});
    // The map places its player markers only while the canvas that shows it is on.
    map->canvas = sheet->get<Canvas>() ? sheet->get<Canvas>() : Canvas::rootOf(sheet);
    mapNode->setActive(true);
}

bool playerOneOnKeyboard() {
    return isKeyboard(gc->playerAgent);
}

/// Panels switch their raycaster on only for the pointer of player 1's keyboard or the phone.
void enablePanel(const Ref<Node>& panel) {
    // A missing panel or one without a canvas is passed over silently, so callers need not check.
    const Ref<Canvas> canvas = panel ? panel->get<Canvas>() : Ref<Canvas>();
    if (!canvas) {
        return;
    }
    canvas->setEnabled(true);
    // Raycasts are only ever switched on here. For other players the flag stays as it was, and
    // DisableInventoryContent is what clears it for the inventory.
    if (playerOneOnKeyboard() || gc->phoneVersion) {
        canvas->raycasts = true;
    }
}

// True as soon as one of the names is among the audio handler's recent sounds.
bool recentlyPlayed(std::initializer_list<std::string_view> sounds) {
    for (const std::string_view sound : sounds) {
        if (gc->audioHandler->soundsPlayingRecently.contains(std::string(sound))) {
            return true;
        }
    }
    return false;
}

// The object may be a child of the playfield object, which is why the parents are searched.
// Nothing happens for an empty node or one without such a parent.
void stopInteractionOf(const Ref<Node>& object) {
    const Ref<PlayfieldObject> target = object ? object->getInParent<PlayfieldObject>() : Ref<PlayfieldObject>();
    if (target) {
        target->StopInteraction();
    }
}

Ref<PlayfieldObject> playfieldObjectOf(const Ref<Node>& object) {
    return object ? object->getInParent<PlayfieldObject>() : Ref<PlayfieldObject>();
}

}  // namespace

// Asks the notification of gc->mainGUI and not this GUI's own, so the answer is the same for each
// player. Without a notification the game counts as not over.
bool MainGUI::gameIsOver() const {
    return gc->mainGUI->questNotification && gc->mainGUI->questNotification->gameIsOver;
}

void MainGUI::PlayShowSound() {
    gc->audioHandler->Play(agent, "ShowInterface");
}

// Silent when the panel was not open, and also while "ShowInterface" is among the recent sounds,
// so that replacing one panel with another does not sound like a closing.
void MainGUI::PlayHideSound(bool wasOpen) {
    if (wasOpen && !recentlyPlayed({"ShowInterface"})) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
}

// Starts the closing animation once per closing. The flag belongs to the caller's panel and stays
// set here, so further calls do nothing until it is cleared elsewhere.
void MainGUI::HideWithAnim(bool& justClosed, std::string_view key) {
    if (justClosed) {
        return;
    }
    justClosed = true;
    start(HideInterfaceAnim(std::string(key)));
}

// The checks for dead, ghost and hoisting agents sit here and not in ShowInventory, so code that
// calls ShowInventory directly bypasses them.
void MainGUI::ToggleInventory() {
    if (agent->dead() || agent->ghost) {
        return;
    }
    if (gc->playerControl->cantPressButtons || gc->levelType == "HomeBase" || agent->isHoisting) {
        return;
    }
    if (openedInventory) {
        HideInventory();
    } else {
        ShowInventory({});
    }
}

// Pads close everything else first, while a keyboard closes just the panels that clash with the
// inventory. currentSelect may be empty; it matters only when it is a toolbar slot holding an
// item.
void MainGUI::ShowInventory(Ref<InvSlot> currentSelect) {
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    // Comes before the other panels are hidden, because their closing sounds check for a recent
    // "ShowInterface".
    PlayShowSound();
    if (!isKeyboard(agent)) {
        // Opening the inventory over an interaction ends it, with two exceptions: the use-on list
        // that is being opened right now, and an open chest, both of which need the inventory and
        // the interaction together.
        if ((world.openedUseOn || world.openedObjectButtons) && !justOpenedUseOn && !world.openedChest2) {
            stopInteractionOf(world.interactionObject);
        }
        HideEverything();
        world.HideEverything2();
    } else {
        invInterface->HideTooltip();
        if (openedQuestSheet) {
            HideQuestSheet();
        }
        if (openedCharacterSheet) {
            HideCharacterSheet();
        }
        if (openedBigImage) {
            HideBigImage();
        }
        if (openedSetSeed) {
            HideSetSeed(true);
        }
        // With a chest open just the buttons go and the interaction lives on; otherwise the whole
        // interaction is stopped, unless it is the use-on list that is opening.
        if (world.openedObjectButtons && world.openedChest2) {
            world.HideObjectButtons();
        } else if ((world.openedObjectButtons || world.openedUseOn) && !justOpenedUseOn) {
            stopInteractionOf(world.interactionObject);
        }
    }
    if (!dontHideTarget) {
        invInterface->HideTarget();
    }
    if (!isKeyboard(agent)) {
        invInterface->PutDraggedItemBack();
    }
    // The canvas is on before the slots are refreshed and one of them is selected.
    enablePanel(invContent);
    invInterface->UpdateInvInterface();
    SelectOnOpeningInventory(currentSelect);
    // Forgotten only after the selection has been made, so a chest opened later starts without a
    // remembered slot on either side.
    lastSelectedPlayerSlotChest = {};
    lastSelectedChestSlot = {};
    invInterface->transparentInventory = false;
    // Set before the animation starts. ShowInventory2 and HideInventory2 read this flag on each
    // frame to decide whether to go on.
    openedInventory = true;
    start(ShowInterfaceAnim("Inventory"));
    if (gc->pauseOnMenus) {
        invInterface->start(invInterface->InventoryCoroutine(), "InventoryCoroutine");
    }
    // Four-player mode clears the toolbar and the other information for keyboards too. In other
    // modes a keyboard keeps its toolbar, as its slots stay in use beside the grid.
    if (gc->fourPlayerMode) {
        HideToolbarAndOtherInfo();
    } else if (!isKeyboard(agent)) {
        HideToolbar();
    }
    invInterface->SetTooltipPosition("High", "Under");
    if (gc->phoneVersion && SlotDragJoy::Instance) {
        SlotDragJoy::Instance->node()->setActive(true);
    }
}

// Picks the slot in falling order of preference: the last selected slot if it is not a chest's,
// then the last player slot, then slot 20. A filled toolbar slot passed in overrides all three.
void MainGUI::SelectOnOpeningInventory(const Ref<InvSlot>& currentSelect) {
    const List<Ref<InvSlot>>& slots = invInterface->Slots;
    const auto isChestSlot = [](const Ref<Selectable>& selectable) {
        const Ref<InvSlot> slot = selectable ? selectable->get<InvSlot>() : Ref<InvSlot>();
        return slot && oneOf(slot->slotType, {"Chest", "NPCChest"});
    };
    // The take-all button is excluded because it belongs with a chest; coming from it, the choice
    // falls through to the player's own slots.
    if (curSelected && curSelected->node()->name != "TakeAllButton" && lastSelectedSlot &&
        !isChestSlot(lastSelectedSlot)) {
        curSelected = lastSelectedSlot;
    } else if (lastSelectedPlayerSlot) {
        curSelected = lastSelectedPlayerSlot;
    } else if (slots.size() > kDefaultSlot) {
        curSelected = slots[kDefaultSlot]->get<Selectable>();
    }
    // An empty toolbar slot does not move the selection to the grid.
    if (!currentSelect || !currentSelect->item) {
        return;
    }
    const std::string& name = currentSelect->node()->name;
    for (int position = 0; position < kToolbarSlots; ++position) {
        // The slot's position is known only through its node's name, so renaming the toolbar nodes
        // would end this match without an error.
        if (name != "ToolbarSlot (" + std::to_string(position) + ")") {
            continue;
        }
        // Toolbar names count from 0 and grid names from 1: "ToolbarSlot (2)" leads to "InvSlot
        // (5.3)", the third slot of the fifth row.
        const std::string wanted = "InvSlot (5." + std::to_string(position + 1) + ")";
        // Compares names rather than using 20 + position, so the order of the slots within the row
        // does not matter. The size check covers a shorter list.
        for (int index = kFifthRowFirst; index <= kFifthRowLast && index < slots.size(); ++index) {
            if (slots[index]->node()->name == wanted) {
                curSelected = slots[index]->get<Selectable>();
            }
        }
    }
}

// Runs its clean-up even when the inventory is not open, as ShowQuestSheet does with a quest
// giver. Most steps test their own state, so a second call in a row does little.
void MainGUI::HideInventory() {
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (gc->phoneVersion) {
        if (SlotDragLayer::Instance) {
            SlotDragLayer::Instance->ForceClose();
        }
        if (SlotDragJoy::Instance) {
            SlotDragJoy::Instance->node()->setActive(false);
        }
    }
    // The use-on list borrows the inventory's slots, so it has to hand them back before the rest
    // of the closing looks at slot types.
    if (world.openedUseOn) {
        StopUseOnInteraction();
    }
    // Reads openedInventory before it is cleared below. The other sounds in the list mark closings
    // that already have a sound of their own.
    if (openedInventory && !recentlyPlayed({"ShowInterface", "BeginCombine", "SelectItem", "TakeMoney", "BuyItem"})) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
    CloseChestViews();
    // A pending combination needs the grid to pick its second item, so it is dropped with the
    // grid; other targets stay.
    if (targetItem && targetItem->itemType == "Combine") {
        invInterface->HideTarget();
        invInterface->DirtySlots();
    }
    // Ends the hover on slots that are going away. Toolbar slots are left out because they can
    // remain in use, and quest items are handled by HideQuestSheet.
    for (const Ref<InvSlot> slot : AllSlots) {
        if (slot && slot->overSlot && oneOf(slot->slotType, {"Player", "Chest", "NPCChest"})) {
            slot->ExitSlot();
        }
    }
    if (openedItemButtons) {
        invInterface->HideItemButtons();
    }
    // Guarded so that a failure with the dragged item cannot keep the inventory from closing.
    if (!isKeyboard(agent)) {
        guarded("Error putting a dragged item back: ", node(), [&] {
            invInterface->HideTooltip();
            invInterface->PutDraggedItemBack();
        });
    }
    openedInventory = false;
    HideWithAnim(justClosedInventory, "Inventory");
    // When a four-player game is over, the other information stays hidden, but a pad still gets
    // its toolbar back through the second branch.
    if (gc->fourPlayerMode && !gameIsOver()) {
        ShowToolbarAndOtherInfo();
    } else if (!isKeyboard(agent)) {
        ShowToolbar();
    }
    invInterface->SetTooltipPosition("Low", "Under");
}

// Gives the slots back first and then ends the interaction with the object. If the agent is
// operating something, the interaction goes on behind the closed list.
void MainGUI::StopUseOnInteraction() {
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    const Ref<PlayfieldObject> object = playfieldObjectOf(world.intObject);
    HideUseOnInventory();
    if (!object || agent->isOperating()) {
        return;
    }
    guarded("Failed StopInteraction", node(), [&] {
        // HideUseOnInventory has just cleared this link, and it is set again so that
        // StopInteraction finds the agent whose interaction ends.
        object->interactingAgent = agent;
        object->StopInteraction();
        // A client stops the interaction locally and then tells the server. Simple objects are
        // named by their position, the others by their net ID.
        if (!gc->serverPlayer) {
            logInfo("CmdStopInteract " + node()->name);
            if (object->simpleObject) {
                agent->objectMult->CmdStopInteractSimpleObject(Vec2(object->go->position()));
            } else {
                agent->objectMult->CmdStopInteract(object->objectNetID);
            }
        }
    });
}

// Closes whichever chest view is open, then stops the interaction behind it. Without an open view
// nothing is stopped, so closing a plain inventory leaves other interactions alone.
void MainGUI::CloseChestViews() {
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    // Copied before the view is hidden, since the test further down asks what was open on entry.
    const bool chestShown = world.openedChest;
    if (chestShown) {
        world.HideChest(agent);
    }
    const bool npcChestShown = world.openedNPCChest;
    if (npcChestShown) {
        world.HideNPCChest(agent);
    }
    if (!chestShown && !npcChestShown) {
        return;
    }
    const Ref<InvDatabase> chest = invInterface->chestDatabase;
    // The database may belong to an object or to an agent. Each is stopped under its own guard, so
    // a failure with one does not skip the other.
    guarded("Error stopping the chest's interaction: ", node(), [&] {
        if (chest && chest->objectReal) {
            chest->objectReal->StopInteraction();
        }
    });
    guarded("Error stopping the chest's interaction: ", node(), [&] {
        if (chest && chest->agent) {
            chest->agent->StopInteraction();
        }
    });
}

// Turns the open inventory into the use-on list by retyping its slots, then ties the object and
// the agent together. HideUseOnInventory undoes the retyping from the values saved here.
void MainGUI::ShowUseOnInventory(Ref<Node> object, Ref<Agent> interactingAgent, std::string useOnType) {
    // Must precede ShowInventory, which would otherwise stop the very interaction this list is
    // for.
    justOpenedUseOn = true;
    ShowInventory({});
    const Ref<ObjectReal> objectReal = object ? object->getInParent<ObjectReal>() : Ref<ObjectReal>();
    const List<Ref<InvSlot>>& slots = invInterface->Slots;
    for (int i = 0; i < slots.size(); ++i) {
        InvSlot& slot = *slots[i];
        // The type, its number text and the flags below have to be saved and changed together, as
        // HideUseOnInventory rebuilds all of them from formerSlotType.
        slot.formerSlotType = slot.slotType;
        slot.formerToolbarNumText = slot.toolbarNumText ? slot.toolbarNumText->text : std::string();
        if (slot.slotType == "Toolbar" && slot.toolbarNumTextGo) {
            slot.toolbarNumTextGo->setActive(false);
        }
        // The row above the toolbar, indices 20 to 24, carries the pad's arrows, which mean
        // nothing while the slots serve as a list.
        if (i >= 20 && i <= 24 && slot.toolbarArrowImageGo) {
            slot.toolbarArrowImageGo->setActive(false);
        }
        slot.slotType = "UseOn";
        slot.slotTypeUseOn = true;
        slot.slotTypeToolbar = false;
        slot.slotTypePlayer = false;
        slot.slotTypeNPCChest = false;
        slot.slotTypeChest = false;
        slot.slotTypeCharacterSelect = false;
        // Empty when the target is not an ObjectReal, for example when the item is used on an
        // agent.
        slot.objectReal = objectReal;
    }
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    world.openedUseOn = true;
    world.intObject = object;
    lastUseObject = object;
    invInterface->useOnType = useOnType;
    if (interactingAgent && interactingAgent->mainGUI) {
        interactingAgent->mainGUI->invInterface->UpdateInvInterface();
    }
    const Ref<PlayfieldObject> playfield = playfieldObjectOf(object);
    // The list stays open without a playfield object, but nothing is marked as in use and the
    // interaction helper is left as it was.
    if (!playfield) {
        return;
    }
    playfield->interactingAgent = agent;
    // Marks the object as in use and records by whom, before the agent's own state is changed.
    playfield->setSomeoneInteracting(true);
    agent->statusEffects->TempExitBox();
    agent->statusEffects->RemoveInvisibleLimited();
    InteractionHelper& helper = *agent->interactionHelper;
    helper.interactionObject = playfield->objectSprite ? playfield->objectSprite->node() : Ref<Node>();
    // These two look on the node itself and not on its parents, so either can be empty even though
    // the search above found a parent. The node cannot be null here, as the playfield object was
    // found through it.
    helper.interactionAgent = object->get<Agent>();
    helper.interactionObjectReal = object->get<ObjectReal>();
}

// Restores the slots from what ShowUseOnInventory saved, then settles the interaction by whether
// the agent is operating. It needs that saved state, so it must not run on slots that were never
// turned into a use-on list.
void MainGUI::HideUseOnInventory() {
    const List<Ref<InvSlot>>& slots = invInterface->Slots;
    for (int i = 0; i < slots.size(); ++i) {
        InvSlot& slot = *slots[i];
        slot.slotType = slot.formerSlotType;
        if (slot.toolbarNumText) {
            slot.toolbarNumText->text = slot.formerToolbarNumText;
        }
        // The flags mirror slotType and are worked out anew from it rather than saved one by one.
        slot.slotTypeToolbar = slot.slotType == "Toolbar";
        slot.slotTypeNPCChest = slot.slotType == "NPCChest";
        slot.slotTypeChest = slot.slotType == "Chest";
        slot.slotTypeCharacterSelect = slot.slotType == "CharacterSelect";
        slot.slotTypeQuestItem = slot.slotType == "QuestItem";
        // Player is the fallback: a type that is none of the five named ones counts as a player
        // slot.
        slot.slotTypePlayer = !oneOf(slot.slotType, {"Toolbar", "NPCChest", "Chest", "CharacterSelect", "QuestItem"});
        slot.slotTypeUseOn = false;
        // The phone numbers its toolbar for every seat, as the keyboard does, from the start.
        if (slot.formerSlotType == "Toolbar" && (isKeyboard(agent) || gc->phoneVersion)) {
            if (slot.toolbarNumTextGo) {
                slot.toolbarNumTextGo->setActive(true);
            }
        } else if (!isKeyboard(agent) && !gc->phoneVersion && i >= 20 && i <= 23 && slot.toolbarArrowImageGo) {
            // The last toolbar slot has no arrow to give back.
            slot.toolbarArrowImageGo->setActive(true);
        }
        slot.previousPrice = -1;
        // Comes last so that a number on an ordinary inventory slot ends up hidden whatever the
        // branches above did.
        if (slot.slotType == "Player" && slot.toolbarNumTextGo) {
            slot.toolbarNumTextGo->setActive(false);
        }
    }
    WorldSpaceGUI& world = *agent->worldSpaceGUI;
    const Ref<PlayfieldObject> object = playfieldObjectOf(world.intObject);
    world.openedUseOn = false;
    world.interactionObject = {};
    invInterface->justPressedAttackOnInterface = true;
    InteractionHelper& helper = *agent->interactionHelper;
    // An agent that has begun to operate the object keeps its hold on it: the list closes, but the
    // object and the helper still point at each other.
    if (agent->isOperating()) {
        if (object) {
            object->interactingAgent = agent;
            object->setSomeoneInteracting(true);
            helper.interactionObject = object->objectSprite ? object->objectSprite->node() : Ref<Node>();
        }
    } else {
        if (object) {
            object->interactingAgent = {};
            // Kept as it was: the object still counts as in use until its own stop clears it.
            object->setSomeoneInteracting(true);
        }
        // The helper is cleared fully even if the object has vanished in the meantime, so it does
        // not keep pointing at it.
        helper.interactionObject = {};
        helper.interactionAgent = {};
        helper.interactionObjectReal = {};
        helper.clientInteracting = false;
        world.HideObjectNameDisplay();
    }
    gc->mainGUI->invInterface->DirtySlots();
}

// Unlike the inventory, the character sheet can be toggled while the agent is hoisting.
void MainGUI::ToggleCharacterSheet() {
    if (agent->dead() || agent->ghost || gc->playerControl->cantPressButtons || gc->levelType == "HomeBase") {
        return;
    }
    if (openedCharacterSheet) {
        HideCharacterSheet();
    } else {
        ShowCharacterSheet();
    }
}

// Closes the other panels for keyboards and pads alike, then fills the sheet and fades it in.
void MainGUI::ShowCharacterSheet() {
    PlayShowSound();
    HideEverything();
    agent->worldSpaceGUI->HideEverything();
    enablePanel(characterSheet);
    if (characterSheetScript->scrollRect) {
        characterSheetScript->scrollRect->setEnabled(true);
    }
    if (characterSheetScript->statsScreen && characterSheetScript->statsScreen->scrollRect) {
        characterSheetScript->statsScreen->scrollRect->setEnabled(true);
    }
    // The stats are written before the fade starts, so the sheet does not appear with old values.
    characterSheetScript->UpdateStats();
    openedCharacterSheet = true;
    if (characterSheetScript->scrollBar) {
        // The handle takes a third of the bar whatever the length of the content.
        characterSheetScript->scrollBar->setSize(kCharacterSheetScrollBarSize);
    }
    if (gc->fourPlayerMode) {
        HideToolbarAndOtherInfo();
    }
    // A sheet need not have a stats screen of its own, and then there is nothing to switch.
    if (const Ref<StatsScreen> stats = characterSheetScript->statsScreen; gc->phoneVersion && stats) {
        guarded("Error switching the character sheet's stats: ", node(),
                [&] { stats->node()->setActive(gc->levelType != "HomeBase"); });
    }
    // The handle is kept so that HideCharacterSheet2 can stop an opening that is still running.
    showInterfaceAnimTask = start(ShowInterfaceAnim("CharacterSheet"));
    if (gc->phoneVersion && gc->multiplayerMode && MultiplayerAgentsGUI::instance) {
        MultiplayerAgentsGUI::instance->ShowUp();
    }
}

// The sound and the tutorial both depend on the sheet having been open, so they come before the
// flag is cleared. The hiding itself also runs on a closed sheet.
void MainGUI::HideCharacterSheet() {
    PlayHideSound(openedCharacterSheet);
    if (gc->levelType == "Tutorial" && openedCharacterSheet) {
        gc->tutorial->OpenedInterface("CharacterSheet");
    }
    openedCharacterSheet = false;
    HideWithAnim(justClosedCharacterSheet, "CharacterSheet");
    if (gc->fourPlayerMode && !gameIsOver()) {
        ShowToolbarAndOtherInfo();
    }
    if (gc->phoneVersion && gc->multiplayerMode && MultiplayerAgentsGUI::instance) {
        MultiplayerAgentsGUI::instance->HideDown();
    }
}

// The variant that cuts the opening animation short before it starts the closing one, so the two
// do not work on the sheet at once.
void MainGUI::HideCharacterSheet2() {
    if (showInterfaceAnimTask) {
        if (!guarded("Failed to stop the character sheet's animation: ", node(), [&] {
                stopRoutine(showInterfaceAnimTask);
                showInterfaceAnimTask = {};
                // A stopped routine does not reach its own end, so its share of the count is taken
                // off here. The check keeps the count from going below zero.
                if (interfaceAnimsPlaying >= 1) {
                    interfaceAnimsPlaying--;
                }
            })) {
            logWarning("The character sheet's opening went on");
        }
    }
    PlayHideSound(openedCharacterSheet);
    if (gc->levelType == "Tutorial" && openedCharacterSheet) {
        gc->tutorial->OpenedInterface("CharacterSheet");
    }
    openedCharacterSheet = false;
    // Sets the flag without asking for it first, so the closing animation starts even if
    // HideWithAnim would have declined.
    justClosedCharacterSheet = true;
    start(HideInterfaceAnim("CharacterSheet"));
    if (gc->fourPlayerMode && !gameIsOver()) {
        ShowToolbarAndOtherInfo();
    }
    if (gc->phoneVersion && gc->multiplayerMode && MultiplayerAgentsGUI::instance) {
        MultiplayerAgentsGUI::instance->HideDown();
    }
}

void MainGUI::ToggleQuestSheet() {
    // A ghost is turned away just in local co-op; the inventory and the character sheet refuse
    // ghosts in every mode.
    if (agent->dead() || (agent->ghost && gc->localCoop()) || gc->playerControl->cantPressButtons ||
        gc->levelType == "HomeBase") {
        return;
    }
    if (openedQuestSheet) {
        HideQuestSheet();
    } else {
        ShowQuestSheet({});
    }
}

// Opens the sheet for this agent, either on its own or from a conversation when questGiver is set.
// It takes ownership of the sheet through openedByPlayer, which HideQuestSheet checks.
void MainGUI::ShowQuestSheet(Ref<Agent> questGiver) {
    logInfo("Show QuestSheet");
    // Outside multiplayer the sheet stays shut while a notification is about to appear.
    if (gc->mainGUI->questNotification && gc->mainGUI->questNotification->showingSoon && !gc->multiplayerMode) {
        return;
    }
    // With a quest giver the world-space interface is left alone, since closing it all could end
    // the conversation the sheet was opened from.
    if (!questGiver) {
        HideEverything();
        agent->worldSpaceGUI->HideEverything();
    } else {
        HideInventory();
        HideCharacterSheet();
        HideBigImage();
    }
    QuestSheet& sheet = *questSheetScript;
    // Does what enablePanel does, but the sheet's canvas may be held by its script rather than sit
    // on the panel node.
    if (const Ref<Canvas> canvas = QuestSheetCanvas()) {
        canvas->setEnabled(true);
        if (playerOneOnKeyboard() || gc->phoneVersion) {
            canvas->raycasts = true;
        }
    }
    sheet.canvasEnabled = true;
    sheet.timeOnQuestSheet = 0;
    // The first is cleared on closing, the second is kept as a record of who had the sheet last.
    sheet.openedByPlayer = agent;
    sheet.lastOpenedByPlayer = agent;
    showBigMap(sheet.node());
    // The slots are filled before a button is selected, so the selection is made on current
    // content.
    FillQuestSheet();
    curSelected = sheet.SelectActionButton();
    invInterface->HideTarget();
    if (isKeyboard(agent)) {
        invInterface->PutDraggedItemBack();
        invInterface->HideCursorText();
    } else {
        invInterface->HideThrownItem();
    }
    openedMinimap = false;
    openedQuestSheet = true;
    start(ShowInterfaceAnim("QuestSheet"));
    // The small map fades out while the sheet fades in; HideQuestSheet decides whether it returns.
    start(HideInterfaceAnim("Minimap"));
    sheet.start(sheet.QuestSheetCoroutine(), "QuestSheetCoroutine");
    if (agent->isPlayer > 0 && !isKeyboard(agent)) {
        // A pad player shares the screen with player 1's mouse here, so the mouse pointer is
        // hidden in favour of the pad's own cursor. HideQuestSheet shows it again.
        if (playerOneOnKeyboard() && gc->localCoop()) {
            gc->SetCursorVisible(false);
        }
        if (const Ref<InterfaceTarget> cursor = invInterface->interfaceTarget) {
            cursor->node()->setActive(true);
            // The pad's cursor starts from the origin of its parent and not from where it was last
            // left.
            cursor->node()->setLocalPosition({});
            cursor->start(cursor->InterfaceTargetCoroutine(), "InterfaceTargetCoroutine");
        }
    }
    HideExtraInfoAndMinimap();
    // A client reports the opening to the server, but not while the level is still loading.
    if (!gc->serverPlayer && gc->loadComplete) {
        agent->objectMult->CmdOpenQuestSheet();
    }
    gc->mainGUI->invInterface->DirtySlots();
    if (bigMapStickPosition) {
        bigMapStickPosition->setActive(true);
    }
}

// Brings the big quest, the instructions and the mission slots up to date. In multiplayer a named
// routine keeps updating the sheet while it is open.
void MainGUI::FillQuestSheet() {
    QuestSheet& sheet = *questSheetScript;
    if (sheet.questSlotBig) {
        sheet.questSlotBig->GetQuestInfo();
    }
    sheet.SetupInstructionText();
    sheet.UpdateQuest();
    if (gc->multiplayerMode) {
        sheet.start(sheet.UpdateQuestRealTime(), "UpdateQuestRealTime");
    }
    // The last slot shifts to make room for the big quest: y is 87 without one and -270 with one.
    if (const Ref<QuestSlot> fourth = sheet.questSlot[QuestSheet::numQuestSlots - 1]) {
        const bool noBigQuest = agent->bigQuest.empty();
        fourth->node()->setLocalPosition(Vec3(noBigQuest ? kQuestSlot4WithoutBigQuest : kQuestSlot4WithBigQuest, 0));
    }
}

// Works in two stages. Ownership, hover, tooltips and map flags are reset first; the fade and the
// return of time and sound follow only if the sheet was not already closing.
void MainGUI::HideQuestSheet() {
    QuestSheet& sheet = *questSheetScript;
    if (bigMapStickPosition) {
        bigMapStickPosition->setActive(false);
    }
    // After loading, just the player who opened the sheet can close it. Closing empties
    // openedByPlayer, so a repeated call also ends here. During loading the check is waived so
    // that the sheet can be put away for everyone.
    if (sheet.openedByPlayer != agent && gc->loadComplete) {
        return;
    }
    // Kept because openedQuestSheet is cleared further down, and the steps in between depend on
    // the state on entry.
    const bool wasOpen = openedQuestSheet;
    if (wasOpen && playerOneOnKeyboard()) {
        gc->SetCursorVisible(true);
    }
    if (gc->levelType == "Tutorial" && wasOpen) {
        gc->tutorial->OpenedInterface("QuestSheet");
    }
    if (gc->loadComplete && wasOpen) {
        if (sheet.questSlot[0] && sheet.questSlot[0]->fakeSlot) {
            curSelected = sheet.questSlot[0]->fakeSlot->get<Selectable>();
        }
        const Ref<InvInterface> first = gc->mainGUI->invInterface;
        // The tooltip sits high while the inventory is open and low otherwise; the immediate forms
        // are used here, unlike in ShowInventory and HideInventory.
        first->SetTooltipPosition(gc->mainGUI->openedInventory ? "HighImmediate" : "LowImmediate", "Under");
    }
    if (sheet.otherAgent) {
        guarded("Error stopping the quest giver's interaction: ", node(), [&] { sheet.otherAgent->StopInteraction(); });
        // Cleared outside the guard, so a quest giver whose stop failed is not stopped again at
        // the next closing.
        sheet.otherAgent = {};
    }
    for (const Ref<InvSlot> slot : AllSlots) {
        if (slot && slot->overSlot && slot->slotType == "QuestItem") {
            slot->ExitSlot();
        }
    }
    sheet.openedByPlayer = {};
    invInterface->HideCursorText();
    invInterface->HideTooltip();
    // A second local player's sheet may have left a tooltip on the first player's interface too.
    if (gc->localCoop() && agent != gc->playerAgent) {
        gc->mainGUI->invInterface->HideTooltip();
    }
    openedQuestSheet = false;
    // Only a map set to stay on comes back by itself, and only in a layout that has room for it.
    if (gc->sessionDataBig->minimapSetting == "AlwaysOn" && MinimapStaysOnAfterQuestSheet()) {
        openedMinimap = true;
        if (gc->minimap) {
            gc->minimap->node()->setActive(true);
        }
    }
    if (!isKeyboard(agent) && invInterface->interfaceTarget) {
        invInterface->interfaceTarget->node()->setActive(false);
    }
    // All state above is already reset at this point; what follows must happen once per closing.
    if (justClosedQuestSheet) {
        return;
    }
    justClosedQuestSheet = true;
    start(HideInterfaceAnim("QuestSheet"));
    const Ref<Canvas> canvas = QuestSheetCanvas();
    // Time and sound are restored if the sheet was really showing. A hide during loading, or with
    // the canvas off, leaves the time scale as it is.
    if (gc->loadComplete && canvas && canvas->enabled()) {
        if (gc->sessionDataBig->minimapSetting == "AlwaysOn" && MinimapPinnedByLayout()) {
            start(ShowInterfaceAnim("Minimap"));
        }
        gc->mainTimeScale = gc->selectedTimeScale;
        // Counterpart to the silence of a paused game; multiplayer does not pause, so there is
        // nothing to resume.
        if (!gc->multiplayerMode) {
            gc->audioHandler->UnPauseAllSounds();
        }
    }
    // Runs whether or not the canvas was on.
    start(ReturnFromTimescaleZero());
}

// Prefers the canvas held by the script and falls back to the one on the panel. The result can be
// empty, so callers test it.
Ref<Canvas> MainGUI::QuestSheetCanvas() const {
    if (questSheetScript && questSheetScript->canvas) {
        return questSheetScript->canvas;
    }
    return questSheet ? questSheet->get<Canvas>() : Ref<Canvas>();
}

// Decides whether openedMinimap is set again on closing. A single view always qualifies; in local
// play it takes a split screen, or for more than two players a fixed split or the three-player
// setting.
bool MainGUI::MinimapStaysOnAfterQuestSheet() const {
    if (!gc->localCoop()) {
        return true;
    }
    if (gc->coopMode) {
        return gc->splitScreen;
    }
    return gc->splitScreen || gc->splitScreenModeFourPlayer == "Split" || gc->sessionDataBig->threePlayer;
}

// Differs from MinimapStaysOnAfterQuestSheet in co-op mode alone: with splitScreen off and
// splitScreenMode other than "Split", this one is true and the other false, so the map fades in
// without openedMinimap being set.
bool MainGUI::MinimapPinnedByLayout() const {
    if (!gc->localCoop()) {
        return true;
    }
    if (gc->coopMode) {
        return gc->splitScreen || gc->splitScreenMode != "Split";
    }
    return gc->splitScreen || gc->splitScreenModeFourPlayer == "Split" || gc->sessionDataBig->threePlayer;
}

// Serves the on-screen buttons. They are dead while player 2 or higher has the quest sheet
// showing, and an unknown name does nothing.
void MainGUI::ToggleFromButton(std::string myButton) {
    const Ref<Agent> holder = questSheetScript->openedByPlayer;
    const Ref<Canvas> canvas = QuestSheetCanvas();
    if (canvas && canvas->enabled() && holder && holder->isPlayer >= 2) {
        return;
    }
    if (myButton == "Inventory") {
        ToggleInventory();
    } else if (myButton == "CharacterSheet") {
        ToggleCharacterSheet();
    } else if (myButton == "QuestSheet") {
        ToggleQuestSheet();
    }
}

// Speaks the lines one after another, spaced by a shared clock. The list is taken by value, so the
// routine still owns it after its waits.
Routine MainGUI::PlayerSayHowToUseInventoryM(std::optional<List<std::string>> talks) {
    if (!talks) {
        co_return;
    }
    co_await nextFrame();
    const WorldSpaceGUI& first = *gc->worldSpaceGUI;
    // Despite its name, the member holds the time until which hints must stay quiet. A hint
    // started before that, or with a chest open, is dropped and not queued.
    if (first.openedChest || first.openedNPCChest || Time::realTime() < _last_player_saying_time) {
        co_return;
    }
    for (const std::string line : *talks) {
        co_await until([this] { return Time::realTime() >= _last_player_saying_time; });
        gc->playerAgent->Say(line);
        // With two lines begun at second 10, the first sets the clock to 13.33, the second is
        // spoken then, and the silence after the loop lasts until about 103.33.
        _last_player_saying_time = Time::realTime() + kHintLineGap;
    }
    _last_player_saying_time = Time::realTime() + kHintSilence;
}

// Fades by frames, not by seconds: from alpha 0 it takes seven steps of 0.15, while the scale
// grows by 0.2625 in all. Closing the inventory ends the loop midway.
Routine MainGUI::ShowInventory2() {
    const Ref<CanvasGroup> group = inventory->get<CanvasGroup>();
    while (group && group->alpha < 1 && openedInventory) {
        const Vec3 scale = inventory->localScale();
        inventory->setLocalScale({scale.x + 0.0375F, scale.y + 0.0375F, 1});
        group->alpha += 0.15F;
        co_await nextFrame();
    }
    // Asked again because the inventory may have been closed during the last wait; then the panel
    // must not be switched on.
    if (openedInventory) {
        enablePanel(invContent);
    }
}

// The mirror image of ShowInventory2, with the same steps, so a fade cut off midway is reversed
// from where it stood. The content is switched off just if the inventory is still closed at the
// end.
Routine MainGUI::HideInventory2() {
    const Ref<CanvasGroup> group = inventory->get<CanvasGroup>();
    while (group && group->alpha > 0 && !openedInventory) {
        const Vec3 scale = inventory->localScale();
        inventory->setLocalScale({scale.x - 0.0375F, scale.y - 0.0375F, 1});
        group->alpha -= 0.15F;
        co_await nextFrame();
    }
    if (!openedInventory) {
        DisableInventoryContent();
    }
}

Routine MainGUI::HideInventory3() {
    // Waits as long as a fade at this speed takes: a speed of 4 gives a quarter of a second.
    co_await seconds(1 / interfaceFadeSpeed);
    DisableInventoryContent();
}

// Switches off drawing and pointer hits together; enablePanel is the counterpart that turns them
// on again.
void MainGUI::DisableInventoryContent() {
    if (const Ref<Canvas> canvas = invContent ? invContent->get<Canvas>() : Ref<Canvas>()) {
        canvas->setEnabled(false);
        canvas->raycasts = false;
    }
}

}  // namespace gorvanth
