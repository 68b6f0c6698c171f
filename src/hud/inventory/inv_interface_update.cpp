// Between clicks: the item carried on the cursor and its return, drop or throw, the right-click cancel, the flags that
// make the slots redraw, and the after-frame step that keeps texts and selection frames in place.
#include <algorithm>

#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/world_space_gui.h"
#include "input/interface_target.h"
#include "input/player_control.h"
#include "input/target_image.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/load_level.h"
#include "menus/characters/character_select.h"
#include "text/name_db.h"
#include "world/objects/object_real.h"

namespace gorvanth {
namespace {

constexpr float kSlowMotion = 0.2f;
constexpr float kCursorTextDepth = 15;
constexpr float kCursorTextOffset = 25;
constexpr float kDraggedItemDepth = -1;
constexpr int kCursorTextSortingOrder = 7;
constexpr float kTransparentAlpha = 0.1f;
/// How far a player may walk from the follower or object that waits for a target.
constexpr float kOrderRange = 8;

bool sheetOpen(int number) {
    const Ref<MainGUI> gui = gc->mainGUIOf(number);
    return gui && gui->openedQuestSheet;
}

/// A quest sheet open on any local player's screen.
bool anyQuestSheetOpen() {
    if (sheetOpen(1)) {
        return true;
    }
    if (gc->localCoop() && sheetOpen(2)) {
        return true;
    }
    return gc->fourPlayerMode && (sheetOpen(3) || sheetOpen(4));
}

/// Another local player's quest sheet, opened by that player, which moves everybody's cursor onto the big map.
bool otherPlayersSheetOpen() {
    const auto openedByOwner = [](int number) {
        const Ref<MainGUI> gui = gc->mainGUIOf(number);
        return gui && gui->openedQuestSheet && gui->questSheetScript &&
               gui->questSheetScript->openedByPlayer == gui->agent;
    };
    return (gc->localCoop() && openedByOwner(2)) || (gc->fourPlayerMode && (openedByOwner(3) || openedByOwner(4)));
}

bool mayRunSlowly() {
    return !gc->coopMode && !gc->fourPlayerMode && !gc->multiplayerMode && gc->sessionDataBig->slowMotionMenus;
}

void setCanvas(Ref<Canvas> canvas, bool enabled) {
    if (canvas) {
        canvas->setEnabled(enabled);
    }
}

void setAnimator(Ref<Animator> animator, bool enabled) {
    if (animator) {
        animator->setEnabled(enabled);
    }
}

/// A tooltip that has nothing to say draws no empty frame while it waits to slide in. `shown` is how far it is open.
void hideWhenEmpty(Ref<Node> tooltip, Ref<Label> title, Ref<Label> description, float shown = 1) {
    if (!tooltip) {
        return;
    }
    const bool empty = (!title || title->text.empty()) && (!description || description->text.empty());
    tooltip->getOrAdd<CanvasGroup>()->alpha = empty ? 0.0F : shown;
}

}  // namespace

void InvInterface::onUpdate() {
    if (gc->gameEventsStarted && isRealAwake && !keyboardPlayer()) {
        FollowOwnSlotsWithTooltip();
        TooltipUpdate();
    }
}

void InvInterface::onLateUpdate() {
    if (!gc->gameEventsStarted || !isRealAwake) {
        return;
    }
    if (keyboardPlayer()) {
        TooltipUpdate();
    }
    UpdateInvInterface();
    if (!Slots.empty()) {
        Slots[0]->ResetSortedItems();
    }
    hideWhenEmpty(tooltip, tooltipText0[0], tooltipText1[0]);
    // On the phone the container's tooltip shares the bag's box with the bag's own, and fades as it gives way to it.
    hideWhenEmpty(tooltipWorldSpace, tooltipText0[1], tooltipText1[1], gc->phoneVersion ? 1 - _tip_switch_value : 1);
    // The bag's hint lines stand in that box, behind the bag's tooltip; the container's, drawn with the world, would
    // let them show through, so they give way to it as it comes. Their buttons' pictures stand just left of the box
    // and would poke out of it, so the lines give way to the bag's own tooltip too.
    if (gc->phoneVersion && instructionText && tooltipWorldSpace && mainGUI && mainGUI->agent == gc->playerAgent) {
        const float covered = std::max(tooltipWorldSpace->getOrAdd<CanvasGroup>()->alpha,
                                       tooltip ? tooltip->getOrAdd<CanvasGroup>()->alpha : 0.0F);
        instructionText->getOrAdd<CanvasGroup>()->alpha = 1 - covered;
    }
}

void InvInterface::DirtySlots() {
    if (!slotsDirty) {
        start(DirtySlotsTask());
    }
}

Routine InvInterface::DirtySlotsTask() {
    slotsDirty = true;
    co_await nextFrame();
    slotsDirty = false;
}

void InvInterface::DirtySlotsMoreTime() {
    start(DirtySlotsMoreTimeTask());
}

Routine InvInterface::DirtySlotsMoreTimeTask() {
    slotsDirty = true;
    co_await nextFrame();
    slotsDirty = true;
    co_await nextFrame();
    slotsDirty = false;
}

bool InvInterface::onPlayer2QuestSheet() const {
    return gc->mainGUI2 && gc->mainGUI2->openedQuestSheet && gc->mainGUI2->questSheetScript &&
           gc->mainGUI2->questSheetScript->openedByPlayer != gc->playerAgent;
}

void InvInterface::AddItem(int id) {
    const Shared<InvItem> found =
        database->InvItemList.find([id](const Shared<InvItem>& held) { return held && held->invItemID == id; });
    if (!found) {
        return;
    }
    for (int i = 0; i < Items.size(); ++i) {
        if (!Items[i] || Items[i]->invItemName.empty()) {
            Items[i] = found;
            return;
        }
    }
}

void InvInterface::ShowDraggedItem(Shared<InvItem> item) {
    if (!database->HasItem(item->invItemName)) {
        return;
    }
    draggedItem->setActive(true);
    invBackground->setActive(true);
    draggedItemImage->sprite = keyboardPlayer() ? item->itemIcon : gc->gameResources->gamepadCursors[0];
    draggedInvItem = item;
    if (worldSpaceGUI && worldSpaceGUI->openedObjectButtons) {
        const InteractionHelper& helper = *mainGUI->agent->interactionHelper;
        if (helper.interactionObjectReal) {
            helper.interactionObjectReal->StopInteraction();
        } else if (helper.interactionAgent) {
            helper.interactionAgent->StopInteraction();
        }
    }
    if (mayRunSlowly()) {
        gc->mainTimeScale = kSlowMotion;
    }
}

void InvInterface::HideDraggedItem() {
    draggedItem->setActive(false);
    invBackground->setActive(false);
    draggedInvItem = {};
    ShowCursorText("");
    if (mainGUI->CanSpeedUp()) {
        gc->mainTimeScale = gc->selectedTimeScale;
    }
}

void InvInterface::PutDraggedItemBack() {
    if (!keyboardPlayer()) {
        HideDraggedItem();
        return;
    }
    if (draggedInvItem && !database->AddItemAtEmptySlot(draggedInvItem, false, true)) {
        database->DropItem(draggedInvItem, {.actionsAfterDrop = false, .specialCaseDrop = true});
    }
    HideDraggedItem();
    justPressedAttackOnInterface = true;
    HideCursorText();
}

void InvInterface::ThrowDraggedItem() {
    if (!gc->playerControl->mouseButtonDown(0) || !keyboardPlayer() || !draggedInvItem) {
        return;
    }
    DropDraggedItem();
}

void InvInterface::DropDraggedItem() {
    const std::string name = draggedInvItem->invItemName;
    const List<std::string> contents = draggedInvItem->contents;
    const int carried = draggedInvItem->invItemCount;
    gc->audioHandler->preventPlaying.add("SelectItem");
    gc->audioHandler->preventPlaying.add("TakeMoney");
    PutDraggedItemBack();
    const Shared<InvItem> found = contents.empty() ? database->FindItem(name) : database->FindItem(name, contents);
    // A unit lifted off a stack joins the stack again when it is put back: only what was carried goes to the floor.
    if (found && found->invItemCount > carried) {
        database->DropItemAmount(found, carried);
    } else if (found) {
        database->DropItem(found);
    }
    HideCursorText();
    HideDraggedItem();
    justThrewItem = true;
}

void InvInterface::SetDraggedItemPos() {
    for (const Ref<InvSlot> slot : Slots) {
        if (slot && slot->overSlot) {
            draggedItem->setPosition(slot->node()->position());
            return;
        }
    }
}

void InvInterface::HideThrownItem() {
    thrownItem = {};
    if (mainGUI->CanSpeedUp()) {
        gc->mainTimeScale = gc->selectedTimeScale;
    }
}

bool InvInterface::RightClickInvInterface() {
    if (Time::timeScale() == 0 || anyQuestSheetOpen()) {
        return false;
    }
    const bool rightDown = gc->playerControl->mouseButtonDown(1) && keyboardPlayer();
    bool used = false;
    if (rightDown && draggedItem->activeSelf()) {
        if (draggedInvItem) {
            draggedInvItem->autoSortToolbarSlot = -1;
        }
        PutDraggedItemBack();
        used = true;
    } else if (rightDown && mainGUI->showingTarget) {
        gc->audioHandler->Play(mainGUI->agent, "BeginCombine");
        HideTarget();
        used = true;
    }
    if (used) {
        preventRightClicks = true;
    }
    return used;
}

void InvInterface::OnSelectionBox(std::string_view slotType, Vec3 pos, float slotScale) {
    if (selectionBoxMainTr) {
        // Character select draws its grid smaller than the toolbar, and there the box hugs the one cell it is on, so
        // that the boxes of four players on neighbouring cells stay apart, even as they pulse.
        if (const Ref<RectNode> frame = selectionBoxMainTr->get<RectNode>()) {
            frame->setSize(slotType == "CharacterSelect" ? (kSelectionBoxSize - Vec2(10, 10)) * slotScale
                                                         : kSelectionBoxSize);
        }
        // The box is made to frame a toolbar slot. The backpack's and the use-on panel's slots are drawn at that same
        // size, and neither grows with the touch controls' scale, so the box frames them at its own size too; a
        // backpack drawn smaller, where four share the screen, has smaller slots to frame.
        const float scale = slotType == "Player" ? mainGUI->inventoryRestScale : 1.0F;
        selectionBoxMainTr->setLocalScale({scale, scale, scale});
    }
    if (mainGUI->noInterfaceControl) {
        onSelectionBoxMain = false;
        onSelectionBoxWorldSpace = false;
        return;
    }
    if (gc->localCoop() || oneOf(slotType, {"Player", "Toolbar", "QuestItem", "CharacterSelect", "UseOn"})) {
        onSelectionBoxMain = true;
        // The pointer shows where a keyboard player points, and the box stays on the character shown; the keys'
        // cursor is shown by the box, as a pad's is.
        const bool boxStaysOnShown =
            slotType == "CharacterSelect" && keyboardPlayer() && !mainGUI->keysSteerCharacterSelect;
        if (!boxStaysOnShown && selectionBoxMainTr) {
            selectionBoxMainTr->setPosition(pos);
        }
    } else {
        onSelectionBoxWorldSpace = true;
        if (selectionBoxWorldSpaceTr) {
            selectionBoxWorldSpaceTr->setPosition(pos);
        }
    }
}

namespace {

/// Where the cursor texts stand this frame: the mouse, the big map's cursor or the aim target on screen.
void findAnchor(InvInterface& screen, bool otherSheet) {
    const Agent& player = *screen.mainGUI->agent;
    const bool keyboard = player.controllerType == "Keyboard";
    if ((keyboard || gc->phoneVersion) && !otherSheet) {
        const Vec2 mouse = InvInterface::pointerPosition();
        screen.mousePosition = {mouse.x, mouse.y, 0};
        return;
    }
    if (anyQuestSheetOpen() && screen.interfaceTarget) {
        screen.mousePosition = screen.interfaceTarget->node()->position();
        return;
    }
    guarded("Error finding the aim target on screen: ", screen.node(), [&] {
        const Ref<Camera> camera = player.agentCamera ? player.agentCamera->actualCamera : Camera::main();
        const Vec3 aim = player.targetImage->node()->position();
        const Vec2 point = camera->worldToScreen({aim.x, aim.y});
        screen.mousePosition = {point.x, point.y, 0};
    });
}

void placeCursorTexts(InvInterface& screen) {
    const bool otherSheet = otherPlayersSheetOpen();
    const bool shown = screen.cursorTextCanvas && screen.cursorTextCanvas->enabled();
    if (!otherSheet && !shown && !screen.mainGUI->showingTarget) {
        return;
    }
    findAnchor(screen, otherSheet);
    const float screenWidth = static_cast<float>(Screen::width());
    const float width = screen.cursorTextRect ? screen.cursorTextRect->width() : 0;
    float x = screen.mousePosition.x;
    if (width / 3200 + screen.mousePosition.x / screenWidth > 1 && screen.cursorTextActivatedOnce) {
        x = screenWidth - 0.5f * width * (screenWidth / 1920) - 20;
    } else if (screen.mainGUI->agent->controllerType == "Keyboard") {
        x += kCursorTextOffset;
    }
    screen.cursorTextActivatedOnce = true;
    if (!gc->phoneVersion) {
        screen.cursorTextHolder->setPosition({x, screen.mousePosition.y, kCursorTextDepth});
    }
    if (screen.cursorTextHolderCanvas) {
        screen.cursorTextHolderCanvas->sortingOrder = kCursorTextSortingOrder;
    }
}

void labelTakeAll(InvInterface& screen) {
    screen.justOpenedChest = false;
    WorldSpaceGUI* world = screen.worldSpaceGUI ? &*screen.worldSpaceGUI : nullptr;
    if (!world || !world->openedChest || !screen.chestDatabase) {
        return;
    }
    const bool allEmpty = !screen.chestDatabase->InvItemList.any(
        [](const Shared<InvItem>& held) { return held && !held->invItemName.empty(); });
    std::string text = gc->nameDB->GetName(allEmpty ? "Close" : "TakeAll", "Interface");
    if (screen.mainGUI->agent->controllerType == "Keyboard") {
        text += " <color=yellow>(E)</color>";
    }
    if (world->takeAllButton) {
        if (const Ref<Label> label = world->takeAllButton->node()->getInChildren<Label>(engine::Inactive::Include)) {
            label->text = text;
        }
    }
    world->takeAllClose = allEmpty;
}

/// The frame around the pad selection shows only while a slot asks for it and nothing covers the screen.
void showMainSelectionBox(InvInterface& screen) {
    const MainGUI& gui = *screen.mainGUI;
    const MainGUI& first = *gc->mainGUI;
    const bool charSelectShown = first.characterSelectScript && first.characterSelectScript->canvas &&
                                 first.characterSelectScript->canvas->enabled();
    const bool gameOver = first.questNotification && first.questNotification->gameIsOver;
    const bool homeBaseAllows = gameOver ? charSelectShown : (gc->levelType != "HomeBase" || charSelectShown);
    const bool padCarrying = gui.agent->controllerType != "Keyboard" && screen.draggedInvItem;
    const bool shows = gc->loadCompleteEarly && screen.onSelectionBoxMain && gui.interfaceAnimsPlaying < 1 &&
                       !padCarrying && homeBaseAllows && !gc->loadLevel->restartingGame &&
                       !first.openedCharacterCreation;
    setCanvas(screen.selectionBoxMainCanvas, shows);
    setAnimator(screen.selectionBoxMainAnimator, shows);
    if (!shows && gc->phoneVersion && first.openedCharacterSelect) {
        screen.mainGUI->interfaceAnimsPlaying = 0;
    }
}

void showWorldSelectionBox(InvInterface& screen) {
    const bool shows = screen.onSelectionBoxWorldSpace && screen.mainGUI->interfaceAnimsPlaying < 1;
    setCanvas(screen.selectionBoxWorldSpaceCanvas, shows);
    setAnimator(screen.selectionBoxWorldSpaceAnimator, shows);
    if (shows && screen.selectionBoxWorldSpaceAnimator &&
        !screen.selectionBoxWorldSpaceAnimator->isInState("SelectionBoxP1")) {
        screen.selectionBoxWorldSpaceAnimator->play("SelectionBoxP1", 0);
    }
}

bool panelAnimating(int number) {
    const Ref<MainGUI> gui = gc->mainGUIOf(number);
    return gui && gui->interfaceAnimsPlaying > 0;
}

void hideBoxesOnSplitScreen(InvInterface& screen) {
    const bool animating =
        (gc->coopMode && (panelAnimating(1) || panelAnimating(2))) ||
        (gc->fourPlayerMode && (panelAnimating(1) || panelAnimating(2) || panelAnimating(3) || panelAnimating(4)));
    const Ref<QuestSheet> sheet = screen.mainGUI->questSheetScript;
    const bool sheetShown = sheet && sheet->canvas && sheet->canvas->enabled();
    const Ref<CharacterSelect> select = gc->mainGUI->characterSelectScript;
    const bool selectShown = select && select->canvas && select->canvas->enabled();
    if (animating && (sheetShown || selectShown)) {
        setCanvas(screen.selectionBoxMainCanvas, false);
        setAnimator(screen.selectionBoxMainAnimator, false);
        setCanvas(screen.selectionBoxWorldSpaceCanvas, false);
        setAnimator(screen.selectionBoxWorldSpaceAnimator, false);
    }
}

/// The end of a drag with the mouse: once the pointer has left the slot whose press lifted the item, letting go
/// puts the item into the slot under the pointer, or drops it at the player's feet outside every slot.
void finishMouseDrag(InvInterface& screen) {
    const Ref<InvSlot> origin = screen.pressedSlot;
    if (!origin) {
        return;
    }
    if (!screen.draggedInvItem) {
        screen.pressedSlot = {};
        return;
    }
    const Ref<InvSlot> under = screen.Slots.find([](const Ref<InvSlot>& slot) { return slot && slot->overSlot; });
    if (under != origin) {
        screen.movedOffPressedSlot = true;
    }
    if (!gc->playerControl->mouseButtonUp(0)) {
        return;
    }
    screen.pressedSlot = {};
    if (!screen.movedOffPressedSlot) {
        return;
    }
    if (under) {
        under->ReleaseDraggedItem();
    } else {
        screen.DropDraggedItem();
    }
}

}  // namespace

void InvInterface::UpdateInvInterface() {
    const Agent& player = *mainGUI->agent;
    const bool keyboard = player.controllerType == "Keyboard";
    if (draggedItem && draggedItem->activeSelf()) {
        if (keyboard) {
            const Vec2 mouse = InvInterface::pointerPosition();
            mousePosition = {mouse.x, mouse.y, 0};
            draggedItem->setPosition({mouse.x, mouse.y, kDraggedItemDepth});
        } else {
            SetDraggedItemPos();
        }
        invBackground->setActive(!(worldSpaceGUI && worldSpaceGUI->overInterface));
    }
    if (cursorTextCanvas3 && cursorTextCanvas3->enabled()) {
        setCanvas(cursorTextBackgroundCanvas2, true);
        const Ref<Label> text = cursorText3->get<Label>();
        const float width = text ? text->preferredWidth() : cursorTextRect3->width();
        cursorTextBackground2->setLocalPosition({cursorText3->localPosition().x - 25, 48, 0});
        cursorTextBackgroundRect2->setSize({width * 0.5f + 50, 40.5f});
    }
    placeCursorTexts(*this);
    labelTakeAll(*this);
    if (transparentInventory) {
        canvasGroup->alpha = kTransparentAlpha;
        if (mainGUI->openedItemButtons) {
            HideItemButtons();
        }
    }
    if (const Ref<PlayfieldObject> ordered = mainGUI->targetObject) {
        if (oneOf(ordered->playfieldObjectType, {"ObjectReal", "Agent"})) {
            const Vec3 a = player.node()->position();
            const Vec3 b = ordered->node()->position();
            if (distance(Vec2(a.x, a.y), Vec2(b.x, b.y)) > kOrderRange) {
                HideTarget();
            }
        }
    }
    if (keyboard) {
        const Ref<Camera> camera = player.agentCamera ? player.agentCamera->actualCamera : Camera::main();
        if (camera) {
            TargetAnywhere(camera->screenToWorld(InvInterface::pointerPosition()),
                           gc->playerControl->mouseButtonDown(0));
        }
    } else {
        SetDraggedItemPos();
    }
    showMainSelectionBox(*this);
    showWorldSelectionBox(*this);
    hideBoxesOnSplitScreen(*this);
    if (keyboard) {
        finishMouseDrag(*this);
    }
    if (draggedInvItem) {
        if (Slots.any([](const Ref<InvSlot>& slot) { return slot && slot->overSlot; })) {
            HideCursorText();
        } else {
            ShowCursorText(gc->nameDB->GetName("Drop", "Interface"));
            if (!gc->phoneVersion) {
                cursorTextHolder->setPosition({mousePosition.x + kCursorTextOffset, mousePosition.y, kCursorTextDepth});
            }
            if (gc->playerControl->mouseButtonDown(0)) {
                ThrowDraggedItem();
            }
        }
    }
    if (!mainGUI->openedCharacterSelect) {
        setCanvas(selectionBoxCharSelectCanvas, false);
        setAnimator(selectionBoxCharSelectAnimator, false);
    }
    onSelectionBoxMain = false;
    onSelectionBoxWorldSpace = false;
    justClosedMainMenu = false;
}

Routine InvInterface::InventoryCoroutine() {
    const Ref<Agent> player = mainGUI->agent;
    while (mainGUI->openedInventory) {
        PlayerControl& control = *gc->playerControl;
        const int index = player->isPlayer - 1;
        const bool quests = control.pressButtonDown(control.questsStr[index], player);
        const bool stats = control.pressButtonDown(control.statsStr[index], player);
        const bool pressed = InvInterface::menuButtonDown() ||
                             control.pressButtonDown(control.menuJStr[index], player) || quests ||
                             control.pressButtonDown(control.inventoryStr[index], player) || stats;
        if (pressed && Time::timeScale() == 0) {
            mainGUI->HideInventory();
            if (quests) {
                mainGUI->ShowQuestSheet({});
            } else if (stats) {
                mainGUI->ShowCharacterSheet();
            }
        }
        co_await nextFrame();
    }
}

}  // namespace gorvanth
