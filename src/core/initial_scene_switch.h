#pragma once

#include "engine/engine.h"

namespace gorvanth {

/// Leads from the scene that it stands in straight on to the game.
class InitialSceneSwitch : public Component {
public:
    void onStart() override { loadScene("MainGame"); }
};

}  // namespace gorvanth
