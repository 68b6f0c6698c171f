#pragma once

#include "core/fwd.h"
#include "engine/engine.h"
#include "engine/input/input_player.h"

namespace gorvanth {

/// Watches for a physical pad on the phone, and switches the touch controls to their older mode while one is there.
class ControllerConnection : public Component {
public:
    static inline Ref<ControllerConnection> instance;
    static Ref<ControllerConnection> Instance() { return instance; }

    void onEnable() override;
    void onStart() override;

    /// The touch-mode panel, looked up once.
    Ref<NewControlPannel> newControl();
    bool HasJoysticksConnect() const;
    /// Also switches the touch mode and refreshes the right touch area.
    void setHasJoysticksConnect(bool value);

    void CheckConnectedJoysticks();
    void OnControllerConnected(int controllerId, engine::ControllerType type);
    void OnControllerDisconnected(int controllerId, engine::ControllerType type);

    // Searches of the active scene below its root objects, depth first
    Ref<NewControlPannel> FindMatchingControlPanel(std::string_view targetName);
    List<Ref<NewControlPannel>> FindAllMatchingControlPanels(std::string_view targetName);
    Ref<NewControlPannel> FindInChildren(Ref<Node> parent, std::string_view targetName);
    void FindAllInChildren(Ref<Node> parent, std::string_view targetName, List<Ref<NewControlPannel>>& result);

    bool hasJoysticksConnect = false;

private:
    Ref<NewControlPannel> _newControl;
    bool started_ = false;
};

}  // namespace gorvanth
