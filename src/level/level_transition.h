#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Tears a level down in place, without a scene load, and starts the build of the next.
class LevelTransition : public Component {
public:
    void ChangeLevel();
    Routine DestroyStuffLate();
    Routine DestroyAgentLate(Ref<Agent> myAgent);
};

}  // namespace gorvanth
