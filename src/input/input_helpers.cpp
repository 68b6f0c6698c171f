/*
 * Keeps one shared map from key names to pad controls and answers presses from it, beside small
 * components driven by their lifecycle calls. TestGamepads fills the map at start and again after
 * a delay, then polls it on each update. The others switch an action set, an object's visibility
 * or a selection.
 */
#include "input/input_helpers.h"

#include "engine/input/input.h"
#include "engine/ui/ui_events.h"

namespace gorvanth {
namespace {

constexpr float kRebindDelay = 5;

Map<std::string, PadControl>& bindings() {
    static Map<std::string, PadControl> map;
    return map;
}

void bindSelectLeft() {
    // Clears every name, not just this one.
    legacy_keys::clearAll();
    legacy_keys::set("SelectLeft", PadControl::RightTrigger);
}

Routine rebindLater(float delay) {
    co_await seconds(delay);
    bindSelectLeft();
}

}  // namespace

namespace legacy_keys {

void clearAll() {
    bindings() = Map<std::string, PadControl>();
}

void set(std::string key, PadControl control) {
    bindings().set(std::move(key), control);
}

bool wentDown(std::string_view key) {
    const PadControl* control = bindings().find(key);
    if (control == nullptr) {
        return false;
    }
    for (const auto& pad : engine::Input::pads()) {
        if (pad && pad->connected()) {
            // The first connected pad decides alone; a press on a second one goes unseen.
            return pad->wentDown(*control);
        }
    }
    return false;
}

std::string_view nameOfPadOneRightTrigger() {
    return engine::nameOf(PadControl::RightTrigger);
}

}  // namespace legacy_keys

void TestGamepads::onStart() {
    bindSelectLeft();
    (void)start(rebindLater(kRebindDelay), "TestGamepads");
}

void TestGamepads::onUpdate() {
    if (legacy_keys::wentDown("SelectLeft")) {
        logInfo("HERE");
    }
}

void InputActionAssetSwitch::onEnable() {
    if (asset != nullptr) {
        asset->enabled = true;
    }
}

void InputActionAssetSwitch::onStart() {
    onEnable();
}

void InputActionAssetSwitch::onDisable() {
    if (asset != nullptr) {
        asset->enabled = false;
    }
}

void PlatformAdapt::onStart() {
    node()->setActive(canShow);
}

void MyInputModule::onUpdate() {
    if (!m_TargetObject) {
        return;
    }
    // Holding wins over releasing: OnRelease stays set until WhileDown ends, then sends one
    // deselect.
    if (WhileDown) {
        engine::UiEvents::sendSelect(m_TargetObject);
    } else if (OnRelease) {
        engine::UiEvents::sendDeselect(m_TargetObject);
        OnRelease = false;
    }
}

}  // namespace gorvanth
