// What the touch layer shows from frame to frame: the left controls give way to any interface, the right ones to a
// full-screen one, the home base has its own areas, the whole layer fades in and out, and the death controls come up
// after a loss.
#include <algorithm>

#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/widgets/minimap.h"
#include "hud/world_space_gui.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_joystick_controller.h"
#include "input/touch/touch_controls.h"
#include "input/touch/ui_setting_panel_window.h"
#include "menus/menu_gui.h"
#include "menus/widgets/mono_trigger.h"
#include "menus/widgets/yes_no_popup_one_btn.h"
#include "platform/quornel_qelv_sdk.h"
#include "save/archives_manage.h"
#include "social/core_entry.h"
#include "social/im_component.h"
#include "social/ui_component.h"
#include "social/ui_entry_window.h"
#include "text/fixed_texts.h"
#include "world/objects/furniture/curtains.h"

namespace gorvanth {
namespace {

constexpr float kShowDelay = 0.05f;
constexpr float kFadeSpeed = 4;  ///< a whole fade takes a quarter second of real time
constexpr float kDiedShowDelay = 0.3f;
constexpr float kDeadButtonsLock = 0.8f;
constexpr float kDeadButtonsFadeSpeed = 2.5f;
constexpr Vec2 kHomeAlone{0, 45};
constexpr Vec2 kHomeBeside{-72, 45};
constexpr Vec2 kRoleBeside{72, 45};
// While player 4 plays, player 1's right-hand controls shrink toward a point on the right edge, so that they keep
// clear of player 4's panel below them and of player 2's panel and effects above them.
constexpr float kFourSeatControlScale = 0.8f;
/// Where they shrink toward, as shares of the touch area: its right edge, a little above its middle.
constexpr Vec2 kFourSeatControlPivot{1, 0.72f};
// While three play, the small map takes the empty fourth seat's corner, under the aim stick: the controls shrink
// further and higher, so that the stick and the buttons stand above the map and below player 2's effects.
constexpr float kThreeSeatControlScale = 0.7f;
constexpr Vec2 kThreeSeatControlPivot{1, 0.82f};
// Split four ways, the map fills most of that corner at double size: the controls shrink into the band between it
// and player 2's panel and effects.
constexpr float kThreeSeatSplitControlScale = 0.44f;
constexpr Vec2 kThreeSeatSplitControlPivot{1, 0.835f};

void setAllActive(const List<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        setActiveIfPresent(node, active);
    }
}

bool stickTouched(const Ref<MobileJoystickController>& stick) {
    return stick && stick->IsTouching();
}

void closeFriendsEntry() {
    if (CoreEntry::UI && CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow)) {
        CoreEntry::UI->CloseWindow(UIWindowId::UIEntryWindow);
    }
}

/// The friends button, which the home base and the other levels place apart.
void placeFriendsButton(const MobileControllerManager& touch) {
    const bool editorShowing = touch.UISettingPannel && touch.UISettingPannel->node()->activeInHierarchy();
    if (!touch.mapGameObject || !touch.mapGameObject->activeInHierarchy() || editorShowing) {
        closeFriendsEntry();
        return;
    }
    if (!CoreEntry::UI || !CoreEntry::IM || !CoreEntry::IM->isFinishLoad) {
        return;
    }
    const bool visible = CoreEntry::UI->GetWindowVisible(UIWindowId::UIEntryWindow);
    const bool homeBase = gc->levelType == "HomeBase";
    if (visible && !(QuornelQELVSDK::CloseFriendButtonOnGame && !homeBase)) {
        return;
    }
    if (!homeBase && QuornelQELVSDK::CloseFriendButtonOnGame) {
        closeFriendsEntry();
        return;
    }
    CoreEntry::UI->OpenWindow(UIWindowId::UIEntryWindow);
    // The first place is an ordinary level's, the second the home base's.
    const int place = homeBase ? 1 : 0;
    const Ref<UIEntryWindow> window = CoreEntry::UI->GetWindow(UIWindowId::UIEntryWindow).as<UIEntryWindow>();
    if (window && window->Position && place < touch.friendUIRect.size() && touch.friendUIRect[place]) {
        window->Position->setAnchoredPosition(touch.friendUIRect[place]->anchoredPosition());
    }
}

Routine delayDisplayLeftUI(Ref<MobileControllerManager> touch, float time) {
    co_await seconds(time);
    if (touch && !touch->_main_gui_interface && touch->_ui_left_area) {
        touch->_ui_left_area->setActive(true);
    }
}

Routine delayDisplayFullScreenUI(Ref<MobileControllerManager> touch, float time) {
    co_await seconds(time);
    if (!touch || touch->_main_fullscreen_interface) {
        co_return;
    }
    setActiveIfPresent(touch->_ui_right_area, true);
    setAllActive(touch->_ui_menu_areas, true);
    touch->ShowSkillStick(touch->SpecialAbilityNeedAim());
}

Routine fadeTotal(Ref<MobileControllerManager> touch, bool value) {
    const float t0 = Time::realTime();
    const float a0 = touch->totalAlpha;
    const float a1 = value ? 1.0f : 0.0f;
    while (touch && touch->totalDistlay == value) {
        const float t = (Time::realTime() - t0) * kFadeSpeed;
        touch->totalAlpha = lerp(a0, a1, clamp(t, 0.0f, 1.0f));
        if (touch->totalFader) {
            touch->totalFader->alpha = touch->totalAlpha;
        }
        if (touch->totalBlockerFader) {
            touch->totalBlockerFader->alpha = 1 - touch->totalAlpha;
        }
        if (t > 1) {
            co_return;
        }
        co_await nextFrame();
    }
}

Routine delaySetTotalDisplay(Ref<MobileControllerManager> touch, bool value, float delay) {
    const float deadLine = Time::realTime() + delay;
    while (deadLine > Time::realTime()) {
        co_await nextFrame();
    }
    if (touch) {
        touch->SetTotalDisplay(value);
    }
}

Routine showDiedDelay(Ref<MobileControllerManager> touch) {
    co_await seconds(kDiedShowDelay);
    if (touch) {
        setActiveIfPresent(touch->_ui_died_area, true);
    }
}

Routine hideDiedDelay(Ref<MobileControllerManager> touch) {
    co_await nextFrame();
    if (touch) {
        setActiveIfPresent(touch->_ui_died_area, false);
    }
}

Routine hideForCharDelay(Ref<MobileControllerManager> touch) {
    co_await nextFrame();
    if (!touch) {
        co_return;
    }
    setActiveIfPresent(touch->_ui_died_area, false);
    bool canReopen = false;
    while (touch && touch->_main_gui && touch->_main_gui->openedCharacterSelect) {
        canReopen = true;
        if (touch->_is_loading) {
            co_return;
        }
        co_await nextFrame();
    }
    if (touch) {
        setActiveIfPresent(touch->_ui_died_area, canReopen);
    }
}

Routine unlockDeadButtonsDelay(Ref<CanvasGroup> deadGroup, List<Ref<TouchButton>> buttons) {
    co_await seconds(kDeadButtonsLock);
    for (const Ref<TouchButton>& button : buttons) {
        if (button) {
            button->interactable = true;
        }
    }
    float t = 0;
    while (deadGroup) {
        if (t >= 1) {
            co_return;
        }
        t += kDeadButtonsFadeSpeed * Time::unscaledDeltaTime();
        deadGroup->alpha = std::min(t, 1.0f);
        co_await nextFrame();
    }
}

}  // namespace

/// The conditions of one frame, from which the areas are switched.
struct MobileControllerManager::Screens {
    bool cameraAway = false;
    bool panelOpen = false;
    bool bigPanel = false;
};

namespace {

MobileControllerManager::Screens screensNow(const MobileControllerManager& touch) {
    const MainGUI& gui = *touch._main_gui;
    MobileControllerManager::Screens screens;
    screens.cameraAway = gc->cameraScript && gc->cameraScript->playerAgent != gc->playerAgent;
    const Ref<WorldSpaceGUI> world = gc->worldSpaceGUI;
    screens.panelOpen = (world && (world->openedObjectButtons || world->openedChest || world->openedNPCChest)) ||
                        gui.openedScrollingMenu || gui.openedScrollingMenuPersonal;
    screens.bigPanel = gui.openedStatsScreen || gui.openedCharacterSheet || gui.openedBigImage;
    return screens;
}

bool gameOver(const MainGUI& gui) {
    return gui.questNotification && gui.questNotification->gameIsOver;
}

/// The missions sheet is one for all the local players and stops the game. Whoever opens it, it is the touch player's
/// sheet that lies over the screen, and the controls give way to it as they do when the touch player opens it.
bool questSheetOpen(const MainGUI& gui) {
    if (gui.openedQuestSheet) {
        return true;
    }
    for (int number = 2; number <= gc->localPlayerSlots(); ++number) {
        const Ref<MainGUI> other = gc->mainGUIOf(number);
        if (other && other->openedQuestSheet) {
            return true;
        }
    }
    return false;
}

/// The flag starts closed, so it counts only where there are curtains to close: on the main GUI's overlay, the one
/// place they live. Asked every frame, so the scene is not searched for them.
bool curtainsClosed(const MainGUI& gui) {
    return Curtains::CurtainsClosed && gui.curtains && gui.curtains->activeInHierarchy() &&
           gui.curtains->get<Curtains>();
}

/// The menu is up, or the cloud-archive panel stands in its place: the panel hides the menu while it is open over
/// it, and the title it stands on has no play behind it whose controls could show.
bool onMenu() {
    const Ref<ArchivesManage> archives = ArchivesManage::Instance();
    const bool archivesForTheMenu = ArchivesManage::isOpen() && archives->mainMenuWasOpened;
    return (gc->menuGUI && gc->menuGUI->onMenu) || archivesForTheMenu;
}

/// A window stands over play that is no panel of the game's own: one of friends and chat (not the friends button
/// itself, nor a passing toast or tip), a notice with one button, or the cloud archives over the home base. A finger
/// held still on the move stick as one opened would walk the player on under it, or once it had gone.
bool windowOverPlay() {
    static constexpr UIWindowId kFriendsWindows[] = {
        UIWindowId::UIConfirmWindow,
        UIWindowId::UIRenameWindow,
        UIWindowId::UIChatWindow,
        UIWindowId::UIFriendListWindow,
        UIWindowId::UIFriendRequestWindow,
        UIWindowId::UIFriendAddWindow,
        UIWindowId::UIFriendAddUserByInputWindow,
        UIWindowId::UISelectAvatarWindow,
        UIWindowId::UIAcceptInviteWindow,
    };
    const bool friends = CoreEntry::UI && std::ranges::any_of(kFriendsWindows, [](UIWindowId id) {
                             return CoreEntry::UI->GetWindowVisible(id);
                         });
    return friends || YesNoPopupOneBtn::showing() || ArchivesManage::isOpen();
}

/// Player 1's right-hand controls share the right side of the screen with the panels of players 2 and 4, or with
/// the small map where player 4's panel would be.
void keepClearOfTheRightSeats(const MobileControllerManager& touch) {
    const Ref<RectNode> right = touch._ui_right_area ? touch._ui_right_area->get<RectNode>() : Ref<RectNode>();
    if (!right) {
        return;
    }
    const bool threeSeats = gc->fourPlayerMode && gc->sessionDataBig && gc->sessionDataBig->threePlayer;
    const bool mapInTheFourthSeat = threeSeats && gc->minimap && gc->minimap->node()->activeInHierarchy();
    float scale = 1;
    Vec2 pivot{0.5f, 0.5f};
    if (gc->fourPlayerMode && !threeSeats) {
        scale = kFourSeatControlScale;
        pivot = kFourSeatControlPivot;
    } else if (mapInTheFourthSeat && gc->splitScreenModeFourPlayer == "Split") {
        scale = kThreeSeatSplitControlScale;
        pivot = kThreeSeatSplitControlPivot;
    } else if (mapInTheFourthSeat) {
        scale = kThreeSeatControlScale;
        pivot = kThreeSeatControlPivot;
    }
    // Scaled about its middle, then moved: the same as scaled about the pivot.
    const Vec2 shift = (pivot - Vec2(0.5f, 0.5f)) * right->size() * (1 - scale);
    if (right->node()->localScale().x != scale || right->offsetMin() != shift) {
        right->node()->setLocalScale({scale, scale, 1});
        right->setOffsets(shift, shift);
    }
}

}  // namespace

// The per-frame pass

void MobileControllerManager::onUpdate() {
    if (!_main_gui && gc && gc->mainGUI) {
        takeMainGUI(gc->mainGUI);
    }
    if (!gc || !_main_gui) {
        return;
    }
    placeFriendsButton(*this);
    keepClearOfTheRightSeats(*this);
    const bool holding = stickTouched(_right_stick_controller) || _holding_skill_stick;
    attackTimer = holding ? attackTimer + Time::deltaTime() : 0;

    const Screens screens = screensNow(*this);
    const bool hidden = screens.cameraAway || screens.panelOpen || screens.bigPanel || gc->cinematic || _is_home_base ||
                        _is_using_target;
    if (hidden != _was_poor) {
        _was_poor = hidden;
        if (_ui_switch_right_type) {
            _ui_switch_right_type->node()->setActive(!hidden);
        }
    }
    const bool minimal = !screens.panelOpen &&
                         (screens.bigPanel || _is_home_base || _is_using_target || screens.cameraAway || gc->cinematic);
    if (minimal != _was_minimum) {
        _was_minimum = minimal;
        setActiveIfPresent(_ui_switch_right_size, !minimal);
    }
    _is_loading = curtainsClosed(*_main_gui) || _pro_tip_on || _intro_text_on;
    updateInterfaceShown(screens);
    updateFullScreen();
    hideTipBehindFullScreens();
    showSmallMap();
    if (isEditing()) {
        setAllActive(_ui_gameplay_areas, false);
        closeFriendsEntry();
    }
}

/// The death controls step aside for the character select that their second button opens, and come back if it
/// closes without a new run. The select opens in the middle of a frame, after that frame's pass: the move stick steps
/// aside for it at once, as that pass would have it do a frame later, and the next pass brings it back if no interface
/// shows after all.
void MobileControllerManager::takeMainGUI(Ref<MainGUI> gui) {
    _main_gui = gui;
    const Ref<MobileControllerManager> self(this);
    gui->onShowCharacterSelect.add([self] {
        if (!self) {
            return;
        }
        self->stepAsideForInterface();
        if (self->ShowingDied()) {
            self->HideForChar();
        }
    });
}

void MobileControllerManager::stepAsideForInterface() {
    _main_gui_interface = true;
    setActiveIfPresent(_ui_left_area, false);
    ShowSkillStick(false);
}

void MobileControllerManager::updateInterfaceShown(const Screens& screens) {
    const MainGUI& gui = *_main_gui;
    const bool shown = screens.panelOpen || screens.bigPanel || gc->cinematic || gui.showingInterface ||
                       questSheetOpen(gui) || gameOver(gui) || _is_using_target || onMenu() || _is_loading ||
                       screens.cameraAway || isEditing() || windowOverPlay();
    setActiveIfPresent(_ui_cancle_button,
                       !UISettingPanelWindow::ControlModeBool || shown || isAiming || _holding_skill_stick);
    if (shown == _main_gui_interface) {
        return;
    }
    if (shown) {
        stepAsideForInterface();
        return;
    }
    _main_gui_interface = false;
    (void)start(delayDisplayLeftUI(Ref<MobileControllerManager>(this), kShowDelay), "DelayDisplayLeftUI");
    ShowSkillStick(SpecialAbilityNeedAim());
}

void MobileControllerManager::updateFullScreen() {
    const MainGUI& gui = *_main_gui;
    const bool fullScreen = questSheetOpen(gui) || gameOver(gui) || gui.openedCharacterSelect ||
                            gui.openedCharacterCreation || onMenu() || _is_loading || isEditing();
    if (fullScreen == _main_fullscreen_interface) {
        return;
    }
    _main_fullscreen_interface = fullScreen;
    if (fullScreen) {
        setActiveIfPresent(_ui_right_area, false);
        setAllActive(_ui_menu_areas, false);
    } else {
        (void)start(delayDisplayFullScreenUI(Ref<MobileControllerManager>(this), kShowDelay),
                    "DelayDisplayFullScreenUI");
    }
}

/// The first floor's tip is about the touch buttons, and comes with the floor's opening words: a screen that takes
/// the place of the buttons (the character editor, a menu, the map) takes it away too, rather than have it stand over
/// that screen.
void MobileControllerManager::hideTipBehindFullScreens() {
    if (!customButtonPanel || !customButtonPanel->activeSelf()) {
        return;
    }
    const MainGUI& gui = *_main_gui;
    if (questSheetOpen(gui) || gameOver(gui) || gui.openedCharacterSelect || gui.openedCharacterCreation || onMenu() ||
        isEditing()) {
        customButtonPanel->setActive(false);
    }
}

/// The friends button stands while the map does. On a floor that is the HUD's small map, the home base hides the HUD
/// and there the map stands while the hall's controls do. Neither stands behind a full-screen interface (the pause
/// menu among them), a loading screen or a cut scene (such as the tutorial's story on a black screen).
void MobileControllerManager::showSmallMap() {
    if (!mapGameObject) {
        return;
    }
    const bool floorMap = gc->minimap && gc->minimap->node()->activeInHierarchy();
    const bool shown = (floorMap || _is_home_base) && !_main_fullscreen_interface && !_is_loading && !gc->cinematic;
    if (mapGameObject->activeSelf() != shown) {
        mapGameObject->setActive(shown);
    }
}

// The whole layer

bool MobileControllerManager::TotalDisplay() const {
    return totalDistlay;
}

void MobileControllerManager::SetTotalDisplay(bool value) {
    totalDistlay = value;
    setActiveIfPresent(totalBlocker, !value);
    (void)start(fadeTotal(Ref<MobileControllerManager>(this), value), "TotalDisplay");
}

void MobileControllerManager::DelaySetTotalDisplay(bool value, float delay) {
    (void)start(delaySetTotalDisplay(Ref<MobileControllerManager>(this), value, delay), "DelaySetTotalDisplay");
}

void MobileControllerManager::OnLevelTypeChanged(bool isHomeBase) {
    _is_home_base = isHomeBase;
    if (isHomeBase) {
        setAllActive(_ui_hall_areas, true);
        setAllActive(_ui_gameplay_areas, false);
    } else {
        setAllActive(_ui_hall_areas, false);
        setAllActive(_ui_gameplay_areas, true);
    }
}

bool MobileControllerManager::IsHomeBase() const {
    return _is_home_base;
}

void MobileControllerManager::OnLoadingFade2() {
    onLoadingF2();
}

// The death controls

void MobileControllerManager::ShowDied() {
    (void)start(showDiedDelay(Ref<MobileControllerManager>(this)), "ShowDiedDelay");
}

void MobileControllerManager::HideDied() {
    (void)start(hideDiedDelay(Ref<MobileControllerManager>(this)), "HideDiedDelay");
}

void MobileControllerManager::HideForChar() {
    (void)start(hideForCharDelay(Ref<MobileControllerManager>(this)), "HideForCharDelay");
}

bool MobileControllerManager::ShowingDied() const {
    return _ui_died_area && _ui_died_area->activeSelf();
}

const List<Rect>& MobileControllerManager::shownControlRects() const {
    if (_shown_control_rects_frame == Time::frameCount()) {
        return _shown_control_rects;
    }
    _shown_control_rects_frame = Time::frameCount();
    _shown_control_rects.clear();
    for (const Ref<Image> face : node()->getAllInChildren<Image>()) {
        if ((face->texture || face->sprite) && face->color.a > 0 && face->enabled() &&
            Canvas::seenOnScreen(face->node())) {
            _shown_control_rects.add(face->node()->get<RectNode>()->screenRect());
        }
    }
    return _shown_control_rects;
}

void MobileControllerManager::setShowingDied(bool value) {
    setActiveIfPresent(_ui_died_area, value);
}

void MobileControllerManager::LockDeadButtons(bool reopen) {
    if (!_ui_died_area) {
        return;
    }
    const Ref<Node> home = _ui_died_area->find("Button Home");
    const Ref<Node> role = _ui_died_area->find("Button Role");
    if (gc->sessionDataBig->dailyRun) {
        setActiveIfPresent(role, false);
        if (home) {
            home->setActive(true);
            home->get<RectNode>()->setAnchoredPosition(kHomeAlone);
        }
    } else {
        setActiveIfPresent(home, true);
        setActiveIfPresent(role, true);
        if (home) {
            if (const Ref<Node> text = home->find("Text")) {
                text->get<Label>()->text = fixedText(gc->isHostPlayer() ? "TouchEndFloor" : "TouchLeaveRoom");
            }
            home->get<RectNode>()->setAnchoredPosition(kHomeBeside);
        }
        if (role) {
            role->get<RectNode>()->setAnchoredPosition(kRoleBeside);
        }
    }
    const Ref<CanvasGroup> group = _ui_died_area->get<CanvasGroup>();
    group->alpha = 0;
    List<Ref<TouchButton>> buttons;
    for (const Ref<TouchButton>& button : _ui_died_area->getAllInChildren<TouchButton>()) {
        if (button->activeAndEnabled()) {
            button->interactable = false;
            buttons.add(button);
        }
    }
    if (reopen) {
        (void)start(unlockDeadButtonsDelay(group, buttons), "UnockDeadButtonsDelay");
    }
}

}  // namespace gorvanth
