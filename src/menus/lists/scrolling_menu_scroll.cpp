// The open list's own frame: the wheel, the page jumps of pads, the close keys and the time it has been open.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/lists/scroller_controller.h"
#include "menus/lists/scrolling_menu.h"

namespace gorvanth {

namespace {

constexpr int kPageRows = 10;
constexpr int kWheelRows = 2;

}  // namespace

float ScrollingMenu::barValueCentring(int row) const {
    const float span = yOffset * (numButtons - numButtonsOnScreen + 1);
    if (span == 0) {
        return 1;
    }
    return clamp(1 - (static_cast<float>(row) - (numButtonsOnScreen * 0.5f - 1)) * yOffset / span, 0.0f, 1.0f);
}

bool ScrollingMenu::mayClose() const {
    return !gc->finishedLevel && !oneOf(menuType, {"Rewards", "CharacterSelect"});
}

void ScrollingMenu::closeThrough(MainGUI& gui) {
    if (!mayClose()) {
        return;
    }
    if (isPersonal) {
        gui.HideScrollingMenuPersonal();
    } else {
        gui.HideScrollingMenu();
    }
}

void ScrollingMenu::TryToCloseMenu() {
    closeThrough(*gc->playerAgent->mainGUI);
}

void ScrollingMenu::scrollByWheel() {
    const float wheel = Input::axis("Mouse ScrollWheel");
    const float rows = yOffset * (numButtons - numButtonsOnScreen);
    if (wheel == 0 || !scrollBar || rows <= 0) {
        return;
    }
    const float step = static_cast<float>(kWheelRows) * yOffset / rows;
    scrollBar->setValue(clamp(scrollBar->value() + (wheel < 0 ? -step : step), 0.0f, 1.0f));
}

/// The row ten up or down, for a pad's page keys; none when neither is pressed.
std::optional<int> ScrollingMenu::pageTarget(std::string& key) {
    PlayerControl& control = *gc->playerControl;
    const int last = static_cast<int>(numButtons) - 1;
    if (control.pressButtonDown("UIPageDown", agent)) {
        key = "PageDown";
        return clamp(curSelectedButtonNum + kPageRows, 0, last);
    }
    if (control.pressButtonDown("UIPageUp", agent)) {
        key = "PageUp";
        return clamp(curSelectedButtonNum - kPageRows, 0, last);
    }
    return std::nullopt;
}

Routine ScrollingMenu::ScrollingMenuCoroutine() {
    bool openedPersonal = agent && agent->mainGUI && agent->mainGUI->openedScrollingMenuPersonal;
    autoScrollVelocity = 0;
    bool firstFrame = true;
    while (true) {
        if (!firstFrame && agent) {
            openedPersonal = agent->mainGUI->openedScrollingMenuPersonal;
        }
        firstFrame = false;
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
                if (firstPlayer || !list->cellAt(*target)) {
                    scrollBar->setValue(barValueCentring(*target));
                }
                co_await nextFrame();
                guarded("ScrollingMenu " + key + " Error", this,
                        [&] { gui.curSelected = list->cellAt(*target)->node()->getInChildren<Selectable>(); });
                refreshing = false;
                gui.curSelectedChild = *target;
                curSelectedButtonNum = *target;
            } else if (target) {
                gui.curSelectedChild = *target;
            }
        }
        if (Time::timeScale() > 0) {
            timeOnMenu += Time::deltaTime() / Time::timeScale();
        }
        co_await nextFrame();
    }
}

}  // namespace gorvanth
