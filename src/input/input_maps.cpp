// The default bindings of every named action. Player 1 plays with keyboard and mouse through the "Keyboard" maps or
// with a pad through the "Gamepad" maps; players 2 to 4 use pads. The system player reads the menus.
#include "engine/input/input_player.h"
#include "input/player_control.h"

namespace gorvanth {
namespace {

using engine::AxisRange;
using engine::Binding;
using engine::ControllerMap;
using engine::ControllerType;

struct Bound {
    std::string_view action;
    std::string_view element;
    AxisRange range = AxisRange::Full;
    bool negative = false;
};

// Keys of the keyboard and mouse player, in the order in which the help texts list them. The first hints name the
// fourth, third, first and second bindings as the movement keys, so the letters come first, in that order. The
// death banner names E and Q for going on and leaving, as a pad's A and X are both its interact and submit buttons.
// clang-format off
constexpr Bound kKeyboardKeys[] = {
    {"MoveDownK", "S"}, {"MoveRightK", "D"}, {"MoveLeftK", "A"}, {"MoveUpK", "W"},
    {"MoveUpK", "UpArrow"}, {"MoveDownK", "DownArrow"}, {"MoveLeftK", "LeftArrow"}, {"MoveRightK", "RightArrow"},
    {"UpK", "W"}, {"DownK", "S"}, {"LeftK", "A"}, {"RightK", "D"},
    {"InteractK", "E"}, {"InventoryK", "Q"}, {"QuestsK", "Tab"}, {"StatsK", "R"}, {"UseHealthK", "F"},
    {"Item1K", "Alpha1"}, {"Item2K", "Alpha2"}, {"Item3K", "Alpha3"}, {"Item4K", "Alpha4"}, {"Item5K", "Alpha5"},
    {"ModifierK", "LeftShift"}, {"ModifierK", "RightShift"}, {"ExtraInfo", "LeftAlt"},
    {"TeleportToObjective", "G"}, {"ChatK", "T"}, {"ChatAK", "C"},
    {"UISubmit", "Return"}, {"UISubmit", "Space"}, {"UISubmit2", "KeypadEnter"}, {"UICancel", "Escape"},
    {"UIExtra", "Backspace"}, {"UIExtra2", "Delete"}, {"UIPageUp", "PageUp"}, {"UIPageDown", "PageDown"},
    {"UISubmit", "E"}, {"UIExtra", "Q"},
};

constexpr Bound kMouseButtons[] = {
    {"AttackK", "Mouse0"}, {"CancelK", "Mouse1"}, {"SpecialAbilityK", "Mouse1"},
    {"SelectNextK", "Mouse Wheel Down"}, {"SelectPrevK", "Mouse Wheel Up"},
};

// The pad's right trigger is read as the axis "AttackTriggerJ", which reports one press per pull; "AttackJ" is
// left unbound, so that the same pull does not also count as a button going down half way. The first twelve stand
// where the pad's page of bindings and the bag's button pictures look for them, by their place in the map.
constexpr Bound kPadControls[] = {
    {"SelectUpJ", "D-Pad Up"}, {"SelectDownJ", "D-Pad Down"}, {"SelectLeftJ", "D-Pad Left"},
    {"SelectRightJ", "D-Pad Right"}, {"SelectPrevJ", "Left Shoulder"}, {"SelectNextJ", "Right Shoulder"},
    {"InteractJ", "A"}, {"CancelJ", "B"}, {"InventoryJ", "X"}, {"QuestsJ", "Y"}, {"StatsJ", "Back"},
    {"MenuJJ", "Start"},
    {"MoveXJ", "Left Stick X"}, {"MoveYJ", "Left Stick Y"}, {"AimXJ", "Right Stick X"}, {"AimYJ", "Right Stick Y"},
    {"LeftJ", "Left Stick X", AxisRange::Negative}, {"RightJ", "Left Stick X", AxisRange::Positive},
    {"DownJ", "Left Stick Y", AxisRange::Negative}, {"UpJ", "Left Stick Y", AxisRange::Positive},
    {"AimLeftJ", "Right Stick X", AxisRange::Negative}, {"AimRightJ", "Right Stick X", AxisRange::Positive},
    {"AimDownJ", "Right Stick Y", AxisRange::Negative}, {"AimUpJ", "Right Stick Y", AxisRange::Positive},
    {"AttackJ", ""}, {"AttackTriggerJ", "Right Trigger"},
    {"SpecialAbilityJ", "Left Trigger"}, {"LeftTrigger", "Left Trigger"},
    {"ItemAJ", "A"}, {"ItemBJ", "B"}, {"ItemXJ", "X"}, {"ItemYJ", "Y"},
    {"ChatAJ", "Right Stick Button"},
    {"MenuUpJ", "D-Pad Up"}, {"MenuDownJ", "D-Pad Down"}, {"MenuLeftJ", "D-Pad Left"}, {"MenuRightJ", "D-Pad Right"},
    {"UIHorizontal2", "Left Stick X"}, {"UIVertical2", "Left Stick Y"},
    {"UISubmit", "A"}, {"UISubmit2", "Start"}, {"UICancel", "B"}, {"UIExtra", "X"}, {"UIExtra2", "Y"},
    // The lists' hints show the triggers beside paging, and the character editor's the shoulders beside its tabs.
    {"UIPageUp", "Left Trigger"}, {"UIPageDown", "Right Trigger"},
    {"UILeftMenu", "Left Shoulder"}, {"UIRightMenu", "Right Shoulder"},
};

// Player 1's virtual pad, which the on-screen touch controls press and move.
constexpr Bound kTouchControls[] = {
    {"MoveXJ", "LeftStickX"}, {"MoveYJ", "LeftStickY"}, {"AimXJ", "RightStickX"}, {"AimYJ", "RightStickY"},
    {"LeftJ", "LeftStickX", AxisRange::Negative}, {"RightJ", "LeftStickX", AxisRange::Positive},
    {"DownJ", "LeftStickY", AxisRange::Negative}, {"UpJ", "LeftStickY", AxisRange::Positive},
    {"AimLeftJ", "RightStickX", AxisRange::Negative}, {"AimRightJ", "RightStickX", AxisRange::Positive},
    {"AimDownJ", "RightStickY", AxisRange::Negative}, {"AimUpJ", "RightStickY", AxisRange::Positive},
    {"AttackJ", "BtnAttack"}, {"SpecialAbilityJ", "ButtonLT"}, {"LeftTrigger", "ButtonLT"},
    {"InteractJ", "BtnInteract"}, {"CancelJ", "BtnCancel"}, {"InventoryJ", "BtnInventory"},
    {"QuestsJ", "BtnQuests"}, {"StatsJ", "BtnStats"}, {"MenuJJ", "BtnMenu"}, {"UseHealthJ", "BtnUseHealth"},
    {"SelectNextJ", "BtnSelectNext"}, {"SelectPrevJ", "BtnSelectPrev"},
    {"UIHorizontal2", "uiX"}, {"UIVertical2", "uiY"}, {"UISubmit", "BtnSubmit"}, {"UICancel", "BtnCancel"},
    {"UIExtra", "BtnHome"},
};
// clang-format on

template <std::size_t N>
ControllerMap mapOf(ControllerType type, std::string category, const Bound (&rows)[N]) {
    ControllerMap map{.type = type, .category = std::move(category)};
    for (const Bound& row : rows) {
        map.bindings.push_back({.action = std::string(row.action),
                                .element = std::string(row.element),
                                .range = row.range,
                                .negative = row.negative});
    }
    return map;
}

void listActions() {
    std::vector<engine::ActionInfo>& actions = engine::InputMapper::actions();
    actions.clear();
    const auto add = [&](std::string_view category, std::string_view action, bool isAxis) {
        if (std::ranges::find(actions, action, &engine::ActionInfo::name) == actions.end()) {
            actions.push_back({.name = std::string(action), .category = std::string(category), .isAxis = isAxis});
        }
    };
    for (const Bound& row : kKeyboardKeys) {
        add("Keyboard", row.action, false);
    }
    for (const Bound& row : kMouseButtons) {
        add("Keyboard", row.action, false);
    }
    for (const Bound& row : kPadControls) {
        add("Gamepad", row.action, row.element.ends_with(" X") || row.element.ends_with(" Y"));
    }
}

}  // namespace

void InstallDefaultInputMaps() {
    listActions();
    for (int k = 0; k < engine::InputMapper::kPlayerCount; ++k) {
        std::vector<ControllerMap> maps = {
            mapOf(ControllerType::Keyboard, "Keyboard", kKeyboardKeys),
            mapOf(ControllerType::Mouse, "Keyboard", kMouseButtons),
            mapOf(ControllerType::Joystick, "Gamepad", kPadControls),
        };
        if (k == 0) {
            maps.push_back(mapOf(ControllerType::Custom, "Touch", kTouchControls));
        }
        engine::InputMapper::player(k).setDefaultMaps(std::move(maps));
    }
    engine::InputMapper::systemPlayer().setDefaultMaps({
        mapOf(ControllerType::Keyboard, "Default", kKeyboardKeys),
        mapOf(ControllerType::Mouse, "Default", kMouseButtons),
        mapOf(ControllerType::Joystick, "Default", kPadControls),
    });
    engine::InputMapper::loadBindings();
}

}  // namespace gorvanth
