// The older list of key bindings in the control setup panel: the keys of player 1 or 2 as the bound maps hold them,
// a switch between the two players, the prompt for a new key and the return to the default schemes. No menu opens
// it any more; a control of the scene may.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/input/input_player.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/selectable.h"
#include "input/controller_scheme.h"
#include "input/player_control.h"
#include "menus/menu_gui.h"
#include "menus/menu_template.h"
#include "menus/options/settings_panel.h"
#include "menus/widgets/menu_button_helper.h"

namespace gorvanth {
namespace {

using engine::ControllerType;

struct KeyRow {
    const char* row;
    int element;  ///< the position of its element in the bound map
    /// The action that a press on the row asks a new key for; none for the movement and item keys.
    const char* action;
};

constexpr KeyRow kKeyboardRows[] = {
    {"KeyLeft", 0, nullptr},         {"KeyRight", 1, nullptr},
    {"KeyDown", 2, nullptr},         {"KeyUp", 3, nullptr},
    {"KeyItem1", 4, nullptr},        {"KeyItem2", 5, nullptr},
    {"KeyItem3", 6, nullptr},        {"KeyItem4", 7, nullptr},
    {"KeyItem5", 8, nullptr},        {"KeyUseHealth", 9, "UseHealth"},
    {"KeyInteract", 10, "Interact"}, {"KeyInventory", 11, "Inventory"},
    {"KeyQuests", 12, "Quests"},     {"KeyStats", 13, "Stats"},
};

constexpr KeyRow kMouseRows[] = {
    {"KeyAttack", 0, "Attack"},
    {"KeyCancel", 1, "Cancel"},
    {"KeySelectPrev", 2, "SelectPrev"},
    {"KeySelectNext", 3, "SelectNext"},
};

constexpr KeyRow kPadRows[] = {
    {"KeySelectUp", 0, "SelectUp"},       {"KeySelectDown", 1, "SelectDown"}, {"KeySelectLeft", 2, "SelectLeft"},
    {"KeySelectRight", 3, "SelectRight"}, {"KeySelectPrev", 4, "SelectPrev"}, {"KeySelectNext", 5, "SelectNext"},
    {"KeyInteract", 6, "Interact"},       {"KeyCancel", 7, "Cancel"},         {"KeyInventory", 8, "Inventory"},
    {"KeyQuests", 9, "Quests"},           {"KeyStats", 10, "Stats"},          {"KeyMenuJ", 11, "MenuJ"},
    {"KeyUseHealth", 17, "UseHealth"},    {"KeyAttack", 18, "Attack"},
};

constexpr Vec2 kArrowSize{40, 50};
constexpr float kArrowGap = 6;

/// The element names of the map in its order; none without the map.
List<std::string> elementNames(int player, ControllerType type, std::string_view category = {}) {
    List<std::string> names;
    if (const engine::ControllerMap* map = engine::InputMapper::player(player).map(type, category)) {
        for (const engine::Binding& binding : map->bindings) {
            names.add(binding.elementName());
        }
    }
    return names;
}

/// A map shorter than the list leaves the rest of its rows empty.
void writeRows(MenuGUI& menu, Ref<Node> list, std::span<const KeyRow> rows, const List<std::string>& names) {
    for (const KeyRow& row : rows) {
        const std::string shown = row.element < names.size() ? menu.FixText(names[row.element]) : std::string();
        if (const Ref<Label> text = componentOf<Label>(findBelow(findBelow(list, row.row), "Text2"))) {
            text->text = shown;
        }
    }
}

void buildList(const Widget& parent, const char* name, Ref<MenuGUI> gui,
               std::initializer_list<std::span<const KeyRow>> parts) {
    const Widget list = parent.group(name).fill().hidden();
    float y = -kMenuRowStep / 2;
    for (const std::span<const KeyRow> part : parts) {
        for (const KeyRow& row : part) {
            const std::string action = row.action != nullptr ? row.action : "";
            const Widget button = menuButton(list, row.row, [gui, action] {
                                      if (gui && !action.empty()) {
                                          gui->PressedChangeKey(action);
                                      }
                                  }).at(Align::Top, {0, y});
            button["Text"].fill(options::kCaptionBesideValue).align(Align::Left);
            button.label("Text2").size({180, 60}).at(Align::Right, {-20, 0}).align(Align::Right);
            y -= kMenuRowStep;
        }
    }
}

}  // namespace

void options::buildOldControlRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget panel(menu.node()->find("ControlSetup"));
    buildList(panel, "KeyboardControls", gui, {kKeyboardRows, kMouseRows});
    buildList(panel, "GamepadControls", gui, {kPadRows});
    const Widget content = panel["ScrollView/Content"];
    constexpr options::SettingsRow kOldRows[] = {
        {.name = "PlayerNumButton", .press = &MenuGUI::PressedIncreasePlayerNum},
        {.name = "ResetControlsButton", .press = &MenuGUI::PressedResetControls, .hasValue = false},
    };
    // Only the old list shows these two; they wait below the panel's own rows.
    constexpr int kBelowTheRows = 19;
    placeSettingsRows(content, gui, kOldRows, kBelowTheRows);
    for (const options::SettingsRow& row : kOldRows) {
        content.node()->find(row.name)->setActive(false);
    }
    // The arrows at the sides of the controller row, which only player 1's kind has. They stand just outside the
    // row, clear of its caption and its value.
    const Widget controller(content.node()->find("ControllerTypeButton"));
    const auto arrow = [&](const char* name, const char* text, Align side, float outside) {
        controller
            .arrowButton(name, text,
                         [gui] {
                             if (gui) {
                                 gui->PressedIncreaseControllerType();
                             }
                         })
            .size(kArrowSize)
            .at(side, {outside, 0});
    };
    arrow("Button", "<", Align::Left, -kArrowSize.x - kArrowGap);
    arrow("Button2", ">", Align::Right, kArrowSize.x + kArrowGap);
    // The prompt for a new key stands on the blocker over the whole screen.
    if (const Ref<Node> blocker = findBelow(menu.node(), "ScreenBlocker")) {
        Widget(blocker).label("Text").size({900, 120}).at(Align::Center).align(Align::Center).fontSize(40).outlined();
    }
}

void MenuGUI::OpenControlSetupOld() {
    setActiveIfPresent(controlSetup, true);
    SetPlayerNumText();
    SetControllerTypeText();
    SetControlText();
    clearHoverMark(curSelected);
    setCurrentSelect(componentOf<Selectable>(findBelow(controlSetup, "ControllerTypeButton")));
    instructionText = componentOf<Label>(findBelow(controlSetup, "InstructionText"));
    if (instructionText) {
        instructionText->text.clear();
    }
}

/// The old list closes with the panel it lies in.
void MenuGUI::CloseControlSetupOld() {}

void MenuGUI::SetPlayerNumText() {
    options::setRowText(controlSetupContent, "PlayerNumButton", std::to_string(playerNum));
    const Ref<Node> controller = findBelow(controlSetupContent, "ControllerTypeButton");
    setActiveIfPresent(controller ? controller->find("Button") : Ref<Node>(), playerNum == 1);
    setActiveIfPresent(controller ? controller->find("Button2") : Ref<Node>(), playerNum == 1);
}

void MenuGUI::PressedIncreasePlayerNum() {
    options::playMenuSound("MenuMove");
    playerNum = playerNum == 1 ? 2 : 1;
    SetPlayerNumText();
    SetControllerTypeText();
    SetControlText();
}

void MenuGUI::SetControlText() {
    const std::vector<engine::ActionInfo>& actions = engine::InputMapper::actions();
    for (const engine::ActionInfo& action : actions) {
        if (action.category == actions.front().category) {
            logInfo(action.positiveLabel + " - " + action.negativeLabel + " - " + action.name);
        }
    }
    const Ref<Node> keyboardList = findBelow(controlSetup, "KeyboardControls");
    const Ref<Node> padList = findBelow(controlSetup, "GamepadControls");
    const bool keyboard = playerNum == 1 && gc->sessionDataBig->player1Controller == "Keyboard";
    setActiveIfPresent(keyboardList, keyboard);
    setActiveIfPresent(padList, !keyboard);
    if (keyboard) {
        writeRows(*this, keyboardList, kKeyboardRows, elementNames(0, ControllerType::Keyboard, "Keyboard"));
        writeRows(*this, keyboardList, kMouseRows, elementNames(0, ControllerType::Mouse));
    } else {
        writeRows(*this, padList, kPadRows, elementNames(playerNum == 1 ? 0 : 1, ControllerType::Joystick));
    }
    changingKey = false;
    setActiveIfPresent(screenBlocker, false);
    MousedOffInstructionText();
}

void MenuGUI::PressedChangeKey(std::string keyName) {
    options::playMenuSound("OpenMenu");
    if (oneOf(keyName, {"Attack", "UseHealth"}) && gc->sessionDataBig->player1Controller == "Gamepad") {
        notificationType = "CantChangeControlsSpecific";
        OpenNotification();
        return;
    }
    changingKey = true;
    setActiveIfPresent(screenBlocker, true);
    std::string prompt;
    if (playerNum == 1) {
        prompt = player1Controller == "Keyboard" ? "ChangeKey" : "ChangeButton1";
    } else if (playerNum == 2) {
        prompt = player1Controller == "Keyboard" ? "ChangeButton1" : "ChangeButton2";
    }
    if (prompt.empty()) {
        return;
    }
    if (const Ref<Label> text = componentOf<Label>(findBelow(screenBlocker, "Text"))) {
        text->text = options::interfaceText(prompt);
    }
}

void MenuGUI::PressedResetControls() {
    options::playMenuSound("OpenMenu");
    yesNoType = "ResetControlsWarning";
    OpenYesNoScreen();
}

/// The files are written when the control panel closes.
void MenuGUI::ResetControls() {
    SessionDataBig& session = *gc->sessionDataBig;
    PlayerControl& control = *gc->playerControl;
    if (session.player1Controller == "Keyboard") {
        player1Controller = "Keyboard";
        session.player1Controller = "Keyboard";
        control.ChangeKeys(1, "Keyboard", true);
        session.player2Gamepad = PlayerControl::TransferToMyScheme(control.xbox1);
    } else {
        player1Controller = "Gamepad";
        session.player1Controller = "Gamepad";
        control.ChangeKeys(1, "Xbox", true);
        session.player2Gamepad = PlayerControl::TransferToMyScheme(control.xbox2);
    }
    control.ChangeKeys(2, "Xbox", true);
    SetControlText();
}

}  // namespace gorvanth
