// A scene load that can be held back: the scene is made ready, and replaces the current one only once its
// activation is allowed. Building a scene here takes one frame's end, so a load is ready at once.
#pragma once

#include <string>

#include "engine/base/shared.h"

namespace gorvanth::engine {

class SceneLoadOperation final : public Record {
public:
    std::string sceneName;
    /// While false, the load waits, ready; set, the scene replaces the current one at the next frame's end.
    bool allowSceneActivation = true;

    /// The scene has replaced the one before.
    bool isDone() const { return done_; }

private:
    friend struct SceneLoads;
    bool requested_ = false;
    bool done_ = false;
};

/// Begins a load in single-scene mode. It is allowed to activate unless told otherwise before the frame ends.
Shared<SceneLoadOperation> loadSceneAsync(std::string name);

}  // namespace gorvanth::engine
