// Inside the engine: the roots of the scene, the components that want per-frame hooks, and pending destruction.
#pragma once

#include "engine/scene/scene.h"

namespace gorvanth::engine {

class SceneTree {
public:
    static NodeList& roots();
    /// While a scene's builder runs, new roots wait for it to finish.
    static bool buildingScene();
    /// A scene or an object is being built: some of its nodes wait to become active.
    static bool buildingAnything();
    static Ref<Node> build(std::string name, const Template::Builder& builder, const Placement& placement);
    /// Destroys the scene but what is kept across scenes and builds the named one. Freeing what was destroyed before
    /// the build is only safe where none of its code is on the stack, as at the frame's end.
    static void load(std::string name, bool freeLastScene = false);
    /// The scene asked for during the frame, loaded at its end.
    static void loadIfPending();

    /// Puts a component that has just been enabled on the lists of the hooks that it overrides.
    static void enlist(Component& component);
    /// A live component has stopped being live (disabled, made inactive or destroyed): the lists of the hooks are
    /// swept of such components after their next walk, and only then.
    static void noteLeaving();
    static void runStarts();
    static void runFixedUpdates();
    static void runUpdates();
    static void runLateUpdates();

    static void destroyPending();
    static void reset();

private:
    static void startIfDue(Component& component);
    static void runHook(std::vector<Ref<Component>>& list, std::uint64_t& sweptAt, bool detail::FrameHooks::* listed,
                        void (Component::*hook)(), std::string_view failure);
};

}  // namespace gorvanth::engine
