// The first start's selects on a computer: keyboard or pad, then a screen size that the player must confirm within
// ten seconds; and the console's press-a-button screen. Each hides its panel before the next one opens.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/screens/pro_tip.h"
#include "menus/widgets/menu_button_helper.h"
#include "save/save_load.h"

namespace gorvanth {
namespace {

/// The confirmation gives up after this many seconds, one shown at a time.
constexpr int kRevertSeconds = 10;
/// The size a refused or unconfirmed screen goes back to, in a window.
constexpr Resolution kSafeSize{1024, 768};

void setChildText(Ref<Node> parent, std::string_view path, std::string text) {
    if (const Ref<Label> label = componentOf<Label>(findBelow(parent, path))) {
        label->text = std::move(text);
    }
}

void refreshLoadingHint() {
    if (gc->mainGUI && gc->mainGUI->proTip) {
        gc->mainGUI->proTip->SetProTipEscText();
    }
}

void coverWithBlackUnlessTutorialDone(MenuGUI& menu) {
    if (!gc->sessionDataBig->finishedTutorial && menu.blackScreenCanvasGroup) {
        menu.blackScreenCanvasGroup->alpha = 1;
    }
}

struct Choice {
    const char* name;
    void (MenuGUI::*press)();
};

void placeChoices(const Widget& panel, Ref<MenuGUI> gui, std::initializer_list<Choice> choices, float top) {
    float y = top;
    for (const Choice& choice : choices) {
        const auto press = choice.press;
        menuButton(panel, choice.name, [gui, press] {
            if (gui) {
                ((*gui).*press)();
            }
        }).at(Align::Top, {0, y});
        y -= kMenuRowStep;
    }
}

/// Top to bottom as a pad steps through them, from the key bindings that the select opens on.
constexpr options::SettingsRow kGraphicsSelectRows[] = {
    {.name = "ControlBindingsButton", .press = &MenuGUI::PressedControlBindings, .hasValue = false},
    {.name = "ResolutionButton", .press = &MenuGUI::PressedIncreaseResolution},
    {.name = "FullScreenButton", .press = &MenuGUI::PressedIncreaseFullScreen},
    {.name = "MonitorNumButton", .press = &MenuGUI::PressedIncreaseMonitorNum},
    {.name = "DoneButtonGraphics", .press = &MenuGUI::CloseFirstGraphicsSelect, .hasValue = false},
};

/// Below each panel's heading.
constexpr float kChoicesTop = -260;

}  // namespace

void options::buildFirstStartRows(const Widget& menu, Ref<MenuGUI> gui) {
    const auto panel = [&](const char* name) { return Widget(menu.node()->find(name)); };
    placeChoices(panel("FirstControllerSelect"), gui,
                 {{"KeyboardButton", &MenuGUI::PressedFirstControllerSelectKeyboard},
                  {"GamepadButton", &MenuGUI::PressedFirstControllerSelectGamepad}},
                 kChoicesTop);
    placeChoices(panel("FirstLanguageSelect"), gui,
                 {{"EnglishButton", &MenuGUI::PressedFirstLanguageSelectEnglish},
                  {"TranslationFilesButton", &MenuGUI::PressedFirstLanguageSelectTranslationFiles}},
                 kChoicesTop);
    const Widget console = panel("FirstControllerSelectConsole");
    console.label("PressInteractConsoleText").size({680, 60}).at(Align::Top, {0, -240}).align(Align::Center);
    console.label("PressInteractConsoleTextInstr").size({680, 60}).at(Align::Top, {0, -300}).align(Align::Center);
    placeChoices(console, gui, {{"GamepadButton", &MenuGUI::PressedFirstControllerSelectConsole}}, -400);
    const Widget graphics = panel("FirstGraphicsSelect");
    graphics.group("Rows").fill(options::kSettingsList);
    placeSettingsRows(graphics["Rows"], gui, kGraphicsSelectRows);
}

// Keyboard or pad

void MenuGUI::OpenFirstControllerSelect() {
    if (gc->linuxVersion) {
        SetResolution(kSafeSize.width, kSafeSize.height, false);
    }
    setActiveIfPresent(firstControllerSelect, true);
    setChildText(firstControllerSelect, "KeyboardButton/Text", options::interfaceText("Keyboard"));
    setChildText(firstControllerSelect, "GamepadButton/Text", options::interfaceText("Gamepad"));
    gc->ChangeFont();
    // As every panel does, it opens on its first choice, so that the keys can answer it as well as the pointer.
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(firstControllerSelect, "KeyboardButton")));
}

/// The switch from a pad always ends on the keyboard, with its scheme applied afresh.
void MenuGUI::PressedFirstControllerSelectKeyboard() {
    gc->sessionDataBig->player1Controller = "Gamepad";
    IncreaseControllerType();
    genericJustClosed = true;
    start(GenericJustClosed());
    CloseFirstControllerSelect();
}

/// The pad's press that chose it must not also press the screen select's first button, which it selects.
void MenuGUI::PressedFirstControllerSelectGamepad() {
    if (gc->sessionDataBig->player1Controller != "Gamepad") {
        IncreaseControllerType();
    }
    CloseControlSetup();
    genericJustClosed = true;
    start(GenericJustClosed());
    CloseFirstControllerSelect();
}

void MenuGUI::CloseFirstControllerSelect() {
    options::playMenuSound("OpenMenu");
    setActiveIfPresent(firstControllerSelect, false);
    clearHoverMarksBelow(firstControllerSelect);
    refreshLoadingHint();
    OpenFirstGraphicsSelect();
}

// The screen size, confirmed or taken back

void MenuGUI::OpenFirstGraphicsSelect() {
    setActiveIfPresent(firstGraphicsSelect, true);
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(firstGraphicsSelect, "ControlBindingsButton")));
    SetMonitorNumText();
    SessionDataBig& session = *gc->sessionDataBig;
    fullScreen = session.fullScreen;
    resolutions.clear();
    for (const Resolution& entry : Screen::resolutions) {
        resolutions.add(entry);
    }
    resNum = resolutions.size() - 1;
    session.resNum = resNum;
    // The select offers full screen, whatever an earlier start chose, and its row says so.
    session.fullScreen = true;
    SetFullScreenText();
    SetResolutionText();
}

/// The captions and the heading take their words as they start, once the files are in; the one value that is a word
/// was written as the select opened.
void MenuGUI::WriteFirstStartTexts() {
    if (firstGraphicsSelect && firstGraphicsSelect->activeSelf()) {
        SetFullScreenText();
    }
}

void MenuGUI::CloseFirstGraphicsSelect() {
    logInfo(fmt::format("resNum = {}", resNum));
    logInfo(fmt::format("resolutions.Length = {}", resolutions.size()));
    options::playMenuSound("OpenMenu");
    if (!resolutions.empty() && resNum >= 0 && resNum < resolutions.size()) {
        const Resolution& chosen = resolutions[resNum];
        SetResolution(chosen.width, chosen.height, gc->sessionDataBig->fullScreen);
    }
    yesNoType = "ResolutionRevert";
    OpenYesNoScreen();
    resolutionRevertCountdownCoroutine = start(ResolutionRevertCountdown(), "ResolutionRevertCountdown");
}

/// Without an answer the question says no by itself, which puts back the safe size.
Routine MenuGUI::ResolutionRevertCountdown() {
    int counter = kRevertSeconds;
    while (true) {
        if (counter < 1) {
            // The answer stops this routine's handle; it ends here by itself.
            resolutionRevertCountdownCoroutine = {};
            PressedNoButton();
            co_return;
        }
        if (const Ref<Label> countdown = componentOf<Label>(findBelow(yesNoScreen, "CountdownText"))) {
            countdown->text = std::to_string(counter);
        }
        --counter;
        co_await seconds(1);
    }
}

Routine MenuGUI::CloseFirstGraphicsSelect2() {
    gc->saveLoad->SaveSettings();
    gc->saveLoad->SaveTechSettings(true);
    coverWithBlackUnlessTutorialDone(*this);
    co_await nextFrame();
    setActiveIfPresent(firstGraphicsSelect, false);
    clearHoverMarksBelow(firstGraphicsSelect);
    FirstStartStuff();
}

Routine MenuGUI::FakeDelayCloseFirstGraphicsSelect() {
    co_await seconds(1);
    CloseFirstGraphicsSelect();
}

// The console's screen

void MenuGUI::OpenFirstControllerSelectConsole() {
    setChildText(firstControllerSelectConsole, "PressInteractConsoleText", options::interfaceText("StatsInstr1"));
    setChildText(firstControllerSelectConsole, "PressInteractConsoleTextInstr",
                 options::interfaceText("PressInteractConsoleTextInstr"));
    setActiveIfPresent(firstControllerSelectConsole, true);
    setChildText(firstControllerSelectConsole, "GamepadButton/Text", options::interfaceText("Gamepad"));
    gc->ChangeFont();
}

void MenuGUI::PressedFirstControllerSelectConsole() {
    CloseFirstControllerSelectConsole();
}

void MenuGUI::CloseFirstControllerSelectConsole() {
    options::playMenuSound("OpenMenu");
    setActiveIfPresent(firstControllerSelectConsole, false);
    refreshLoadingHint();
    gc->saveLoad->SaveSettings();
    gc->saveLoad->SaveTechSettings(true);
    coverWithBlackUnlessTutorialDone(*this);
    start(CloseFirstControllerSelectConsole2());
}

/// Once the first technical settings exist the title is built again with them.
Routine MenuGUI::JustCreatedTechSettingsReload() {
    co_await nextFrame();
    gc->loadLevel->QuitToMainMenu("");
}

// Two selects that no menu opens any more

void MenuGUI::PressedControllerSelect(int playerNum) {
    if (playerNum == 1) {
        const std::string other = player1Controller == "Keyboard" ? "Gamepad" : "Keyboard";
        if (player1Controller == "Keyboard" || player1Controller == "Gamepad") {
            player1Controller = other;
            if (player2Controller == player1Controller) {
                player2Controller = player1Controller == "Keyboard" ? "Gamepad" : "Keyboard";
            }
        }
    } else if (playerNum == 2) {
        if (player2Controller == "None") {
            player2Controller = player1Controller == "Keyboard" ? "Gamepad" : "Keyboard";
        } else {
            player2Controller = "None";
        }
    }
    if (controllerSelectText1) {
        controllerSelectText1->text = options::interfaceText(player1Controller);
    }
    if (controllerSelectText2) {
        controllerSelectText2->text = options::interfaceText(player2Controller);
    }
    if (characterSelectText2) {
        characterSelectText2->text = player2Controller == "None" ? options::interfaceText("None") : newCharacter2;
    }
}

void MenuGUI::PressedLightingSelect() {
    lightingType = options::steppedLightingType(lightingType, true);
    if (lightingSelectText) {
        lightingSelectText->text = options::interfaceText(lightingType);
    }
}

}  // namespace gorvanth
