#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The frame loop. It drives every agent, object, item and interface piece in a fixed order, each step inside a guard.
class Updater : public Component {
public:
    int onCameraFrame = 0;  // flips every frame; agents are culled when it is 1

    void onUpdate() override;
    void onFixedUpdate() override;
    void onLateUpdate() override;

private:
    void UpdateAgents();
    Routine RemoveAgentLate(Ref<Agent> agent);
    void UpdateObjectReals();
    void UpdateItems();
    void UpdateOther();
    void UpdateInterface();
    void FixedUpdateAgents();
    void LateUpdateInterface();
    void LateUpdateAgents();
    void LateUpdateObjectReals();
    void LateUpdateItems();
    void LateUpdateOther();
};

}  // namespace gorvanth
