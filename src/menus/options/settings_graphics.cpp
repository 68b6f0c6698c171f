// The graphics panel: resolution, full screen, display, lighting, vertical sync and the software cursor; and the
// requests that put a new screen size into effect.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "engine/ui/ui_events.h"
#include "engine/window/screen.h"
#include "hud/widgets/mouse_cursor_set.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/options/settings_panel.h"
#include "save/save_load.h"

namespace gorvanth {
namespace {

constexpr float kGraphicsRowCount = 9;
/// The size asked for before a display's own, so that the window leaves the old display.
constexpr Resolution kMonitorSwitchSize{800, 600};

constexpr options::SettingsRow kGraphicsRows[] = {
    {.name = "ResolutionButton", .press = &MenuGUI::PressedIncreaseResolution},
    {.name = "FullScreenButton", .press = &MenuGUI::PressedIncreaseFullScreen},
    {.name = "MonitorNumButton", .press = &MenuGUI::PressedIncreaseMonitorNum},
    {.name = "LightingButton", .press = &MenuGUI::PressedIncreaseLightingType},
    {.name = "VSyncButton", .press = &MenuGUI::PressedIncreaseVSync},
    {.name = "SoftwareCursorButton", .press = &MenuGUI::PressedIncreaseSoftwareCursor},
    {.name = "ResetDefaultsButtonGraphics", .press = &MenuGUI::PressedResetDefaultsGraphics, .hasValue = false},
    {.name = "DoneButtonGraphics", .press = &MenuGUI::PressedCloseSettingsGraphics, .hasValue = false},
};

/// The first-run select shows the same rows while it is open.
Ref<Node> screenRows(const MenuGUI& menu) {
    return menu.firstGraphicsSelect && menu.firstGraphicsSelect->activeSelf() ? menu.firstGraphicsSelect
                                                                              : menu.settingsGraphicsContent;
}

bool knownResolution(const MenuGUI& menu) {
    return menu.resNum >= 0 && menu.resNum < menu.resolutions.size();
}

void reloadCursors() {
    if (gc->mouseCursorSet) {
        gc->mouseCursorSet->SetupCursors();
    }
}

/// Where two entries equal the screen, the later one is taken.
void findCurrentResolution(MenuGUI& menu) {
    menu.resolutions.clear();
    for (const Resolution& entry : Screen::resolutions) {
        menu.resolutions.add(entry);
    }
    for (int index = 0; index < menu.resolutions.size(); ++index) {
        const Resolution& entry = menu.resolutions[index];
        if (entry.width == Screen::width() && entry.height == Screen::height()) {
            menu.resNum = index;
            gc->sessionDataBig->resNum = index;
        }
    }
}

/// A new size or full-screen state reaches the screen as the panel closes.
void applyChosenScreen(MenuGUI& menu) {
    SessionDataBig& session = *gc->sessionDataBig;
    if (menu.resNum == session.resNum && menu.fullScreen == session.fullScreen) {
        return;
    }
    // A stored choice beyond this display's list (another monitor's) is left alone.
    if (!knownResolution(menu)) {
        return;
    }
    const Resolution& chosen = menu.resolutions[menu.resNum];
    menu.SetResolution(chosen.width, chosen.height, session.fullScreen);
}

void stepMonitor(int step) {
    SessionDataBig& session = *gc->sessionDataBig;
    const int count = Screen::monitorCount;
    session.monitorNum = ((session.monitorNum + step) % count + count) % count;
    gc->saveLoad->SaveSettings();
    gc->saveLoad->SaveTechSettings();
    prefs::setInt(Screen::kMonitorPreference, session.monitorNum);
}

/// The window first shrinks, then one frame later takes the new display's own size.
void moveToMonitor(MenuGUI& menu) {
    Screen::monitor = gc->sessionDataBig->monitorNum;
    const Resolution native = Screen::nativeSize(gc->sessionDataBig->monitorNum);
    menu.SetResolution(kMonitorSwitchSize.width, kMonitorSwitchSize.height, Screen::fullScreen);
    menu.start(menu.SwitchMonitor(native.width, native.height), "SwitchMonitor");
}

}  // namespace

void options::buildGraphicsRows(const Widget& menu, Ref<MenuGUI> gui) {
    placeSettingsRows(menu["SettingsGraphics/ScrollView/Content"], gui, kGraphicsRows);
}

// Opening, closing and reset

void MenuGUI::PressedSettingsGraphics() {
    options::playMenuSound("OpenMenu");
    OpenSettingsGraphics();
}

void MenuGUI::OpenSettingsGraphics() {
    options::openSubPanel(*this, settingsGraphics, settingsGraphicsContent,
                          {.firstRow = "ResolutionButton",
                           .numChoices = kGraphicsRowCount,
                           // The content is as tall as the rows that stand in it, so that it scrolls no further
                           // than "Done".
                           .contentHeight = std::size(kGraphicsRows) * options::kSettingsRowHeight});
    SetLightingTypeText();
    SetVSyncText();
    SetSoftwareCursorText();
    SetMonitorNumText();
    fullScreen = gc->sessionDataBig->fullScreen;
    SetFullScreenText();
    findCurrentResolution(*this);
    SetResolutionText();
    startingLightingType = lightingType;
}

void MenuGUI::PressedCloseSettingsGraphics() {
    options::playMenuSound("OpenMenu");
    CloseSettingsGraphics();
}

void MenuGUI::CloseSettingsGraphics() {
    if (!gc->debugMode) {
        gc->saveLoad->SaveSettings();
        gc->saveLoad->SaveTechSettings();
        applyChosenScreen(*this);
    }
    options::closeSubPanel(*this, settingsGraphics, settingsGraphicsContent, "GraphicsButton", false);
    if (lightingType == startingLightingType) {
        return;
    }
    if (closingAllMenus) {
        lightingType = startingLightingType;
    } else if (titleScreen) {
        gc->loadLevel->QuitToMainMenu("ChangeLightingType");
    }
}

void MenuGUI::PressedResetDefaultsGraphics() {
    options::playMenuSound("OpenMenu");
    ResetDefaultsGraphics();
}

void MenuGUI::ResetDefaultsGraphics() {
    SessionDataBig& session = *gc->sessionDataBig;
    session.fullScreen = true;
    SetFullScreenText();
    lightingType = gc->consoleVersion ? "Med" : "Full";
    SetLightingTypeText();
    Screen::vSync = false;
    session.vSyncEnabled = true;
    SetVSyncText();
    session.softwareCursor = gc->usingUWP;
    SetSoftwareCursorText();
    reloadCursors();
}

// Resolution and full screen

void MenuGUI::PressedIncreaseResolution() {
    options::playMenuSound("MenuMove");
    resNum = resNum + 1 >= resolutions.size() ? 0 : resNum + 1;
    SetResolutionText();
}

void MenuGUI::PressedDecreaseResolution() {
    options::playMenuSound("MenuMove");
    resNum = resNum - 1 < 0 ? resolutions.size() - 1 : resNum - 1;
    SetResolutionText();
}

/// A choice that this display does not list shows the screen as it is.
void MenuGUI::SetResolutionText() {
    const Resolution shown =
        knownResolution(*this) ? resolutions[resNum] : Resolution{Screen::width(), Screen::height()};
    options::setRowText(screenRows(*this), "ResolutionButton", fmt::format("{}x{}", shown.width, shown.height));
}

void MenuGUI::PressedIncreaseFullScreen() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->fullScreen = !gc->sessionDataBig->fullScreen;
    SetFullScreenText();
}

void MenuGUI::SetFullScreenText() {
    options::setRowText(screenRows(*this), "FullScreenButton", options::onOffText(gc->sessionDataBig->fullScreen));
}

void MenuGUI::SetResolution(int width, int height, bool fullScreen) {
    Screen::setResolution(width, height, fullScreen);
    // The next start opens the window so again, as it opens on the display chosen last.
    prefs::setInt(Screen::kWidthPreference, width);
    prefs::setInt(Screen::kHeightPreference, height);
    prefs::setInt(Screen::kFullScreenPreference, fullScreen ? 1 : 0);
    // The window's new size and place leave the pointer's last known spot meaningless until it moves again, and the
    // row it would seem to lie over is not the one that Return presses.
    engine::UiEvents::setMouseAside();
    if (!gc->debugMode) {
        gc->start(SetResolutionAspectWait());
    }
}

Routine MenuGUI::SetResolutionAspectWait() {
    const Ref<MenuGUI> self(this);
    co_await nextFrame();
    if (self) {
        self->SetResolutionAspect();
    }
}

// The display

void MenuGUI::PressedIncreaseMonitorNum() {
    options::playMenuSound("MenuMove");
    if (Screen::monitorCount >= 2) {
        stepMonitor(1);
        moveToMonitor(*this);
    }
    SetMonitorNumText();
}

void MenuGUI::PressedDecreaseMonitorNum() {
    options::playMenuSound("MenuMove");
    if (Screen::monitorCount >= 2) {
        stepMonitor(-1);
        moveToMonitor(*this);
    }
    SetMonitorNumText();
}

Routine MenuGUI::SwitchMonitor(int resWidth, int resHeight) {
    co_await nextFrame();
    SetResolution(resWidth, resHeight, Screen::fullScreen);
}

void MenuGUI::SetMonitorNumText() {
    options::setRowText(screenRows(*this), "MonitorNumButton", std::to_string(gc->sessionDataBig->monitorNum + 1));
}

// Lighting

void MenuGUI::PressedIncreaseLightingType() {
    options::playMenuSound("MenuMove");
    lightingType = options::steppedLightingType(lightingType, true);
    SetLightingTypeText();
}

void MenuGUI::PressedDecreaseLightingType() {
    options::playMenuSound("MenuMove");
    lightingType = options::steppedLightingType(lightingType, false);
    SetLightingTypeText();
}

void MenuGUI::SetLightingTypeText() {
    if (lightingType == "Full") {
        options::setRowText(settingsGraphicsContent, "LightingButton", options::interfaceText("Full"));
    } else if (lightingType == "Med") {
        options::setRowText(settingsGraphicsContent, "LightingButton", options::interfaceText("Medium"));
    } else if (lightingType == "None") {
        options::setRowText(settingsGraphicsContent, "LightingButton", options::interfaceText("None"));
    }
    gc->sessionDataBig->lightingType = lightingType;
}

// Vertical sync, which the game keeps off; and the cursor

void MenuGUI::PressedIncreaseVSync() {
    options::playMenuSound("MenuMove");
    const bool wasOn = Screen::vSync;
    Screen::vSync = false;
    if (!wasOn) {
        gc->sessionDataBig->vSyncEnabled = true;
    }
    SetVSyncText();
}

void MenuGUI::SetVSyncText() {
    options::setRowText(settingsGraphicsContent, "VSyncButton", options::onOffText(Screen::vSync));
}

void MenuGUI::PressedIncreaseSoftwareCursor() {
    if (gc->usingUWP) {
        options::playMenuSound("CantDo");
        return;
    }
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->softwareCursor = !gc->sessionDataBig->softwareCursor;
    SetSoftwareCursorText();
    reloadCursors();
}

// The row names the software cursor, so it reads "On" while that cursor is drawn.
void MenuGUI::SetSoftwareCursorText() {
    options::setRowText(settingsGraphicsContent, "SoftwareCursorButton",
                        options::onOffText(gc->sessionDataBig->softwareCursor));
}

}  // namespace gorvanth
