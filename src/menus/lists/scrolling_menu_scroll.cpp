// The open list's own frame: the wheel, the page jumps of pads, the close keys and the time it has been open.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"

namespace gorvanth {

namespace {

// Rows jumped by a page key: from row 4 a page down selects row 14, or the last row of a shorter
// list.
constexpr int kPageRows = 10;
constexpr int kWheelRows = 2;
/// The phone follows a held shoulder button quickly and a selection that left the middle slowly.
constexpr float kShoulderSmoothing = 0.067f;
constexpr float kFollowSmoothing = 0.2f;
/// Faster than this the list is coasting, and is left alone.
constexpr float kCoastingSpeed = 50;

// Any connected pad counts, not just the one of the menu's agent. The shoulder is read as an
// analog value and must be more than half pressed.
bool shoulderHeld(engine::PadControl shoulder) {
    for (const std::shared_ptr<engine::Pad>& pad : engine::Input::pads()) {
        if (pad && pad->value(shoulder) > 0.5f) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The bar runs from 1 at the top to 0 at the bottom. With 30 rows and 10 on screen the span is 21
// rows: row 4 gives 1, row 14 gives 1 - 10/21, about 0.52, and row 25 gives 0. Rows nearer the
// ends are clamped, since they cannot be brought to the middle.
float ScrollingMenu::barValueCentring(int row) const {
    const float span = yOffset * (numButtons - numButtonsOnScreen + 1);
    // Avoids dividing by zero, which happens when one row fewer exists than fits on the screen;
    // the bar then stays at the top.
    if (span == 0) {
        return 1;
    }
    return clamp(1 - (static_cast<float>(row) - (numButtonsOnScreen * 0.5f - 1)) * yOffset / span, 0.0f, 1.0f);
}

// A finished level, the reward vote and character select hold their list open. Every close key in
// this menu's routine goes through closeThrough and so through this test.
bool ScrollingMenu::mayClose() const {
    return !gc->finishedLevel && !oneOf(menuType, {"Rewards", "CharacterSelect"});
}

void ScrollingMenu::closeThrough(MainGUI& gui) {
    if (!mayClose()) {
        return;
    }
    // Personal and shared lists are hidden by different calls, matching the two opened flags that
    // the routine watches.
    if (isPersonal) {
        gui.HideScrollingMenuPersonal();
    } else {
        gui.HideScrollingMenu();
    }
}

void ScrollingMenu::TryToConfirmSelected() {
    if (scrollBar) {
        scrollBar->setValue(barValueCentring(curSelectedButtonNum));
    }
}

Ref<Selectable> ScrollingMenu::GetSelectable(int& curSelectedChild) {
    Ref<Selectable> found;
    const bool fine = guarded("ScrollingMenu GetSelectable: ", this, [&] {
        // The asked row may have no visible cell. The nearest visible one is used instead, and
        // curSelectedChild is changed to its row, so the caller's number keeps matching the widget
        // it gets back.
        const engine::NearestCell nearest = scrollerController->myScroller->nearestVisibleCell(curSelectedChild);
        if (!nearest.cell) {
            return;
        }
        if (nearest.moved) {
            curSelectedChild = nearest.row;
        }
        if (const Ref<ButtonHelper> cell = nearest.cell.as<ButtonHelper>()) {
            cell->EnteredSlot();
        }
        found = nearest.cell->node()->getInChildren<Selectable>();
    });
    // A selectable found before a failure is not handed out; the caller gets an empty reference
    // then.
    return fine ? found : Ref<Selectable>();
}

/// The phone keeps the selected row in view, and moves the selection along when a finger scrolls it away.
void ScrollingMenu::followScrollPhone() {
    guarded("ScrollingMenu follow-scrolling: ", this, [&] {
        const engine::NearestCell nearest = scrollerController->myScroller->nearestVisibleCell(curSelectedButtonNum);
        if (!nearest.cell) {
            return;
        }
        if (nearest.moved && nearest.row != curSelectedChildFreeItems) {
            curSelectedButtonNum = nearest.row;
            if (const Ref<ButtonHelper> cell = nearest.cell.as<ButtonHelper>()) {
                cell->EnteredSlot();
            }
        }
        // The cell's height is measured in the scroll view's own space, so the distance from its
        // middle decides whether the list has to follow.
        const float y = scrollView->node()->toLocal(nearest.cell->node()->position()).y;
        const float v = scrollViewNew ? scrollViewNew->velocity.y : 0;
        const float b = scrollBar->value();
        const float u = unitBarValue;
        // A finger on the list, or a fast coast away from both ends, takes precedence. Clearing
        // the velocity keeps old auto-scroll speed from kicking in afterwards. Within one
        // unitBarValue of an end the coasting test does not apply.
        if (IsTouchingScrolling() || (std::abs(v) > kCoastingSpeed && u < b && b < 1 - u)) {
            autoScrollVelocity = 0;
            return;
        }
        // The target is one unit from the current value and is worked out again each frame, so the
        // list keeps moving for as long as the reason lasts. autoScrollVelocity carries the speed
        // from one frame to the next.
        const auto towards = [&](float target, float smoothing) {
            scrollBar->setValue(
                smoothDamp(b, clamp(target, 0.0f, 1.0f), autoScrollVelocity, smoothing, Time::unscaledDeltaTime()));
        };
        // A held shoulder wins over following the selection. Left raises the bar towards the top
        // of the list, right lowers it.
        if (shoulderHeld(engine::PadControl::LeftShoulder)) {
            towards(b + u, kShoulderSmoothing);
        } else if (shoulderHeld(engine::PadControl::RightShoulder)) {
            towards(b - u, kShoulderSmoothing);
        } else if (y > shouldScrolldistance) {
            towards(b + u, kFollowSmoothing);
        } else if (y < -shouldScrolldistance) {
            towards(b - u, kFollowSmoothing);
        }
    });
}

void ScrollingMenu::RefreshButtonText(int buttonNum, Ref<ButtonHelper> myButtonHelper) {
    // The cell knows which row it currently shows, and that number picks the data. A cell whose
    // row is outside the data is skipped.
    const int row = myButtonHelper->scrollingButtonNum;
    if (row >= 0 && row < buttonsData.size()) {
        RefreshButtonText(buttonNum, Ref<ButtonHelper>(), buttonsData[row]);
    }
}

void ScrollingMenu::TryToCloseMenu() {
    closeThrough(*gc->playerAgent->mainGUI);
}

void ScrollingMenu::scrollByWheel() {
    const float wheel = Input::axis("Mouse ScrollWheel");
    // The length that can be scrolled. At zero or less everything fits on screen, and the division
    // for the step below must not be reached.
    const float rows = yOffset * (numButtons - numButtonsOnScreen);
    if (wheel == 0 || !scrollBar || rows <= 0) {
        return;
    }
    // The row height cancels out: with 30 rows and 10 on screen a notch moves the bar by 2/20, or
    // 0.1. Turning the wheel up raises the bar, towards the top.
    const float step = static_cast<float>(kWheelRows) * yOffset / rows;
    scrollBar->setValue(clamp(scrollBar->value() + (wheel < 0 ? -step : step), 0.0f, 1.0f));
}

/// The row ten up or down, for a pad's page keys; none when neither is pressed.
std::optional<int> ScrollingMenu::pageTarget(std::string& key) {
    // Both keys clamp to the list's ends. Page down is tested first and wins if both are pressed
    // in one frame; key receives the label under which a failure is reported.
    PlayerControl& control = *gc->playerControl;
    const int last = static_cast<int>(numButtons) - 1;
    if (control.pressButtonDown("UIPageDown", agent)) {
        key = "ScrollingMenu PageDown Error";
        return clamp(curSelectedButtonNum + kPageRows, 0, last);
    }
    if (control.pressButtonDown("UIPageUp", agent)) {
        key = "ScrollingMenu PageUp Error";
        return clamp(curSelectedButtonNum - kPageRows, 0, last);
    }
    return std::nullopt;
}

Routine ScrollingMenu::ScrollingMenuCoroutine() {
    // Each start takes a new number. An older routine still waiting for its next frame finds that
    // the number has changed and ends, so two do not go on handling the same keys.
    const int generation = ++routineGeneration;
    bool openedPersonal = agent && agent->mainGUI && agent->mainGUI->openedScrollingMenuPersonal;
    autoScrollVelocity = 0;
    bool firstFrame = true;
    while (true) {
        // On the first pass the value read before the loop, with its null checks, is used; later
        // passes read it again to notice the closing.
        if (!firstFrame && agent) {
            openedPersonal = agent->mainGUI->openedScrollingMenuPersonal;
        }
        firstFrame = false;
        // A list that was closed and opened in the same frame never looks closed here, and has a newer routine.
        if (generation != routineGeneration) {
            co_return;
        }
        // A shared list lives while the main GUI's flag is up, a personal one while its own
        // agent's flag is.
        if (!((gc->mainGUI->openedScrollingMenu && !isPersonal) || (openedPersonal && isPersonal))) {
            co_return;
        }
        if (agent && canPressButtons) {
            PlayerControl& control = *gc->playerControl;
            const bool firstPlayer = agent == gc->playerAgent;
            MainGUI& gui = *agent->mainGUI;
            if (firstPlayer) {
                if (agent->controllerType == "Keyboard" || gc->phoneVersion) {
                    scrollByWheel();
                    // The key is ignored while justOpened is set, so a press from the moment of
                    // opening does not close the list again.
                    if (control.pressButtonDown("SpecialAbilityK", agent) && !justOpened) {
                        closeThrough(*gc->playerAgent->mainGUI);
                    }
                }
                if (control.pressButtonDown("UICancel", agent)) {
                    closeThrough(*gc->playerAgent->mainGUI);
                }
                if (gc->phoneVersion) {
                    followScrollPhone();
                }
            } else if (gc->localCoop() && control.pressButtonDown("UICancel", agent)) {
                closeThrough(gui);
            }
            const bool pad = agent->controllerType == "Gamepad" && !gc->phoneVersion;
            std::string key;
            const std::optional<int> target =
                pad && (firstPlayer || gc->localCoop()) ? pageTarget(key) : std::optional<int>();
            if (target && usingEfficientScroller) {
                const Ref<RecyclingList> list = scrollerController->myScroller;
                refreshing = true;
                // The recycling list has cells just for rows in view. The first player's jump
                // always centres the target; another player's moves the bar when the target has no
                // cell.
                if (firstPlayer || !list->cellAt(*target)) {
                    scrollBar->setValue(barValueCentring(*target));
                }
                // The moved bar needs a frame before the target's cell exists. Asking for it right
                // away could find none.
                co_await nextFrame();
                guarded(key, this,
                        [&] { gui.curSelected = list->cellAt(*target)->node()->getInChildren<Selectable>(); });
                refreshing = false;
                gui.curSelectedChild = *target;
                curSelectedButtonNum = *target;
            } else if (target) {
                gui.curSelectedChild = *target;
            }
        }
        // Dividing by the time scale gives real time: at half speed a frame of 0.008 counts as
        // 0.016. While the scale is zero nothing is added, which also avoids the division by zero.
        if (Time::timeScale() > 0) {
            timeOnMenu += Time::deltaTime() / Time::timeScale();
        }
        co_await nextFrame();
    }
}

}  // namespace gorvanth
