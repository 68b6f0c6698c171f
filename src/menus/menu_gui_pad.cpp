// The pad's driver of the menus: the pulse of the selection look, the guards around the key-binding windows, the
// mouse wheel, and the turning of each pad's steps and presses into moves of the one selection.
#include <cmath>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/input/input.h"
#include "engine/input/input_player.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/slider.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_creation.h"
#include "menus/menu_gui.h"
#include "menus/options/control_mapper.h"
#include "menus/screens/logo_menu.h"
#include "menus/widgets/menu_scrolling_helper.h"
#include "menus/widgets/yes_no_popup_one_btn.h"

namespace gorvanth {
namespace {

/// The swing of the selection look's alpha about its base, and how fast it swings.
constexpr float kPulseSwing = 40;
constexpr float kPulseSpeed = 6;
/// Rows of the browsers and of the other scrolled panels that stay in view.
constexpr float kBrowserRowsInView = 5;
constexpr float kPanelRowsInView = 8;

bool shown(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

bool waitsForElement(const Ref<Node>& mapper) {
    const Ref<ControlMapper> window = componentOf<ControlMapper>(mapper);
    return window && window->waitingForElement();
}

bool usable(const Ref<Selectable>& selectable) {
    return selectable && selectable->isActiveAndEnabled();
}

using Move = void (MenuGUI::*)();

/// The operation of a direction code, or none for "None".
Move moveFor(std::string_view direction) {
    struct Row {
        std::string_view code;
        Move move;
    };
    static constexpr Row kMoves[] = {
        {.code = "N", .move = &MenuGUI::SelectUp},
        {.code = "S", .move = &MenuGUI::SelectDown},
        {.code = "E", .move = &MenuGUI::SelectRight},
        {.code = "W", .move = &MenuGUI::SelectLeft},
    };
    for (const Row& row : kMoves) {
        if (row.code == direction) {
            return row.move;
        }
    }
    return nullptr;
}

struct PadFrame {
    MenuGUI& menu;
    GameController& game = *gc;
    PlayerControl& control = *game.playerControl;

    bool bindingWindowOpen() const { return shown(menu.controlMapperCanvas) || shown(menu.controlMapper2Canvas); }

    bool gated() const {
        if (game.demoMode) {
            return false;
        }
        const bool logoPlaying = menu.logoMenu && !menu.logoMenu->finishedAnimation;
        return shown(menu.feedbackFormGo) || menu.accessingVirtualKeyboard || logoPlaying;
    }

    void pulse() const {
        menu.selectionBoxBrightness =
            menu.selectionBoxBrightnessStart + kPulseSwing * std::sin(kPulseSpeed * menu.timePassed);
        menu.timePassed += Time::unscaledDeltaTime();
    }

    void watchBindingWindows() const {
        if (bindingWindowOpen()) {
            menu.controlMapperWasJustOpen = true;
            // Whether a window stands over the binding page: ours show none, and a row's wait for its element is
            // what stands for one, so that the button it waits for is no back press, while the pad's cancel closes
            // the page itself.
            menu.controlMapperWindowWasJustOpen = waitsForElement(menu.controlMapper);
            menu.controlMapper2WindowWasJustOpen = waitsForElement(menu.controlMapper2);
            return;
        }
        if (!menu.controlMapperWasJustOpen) {
            return;
        }
        menu.controlMapperJustClosed = true;
        game.audioHandler->PlayMust(game.playerAgent, "CloseMenu");
        if (!shown(menu.firstGraphicsSelect) && menu.controlSetup) {
            setActiveIfPresent(menu.controlSetup->find("ControlSetup2"), false);
        }
        menu.controlMapperWasJustOpen = false;
    }

    void scrollWithWheel() const {
        if (!menu.curScrollBar) {
            return;
        }
        const float wheel = Input::mouseWheel();
        if (wheel == 0) {
            return;
        }
        const bool browser = shown(menu.multiplayerJoin) || shown(menu.campaignMenu) || shown(menu.chunkPackMenu);
        const float row = browser ? 1 / (static_cast<float>(menu.matchesGo.size()) - kBrowserRowsInView)
                                  : 1 / (menu.curNumChoices - kPanelRowsInView);
        const float value = menu.curScrollBar->value() + (wheel < 0 ? -row : row);
        menu.curScrollBar->setValue(std::clamp(value, 0.0F, 1.0F));
    }

    /// The character being edited, while the editor is open.
    Ref<Agent> editedCharacter() const {
        const Ref<MainGUI> gui = game.mainGUI;
        if (!gui || !gui->openedCharacterCreation || !gui->characterCreationScript) {
            return {};
        }
        return gui->characterCreationScript->agent;
    }

    bool padDrives() const {
        if (game.playerAgent && game.playerAgent->controllerType == "Gamepad") {
            return true;
        }
        const Ref<Agent> edited = editedCharacter();
        return edited && edited->controllerType == "Gamepad";
    }

    bool blocked() const {
        const bool black = menu.blackScreenCanvasGroup && menu.blackScreenCanvasGroup->blocksRaycasts;
        // A one-button notice over the menu answers the pads itself.
        return shown(menu.screenBlocker) || bindingWindowOpen() || menu.controlMapperJustClosed ||
               menu.genericJustClosed || black || YesNoPopupOneBtn::holdsInput();
    }

    /// Player `number` (1 to 4) may act unless another player edits a character.
    bool mayAct(int number) const {
        const Ref<Agent> edited = editedCharacter();
        const int owner = edited ? edited->isPlayer : 0;
        return owner == 0 || owner == number;
    }

    /// A stick that was held as the menu opened counts only once it has been let go; until then, and on the frame
    /// it is let go, that player's directions do nothing.
    bool latched(int number) const {
        bool* const latches[] = {&menu.blockSelect, &menu.blockSelect2, &menu.blockSelect3, &menu.blockSelect4};
        bool& held = *latches[number - 1];
        if (!held) {
            return false;
        }
        if (control.GetAnalogNEWS(number) == "None") {
            held = false;
        }
        return true;
    }

    bool confirmed(int number) const {
        const engine::InputPlayer* input = control.mappedPlayer[number - 1];
        return input && (input->buttonDown("UISubmit") || input->buttonDown("MenuJJ"));
    }

    void firstPlayerSteps() const {
        if (!mayAct(1) || latched(1)) {
            return;
        }
        const Move move = moveFor(control.analogNEWSDir[0]);
        if (!move || !usable(menu.curSelected)) {
            return;
        }
        (menu.*move)();
        MenuScrollingHelper::RefreashRollingAbleTime();
        // A step onto a hidden or switched-off control goes on once in the same direction.
        if (menu.curSelected && !usable(menu.curSelected)) {
            (menu.*move)();
        }
    }

    void confirm() const {
        if (confirmed(1) && mayAct(1)) {
            menu.SelectButton();
            return;
        }
        if (menu.titleScreen) {
            return;
        }
        for (int number = 2; number <= PlayerControl::kPlayers; ++number) {
            if (confirmed(number) && mayAct(number)) {
                menu.SelectButton();
                return;
            }
        }
    }

    void otherPlayersSteps() const {
        for (int number = 2; number <= PlayerControl::kPlayers; ++number) {
            if (!mayAct(number) || latched(number)) {
                continue;
            }
            if (const Move move = moveFor(control.analogNEWSDir[number - 1])) {
                (menu.*move)();
            }
        }
    }

    void showHelpText() const {
        if (menu.prevSelected != menu.curSelected && !bindingWindowOpen() && menu.curSelected) {
            menu.MousedOverInstructionText(menu.curSelected->node()->name);
        }
        menu.prevSelected = menu.curSelected;
    }

    void run() const {
        pulse();
        if (gated()) {
            return;
        }
        watchBindingWindows();
        scrollWithWheel();
        if (!padDrives()) {
            menu.controlMapperJustClosed = false;
            return;
        }
        if (!blocked()) {
            firstPlayerSteps();
            confirm();
            otherPlayersSteps();
        }
        showHelpText();
        menu.controlMapperJustClosed = false;
    }
};

}  // namespace

void MenuGUI::GamepadNavigation() {
    if (!gc || !gc->playerControl) {
        return;
    }
    PadFrame{*this}.run();
}

}  // namespace gorvanth
