// Base of everything that gives a node behaviour. The engine calls the hooks below, each inside a guard; a component
// also owns the routines and delayed calls that it starts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace gorvanth::engine {

class Component : public Object {
public:
    Ref<Node> node() const { return node_; }

    /// A disabled component gets no start and no per-frame hooks. Its routines go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True between onEnable and onDisable.
    bool isActiveAndEnabled() const { return live_; }

    /// A component of the same node.
    template <class T>
    Ref<T> get() const {
        return node_->get<T>();
    }

    /// Runs the routine to its first wait. It ends when the node is deactivated, and does not begin on an inactive one.
    RoutineHandle start(Routine routine, RoutineName name = {});
    /// A routine that stops itself runs on to its next wait.
    void stopRoutine(RoutineHandle routine) { routine.stop(); }
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Delayed calls, in game time. They go on while the node is inactive and end when the component is destroyed.
    void callLater(std::string_view name, float delay, std::function<void()> call);
    void callRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    void cancelCall(std::string_view name);
    void cancelAllCalls();
    bool isCallPending(std::string_view name) const;

    /// Once, when the node is first active, even if the component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only after onCreate.
    virtual void onDestroy() {}

    // Contacts, delivered after the physics step.
    virtual void onTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void onTriggerStay(Ref<Collider> /*other*/) {}
    virtual void onTriggerExit(Ref<Collider> /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

    /// An event of a clip that the Animator on this node plays.
    virtual void onAnimationEvent(std::string_view /*event*/) {}

    std::string debugName() const override { return node_ ? node_->name : std::string(); }

protected:
    Component() = default;

    /// Asks for onTransformChanged.
    void watchTransform();
    /// The node or an ancestor moved. Only take note here; it comes again once the world transform has been read.
    virtual void onTransformChanged() {}
    virtual void onLayerChanged() {}
    /// The node or an ancestor got another parent.
    virtual void onParentChanged() {}
    /// This very node got another parent; comes before onParentChanged.
    virtual void onReparented(Ref<Node> /*oldParent*/, Keep /*keep*/) {}

    /// The node without the handle's check, for the engine's hot loops.
    Node& rawNode() const { return *node_; }

private:
    friend class Node;
    friend class SceneTree;
    friend class Scheduler;
    friend int detail::componentClass(const Component& component);

    /// Runs whichever of onCreate, onEnable and onDisable is due.
    void refresh();
    /// Runs the last hooks, once; false when it had already run.
    bool finish();
    void tearDown() override;

    Node* node_ = nullptr;
    detail::FrameHooks hooks_;
    detail::FrameHooks listed_;
    /// The number of its class, which `Node::add` gives.
    int class_ = 0;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool finished_ = false;
};

}  // namespace gorvanth::engine
