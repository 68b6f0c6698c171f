// Which pad belongs to which player, which controller maps each player has switched on, and, on the phone, the
// switch of the touch controls when a pad comes or goes.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/input/input_player.h"
#include "input/controller_connection.h"
#include "input/player_control.h"
#include "input/touch/mobile_controller_manager.h"
#include "input/touch/new_control_pannel.h"
#include "menus/menu_gui.h"
#include "platform/toast_utils.h"
#include "text/fixed_texts.h"

namespace gorvanth {
namespace {

using engine::ControllerType;
using engine::Input;
using engine::InputMapper;

// The toasts of a pad plugged in and pulled out, as interface rows.
constexpr std::string_view kPadFound = "PadFoundClassicControls";
constexpr std::string_view kPadLost = "PadLostTouchControls";

int padCount() {
    return static_cast<int>(Input::pads().size());
}

std::shared_ptr<engine::Pad> padAt(int position) {
    return position >= 0 && position < padCount() ? Input::pads()[position] : nullptr;
}

bool keyboardFirst() {
    return (gc->playerAgent && gc->playerAgent->controllerTypeSpecific == "Keyboard") ||
           gc->sessionDataBig->player1Controller == "Keyboard";
}

bool titleScreen() {
    return gc->menuGUI && gc->menuGUI->titleScreen;
}

int assignment(int k) {
    const List<int>& list = gc->sessionDataBig->joystickAssignments;
    return k < list.size() ? list[k] : k;
}

/// Gives the pad of list entry k to input player m, when that many pads are connected.
void give(int k, int m) {
    if (assignment(k) < padCount()) {
        InputMapper::player(m).assignPad(padAt(assignment(k)));
    }
}

/// Assigns the pad of entry k to player m, or else pad `fallback` when enough are connected; true when either went.
bool giveOrFallBack(int k, int m, int fallback) {
    if (assignment(k) >= padCount()) {
        return false;
    }
    if (const auto pad = padAt(assignment(k))) {
        InputMapper::player(m).assignPad(pad);
        return true;
    }
    if (padCount() > fallback && padAt(fallback)) {
        InputMapper::player(m).assignPad(padAt(fallback));
        return true;
    }
    return false;
}

/// With player 1 on the keyboard, the pads go to the players after it. True when the normal order need not run.
bool givePadsAfterKeyboard() {
    bool found = false;
    InputMapper::player(1).clearControllers();
    if (giveOrFallBack(0, 1, 1)) {
        InputMapper::loadBindings();
        found = true;
    }
    if (gc->fourPlayerMode) {
        InputMapper::player(2).clearControllers();
        if (giveOrFallBack(1, 2, 2)) {
            InputMapper::loadBindings();
            found = true;
        }
        InputMapper::player(3).clearControllers();
        if (giveOrFallBack(2, 3, 3)) {
            InputMapper::loadBindings();
            return true;
        }
    }
    return found;
}

}  // namespace

void PlayerControl::SetTitleControllers() {
    if (padCount() >= 1 && padAt(0)) {
        InputMapper::player(0).assignPad(padAt(0));
    }
    for (int k = 1; k <= 3; ++k) {
        InputMapper::player(k - 1).setMapsEnabled(true, ControllerType::Joystick, "Gamepad");
        InputMapper::player(k).clearControllers();
        if (padCount() > k && padAt(k)) {
            InputMapper::player(k).assignPad(padAt(k));
        }
    }
    InputMapper::player(3).setMapsEnabled(true, ControllerType::Joystick, "Gamepad");
}

void PlayerControl::SetInGameControllers() {
    start(SetInGameControllers2(), "SetInGameControllers2");
}

Routine PlayerControl::SetInGameControllers2() {
    if (!titleScreen()) {
        co_await until([] { return gc->loadCompleteEarly; });
    }
    co_await until([this] { return mappedPlayer[0] != nullptr; });

    engine::InputPlayer& first = *mappedPlayer[0];
    first.setMapsEnabled(false, ControllerType::Keyboard, "Default");
    first.setMapsEnabled(false, ControllerType::Joystick, "Default");
    const bool keys = keyboardFirst();
    first.setMapsEnabled(keys, ControllerType::Keyboard, "Keyboard");
    first.setMapsEnabled(!keys, ControllerType::Joystick, "Gamepad");
    if (gc->debugMode && gc->playerAgent) {
        const std::string chosen = keys ? "Keyboard" : "Gamepad";
        gc->playerAgent->controllerTypeSpecific = chosen;
        gc->sessionDataBig->player1Controller = chosen;
    }

    // Pads found for the players after the keyboard skip only the title screen's order: the usual order below still
    // runs, and as it moves a pad that another player holds, it has the last word.
    const bool padsFound = keyboardFirst() && givePadsAfterKeyboard();
    if (!padsFound && titleScreen()) {
        give(0, 0);
        give(1, 1);
        give(2, 2);
        give(3, 3);
        InputMapper::loadBindings();
    }
    for (int k = 0; k < kPlayers; ++k) {
        give(k, k);
    }
    InputMapper::loadBindings();
    for (int k = 0; k < kPlayers; ++k) {
        if (k < 2 || gc->fourPlayerMode) {
            mappedPlayer[k]->setMapsEnabled(true, ControllerType::Joystick, "Gamepad");
        }
    }
    if (keyboardFirst()) {
        first.clearPads();
    }
    if (changingKeyboardGamepad) {
        for (engine::InputPlayer* input : mappedPlayer) {
            input->clearPads();
        }
        for (int k = keyboardFirst() ? 1 : 0; k < kPlayers; ++k) {
            give(k, k);
        }
    }
    if (gc->demoMode) {
        for (engine::InputPlayer* input : mappedPlayer) {
            input->loadDefaultMaps(ControllerType::Joystick);
        }
    } else if (resetControls) {
        logInfo("RESET CONTROLS");
        for (engine::InputPlayer* input : mappedPlayer) {
            input->loadDefaultMaps(ControllerType::Joystick);
            input->loadDefaultMaps(ControllerType::Keyboard);
            input->loadDefaultMaps(ControllerType::Mouse);
        }
        // One reset is enough: a later floor's assignment must not wipe what the player has bound since.
        resetControls = false;
    }
}

// The phone's watch on pads

Ref<NewControlPannel> ControllerConnection::newControl() {
    if (!_newControl) {
        _newControl = FindMatchingControlPanel("NewControlPanel");
    }
    return _newControl;
}

bool ControllerConnection::HasJoysticksConnect() const {
    return hasJoysticksConnect;
}

void ControllerConnection::setHasJoysticksConnect(bool value) {
    hasJoysticksConnect = value;
    if (const Ref<NewControlPannel> panel = newControl()) {
        panel->SetNewControl(!value);
    }
    const Ref<MobileControllerManager> touch = MobileControllerManager::Instance();
    if (touch && touch->_ui_right_area) {
        touch->_ui_right_area->setActive(false);
        touch->_ui_right_area->setActive(true);
    }
}

void ControllerConnection::onEnable() {
    if (started_) {
        CheckConnectedJoysticks();
    }
}

void ControllerConnection::onStart() {
    instance = this;
    Input::onPadConnection(this, [this](const engine::Pad& pad, bool connected) {
        if (connected) {
            OnControllerConnected(pad.id(), ControllerType::Joystick);
        } else {
            OnControllerDisconnected(pad.id(), ControllerType::Joystick);
        }
    });
    started_ = true;
    CheckConnectedJoysticks();
}

void ControllerConnection::CheckConnectedJoysticks() {
    const int n = padCount();
    if (n < 1) {
        logInfo("No joysticks connected at start.");
        return;
    }
    logInfo("There are {} joysticks connected.", n);
    for (const auto& pad : Input::pads()) {
        logInfo("Connected joystick: {}", pad->name());
        setHasJoysticksConnect(true);
    }
    ToastUtils::showToast(fixedText(kPadFound));
}

void ControllerConnection::OnControllerConnected(int controllerId, ControllerType type) {
    logInfo("Controller connected: {}, Type: {}", controllerId, static_cast<int>(type));
    if (type == ControllerType::Joystick) {
        logInfo("Joystick connected: {}", controllerId);
        setHasJoysticksConnect(true);
        ToastUtils::showToast(fixedText(kPadFound));
    }
}

void ControllerConnection::OnControllerDisconnected(int controllerId, ControllerType type) {
    logInfo("Controller disconnected: {}, Type: {}", controllerId, static_cast<int>(type));
    if (type != ControllerType::Joystick) {
        return;
    }
    logInfo("Joystick disconnected: {}", controllerId);
    // Any pad that leaves switches the touch controls back to the new mode, even while another pad is still plugged
    // in; plugging a pad in again brings the older mode back.
    setHasJoysticksConnect(false);
    ToastUtils::showToast(fixedText(kPadLost));
}

Ref<NewControlPannel> ControllerConnection::FindMatchingControlPanel(std::string_view targetName) {
    for (const Ref<Node> root : rootNodes()) {
        if (const Ref<NewControlPannel> found = FindInChildren(root, targetName)) {
            logInfo("Found matching panel: {}", found->node()->name);
            return found;
        }
    }
    logWarning("No matching NewControlPannel found for name: {}", targetName);
    return {};
}

List<Ref<NewControlPannel>> ControllerConnection::FindAllMatchingControlPanels(std::string_view targetName) {
    List<Ref<NewControlPannel>> found;
    for (const Ref<Node> root : rootNodes()) {
        FindAllInChildren(root, targetName, found);
    }
    if (found.empty()) {
        logWarning("No matching NewControlPannel found for name: {}", targetName);
    }
    return found;
}

Ref<NewControlPannel> ControllerConnection::FindInChildren(Ref<Node> parent, std::string_view targetName) {
    for (const Ref<Node> child : parent->children()) {
        if (child->name == targetName) {
            if (const Ref<NewControlPannel> panel = child->get<NewControlPannel>()) {
                return panel;
            }
        }
        if (const Ref<NewControlPannel> below = FindInChildren(child, targetName)) {
            return below;
        }
    }
    return {};
}

void ControllerConnection::FindAllInChildren(Ref<Node> parent, std::string_view targetName,
                                             List<Ref<NewControlPannel>>& result) {
    for (const Ref<Node> child : parent->children()) {
        if (child->name == targetName) {
            if (const Ref<NewControlPannel> panel = child->get<NewControlPannel>()) {
                result.add(panel);
            }
        }
        FindAllInChildren(child, targetName, result);
    }
}

namespace {

/// The watch is a root of the phone's game scene of its own, so that the search for the touch-mode panel, which
/// looks below the roots, finds the panel of the touch layer.
void buildControllerConnection(Ref<Node> root) {
    root->add<ControllerConnection>();
}

const Template kControllerConnection("ControllerConnection", buildControllerConnection);

}  // namespace

}  // namespace gorvanth
