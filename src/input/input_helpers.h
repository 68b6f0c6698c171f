// Small components of the input area: a developer's test of the named-key service, a switch for a set of input
// actions, a per-platform visibility switch and a helper of the interface's event processing.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/input/elements.h"

namespace gorvanth {

/// The old service that names keys and pad controls by texts: each key name stands for one control.
namespace legacy_keys {
void clearAll();
void set(std::string key, PadControl control);
/// The control named by the key went down in this frame, on the first pad.
bool wentDown(std::string_view key);
std::string_view nameOfPadOneRightTrigger();
}  // namespace legacy_keys

/// Binds "SelectLeft" to the first pad's right trigger, and again five seconds later, and logs each press.
class TestGamepads : public Component {
public:
    void onStart() override;
    void onUpdate() override;
};

/// A set of input actions that is read only while it is enabled.
struct InputActionAsset {
    bool enabled = false;
};

/// Enables its actions while its object is enabled.
class InputActionAssetSwitch : public Component {
public:
    InputActionAsset* asset = nullptr;

    void onEnable() override;
    void onStart() override;
    void onDisable() override;
};

/// Shows its object or hides it, by platform, when it starts.
class PlatformAdapt : public Component {
public:
    bool canShow = true;
    bool canShowIOS = false;  ///< kept for the other platform's scenes

    void onStart() override;
};

/// Keeps a target selected while asked to, and deselects it once when released.
class MyInputModule : public Component {
public:
    Ref<Node> m_TargetObject;
    bool WhileDown = false;
    bool OnRelease = false;

    void onUpdate() override;
};

}  // namespace gorvanth
