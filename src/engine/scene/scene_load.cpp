/*
 * Carries out scene loads that can be held back. loadSceneAsync queues an operation, and advance
 * polls the queue: it first asks for the scene, and in a later pass marks the load done once that
 * scene is the active one.
 */
#include "engine/scene/scene_load.h"

#include "engine/base/list.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace gorvanth::engine {

// Outside the unnamed namespace below, since the friend declaration in SceneLoadOperation names
// this very type.
struct SceneLoads {
    static List<Shared<SceneLoadOperation>>& pending() {
        static List<Shared<SceneLoadOperation>> loads;
        return loads;
    }

    /// At each frame's end: an allowed load asks for its scene, and one that has its scene is done.
    static void advance() {
        List<Shared<SceneLoadOperation>>& loads = pending();
        for (int i = 0; i < loads.size(); ++i) {
            SceneLoadOperation& load = *loads[i];
            // Without the test of requested_, loading the scene that is already active would count
            // as done before it was rebuilt.
            if (load.requested_ && activeSceneName() == load.sceneName) {
                load.done_ = true;
            } else if (load.allowSceneActivation && !load.requested_) {
                load.requested_ = true;
                loadScene(load.sceneName);
            }
        }
        // The caller's own reference keeps a removed operation alive, so isDone can still be
        // asked.
        loads.removeIf([](const Shared<SceneLoadOperation>& load) { return load->isDone(); });
    }
};

namespace {

const PhaseHook kAdvance(Phase::Input, SceneLoads::advance);
// A load that is held back stays queued indefinitely, so a reset has to drop it.
const PhaseHook kForget(Phase::Reset, [] { SceneLoads::pending().clear(); });

}  // namespace

Shared<SceneLoadOperation> loadSceneAsync(std::string name) {
    const auto load = makeShared<SceneLoadOperation>();
    load->sceneName = std::move(name);
    SceneLoads::pending().add(load);
    return load;
}

}  // namespace gorvanth::engine
