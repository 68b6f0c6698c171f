// What a player's GUI answers about itself: which panel is open, whether the game may speed up again, whether the
// pointer is over it; and its work each frame, after each frame and on every rendered frame.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/widgets/chatlog.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/lists/scrolling_menu.h"
#include "menus/menu_gui.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "save/archives_manage.h"
#include "world/objects/operating_bar.h"

namespace gorvanth {

namespace {

/// A pad game leaves a panel's raycaster off when it opens; the pointer belongs to player 1's keyboard or the phone.
bool raycastsWhenOpen() {
    // The answer comes from player 1's agent and the platform, not from the GUI whose panel is
    // switched, so every seat gets the same one. It is read afresh at each switch.
    return gc->playerAgent->controllerType == "Keyboard" || gc->phoneVersion;
}

/// What switching a panel does to its raycaster besides its canvas.
enum class Raycaster {
    ByRule,     ///< off with the panel, and on with it only for the pointer's players
    WithPanel,  ///< on and off with the panel, whoever plays
    Untouched,  ///< a panel that the pointer never reaches keeps its raycaster as it is
};

/// Switches the canvas of a panel. Panels that have no look of their own yet have none to switch.
void switchCanvas(Ref<Node> panel, bool active, Raycaster raycaster = Raycaster::ByRule) {
    // A null panel and a panel without a canvas end the same way, with nothing switched, so
    // callers may pass panels that were not built.
    const Ref<Canvas> canvas = panel ? panel->get<Canvas>() : Ref<Canvas>();
    if (!canvas) {
        return;
    }
    canvas->setEnabled(active);
    if (raycaster == Raycaster::Untouched) {
        return;
    }
    // With player 1 on a pad and no phone, ByRule closing writes raycasts = false, while ByRule
    // opening skips this line and leaves the false from the last close. With a keyboard or on the
    // phone, both directions write the value of active.
    if (raycaster == Raycaster::WithPanel || !active || raycastsWhenOpen()) {
        canvas->raycasts = active;
    }
}

void switchScroll(Ref<ScrollView> scroll, bool active) {
    if (scroll) {
        scroll->setEnabled(active);
    }
}

// A missing agent counts as no keyboard player here. isKeyboardButton therefore tests for a
// missing agent itself, since there a GUI without an owner must pass.
bool isKeyboard(const Ref<Agent>& agent) {
    return agent && agent->controllerType == "Keyboard";
}

/// A button counts as this player's when it belongs to a keyboard player's GUI, or to nobody's.
bool isKeyboardButton(Ref<Node> button) {
    // The button may sit under a screen GUI, a world GUI or neither. Each owner that is found must
    // pass its own test, so a button under a pad player's GUI of either kind is refused.
    const Ref<MainGUI> gui = button->getInParent<MainGUI>();
    const Ref<WorldSpaceGUI> world = button->getInParent<WorldSpaceGUI>();
    const bool mainOk = !gui || !gui->agent || isKeyboard(gui->agent);
    const bool worldOk = !world || !world->agent || isKeyboard(world->agent);
    return mainOk && worldOk;
}

}  // namespace

// Picks by platform between the two built boxes. The name "DialogueBox" in GetInterfaceGO and
// SetInterfaceActive goes by the dialogueBox member instead, not by this method.
Ref<Node> MainGUI::DialogueBox() const {
    return gc->phoneVersion ? dialogueBoxMobile : dialogueBoxOld;
}

// Looks a panel up by its name, first among this GUI's own panels and last among those of the
// agent's world GUI. An empty reference means an unknown name, a panel that is not set, or a
// missing owner, so callers must test the result.
Ref<Node> MainGUI::GetInterfaceGO(std::string_view interfaceType) const {
    const std::pair<std::string_view, Ref<Node>> panels[] = {
        {"CharacterSheet", characterSheet},
        {"QuestSheet", questSheet},
        {"BigImage", bigImage},
        {"SetSeed", setSeed},
        {"BigMessage", bigMessage},
        {"CreditsList", creditsList},
        {"ArcadeGUI", arcadeGUI},
        {"StatsScreen", statsScreen},
        {"CharacterSelect", characterSelect},
        {"ScrollingMenu", scrollingMenu},
        {"ScrollingMenuPersonal", scrollingMenuPersonal},
        {"CharacterCreation", characterCreation},
        {"DialogueBox", dialogueBox},
    };
    for (const auto& [key, panel] : panels) {
        if (key == interfaceType) {
            return panel;
        }
    }
    if (interfaceType == "Inventory") {
        return invContent;
    }
    // Every entry of the table above is evaluated on each call, whatever the name. Panels reached
    // through another object are therefore looked up in branches, which follow the pointer only
    // when that name is asked for.
    if (interfaceType == "ItemButtons") {
        return invInterface->itemButtons;
    }
    if (interfaceType == "Minimap") {
        return gc->minimap ? gc->minimap->node() : Ref<Node>();
    }
    if (interfaceType == "OperatingBar") {
        return agent && agent->operatingBar ? agent->operatingBar->node() : Ref<Node>();
    }
    if (!agent || !agent->worldSpaceGUI) {
        return {};
    }
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    const std::pair<std::string_view, Ref<Node>> worldPanels[] = {
        {"UseOn", world.useOn},
        {"Chest", world.chest},
        {"NPCChest", world.npcChest},
        {"ObjectButtons", world.objectButtons},
        {"ObjectNameDisplay", world.objectNameDisplay},
    };
    for (const auto& [key, panel] : worldPanels) {
        if (key == interfaceType) {
            return panel;
        }
    }
    return {};
}

// Answers from the opened flags, not from the canvases, and SetInterfaceActive does not change
// those flags. A misspelt name gives false, just as a closed panel does.
bool MainGUI::IsInterfaceOpened(std::string_view interfaceType) const {
    const std::pair<std::string_view, bool> flags[] = {
        {"Inventory", openedInventory},
        {"CharacterSheet", openedCharacterSheet},
        {"QuestSheet", openedQuestSheet},
        {"StatsScreen", openedStatsScreen},
        {"ItemButtons", openedItemButtons},
        {"BigImage", openedBigImage},
        {"SetSeed", openedSetSeed},
        {"BigMessage", openedBigMessage},
        {"CreditsList", openedCreditsList},
        {"ArcadeGUI", openedArcadeGUI},
        {"CharacterSelect", openedCharacterSelect},
        {"ScrollingMenu", openedScrollingMenu},
        {"ScrollingMenuPersonal", openedScrollingMenuPersonal},
        {"CharacterCreation", openedCharacterCreation},
        {"DialogueBox", openedDialogueBox},
        {"Minimap", openedMinimap},
        {"OperatingBar", openedOperatingBar},
    };
    for (const auto& [key, opened] : flags) {
        if (key == interfaceType) {
            return opened;
        }
    }
    if (!agent || !agent->worldSpaceGUI) {
        return false;
    }
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    const std::pair<std::string_view, bool> worldFlags[] = {
        {"Chest", world.openedChest},
        {"NPCChest", world.openedNPCChest},
        {"UseOn", world.openedUseOn},
        {"ObjectButtons", world.openedObjectButtons},
        {"ObjectNameDisplay", world.openedObjectNameDisplay},
    };
    for (const auto& [key, opened] : worldFlags) {
        if (key == interfaceType) {
            return opened;
        }
    }
    return false;
}

// Switches what is seen and hit of a panel, and leaves its opened flag to the caller. Names not
// matched here go on to SetWorldInterfaceActive, which needs an agent with a world GUI.
void MainGUI::SetInterfaceActive(std::string interfaceType, bool active) {
    const std::pair<std::string_view, Ref<Node>> plain[] = {
        {"Inventory", invContent},  {"BigImage", bigImage},   {"SetSeed", setSeed},
        {"BigMessage", bigMessage}, {"ArcadeGUI", arcadeGUI}, {"DialogueBox", dialogueBox},
    };
    for (const auto& [key, panel] : plain) {
        if (key == interfaceType) {
            switchCanvas(panel, active);
            return;
        }
    }
    if (interfaceType == "CharacterSheet") {
        switchCanvas(characterSheet, active);
        switchScroll(characterSheetScript->scrollRect, active);
        if (characterSheetScript->statsScreen) {
            switchScroll(characterSheetScript->statsScreen->scrollRect, active);
        }
    } else if (interfaceType == "QuestSheet") {
        if (questSheetScript->canvas) {
            questSheetScript->canvas->setEnabled(active);
        }
        // Written even when the script has no canvas, so the script's record of its state follows
        // the last switch either way.
        questSheetScript->canvasEnabled = active;
        switchCanvas(questSheet, active);
    } else if (interfaceType == "StatsScreen") {
        switchCanvas(statsScreen, active);
        switchScroll(statsScreenScript->scrollRect, active);
    } else if (interfaceType == "ItemButtons") {
        invInterface->itemButtons->setActive(active);
        // The loop condition holds !active, so opening ends it before the first child. Closing
        // turns off the canvas of each button, and opening does not turn them back on: whoever
        // shows a button must enable its canvas.
        for (int index = 0; !active && index < invInterface->itemButtons->childCount(); ++index) {
            switchCanvas(invInterface->itemButtons->childAt(index), false, Raycaster::Untouched);
        }
    } else if (interfaceType == "CreditsList") {
        switchCanvas(creditsList, active, Raycaster::Untouched);
    } else if (interfaceType == "CharacterSelect") {
        if (characterSelectScript->canvas) {
            characterSelectScript->canvas->setEnabled(active);
        }
        switchCanvas(characterSelect, active);
    } else if (interfaceType == "ScrollingMenu") {
        switchCanvas(scrollingMenu, active);
        switchScroll(scrollingMenuScript->scrollView, active);
    } else if (interfaceType == "ScrollingMenuPersonal") {
        switchCanvas(scrollingMenuPersonal, active);
        switchScroll(scrollingMenuPersonalScript->scrollView, active);
        switchScroll(scrollingMenuPersonalScript->scrollViewDetails, active);
    } else if (interfaceType == "CharacterCreation") {
        // This raycaster goes on even when player 1 holds a pad. GamepadNavPass runs
        // CheckMouseOver while this screen is open, and that finds hits through raycasts.
        switchCanvas(characterCreation, active, Raycaster::WithPanel);
        for (const Ref<ScrollView>& scroll :
             {characterCreationScript->scrollViewLoad, characterCreationScript->scrollViewTraits,
              characterCreationScript->scrollViewItems, characterCreationScript->scrollViewAbilities,
              characterCreationScript->scrollViewBigQuests}) {
            switchScroll(scroll, active);
        }
    } else if (interfaceType == "Minimap") {
        switchCanvas(gc->minimap->node(), active);
    } else if (interfaceType == "OperatingBar") {
        if (agent->operatingBar && agent->operatingBar->canvas) {
            agent->operatingBar->canvas->setEnabled(active);
        }
    } else {
        SetWorldInterfaceActive(interfaceType, active);
    }
}

void MainGUI::SetWorldInterfaceActive(std::string_view interfaceType, bool active) {
    // The agent and its world GUI are followed before the name is compared, so both must exist
    // even for a name that matches nothing below.
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    if (interfaceType == "Chest") {
        switchCanvas(world.chest, active);
    } else if (interfaceType == "NPCChest") {
        switchCanvas(world.npcChest, active);
    } else if (interfaceType == "UseOn") {
        world.useOn->setActive(active);
    } else if (interfaceType == "ObjectButtons") {
        switchCanvas(world.objectButtons, active);
        // The first child holds the buttons themselves, and the count is tested because a bubble
        // may have no children yet. Closing deactivates every button while opening activates none,
        // so the opener has to activate the ones it wants.
        if (!active && world.objectButtons->childCount() > 0) {
            const Ref<Node> buttons = world.objectButtons->childAt(0);
            for (int index = 0; index < buttons->childCount(); ++index) {
                buttons->childAt(index)->setActive(false);
            }
        }
    } else if (interfaceType == "ObjectNameDisplay") {
        switchCanvas(world.objectNameDisplay, active, Raycaster::Untouched);
    }
}

// Leaves out showingInterface, which counts an opened scrolling menu and is worked out again only
// by RefreshShowingInterface. Just after such a menu closes, the flag can still be true from
// earlier in the frame.
bool MainGUI::CanSpeedUpAfterScrollingMenu() const {
    return !gc->pauseOnMenus && !invInterface->draggedInvItem && !invInterface->thrownItem && !showingTarget &&
           !gc->menuGUI->onMenu;
}

bool MainGUI::CanSpeedUp() const {
    return !showingInterface && CanSpeedUpAfterScrollingMenu();
}

// Differs from CanSpeedUp only in ignoring menuGUI->onMenu. With a menu up, showingInterface is
// refreshed to false, so with nothing dragged, thrown or targeted and no pausing on menus this
// gives true where CanSpeedUp gives false.
bool MainGUI::CanSpeedUpSpecialCase() const {
    return !showingInterface && !gc->pauseOnMenus && !invInterface->draggedInvItem && !invInterface->thrownItem &&
           !showingTarget;
}

void MainGUI::onPointerEnter(const PointerEvent& /*event*/) {
    // The other seats' GUIs have other names and take no enter event, while onPointerExit lowers
    // the flag on whichever GUI receives it.
    if (node()->name == "MainGUI") {
        overInterface = true;
    }
}

void MainGUI::onPointerExit(const PointerEvent& /*event*/) {
    overInterface = false;
}

// Without an open interface this only settles the two overInterface flags. With one open, it walks
// the hits under the pointer, selecting a button or entering slots. That second half uses the
// agent unchecked, so callers must have one.
void MainGUI::CheckMouseOver() {
    const Vec2 pointer = engine::Input::mousePosition();
    if (!showingInterface) {
        const bool overSlot = invInterface->Slots.any([](const Ref<InvSlot>& slot) { return slot->overSlot; });
        // openedCharacterSelect can be true here although it counts as an interface, because
        // RefreshShowingInterface gives false for everything while a menu is up.
        if ((gc->chatLog && gc->chatLog->overChatlog) || openedCharacterSelect) {
            overInterface = true;
            return;
        }
        // Over a slot both flags keep their earlier values instead of being lowered below.
        if (overSlot) {
            return;
        }
        overInterface = false;
        if (agent) {
            agent->worldSpaceGUI->overInterface = false;
        }
        return;
    }
    const List<engine::UiHit> hits = engine::UiEvents::raycast(pointer);
    // A pointer left resting by a menu key gets no enter event for a panel that opens under it, such as the floor's
    // tally: where it stands tells that it is over this interface, or the things behind the panel would be named
    // through it.
    if (node()->name == "MainGUI" && engine::UiEvents::isMouseAside() &&
        hits.any([&](const engine::UiHit& hit) { return hit.node && hit.node->isChildOf(node()); })) {
        overInterface = true;
    }
    const Ref<Node> selected = engine::UiEvents::selected();
    // Leaving before the walk keeps the focus in the text field. Otherwise hovering a button would
    // select that button, and hovering nothing would clear the selection, in the middle of typing.
    if (selected && selected->tag == "InputField") {
        return;
    }
    // buttonTaken lets only the first suitable button be selected, while handled also counts slots
    // and text fields and decides whether the selection is cleared at the end.
    bool buttonTaken = false;
    bool handled = false;
    for (int index = 0; index < hits.size(); ++index) {
        const Ref<Node> hit = hits[index].node;
        const std::string& tag = hit->tag;
        // Ends the walk, so later hits are neither selected nor entered. For hits of Blocker then
        // Button, the button is not reached, handled stays false and the selection is cleared
        // below.
        if (tag == "Blocker" || tag == "MenuBackground") {
            break;
        }
        if (tag == "Button" && !buttonTaken) {
            if (isKeyboardButton(hit)) {
                engine::UiEvents::select(hit);
                agent->worldSpaceGUI->overInterface = true;
                buttonTaken = true;
                handled = true;
            }
        } else if (tag == "InvSlot") {
            const Ref<InvSlot> slot = hit->get<InvSlot>();
            if (!slot || !isKeyboard(slot->agent)) {
                continue;
            }
            // Returns from the whole method rather than going to the next hit, so the selection
            // and the world GUI's flag are not cleared at the end either.
            if (gc->mainGUI2 && gc->mainGUI2->openedQuestSheet && invInterface->onPlayer2QuestSheet()) {
                return;
            }
            slot->EnteredSlot();
            // Slots of these three types raise the world GUI's flag, the others this GUI's.
            // MainGUIUpdate reads both before it takes a click as one outside the panels.
            if (oneOf(slot->slotType, {"Chest", "NPCChest", "UseOn"})) {
                agent->worldSpaceGUI->overInterface = true;
            } else {
                overInterface = true;
            }
            handled = true;
        } else if (tag == "InputField") {
            overInterface = true;
            handled = true;
            break;
        }
    }
    // The walk may have selected a button in the meantime.
    const Ref<Node> typing = engine::UiEvents::selected();
    // Typing in the chat counts as being over the interface, so a click does not close the panels,
    // and returning here keeps the chat field from being deselected below.
    if (gc->multiplayerMode && gc->chatLog && typing && typing == gc->chatLog->inputFieldGo) {
        overInterface = true;
        return;
    }
    if (!handled) {
        engine::UiEvents::select({});
        agent->worldSpaceGUI->overInterface = false;
    }
}

// The item buttons, credits, arcade panel, dialogue box, minimap, operating bar and object name
// are left out on purpose of the result: any of them open alone neither stops speeding up nor lets
// a click outside close things.
void MainGUI::RefreshShowingInterface() {
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    showingInterface = (openedInventory || openedCharacterSheet || openedStatsScreen || openedQuestSheet ||
                        openedBigImage || openedSetSeed || openedBigMessage || openedCharacterSelect ||
                        openedScrollingMenu || openedScrollingMenuPersonal || openedCharacterCreation ||
                        world.openedChest || world.openedNPCChest || world.openedUseOn || world.openedObjectButtons) &&
                       !gc->menuGUI->onMenu;
}

void MainGUI::MainGUIUpdate() {
    if (!gc->gameEventsStarted) {
        return;
    }
    const WorldSpaceGUI& world = *agent->worldSpaceGUI;
    // Must come before clickOutside, which would otherwise judge by the panels of the previous
    // update.
    RefreshShowingInterface();
    // A click that only brought the window back to the front is ignored. preventClicks bars one
    // update after a closing click: the click raises it, the next update finds clickOutside false
    // and lowers it, and the one after may close again.
    const bool clickOutside = gc->playerControl->mouseButtonDown(0) && isKeyboard(agent) && showingInterface &&
                              !overInterface && !world.overInterface && !preventClicks &&
                              !gc->playerControl->applicationJustFocused;
    if (clickOutside) {
        HideEverything();
        agent->worldSpaceGUI->HideEverything();
        preventClicks = true;
        invInterface->justPressedAttackOnInterface = true;
    } else {
        preventClicks = false;
    }
    // A pad has no pointer to rest on a slot, so while the button is selected the tooltip is shown
    // for the first chest slot, again on each update.
    if (curSelected && curSelected->node()->name == "TakeAllButton" && !isKeyboard(agent)) {
        invInterface->ShowTooltip(Vec3(), invInterface->Slots[invInterface->firstChestSlot]);
    }
    KeepPhoneSheetReadable();
    KeepStatsCopyBelowPlayerList();
}

void MainGUI::MainGUILateUpdate() {
    // These flags last until the end of the frame in which they were raised, so other code can
    // tell a panel that has just closed from one long closed. A new flag of this kind must join
    // the list, or nothing here lowers it.
    for (bool* flag : {&justClosedInventory, &justClosedQuestSheet, &justClosedCharacterSheet, &justClosedItemButtons,
                       &justClosedBigImage, &justClosedSetSeed, &justClosedBigMessage, &justClosedArcadeGUI,
                       &justClosedCharacterSelect, &justClosedScrollingMenu, &justClosedScrollingMenuPersonal,
                       &justClosedCharacterCreation, &justClosedDialogueBox, &justClosedMinimap, &justOpenedUseOn}) {
        *flag = false;
    }
}

Routine MainGUI::TimeIndependentUpdate() {
    while (true) {
        // The wait stands first so that each continue below still lets a frame pass. Placed at the
        // end, it would be skipped and the loop would spin without giving control back.
        co_await nextFrame();
        if (gc->levelTransitioning || !gc->loadCompleteEarly || !agent) {
            continue;
        }
        // A one-button notice takes the keys and the pads while it stands.
        if (YesNoPopupOneBtn::holdsInput()) {
            continue;
        }
        if (agent->controllerType == "Keyboard") {
            // The pointer's selection is settled before the keys are handled, so KeyboardNav
            // starts from this frame's selection.
            CheckMouseOver();
            KeyboardNav();
            KeysOnCharacterSelect();
        } else if (agent->controllerType == "Gamepad" && !ArchivesManage::isOpen()) {
            // The cloud-archive panel's frame takes the pad's steps while it is open.
            GamepadNavPass();
        }
    }
}

void MainGUI::GamepadNavPass() {
    if (openedCharacterCreation) {
        CheckMouseOver();
    }
    // Rebuilt from nothing on each pass, so a reason that has gone frees the pad by itself.
    // noInterfaceControlExternal is only read here, and whoever raises it must lower it.
    noInterfaceControl = false;
    const int players = gc->fourPlayerMode ? 4 : 2;
    // Outside local co-op the loop does not run. With two players and player 1's quest sheet open,
    // player 2's pass finds it and gives up control, while player 1's pass skips itself and keeps
    // it.
    for (int number = 1; gc->localCoop() && number <= players; ++number) {
        const Ref<MainGUI> other = gc->mainGUIOf(number);
        if (other && other != this && other->openedQuestSheet) {
            noInterfaceControl = true;
        }
    }
    const Ref<QuestNotification> banner = gc->mainGUI->questNotification;
    const bool bannerUp = banner && banner->node()->activeInHierarchy() && banner->enabled();
    const bool selectShown = characterSelectScript->canvas && characterSelectScript->canvas->enabled();
    // Player 1's banner takes the pad from every seat, but only while the game stands still and
    // this seat's character select is not shown. Over a running game the pad keeps its control.
    if (bannerUp && !selectShown && Time::timeScale() == 0) {
        noInterfaceControl = true;
    }
    if (openedCharacterCreation && characterCreationScript->refreshing) {
        noInterfaceControl = true;
    }
    // The character editor's flag is held only by its own page jumps and re-sorts, which clear it again: raised here
    // every frame, it would take the pad's control away from the editor from the next frame on, and stop its lists
    // from following the pad.
    if (!noInterfaceControl && !noInterfaceControlExternal) {
        GamepadNav();
    }
}

// Gives gameplay control back to every seat in play, not only to this GUI, after a short wait and
// once loading is far enough along. Four-player mode is tested first, so it decides the count when
// coopMode is set too, and seats without a GUI are skipped.
Routine MainGUI::ReturnFromTimescaleZero() {
    co_await seconds(0.1F);
    co_await until([] { return gc->loadCompleteEarly; });
    const int players = gc->fourPlayerMode ? 4 : gc->coopMode ? 2 : 1;
    for (int number = 1; number <= players; ++number) {
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            gui->noGameplayControl = false;
        }
    }
}

}  // namespace gorvanth
