// The phone's own settings: the frame rate, peace mode, the friends button and the touch-button size in the gameplay
// panel, and the operation panel with movement inertia, the draggable stick and the touch layout editor.
// Each of these is a preference, written and flushed by its press.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/slider.h"
#include "engine/window/screen.h"
#include "input/touch/mobile_concroller_scaler.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/mobile_input_widgets.h"
#include "input/touch/ui_handle.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "net/object_mult.h"
#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {
namespace {

constexpr int kThirtyFrames = 30;
constexpr int kSixtyFrames = 60;
constexpr float kOperationContentHeight = 400;
constexpr Insets kCaptionBesideBar{20, 5, 230, 5};
constexpr const char* kTouchSizeKey = "MobileUISize";

/// Writes the flipped value, flushes the store and reads it back, as the next start will.
int storeAndReread(const std::string& key, int value) {
    prefs::setInt(key, value);
    prefs::save();
    return prefs::getInt(key, value);
}

constexpr options::SettingsRow kOperationRows[] = {
    {.name = "MoveInertia", .press = &MenuGUI::PressedMoveInertiaMenus},
    {.name = "DraggableLeftStick", .press = &MenuGUI::pressedChangeDraggableLeftStick},
    {.name = "ControlPanel", .press = &MenuGUI::PressedButtonSetting, .hasValue = false},
    {.name = "DoneButtonOperation", .press = &MenuGUI::CloseSettingsOperation, .hasValue = false},
};
/// The rows above the way back while the layout editor's row shows.
constexpr int kOperationRowsWithEditor = 3;

/// The size bar of the touch controls, which the menu's row moves.
Ref<MobileConcrollerScaler> touchScaler() {
    const Ref<MobileControllerManager> manager = MobileControllerManager::Instance();
    return manager ? manager->node()->getInChildren<MobileConcrollerScaler>(Inactive::Include)
                   : Ref<MobileConcrollerScaler>();
}

}  // namespace

void options::buildTouchSizeRow(const Widget& content, int index) {
    const float y = rowTop(index);
    const Widget size = menuButton(content, "MobileButtonsSize").at(Align::Top, {0, y});
    size["Text"].fill(kCaptionBesideBar).align(Align::Left);
    const Widget bar = size.slider("UI Scale Bar", 0, 1,
                                   [](float value) {
                                       if (const Ref<MobileConcrollerScaler> scaler = touchScaler()) {
                                           scaler->setCurrentScale(value);
                                       }
                                       // The touch controls read their size from here as they start.
                                       prefs::setFloat(kTouchSizeKey, value);
                                   })
                           .size({200, 30})
                           .at(Align::Right, {-20, 0});
    bar.get<Slider>()->setValue(prefs::getFloat(kTouchSizeKey, 1), Notify::No);
}

void options::buildCameraSizeRow(const Widget& content, int index) {
    const float y = rowTop(index);
    const Widget row = menuButton(content, "MobileCameraSize").at(Align::Top, {0, y});
    row["Text"].fill(kCaptionBesideBar).align(Align::Left);
    // The bar runs from the nearest view to twice as far, and its percentage stands beside it.
    const Widget bar =
        row.scrollBar("Camera Size Bar", engine::Axis::Horizontal).size({160, 24}).at(Align::Right, {-60, 0});
    bar.get<ScrollBar>()->setSize(0.15F);
    const Widget percent =
        row.label("CameraPercent").size({50, 30}).at(Align::Right, {-5, 0}).align(Align::Center).passive();
    const Ref<MobileCamera> camera = row.add<MobileCamera>();
    camera->bar = bar.get<ScrollBar>();
    camera->displayText = percent.get<Label>();
    camera->bar->onValueChanged.add([camera](float value) {
        if (camera) {
            camera->OnCameraSizeChange(value);
        }
    });
}

void options::buildPhoneRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget operation = menu["SettingsOperation/ScrollView/Content"];
    placeSettingsRows(operation, gui, kOperationRows);
    gui->btnSettingBtn = operation.node()->find("ControlPanel");
}

void options::resetPhoneGameplayRows(MenuGUI& menu) {
    if (const Ref<MobileControllerManager> manager = MobileControllerManager::Instance()) {
        manager->setDraggableLeftStick(false);
    }
    menu.SetDraggableLeftStickText();
    if (const Ref<Slider> bar = componentOf<Slider>(findBelow(menu.settingsGameplayContent, "UI Scale Bar"))) {
        bar->setValue(1);
    }
    gc->sessionDataBig->pvp = true;
    menu.SetPvpText();
    if (!gc->multiplayerMode || gc->serverPlayer) {
        gc->pvp = gc->sessionDataBig->pvp;
    }
    if (gc->multiplayerMode && gc->serverPlayer && gc->playerAgent && gc->playerAgent->objectMult) {
        const Ref<Label> shown =
            componentOf<Label>(findBelow(findBelow(menu.settingsGameplayContent, "PvpButton"), "Text2"));
        gc->playerAgent->objectMult->SendChatAnnouncement("ChangedPVPMode", shown ? shown->text : "", "");
    }
}

// The frame rate: 1 is thirty frames a second, 0 sixty

void MenuGUI::PressedFrameUpdateMenus() {
    options::playMenuSound("MenuMove");
    const int stored = storeAndReread("FrameUpdate", prefs::getInt("FrameUpdate", 1) == 1 ? 0 : 1);
    if (stored == 0 || stored == 1) {
        options::setRowText(settingsGameplayContent, "FrameUpdate", stored == 1 ? "30" : "60", "Text2 (1)");
        Screen::targetFrameRate = stored == 1 ? kThirtyFrames : kSixtyFrames;
        Screen::vSync = false;
    }
}

void MenuGUI::SetFrameUpdate() {
    const int stored = prefs::getInt("FrameUpdate", 1);
    logInfo(fmt::format("FrameUpdate: {}", stored));
    options::setRowText(settingsGameplayContent, "FrameUpdate", stored == 1 ? "30" : "60", "Text2 (1)");
}

// Peace mode: hits on the peaceful are ignored

void MenuGUI::PressedPeaceMenus() {
    options::playMenuSound("MenuMove");
    const int stored = storeAndReread("peace", prefs::getInt("peace", 0) == 1 ? 0 : 1);
    if (stored == 0 || stored == 1) {
        options::setRowText(settingsGameplayContent, "peace", options::onOffText(stored == 1), "Text2 (1)");
        QuornelQELVSDK::IsPeaceMode = stored == 1;
    }
}

void options::writePeaceText(MenuGUI& menu) {
    const int stored = prefs::getInt("peace", 0);
    if (stored == 0 || stored == 1) {
        options::setRowText(menu.settingsGameplayContent, "peace", options::onOffText(stored == 1), "Text2 (1)");
    }
}

// The friends button during play

void MenuGUI::PressedFriendButtonMenus() {
    options::playMenuSound("MenuMove");
    storeAndReread("FriendButton", prefs::getInt("FriendButton", 0) == 0 ? 1 : 0);
    SetFriendButton();
}

void MenuGUI::SetFriendButton() {
    const int stored = prefs::getInt("FriendButton", 0);
    if (stored == 0 || stored == 1) {
        options::setRowText(settingsGameplayContent, "FriendButton", options::onOffText(stored == 1));
        QuornelQELVSDK::CloseFriendButtonOnGame = stored == 1;
    }
}

// The operation panel

void MenuGUI::PressedSettingsOperation() {
    options::playMenuSound("OpenMenu");
    OpenSettingsOperation();
}

void MenuGUI::OpenSettingsOperation() {
    setActiveIfPresent(settingsOpration, true);
    // Titled, as every settings panel is, after the row of the settings that opens it.
    const Ref<Label> caption = componentOf<Label>(findBelow(findBelow(settingsContent, "OperationButton"), "Text"));
    const Ref<Label> title = componentOf<Label>(findBelow(settingsOpration, "TitleText"));
    if (caption && title) {
        title->text = "- " + caption->text + " -";
    }
    // The layout editor is for play outside the home base, and its row takes itself away again in the tutorial;
    // without it the way back moves up into its place rather than leave an empty row above itself.
    setActiveIfPresent(btnSettingBtn, !titleScreen && gc->levelType != "HomeBase");
    const bool editorShown = btnSettingBtn && btnSettingBtn->activeSelf();
    if (const Ref<RectNode> done = componentOf<RectNode>(findBelow(settingsOprationContent, "DoneButtonOperation"))) {
        const int row = editorShown ? kOperationRowsWithEditor : kOperationRowsWithEditor - 1;
        done->setAnchoredPosition({done->anchoredPosition().x, options::rowTop(row)});
    }
    options::openSubPanel(*this, settingsOpration, settingsOprationContent,
                          {.firstRow = "MoveInertia", .contentHeight = kOperationContentHeight});
    startingFontSelection = fontSelection;
    SetDraggableLeftStickText();
    SetMoveInertia();
    SetFriendButton();
}

void MenuGUI::CloseSettingsOperation() {
    options::closeSubPanel(*this, settingsOpration, settingsOprationContent, "GameplayButton", false);
}

void MenuGUI::PressedMoveInertiaMenus() {
    options::playMenuSound("MenuMove");
    storeAndReread("MoveInertia", prefs::getInt("MoveInertia", 0) == 0 ? 1 : 0);
    SetMoveInertia();
}

void MenuGUI::SetMoveInertia() {
    const int stored = prefs::getInt("MoveInertia", 0);
    if (stored == 0 || stored == 1) {
        options::setRowText(settingsOprationContent, "MoveInertia", options::onOffText(stored == 0));
        QuornelQELVSDK::IsMoveInertiaOff = stored == 1;
    }
}

/// No sound: the stick answers at once under the finger.
void MenuGUI::pressedChangeDraggableLeftStick() {
    const Ref<MobileControllerManager> manager = MobileControllerManager::Instance();
    if (!manager) {
        return;
    }
    const bool draggable = manager->SwitchedDraggableLeftStick();
    prefs::setInt("DraggableLeftStick", draggable ? 1 : 0);
    options::setRowText(settingsOprationContent, "DraggableLeftStick", options::onOffText(draggable));
}

void MenuGUI::SetDraggableLeftStickText() {
    if (const Ref<MobileControllerManager> manager = MobileControllerManager::Instance()) {
        options::setRowText(settingsOprationContent, "DraggableLeftStick",
                            options::onOffText(manager->DraggableLeftStick()));
    }
}

void MenuGUI::PressedButtonSetting() {
    options::playMenuSound("OpenMenu");
    PressedCloseSettings();
    PressedReturnToGame();
    if (UIHandle::Instance) {
        UIHandle::Instance->OpenUISetting();
    }
}

}  // namespace gorvanth
