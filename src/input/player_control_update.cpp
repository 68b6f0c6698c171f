// The per-frame handler: reads every local player's actions into the flags, then acts on them slot by slot.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/widgets/chatlog.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "input/player_control_steps.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/ui_setting_panel_window.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "menus/characters/character_creation.h"
#include "menus/menu_gui.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "net/multiplayer_agents_gui.h"
#include "save/archives_manage.h"
#include "social/core_entry.h"
#include "social/ui_component.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

/// The touch layout editor, while it is open.
Ref<UISettingPanelWindow> layoutEditorShowing() {
    // Every link may be absent: no manager, no editor or an editor whose node is inactive all give
    // an empty Ref, so callers need one test only.
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    const Ref<UISettingPanelWindow> editor = touch ? touch->UISettingPannel : Ref<UISettingPanelWindow>();
    return editor && editor->node()->activeInHierarchy() ? editor : Ref<UISettingPanelWindow>();
}

// Real seconds for which cantRightClick stays set after a right click by a keyboard player in slot
// 0.
constexpr float kRightClickGuard = 0.1f;
constexpr float kTeleportHold = 0.4f;  ///< real seconds on the quest button
// Real seconds a pad's interact button has to be held before the extra info shows; a shorter press
// never reaches HeldExtraInfo through interact().
constexpr float kExtraInfoHold = 0.25f;
constexpr std::string_view kAttackTrigger = "AttackTriggerJ";

using engine::Input;
using engine::Key;

// Tests whether the menu's node is showing, which is not the same as the onMenu flag below.
// levelFinished() relies on the two differing: flag still set but node gone means the closing
// routine has yet to run.
bool pauseMenuShowing() {
    return gc->menuGUI && gc->menuGUI->node()->activeInHierarchy();
}

// An active node is not enough, since its canvas can be disabled on its own; both have to be on.
bool characterSelectShowing(const MainGUI& gui) {
    const Ref<Canvas> canvas = gui.characterSelect ? gui.characterSelect->get<Canvas>() : Ref<Canvas>();
    return canvas && canvas->enabled() && gui.characterSelect->activeInHierarchy();
}

bool onMenu() {
    return gc->mainGUI->menuGUI && gc->mainGUI->menuGUI->onMenu;
}

/// The cloud-archive panel stands over a running home base and reads every pad and the arrows for its frame, a
/// one-button notice or the player list's confirmation takes the keys and the pads to answer it, and the player list
/// takes them while they have one of its buttons selected: meanwhile the players stand still and their buttons reach
/// nothing behind it.
bool heldByAWindow() {
    return ArchivesManage::isOpen() || YesNoPopupOneBtn::holdsInput() || MultiplayerAgentsGUI::holdsInput();
}

bool chatting() {
    return gc->chatLog && gc->chatLog->chatting;
}

/// The shared steps of one slot, for both passes.
struct Slot {
    // A Slot is built afresh for each pass and keeps nothing between them. All lasting state, such
    // as flags and hold timers, lives in the PlayerControl behind this reference.
    PlayerControl& c;
    int i;

    // This and the three accessors below dereference without a test. The first pass may use
    // agent() and input() because onUpdate() checked both; the second may use agent() and gui()
    // because active() did.
    Agent& agent() const { return *c.player[i]; }
    MainGUI& gui() const { return *c.mainGUI[i]; }
    InvInterface& inv() const { return *gui().invInterface; }
    engine::InputPlayer& input() const { return *c.mappedPlayer[i]; }
    // Any controller type other than "Keyboard" counts as a pad, so the phone branch in
    // readMovement() is reached only by a player whose type is "Keyboard".
    bool pad() const { return agent().controllerType != "Keyboard"; }
    bool down(const PlayerControl::PerPlayer<std::string>& names) const { return input().buttonDown(names[i]); }
    bool up(const PlayerControl::PerPlayer<std::string>& names) const { return input().buttonUp(names[i]); }
    bool held(const PlayerControl::PerPlayer<std::string>& names) const { return input().buttonHeld(names[i]); }
    // Unscaled, so hold times such as kTeleportHold are real seconds whatever the game speed.
    // Callers pair it with timeRuns() where a hold must not advance during a pause.
    static float realStep() { return Time::unscaledDeltaTime(); }
    static bool timeRuns() { return Time::timeScale() > 0; }

    void readEdges(const PlayerControl::PerPlayer<std::string>& names, PlayerControl::PerPlayer<bool>& pressed,
                   PlayerControl::PerPlayer<bool>& released, PlayerControl::PerPlayer<bool>& isHeld) const {
        // Overwrites all three flags, so anything that adds to them, as readTriggerAsAttack()
        // does, has to run afterwards.
        pressed[i] = down(names);
        released[i] = up(names);
        isHeld[i] = held(names);
    }

    /// A pad attacks with its right trigger, whose axis stands in for the attack button that its map leaves unbound,
    /// so the panels that watch the attack flags (the inventory drops the selected item) see the pull too.
    void readTriggerAsAttack() const {
        if (!pad()) {
            return;
        }
        // Joined with "or" so that a press already read through the attack mapping survives a
        // frame in which the trigger is idle.
        c.pressedAttack[i] = c.pressedAttack[i] || input().buttonDown(kAttackTrigger);
        c.releasedAttack[i] = c.releasedAttack[i] || input().buttonUp(kAttackTrigger);
        c.heldAttack[i] = c.heldAttack[i] || input().buttonHeld(kAttackTrigger);
    }

    // Ends a running ability from outside the normal button release: when the slot becomes gated
    // or the game is paused in mid-hold. Zeroing the timer marks the ability as not running, which
    // keeps specialAbility() from going on with the same hold.
    void releaseSpecialAbility() const {
        c.pressedSpecialAbilityTime[i] = 0;
        agent().statusEffects->ReleasedSpecialAbility();
    }

    // First pass

    void readMovement() const {
        // A pad's menu button is read here, ahead of the gate, because neither fullRead() nor
        // reducedRead() reads it. A gated pad player can therefore still set pressedMenu.
        if (pad()) {
            if (down(c.menuJStr)) {
                c.pressedMenu[i] = true;
            }
            c.heldAxisX[i] = input().axis("MoveXJ");
            c.heldAxisY[i] = input().axis("MoveYJ");
        } else if (gc->phoneVersion) {
            // Keys win over the touch stick once their vector is longer than 0.1, and both axes
            // then come from the same source. Keys at (0, 1) have length 1 and are used; (0.05,
            // 0.05) has length of about 0.07, so the stick is read for x and y alike.
            const Vec2 keys(Input::axis("Horizontal"), Input::axis("Vertical"));
            const bool keysPushed = keys.length() > 0.1f;
            c.heldAxisX[i] = keysPushed ? keys.x : input().axis("MoveXJ");
            c.heldAxisY[i] = keysPushed ? keys.y : input().axis("MoveYJ");
        } else {
            c.heldLeftK[i] = input().buttonHeld("MoveLeftK");
            c.heldRightK[i] = input().buttonHeld("MoveRightK");
            c.heldUpK[i] = input().buttonHeld("MoveUpK");
            c.heldDownK[i] = input().buttonHeld("MoveDownK");
        }
    }

    // The movement fields are not in the list that clearFlags() resets, because they are rewritten
    // by readMovement() on each normal frame. When a window holds the input that call is skipped,
    // and without these zeros the player would keep walking in the last direction read.
    void standStill() const {
        c.heldAxisX[i] = 0;
        c.heldAxisY[i] = 0;
        c.heldLeftK[i] = false;
        c.heldRightK[i] = false;
        c.heldUpK[i] = false;
        c.heldDownK[i] = false;
    }

    // Decides between the full and the reduced read. The two per-player locks differ in strength:
    // a set cantPressGameplayButtonsP alone still lets reducedRead() take interact, stats and
    // quests, while cantPressGameplayButtonsPB stops those as well.
    bool gated() const {
        return agent().dead() || agent().FellInHole() || onMenu() || c.cantPressGameplayButtonsP[i] != 0 ||
               c.cantPressGameplayButtonsPB[i] != 0;
    }

    void fullRead() const {
        // Names and flags are matched by position, so entry n of one table must belong to entry n
        // of the other. keyboardSlots() and numberKeys() repeat the flag order, where n is also
        // the toolbar position.
        const std::array<const PlayerControl::PerPlayer<std::string>*, 5> itemNames = {
            &c.item1Str, &c.item2Str, &c.item3Str, &c.item4Str, &c.item5Str};
        const std::array<PlayerControl::PerPlayer<bool>*, 5> itemFlags = {
            &c.pressedItem1, &c.pressedItem2, &c.pressedItem3, &c.pressedItem4, &c.pressedItem5};
        for (int n = 0; n < 5; ++n) {
            (*itemFlags[n])[i] = down(*itemNames[n]);
        }
        // The attack flags have to be final before the test on heldAttack further down. If the
        // trigger were added later, a pad still pulling it would lose justPressedAttackOnInterface
        // too early.
        readEdges(c.attackStr, c.pressedAttack, c.releasedAttack, c.heldAttack);
        readTriggerAsAttack();
        readEdges(c.cancelStr, c.pressedCancel, c.releasedCancel, c.heldCancel);
        readEdges(c.specialAbilityStr, c.pressedSpecialAbility, c.releasedSpecialAbility, c.heldSpecialAbility);
        // A pad's attack is its trigger, which the attack flags already include: while it is pulled the press
        // still belongs to the panel it went to.
        if (!c.heldSpecialAbility[i] && !c.heldAttack[i] && gui().invInterface) {
            inv().justPressedAttackOnInterface = false;
        }
        readEdges(c.interactStr, c.pressedInteract, c.releasedInteract, c.heldInteract);
        c.pressedInventory[i] = down(c.inventoryStr);
        readEdges(c.questsStr, c.pressedQuests, c.releasedQuests, c.heldQuests);
        c.pressedChatA[i] = down(c.chatAStr);
        c.pressedStats[i] = down(c.statsStr);
        // Two sources can ask for health, the key check and the mapped button; either is enough.
        c.pressedUseHealth[i] = c.keyCheck(buttonType::UseHealth, c.player[i]) || down(c.useHealthStr);
        c.pressedSelectUp[i] = down(c.selectUpStr);
        c.pressedSelectDown[i] = down(c.selectDownStr);
        c.pressedSelectLeft[i] = down(c.selectLeftStr);
        c.pressedSelectRight[i] = down(c.selectRightStr);
        c.pressedSelectNext[i] = down(c.selectNextStr);
        c.pressedSelectPrev[i] = down(c.selectPrevStr);
        // These three flags are single values, not one per player, so they are read from slot 0's
        // input alone. pressedShift and pressedExtraInfo hold the state of a held button rather
        // than the moment of its press.
        if (i == 0) {
            c.pressedShift = input().buttonHeld("ModifierK");
            c.pressedExtraInfo = input().buttonHeld("ExtraInfo");
            c.pressedTeleportToObjective = input().buttonDown("TeleportToObjective");
        }
        if (gc->debugControls && !gc->levelEditing) {
            readDeveloperButtons(c);
        }
    }

    void reducedRead() const {
        // The release of the button is not read while gated, so a hold in progress has to be ended
        // here, before any of the early returns, or the ability would stay on.
        if (c.pressedSpecialAbilityTime[i] > 0) {
            releaseSpecialAbility();
        }
        // The gate's conditions are tested again without cantPressGameplayButtonsP, so what passes
        // this point is a slot stopped by that lock alone, with no cinematic or chat running.
        if (agent().dead() || agent().FellInHole() || onMenu() || c.cantPressGameplayButtonsPB[i] != 0 ||
            gc->cinematic || chatting()) {
            return;
        }
        if (i == 0) {
            c.pressedExtraInfo = input().buttonHeld("ExtraInfo");
        }
        readEdges(c.interactStr, c.pressedInteract, c.releasedInteract, c.heldInteract);
        c.pressedStats[i] = down(c.statsStr);
        // Only the press is read, not the hold or the release, so the hold-to-teleport timing in
        // quests() does not advance in this state.
        c.pressedQuests[i] = down(c.questsStr);
    }

    // The toolbar is out of use only when four-player mode is on and this player's GUI is set to
    // have none.
    bool toolbarUsable() const { return !gc->fourPlayerMode || !gui().fourPlayerNoToolbar; }

    void moveToToolbar(InvSlot& slot, int k) const {
        // Toolbar positions follow the ordinary inventory slots in the same numbering. With 30
        // ordinary slots, k = 2 addresses slot 32, the index useToolbarItem() reads for the same
        // k.
        slot.database->MoveItemToToolbarSlot(slot.slotNumber, k + slot.database->playerInvSlots);
        gui().invInterface->start(inv().SwitchTooltip(&slot), "SwitchTooltip");
    }

    // Items in chests and in the use-on panel cannot be sent to the toolbar with a shortcut.
    static bool toolbarSlotType(const InvSlot& slot) { return !oneOf(slot.slotType, {"Chest", "NPCChest", "UseOn"}); }

    void keyboardSlots() const {
        // Both results are stored before they are combined, because "||" on the calls themselves
        // would skip the world-space one whenever the inventory took the click.
        const bool inventoryTook = inv().RightClickInvInterface();
        const bool worldTook = agent().worldSpaceGUI->RightClickWorldSpaceGUI();
        if (inventoryTook || worldTook) {
            c.rightClickSuccess = true;
        }
        const std::array<PlayerControl::PerPlayer<bool>*, 5> itemFlags = {
            &c.pressedItem1, &c.pressedItem2, &c.pressedItem3, &c.pressedItem4, &c.pressedItem5};
        for (int index = 0; index < inv().Slots.size(); ++index) {
            const Ref<InvSlot> slot = inv().Slots[index];
            if (!slot || !slot->isActiveAndEnabled()) {
                continue;
            }
            // Empty means no shortcut for this slot. Example: shift and item 3 pressed with the
            // pointer over slot 12 clear pressedItem3 and give k = 2, so slot 12's item moves to
            // toolbar position 2. Clearing the flag matters because numberKeys() would otherwise
            // use a toolbar item on the same press. It is cleared even if the slot type then
            // refuses the move.
            std::optional<int> k;
            for (int n = 0; n < 5; ++n) {
                if ((*itemFlags[n])[i] && c.pressedShift && slot->overSlot) {
                    (*itemFlags[n])[i] = false;
                    k = n;
                }
            }
            if (k && toolbarSlotType(*slot) && toolbarUsable()) {
                moveToToolbar(*slot, *k);
            }
            if (slot->rightClickSlot()) {
                c.rightClickSuccess = true;
            }
        }
        // Comes after the loop so that a click taken by any slot has already set
        // rightClickSuccess, which closeOnRightClick() reads.
        if (Input::mouseDown(1) && !c.cantRightClick) {
            closeOnRightClick();
        }
    }

    void closeOnRightClick() const {
        // A click counts as free when it is over neither the interface nor the world-space GUI and
        // nothing has taken it. With the quest sheet open in this GUI the click goes on even when
        // it is not free.
        const bool pointerFree = !gui().overInterface && !agent().worldSpaceGUI->overInterface && !c.rightClickSuccess;
        if (!pointerFree && !gui().openedQuestSheet) {
            return;
        }
        // An open quest sheet with an owner takes precedence over the other panels. If the owner
        // is not the main player agent the click does nothing; otherwise the sheet closes and the
        // rest is left alone.
        const Ref<Agent> sheetOwner =
            gc->mainGUI->questSheetScript ? gc->mainGUI->questSheetScript->openedByPlayer : Ref<Agent>();
        if (sheetOwner) {
            if (sheetOwner != gc->playerAgent) {
                return;
            }
            if (gui().openedQuestSheet) {
                inv().justPressedAttackOnInterface = true;
                gui().HideQuestSheet();
            }
            endInteraction(false);
            return;
        }
        // Closing a panel marks the click as spent on the interface. fullRead() has already run
        // this frame, so the mark lasts into the second pass, where abilityAllowed() sees it and
        // the same click cannot start the special ability.
        const auto hide = [&](bool open, auto hideIt) {
            if (open) {
                inv().justPressedAttackOnInterface = true;
                hideIt();
            }
        };
        hide(gui().openedInventory, [&] { gui().HideInventory(); });
        hide(gui().openedCharacterSheet, [&] { gui().HideCharacterSheet(); });
        hide(gui().openedBigImage, [&] { gui().HideBigImage(); });
        hide(gui().openedSetSeed, [&] { gui().HideSetSeed(true); });
        endInteraction(true);
    }

    /// Stops the interaction on the first of the parent, the grandparent and (when `orItself`) the object itself
    /// that carries a playfield object.
    void endInteraction(bool orItself) const {
        // Looks outwards first and at the object itself last, since the interaction object may be
        // a child of the thing being used. The search ends at the first owner, so at most one
        // interaction is stopped; with no object or no owner nothing happens.
        const Ref<Node> object = agent().interactionHelper ? agent().interactionHelper->interactionObject : Ref<Node>();
        if (!object) {
            return;
        }
        const Ref<Node> parent = object->parent();
        const Ref<Node> grandparent = parent ? parent->parent() : Ref<Node>();
        for (const Ref<Node> place : {parent, grandparent, orItself ? object : Ref<Node>()}) {
            if (const Ref<PlayfieldObject> owner = place ? place->get<PlayfieldObject>() : Ref<PlayfieldObject>()) {
                owner->StopInteraction();
                return;
            }
        }
    }

    void padSlots() const {
        for (int index = 0; index < inv().Slots.size(); ++index) {
            const Ref<InvSlot> slot = inv().Slots[index];
            if (!slot || !slot->isActiveAndEnabled()) {
                continue;
            }
            std::optional<int> k;
            // Position in this table is the toolbar position: up 0, left 1, right 2, down 3. It
            // has to agree with the pairs in panelsAndToolbar(), or an item stored with one
            // direction would be used with another. If two directions are pressed in one frame,
            // the later entry wins.
            const std::array<const PlayerControl::PerPlayer<std::string>*, 4> directions = {
                &c.selectUpStr, &c.selectLeftStr, &c.selectRightStr, &c.selectDownStr};
            for (int n = 0; n < 4; ++n) {
                if (slot->overSlot && down(*directions[n])) {
                    k = n;
                }
            }
            // Moving needs an opened inventory that is not transparent. A transparent one leaves
            // the directions to toolbarAllowed(), which treats it as if no panel were showing.
            if (k && toolbarSlotType(*slot) && gui().openedInventory && !inv().transparentInventory &&
                toolbarUsable()) {
                moveToToolbar(*slot, *k);
                c.justMovedToToolbar[i] = true;
            }
            slot->rightClickSlot();
        }
    }

    void firstPass() const {
        if (gc->demoMode) {
            demoIdleReset(c, i);
        }
        // The second pass makes the same test and runs no gated action, so the slot takes neither
        // movement nor new presses while the window is up.
        if (heldByAWindow()) {
            standStill();
            return;
        }
        readMovement();
        if (gated()) {
            reducedRead();
        } else {
            fullRead();
            if (agent().mainGUI && gui().invInterface) {
                if (pad()) {
                    padSlots();
                } else {
                    keyboardSlots();
                }
            }
        }
        // Lifted only after the slots have been gone through, so a block set earlier still holds
        // for this frame's right clicks.
        if (agent().mainGUI && gui().invInterface) {
            inv().preventRightClicks = false;
        }
    }

    // Second pass

    void useToolbarItem(Agent& owner, int k) const {
        InvDatabase& items = *owner.inventory;
        // The toolbar index applies to whichever list is in force: the sorted one under autoSort,
        // otherwise the plain one. The chosen list must reach beyond playerInvSlots + k, as no
        // length is checked here.
        const List<Shared<InvItem>>& list = InvSlot::autoSort ? items.sortedItemList : items.InvItemList;
        list[items.playerInvSlots + k]->OperateItem();
    }

    bool cyclingAllowed() const {
        // Keyboard players are refused when the character sheet is open and the pointer is over
        // the interface, both at once. Pads have no pointer and skip that part.
        return !gui().openedScrollingMenu && !gui().openedScrollingMenuPersonal && gc->levelType != "HomeBase" &&
               (pad() || !gui().openedCharacterSheet || !gui().overInterface);
    }

    bool toolbarAllowed() const { return (!gui().showingInterface || inv().transparentInventory) && toolbarUsable(); }

    bool targeting() const {
        // A target cursor without an item counts as targeting. With an item it does too, unless
        // that item is the "Laptop", so the special ability stays available while a laptop's
        // target is showing.
        return gui().showingTarget && (!gui().targetItem || gui().targetItem->invItemName != "Laptop");
    }

    bool abilityAllowed() const {
        // The pointer conditions are for keyboard players only. cantRightClick belongs to them, so
        // the ability cannot start within the short guard after a right click.
        const bool pointerFree = !gui().overInterface && !agent().worldSpaceGUI->overInterface && !c.cantRightClick;
        return (pad() || pointerFree) && !gui().showingInterface && !agent().isOperating() && !targeting() &&
               !inv().justPressedAttackOnInterface && timeRuns();
    }

    bool questSheetFree() const {
        const Ref<Agent> owner = gui().questSheetScript ? gui().questSheetScript->openedByPlayer : Ref<Agent>();
        return !owner || owner == gui().agent;
    }

    void panelsAndToolbar() const {
        if (c.pressedInventory[i] && !characterSelectShowing(gui())) {
            gui().ToggleInventory();
        }
        if (c.pressedStats[i] && !characterSelectShowing(gui())) {
            gui().ToggleCharacterSheet();
        }
        // Inventory and character sheet may still be toggled while someone reads the quest sheet;
        // weapon cycling and the toolbar may not.
        if (c.SomeoneOpenedQuestSheet()) {
            return;
        }
        if (c.pressedSelectPrev[i] && cyclingAllowed()) {
            agent().inventory->CycleWeapon("Up");
        }
        if (c.pressedSelectNext[i] && cyclingAllowed()) {
            agent().inventory->CycleWeapon("Down");
        }
        const std::array<std::pair<const PlayerControl::PerPlayer<bool>*, int>, 4> toolbar = {
            std::pair{&c.pressedSelectUp, 0},
            {&c.pressedSelectDown, 3},
            {&c.pressedSelectLeft, 1},
            {&c.pressedSelectRight, 2}};
        for (const auto& [flags, k] : toolbar) {
            if ((*flags)[i] && toolbarAllowed()) {
                useToolbarItem(agent(), k);
            }
        }
    }

    void specialAbility() const {
        StatusEffects& effects = *agent().statusEffects;
        // Zero means no ability is running and a positive value means one is, so the timer serves
        // as state as well as time.
        float& timer = c.pressedSpecialAbilityTime[i];
        // An attack breaks off the ability. This stands ahead of the press test, so an ability
        // press in the same frame finds the timer at zero and can start again.
        if (c.pressedAttack[i]) {
            timer = 0;
            effects.ReleasedSpecialAbility();
        }
        if (c.pressedSpecialAbility[i] && abilityAllowed() && timer == 0) {
            // abilityAllowed() requires running time, so the step is above zero and marks the
            // ability as running. The held branch adds to it in the same frame: with a step of
            // 0.02 the timer is 0.04 after the frame of the press.
            timer = Time::deltaTime();
            effects.PressedSpecialAbility();
        }
        if (c.heldSpecialAbility[i] && timeRuns()) {
            // A timer at zero with the button down means the press was refused or the ability was
            // broken off. The button then has to be pressed again, and ReleasedSpecialAbility() is
            // called on each further frame of the hold, so one press can bring several calls.
            if (gui().showingInterface || agent().isOperating() || targeting() || inv().justPressedAttackOnInterface ||
                timer <= 0) {
                timer = 0;
                effects.ReleasedSpecialAbility();
            } else {
                timer += Time::deltaTime();
                effects.HeldSpecialAbility();
            }
        }
        if (c.releasedSpecialAbility[i]) {
            timer = 0;
            effects.ReleasedSpecialAbility();
        }
    }

    void emote() const {
        if (!c.pressedChatA[i] || !gc->multiplayerMode || gc->mainGUI->openedCharacterSelect ||
            !gc->loadCompleteReally) {
            return;
        }
        gc->mainGUI->HideEverything();
        gc->playerAgent->mainGUI->invInterface->SetTooltipPosition("LowImmediate", "Under");
        // The agent is made its own interaction target: its node becomes the interaction object,
        // "Emote" selects the button set, and it is passed to its own Interact(). These fields are
        // set first so that they are in place when that call runs.
        agent().interactionHelper->interactionObject = agent().node();
        agent().worldSpaceGUI->objectNameDisplayText->text = gc->nameDB->GetName("Emote", "Interface");
        agent().personalObjectButtonsType = "Emote";
        agent().Interact(c.player[i]);
        gc->chatLog->OpenedChatNoInput();
    }

    void quests() const {
        // Positive only between a pad's accepted press and its end. A short press opens the quest
        // sheet on release, a long one teleports. With steps of 0.03 s the press sets 0.03, the
        // thirteenth frame reaches 0.39 and the fourteenth 0.42, which passes 0.4.
        float& timer = c.pressedQuestsTime[i];
        if (c.heldQuests[i] && pad() && !gui().showingInterface && timer > 0 && timeRuns() && !agent().teleporting &&
            !gc->arcadeMode) {
            timer += realStep();
            if (timer > kTeleportHold) {
                agent().TeleportToObjective();
                // The zero uses up the press, so letting go afterwards does not open the quest
                // sheet as well.
                timer = 0;
            }
        }
        if (c.releasedQuests[i] && pad() && questSheetFree() && !characterSelectShowing(gui()) && timer > 0 &&
            !gc->arcadeMode) {
            if (!gui().noGameplayControl && !gui().openedQuestSheet) {
                gui().ToggleQuestSheet();
            }
        }
        // Must follow the test above, which needs the timer to tell a short press from one already
        // spent on a teleport.
        if (c.releasedQuests[i]) {
            timer = 0;
        }
        if (!c.pressedQuests[i]) {
            return;
        }
        const bool panelOpen = gui().openedBigImage || gui().openedCharacterSheet || gui().openedInventory ||
                               agent().worldSpaceGUI->openedObjectButtons;
        // Without a hold to wait for, the sheet toggles at once: for the keyboard, and for a pad
        // that has one of these panels open.
        if (!pad() || panelOpen) {
            if (questSheetFree() && !characterSelectShowing(gui()) && !gui().noGameplayControl) {
                gui().ToggleQuestSheet();
            }
            return;
        }
        if (gc->multiplayerMode && gui().openedQuestSheet) {
            gui().HideQuestSheet();
        }
        // Arcade mode has no teleport by holding, so there is nothing to time and the press itself
        // toggles the sheet.
        if (gc->arcadeMode) {
            gui().ToggleQuestSheet();
        } else if (!gui().showingInterface && !agent().isOperating() && timeRuns() && !gui().justClosedQuestSheet &&
                   !agent().teleporting) {
            timer = realStep();
        }
    }

    void cancel() const {
        if (c.releasedCancel[i]) {
            c.pressedCancelTime[i] = 0;
        }
        if (!c.pressedCancel[i]) {
            return;
        }
        // Taken before the calls below can change the interface. The same conditions are written
        // out again after CancelThings() because its effect on the panels has to be seen there.
        const bool free = !gui().showingInterface && !agent().isOperating() && timeRuns();
        if (free && !gui().showingTarget) {
            agent().inventory->ChooseHealthItem();
        }
        if (!gui().showingInterface) {
            inv().HideThrownItem();
        }
        if (gui().showingTarget && pad()) {
            gc->audioHandler->Play(c.player[i], "BeginCombine");
            inv().HideTarget();
        }
        if (pad()) {
            // Closing things comes before the timer starts, so pressedCancelTime begins only if no
            // panel is left showing and the agent is not operating.
            c.CancelThings(i);
            if (!gui().showingInterface && !agent().isOperating() && timeRuns()) {
                c.pressedCancelTime[i] = realStep();
            }
        }
    }

    void interact() const {
        float& timer = c.pressedInteractTime[i];
        // With steps of 0.03 s the timer stands at 0.24 on the eighth frame and 0.27 on the ninth,
        // where the extra info appears. HeldExtraInfo() is then repeated on each frame of the
        // hold.
        if (c.heldInteract[i] && pad() && !gui().showingInterface && timer > 0 && timeRuns()) {
            timer += realStep();
            if (timer > kExtraInfoHold) {
                gui().HeldExtraInfo();
            }
        }
        if (c.releasedInteract[i]) {
            // Both marks last until the button comes up, so the press that closed a panel is still
            // known as such for as long as it is held.
            inv().justClosedInterface = false;
            inv().justPressedInteract = false;
            // The same threshold as for showing, so the info is released only after a hold long
            // enough to have shown it. The timer is therefore zeroed afterwards.
            if (timer > kExtraInfoHold && pad()) {
                gui().ReleasedExtraInfo();
            }
            timer = 0;
        }
        if (c.pressedInteract[i]) {
            // A big image is not closed while an interface animation is still playing.
            if (gui().openedBigImage && gui().interfaceAnimsPlaying < 1) {
                gui().HideBigImage();
                inv().justClosedInterface = true;
            }
            if (!gui().showingInterface && !gui().showingTarget && timeRuns() && pad()) {
                timer = realStep();
            }
        }
    }

    void extraInfoAndHealth() const {
        // The shared flags belong to slot 0, and these actions also need its player on the
        // keyboard. Pads reach the same functions by holding buttons in interact() and quests().
        const bool keyboardFirst = i == 0 && gc->playerAgent->controllerType == "Keyboard";
        if (keyboardFirst) {
            // The panel follows the held key: it closes once the key is up, even if time stands
            // still, but is not opened or refreshed during a pause.
            if (!c.pressedExtraInfo) {
                if (gc->mainGUI->openedExtraInfo) {
                    gc->mainGUI->ReleasedExtraInfo();
                }
            } else if (timeRuns()) {
                gc->mainGUI->HeldExtraInfo();
            }
            const Agent& first = *gc->playerAgent;
            if (c.pressedTeleportToObjective && !first.teleporting && !first.justEndedTeleport &&
                gc->staticChunk.empty() && !gc->arcadeMode) {
                gc->playerAgent->TeleportToObjective();
            }
        }
        if (c.pressedUseHealth[i]) {
            agent().inventory->ChooseHealthItem();
        }
    }

    void pauseMenu() const {
        if (!c.pressedMenu[i] || gc->mainGUI->menuGUI->titleScreen) {
            return;
        }
        // While chatting, the menu key only drops the interface selection. chatAndMenuKeys() reads
        // it for slot 0 even when the first pass is skipped.
        if (chatting()) {
            engine::UiEvents::select({});
            return;
        }
        // The phone's layout editor stands over the game with the menu closed: back leaves it as its Cancel does,
        // which opens the menu again, rather than opening the menu over it.
        if (const Ref<UISettingPanelWindow> editor = layoutEditorShowing()) {
            editor->OnBtnCancelClick();
            return;
        }
        // The windows of friends and chat stand over the game in the same way: back closes the one in front as its
        // cross does, rather than opening the menu out of sight behind them.
        if (const Ref<Button> cross = CoreEntry::UI ? CoreEntry::UI->FrontWindowCloseButton() : Ref<Button>()) {
            // A close button that cannot be pressed yet still uses up the key, so the menu does
            // not open behind the window.
            if (cross->interactable) {
                cross->onClick();
            }
            return;
        }
        MainGUI& shared = *gc->mainGUI;
        // The just-closed flag keeps the press that left the character creation from also opening
        // the menu.
        if (onMenu() || shared.openedCharacterCreation || shared.justClosedCharacterCreation) {
            return;
        }
        if (pauseMenuShowing()) {
            shared.HideMainMenu();
        } else if ((!gui().showingInterface && !gui().showingTarget) || held(c.menuJStr)) {
            if (!agent().disappearedArcade) {
                shared.ShowMainMenu();
            }
        } else {
            c.CancelThings(i);
            // Once the death sequence has begun, cancelling and opening the menu are done with the
            // same press, unless character select or creation is open.
            if (shared.questNotification->deathSequenceBegan && !shared.openedCharacterSelect &&
                !shared.openedCharacterCreation && !agent().disappearedArcade) {
                shared.ShowMainMenu();
            }
            if (gui().openedCharacterSelect && !gui().openedCharacterCreation) {
                gui().HideCharacterSelect();
            }
        }
        // Reached after opening, hiding and cancelling alike. In multiplayer it is skipped while
        // justOpenedClosedMenuMult is set, the same condition levelFinished() uses.
        if (!gc->multiplayerMode || !shared.justOpenedClosedMenuMult) {
            shared.start(shared.ClosingMenu(), "ClosingMenu");
        }
    }

    void chat() const {
        MainGUI& shared = *gc->mainGUI;
        if (!gc->multiplayerMode || shared.openedSetSeed || shared.justClosedSetSeed ||
            gc->playerAgent->playerColor() == 0) {
            return;
        }
        Chatlog& log = *gc->chatLog;
        const Ref<Node> inputField = log.inputField ? log.inputField->node() : Ref<Node>();
        // Return sends the text only when the chat's own field is selected, so Return in another
        // field is not taken as a chat line. Without a chat field this branch cannot match.
        if (inputField && engine::UiEvents::selected() == inputField && Input::keyDown(Key::Return)) {
            log.PlayerEntersInput();
        } else if (c.pressedChat[i]) {
            const Ref<Node> selected = engine::UiEvents::selected();
            // While a name or description is being typed, the chat key is a character of that text
            // and must not move the selection to the chat.
            const bool typingName = shared.openedCharacterCreation && characterCreationField(selected);
            if (!typingName && !gc->phoneVersion && inputField) {
                logInfo("gc.chatLog.inputField.Select()");
                // Activated before it is selected, so the field is showing by the time it gets the
                // typing.
                log.inputFieldGo->setActive(true);
                engine::UiEvents::select(inputField);
            }
        }
    }

    void numberKeys() const {
        const std::array<PlayerControl::PerPlayer<bool>*, 5> itemFlags = {
            &c.pressedItem1, &c.pressedItem2, &c.pressedItem3, &c.pressedItem4, &c.pressedItem5};
        const bool any = std::ranges::any_of(itemFlags, [&](auto* flags) { return (*flags)[i]; });
        // The press is read from this slot, but the items and the interaction belong to the
        // keyboard player, who may sit in another slot.
        const Ref<Agent> keys = c.keyboardPlayer;
        if (any && keys && keys->worldSpaceGUI->openedObjectButtons) {
            // The real object is preferred, and an agent's interaction is stopped only when there
            // is none. The number key is not used up here and may go on to use a toolbar item
            // below.
            if (keys->interactionHelper->interactionObjectReal) {
                keys->interactionHelper->interactionObjectReal->StopInteraction();
            } else if (keys->interactionHelper->interactionAgent) {
                keys->interactionHelper->interactionAgent->StopInteraction();
            }
        }
        if (c.SomeoneOpenedQuestSheet() || !keys) {
            return;
        }
        for (int n = 0; n < 5; ++n) {
            if ((*itemFlags[n])[i] && !agent().worldSpaceGUI->openedUseOn && toolbarUsable()) {
                useToolbarItem(*keys, n);
            }
        }
    }

    // Each step sees the interface as the earlier ones left it, so the order matters: a panel
    // toggled at the start counts when the later steps ask whether one is showing. Developer
    // actions are not per player and run with slot 0 only.
    void gatedActions() const {
        panelsAndToolbar();
        specialAbility();
        emote();
        quests();
        cancel();
        interact();
        extraInfoAndHealth();
        pauseMenu();
        chat();
        numberKeys();
        if (i == 0) {
            runDeveloperActions(c);
        }
    }

    void clearFlags() const {
        for (PlayerControl::PerPlayer<bool>* flags :
             {&c.pressedCancel,      &c.releasedCancel,    &c.heldCancel,        &c.pressedInteract,
              &c.releasedInteract,   &c.heldInteract,      &c.pressedInventory,  &c.releasedInventory,
              &c.heldInventory,      &c.pressedQuests,     &c.releasedQuests,    &c.heldQuests,
              &c.pressedStats,       &c.releasedStats,     &c.heldStats,         &c.pressedUseItem,
              &c.releasedUseItem,    &c.heldUseItem,       &c.pressedUseHealth,  &c.releasedUseHealth,
              &c.heldUseHealth,      &c.pressedItemA,      &c.releasedItemA,     &c.heldItemA,
              &c.pressedItemB,       &c.releasedItemB,     &c.heldItemB,         &c.pressedItemX,
              &c.releasedItemX,      &c.heldItemX,         &c.pressedItemY,      &c.releasedItemY,
              &c.heldItemY,          &c.pressedItem1,      &c.releasedItem1,     &c.heldItem1,
              &c.pressedItem2,       &c.releasedItem2,     &c.heldItem2,         &c.pressedItem3,
              &c.releasedItem3,      &c.heldItem3,         &c.pressedItem4,      &c.releasedItem4,
              &c.heldItem4,          &c.pressedItem5,      &c.releasedItem5,     &c.heldItem5,
              &c.pressedMenu,        &c.releasedMenu,      &c.heldMenu,          &c.pressedChat,
              &c.pressedChatA,       &c.pressedSelectUp,   &c.pressedSelectDown, &c.pressedSelectLeft,
              &c.pressedSelectRight, &c.pressedSelectNext, &c.pressedSelectPrev, &c.justMovedToToolbar}) {
            (*flags)[i] = false;
        }
        // These values are shared by all slots, yet each slot resets them at its end. Slot 0 goes
        // first, so later slots find them cleared in the second pass; an action that needs one has
        // to run with slot 0.
        c.rightClickSuccess = false;
        for (bool* flag : {&c.pressedShift, &c.pressedExtraInfo, &c.pressedTeleportToObjective, &c.pressed1,
                           &c.pressed2, &c.pressed3, &c.pressed4, &c.pressed5, &c.pressed6, &c.pressed7, &c.pressed8,
                           &c.pressed9, &c.pressed0, &c.pressedR, &c.cycleUp, &c.cycleDown}) {
            *flag = false;
        }
        clearDeveloperFlags(c);
    }

    // Runs at the end of the second pass, so the click that starts the guard has already been
    // handled this frame and only later ones are held back.
    void rightClickGuard() const {
        if (i != 0 || !gc->playerAgent || gc->playerAgent->controllerType != "Keyboard") {
            return;
        }
        // Counts down despite its name. From 0.1 with steps of 0.03 s it goes 0.07, 0.04, 0.01 and
        // then below zero, which lifts the guard on the fourth frame. It stands still while time
        // is stopped.
        if (c.timeSinceLastRightClick > 0 && timeRuns()) {
            c.timeSinceLastRightClick -= realStep();
            if (c.timeSinceLastRightClick <= 0) {
                c.cantRightClick = false;
            }
        } else if (!c.cantPressButtons && Input::mouseDown(1) && !c.cantRightClick && timeRuns()) {
            c.timeSinceLastRightClick = kRightClickGuard;
            c.cantRightClick = true;
        }
    }

    void secondPass() const {
        // The continue and quit presses come before the lock test because the end-of-level and
        // death screens have to answer while gameplay controls are locked.
        if (active()) {
            continuePress(c, i);
            quitPress(c, i);
            if (!gui().noInterfaceControl && !gui().noGameplayControl && c.cantPressGameplayButtons == 0 &&
                !gc->levelEditing && !heldByAWindow()) {
                gatedActions();
            }
            // Covers a pause that begins in mid-hold, which the gated steps may not reach. A
            // freeze frame also stops time but is brief, so it and the moment it ends leave the
            // ability running.
            if (Time::timeScale() == 0 && gc->freezeFrame == -1 && !gc->justEndedFreezeFrame &&
                c.pressedSpecialAbilityTime[i] > 0) {
                releaseSpecialAbility();
            }
        }
        // Done for inactive slots too, outside the test above, so a press lives for one frame and
        // none is left over when a slot becomes active.
        clearFlags();
        rightClickGuard();
    }

    bool active() const { return slotActive(i) && c.player[i] && c.mainGUI[i]; }
};

/// Step 2 of the frame: player 1's chat key and the pause key while chatting, whatever the locks.
void chatAndMenuKeys(PlayerControl& c) {
    if (!c.player[0]) {
        return;
    }
    const bool keyboard = c.player[0]->controllerType == "Keyboard";
    // A keyboard player uses the key from slot 0's own mapping; with a pad in slot 0 the shared
    // "Chat" action is read instead.
    if (keyboard ? c.mappedPlayer[0]->buttonDown(c.chatStr[0]) : Input::buttonDown("Chat")) {
        c.pressedChat[0] = true;
    }
    if (chatting() && Input::buttonDown("Menu")) {
        c.pressedMenu[0] = true;
    }
}

// Several devices can ask in one frame, so this looks at the current state each time. A menu
// already showing is left alone, and justClosedMainMenu keeps the press that closed it from
// opening it again.
void openMenuIfAllowed() {
    const Ref<InvInterface> inventory = gc->playerAgent->mainGUI->invInterface;
    if (!(inventory && inventory->justClosedMainMenu) && !pauseMenuShowing()) {
        gc->mainGUI->ShowMainMenu();
    }
}

void levelFinished(PlayerControl& c) {
    const LoadLevel& level = *gc->loadLevel;
    // The first pass does not run once the level is finished, so the menu buttons are read
    // directly here, and not at all when the game is already leaving the level.
    if (!level.switchingLevel && !level.restartingGame && !level.quittingToMainMenu) {
        if (Input::buttonDown("Menu")) {
            openMenuIfAllowed();
        }
        for (int i = 0; i < PlayerControl::kPlayers; ++i) {
            if (c.mappedPlayer[i] && c.mappedPlayer[i]->buttonDown(c.menuJStr[i])) {
                openMenuIfAllowed();
            }
        }
    }
    MainGUI& shared = *gc->mainGUI;
    // onMenu still set with no menu showing means it was closed but the flag was not taken back.
    // closingMenu keeps the routine from being started a second time while it runs.
    if ((!gc->multiplayerMode || !shared.justOpenedClosedMenuMult) && !pauseMenuShowing() && onMenu() &&
        !shared.closingMenu) {
        shared.start(shared.ClosingMenu(), "ClosingMenu");
    }
}

}  // namespace

bool slotActive(int i) {
    return i == 0 || (i == 1 && (gc->coopMode || gc->fourPlayerMode)) || ((i == 2 || i == 3) && gc->fourPlayerMode);
}

bool characterCreationField(Ref<Node> selected) {
    const Ref<CharacterCreation> creation = gc->mainGUI->characterCreationScript;
    // With nothing selected the answer is no, without comparing against fields that may themselves
    // be absent.
    if (!selected || !creation) {
        return false;
    }
    const auto isField = [&](Ref<InputField> field) { return field && field->node() == selected; };
    return isField(creation->characterNameField) || isField(creation->descriptionField);
}

// Reading and acting are separate loops, so all slots have their flags before the first one acts.
// The second loop runs even when input is locked or the level is finished, since the death-screen
// presses, the hold timers and the clearing of flags depend on it.
void PlayerControl::onUpdate() {
    if (gc->levelTransitioning || players == 0) {
        return;
    }
    chatAndMenuKeys(*this);
    if (!cantPressButtons && !gc->finishedLevel) {
        // The shared "Menu" action goes to slot 0. Pads set their own slot's flag in
        // readMovement(), so pauseMenu() knows which player asked.
        if (Input::buttonDown("Menu")) {
            pressedMenu[0] = true;
        }
        if (Input::anyKeyDown()) {
            timeUntilTimeout = 0;
        }
        if (Input::keyDown(Key::R)) {
            pressedR = true;
        }
        if (gc->debugControls) {
            developerLevelJump();
        }
        if (gc->demoMode) {
            demoKeys();
        }
        for (int i = 0; i < kPlayers; ++i) {
            if (slotActive(i) && player[i] && mappedPlayer[i]) {
                Slot{*this, i}.firstPass();
            }
        }
        // Comes after all slots have had their demoIdleReset(), so activity by any of them in this
        // frame is taken into account.
        if (gc->demoMode) {
            demoIdleTimeout(*this);
        }
    }
    if (gc->finishedLevel) {
        levelFinished(*this);
    }
    for (int i = 0; i < kPlayers; ++i) {
        // A slot that fails ends the handler for this frame: the warning names it and no later
        // slot gets its second pass.
        const bool ok = guarded("Error in PlayerControl: ", node(), [&] { Slot{*this, i}.secondPass(); });
        if (!ok) {
            logWarning("PlayerControl: slot {} stopped this frame", i);
            return;
        }
    }
}

}  // namespace gorvanth
